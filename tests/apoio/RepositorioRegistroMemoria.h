#pragma once
// In-memory implementation of a single-record repository (IRepositorioRegistro and the
// interfaces built on it): one cached record for the declaration last asked for, reloaded from
// the saved copy when another declaration is asked for; Salvar of a declaration the cache does
// not hold raises the store's message.
//
//   auto contribuintes = std::make_shared<RepositorioRegistroMemoria<IRepositorioContribuinte>>("Contribuinte");

#include <map>
#include <memory>
#include <string>

#include "model/erros/Excecoes.h"

template <typename IRepositorio>
class RepositorioRegistroMemoria : public IRepositorio {
public:
    using T = typename IRepositorio::Entidade;

    // nome names the record in the messages ("Contribuinte").
    explicit RepositorioRegistroMemoria(std::string nome) : nome_(std::move(nome)) {}

    // For interfaces that begin with the ignore-errors pair; without effect.
    void SetIgnorarErros(bool) {}
    bool GetIgnorarErros() const { return false; }

    T* Recuperar(const IdDeclaracaoPtr& id) override
    {
        if (dono_ != id->IDDeclaracao()) {
            cache_ = std::make_unique<T>(salvos_[id->IDDeclaracao()]);
            dono_ = id->IDDeclaracao();
        }
        return cache_.get();
    }

    void Salvar(const IdDeclaracaoPtr& id) override
    {
        if (dono_.empty() || dono_ != id->IDDeclaracao())
            throw ERepositorioXMLError("Repositório XML - Salvar " + nome_ + " antes de Recuperar " + nome_);
        salvos_[id->IDDeclaracao()] = *cache_;
    }

    bool Selecionar(const IdDeclaracaoPtr&) override { return true; }

    // What the last Salvar wrote for the declaration.
    const T& Salvo(const std::string& identificador) { return salvos_[identificador]; }

private:
    std::string nome_;
    std::unique_ptr<T> cache_;
    std::string dono_;
    std::map<std::string, T> salvos_;
};
