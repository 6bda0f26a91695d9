#pragma once
// In-memory repository of the capital-gains statement: per declaration, the three asset lists
// (each with its live iterator, valid for the repository's life) and the totals. Every call
// that writes is recorded by name in Chamadas(), so tests can see what reached the store.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/comum/ListaCache.h"
#include "model/ganhocapital/ColecaoBemGanhoCapital.h"
#include "model/ganhocapital/IRepositorioGanhosCapital.h"

class RepositorioGanhosCapitalMemoria : public IRepositorioGanhosCapital {
public:
    void SetIgnorarErros(bool) override {}
    bool GetIgnorarErros() const override { return false; }
    void ExcluirRepositorio(const IdDeclaracaoPtr& id) override;
    // There is no file to read back: only recorded.
    void Recarregar(const IdDeclaracaoPtr& id) override { Registrar("Recarregar", id); }
    bool PossuiBens(const IdDeclaracaoPtr& id) override;
    TransportesGanhoCapital RecuperarTransportes(const IdDeclaracaoPtr& id) override;
    void SalvarTransportes(const IdDeclaracaoPtr& id, const TransportesGanhoCapital& transportes) override;
    void Salvar(const IdDeclaracaoPtr& id) override;
    std::shared_ptr<IIteratorGanhoCapital> RecuperarBensImoveis(const IdDeclaracaoPtr& id) override;
    void IncluirBemImovel(const IdDeclaracaoPtr& id, std::unique_ptr<BemImovelGanhoCapital> bem) override;
    void SalvarBensImoveis(const IdDeclaracaoPtr& id) override;
    std::shared_ptr<IIteratorGanhoCapital> RecuperarBensMoveis(const IdDeclaracaoPtr& id) override;
    void SalvarBensMoveis(const IdDeclaracaoPtr& id) override;
    void IncluirBemMovel(const IdDeclaracaoPtr& id, std::unique_ptr<BemMovelGanhoCapital> bem) override;
    std::shared_ptr<IIteratorGanhoCapital> RecuperarBensParticipacao(const IdDeclaracaoPtr& id) override;
    void IncluirBemParticipacao(const IdDeclaracaoPtr& id, std::unique_ptr<BemParticipacaoSocietariaGanhoCapital> bem) override;
    void SalvarBensParticipacao(const IdDeclaracaoPtr& id) override;

    // The writing calls in order, as "Salvar 11144477735" (operation and identifier).
    const std::vector<std::string>& Chamadas() const { return chamadas_; }

private:
    using Lista = ListaCache<BemGanhoCapital, ColecaoBemGanhoCapital>;
    struct Demonstrativo {
        Lista imoveis, moveis, participacoes;
        TransportesGanhoCapital transportes;
    };
    Demonstrativo& Do(const IdDeclaracaoPtr& id);
    void Registrar(const std::string& operacao, const IdDeclaracaoPtr& id);

    std::map<std::string, std::unique_ptr<Demonstrativo>> demonstrativos_;
    std::vector<std::string> chamadas_;
};
