// The foreign-currency program's export file through the program's own importer: the sheet's
// "Importar", the first screen, the selection screen with real clicks; the sheet then lists
// what the file holds. A file without the program's header is refused from the screen.

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "forms/importacao/TFMImportacaoGanhoCapital.h"
#include "forms/variacaocambial/TfmVarCambial.h"
#include "widgets/TXStringGrid.h"
#include "tests/apoio/BancadaFicha.h"
#include "tests/apoio/DeclaracaoDisco.h"
#include "tests/apoio/EsperarDialogo.h"
#include "tests/apoio/PastaTemporaria.h"
#include "tests/exchange/imports/ArquivoExportacao.h"

namespace {

const std::string Cpf = "11144477735";

std::string Moeda(int item, const std::string& nome)
{
    return ArquivoExportacao::RegistroVC(Cpf, "77", [&](PreenchedorRegistro& p) {
        p.Inteiro("NR_ITEM", item).Texto("NM_MOEDA", nome).Decimal("VR_IMPOSTO", item);
    });
}

class ImportacaoMoedaEstrangeira : public ::testing::Test {
protected:
    // "Importar" of the sheet, "Seleção", then "Importar" on the file of the test's folder.
    void Importar(TfmVarCambial& ficha)
    {
        EsperarDialogo<TFMImportacaoGanhoCapital>([](auto& d) { QTest::mouseClick(d.bbSelecao, Qt::LeftButton); });
        EsperarDialogo<TFMImportacaoTelaSelecaoGanhoCapital>([this](auto& tela) {
            tela.IrParaPasta(QString::fromStdString(arquivos.Caminho()));
            ASSERT_EQ(tela.FileListBox->count(), 1);
            QTest::mouseClick(tela.bbImportar, Qt::LeftButton);
            // A refused file keeps the screen open: it is closed here.
            if (tela.isVisible())
                QTest::mouseClick(tela.bbRetorna, Qt::LeftButton);
        });
        QTest::mouseClick(ficha.btnImportar, Qt::LeftButton);
    }

    BancadaFicha bancada;
    PastaTemporaria arquivos;
};

} // namespace

TEST_F(ImportacaoMoedaEstrangeira, ArquivoExportadoApareceNaFicha)
{
    ArquivoExportacao::Gravar(arquivos, "11144477.me4",
                              {ArquivoExportacao::CabecalhoVC(Cpf), Moeda(1, "EURO"), Moeda(2, "IENE")});
    TfmVarCambialAlienacaoEspecie ficha;
    bancada.Ativar(ficha);
    Importar(ficha);
    EXPECT_EQ(bancada.caixas->Textos(), std::vector<std::string>{"Importação realizada com sucesso."});
    EXPECT_EQ(ficha.sgRelacao->Cells(0, 2), "02");
    ficha.AbrirLinha(2);
    EXPECT_EQ(ficha.lDescItem->text(), "IENE");
}

TEST_F(ImportacaoMoedaEstrangeira, ArquivoSemCabecalhoERecusadoSemMudarNada)
{
    ArquivoExportacao::Gravar(arquivos, "11144477.me4", {ArquivoExportacao::CabecalhoVC(Cpf), Moeda(1, "EURO")});
    TfmVarCambialAlienacaoEspecie ficha;
    bancada.Ativar(ficha);
    Importar(ficha);
    const std::string antes = bancada.pasta.Ler(DeclaracaoDisco::Arquivo("VC", Cpf));

    ArquivoExportacao::Gravar(arquivos, "11144477.me4", {Moeda(3, "LIBRA")});
    bancada.caixas->Limpar();
    bancada.caixas->Responder(mrYes);
    Importar(ficha);
    ASSERT_EQ(bancada.caixas->Textos().size(), 2u);
    EXPECT_EQ(bancada.caixas->Textos()[1], "Arquivo não foi gerado pelo Programa DALK 2004.\rOperação cancelada.");
    EXPECT_EQ(bancada.pasta.Ler(DeclaracaoDisco::Arquivo("VC", Cpf)), antes);
    EXPECT_EQ(ficha.sgRelacao->Cells(0, 1), "01");
    ficha.AbrirLinha(1);
    EXPECT_EQ(ficha.lDescItem->text(), "EURO");
}
