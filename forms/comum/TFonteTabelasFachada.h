/*
 * Adapts IFachadaKIRU to IFonteTabelasGUI for the grid-box fillers. Each table request is
 * forwarded unchanged to the facade method of the same name, and the iterator it returns is handed
 * back as is. No state beyond the facade reference is kept.
 */
#pragma once
// The reference tables of the grid-box fillers, read through the facade.

#include "model/fachada/IFachadaKIRU.h"
#include "widgets/IFonteTabelasGUI.h"

class TFonteTabelasFachada : public IFonteTabelasGUI {
public:
    // Only a reference is stored, so the facade must outlive this object and every call reaches it
    // directly.
    explicit TFonteTabelasFachada(IFachadaKIRU& fachada) : fachada_(fachada) {}

    std::shared_ptr<IIteratorTabela> RecuperarTabelaUFs() override { return fachada_.RecuperarTabelaUFs(); }
    std::shared_ptr<IIteratorTabela> RecuperarTabelaNaturezaOcupacao() override { return fachada_.RecuperarTabelaNaturezaOcupacao(); }
    std::shared_ptr<IIteratorTabela> RecuperarTabelaTipoBens() override { return fachada_.RecuperarTabelaTipoBens(); }
    std::shared_ptr<IIteratorTabela> RecuperarTabelaTipoDivida() override { return fachada_.RecuperarTabelaTipoDivida(); }
    std::shared_ptr<IIteratorTabela> RecuperarTabelaTipoBensAR() override { return fachada_.RecuperarTabelaTipoBensAR(); }
    std::shared_ptr<IIteratorTabela> RecuperarTabelaTipoAtividadesRurais() override { return fachada_.RecuperarTabelaTipoAtividadesRurais(); }
    std::shared_ptr<IIteratorTabela> RecuperarTabelaPaises() override { return fachada_.RecuperarTabelaPaises(); }
    std::shared_ptr<IIteratorTabela> RecuperarTabelaBancos() override { return fachada_.RecuperarTabelaBancos(); }
    std::shared_ptr<IIteratorTabela> RecuperarTabelaTipoLogradouros() override { return fachada_.RecuperarTabelaTipoLogradouros(); }
    std::shared_ptr<IIteratorTabela> RecuperarTabelaMunicipios() override { return fachada_.RecuperarTabelaMunicipios(); }
    // The CEP and representation tables return their own iterator types, IIteratorCEP and
    // IIteratorRepresentacao, rather than IIteratorTabela.
    std::shared_ptr<IIteratorCEP> RecuperarTabelaCeps() override { return fachada_.RecuperarTabelaCeps(); }
    std::shared_ptr<IIteratorRepresentacao> RecuperarTabelaRepresentacoes() override { return fachada_.RecuperarTabelaRepresentacoes(); }

private:
    IFachadaKIRU& fachada_;
};
