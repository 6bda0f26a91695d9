/*
 * Interface between CadastroTabelas and the source of the tables. It has one retrieval per table,
 * each returning a cursor behind a shared pointer, and an ignore-errors flag that decides whether
 * a failed load raises.
 */
#pragma once
// Where the reference tables come from. Each retrieval returns a fresh cursor at 0 and loads
// the table on its first request.

#include "model/tabelas/IIteratorCEP.h"
#include "model/tabelas/IIteratorRepresentacao.h"
#include "model/tabelas/IIteratorTabela.h"

#include <memory>

class IRepositorioTabelas {
public:
    virtual ~IRepositorioTabelas() = default;

    // CadastroTabelas switches this flag off. The file implementation then raises on an unreadable
    // or unproven file; with the flag on, it keeps whatever it read.
    virtual void SetIgnorarErros(bool ignorar) = 0;
    virtual bool GetIgnorarErros() const = 0;

    virtual std::shared_ptr<IIteratorTabela> RecuperarNaturezaOcupacao() = 0;
    // The occupation groups (ElementoTabelaComposite), each with its occupations.
    virtual std::shared_ptr<IIteratorTabela> RecuperarOcupacaoPrincipal() = 0;
    // Representations and postcode ranges have row types of their own, so their cursors differ
    // from the code/description cursor.
    virtual std::shared_ptr<IIteratorRepresentacao> RecuperarRepresentacoes() = 0;
    virtual std::shared_ptr<IIteratorCEP> RecuperarCeps() = 0;
    virtual std::shared_ptr<IIteratorTabela> RecuperarUFs() = 0;
    virtual std::shared_ptr<IIteratorTabela> RecuperarMunicipios() = 0;
    virtual std::shared_ptr<IIteratorTabela> RecuperarPaises() = 0;
    virtual std::shared_ptr<IIteratorTabela> RecuperarTipoLogradouros() = 0;
    virtual std::shared_ptr<IIteratorTabela> RecuperarDependencias() = 0;
    virtual std::shared_ptr<IIteratorTabela> RecuperarTipoBens() = 0;
    virtual std::shared_ptr<IIteratorTabela> RecuperarTipoBensAR() = 0;
    virtual std::shared_ptr<IIteratorTabela> RecuperarTipoDivida() = 0;
    virtual std::shared_ptr<IIteratorTabela> RecuperarTipoPagamentos() = 0;
    virtual std::shared_ptr<IIteratorTabela> RecuperarTipoAtividadesRurais() = 0;
    virtual std::shared_ptr<IIteratorTabela> RecuperarCondicoesExploracao() = 0;
    virtual std::shared_ptr<IIteratorTabela> RecuperarBancos() = 0;
};
