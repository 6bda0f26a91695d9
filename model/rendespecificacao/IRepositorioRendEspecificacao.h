#pragma once
// Repository of the seven detail lists of a declaration, each named by its list name
// (RendEspecificacao::Listas). A line given to Incluir passes to the cache; Excluir frees the
// line it removes; Atualizar marks the list changed after the caller edited a line in place.

#include <memory>
#include <string>

#include "model/comum/IdDeclaracao.h"
#include "model/rendespecificacao/IIteratorRendEspecificacoes.h"

class IRepositorioRendEspecificacao {
public:
    virtual ~IRepositorioRendEspecificacao() = default;

    virtual std::shared_ptr<IIteratorRendEspecificacoes> Recuperar(const IdDeclaracaoPtr& id, const std::string& lista) = 0;
    virtual void Salvar(const IdDeclaracaoPtr& id, const std::string& lista) = 0;
    virtual void Incluir(const IdDeclaracaoPtr& id, std::unique_ptr<RendEspecificacao> linha, const std::string& lista) = 0;
    virtual void Excluir(const IdDeclaracaoPtr& id, RendEspecificacao* linha, const std::string& lista) = 0;
    virtual void Atualizar(const IdDeclaracaoPtr& id, RendEspecificacao* linha, const std::string& lista) = 0;
};
