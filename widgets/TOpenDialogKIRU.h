#pragma once
// The file-open dialog of the restore and of the imports: Qt's own (non-native) file dialog
// with Portuguese captions and the program's names of its files, whose parts can be left out.

#include <QFileDialog>
#include <QFileIconProvider>
#include <QFlags>

// The pickers' names of the program's own files, by extension ("Cópia de segurança" for ".DBK",
// not the desktop's name for that extension); other files keep the desktop's names.
class TTiposArquivoKIRU : public QFileIconProvider {
public:
    QString type(const QFileInfo& info) const override;
};

class TOpenDialogKIRU : public QFileDialog {
    Q_OBJECT

public:
    enum TEnhancedOption {
        ofOKButton = 0x01,
        ofCancelButton = 0x02,
        ofDrive = 0x04,
        ofFileName = 0x08,
        ofFileType = 0x10,
        ofHelpButton = 0x20,
    };
    Q_DECLARE_FLAGS(TEnhancedOptions, TEnhancedOption)

    explicit TOpenDialogKIRU(QWidget* parent = nullptr);

    QString OKText = QStringLiteral("&Abrir");
    QString CancelText = QStringLiteral("&Cancelar");
    QString DriveText = QStringLiteral("Procurar em");
    QString FileNameText = QStringLiteral("Nome do Arquivo");
    QString FileTypeText = QStringLiteral("Tipo do arquivo");
    QString ReadOnlyText;
    QString HelpText = QStringLiteral("&Ajuda");
    TEnhancedOptions EnhancedOptions = TEnhancedOptions(0x3f);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Esconder(std::initializer_list<const char*> nomes);
    QPushButton* ajuda_ = nullptr;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TOpenDialogKIRU::TEnhancedOptions)
