// The file picker names the program's own files by what they are in its "Tipo" column, not by
// the desktop's name for their extension (".dbk" is a DocBook document there).
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QTest>
#include <QTreeView>

#include <algorithm>
#include <map>

#include "widgets/TOpenDialogKIRU.h"
#include "tests/apoio/PastaTemporaria.h"

namespace {

// How long the picker may take to read a folder, in its own thread, on a busy machine.
constexpr int kLeituraMs = 30000;

TEST(TOpenDialogKIRU, TipoDosArquivosDoProgramaPeloQueSao)
{
    PastaTemporaria pasta;
    const std::map<QString, QString> tipos = {
        {"11144477735-KIRU-2005-2004-ORIGI.DBK", "Cópia de segurança"},
        {"11144477735-KIRU-2005-2004-RETIF.dbk", "Cópia de segurança"},
        {"11144477735-KIRU-2005-2004-ORIGI.DEC", "Declaração gravada"},
        {"11144477735-KIRU-2005-2004-ORIGI.REC", "Recibo de entrega"},
    };
    for (const auto& [nome, tipo] : tipos) pasta.Gravar(nome.toStdString(), "x");
    pasta.Gravar("notas.txt", "x");

    TOpenDialogKIRU dialogo;
    dialogo.setViewMode(QFileDialog::Detail);
    dialogo.setDirectory(QString::fromStdString(pasta.Caminho()));
    dialogo.show();
    auto* vista = dialogo.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(vista, nullptr);
    ASSERT_TRUE(vista->isVisible());
    // The picker reads the folder in the background: the text of the Type column as it shows,
    // by file name.
    const auto mostrados = [vista] {
        std::map<QString, QString> linhas;
        QAbstractItemModel* modelo = vista->model();
        const QModelIndex raiz = vista->rootIndex();
        for (int i = 0; i < modelo->rowCount(raiz); ++i)
            linhas[modelo->index(i, 0, raiz).data().toString()] = modelo->index(i, 2, raiz).data().toString();
        return linhas;
    };
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const auto linhas = mostrados();
            return linhas.size() == tipos.size() + 1
                && std::none_of(linhas.begin(), linhas.end(), [](const auto& l) { return l.second.isEmpty(); });
        },
        kLeituraMs));
    const auto linhas = mostrados();
    for (const auto& [nome, tipo] : tipos) EXPECT_EQ(linhas.at(nome), tipo) << nome.toStdString();
    // Other files keep the desktop's name.
    EXPECT_FALSE(linhas.at("notas.txt").isEmpty());
    EXPECT_NE(linhas.at("notas.txt"), "Cópia de segurança");
}

// Without the file-name box the keyboard starts in the file list, on a current file (shown, not
// chosen) once the folder is read: the arrows and Enter open a file.
TEST(TOpenDialogKIRU, SemCaixaDoNomeOTecladoComecaNaLista)
{
    PastaTemporaria pasta;
    pasta.Gravar("11144477735-KIRU-2004-2003-ORIGI.DBK", "x");
    pasta.Gravar("52998224725-KIRU-2004-2003-ORIGI.DBK", "x");
    TOpenDialogKIRU dialogo;
    dialogo.EnhancedOptions &= ~TOpenDialogKIRU::TEnhancedOptions(TOpenDialogKIRU::ofFileName);
    dialogo.setDirectory(QString::fromStdString(pasta.Caminho()));
    dialogo.show();
    dialogo.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialogo));
    QWidget* foco = QApplication::focusWidget();
    ASSERT_NE(foco, nullptr);
    EXPECT_TRUE(foco->isVisible());
    auto* vista = qobject_cast<QAbstractItemView*>(foco);
    ASSERT_NE(vista, nullptr) << foco->objectName().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return vista->model()->rowCount(vista->rootIndex()) == 2; }, kLeituraMs));
    ASSERT_TRUE(vista->currentIndex().isValid());
    EXPECT_TRUE(vista->selectionModel()->selectedIndexes().isEmpty());
    QTest::keyClick(vista, Qt::Key_Down);
    const QString escolhido = vista->currentIndex().data().toString();
    QTest::keyClick(vista, Qt::Key_Return);
    ASSERT_EQ(dialogo.selectedFiles().size(), 1);
    EXPECT_TRUE(dialogo.selectedFiles().front().endsWith(escolhido)) << dialogo.selectedFiles().front().toStdString();
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
}
} // namespace
