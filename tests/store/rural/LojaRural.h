#pragma once
// A data folder with one declaration and the six rural repositories over it, plus helpers to
// look at the rural sections of the document in memory.

#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "store/raiz/RepositorioKIRUXML.h"
#include "store/rural/FabricaAtividadeRural.h"
#include "store/rural/RepositorioBensARXML.h"
#include "store/rural/RepositorioDividaARXML.h"
#include "store/rural/RepositorioIdentificacaoARXML.h"
#include "store/rural/RepositorioRebanhoARXML.h"
#include "store/rural/RepositorioReceitasDespesasARXML.h"
#include "store/rural/RepositorioReceitasDespesasExteriorARXML.h"
#include "store/rural/RepositorioResultadoARXML.h"
#include "store/xml/NoXML.h"
#include "tests/apoio/DeclaracaoDisco.h"
#include "tests/apoio/PastaDados.h"

struct LojaRural {
    static constexpr const char* kA = "11144477735";
    static constexpr const char* kB = "52998224725";

    PastaDados pasta;
    std::shared_ptr<RepositorioKIRUXML> raiz;
    std::unique_ptr<RepositorioIdentificacaoARXML> imoveis;
    std::unique_ptr<RepositorioBensARXML> bens;
    std::unique_ptr<RepositorioDividaARXML> dividas;
    std::unique_ptr<RepositorioRebanhoARXML> rebanhos;
    std::unique_ptr<RepositorioReceitasDespesasARXML> meses;
    std::unique_ptr<RepositorioReceitasDespesasExteriorARXML> paises;
    std::unique_ptr<RepositorioResultadoARXML> resultados;
    IdDeclaracaoPtr a = DeclaracaoDisco::Chave(kA);

    LojaRural()
    {
        Criar();
        raiz->Recuperar(a);
    }

    // The store as the next start of the program sees the data folder; the repositories go
    // first, as at the program's end.
    void Reabrir()
    {
        Destruir();
        Criar();
    }

    void Destruir()
    {
        imoveis.reset();
        bens.reset();
        dividas.reset();
        rebanhos.reset();
        meses.reset();
        paises.reset();
        resultados.reset();
        raiz.reset();
    }

    pugi::xml_node Secao(bool exterior) const
    {
        return NoXML::Filho(raiz->GetDocumentoDeclaracao().Raiz(), FabricaAtividadeRural::Nome(exterior));
    }
    pugi::xml_node Container(bool exterior, const char* nome) const { return NoXML::Filho(Secao(exterior), nome); }

    // The DEC document as it is on disk.
    void LerDisco(DocumentoXML& dec) const { DeclaracaoDisco::Ler(pasta, DeclaracaoDisco::Arquivo("DEC", kA), dec); }

private:
    void Criar()
    {
        raiz = std::make_shared<RepositorioKIRUXML>();
        imoveis = std::make_unique<RepositorioIdentificacaoARXML>(raiz);
        bens = std::make_unique<RepositorioBensARXML>(raiz);
        dividas = std::make_unique<RepositorioDividaARXML>(raiz);
        rebanhos = std::make_unique<RepositorioRebanhoARXML>(raiz);
        meses = std::make_unique<RepositorioReceitasDespesasARXML>(raiz);
        paises = std::make_unique<RepositorioReceitasDespesasExteriorARXML>(raiz);
        resultados = std::make_unique<RepositorioResultadoARXML>(raiz);
    }
};
