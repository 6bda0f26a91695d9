/*
 * Reaches the spouse through the taxpayer repository: recovering gives a pointer into the
 * taxpayer's record, and saving saves that whole record.
 */
#include "store/conjuge/RepositorioConjugeXML.h"

#include "model/erros/Excecoes.h"

RepositorioConjugeXML::RepositorioConjugeXML(std::shared_ptr<IRepositorioContribuinte> contribuintes)
    : contribuintes_(std::move(contribuintes))
{
}

Conjuge* RepositorioConjugeXML::Recuperar(const IdDeclaracaoPtr& id)
{
    try {
        return &contribuintes_->Recuperar(id)->GetConjuge();
    } catch (...) {
        // Any failure below, whatever its type, becomes this one repository error, and the
        // original message is lost.
        throw ERepositorioXMLError("Repositório XML - Erro recuperando repositório Conjuge!");
    }
}

void RepositorioConjugeXML::Salvar(const IdDeclaracaoPtr& id)
{
    try {
        contribuintes_->Salvar(id);
    } catch (...) {
        throw ERepositorioXMLError("Repositório XML - Erro salvando repositório Conjuge!");
    }
}

bool RepositorioConjugeXML::Selecionar(const IdDeclaracaoPtr& id)
{
    // Selection is not wrapped, so its exceptions reach the caller unchanged.
    return contribuintes_->Selecionar(id);
}
