// The monthly-tax and rural cash-book imports through their screens, driven by real clicks:
// the export file of the declaration is listed, "Importar" fills the model and saves it, a
// refused file changes nothing and keeps the screen open, a filled sheet asks first.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "forms/importacao/OfertasImportacao.h"
#include "forms/importacao/TFMImportacaoAtividadeRural.h"
#include "forms/importacao/TFMImportacaoCarneLeao.h"
#include "forms/rendpf/TfmRendPF.h"
#include "forms/rural/TfmReceitasDespesasAR.h"
#include "model/rendpf/ColecaoRendimentosPF.h"
#include "model/rural/receitas/IIteratorReceitasDespesasAR.h"
#include "model/rural/receitas/IIteratorReceitasDespesasExteriorAR.h"
#include "model/rural/resultado/ResultadoAR.h"
#include "model/util/TIni.h"
#include "tests/apoio/BancadaFicha.h"
#include "tests/apoio/DeclaracaoDisco.h"
#include "tests/apoio/EsperarDialogo.h"
#include "tests/apoio/GradeTeste.h"
#include "tests/apoio/PastaTemporaria.h"
#include "tests/exchange/imports/ArquivoExportacao.h"

namespace {

using ArquivoExportacao::LinhaAtividadeRural;
using ArquivoExportacao::LinhaCarneLeao;

class ImportacaoFichas : public ::testing::Test {
protected:
    ImportacaoFichas()
    {
        OfertasImportacao::Definir({});
        // Files for a number other than the declaration's, so the screens must leave them out;
        // Importar relies on this when it expects exactly one listed file.
        pasta.Gravar("11144478.le4", "x");
        pasta.Gravar("11144478.ae4", "x");
    }

    // "Seleção" on the first screen, then, on the selection screen, the test's folder and
    // `selecao` (which clicks "Importar" or "Fechar").
    template <class Inicial, class Selecao>
    void Selecionar(std::function<void(Selecao&)> selecao)
    {
        // Queues the handler for the first screen, then the one for the selection screen it opens.
        // Both must be queued before the ExibirImportacao call, because that call opens the
        // screens modally and only returns once they close.
        EsperarDialogo<Inicial>([](Inicial& d) { QTest::mouseClick(d.bbSelecao, Qt::LeftButton); });
        // The lambda captures `selecao` by value because it runs later, once the selection screen
        // is shown, after Selecionar has returned.
        EsperarDialogo<Selecao>([this, selecao](Selecao& tela) {
            tela.IrParaPasta(QString::fromStdString(pasta.Caminho()));
            selecao(tela);
        });
    }
    template <class Selecao>
    static void Importar(Selecao& tela)
    {
        // The decoy files written by the constructor must not be listed, so only the file for the
        // declaration's number counts.
        EXPECT_EQ(tela.FileListBox->count(), 1);
        // ASSERT leaves only this helper, not the test. On a disabled button nothing is clicked,
        // and the screen stays open.
        ASSERT_TRUE(tela.bbImportar->isEnabled());
        QTest::mouseClick(tela.bbImportar, Qt::LeftButton);
    }
    // After a refused file the screen stays open and usable; "Fechar" closes it.
    template <class Selecao>
    static void ImportarRecusado(Selecao& tela)
    {
        QTest::mouseClick(tela.bbImportar, Qt::LeftButton);
        EXPECT_TRUE(tela.isVisible());
        EXPECT_TRUE(tela.bbImportar->isEnabled());
        EXPECT_TRUE(tela.bbRetorna->isEnabled());
        QTest::mouseClick(tela.bbRetorna, Qt::LeftButton);
    }

    // Each call fetches the collection again from the facade, so after ReabrirDoDisco the values
    // come from what was read back.
    double RendPF(int mes) { return bancada.fachada->RecuperarRendimentosPF(bancada.id, false)->RecuperarPorMes(mes)->GetRendPF(); }
    double CarneLeao(int mes)
    {
        return bancada.fachada->RecuperarRendimentosPF(bancada.id, false)->RecuperarPorMes(mes)->GetCarneLeao();
    }
    // The declaration file as bytes on disk; a refused import is checked by comparing it with a
    // copy taken before.
    std::string Documento() { return bancada.pasta.Ler(DeclaracaoDisco::Arquivo("DEC", "11144477735")); }

    BancadaFicha bancada;
    // The folder the import screens browse, separate from bancada.pasta, where the declaration
    // itself is written.
    PastaTemporaria pasta;
};

} // namespace

TEST_F(ImportacaoFichas, CarneLeaoPelasTelasPreencheOsMesesEGrava)
{
    // 0201 and 0202 both add to the monthly income, 0210 fills the carnê-leão column, and month 13
    // has no month to land in.
    ArquivoExportacao::Gravar(pasta, "11144477.le4",
                              {LinhaCarneLeao("0201", "01", "1000.00"), LinhaCarneLeao("0202", "01", "250.50"),
                               LinhaCarneLeao("0210", "03", "80.99"), LinhaCarneLeao("0201", "13", "5.00")});
    Selecionar<TFMImportacaoCarneLeao, TFMImportacaoTelaSelecaoCarneLeao>([](auto& tela) {
        EXPECT_EQ(tela.FileListBox->item(0)->text(), "11144477.le4");
        Importar(tela);
    });
    // With the third argument false no question about a filled sheet is asked, so the success
    // notice is the only message.
    ExibirImportacaoCarneLeao(bancada.fachada, bancada.id, false, true);

    EXPECT_EQ(bancada.caixas->Textos(), std::vector<std::string>{"Os dados do Carnê-leão foram importados com sucesso."});
    // Reading back from disk shows that the import was saved, not only held in memory.
    bancada.ReabrirDoDisco();
    // Month 1 sums both lines: 1000.00 + 250.50 = 1250.50.
    EXPECT_EQ(RendPF(1), 1250.50);
    EXPECT_EQ(CarneLeao(3), 80.99);
    // The month-13 line does not spill into December.
    EXPECT_EQ(RendPF(12), 0);
}

TEST_F(ImportacaoFichas, CarneLeaoRecusadoNaoMudaNadaEFichaPreenchidaPerguntaAntes)
{
    // Saved before the snapshot, so `antes` already holds 77 for February.
    bancada.fachada->RecuperarRendimentosPF(bancada.id, false)->RecuperarPorMes(2)->SetRendPF(77);
    bancada.fachada->SalvarRendimentosPF(bancada.id, false);
    const std::string antes = Documento();
    // The second line is cut to 54 characters, one short of the length its record type needs.
    ArquivoExportacao::Gravar(pasta, "11144477.le4",
                              {LinhaCarneLeao("0201", "02", "1.00"), LinhaCarneLeao("0203", "05", "1.00").substr(0, 54)});
    Selecionar<TFMImportacaoCarneLeao, TFMImportacaoTelaSelecaoCarneLeao>([](auto& tela) { ImportarRecusado(tela); });
    ExibirImportacaoCarneLeao(bancada.fachada, bancada.id, false, true);
    EXPECT_EQ(bancada.caixas->Textos(),
              std::vector<std::string>{"Tamanho da linha (54) diferente do tamanho do registro 0203 (55)."});
    // The valid first line for February was not applied either, so a single bad line refuses the
    // whole file.
    EXPECT_EQ(RendPF(2), 77);
    EXPECT_EQ(Documento(), antes);

    // A filled sheet asks first; No shows no selection screen and imports nothing.
    bancada.caixas->Limpar();
    // The answer is set before the screen opens, because the question appears while it is modal.
    bancada.caixas->Responder(mrNo);
    EsperarDialogo<TFMImportacaoCarneLeao>([](auto& d) { QTest::mouseClick(d.bbSelecao, Qt::LeftButton); });
    // Third argument true: the sheet counts as filled, so the question comes before any selection
    // screen; only the first screen's handler is queued.
    ExibirImportacaoCarneLeao(bancada.fachada, bancada.id, true, true);
    EXPECT_EQ(bancada.caixas->Textos(),
              std::vector<std::string>{"A ficha já está preenchida. A importação apagará os dados dessa ficha. Confirma a importação?"});
    EXPECT_EQ(Documento(), antes);

    // Not asked for, with the information screens off: nothing is shown (the guard closes a
    // screen shown by mistake, and goes with the test).
    QTimer guarda;
    // A single-shot guard that fails the test and closes any modal screen still open after two
    // seconds, so a wrong screen cannot block the run.
    guarda.setSingleShot(true);
    QObject::connect(&guarda, &QTimer::timeout, [] {
        if (QWidget* tela = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "a screen was shown";
            tela->close();
        }
    });
    guarda.start(2000);
    // Expected to return without showing anything; the guard is destroyed at the end of the test,
    // whether or not it fired.
    ExibirImportacaoCarneLeao(bancada.fachada, bancada.id, false, false);
}

// The selection screen opens at "Pasta do programa": the start-up folder, with its data folder,
// not the folder the executable was built in.
TEST_F(ImportacaoFichas, PastaDoProgramaEhAPastaInicial)
{
    QStringList pastas;
    QString primeiroLugar;
    // Values are read inside the handler while the screen exists, then "Fechar" closes it; the
    // checks run after the modal call returns.
    EsperarDialogo<TFMImportacaoCarneLeao>([](auto& d) { QTest::mouseClick(d.bbSelecao, Qt::LeftButton); });
    EsperarDialogo<TFMImportacaoTelaSelecaoCarneLeao>([&](auto& tela) {
        primeiroLugar = tela.DriveComboBox->itemText(0);
        for (int i = 0; i < tela.DirectoryListBox->count(); ++i) pastas << tela.DirectoryListBox->item(i)->text();
        QTest::mouseClick(tela.bbRetorna, Qt::LeftButton);
    });
    ExibirImportacaoCarneLeao(bancada.fachada, bancada.id, false, true);
    EXPECT_EQ(primeiroLugar, "Pasta do programa");
    EXPECT_TRUE(pastas.contains("Dados")) << pastas.join(", ").toStdString();
    // The build folder must not be the starting point.
    EXPECT_FALSE(pastas.contains("CMakeFiles")) << pastas.join(", ").toStdString();
}

TEST_F(ImportacaoFichas, AtividadeRuralPelasTelasPreencheOsDoisLados)
{
    // Code 105 is the Brazil side: field 01 is revenue and 02 is expense in month 03, and field 03
    // is the advance. Other codes are countries, summed over the months.
    ArquivoExportacao::Gravar(pasta, "11144477.ae4",
                              {LinhaAtividadeRural("105", "01", "03", "100.00"), LinhaAtividadeRural("105", "02", "03", "20.10"),
                               LinhaAtividadeRural("105", "03", "01", "7.00"), LinhaAtividadeRural("249", "01", "01", "10.00"),
                               LinhaAtividadeRural("158", "02", "02", "3.00"), LinhaAtividadeRural("249", "01", "05", "5.50")});
    Selecionar<TFMImportacaoAtividadeRural, TFMImportacaoTelaSelecaoAtividadeRural>([](auto& tela) {
        EXPECT_EQ(tela.FileListBox->item(0)->text(), "11144477.ae4");
        Importar(tela);
    });
    ExibirImportacaoAtividadeRural(bancada.fachada, bancada.id, false, true);

    EXPECT_EQ(bancada.caixas->Textos(), std::vector<std::string>{"Os dados da Atividade Rural foram importados com sucesso."});
    bancada.ReabrirDoDisco();
    auto meses = bancada.fachada->RecuperarReceitasDespesasAR(bancada.id);
    // 100.00 from code 105, field 01, month 03.
    EXPECT_EQ(meses->Localizar(3)->GetReceitaBrutaMensal(), 100);
    EXPECT_EQ(meses->Localizar(3)->GetDespesaCusteioInvestimento(), 20.10);
    // The line with field 03 goes to the result sheet, not to a month.
    EXPECT_EQ(bancada.fachada->RecuperarResultadoAR(bancada.id, false)->GetValorAdiantamentoAteAnoAnterior(), 7);
    auto paises = bancada.fachada->RecuperarReceitasDespesasExteriorAR(bancada.id);
    ASSERT_EQ(paises->Quantidade(), 2);
    // Country 249 sums month 01 and month 05: 10.00 + 5.50 = 15.5.
    EXPECT_EQ(paises->Localizar(249)->GetReceitaBrutaTotal(), 15.5);
    EXPECT_EQ(paises->Localizar(158)->GetDespesaCusteioInvestimento(), 3);
}

TEST_F(ImportacaoFichas, AtividadeRuralRecusadaNaoMudaNada)
{
    auto linha = std::make_unique<ReceitaDespesaExteriorAR>();
    linha->SetCodigoPais(63);
    linha->SetReceitaBrutaTotal(9);
    bancada.fachada->RecuperarReceitasDespesasExteriorAR(bancada.id);
    bancada.fachada->IncluirReceitaDespesaExteriorAR(bancada.id, std::move(linha));
    bancada.fachada->SalvarReceitasDespesasExteriorAR(bancada.id);
    const std::string antes = Documento();
    ArquivoExportacao::Gravar(pasta, "11144477.ae4",
                              {LinhaAtividadeRural("105", "01", "03", "100.00"), LinhaAtividadeRural("249", "01", "01", "10.00"),
                               LinhaAtividadeRural("24X", "01", "01", "1.00")});
    // The existing country 63 makes the sheet filled, so the question comes first and Yes lets the
    // import go on to the file.
    bancada.caixas->Responder(mrYes);
    Selecionar<TFMImportacaoAtividadeRural, TFMImportacaoTelaSelecaoAtividadeRural>([](auto& tela) { ImportarRecusado(tela); });
    ExibirImportacaoAtividadeRural(bancada.fachada, bancada.id, true, false);
    // Two messages: the question answered by mrYes, then the error for the non-numeric country
    // "24X".
    ASSERT_EQ(bancada.caixas->Textos().size(), 2u);
    EXPECT_EQ(bancada.caixas->Textos()[1], "Erro acessando campo \"C\" (AR_COD_PAIS) como inteiro.");
    EXPECT_EQ(Documento(), antes);
    // Country 63 is kept, and neither 249 nor 24X was added, although the lines before the bad one
    // were valid.
    EXPECT_EQ(bancada.fachada->RecuperarReceitasDespesasExteriorAR(bancada.id)->Quantidade(), 1);
}

TEST_F(ImportacaoFichas, GradeDoTitularOfereceAImportacaoEMostraOQueVeio)
{
    // With the information screens on, the empty grid offers the import once it is loaded.
    struct TelasMensagens {
        // The screens are turned on only for this test; the destructor turns them off again on any
        // exit, including a failed ASSERT.
        TelasMensagens() { TIni::Referencia()->SetMostraTelasMensagens(true); }
        ~TelasMensagens() { TIni::Referencia()->SetMostraTelasMensagens(false); }
    } telas;
    TfmRendPF ficha;
    bancada.Ativar(ficha);
    ArquivoExportacao::Gravar(pasta, "11144477.le4", {LinhaCarneLeao("0201", "02", "1500.00"), LinhaCarneLeao("0210", "02", "12.34")});
    // Queued before the deferred calls run, since the offer to import is made from one of them.
    Selecionar<TFMImportacaoCarneLeao, TFMImportacaoTelaSelecaoCarneLeao>([](auto& tela) { Importar(tela); });
    // Runs the calls deferred by loading the grid; the offer and the import screens happen here.
    bancada.hospede.ExecutarAdiadas();
    GradeTeste g(ficha.SGRendimentos);
    // Both values are for February, so both are at second index 2. The first index is the column:
    // 1 for income (0201), 7 for carnê-leão (0210).
    EXPECT_EQ(g.Texto(1, 2), "1.500,00");
    EXPECT_EQ(g.Texto(7, 2), "12,34");
    // The grid still shows the value after reopening, so the import was saved.
    bancada.Reabrir(ficha);
    EXPECT_EQ(g.Texto(1, 2), "1.500,00");
}

TEST_F(ImportacaoFichas, ReceitasDoBrasilImportamPeloBotaoEMostramOArquivo)
{
    TfmReceitasDespesasAR ficha;
    bancada.Ativar(ficha);
    ArquivoExportacao::Gravar(pasta, "11144477.ae4",
                              {LinhaAtividadeRural("105", "01", "03", "100.00"), LinhaAtividadeRural("105", "02", "03", "20.10"),
                               LinhaAtividadeRural("105", "01", "07", "0.50")});
    Selecionar<TFMImportacaoAtividadeRural, TFMImportacaoTelaSelecaoAtividadeRural>([](auto& tela) { Importar(tela); });
    // The button starts the import screens that Selecionar has queued.
    QTest::mouseClick(ficha.Button1, Qt::LeftButton);
    GradeTeste g(ficha.sgARRecDesp);
    EXPECT_EQ(g.Texto(1, 3), "100,00");
    EXPECT_EQ(g.Texto(2, 3), "20,10");
    // Row 13 is the column's total: 100.00 + 0.50 from month 07 = 100.50.
    EXPECT_EQ(g.Texto(1, 13), "100,50");
    bancada.Reabrir(ficha);
    EXPECT_EQ(g.Texto(1, 3), "100,00");
}
