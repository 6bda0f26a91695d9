#pragma once
// The cached list of one sheet over the open declaration's document: the shared machinery of
// every list repository of the store. The container element (DescricaoListaXML::container)
// is a child of the document's root, or of the element `pai` returns; a missing container is
// created right after the `ancora` sibling (or appended).
//
//  - The cache (ListaCache) holds one declaration's list at a time; the root repository's
//    owner of the cache kind tells which. Retrieving, including or sorting for another
//    declaration opens it and reloads the cache; a reload frees the old entities and clears
//    the modified mark.
//  - Including writes the item into the document at once and appends the entity to the cache;
//    deleting and updating touch only the cache; all three mark it modified. Saving rewrites
//    the container from the master list (document order, blank items left out) and writes the
//    document.
//  - A list marked `sobDemanda` counts and checks its items when loaded and makes the entities
//    on first use; the root has them made before it drops the documents (LerPendentes).
//  - Unsaved changes are never dropped silently: the root has them written into its documents
//    before it opens another declaration (ICacheFolha), and the destructor saves them for the
//    cache's own declaration. The destructor never throws; a failure goes to the log.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "model/comum/ListaCache.h"
#include "model/comum/Ordem.h"
#include "model/erros/Excecoes.h"
#include "model/util/TLog.h"
#include "store/comum/FabricaColecaoXML.h"
#include "store/comum/IRepositorioKIRUXML.h"
#include "store/comum/RelancarErro.h"
#include "store/xml/NoXML.h"

struct DescricaoListaXML {
    const char* container;  // "Bens"
    const char* ancora;     // the sibling a missing container is placed after ("Pagamentos")
    int tipoCache;          // TipoCache
    const char* plural;     // names the family in the messages ("Bens")
    const char* singular;   // "Bem"
    DocumentoKIRU documento = DocumentoKIRU::Declaracao;
    // The container's parent; none: the document's root element.
    pugi::xml_node (*pai)(IRepositorioKIRUXML& raiz) = nullptr;
    // Refusals, in full, of a family whose texts differ from "Excluir <plural> antes de
    // Recuperar <plural>" (and "Salvar ...").
    const char* erroExcluirAntes = nullptr;
    const char* erroSalvarAntes = nullptr;
    // Changes reach the document only through Salvar: no modified mark, nothing written when
    // another declaration is opened or the repository goes.
    bool somenteAoSalvar = false;
    // The name in "<operation> X antes de Recuperar X"; none: `plural`.
    const char* antes = nullptr;
    // The whole insertion failure message; none: "Repositório XML - Erro ao Incluir <singular> no repositório".
    const char* erroIncluir = nullptr;
    // Saving also drops the blank items (Fabrica::EhVazio) from the cache, not only from the file.
    bool descartarVazios = false;
    // The entities are made on first use of the list, not when it is loaded: for a container
    // that only this list writes, whose items are read with the mapper's attribute list. What
    // reading them would raise is still raised when the list is loaded (Verificar).
    bool sobDemanda = false;
};

// The description with its entities made on first use.
inline DescricaoListaXML SobDemanda(DescricaoListaXML descricao)
{
    descricao.sobDemanda = true;
    return descricao;
}

template <typename Colecao, typename Fabrica>
class ListaXML : private ICacheFolha {
public:
    using T = typename Fabrica::Entidade;
    using Interface = typename Colecao::Interface;

    ListaXML(std::shared_ptr<IRepositorioKIRUXML> raiz, const DescricaoListaXML& descricao)
        : raiz_(std::move(raiz)), d_(descricao)
    {
        raiz_->RegistrarCache(this);
    }

    ~ListaXML() override
    {
        raiz_->RemoverCache(this);
        try {
            if (modificado_ && dono_ && raiz_->DocumentosSaoDe(*dono_)) {
                GravarContainer();
                raiz_->SalvarDocumento(d_.documento);
            }
        } catch (const std::exception& e) {
            TLog::Gravar(Mensagem("Erro salvando ", d_.plural) + ": " + e.what());
        }
    }

    ListaXML(const ListaXML&) = delete;
    ListaXML& operator=(const ListaXML&) = delete;

    std::shared_ptr<Interface> Recuperar(const IdDeclaracaoPtr& id, int ordem)
    {
        if (!DetemCache(id)) GarantirCache(id, Mensagem("Erro recuperando cache local de ", d_.plural));
        cache_.AplicarOrdem(ordem);
        return cache_.Iterador();
    }

    bool Selecionar(const IdDeclaracaoPtr& id)
    {
        try {
            raiz_->AbrirDeclaracao(id);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

    void Incluir(const IdDeclaracaoPtr& id, std::unique_ptr<T> item)
    {
        try {
            if (!item) throw ERepositorioXMLError(Mensagem("Erro ao Incluir ", d_.singular) + " no repositório");
            if (!DetemCache(id)) GarantirCache(id, Mensagem("Erro recuperando cache local de ", d_.plural));
            cache_.Fazer();  // from the container as loaded
            Fabrica::Gravar(item.get(), Container().append_child(Fabrica::Elemento));
            raiz_->GetDocumento(d_.documento).MarcarAlterado();
            cache_.Incluir(std::move(item));
            Marcar();
        } catch (...) {
            RelancarErroRepositorio(d_.erroIncluir ? d_.erroIncluir : Mensagem("Erro ao Incluir ", d_.singular) + " no repositório");
        }
    }

    void Excluir(const IdDeclaracaoPtr& id, T* item)
    {
        Exigir(id, "Excluir", d_.erroExcluirAntes);
        if (cache_.Excluir(item)) Marcar();
    }

    void Atualizar(const IdDeclaracaoPtr& id)
    {
        Exigir(id, "Atualizar");
        Marcar();
    }

    void Salvar(const IdDeclaracaoPtr& id)
    {
        Exigir(id, "Salvar", d_.erroSalvarAntes);
        try {
            if (d_.descartarVazios) DescartarVazios();
            GravarContainer();
            raiz_->SalvarDocumento(d_.documento);
            modificado_ = false;
        } catch (...) {
            RelancarErroRepositorio(Mensagem("Erro salvando ", d_.plural));
        }
    }

    void Ordenar(const IdDeclaracaoPtr& id, int ordem)
    {
        if (!DetemCache(id)) GarantirCache(id, Mensagem("Erro ao mudar índice de ordenação de ", d_.plural));
        cache_.AplicarOrdem(ordem);
    }

    bool Modificado() const { return modificado_; }
    const ListaCache<T, Colecao>& Cache() const { return cache_; }

private:
    static constexpr bool Numerada = requires(Interface& i) { i.SetUltimoNroOrdem(i.GetUltimoNroOrdem()); };
    // The item mapper builds each entity for the open declaration (Ler(elemento, id)).
    static constexpr bool LeComChave = requires(const pugi::xml_node& n, const IdDeclaracao& id) { Fabrica::Ler(n, id); };
    // Entities can be made on first use: the mapper reads with an attribute list and completes
    // no list.
    static constexpr bool Adiavel = requires(const pugi::xml_node& n, Colecao& c) {
        Fabrica::Atributos().Validar(n);
        c.Adiar(0, nullptr);
    } && !requires(typename FabricaColecaoXML<Fabrica>::Lista& l) { Fabrica::Completar(l); };

    static std::string Mensagem(const std::string& texto, const std::string& nome)
    {
        return "Repositório XML - " + texto + nome;
    }

    // The key's declaration is open, the root names it as the owner of the cache kind, and this
    // list was loaded for it (kinds shared by two lists say nothing of the other list).
    bool DetemCache(const IdDeclaracaoPtr& id) const
    {
        if (!atual_ || !raiz_->EhDeclaracaoAberta(id) || !dono_ || !dono_->MesmaDeclaracao(*id)) return false;
        const IdDeclaracaoPtr dono = raiz_->GetIdDeclaracaoCache(d_.tipoCache);
        return dono && dono->MesmaDeclaracao(*id);
    }

    void Exigir(const IdDeclaracaoPtr& id, const std::string& operacao, const char* mensagem = nullptr) const
    {
        if (DetemCache(id)) return;
        if (mensagem) throw ERepositorioXMLError(mensagem);
        const char* nome = d_.antes ? d_.antes : d_.plural;
        throw ERepositorioXMLError(Mensagem(operacao + " " + nome + " antes de Recuperar ", nome));
    }

    void Marcar()
    {
        if (!d_.somenteAoSalvar) modificado_ = true;
    }

    // Opens the key's declaration when it is not the open one and loads the cache. On failure
    // the cache is emptied and holds no declaration.
    void GarantirCache(const IdDeclaracaoPtr& id, const std::string& mensagem)
    {
        try {
            if (!raiz_->EhDeclaracaoAberta(id)) raiz_->AbrirDeclaracao(id);
            CarregarCache();
        } catch (...) {
            LimparCache();
            raiz_->SetIdDeclaracaoCache(nullptr, d_.tipoCache);
            RelancarErroRepositorio(mensagem);
        }
    }

    void CarregarCache()
    {
        const IdDeclaracaoPtr aberta = raiz_->GetIdDeclaracaoAberta();
        raiz_->SetIdDeclaracaoCache(aberta, d_.tipoCache);
        try {
            const pugi::xml_node container = Container();
            if constexpr (LeComChave) {
                if (!aberta) throw ERepositorioXMLError(Mensagem("Erro carregando cache local de ", d_.plural));
                Ler(container, IdDeclaracao(*aberta));
            } else {
                Ler(container);
            }
            if constexpr (Numerada) cache_.Iterador()->SetUltimoNroOrdem(FabricaColecaoXML<Fabrica>::LerUltimoNroOrdem(container));
            dono_ = aberta;
            modificado_ = false;
            atual_ = true;
        } catch (...) {
            RelancarErroRepositorio(Mensagem("Erro carregando cache local de ", d_.plural));
        }
    }

    // Into the cache, now or on first use (the key as it is now).
    template <typename... Chave>
    void Ler(const pugi::xml_node& container, const Chave&... chave)
    {
        if constexpr (Adiavel) {
            if (d_.sobDemanda && Fabrica::Atributos().Verificavel()) {
                const int quantidade = Contar(container);
                cache_.CarregarAdiado(quantidade, [this, chave...] { return FabricaColecaoXML<Fabrica>::Ler(Container(), chave...); });
                return;
            }
        }
        cache_.Carregar(FabricaColecaoXML<Fabrica>::Ler(container, chave...));
    }

    // The items of a list made on first use: counted when its document was loaded, when there
    // is nothing to check in them and the container is the root's child; otherwise walked and
    // checked now.
    int Contar(const pugi::xml_node& container)
    {
        if (!d_.pai && !Fabrica::Atributos().TemExigencias())
            if (const std::optional<int> quantidade = raiz_->GetDocumento(d_.documento).TomarContagem(d_.container, Fabrica::Elemento))
                return *quantidade;
        return FabricaColecaoXML<Fabrica>::Verificar(container);
    }

    void LimparCache()
    {
        cache_.Limpar();
        dono_.reset();
        modificado_ = false;
        atual_ = false;
    }

    pugi::xml_node Pai() const
    {
        return d_.pai ? d_.pai(*raiz_) : raiz_->GetDocumento(d_.documento).Raiz();
    }

    // The container, created in place when the document lacks it.
    pugi::xml_node Container() const
    {
        const pugi::xml_node pai = Pai();
        if (!pai) throw ERepositorioXMLError(Mensagem("Documento sem elemento raiz: ", d_.container));
        const pugi::xml_node container = NoXML::Filho(pai, d_.container);
        return container ? container : NoXML::CriarApos(pai, d_.container, d_.ancora);
    }

    void DescartarVazios()
    {
        if constexpr (requires(const T& item) { Fabrica::EhVazio(item); }) {
            std::vector<const T*> vazios;
            for (const auto& item : cache_.Mestre())
                if (Fabrica::EhVazio(*item)) vazios.push_back(item.get());
            for (const T* item : vazios) cache_.Excluir(item);
        }
    }

    // Replaces the container by one written from the master list.
    void GravarContainer()
    {
        cache_.Fazer();  // from the container as loaded
        pugi::xml_node pai = Pai();
        if (!pai) throw ERepositorioXMLError(Mensagem("Documento sem elemento raiz: ", d_.container));
        NoXML::Regravar(pai, NoXML::Filho(pai, d_.container), d_.container, d_.ancora, [&](pugi::xml_node novo) {
            if constexpr (Numerada)
                FabricaColecaoXML<Fabrica>::GravarUltimoNroOrdem(cache_.Iterador()->GetUltimoNroOrdem(), novo);
            FabricaColecaoXML<Fabrica>::Gravar(cache_.Mestre(), novo);
        });
    }

    void GravarAlteracoes(const IdDeclaracao& documentos) override
    {
        if (!modificado_ || !dono_ || !dono_->MesmaDeclaracao(documentos)) return;
        GravarContainer();
        raiz_->GetDocumento(d_.documento).MarcarAlterado();
        modificado_ = false;
    }

    void Esquecer() override { atual_ = false; }

    void LerPendentes() override { cache_.Fazer(); }

    void Descartar(const IdDeclaracao& excluida) override
    {
        if (!dono_ || !dono_->MesmaDeclaracao(excluida)) return;
        dono_.reset();
        modificado_ = false;
        atual_ = false;
    }

    std::shared_ptr<IRepositorioKIRUXML> raiz_;
    DescricaoListaXML d_;
    ListaCache<T, Colecao> cache_;
    bool modificado_ = false;
    IdDeclaracaoPtr dono_;  // the declaration whose list the cache holds
    bool atual_ = false;    // loaded since the root last forgot the cache owners
};
