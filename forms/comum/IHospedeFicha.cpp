/*
 * Returns one function-local static do-nothing host, built on first use; every call to Nenhum
 * gives back that same object.
 */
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

} // namespace

IHospedeFicha& IHospedeFicha::Nenhum()
{
    static HospedeAusente ausente;
    return ausente;
}
