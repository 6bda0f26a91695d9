#pragma once
// In-memory repository of the currency-variation statement, with the store's observable
// semantics: an inclusion stores a copy of the operation, and every retrieval hands out new
// objects (copies) in inclusion order. Writes to disk are recorded by name in Chamadas().

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/variacaocambial/IRepositorioVariacaoCambial.h"

class RepositorioVariacaoCambialMemoria : public IRepositorioVariacaoCambial {
public:
    std::shared_ptr<IIteratorVariacaoCambial> Recuperar(const IdDeclaracaoPtr& id, int tipo) override;
    bool PossuiVariacoes(const IdDeclaracaoPtr& id) override;
    void Incluir(const IdDeclaracaoPtr& id, int tipo, const VariacaoCambial& operacao) override;
    TransportesVariacaoCambial RecuperarTransportes(const IdDeclaracaoPtr& id) override;
    void SalvarTransportes(const IdDeclaracaoPtr& id, const TransportesVariacaoCambial& transportes) override;
    void Salvar(const IdDeclaracaoPtr& id) override;
    void ExcluirRepositorio(const IdDeclaracaoPtr& id) override;
    // There is no file to read back: only recorded.
    void Recarregar(const IdDeclaracaoPtr& id) override { chamadas_.push_back("Recarregar " + id->IDDeclaracao()); }

    // "Salvar <id>", "SalvarTransportes <id>" and "Recarregar <id>", in order.
    const std::vector<std::string>& Chamadas() const { return chamadas_; }

private:
    struct Demonstrativo {
        std::array<std::vector<std::unique_ptr<VariacaoCambial>>, 4> tipos;
        TransportesVariacaoCambial transportes;
    };

    std::map<std::string, Demonstrativo> demonstrativos_;
    std::vector<std::string> chamadas_;
};
