#include "forms/comum/IHospedeFicha.h"

namespace {

class HospedeAusente : public IHospedeFicha {
public:
    void AtualizarPendencias() override {}
    bool LadoExterior() const override { return false; }
    void MostrarAjuda(int) override {}
    void PedirAcaoAdiada(std::function<void()>) override {}
    void ConverterDeclaracao() override {}
};

HospedeAusente ausente;
IHospedeFicha* instalado = nullptr;

} // namespace

IHospedeFicha& IHospedeFicha::Atual()
{
    return instalado ? *instalado : ausente;
}

IHospedeFicha* IHospedeFicha::Instalar(IHospedeFicha* hospede)
{
    IHospedeFicha* anterior = instalado;
    instalado = hospede;
    return anterior;
}
