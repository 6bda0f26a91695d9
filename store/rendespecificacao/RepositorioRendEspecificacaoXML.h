#pragma once
// The seven income detail lists in the declaration document, one element per list
// (named by the list, RendEspecificacao::Listas), placed together after RendTribExclusiva.
// One cache serves them all and holds one list at a time, under the list's own cache kind
// (22 to 28); the one iterator it hands out always shows the cached list.
//  - Asking for another list (or the same list after its owner was forgotten) reads it again:
//    unsaved deletions and updates of the list cached before are dropped.
//  - Including writes the line into the document at once; deleting and updating touch only
//    the cache; all three mark it modified. Saving rewrites the list's element and writes the
//    document.
//  - Changes of the cached list are written into the documents before another declaration is
//    opened, and saved when the repository goes (never throwing; a failure goes to the log).

#include <memory>
#include <string>

#include <pugixml.hpp>

#include "model/comum/ListaCache.h"
#include "model/rendespecificacao/ColecaoRendEspecificacoes.h"
#include "model/rendespecificacao/IRepositorioRendEspecificacao.h"
#include "store/comum/IRepositorioKIRUXML.h"

class RepositorioRendEspecificacaoXML : public IRepositorioRendEspecificacao, private ICacheFolha {
public:
    explicit RepositorioRendEspecificacaoXML(std::shared_ptr<IRepositorioKIRUXML> raiz);
    ~RepositorioRendEspecificacaoXML() override;
    RepositorioRendEspecificacaoXML(const RepositorioRendEspecificacaoXML&) = delete;
    RepositorioRendEspecificacaoXML& operator=(const RepositorioRendEspecificacaoXML&) = delete;

    std::shared_ptr<IIteratorRendEspecificacoes> Recuperar(const IdDeclaracaoPtr& id, const std::string& lista) override;
    void Salvar(const IdDeclaracaoPtr& id, const std::string& lista) override;
    void Incluir(const IdDeclaracaoPtr& id, std::unique_ptr<RendEspecificacao> linha, const std::string& lista) override;
    void Excluir(const IdDeclaracaoPtr& id, RendEspecificacao* linha, const std::string& lista) override;
    void Atualizar(const IdDeclaracaoPtr& id, RendEspecificacao* linha, const std::string& lista) override;

    bool Modificado() const { return modificado_; }
    // The cache kind of a list name; -1 for a name that is not one of the seven.
    static int TipoCacheDaLista(const std::string& lista);

private:
    bool EhAtual(const IdDeclaracaoPtr& id, const std::string& lista) const;
    void Exigir(const IdDeclaracaoPtr& id, const std::string& lista, const char* operacao) const;
    void GarantirLista(const IdDeclaracaoPtr& id, const std::string& lista);
    void CarregarLista(const std::string& lista);
    void LimparCache();
    pugi::xml_node Raiz() const;
    // The list's element, creating the lists the document lacks.
    pugi::xml_node ElementoLista(const std::string& lista) const;
    void GravarLista();
    void GravarAlteracoes(const IdDeclaracao& documentos) override;
    // Each list has a cache kind of its own: the root's owners alone tell when to reload.
    void Esquecer() override {}
    void Descartar(const IdDeclaracao& excluida) override;

    std::shared_ptr<IRepositorioKIRUXML> raiz_;
    ListaCache<RendEspecificacao, ColecaoRendEspecificacoes> cache_;
    std::string listaAtual_;
    IdDeclaracaoPtr dono_;  // the declaration whose list the cache holds
    bool modificado_ = false;
};
