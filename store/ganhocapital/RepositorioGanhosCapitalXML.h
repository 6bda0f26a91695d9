#pragma once
// The capital-gains statement in its own document (GC<id>.xml): root GanhosCapital with the
// totals TransportesVolo and the containers BensImoveis, BensMoveis and BensParticipacao. Each
// of the three asset lists is cached for one declaration (cache kinds 30, 31 and 32) behind one
// live iterator; an insertion writes the asset's element into the document at once and marks
// the list changed; saving a list rewrites its container and writes the file. The totals are
// never cached.
//
// Emptying the statement (ExcluirRepositorio) changes only the document in memory; Recarregar
// reads the document back from its file and drops the cached lists, so a failed import restores
// what was there. Changed lists are written into the document before the root replaces or
// writes the documents, and saved by the destructor.

#include <memory>
#include <vector>

#include "model/comum/ListaCache.h"
#include "model/ganhocapital/ColecaoBemGanhoCapital.h"
#include "model/ganhocapital/IRepositorioGanhosCapital.h"
#include "store/comum/IRepositorioKIRUXML.h"

class RepositorioGanhosCapitalXML : public IRepositorioGanhosCapital, private ICacheFolha {
public:
    explicit RepositorioGanhosCapitalXML(std::shared_ptr<IRepositorioKIRUXML> raiz);
    ~RepositorioGanhosCapitalXML() override;
    RepositorioGanhosCapitalXML(const RepositorioGanhosCapitalXML&) = delete;
    RepositorioGanhosCapitalXML& operator=(const RepositorioGanhosCapitalXML&) = delete;

    void SetIgnorarErros(bool) override {}
    bool GetIgnorarErros() const override { return false; }
    void ExcluirRepositorio(const IdDeclaracaoPtr& id) override;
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

    // Replaces the document in memory by its file's content (only for the open declaration) and
    // empties the three caches; when the file cannot be read nothing changes and the error is
    // raised.
    void Recarregar(const IdDeclaracaoPtr& id) override;

private:
    // One asset list: its container, cache kind, names in the messages, mapper and cache.
    struct Lista {
        const char* container;  // "BensImoveis"
        const char* ancora;     // the sibling a missing container follows; none: first child
        int tipoCache;
        const char* plural;    // "Bens Imóveis"
        const char* singular;  // "Bem Imóvel"
        const char* elemento;  // "Bem" or "PS"
        std::vector<std::unique_ptr<BemGanhoCapital>> (*ler)(const pugi::xml_node& container);
        void (*gravar)(const BemGanhoCapital& bem, pugi::xml_node elemento);
        ListaCache<BemGanhoCapital, ColecaoBemGanhoCapital> cache;
        IdDeclaracaoPtr dono;  // the declaration whose assets the cache holds
        bool alterada = false;
    };

    std::shared_ptr<IIteratorGanhoCapital> Recuperar(const IdDeclaracaoPtr& id, Lista& lista);
    void Incluir(const IdDeclaracaoPtr& id, Lista& lista, std::unique_ptr<BemGanhoCapital> bem);
    void SalvarLista(const IdDeclaracaoPtr& id, Lista& lista);

    bool Corrente(const IdDeclaracaoPtr& id, const Lista& lista) const;
    void GarantirCache(const IdDeclaracaoPtr& id, Lista& lista);
    void CarregarCache(Lista& lista);
    void LimparCache(Lista& lista);
    void EsquecerListas();
    // The document's root; a document without one becomes the empty statement.
    pugi::xml_node Raiz();
    pugi::xml_node LocalizarContainer(const Lista& lista);
    void GravarContainer(const Lista& lista);
    void ExigirAberta(const IdDeclaracaoPtr& id, const char* mensagem) const;
    void GravarAlteracoes(const IdDeclaracao& documentos) override;
    // Each list has a cache kind of its own: the root's owners alone tell when to reload.
    void Esquecer() override {}
    void Descartar(const IdDeclaracao& excluida) override;

    std::shared_ptr<IRepositorioKIRUXML> raiz_;
    Lista imoveis_;
    Lista moveis_;
    Lista participacoes_;
};
