#pragma once
// The selection screen of an import: a place, a folder and the export files of the declaration
// found there (names compared without regard to case), a notice over an empty file list, and
// "Importar", which a concrete import binds. The screen keeps its own folder: the process's
// current folder never changes.

#include <functional>
#include <vector>

#include <QDialog>
#include <QStringList>

#include "forms/comum/TLugares.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;

class TFMImportacaoTelaSelecaoGenerica : public QDialog {
    Q_OBJECT
public:
    explicit TFMImportacaoTelaSelecaoGenerica(QWidget* pai = nullptr);

    // The file names listed (compared without regard to case).
    void SetNomesArquivo(const QStringList& nomes) { nomes_ = nomes; }
    // Shows the folder (the file list follows).
    void IrParaPasta(const QString& pasta);
    const QString& Pasta() const { return pasta_; }
    // The full paths of the selected files, in list order.
    QStringList Selecionados() const;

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
