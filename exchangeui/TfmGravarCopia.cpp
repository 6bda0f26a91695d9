/*
 * A two-page backup dialog. The first page picks declarations from a multi-select list and the
 * second picks a destination folder from a file-system tree; Gravar then writes one copy per
 * declaration. The tree fills in the background, so the dialog notes whether the current folder
 * was in view before rows change and centres it again afterwards, unless the user has scrolled.
 * While copies run, executando_, cancelado_ and fecharAoTerminar_ let reject stop the loop between
 * two declarations and put off closing until Gravar ends. Two free functions start the backup
 * after a notice and restore the backup files the user chooses.
 */
#include "exchangeui/TfmGravarCopia.h"

#include <QApplication>
#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTreeView>
#include <QVBoxLayout>

#include "exchange/GeradorTXT.h"
#include "exchange/ImportadorTXT.h"
#include "exchange/RecuperarCopia.h"
#include "model/erros/TMsgErro.h"
#include "model/fachada/IFachadaKIRU.h"
#include "widgets/TAjuda.h"
#include "widgets/TDialogos.h"
#include "widgets/TOpenDialogKIRU.h"
#include "widgets/TfrListaIdDeclaracoes.h"
#include "widgets/TTratadorExcecoes.h"

namespace {

const char* const kTituloPagina1 = "Selecione as declaraçoes a serem copiadas e clique no botão avançar:";
const char* const kTituloPagina2 = "Selecione o destino para a gravação da cópia e clique no botão gravar:";
// Help context used by both the backup dialog and the restore file dialog.
constexpr int ContextoCopia = 11515;

} // namespace

// gerador_ is built from fachada_ after the move; this works because members initialise in
// declaration order and fachada_ is declared before gerador_.
TfmGravarCopia::TfmGravarCopia(std::shared_ptr<IFachadaKIRU> fachada, QWidget* parent)
    : QDialog(parent), fachada_(std::move(fachada)), gerador_(std::make_unique<GeradorTXT>(fachada_))
{
    setObjectName("fmGravarCopia");
    TDialogos::Preparar(this, QStringLiteral("Gravação de Cópia de Segurança"), 640, 440, ContextoCopia);

    titulo_ = new QLabel(QString::fromUtf8(kTituloPagina1), this);
    titulo_->setObjectName("lTitulo");
    paginas_ = new QStackedWidget(this);
    paginas_->setObjectName("pFundo");
    auto* pagina1 = new QWidget(paginas_);
    auto* layout1 = new QVBoxLayout(pagina1);
    layout1->setContentsMargins(0, 0, 0, 0);
    // The list is created without a parent; adding it to layout1 reparents it to pagina1.
    lista_ = new TfrListaIdDeclaracoes();
    layout1->addWidget(lista_);
    paginas_->addWidget(pagina1);

    modelo_ = new QFileSystemModel(this);
    modelo_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    // An empty root path makes the model start from the top of the file system, so the tree can
    // reach any folder.
    modelo_->setRootPath(QString());
    pastas_ = new QTreeView(paginas_);
    pastas_->setObjectName("ShellTreeView1");
    pastas_->setModel(modelo_);
    // Only the name column stays visible; the model's size, type and date columns are hidden.
    for (int coluna = 1; coluna < modelo_->columnCount(); ++coluna)
        pastas_->hideColumn(coluna);
    pastas_->header()->hide();
    // The tree opens on the home folder, current but not chosen: nothing is drawn as chosen while
    // "&Gravar" waits for a choice.
    pastas_->selectionModel()->setCurrentIndex(modelo_->index(QDir::homePath()), QItemSelectionModel::NoUpdate);
    paginas_->addWidget(pastas_);

    panAviso_ = new QWidget(this);
    panAviso_->setObjectName("panAviso");
    auto* layoutAviso = new QVBoxLayout(panAviso_);
    layoutAviso->addWidget(new QLabel(QStringLiteral("Realizando cópia de segurança da declaração:"), panAviso_));
    lbCpfNome = new QLabel(panAviso_);
    lbCpfNome->setObjectName("lbCpfNome");
    layoutAviso->addWidget(lbCpfNome);
    // The progress notice stays hidden until Gravar runs and is hidden again when the run ends.
    panAviso_->hide();

    bNavegar = TDialogos::Botao(this, QStringLiteral("A&vançar >"), QStringLiteral("bNavegar"));
    // Advancing waits for a selection; the SelecaoAlterada handler below enables the button.
    bNavegar->setEnabled(false);
    bNavegar->setDefault(true);
    bGravar = TDialogos::Botao(this, QStringLiteral("&Gravar"), QStringLiteral("bGravar"));
    // Recording stays disabled until EscolherPasta receives a non-empty folder.
    bGravar->setEnabled(false);
    bCancelar = TDialogos::Botao(this, QStringLiteral("&Cancelar"), QStringLiteral("bCancelar"));
    QPushButton* ajuda = TDialogos::BotaoAjuda(this);
    ajuda->setObjectName("bAjuda");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titulo_);
    layout->addWidget(paginas_, 1);
    layout->addWidget(panAviso_);
    layout->addLayout(TDialogos::Linha({bNavegar, bGravar, bCancelar, ajuda}));

    lista_->SetMultiSelect(true);
    // On the folder page, Voltar stays enabled even with nothing selected, so the user can always
    // go back to the list.
    connect(lista_, &TfrListaIdDeclaracoes::SelecaoAlterada, this,
            [this] { bNavegar->setEnabled(!lista_->Selecionadas().empty() || paginas_->currentIndex() == 1); });
    // The folder the user makes current (click, arrows, typing) is the destination.
    auto escolher = [this](const QModelIndex& indice) { EscolherPasta(modelo_->filePath(indice)); };
    connect(pastas_, &QTreeView::clicked, this, escolher);
    connect(pastas_->selectionModel(), &QItemSelectionModel::currentChanged, this, escolher);
    // Space on the folder the tree opened on chooses it without making another current.
    connect(pastas_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this, escolher] {
        if (pastas_->selectionModel()->isSelected(pastas_->currentIndex())) escolher(pastas_->currentIndex());
    });
    // The folders' rows arrive and are sorted as they are read, after the page shows: a current
    // folder in view stays in view, until the user scrolls the tree.
    const auto antes = [this] {
        // This must be judged before rows are inserted or re-sorted, because the current row may
        // have moved once the change is done.
        pastaAVista_ = !roladaPeloUsuario_ && paginas_->currentWidget() == pastas_ && PastaAtualAVista();
    };
    // actionTriggered comes only from the bars' own actions; scrollTo sets the value directly and
    // does not emit it, so MostrarPastaAtual never sets this flag itself.
    for (QScrollBar* barra : {pastas_->verticalScrollBar(), pastas_->horizontalScrollBar()})
        connect(barra, &QAbstractSlider::actionTriggered, this, [this] { roladaPeloUsuario_ = true; });
    const auto depois = [this] {
        if (pastaAVista_)
            MostrarPastaAtual();
    };
    connect(modelo_, &QAbstractItemModel::rowsAboutToBeInserted, this, antes);
    connect(modelo_, &QAbstractItemModel::rowsInserted, this, depois);
    connect(modelo_, &QAbstractItemModel::layoutAboutToBeChanged, this, antes);
    connect(modelo_, &QAbstractItemModel::layoutChanged, this, depois);
    TDialogos::AoClicar(bNavegar, [this] { Navegar(); });
    TDialogos::AoClicar(bGravar, [this] { Gravar(); });
    connect(bCancelar, &QPushButton::clicked, this, &TfmGravarCopia::reject);
    // The list is filled from the facade's declaration ids; the lambda holds its own copy of the
    // shared facade pointer.
    lista_->Ativar(pagina1, [fachada = fachada_] { return fachada->RecuperarIdDeclaracoes(); });
}

TfmGravarCopia::~TfmGravarCopia() = default;

void TfmGravarCopia::EscolherPasta(const QString& pasta)
{
    // The path is stored even when the model has no index for it, so Gravar can still use it.
    pasta_ = pasta;
    const QModelIndex indice = modelo_->index(pasta);
    // Moving the current index fires currentChanged, which calls this method again with the same
    // path; the inequality check stops that second call from moving it again.
    if (indice.isValid() && indice != pastas_->currentIndex())
        pastas_->setCurrentIndex(indice);
    // Stays disabled while copies run, so a click in the tree cannot re-enable recording during
    // the loop.
    bGravar->setEnabled(!pasta_.isEmpty() && !executando_);
}

void TfmGravarCopia::Navegar()
{
    // Switches pages: from the list (index 0) forward to the folders, otherwise back to the list.
    const bool paraPasta = paginas_->currentIndex() == 0;
    paginas_->setCurrentIndex(paraPasta ? 1 : 0);
    if (paraPasta) {
        // Each visit to the folder page restarts the automatic centring until the user scrolls
        // again.
        roladaPeloUsuario_ = false;
        MostrarPastaAtual();
    }
    titulo_->setText(QString::fromUtf8(paraPasta ? kTituloPagina2 : kTituloPagina1));
    bNavegar->setText(paraPasta ? QStringLiteral("< &Voltar") : QStringLiteral("A&vançar >"));
    // Enter advances from the list, and records from the folders.
    bNavegar->setDefault(!paraPasta);
    bGravar->setDefault(paraPasta);
}

void TfmGravarCopia::MostrarPastaAtual()
{
    pastas_->scrollTo(pastas_->currentIndex(), QAbstractItemView::PositionAtCenter);
}

bool TfmGravarCopia::PastaAtualAVista() const
{
    const QRect linha = pastas_->visualRect(pastas_->currentIndex());
    // The row counts as in view only when it has a height and lies wholly inside the viewport; a
    // row inside a collapsed folder has an empty rectangle.
    return linha.height() > 0 && linha.top() >= 0 && linha.bottom() < pastas_->viewport()->height();
}

void TfmGravarCopia::Gravar()
{
    const std::vector<IdDeclaracaoPtr> selecionadas = lista_->Selecionadas();
    // Does nothing when no declaration is selected or no folder has been chosen.
    if (selecionadas.empty() || pasta_.isEmpty())
        return;
    const std::string pasta = pasta_.toStdString();
    panAviso_->show();
    bGravar->setEnabled(false);
    bNavegar->setEnabled(false);
    // These flags are reset on every run; reject reads executando_ to decide whether to stop the
    // loop or to close.
    executando_ = true;
    cancelado_ = false;
    fecharAoTerminar_ = false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool recusada = false;
    try {
        for (const IdDeclaracaoPtr& id : selecionadas) {
            if (!executando_)
                break;
            lbCpfNome->setText(QString::fromStdString(id->GetCPFFormatado() + " - " + id->GetNome()));
            // Repainting and processing events shows the name and lets a Cancelar click reach
            // reject before this copy starts.
            lbCpfNome->repaint();
            QApplication::processEvents();
            // Checked again because processEvents may have run reject, which clears executando_
            // when the user confirms the cancel.
            if (!executando_)
                break;
            // recusada keeps the result of the most recent copy; a true result is reported below
            // as a cancellation.
            recusada = gerador_->GravarCopia(id, pasta);
        }
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        panAviso_->hide();
        executando_ = false;
        bNavegar->setEnabled(true);
        TMsgErro::MostrarErro(e.what());
        Terminar();
        return;
    }
    QApplication::restoreOverrideCursor();
    panAviso_->hide();
    bNavegar->setEnabled(true);
    // A refused copy or a confirmed cancel reports the cancellation and lets the user record
    // again.
    if (recusada || cancelado_) {
        executando_ = false;
        TMsgErro::MostrarInformacao("Gravação cancelada pelo usuário");
        bGravar->setEnabled(true);
    } else if (executando_) {
        executando_ = false;
        TMsgErro::MostrarInformacao("Gravação concluída com sucesso");
        accept();
        return;
    }
    // After a cancellation the dialog closes only when Cancelar stopped the run; a copy refused by
    // the generator leaves it open.
    Terminar();
}

void TfmGravarCopia::Terminar()
{
    // "&Cancelar" pressed while copying closes the dialog once the copies stop.
    if (fecharAoTerminar_)
        QDialog::reject();
}

void TfmGravarCopia::reject()
{
    // During a run the dialog does not close here: a Yes stops the loop at its next check, and
    // either answer marks the dialog to close when Gravar ends.
    if (executando_) {
        if (TMsgErro::Confirmar("Deseja cancelar a cópia de segurança?") == mrYes) {
            executando_ = false;
            cancelado_ = true;
        }
        fecharAoTerminar_ = true;
        return;
    }
    QDialog::reject();
}

void GravarCopiaSeguranca(QWidget* dono, std::shared_ptr<IFachadaKIRU> fachada)
{
    // The notice must be acknowledged with OK; any other answer abandons the backup before the
    // dialog is built.
    if (TMsgErro::ConfirmarOkCancelar("A função Gravar cópia de segurança gera um arquivo de \"backup\" que poderá ser "
                                      "restaurado neste ou em outro microcomputador.\nPara gravar a declaração, utilize o "
                                      "Menu Declaração, opção Gravar Declaração para entrega à KLT.")
        != mrOk)
        return;
    TfmGravarCopia dialogo(std::move(fachada), dono);
    dialogo.exec();
}

void RestaurarCopiaSeguranca(QWidget* dono, std::shared_ptr<IFachadaKIRU> fachada)
{
    TOpenDialogKIRU dialogo(dono);
    dialogo.setWindowTitle(QStringLiteral("Restauração de cópia  de segurança de declaração "));
    TAjuda::DefinirContexto(&dialogo, ContextoCopia);
    dialogo.setFileMode(QFileDialog::ExistingFiles);
    dialogo.OKText = QStringLiteral("&Restaurar");
    // Names are matched without regard to case.
    dialogo.setFilter(dialogo.filter() & ~QDir::CaseSensitive);
    // The last "?" is written "\?", so the question marks before "-" make no trigraph.
    dialogo.setNameFilter(QStringLiteral("Arquivos KIRU-2005-2004 (??????????\?-KIRU-2005-2004-ORIGI.DBK "
                                         "??????????\?-KIRU-2005-2004-RETIF.DBK ??????????\?-KIRU-2005-2004-ORIGI.DEC "
                                         "??????????\?-KIRU-2005-2004-RETIF.DEC)"));
    if (dialogo.exec() != QDialog::Accepted)
        return;
    std::vector<std::string> arquivos;
    for (const QString& arquivo : dialogo.selectedFiles())
        arquivos.push_back(arquivo.toStdString());
    // An accepted dialog with no file selected leaves nothing to restore.
    if (arquivos.empty())
        return;
    // All chosen files are restored in one call, through a text importer that shares the same
    // facade.
    RecuperarCopia(fachada, std::make_shared<ImportadorTXT>(fachada)).Restaurar(arquivos);
}
