/*
 * Drives the capital-gains file selection screen directly, without a modal call: each screen is
 * built with a factory that records the requested type and returns a fake importer. The fake
 * writes each path it is given into a vector shared with the fixture, and throws when a failure
 * message is set. The tests check which files are listed, what Importar and Fechar do, the
 * question for a filled sheet, and a drive that cannot be read. They also check that the process's
 * current folder never changes.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "forms/importacao/IImportadorExtrato.h"
#include "forms/importacao/TFMImportacaoGanhoCapital.h"
#include "model/ganhocapital/BemImovelGanhoCapital.h"
#include "tests/apoio/BancadaFicha.h"
#include "tests/apoio/PastaTemporaria.h"

namespace {

// Records the files it is asked to import; fails with a message when told to.
struct ImportadorFalso : IImportadorExtrato {
    // The path is recorded before any throw, so a failed import still counts as one call.
    void Importar(const IdDeclaracaoPtr&, const std::string& caminho) override
    {
        importados->push_back(caminho);
        if (!falha.empty()) throw EErroKiru(falha);
    }
    // Shared with the fixture, so the paths stay readable after the screen has destroyed the
    // importer.
    std::shared_ptr<std::vector<std::string>> importados;
    std::string falha;
};

class Importacao : public ::testing::Test {
protected:
    Importacao()
    {
        // Besides the matching files, there is an upper-case extension, another number's file, and
        // an unrelated name. Type 0 lists only the .GE4 file of this number, and type 1 only the
        // .me4 file.
        for (const char* nome : {"11144477.GE4", "11144478.ge4", "11144477.me4", "outro.txt"}) pasta.Gravar(nome, "x");
    }

    std::unique_ptr<TFMImportacaoTelaSelecaoGanhoCapital> Tela(int tipo)
    {
        auto tela = std::make_unique<TFMImportacaoTelaSelecaoGanhoCapital>(
            bancada.fachada, bancada.id, tipo, nullptr, [this](int tipo) -> std::unique_ptr<IImportadorExtrato> {
                tipos.push_back(tipo);
                auto importador = std::make_unique<ImportadorFalso>();
                importador->importados = importados;
                importador->falha = falha;
                return importador;
            });
        tela->show();
        // The screen is shown before it goes to the folder; the tests then read its list and
        // panels as visible state.
        tela->IrParaPasta(QString::fromStdString(pasta.Caminho()));
        return tela;
    }
    QStringList Listados(TFMImportacaoTelaSelecaoGanhoCapital& tela)
    {
        QStringList nomes;
        for (int i = 0; i < tela.FileListBox->count(); ++i) nomes << tela.FileListBox->item(i)->text();
        return nomes;
    }

    BancadaFicha bancada;
    PastaTemporaria pasta;
    std::shared_ptr<std::vector<std::string>> importados = std::make_shared<std::vector<std::string>>();
    std::vector<int> tipos;
    std::string falha;
    // Taken when the fixture is built, before any screen changes folders; the tests compare the
    // current path with it at the end.
    const QString atual = QDir::currentPath();
};

TEST_F(Importacao, SoOArquivoDoCpfDaDeclaracaoEmQualquerCaixa)
{
    auto ge = Tela(0);
    // The upper-case extension is still listed, while the other number's .ge4 file is not.
    EXPECT_EQ(Listados(*ge), QStringList{"11144477.GE4"});
    EXPECT_TRUE(ge->bbImportar->isEnabled());
    EXPECT_FALSE(ge->PanelHide->isVisible());
    auto me = Tela(1);
    EXPECT_EQ(Listados(*me), QStringList{"11144477.me4"});

    // A folder without the file shows the notice and keeps "Importar" disabled.
    QDir(QString::fromStdString(pasta.Caminho())).mkdir("vazia");
    // A folder without a matching file shows PanelHide and disables "Importar".
    ge->IrParaPasta(QString::fromStdString(pasta.Arquivo("vazia")));
    EXPECT_TRUE(ge->PanelHide->isVisible());
    EXPECT_FALSE(ge->bbImportar->isEnabled());
    EXPECT_EQ(QDir::currentPath(), atual);
}

TEST_F(Importacao, ImportaEFechaComMensagemDeSucesso)
{
    auto tela = Tela(0);
    QTest::mouseClick(tela->bbImportar, Qt::LeftButton);
    // The importer gets the file's full path, not just the name shown in the list.
    EXPECT_EQ(*importados, std::vector<std::string>{pasta.Arquivo("11144477.GE4")});
    EXPECT_EQ(tipos, std::vector<int>{0});
    EXPECT_EQ(bancada.caixas->Textos(), std::vector<std::string>{"Importação realizada com sucesso."});
    EXPECT_FALSE(tela->isVisible());
    EXPECT_EQ(tela->result(), QDialog::Accepted);
    EXPECT_EQ(QDir::currentPath(), atual);
}

TEST_F(Importacao, NaoNaPerguntaNaoImporta)
{
    // A property already in the declaration makes the screen ask before importing.
    auto bem = std::make_unique<BemImovelGanhoCapital>();
    bem->SetNumeroItem(1);
    bancada.fachada->IncluirBemImovelGanhoCapital(bancada.id, std::move(bem));
    auto tela = Tela(0);
    bancada.caixas->Responder(mrNo);
    QTest::mouseClick(tela->bbImportar, Qt::LeftButton);
    EXPECT_TRUE(importados->empty());
    // Exactly one request, the confirmation; with No, the factory's importer is never used.
    ASSERT_EQ(bancada.caixas->Pedidos().size(), 1u);
    EXPECT_NE(bancada.caixas->Ultimo().Texto.find("Confirma a importação?"), std::string::npos);
    EXPECT_TRUE(tela->isVisible());
    EXPECT_TRUE(tela->bbImportar->isEnabled());
    EXPECT_TRUE(tela->bbRetorna->isEnabled());
}

TEST_F(Importacao, FalhaMantemATelaUtilizavel)
{
    falha = "O arquivo pertence a outro CPF.";
    auto tela = Tela(1);
    QTest::mouseClick(tela->bbImportar, Qt::LeftButton);
    EXPECT_EQ(importados->size(), 1u);
    // The importer's message is shown verbatim as the only notice.
    EXPECT_EQ(bancada.caixas->Textos(), std::vector<std::string>{falha});
    EXPECT_TRUE(tela->isVisible());
    EXPECT_TRUE(tela->bbImportar->isEnabled());
    EXPECT_TRUE(tela->bbRetorna->isEnabled());
    QTest::mouseClick(tela->bbRetorna, Qt::LeftButton);
    EXPECT_FALSE(tela->isVisible());
    // Closed with "Fechar" after a failure, the result is 3, not Accepted.
    EXPECT_EQ(tela->result(), 3);
    EXPECT_EQ(QDir::currentPath(), atual);
}

TEST_F(Importacao, LugarIlegivelDizQualEVoltaAoDoPrograma)
{
    auto tela = Tela(0);
    // An entry pointing to a path that does not exist, placed after the program's folder at index
    // 0.
    tela->DriveComboBox->insertItem(1, "PENDRIVE", QString::fromStdString(pasta.Arquivo("ausente")));
    tela->DriveComboBox->setCurrentIndex(1);
    // Called directly after the index is set, then the test checks the error and the return to
    // entry 0 and its folder.
    tela->DriveComboBoxChange();
    EXPECT_EQ(bancada.caixas->Textos(), std::vector<std::string>{"Erro de acesso ao drive PENDRIVE:"});
    EXPECT_EQ(tela->DriveComboBox->currentIndex(), 0);
    EXPECT_EQ(tela->Pasta(), QDir(tela->DriveComboBox->itemData(0).toString()).absolutePath());
}

}  // namespace
