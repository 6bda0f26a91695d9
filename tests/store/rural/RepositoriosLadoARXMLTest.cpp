/*
 * Tests the rural repositories that keep a Brazil and an abroad side, through LojaRural. Herds,
 * results and Brazil months are saved and read back after a fresh start. Asking for one side,
 * directly or through the model registries, keeps the other side's objects. Saving a side that was
 * not recovered, or after another declaration is opened, throws a set message. Linha walks the row
 * iterators by position. Emprestado lends a repository that LojaRural owns to a registry without
 * handing over ownership.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/rural/RegrasAR.h"
#include "model/rural/rebanho/CadastroRebanhoAR.h"
#include "model/rural/receitas/CadastroReceitasDespesasAR.h"
#include "model/rural/receitas/CadastroReceitasDespesasExteriorAR.h"
#include "model/rural/resultado/CadastroResultadoAR.h"
#include "tests/store/rural/LojaRural.h"

using namespace DeclaracaoDisco;

namespace {

// The row at the position, walking the iterator.
template <typename Iterador>
auto Linha(const std::shared_ptr<Iterador>& linhas, int posicao)
{
    // Starts at Primeiro and calls Proximo posicao times; position 0 is the first row.
    auto linha = linhas->Primeiro();
    while (posicao-- > 0) linha = linhas->Proximo(linha);
    return linha;
}

// Shares a repository owned by the test with a registry.
template <typename T>
std::shared_ptr<T> Emprestado(T& objeto)
{
    // The no-op deleter keeps the registry from deleting a repository LojaRural still owns. Each
    // registry is declared after loja, so it is destroyed first.
    return std::shared_ptr<T>(&objeto, [](T*) {});
}

// Base 30 (the third Brazil row) gives stock 30, acquisitions 31, births 32.5, losses 1 and sales
// 15.
void PreencherRebanho(RebanhoAR& rebanho, double base)
{
    rebanho.SetEstoqueInicial(base);
    rebanho.SetAquisicoes(base + 1);
    rebanho.SetNascidos(base + 2.5);
    rebanho.SetConsumosPerdas(1);
    rebanho.SetVendas(base / 2);
}

}  // namespace

TEST(RepositoriosLadoARXML, RebanhosMesesEResultadosVoltamIguaisDoDisco)
{
    LojaRural loja;
    for (bool exterior : {false, true}) {
        const auto rebanhos = loja.rebanhos->Recuperar(loja.a, exterior);
        ASSERT_EQ(rebanhos->Quantidade(), 5);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(Linha(rebanhos, i)->GetCodigo(), i + 1);
            Linha(rebanhos, i)->SetPais(RegrasAR::Pais(exterior));
            // The base is 10 times the code in Brazil and 100 times abroad, so the two sides never
            // share values.
            PreencherRebanho(*Linha(rebanhos, i), (exterior ? 100 : 10) * (i + 1));
        }
        loja.rebanhos->Salvar(loja.a, exterior);

        ResultadoAR* resultado = loja.resultados->Recuperar(loja.a, exterior);
        resultado->SetPais(RegrasAR::Pais(exterior));
        resultado->SetOpcaoArbitramento(exterior ? 0.5 : 0);
        resultado->SetPrejuizoExercicioAnterior(exterior ? 2000 : 1000.25);
        resultado->SetValorAdiantamentoAteAnoAnterior(300);
        resultado->SetReceitaRecebidaAnoAtualVendaEntregaFutura(-1);
        loja.resultados->Salvar(loja.a, exterior);
    }
    // Months exist only on the Brazil side, so this repository takes no side argument.
    const auto meses = loja.meses->Recuperar(loja.a);
    ASSERT_EQ(meses->Quantidade(), 12);
    for (int i = 0; i < 12; ++i) {
        Linha(meses, i)->SetReceitaBrutaMensal(1000.5 * (i + 1));
        Linha(meses, i)->SetDespesaCusteioInvestimento(i == 11 ? 0.01 : 0);
    }
    loja.meses->Salvar(loja.a);

    // Everything below is read from the files written by the three Salvar calls.
    loja.Reabrir();
    for (bool exterior : {false, true}) {
        const auto rebanhos = loja.rebanhos->Recuperar(loja.a, exterior);
        ASSERT_EQ(rebanhos->Quantidade(), 5);
        for (int i = 0; i < 5; ++i) {
            RebanhoAR esperado;
            PreencherRebanho(esperado, (exterior ? 100 : 10) * (i + 1));
            const RebanhoAR& lido = *Linha(rebanhos, i);
            EXPECT_EQ(lido.GetPais(), RegrasAR::Pais(exterior));
            EXPECT_EQ(lido.GetCodigo(), i + 1);
            EXPECT_EQ(lido.GetEstoqueInicial(), esperado.GetEstoqueInicial());
            EXPECT_EQ(lido.GetAquisicoes(), esperado.GetAquisicoes());
            EXPECT_EQ(lido.GetNascidos(), esperado.GetNascidos());
            EXPECT_EQ(lido.GetConsumosPerdas(), esperado.GetConsumosPerdas());
            EXPECT_EQ(lido.GetVendas(), esperado.GetVendas());
        }
        const ResultadoAR& resultado = *loja.resultados->Recuperar(loja.a, exterior);
        EXPECT_EQ(resultado.GetPais(), RegrasAR::Pais(exterior));
        EXPECT_EQ(resultado.GetOpcaoArbitramento(), exterior ? 0.5 : 0);
        EXPECT_EQ(resultado.GetPrejuizoExercicioAnterior(), exterior ? 2000 : 1000.25);
        EXPECT_EQ(resultado.GetValorAdiantamentoAteAnoAnterior(), 300);
        EXPECT_EQ(resultado.GetReceitaRecebidaAnoAtualVendaEntregaFutura(), -1);
    }
    const auto lidos = loja.meses->Recuperar(loja.a);
    ASSERT_EQ(lidos->Quantidade(), 12);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(Linha(lidos, i)->GetMes(), i + 1);
        EXPECT_EQ(Linha(lidos, i)->GetReceitaBrutaMensal(), 1000.5 * (i + 1));
    }
    EXPECT_EQ(Linha(lidos, 11)->GetDespesaCusteioInvestimento(), 0.01);

    // The file on disk keeps the six containers of each section in the order a new section has.
    DocumentoXML dec;
    loja.LerDisco(dec);
    for (bool exterior : {false, true}) {
        const pugi::xml_node secao = NoXML::Filho(dec.Raiz(), FabricaAtividadeRural::Nome(exterior));
        EXPECT_EQ(Nomes(secao), (std::vector<std::string>{"IdsAR", "RebanhosAR", "BensAR", "DividasAR", "RDsAR", "ResultadoAR"}));
    }
}

TEST(RepositoriosLadoARXML, RebanhosDeUmLadoSobrevivemAoPedidoDoOutro)
{
    LojaRural loja;
    CadastroRebanhoAR cadastro(Emprestado<IRepositorioRebanhoAR>(*loja.rebanhos));
    RebanhoAR* bois = Linha(cadastro.Recuperar(loja.a, false), 0);
    bois->SetEstoqueInicial(40);
    // GetTipoCache reports the side asked for last.
    EXPECT_EQ(loja.rebanhos->GetTipoCache(), IRepositorioRebanhoAR::TipoCacheBrasil);

    RebanhoAR* ovelhas = Linha(cadastro.Recuperar(loja.a, true), 2);
    ovelhas->SetNascidos(7);
    EXPECT_EQ(loja.rebanhos->GetTipoCache(), IRepositorioRebanhoAR::TipoCacheExterior);
    ListaPendencias pendencias;
    cadastro.VerificarPendencias(loja.a, pendencias);  // walks both sides

    // After the abroad side was asked for and the pending-item check walked both sides, the Brazil
    // row is the same object with its unsaved edit. It reports Pais Brasil, though the test never
    // set it.
    EXPECT_EQ(Linha(cadastro.Recuperar(loja.a, false), 0), bois);
    EXPECT_EQ(bois->GetEstoqueInicial(), 40);
    EXPECT_EQ(bois->GetPais(), "Brasil");
    loja.rebanhos->Recuperar(loja.a, true);
    loja.rebanhos->Salvar(loja.a, false);  // the Brazil rows are still held
    loja.rebanhos->Salvar(loja.a, true);

    // Both sides' edits were saved, and abroad rows report Pais Exterior.
    loja.Reabrir();
    EXPECT_EQ(Linha(loja.rebanhos->Recuperar(loja.a, false), 0)->GetEstoqueInicial(), 40);
    EXPECT_EQ(Linha(loja.rebanhos->Recuperar(loja.a, true), 2)->GetNascidos(), 7);
    EXPECT_EQ(Linha(loja.rebanhos->Recuperar(loja.a, true), 2)->GetPais(), "Exterior");
}

TEST(RepositoriosLadoARXML, ResultadoDeUmLadoSobreviveAoPedidoDoOutro)
{
    LojaRural loja;
    CadastroReceitasDespesasAR receitas(Emprestado<IRepositorioReceitasDespesasAR>(*loja.meses));
    CadastroReceitasDespesasExteriorAR receitasExterior(Emprestado<IRepositorioReceitasDespesasExteriorAR>(*loja.paises));
    // The results repository is given the receipt registries, so a result can total the months.
    loja.resultados->SetCadastroReceitasDespesasAR(&receitas);
    loja.resultados->SetCadastroReceitasDespesasExteriorAR(&receitasExterior);
    CadastroResultadoAR cadastro(Emprestado<IRepositorioResultadoAR>(*loja.resultados));

    Linha(loja.meses->Recuperar(loja.a), 0)->SetReceitaBrutaMensal(5000);
    ResultadoAR* brasil = cadastro.Recuperar(loja.a, false);
    brasil->SetPrejuizoExercicioAnterior(1000);
    // The 5000 set on month 1 reaches the total through those registries.
    EXPECT_EQ(brasil->CalcularReceitaTotal(loja.a, false), 5000);  // the registries were handed over

    ResultadoAR* exterior = cadastro.Recuperar(loja.a, true);
    EXPECT_EQ(loja.resultados->GetTipoCache(), IRepositorioResultadoAR::TipoCacheExterior);
    // An empty message means Salvar threw nothing.
    EXPECT_EQ(Mensagem([&] { loja.resultados->Salvar(loja.a, true); }), "");
    cadastro.CalcularResultadoAR(loja.a);  // asks for both sides

    EXPECT_EQ(cadastro.Recuperar(loja.a, false), brasil);
    EXPECT_EQ(brasil->GetPrejuizoExercicioAnterior(), 1000);
    loja.resultados->Recuperar(loja.a, true);
    // Saving Brazil still works after the abroad side was recovered again.
    EXPECT_EQ(Mensagem([&] { loja.resultados->Salvar(loja.a, false); }), "");
    EXPECT_EQ(exterior->GetPais(), "Exterior");

    loja.Reabrir();
    // The Brazil result saved above is read back after the fresh start.
    EXPECT_EQ(loja.resultados->Recuperar(loja.a, false)->GetPrejuizoExercicioAnterior(), 1000);
}

TEST(RepositoriosLadoARXML, SalvarSemOLadoCarregado)
{
    LojaRural loja;
    loja.resultados->Recuperar(loja.a, false);
    // Only the Brazil side was recovered, so saving the abroad side fails.
    EXPECT_EQ(Mensagem([&] { loja.resultados->Salvar(loja.a, true); }),
              "Repositório XML - Salvar Apuração de Resultado Rural Exterior antes de Recuperar Apuração de Resultado Rural Exterior");
    loja.rebanhos->Recuperar(loja.a, false);
    EXPECT_EQ(Mensagem([&] { loja.rebanhos->Salvar(loja.a, true); }),
              "Repositório XML - Salvar Rebanhos Exterior antes de Recuperar Rebanhos Exterior");
    // Months were never recovered in this test, so saving them fails too.
    EXPECT_EQ(Mensagem([&] { loja.meses->Salvar(loja.a); }),
              "Repositório XML - Salvar Receitas e Despesas Rurais Brasil antes de Recuperar Receitas e Despesas Rurais Brasil");

    // Another declaration drops both sides.
    const IdDeclaracaoPtr b = Chave(LojaRural::kB);
    loja.raiz->Recuperar(b);
    loja.resultados->Recuperar(b, true);
    // After opening b, only its abroad side is held, so its Brazil side cannot be saved.
    EXPECT_EQ(Mensagem([&] { loja.resultados->Salvar(b, false); }),
              "Repositório XML - Salvar Apuração de Resultado Rural Brasil antes de Recuperar Apuração de Resultado Rural Brasil");
    // Neither side of a is held any more once b is opened.
    EXPECT_EQ(Mensagem([&] { loja.resultados->Salvar(loja.a, true); }),
              "Repositório XML - Salvar Apuração de Resultado Rural Exterior antes de Recuperar Apuração de Resultado Rural Exterior");
    EXPECT_EQ(Mensagem([&] { loja.rebanhos->Salvar(loja.a, false); }),
              "Repositório XML - Salvar Rebanhos Brasil antes de Recuperar Rebanhos Brasil");

    const IdDeclaracaoPtr c = Chave("39053344705");
    // A declaration with no files fails fatally.
    EXPECT_EQ(Mensagem([&] { loja.resultados->Recuperar(c, false); }),
              "Repositório XML - Erro Fatal, pelo menos um arquivo do repositório não foi encontrado!");
    // After that failure the root holds no declaration for the Brazil side.
    EXPECT_EQ(loja.raiz->GetIdDeclaracaoCache(IRepositorioResultadoAR::TipoCacheBrasil), nullptr);
    EXPECT_EQ(Mensagem([&] { loja.rebanhos->Recuperar(c, true); }),
              "Repositório XML - Erro Fatal, pelo menos um arquivo do repositório não foi encontrado!");
}

TEST(RepositoriosLadoARXML, LinhasFixasMesmoComDocumentoIncompleto)
{
    LojaRural loja;
    pugi::xml_node meses = loja.Container(false, "RDsAR");
    // Months read from the in-memory document: March is removed, and a copy of November is put
    // first with receipts 11, so November appears twice.
    meses.remove_child(NoXML::Filhos(meses, "RDAR")[2]);  // March
    meses.prepend_copy(NoXML::Filhos(meses, "RDAR")[9]);  // November first, and twice
    NoXML::DefinirAtributo(NoXML::Filhos(meses, "RDAR")[0], "ReceitaBrutaMensal", "11");
    pugi::xml_node rebanhos = loja.Container(true, "RebanhosAR");
    // The abroad side loses its herd coded 5, and the Brazil side loses its ResultadoAR.
    rebanhos.remove_child(NoXML::Filhos(rebanhos, "RebanhoAR")[4]);
    loja.Secao(false).remove_child(NoXML::Filho(loja.Secao(false), "ResultadoAR"));
    loja.raiz->Reiniciar();

    const auto lidos = loja.meses->Recuperar(loja.a);
    // The missing March is created. The first November in document order, the edited copy, fills
    // row 11, and the other November is appended as a thirteenth row.
    ASSERT_EQ(lidos->Quantidade(), 13);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(Linha(lidos, i)->GetMes(), i + 1);
    EXPECT_EQ(Linha(lidos, 10)->GetReceitaBrutaMensal(), 11);
    EXPECT_EQ(Linha(lidos, 12)->GetMes(), 11);  // the repeated month is kept, last
    // The missing herd row is completed. The missing result reads as zero and is recreated as the
    // last child of the Brazil section.
    EXPECT_EQ(loja.rebanhos->Recuperar(loja.a, true)->Quantidade(), 5);
    EXPECT_EQ(loja.resultados->Recuperar(loja.a, false)->GetPrejuizoExercicioAnterior(), 0);
    EXPECT_EQ(Nomes(loja.Secao(false)).back(), "ResultadoAR");

    // Saving writes all thirteen rows, the repeated month included.
    loja.meses->Salvar(loja.a);
    EXPECT_EQ(NoXML::Filhos(loja.Container(false, "RDsAR"), "RDAR").size(), 13u);
}
