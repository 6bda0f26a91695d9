#pragma once
// The reference tables the grid-box fillers read, by the names the facade gives them.
// The facade will answer it; tests answer it from lists in memory.

#include <memory>

#include "model/tabelas/IIteratorCEP.h"
#include "model/tabelas/IIteratorRepresentacao.h"
#include "model/tabelas/IIteratorTabela.h"

class IFonteTabelasGUI {
public:
    virtual ~IFonteTabelasGUI() = default;
    virtual std::shared_ptr<IIteratorTabela> RecuperarTabelaUFs() = 0;
    virtual std::shared_ptr<IIteratorTabela> RecuperarTabelaNaturezaOcupacao() = 0;
    virtual std::shared_ptr<IIteratorTabela> RecuperarTabelaTipoBens() = 0;
    virtual std::shared_ptr<IIteratorTabela> RecuperarTabelaTipoDivida() = 0;
    virtual std::shared_ptr<IIteratorTabela> RecuperarTabelaTipoBensAR() = 0;
    virtual std::shared_ptr<IIteratorTabela> RecuperarTabelaTipoAtividadesRurais() = 0;
    virtual std::shared_ptr<IIteratorTabela> RecuperarTabelaPaises() = 0;
    virtual std::shared_ptr<IIteratorTabela> RecuperarTabelaBancos() = 0;
    virtual std::shared_ptr<IIteratorTabela> RecuperarTabelaTipoLogradouros() = 0;
    virtual std::shared_ptr<IIteratorTabela> RecuperarTabelaMunicipios() = 0;
    virtual std::shared_ptr<IIteratorCEP> RecuperarTabelaCeps() = 0;
    virtual std::shared_ptr<IIteratorRepresentacao> RecuperarTabelaRepresentacoes() = 0;
};
