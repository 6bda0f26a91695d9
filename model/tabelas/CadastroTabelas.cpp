/*
 * Keeps one shared CadastroTabelas over a repository, counted by holders. Create makes the
 * instance or adds a holder, Liberar drops a holder and deletes the instance at zero, and
 * ObterInstancia hands out the instance that exists. Each Recuperar forwards to the repository.
 * Each Verificar method walks a cursor for an exact code match and raises
 * ElementoTabelaInvalidoException when there is none.
 */
#include "model/tabelas/CadastroTabelas.h"

#include "model/erros/Excecoes.h"
#include "model/tabelas/ElementoTabela.h"
#include "model/tabelas/ElementoTabelaComposite.h"
#include "model/tabelas/Representacao.h"

#include <utility>

namespace {
// The only instance, or nullptr before the first Create and after the last Liberar.
CadastroTabelas* instancia = nullptr;
}

CadastroTabelas::CadastroTabelas(std::shared_ptr<IRepositorioTabelas> repositorio)
    : repositorio_(std::move(repositorio))
{
    // With the flag off, the file repository raises EInOutBasesError on a failed load instead of
    // keeping what it read.
    repositorio_->SetIgnorarErros(false);
}

CadastroTabelas& CadastroTabelas::Create(std::shared_ptr<IRepositorioTabelas> repositorio)
{
    if (!instancia)
        instancia = new CadastroTabelas(std::move(repositorio));
    // Every Create counts, the first one included: after two Creates and one Liberar the instance
    // lives, and the second Liberar deletes it.
    ++instancia->titulares_;
    return *instancia;
}

void CadastroTabelas::Liberar()
{
    // A Liberar with no instance does nothing, and the instance is deleted as soon as the count
    // reaches zero.
    if (instancia && --instancia->titulares_ == 0) {
        delete instancia;
        instancia = nullptr;
    }
}

CadastroTabelas& CadastroTabelas::ObterInstancia()
{
    // ObterInstancia never creates the instance, so Create must have been called first.
    if (!instancia)
        throw ECadastroTabelas("Singleton do Cadastro de Tabelas não configurado.");
    return *instancia;
}

// Each retrieval forwards to the repository and returns the repository's new cursor unchanged.
std::shared_ptr<IIteratorTabela> CadastroTabelas::RecuperarNaturezaOcupacao() { return repositorio_->RecuperarNaturezaOcupacao(); }
std::shared_ptr<IIteratorTabela> CadastroTabelas::RecuperarOcupacaoPrincipal() { return repositorio_->RecuperarOcupacaoPrincipal(); }
std::shared_ptr<IIteratorRepresentacao> CadastroTabelas::RecuperarRepresentacoes() { return repositorio_->RecuperarRepresentacoes(); }
std::shared_ptr<IIteratorCEP> CadastroTabelas::RecuperarCeps() { return repositorio_->RecuperarCeps(); }
std::shared_ptr<IIteratorTabela> CadastroTabelas::RecuperarUFs() { return repositorio_->RecuperarUFs(); }
std::shared_ptr<IIteratorTabela> CadastroTabelas::RecuperarMunicipios() { return repositorio_->RecuperarMunicipios(); }
std::shared_ptr<IIteratorTabela> CadastroTabelas::RecuperarPaises() { return repositorio_->RecuperarPaises(); }
std::shared_ptr<IIteratorTabela> CadastroTabelas::RecuperarTipoLogradouros() { return repositorio_->RecuperarTipoLogradouros(); }
std::shared_ptr<IIteratorTabela> CadastroTabelas::RecuperarDependencias() { return repositorio_->RecuperarDependencias(); }
std::shared_ptr<IIteratorTabela> CadastroTabelas::RecuperarTipoBens() { return repositorio_->RecuperarTipoBens(); }
std::shared_ptr<IIteratorTabela> CadastroTabelas::RecuperarTipoBensAR() { return repositorio_->RecuperarTipoBensAR(); }
std::shared_ptr<IIteratorTabela> CadastroTabelas::RecuperarTipoDivida() { return repositorio_->RecuperarTipoDivida(); }
std::shared_ptr<IIteratorTabela> CadastroTabelas::RecuperarTipoPagamentos() { return repositorio_->RecuperarTipoPagamentos(); }
std::shared_ptr<IIteratorTabela> CadastroTabelas::RecuperarTipoAtividadesRurais() { return repositorio_->RecuperarTipoAtividadesRurais(); }
std::shared_ptr<IIteratorTabela> CadastroTabelas::RecuperarCondicoesExploracao() { return repositorio_->RecuperarCondicoesExploracao(); }
std::shared_ptr<IIteratorTabela> CadastroTabelas::RecuperarBancos() { return repositorio_->RecuperarBancos(); }

void CadastroTabelas::VerificarElemento(const ElementoTabela& elemento, IIteratorTabela& tabela)
{
    // The walk uses up the cursor. A cursor already at its end finds nothing and raises, and after
    // a match the cursor stays just past the matching row.
    while (tabela.TemProximo())
        if (tabela.Proximo()->GetCodigo() == elemento.GetCodigo())
            return;
    throw ElementoTabelaInvalidoException();
}

void CadastroTabelas::VerificarOcupacaoPrincipal(const ElementoTabela& elemento)
{
    auto grupos = RecuperarOcupacaoPrincipal();
    while (grupos->TemProximo()) {
        // Rows that are not groups are skipped.
        const auto* grupo = dynamic_cast<const ElementoTabelaComposite*>(grupos->Proximo());
        if (!grupo)
            continue;
        // The retrieval has put every group's cursor back at 0.
        IIteratorTabela& ocupacoes = grupo->GetFilhos();
        // The child cursor is shared with every walk of the tree, so it stays where the match
        // stopped until the next retrieval resets it.
        while (ocupacoes.TemProximo())
            if (ocupacoes.Proximo()->GetCodigo() == elemento.GetCodigo())
                return;
    }
    throw ElementoTabelaInvalidoException();
}

void CadastroTabelas::VerificarRepresentacao(const Representacao& representacao, IIteratorRepresentacao& tabela)
{
    // Codes are compared as whole strings: "01" and "1" do not match.
    while (tabela.TemProximo())
        if (tabela.Proximo()->GetCodigo() == representacao.GetCodigo())
            return;
    throw ElementoTabelaInvalidoException();
}
