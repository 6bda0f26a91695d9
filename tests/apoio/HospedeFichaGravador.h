#pragma once
// A sheet host for tests: counts refreshes, help calls and conversions, keeps the deferred requests until
// the test runs them, and answers the rural side it was given. The bench hands it to the sheets.

#include <functional>
#include <vector>

#include "forms/comum/IHospedeFicha.h"

class HospedeFichaGravador : public IHospedeFicha {
public:
    HospedeFichaGravador() = default;
    HospedeFichaGravador(const HospedeFichaGravador&) = delete;
    HospedeFichaGravador& operator=(const HospedeFichaGravador&) = delete;

    void AtualizarPendencias() override { ++atualizacoes; }
    bool LadoExterior() const override { return exterior; }
    void MostrarAjuda(int contexto) override { ajudas.push_back(contexto); }
    void PedirAcaoAdiada(std::function<void()> acao) override { adiadas.push_back(std::move(acao)); }
    void ConverterDeclaracao() override
    {
        ++conversoes;
        if (aoConverter)
            aoConverter();
    }

    void ExecutarAdiadas()
    {
        auto acoes = std::move(adiadas);
        adiadas.clear();
        for (auto& acao : acoes) acao();
    }

    int atualizacoes = 0;
    bool exterior = false;
    std::vector<int> ajudas;
    std::vector<std::function<void()>> adiadas;
    int conversoes = 0;
    std::function<void()> aoConverter;
};
