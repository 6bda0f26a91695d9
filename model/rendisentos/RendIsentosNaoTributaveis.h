#pragma once
// The sheet "Rendimentos Isentos e Não-Tributáveis" of the full model: one record per
// declaration. Most lines are typed; line 04 adds the gains carried from the capital-gains and
// currency-variation statements and line 06 is the exempt part of the rural result. The record
// keeps links to those registries (set by the store) and asks them on every call.

#include <cstdint>
#include <string>

#include "model/comum/Campos.h"
#include "model/comum/IdDeclaracao.h"
#include "model/pendencias/Pendencia.h"

class CadastroResultadoAR;
class CadastroGanhosCapital;
class CadastroVariacaoCambial;

class RendIsentosNaoTributaveis {
public:
    static constexpr const char* Ficha = "Rendimentos Isentos e Não-Tributáveis";
    // Line 07 above this amount is a pending item (it still counts in the total).
    static constexpr double LimiteAposentadoria = 13754;

    explicit RendIsentosNaoTributaveis(IdDeclaracaoPtr id = nullptr) : id_(std::move(id)) {}

    // Line 06: the exempt rural result, Brazil + abroad.
    double CalcularResultadoNaoTributavelAR() const;
    // Line 04, carried part.
    double GetAvisoUnicoTransportado() const;
    double GetAvisoPequenoTransportado() const;
    double GetReducaoTransportada() const;
    double GetAvisoMoedaTransportado() const;
    double CalcularAvisoOutrosTransportado() const;
    double CalcularGCTotalInformado() const;
    double CalcularGCTotalTransportado() const;
    // Line 04: typed + carried.
    double CalcularGCIsento() const;
    double GetTotalIsentoDependentes() const { return RendDependentes_; }
    // The sheet total, not cut to cents.
    double CalcularTotal() const;
    double CalcularTotalIsentoTitular() const;

    // Appends the money checks' pending items (item 0).
    void VerificarPendencias(ListaPendencias& lista) const;

    const IdDeclaracaoPtr& GetIdDeclaracao() const { return id_; }
    void SetIdDeclaracao(IdDeclaracaoPtr id) { id_ = std::move(id); }
    void SetCadastroResultadoAR(CadastroResultadoAR* cadastro) { resultadoAR_ = cadastro; }
    void SetCadastroGanhosCapital(CadastroGanhosCapital* cadastro) { ganhosCapital_ = cadastro; }
    void SetCadastroVariacaoCambial(CadastroVariacaoCambial* cadastro) { variacaoCambial_ = cadastro; }

    // At most 60 characters are kept.
    void SetIsentoDescricao(const std::string& descricao);
    // The amount setters cut to cents, except SetRendDependentes.
    void SetIsentoLucros(double valor);
    void SetIsentoIndenizacao(double valor);
    void SetIsentoPeculio(double valor);
    void SetIsentoAposentadoria(double valor);
    void SetIsentoPoupanca(double valor);
    void SetIsentoPensao(double valor);
    void SetIsentoPatrimonio(double valor);
    void SetIsentoOutros(double valor);
    void SetIsentoBolsa(double valor);
    void SetIsentoSocio(double valor);
    void SetAvisoUnico(double valor);
    void SetAvisoMoeda(double valor);
    void SetAvisoPequeno(double valor);
    void SetAvisoOutros(double valor);

    KIRU_CAMPO_LEITURA(std::string, IsentoDescricao)  // line 12, "Outros (Especifique)"
    KIRU_CAMPO_LEITURA(double, IsentoLucros)          // 05
    KIRU_CAMPO_LEITURA(double, IsentoIndenizacao)     // 03
    KIRU_CAMPO_LEITURA(double, IsentoPeculio)         // 02
    KIRU_CAMPO_LEITURA(double, IsentoAposentadoria)   // 07
    KIRU_CAMPO_LEITURA(double, IsentoPoupanca)        // 09
    KIRU_CAMPO_LEITURA(double, IsentoPensao)          // 08
    KIRU_CAMPO_LEITURA(double, IsentoPatrimonio)      // 11
    KIRU_CAMPO_LEITURA(double, IsentoOutros)          // 12
    KIRU_CAMPO_LEITURA(double, IsentoBolsa)           // 01
    KIRU_CAMPO_LEITURA(double, IsentoSocio)           // 10
    KIRU_CAMPO_LEITURA(double, AvisoUnico)            // 04, typed parts
    KIRU_CAMPO_LEITURA(double, AvisoMoeda)
    KIRU_CAMPO_LEITURA(double, AvisoPequeno)
    KIRU_CAMPO_LEITURA(double, AvisoOutros)
    KIRU_CAMPO(double, RendDependentes)               // 13

private:
    CadastroResultadoAR* resultadoAR_ = nullptr;
    CadastroGanhosCapital* ganhosCapital_ = nullptr;
    CadastroVariacaoCambial* variacaoCambial_ = nullptr;
    IdDeclaracaoPtr id_;
};
