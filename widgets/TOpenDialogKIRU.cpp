#include "widgets/TOpenDialogKIRU.h"

#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QItemSelectionModel>
#include <QPushButton>

#include "widgets/TAjuda.h"
#include "widgets/TSelecaoTeclado.h"

QString TTiposArquivoKIRU::type(const QFileInfo& info) const
{
    if (info.isFile()) {
        const QString extensao = info.suffix().toUpper();
        if (extensao == QLatin1String("DBK"))
            return QStringLiteral("Cópia de segurança");
        if (extensao == QLatin1String("DEC"))
            return QStringLiteral("Declaração gravada");
        if (extensao == QLatin1String("REC"))
            return QStringLiteral("Recibo de entrega");
    }
    return QFileIconProvider::type(info);
}

TOpenDialogKIRU::TOpenDialogKIRU(QWidget* parent) : QFileDialog(parent)
{
    setObjectName("OpenDialogKIRU");
    setOption(QFileDialog::DontUseNativeDialog, true);
    // The filter shows its name only: its patterns are long and would be cut.
    setOption(QFileDialog::HideNameFilterDetails, true);
    setFileMode(QFileDialog::ExistingFile);
    setAcceptMode(QFileDialog::AcceptOpen);
    setWindowTitle(QStringLiteral("Abrir"));
    // One for the whole run: the picker's file model may still ask it while the picker goes.
    static TTiposArquivoKIRU tipos;
    setIconProvider(&tipos);
}

namespace {

// The picker's list or detail view of the files.
bool EhVistaDeArquivos(const QAbstractItemView& vista)
{
    return vista.objectName() == QLatin1String("listView") || vista.objectName() == QLatin1String("treeView");
}

} // namespace

void TOpenDialogKIRU::Esconder(std::initializer_list<const char*> nomes)
{
    for (const char* nome : nomes)
        if (QWidget* w = findChild<QWidget*>(QString::fromLatin1(nome)))
            w->hide();
}

void TOpenDialogKIRU::showEvent(QShowEvent* e)
{
    QFileDialog::showEvent(e);
    auto* caixa = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    if (caixa && !ajuda_) {
        ajuda_ = caixa->addButton(HelpText, QDialogButtonBox::HelpRole);
        connect(ajuda_, &QPushButton::clicked, this, [this] { TAjuda::Exibir(TAjuda::ObterContextoAjuda(this)); });
        for (QAbstractItemView* vista : findChildren<QAbstractItemView*>())
            if (EhVistaDeArquivos(*vista)) {
                TSelecaoTeclado::Instalar(vista);
                // A list that has the keyboard before its folder is read gets a current file
                // (shown, not chosen) as soon as the files come.
                connect(vista->model(), &QAbstractItemModel::rowsInserted, vista, [vista](const QModelIndex& pasta) {
                    if (vista->hasFocus() && pasta == vista->rootIndex() && !vista->currentIndex().isValid())
                        vista->selectionModel()->setCurrentIndex(vista->model()->index(0, 0, pasta),
                                                                 QItemSelectionModel::NoUpdate);
                });
            }
    }
    if (caixa) {
        if (QPushButton* ok = caixa->button(QDialogButtonBox::Open))
            ok->setVisible(EnhancedOptions.testFlag(ofOKButton));
        if (QPushButton* cancelar = caixa->button(QDialogButtonBox::Cancel))
            cancelar->setVisible(EnhancedOptions.testFlag(ofCancelButton));
    }
    if (ajuda_)
        ajuda_->setVisible(EnhancedOptions.testFlag(ofHelpButton));
    if (!EnhancedOptions.testFlag(ofDrive))
        Esconder({"lookInLabel", "lookInCombo"});
    if (!EnhancedOptions.testFlag(ofFileName)) {
        Esconder({"fileNameLabel", "fileNameEdit"});
        // Without the name box the keyboard starts in the file list shown.
        for (QAbstractItemView* vista : findChildren<QAbstractItemView*>())
            if (EhVistaDeArquivos(*vista) && vista->isVisibleTo(this)) {
                vista->setFocus(Qt::OtherFocusReason);
                break;
            }
    }
    if (!EnhancedOptions.testFlag(ofFileType))
        Esconder({"fileTypeLabel", "fileTypeCombo"});
    setLabelText(QFileDialog::Accept, OKText);
    setLabelText(QFileDialog::Reject, CancelText);
    setLabelText(QFileDialog::FileType, FileTypeText);
    setLabelText(QFileDialog::FileName, FileNameText);
    setLabelText(QFileDialog::LookIn, DriveText);
    if (ajuda_)
        ajuda_->setText(HelpText);
}
