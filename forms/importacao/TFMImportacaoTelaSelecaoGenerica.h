#pragma once
// The selection screen of an import: a place, a folder and the export files of the declaration
// found there (names compared without regard to case), a notice over an empty file list, and
// "Importar", which a concrete import binds. The screen keeps its own folder: the process's
// current folder never changes.

#include <functional>
#include <string>
#include <vector>

#include <QDialog>
#include <QStringList>

#include "widgets/TLugares.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;

class TFMImportacaoTelaSelecaoGenerica : public QDialog {
    Q_OBJECT
public:
    explicit TFMImportacaoTelaSelecaoGenerica(QWidget* pai = nullptr);

    // What a concrete import shows: its file (the declaration's), help context, caption,
    // instruction and the notice over an empty list; then the program's place.
    void Preparar(const QString& arquivo, int contextoAjuda, const QString& titulo, const QString& cabecalho,
                  const QString& aviso);
    // The file names listed (compared without regard to case).
    void SetNomesArquivo(const QStringList& nomes) { nomes_ = nomes; }
    // Shows the folder (the file list follows).
    void IrParaPasta(const QString& pasta);
    const QString& Pasta() const { return pasta_; }
    // The full paths of the selected files, in list order.
    QStringList Selecionados() const;

    // The walk of "Importar": each selected file, in list order, through `importar` (false when
    // the file was skipped), with "Fechar" disabled and the wait cursor meanwhile. The first
    // failure stops the walk and its message is shown; when a file was imported and none
    // failed, `sucesso` is shown and the screen closes with OK.
    void ImportarSelecionados(const std::function<bool(const std::string& caminho)>& importar,
                              const std::string& sucesso);

    void DriveComboBoxChange();
    void DirectoryListBoxChange();
    void FileListBoxChange();
    void FileListBoxClick();

    QLabel* lbCabecalho;
    QComboBox* DriveComboBox;
    QListWidget* DirectoryListBox;
    QListWidget* FileListBox;
    QWidget* PanelHide;
    QLabel* lbPanel;
    QPushButton* bbImportar;
    QPushButton* bbRetorna;
    QPushButton* bbAjuda;

private:
    std::vector<TLugar> lugares_;
    QString pasta_;
    QStringList nomes_;
    QStackedWidget* arquivos_;
};
