// The capital-gains sheet's "Importar" through the real import screens and the program's
// importer: an export file made here shows on the sheet; a refused one leaves it as it was.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "forms/ganhocapital/TfmBensGanhoCapital.h"
#include "forms/importacao/TFMImportacaoGanhoCapital.h"
#include "widgets/TXStringGrid.h"
#include "tests/apoio/ArquivoVolo.h"
#include "tests/apoio/BancadaFicha.h"
#include "tests/apoio/EsperarDialogo.h"
#include "tests/apoio/PastaTemporaria.h"

namespace {

using ArquivoVolo::Linha;

class ImportacaoPelaFicha : public ::testing::Test {
protected:
    // Clicks "Importar" on the sheet, "Seleção" on the first screen, the file in the folder
    // and "Importar" on the selection screen; the selection screen is then closed if the
    // import left it open.
    void Importar(const std::string& cpfDoArquivo)
    {
        ArquivoVolo::Gravar(
            pasta, "11144477.ge4",
            {ArquivoVolo::Cabecalho(cpfDoArquivo), Linha("16", {{"VR_EXCLUSIVO", "12,34"}}),
             Linha("60", {{"NR_ITEM", "1"}, {"TX_BEM", "CASA NA PRAIA"}, {"NM_ADQUIR", "JOÃO COMPRADOR"},
                          {"IN_PRAZO", "S"}, {"IN_FICHAIDENT", "S"}, {"IN_FICHAPRAZO", "S"}}),
             Linha("64", {{"CD_NATUR", "1"}, {"NR_ITEM", "1"}, {"NR_MES", "2"}, {"VR_RECEB", "1500,00"}}),
             Linha("64", {{"CD_NATUR", "1"}, {"NR_ITEM", "1"}, {"NR_MES", "13"}, {"VR_RECEB", "10,00"}})});
        EsperarDialogo<TFMImportacaoGanhoCapital>(
            [](TFMImportacaoGanhoCapital& tela) { QTest::mouseClick(tela.bbSelecao, Qt::LeftButton); });
        EsperarDialogo<TFMImportacaoTelaSelecaoGanhoCapital>([this](TFMImportacaoTelaSelecaoGanhoCapital& tela) {
            tela.IrParaPasta(QString::fromStdString(pasta.Caminho()));
            ASSERT_EQ(tela.FileListBox->count(), 1);
            QListWidgetItem* item = tela.FileListBox->item(0);
            QTest::mouseClick(tela.FileListBox->viewport(), Qt::LeftButton, {},
                              tela.FileListBox->visualItemRect(item).center());
            QTest::mouseClick(tela.bbImportar, Qt::LeftButton);
            telaFicouAberta = tela.isVisible();
            if (telaFicouAberta)
                QTest::mouseClick(tela.bbRetorna, Qt::LeftButton);
        });
        QTest::mouseClick(ficha.btnImportar, Qt::LeftButton);
    }

    BancadaFicha bancada;
    PastaTemporaria pasta;
    TfmBensImoveis ficha;
    bool telaFicouAberta = false;
};

TEST_F(ImportacaoPelaFicha, ArquivoExportadoApareceNaFicha)
{
    bancada.Ativar(ficha);
    Importar("11144477735");
    EXPECT_FALSE(telaFicouAberta);
    EXPECT_EQ(bancada.caixas->Textos(), std::vector<std::string>{"Importação realizada com sucesso."});
    ASSERT_EQ(ficha.sgRelacao->RowCount(), 2);
    EXPECT_EQ(ficha.sgRelacao->Cells(0, 1), "01");
    EXPECT_EQ(ficha.sgRelacao->Cells(1, 1), "CASA NA PRAIA");

    // The instalments page: February filled, month 13 only in the total received.
    QTest::mouseClick(ficha.btnAbrir, Qt::LeftButton);
    ASSERT_TRUE(ficha.MostrandoItem());
    ASSERT_TRUE(ficha.IrParaAba(3));
    EXPECT_EQ(ficha.sgCalculo->Cells(1, 2), "1.500,00");
    EXPECT_EQ(ficha.sgCalculo->Cells(1, 3), "0,00");
    EXPECT_EQ(ficha.sgCalculo->Cells(1, 13), "1.510,00");
}

TEST_F(ImportacaoPelaFicha, ArquivoDeOutroCpfNaoMudaAFicha)
{
    bancada.Ativar(ficha);
    Importar("11144477735");
    bancada.caixas->Limpar();
    bancada.caixas->Responder(mrYes);  // replace the statement already there
    Importar("22233344405");
    EXPECT_TRUE(telaFicouAberta);
    ASSERT_EQ(bancada.caixas->Textos().size(), 2u);
    EXPECT_EQ(bancada.caixas->Textos()[1],
              "Declaração não pertence ao CPF 111.444.777-35.\rOperação cancelada.");
    ASSERT_EQ(ficha.sgRelacao->RowCount(), 2);
    EXPECT_EQ(ficha.sgRelacao->Cells(1, 1), "CASA NA PRAIA");
}

}  // namespace
