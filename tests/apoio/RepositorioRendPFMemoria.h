#pragma once
// In-memory stand-in for the store of one side of the monthly-income sheet (IRepositorioRendPF or
// IRepositorioRendPFDependente): the twelve months of the declaration last asked for, created
// with every amount 0 for a declaration without a saved side, and the side's CPF list. Edits
// reach the saved copy only on Salvar; Salvar of a declaration the cache does not hold raises
// the store's message.
//
//   auto titular = std::make_shared<RepositorioRendPFMemoria<IRepositorioRendPF>>();

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/erros/Excecoes.h"
#include "model/rendpf/ColecaoRendimentosPF.h"
#include "tests/apoio/CacheListaMemoria.h"

template <typename IRepositorio>
class RepositorioRendPFMemoria : public IRepositorio {
public:
    bool GetIgnorarErros() const override { return false; }
    void SetIgnorarErros(bool) override {}

    std::shared_ptr<ColecaoRendimentosPF> Recuperar(const IdDeclaracaoPtr& id) override
    {
        const std::string& dono = id->IDDeclaracao();
        if (!cache_.Detem(dono) && !cache_.TemSalvo(dono)) cache_.DefinirSalvo(dono, DozeMeses());
        auto colecao = std::static_pointer_cast<ColecaoRendimentosPF>(cache_.Lista().Iterador());
        if (cache_.Garantir(dono)) colecao->GetCPFDependentes() = cpfs_[dono];
        return colecao;
    }

    void Salvar(const IdDeclaracaoPtr& id) override
    {
        const std::string& dono = id->IDDeclaracao();
        if (!cache_.Detem(dono))
            throw ERepositorioXMLError("Repositório XML - Salvar Rendimentos PF antes de Recuperar Rendimentos PF");
        cache_.Gravar();
        cpfs_[dono] = std::static_pointer_cast<ColecaoRendimentosPF>(cache_.Lista().Iterador())->GetCPFDependentes();
    }

    // What the last Salvar wrote for the declaration.
    const std::vector<RendimentoPFExterior>& Salvo(const std::string& identificador) { return cache_.Salvo(identificador); }
    const std::vector<std::string>& CPFsSalvos(const std::string& identificador) { return cpfs_[identificador]; }
    // Sets the declaration's saved side (to build a side that lacks months).
    void DefinirSalvo(const std::string& identificador, std::vector<RendimentoPFExterior> meses)
    {
        cache_.DefinirSalvo(identificador, std::move(meses));
    }

private:
    static std::vector<RendimentoPFExterior> DozeMeses()
    {
        std::vector<RendimentoPFExterior> meses(12);
        for (int32_t mes = 1; mes <= 12; ++mes) meses[mes - 1].SetMes(mes);
        return meses;
    }

    CacheListaMemoria<RendimentoPFExterior, ColecaoRendimentosPF> cache_;
    std::map<std::string, std::vector<std::string>> cpfs_;
};
