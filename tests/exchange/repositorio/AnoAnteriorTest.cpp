// Importing last year's declaration file: only what still holds a year later is carried.

#include <gtest/gtest.h>

#include <filesystem>

#include "exchange/records/DocumentoAjusteTXT.h"
#include "exchange/records/FabricaDeclaracaoCentralTXT.h"
#include "exchange/RepositorioDeclaracaoCentralTXT.h"
#include "model/bens/Bem.h"
#include "model/comum/Ordem.h"
#include "model/dependentes/Dependente.h"
#include "model/dividas/Divida.h"
#include "model/erros/Excecoes.h"
#include "model/fachada/FachadaKIRU.h"
#include "model/identificacao/Contribuinte.h"
#include "model/rendpj/RendPJ.h"
#include "model/rural/dividas/DividaAR.h"
#include "model/rural/rebanho/IIteratorRebanhoAR.h"
#include "model/rural/rebanho/RebanhoAR.h"
#include "store/fabrica/FabricaKIRU.h"
#include "tests/apoio/DeclaracaoDisco.h"
#include "tests/apoio/EsperarExcecao.h"
#include "tests/apoio/PastaDados.h"

namespace {

// The CPF every record carries, also used in the file name and the current declaration's key.
const std::string Cpf = "11144477735";

// Builds one record of the given type and sets each named field from line text, so money fields
// take whole hundredths; every type but KI gets NR_CPF here, while KI takes it from its own list.
std::unique_ptr<TRegistroTXT> Registro(const char* tipo, std::initializer_list<std::pair<const char*, std::string>> campos)
{
    auto r = FabricaDeclaracaoCentralTXT::CriarRegistro(5, tipo);
    if (std::string(tipo) != "KI")
        r->ObterCampo("NR_CPF").SetConteudo(Cpf);
    for (const auto& [nome, valor] : campos)
        r->ObterCampo(nome).SetConteudo(valor);
    return r;
}

// Last year's file with its header bound to the file name.
void GravarAnoAnterior(const std::string& caminho)
{
    // The records are added, the header is updated with the hash computed over them, and only then
    // is the file written, so the stored header carries that hash.
    DocumentoAjusteTXT doc(5, nullptr, caminho);
    ListaRegistros lista;
    lista.push_back(Registro("KI", {{"SISTEMA", "KIRU"}, {"NR_CPF", Cpf}, {"NM_NOME", "JOSE DA SILVA"}, {"IN_COMPLETA", "S"}}));
    lista.push_back(Registro("16", {{"NM_NOME", "JOSE DA SILVA"}, {"DT_NASCIM", "15071960"}, {"CD_NATUR", "11"}, {"NR_TITELEITOR", "0123456789012"}}));
    // Records that no longer hold a year later: an asset worth 0 at year end, and a type 55 rural
    // debt whose 100 was fully paid, unlike the one with 40 of 100 paid.
    lista.push_back(Registro("27", {{"CD_BEM", "11"}, {"TX_BEM", "CASA VENDIDA"}, {"VR_ATUAL", "0"}}));
    lista.push_back(Registro("27", {{"CD_BEM", "12"}, {"TX_BEM", "APARTAMENTO"}, {"VR_ANTER", "90000"}, {"VR_ATUAL", "150000"}, {"CD_PAIS", "237"}}));
    lista.push_back(Registro("28", {{"CD_DIV", "11"}, {"TX_DIV", "EMPRESTIMO"}, {"VR_ATUAL", "250000"}}));
    // Dependent keys 7 and 9 are expected back renumbered 1 and 2, with 2 as the last order
    // number.
    lista.push_back(Registro("25", {{"NR_CHAVE", "7"}, {"CD_DEPEND", "21"}, {"NM_DEPEND", "FILHA"}}));
    lista.push_back(Registro("25", {{"NR_CHAVE", "9"}, {"CD_DEPEND", "22"}, {"NM_DEPEND", "FILHO"}}));
    lista.push_back(Registro("55", {{"IN_EXTERIOR", "0"}, {"TX_DIVIDA", "PAGA"}, {"VR_DIVATU", "100"}, {"VR_DIVPAG", "100"}}));
    lista.push_back(Registro("55", {{"IN_EXTERIOR", "0"}, {"TX_DIVIDA", "ABERTA"}, {"VR_DIVATU", "100"}, {"VR_DIVPAG", "40"}}));
    lista.push_back(Registro("53", {{"IN_EXTERIOR", "1"}, {"CD_ESPEC", "2"}, {"QT_ESTFINAL", "3500"}}));
    doc.AdicionarRegistros(std::move(lista));
    doc.AtualizarHeader(doc.CalcularHash());
    doc.Gravar();
}

} // namespace

TEST(AnoAnterior, SoOQueContinuaValendoEImportado)
{
    PastaDados pasta;
    const std::string caminho = pasta.Inicial() + "/" + Cpf + "-KIRU-2004-2003-ORIGI.DEC";
    GravarAnoAnterior(caminho);
    auto fachada = FabricaKIRU::ObterFachada();
    {
        RepositorioDeclaracaoCentralTXT repositorio(fachada, 5, nullptr, caminho);
        // The previous declaration's identity is read from the file's header before anything is
        // imported.
        IdDeclaracaoPtr lido = repositorio.RecuperarIdDeclaracaoAnterior();
        EXPECT_EQ(lido->GetNome(), "JOSE DA SILVA");
        EXPECT_FALSE(lido->GetGerada());
        IdDeclaracaoPtr id = DeclaracaoDisco::Chave(Cpf, "JOSE DA SILVA", true);
        auto rend = std::make_unique<RendPJ>();
        rend->SetRendimentoPJ(1000);
        fachada->RecuperarDeclaracao(id);
        // An income entered before the import lets the test check that the import leaves income
        // sheets as they were.
        fachada->IncluirRendimentoPJ(id, std::move(rend), false);
        repositorio.ImportarDeclaracaoAnterior(id);

        EXPECT_EQ(id->GetRetificadora(), 255);
        Contribuinte* c = fachada->RecuperarContribuinte(id);
        EXPECT_EQ(c->GetTituloEleitoral(), "0123456789012");
        EXPECT_EQ(c->GetNaturezaOcupacao().GetCodigo(), "11");
        auto bens = fachada->RecuperarBens(id, Ordem::Documento);
        ASSERT_EQ(bens->Quantidade(), 1);
        EXPECT_EQ(bens->Obter(0)->GetDiscriminacao(), "APARTAMENTO");
        // Last year's year-end values become this year's starting ones: the asset's 150000
        // hundredths give 1500.00, the debt's 250000 give 2500.00 and the herd's final 3500 give
        // an initial 35.00. The asset's current value and country code start at 0.
        EXPECT_DOUBLE_EQ(bens->Obter(0)->GetValorAnoAnterior(), 1500.00);
        EXPECT_DOUBLE_EQ(bens->Obter(0)->GetValorAnoAtual(), 0);
        EXPECT_EQ(bens->Obter(0)->GetCodigoPais(), 0);
        EXPECT_DOUBLE_EQ(fachada->RecuperarDividas(id, Ordem::Documento)->Obter(0)->GetValorAnoAnterior(), 2500.00);
        auto dependentes = fachada->RecuperarDependentes(id, Ordem::Documento);
        ASSERT_EQ(dependentes->Quantidade(), 2);
        EXPECT_EQ(dependentes->Obter(0)->GetChaveBeneficiario(), 1);
        EXPECT_EQ(dependentes->Obter(1)->GetChaveBeneficiario(), 2);
        EXPECT_EQ(dependentes->GetUltimoNroOrdem(), 2);
        auto dividasAR = fachada->RecuperarDividasAR(id, false, Ordem::Documento);
        ASSERT_EQ(dividasAR->Quantidade(), 1);
        EXPECT_EQ(dividasAR->Obter(0)->GetDiscriminacao(), "ABERTA");
        EXPECT_DOUBLE_EQ(fachada->RecuperarRebanhosAR(id, true)->Localizar(2)->GetEstoqueInicial(), 35.00);
        // The income sheets are untouched.
        EXPECT_EQ(fachada->RecuperarRendimentosPJ(id, false)->Quantidade(), 1);
    }
    // The repository's scope ends first, then the facade pointer is dropped before
    // LiberarInstancia is called.
    fachada.reset();
    FachadaKIRU::LiberarInstancia();
}

// A byte-for-byte copy of the file under another CPF's name is refused as a corrupted header,
// because the header no longer matches the name it was written for.
TEST(AnoAnterior, CabecalhoQueNaoConfereComONomeERecusado)
{
    PastaDados pasta;
    const std::string caminho = pasta.Inicial() + "/" + Cpf + "-KIRU-2004-2003-ORIGI.DEC";
    GravarAnoAnterior(caminho);
    const std::string outro = pasta.Inicial() + "/21144477735-KIRU-2004-2003-ORIGI.DEC";
    std::filesystem::copy_file(caminho, outro);
    auto fachada = FabricaKIRU::ObterFachada();
    {
        RepositorioDeclaracaoCentralTXT repositorio(fachada, 5, nullptr, outro);
        EsperarExcecao<EInvalido>([&] { repositorio.RecuperarIdDeclaracaoAnterior(); },
                                  "As informações do Header da declaração foram corrompidas após sua gravação.");
    }
    fachada.reset();
    FachadaKIRU::LiberarInstancia();
}
