#pragma once
// The repository of a sheet that holds one record per declaration (identification, estate
// administrator), over the declaration document. The record is cached for the declaration the
// root's owner of the cache kind names; callers edit it in place and save it, which rewrites
// its element and writes the document at once. There is no modified mark.
//
//  - Recuperar: the cached record, read again when another declaration is asked for (a missing
//    element is created empty right after its `ancora` sibling). On failure the cache holds
//    the default record and no declaration, and the next retrieval reads again.
//  - Salvar: only for the declaration the cache holds.
// The item mapper gives Entidade, Elemento, Gravar and Ler (see FabricaColecaoXML.h); a mapper
// whose Ler takes the declaration key gets the requested one, and the default record is then
// built for that key too. A family that hands its records more (linked registries) overrides
// Preparar, which every record handed out after a load, or a failed one, has gone through.

#include <memory>
#include <string>

#include "store/comum/IRepositorioKIRUXML.h"
#include "store/comum/RelancarErro.h"
#include "store/xml/NoXML.h"

struct DescricaoRegistroXML {
    const char* ancora;           // the sibling a missing element is placed after
    int tipoCache;                // TipoCache
    const char* erroRecuperar;    // the messages, in full
    const char* erroSalvarAntes;
    const char* erroSalvar;
};

template <typename IRepositorio, typename Fabrica>
class RepositorioRegistroXML : public IRepositorio {
public:
    using T = typename Fabrica::Entidade;

    RepositorioRegistroXML(std::shared_ptr<IRepositorioKIRUXML> raiz, const DescricaoRegistroXML& descricao)
        : raiz_(std::move(raiz)), d_(descricao), cache_(std::make_unique<T>())
    {
    }

    T* Recuperar(const IdDeclaracaoPtr& id) override
    {
        if (DetemCache(id)) return cache_.get();
        try {
            raiz_->AbrirDeclaracao(id);
            raiz_->SetIdDeclaracaoCache(raiz_->GetIdDeclaracaoAberta(), d_.tipoCache);
            const pugi::xml_node raiz = Raiz();
            pugi::xml_node elemento = NoXML::Filho(raiz, Fabrica::Elemento);
            if (!elemento) elemento = NoXML::CriarApos(raiz, Fabrica::Elemento, d_.ancora);
            if constexpr (LeComChave)
                cache_ = Fabrica::Ler(elemento, id);
            else
                cache_ = Fabrica::Ler(elemento);
            Preparar(*cache_);
        } catch (...) {
            if constexpr (LeComChave)
                cache_ = std::make_unique<T>(id);
            else
                cache_ = std::make_unique<T>();
            Preparar(*cache_);
            raiz_->SetIdDeclaracaoCache(nullptr, d_.tipoCache);
            RelancarErroRepositorio(d_.erroRecuperar);
        }
        return cache_.get();
    }

    void Salvar(const IdDeclaracaoPtr& id) override
    {
        if (!DetemCache(id)) throw ERepositorioXMLError(d_.erroSalvarAntes);
        try {
            const pugi::xml_node raiz = Raiz();
            NoXML::Regravar(raiz, NoXML::Filho(raiz, Fabrica::Elemento), Fabrica::Elemento, d_.ancora,
                            [&](pugi::xml_node novo) { Fabrica::Gravar(cache_.get(), novo); });
            raiz_->SalvarDocumentoDeclaracao();
        } catch (...) {
            RelancarErroRepositorio(d_.erroSalvar);
        }
    }

    bool Selecionar(const IdDeclaracaoPtr& id) override
    {
        try {
            raiz_->AbrirDeclaracao(id);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

protected:
    virtual void Preparar(T&) {}

private:
    static constexpr bool LeComChave = requires(const pugi::xml_node& n, const IdDeclaracaoPtr& id) { Fabrica::Ler(n, id); };

    bool DetemCache(const IdDeclaracaoPtr& id) const
    {
        if (!raiz_->EhDeclaracaoAberta(id)) return false;
        const IdDeclaracaoPtr dono = raiz_->GetIdDeclaracaoCache(d_.tipoCache);
        return dono && dono->MesmaDeclaracao(*id);
    }

    pugi::xml_node Raiz() const
    {
        const pugi::xml_node raiz = raiz_->GetDocumentoDeclaracao().Raiz();
        if (!raiz) throw ERepositorioXMLError(std::string("Repositório XML - Documento sem elemento raiz: ") + Fabrica::Elemento);
        return raiz;
    }

    std::shared_ptr<IRepositorioKIRUXML> raiz_;
    DescricaoRegistroXML d_;
    std::unique_ptr<T> cache_;
};
