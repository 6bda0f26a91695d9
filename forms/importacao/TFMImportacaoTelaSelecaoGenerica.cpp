/*
 * Builds the shared selection screen from a place list, a folder list and a file list. Choosing a
 * place or a folder calls IrParaPasta, which records the absolute folder and rebuilds both lists.
 * Rebuilding selects the first matching file and updates "Importar". Preparar must run before the
 * screen is shown: it sets the file names searched for and opens the first place.
 * ImportarSelecionados then drives a subclass's per-file import.
 */
#include "forms/importacao/TFMImportacaoTelaSelecaoGenerica.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <exception>

#include "model/erros/TMsgErro.h"
#include "widgets/CursorEspera.h"
#include "widgets/TSelecaoTeclado.h"

namespace {

const char* kOutraPasta = "Outra pasta...";
const char* kAcima = "..";

}  // namespace

TFMImportacaoTelaSelecaoGenerica::TFMImportacaoTelaSelecaoGenerica(QWidget* pai) : QDialog(pai)
{
    resize(485, 386);
    auto* layout = new QVBoxLayout(this);
    lbCabecalho = new QLabel(this);
    lbCabecalho->setWordWrap(true);
    lbCabecalho->setStyleSheet("color: navy; font-weight: bold; font-family: Arial; font-size: 12px;");
    layout->addWidget(lbCabecalho);

    DriveComboBox = new QComboBox(this);
    DriveComboBox->setObjectName("DriveComboBox");
    // The places keep their folders as item data; the last item, "Outra pasta...", carries no
    // folder.
    lugares_ = TLugares::Listar();
    for (const auto& lugar : lugares_) DriveComboBox->addItem(lugar.rotulo, lugar.pasta);
    DriveComboBox->addItem(kOutraPasta);
    layout->addWidget(DriveComboBox);

    auto* listas = new QHBoxLayout;
    DirectoryListBox = new QListWidget(this);
    DirectoryListBox->setObjectName("DirectoryListBox");
    // The stack shows either the file list or the notice panel, depending on whether any file
    // matched.
    arquivos_ = new QStackedWidget(this);
    FileListBox = new QListWidget(arquivos_);
    FileListBox->setObjectName("FileListBox");
    FileListBox->setSelectionMode(QAbstractItemView::ExtendedSelection);
    TSelecaoTeclado::Instalar(DirectoryListBox);
    TSelecaoTeclado::Instalar(FileListBox);
    PanelHide = new QWidget(arquivos_);
    PanelHide->setObjectName("PanelHide");
    PanelHide->setAutoFillBackground(true);
    auto* painel = new QVBoxLayout(PanelHide);
    lbPanel = new QLabel(PanelHide);
    lbPanel->setWordWrap(true);
    lbPanel->setStyleSheet("font-weight: bold;");
    painel->addWidget(lbPanel);
    arquivos_->addWidget(FileListBox);
    arquivos_->addWidget(PanelHide);
    listas->addWidget(DirectoryListBox);
    listas->addWidget(arquivos_);
    layout->addLayout(listas, 1);

    auto* botoes = new QHBoxLayout;
    bbImportar = new QPushButton("&Importar", this);
    bbRetorna = new QPushButton("&Fechar", this);
    bbAjuda = new QPushButton("&Ajuda", this);
    botoes->addStretch();
    for (auto* b : {bbImportar, bbRetorna, bbAjuda}) botoes->addWidget(b);
    layout->addLayout(botoes);
    // "Importar" stays disabled until a file is listed and selected.
    bbImportar->setEnabled(false);

    connect(DriveComboBox, qOverload<int>(&QComboBox::activated), this, [this] { DriveComboBoxChange(); });
    connect(DirectoryListBox, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        // ".." resolves to the parent folder, and IrParaPasta then normalises the path.
        IrParaPasta(item->text() == kAcima ? QDir(pasta_).absoluteFilePath("..") : QDir(pasta_).filePath(item->text()));
    });
    connect(FileListBox, &QListWidget::itemSelectionChanged, this, [this] { FileListBoxClick(); });
    connect(bbRetorna, &QPushButton::clicked, this, [this] { done(3); });
    connect(bbAjuda, &QPushButton::clicked, this, [this] {
        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(bbAjuda, &f1);
    });
}

void TFMImportacaoTelaSelecaoGenerica::Preparar(const QString& arquivo, int contextoAjuda, const QString& titulo,
                                                const QString& cabecalho, const QString& aviso)
{
    SetNomesArquivo({arquivo});
    bbAjuda->setProperty("contextoAjuda", contextoAjuda);
    setProperty("contextoAjuda", contextoAjuda);
    setWindowTitle(titulo);
    lbCabecalho->setText(cabecalho);
    lbPanel->setText(aviso);
    // The screen opens at the first place. With no places, item 0 is "Outra pasta...", whose data
    // is empty, and an empty path resolves to the process's current folder.
    IrParaPasta(DriveComboBox->itemData(0).toString());
}

void TFMImportacaoTelaSelecaoGenerica::DriveComboBoxChange()
{
    const int indice = DriveComboBox->currentIndex();
    QString pasta = DriveComboBox->currentData().toString();
    if (DriveComboBox->currentText() == kOutraPasta) {
        // The folder picker starts at the shown folder. Cancelling returns an empty string, which
        // keeps the current folder unchanged.
        pasta = QFileDialog::getExistingDirectory(this, "Selecione a pasta", pasta_);
        if (pasta.isEmpty()) return;
    }
    // On an unreadable place, the error names the chosen item and the screen falls back to the
    // first place.
    if (!TLugares::Legivel(pasta)) {
        TMsgErro::MostrarErro("Erro de acesso ao drive " + DriveComboBox->itemText(indice).toStdString() + ":");
        DriveComboBox->setCurrentIndex(0);
        IrParaPasta(DriveComboBox->itemData(0).toString());
        return;
    }
    IrParaPasta(pasta);
}

void TFMImportacaoTelaSelecaoGenerica::IrParaPasta(const QString& pasta)
{
    // absolutePath removes "." and ".." segments, so "/a/b/.." becomes "/a".
    pasta_ = QDir(pasta).absolutePath();
    DirectoryListBoxChange();
}

void TFMImportacaoTelaSelecaoGenerica::DirectoryListBoxChange()
{
    DirectoryListBox->clear();
    const QDir dir(pasta_);
    // A root folder gets no ".." entry, so the user cannot move above it.
    if (!dir.isRoot()) DirectoryListBox->addItem(kAcima);
    // Folders are sorted by name without regard to case.
    DirectoryListBox->addItems(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase));
    FileListBox->clear();
    for (const QString& nome : dir.entryList(QDir::Files, QDir::Name)) {
        for (const QString& procurado : nomes_)
            if (nome.compare(procurado, Qt::CaseInsensitive) == 0) FileListBox->addItem(nome);
    }
    FileListBoxChange();
}

void TFMImportacaoTelaSelecaoGenerica::FileListBoxChange()
{
    const bool vazia = FileListBox->count() == 0;
    arquivos_->setCurrentWidget(vazia ? PanelHide : static_cast<QWidget*>(FileListBox));
    // The first file is selected automatically, so a single match can be imported without clicking
    // it.
    if (!vazia && FileListBox->selectedItems().isEmpty()) FileListBox->item(0)->setSelected(true);
    FileListBoxClick();
}

void TFMImportacaoTelaSelecaoGenerica::FileListBoxClick()
{
    bbImportar->setEnabled(FileListBox->count() > 0 && !FileListBox->selectedItems().isEmpty());
}

QStringList TFMImportacaoTelaSelecaoGenerica::Selecionados() const
{
    QStringList caminhos;
    for (int i = 0; i < FileListBox->count(); ++i)
        if (FileListBox->item(i)->isSelected()) caminhos << QDir(pasta_).filePath(FileListBox->item(i)->text());
    return caminhos;
}

void TFMImportacaoTelaSelecaoGenerica::ImportarSelecionados(
    const std::function<bool(const std::string& caminho)>& importar, const std::string& sucesso)
{
    bbRetorna->setEnabled(false);
    // Both buttons are disabled during the walk so the dialog cannot be closed or re-entered
    // mid-import.
    bbImportar->setEnabled(false);
    bool importou = false;
    try {
        // The wait cursor lasts for the try block and ends before any message box appears.
        CursorEspera espera;
        for (const QString& caminho : Selecionados())
            if (importar(caminho.toStdString()))
                importou = true;
    } catch (const std::exception& e) {
        // A failure cancels any earlier success: the files already imported stay, but no success
        // notice appears and the screen stays open.
        importou = false;
        TMsgErro::MostrarErro(e.what());
    }
    bbRetorna->setEnabled(true);
    // "Importar" is re-enabled according to the current selection.
    FileListBoxClick();
    if (importou) {
        TMsgErro::MostrarInformacao(sucesso);
        // The screen closes with OK only after at least one file was imported and none failed.
        done(QDialog::Accepted);
    }
}
