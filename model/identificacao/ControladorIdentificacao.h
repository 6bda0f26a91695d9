/*
 * Gives the facade the declarant record and read access to the reference tables. Record operations
 * pass to the contributor registry, which the controller owns. Each table getter is a one-line
 * call on the table registry, held by reference, and returns an iterator the caller shares. The
 * spouse registry is held as a shared pointer. Because the destructor releases the table registry,
 * copying is deleted, so each controller releases it only once.
 */
#pragma once
// The facade's operations on the identification sheet and on the reference tables. The
// controller takes over one holder of the table registry and releases it when it goes.

#include <memory>

#include "model/conjuge/CadastroConjuges.h"
#include "model/identificacao/CadastroContribuintes.h"
#include "model/tabelas/CadastroTabelas.h"

class ControladorIdentificacao {
public:
    // The table registry is only referenced, so it must stay alive while the table getters are
    // used. The contributor registry becomes the controller's own.
    ControladorIdentificacao(std::unique_ptr<CadastroContribuintes> contribuintes, std::shared_ptr<CadastroConjuges> conjuges,
                             CadastroTabelas& tabelas)
        : contribuintes_(std::move(contribuintes)), tabelas_(tabelas), conjuges_(std::move(conjuges))
    {
    }
    // Calls the static release rather than going through the held reference, so it runs even if no
    // table was ever read.
    ~ControladorIdentificacao() { CadastroTabelas::Liberar(); }
    ControladorIdentificacao(const ControladorIdentificacao&) = delete;
    ControladorIdentificacao& operator=(const ControladorIdentificacao&) = delete;

    // Returns the store's record, not a copy, so the caller must not delete it.
    Contribuinte* RecuperarContribuinte(const IdDeclaracaoPtr& id) { return contribuintes_->RecuperarContribuinte(id); }
    void SalvarContribuinte(const IdDeclaracaoPtr& id) { contribuintes_->SalvarContribuinte(id); }

    std::shared_ptr<IIteratorTabela> RecuperarTabelaNaturezaOcupacao() { return tabelas_.RecuperarNaturezaOcupacao(); }
    std::shared_ptr<IIteratorTabela> RecuperarTabelaOcupacaoPrincipal() { return tabelas_.RecuperarOcupacaoPrincipal(); }
    std::shared_ptr<IIteratorRepresentacao> RecuperarTabelaRepresentacoes() { return tabelas_.RecuperarRepresentacoes(); }
    std::shared_ptr<IIteratorCEP> RecuperarTabelaCeps() { return tabelas_.RecuperarCeps(); }
    std::shared_ptr<IIteratorTabela> RecuperarTabelaUFs() { return tabelas_.RecuperarUFs(); }
    std::shared_ptr<IIteratorTabela> RecuperarTabelaMunicipios() { return tabelas_.RecuperarMunicipios(); }
    std::shared_ptr<IIteratorTabela> RecuperarTabelaPaises() { return tabelas_.RecuperarPaises(); }
    std::shared_ptr<IIteratorTabela> RecuperarTabelaTipoLogradouros() { return tabelas_.RecuperarTipoLogradouros(); }
    std::shared_ptr<IIteratorTabela> RecuperarTabelaDependencias() { return tabelas_.RecuperarDependencias(); }
    std::shared_ptr<IIteratorTabela> RecuperarTabelaTipoBens() { return tabelas_.RecuperarTipoBens(); }
    std::shared_ptr<IIteratorTabela> RecuperarTabelaTipoBensAR() { return tabelas_.RecuperarTipoBensAR(); }
    std::shared_ptr<IIteratorTabela> RecuperarTabelaTipoDivida() { return tabelas_.RecuperarTipoDivida(); }
    std::shared_ptr<IIteratorTabela> RecuperarTabelaTipoPagamentos() { return tabelas_.RecuperarTipoPagamentos(); }
    std::shared_ptr<IIteratorTabela> RecuperarTabelaTipoAtividadesRurais() { return tabelas_.RecuperarTipoAtividadesRurais(); }
    std::shared_ptr<IIteratorTabela> RecuperarTabelaCondicoesExploracao() { return tabelas_.RecuperarCondicoesExploracao(); }
    std::shared_ptr<IIteratorTabela> RecuperarTabelaBancos() { return tabelas_.RecuperarBancos(); }

private:
    std::unique_ptr<CadastroContribuintes> contribuintes_;
    CadastroTabelas& tabelas_;
    std::shared_ptr<CadastroConjuges> conjuges_;
};
