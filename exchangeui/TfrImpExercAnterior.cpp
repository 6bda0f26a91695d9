/*
 * Asks, in a Yes/No/Help dialog, whether to import data from last year's declaration, and runs
 * that import on the files picked in a file dialog. Perguntar turns the dialog's result into a
 * bool or an abort, so a caller can tell the answer No apart from the window being closed.
 * ImportarExercicioAnterior works on its own: it shows the open dialog, converts the selected
 * paths to std::string and passes them to ImportaExercicioAnterior with a TXT importer, showing a
 * wait cursor while the import reports itself busy.
 */
#include "exchangeui/TfrImpExercAnterior.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "exchange/ImportaExercicioAnterior.h"
#include "exchange/ImportadorTXT.h"
#include "widgets/TAjuda.h"
#include "widgets/TDialogos.h"
#include "widgets/TOpenDialogKIRU.h"
#include "widgets/TTratadorExcecoes.h"

namespace {

// Help context given both to the question dialog and to the file dialog of the import.
constexpr int ContextoImportacao = 11506;
// Result code for No; 2 differs from QDialog::Rejected (0) and Accepted (1), so Perguntar can tell
// No from any other way of closing.
constexpr int RespostaNao = 2;

} // namespace

TfrImpExercAnterior::TfrImpExercAnterior(QWidget* parent) : QDialog(parent)
{
    setObjectName("frImpExercAnterior");
    TDialogos::Preparar(this, QStringLiteral("Importação de dados da declaração do exercício de 2004"), 480, 300,
                        ContextoImportacao);
    auto* texto = new QLabel(QStringLiteral(
                                 "O programa permite a importação de determinados dados da Declaração de Ajuste Anual do "
                                 "exercício de 2004, inclusive a declaração de bens.\n\n"
                                 "Para saber que  dados podem ser   importados,  clique  no botão <Ajuda> ou pressione a "
                                 "tecla F1.\n\n"
                                 "A  importação  é   feita  para  o  mesmo  modelo  de  declaração utilizado em 2004, "
                                 "Completo ou Simplificado.\n\n"
                                 "Após  a  importação  dos  dados,  se  desejar  mudar de modelo, escolha, no menu "
                                 "Ferramentas, a opção Converter para ...\n\n"
                                 "Deseja importar dados da declaração de 2004?"),
                             this);
    texto->setObjectName("lTexto");
    texto->setWordWrap(true);
    // Plain text keeps the "<Ajuda>" in the message on screen as written instead of it being read
    // as a markup tag.
    texto->setTextFormat(Qt::PlainText);
    bSim = TDialogos::Botao(this, QStringLiteral("&Sim"), QStringLiteral("bSim"));
    // Default button, so Enter answers Yes.
    bSim->setDefault(true);
    bNao = TDialogos::Botao(this, QStringLiteral("&Não"), QStringLiteral("bNao"));
    QPushButton* ajuda = TDialogos::BotaoAjuda(this);
    ajuda->setObjectName("bAjuda");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(texto, 1);
    layout->addLayout(TDialogos::Linha({bSim, bNao, ajuda}));
    connect(bSim, &QPushButton::clicked, this, &QDialog::accept);
    // done with RespostaNao rather than reject, which would return Rejected and be taken for a
    // cancel.
    connect(bNao, &QPushButton::clicked, this, [this] { done(RespostaNao); });
}

bool TfrImpExercAnterior::Perguntar(QWidget* dono)
{
    TfrImpExercAnterior pergunta(dono);
    switch (pergunta.exec()) {
    case QDialog::Accepted:
        return true;
    case RespostaNao:
        return false;
    default:
        // Rejected (0), from Esc or the close box, lands here, and the exception stops the
        // caller's flow instead of reading as Yes or No.
        throw EAbort();
    }
}

IdDeclaracaoPtr ImportarExercicioAnterior(QWidget* dono, std::shared_ptr<IFachadaKIRU> fachada, bool mostrarMensagem)
{
    TOpenDialogKIRU dialogo(dono);
    dialogo.setWindowTitle(QStringLiteral("Importação de dados da Declaração do KIRU 2004"));
    TAjuda::DefinirContexto(&dialogo, ContextoImportacao);
    // Several files may be selected; all of them go to the one import.
    dialogo.setFileMode(QFileDialog::ExistingFiles);
    dialogo.OKText = QStringLiteral("&Importar");
    dialogo.EnhancedOptions &= ~TOpenDialogKIRU::TEnhancedOptions(TOpenDialogKIRU::ofFileName);
    // Clearing CaseSensitive lets the name patterns match regardless of case, e.g. a name ending
    // in ".dbk" as well as ".DBK".
    dialogo.setFilter(dialogo.filter() & ~QDir::CaseSensitive);
    // The last "?" is written "\?", so the question marks before "-" make no trigraph.
    dialogo.setNameFilter(QStringLiteral("Arquivos KIRU-2004-2003 (??????????\?-KIRU-2004-2003-ORIGI.DBK "
                                         "??????????\?-KIRU-2004-2003-RETIF.DBK ??????????\?-KIRU-2004-2003-ORIGI.DEC "
                                         "??????????\?-KIRU-2004-2003-RETIF.DEC)"));
    // Cancelling the file dialog imports nothing and gives no key.
    if (dialogo.exec() != QDialog::Accepted)
        return nullptr;
    std::vector<std::string> arquivos;
    for (const QString& arquivo : dialogo.selectedFiles())
        arquivos.push_back(arquivo.toStdString());
    if (arquivos.empty())
        return nullptr;
    ImportaExercicioAnterior importacao(fachada, std::make_shared<ImportadorTXT>(fachada));
    // Override cursors stack in Qt, so each busy report of true must be paired with one of false
    // or the wait cursor stays.
    importacao.ocupado = [](bool ocupado) {
        if (ocupado)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    };
    return importacao.Importar(arquivos, mostrarMensagem);
}
