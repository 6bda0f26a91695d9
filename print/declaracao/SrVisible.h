#pragma once
// Which parts of the declaration report print. The print dialog clears the flags of the parts
// left unticked; every flag starts true. Each flag has a getter and a setter of its name.

#define KIRU_PARTE_VISIVEL(Nome)                          \
public:                                                   \
    bool Nome() const { return Nome##_; }                 \
    void Nome(bool visivel) { Nome##_ = visivel; }        \
                                                          \
private:                                                  \
    bool Nome##_ = true;

class SrVisible {
    KIRU_PARTE_VISIVEL(Identificacao)
    KIRU_PARTE_VISIVEL(RendJuridica)
    KIRU_PARTE_VISIVEL(RendJuridicaDep)
    KIRU_PARTE_VISIVEL(RendFisica)
    KIRU_PARTE_VISIVEL(RendFisicaDep)
    KIRU_PARTE_VISIVEL(Isentos)
    KIRU_PARTE_VISIVEL(Exclusiva)
    KIRU_PARTE_VISIVEL(ImpostoPago)
    KIRU_PARTE_VISIVEL(Dependentes)
    KIRU_PARTE_VISIVEL(Pagamentos)
    KIRU_PARTE_VISIVEL(Bens)
    KIRU_PARTE_VISIVEL(Dividas)
    KIRU_PARTE_VISIVEL(Conjuge)
    KIRU_PARTE_VISIVEL(Inventariante)
    KIRU_PARTE_VISIVEL(Resumo)
    KIRU_PARTE_VISIVEL(RendJuridicaSimpl)
    KIRU_PARTE_VISIVEL(RendJuridicaDepSimpl)
    KIRU_PARTE_VISIVEL(RendImpPagoSimplTit)
    KIRU_PARTE_VISIVEL(RendImpPagoSimplDep)
    KIRU_PARTE_VISIVEL(TransportesSimpl)
    KIRU_PARTE_VISIVEL(ResumoSimpl)

public:
    // Every part, or none (the dialog sets back every flag after an empty choice).
    void Todas(bool visivel);
};

#undef KIRU_PARTE_VISIVEL
