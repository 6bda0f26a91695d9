#pragma once
// "Gravação de Cópia de Segurança": the declarations to copy, then the folder; the copies are
// written one after the other, and "&Cancelar" can stop between two of them; pressed while
// they are written, it also closes the dialog when they stop, whatever the answer.

#include <QDialog>

#include <memory>

class GeradorTXT;
class IFachadaKIRU;
class QFileSystemModel;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTreeView;
class QWidget;
class TfrListaIdDeclaracoes;

class TfmGravarCopia : public QDialog {
    Q_OBJECT
public:
    explicit TfmGravarCopia(std::shared_ptr<IFachadaKIRU> fachada, QWidget* parent = nullptr);
    ~TfmGravarCopia() override;

    TfrListaIdDeclaracoes* Lista() const { return lista_; }
    QTreeView* Pastas() const { return pastas_; }
    QPushButton* bNavegar;
    QPushButton* bGravar;
    QPushButton* bCancelar;
    QLabel* lbCpfNome;

    // The folder clicked in the tree; empty before any click.
    QString PastaEscolhida() const { return pasta_; }
    void EscolherPasta(const QString& pasta);

protected:
    void reject() override;

private:
    void Navegar();
    // Scrolls the folder tree to its current folder, opening the folders above it.
    void MostrarPastaAtual();
    bool PastaAtualAVista() const;
    void Gravar();
    void Terminar();

    std::shared_ptr<IFachadaKIRU> fachada_;
    std::unique_ptr<GeradorTXT> gerador_;
    TfrListaIdDeclaracoes* lista_;
    QStackedWidget* paginas_;
    QFileSystemModel* modelo_;
    QTreeView* pastas_;
    QLabel* titulo_;
    QWidget* panAviso_;
    QString pasta_;
    bool executando_ = false;
    bool cancelado_ = false;
    bool fecharAoTerminar_ = false;
    bool pastaAVista_ = false;
    // The user scrolled the folder tree (wheel, scroll bar) since its page showed.
    bool roladaPeloUsuario_ = false;
};

// The backup command: the notice, then the dialog.
void GravarCopiaSeguranca(QWidget* dono, std::shared_ptr<IFachadaKIRU> fachada);
// The restore command: the file dialog, then the restore of every file chosen.
void RestaurarCopiaSeguranca(QWidget* dono, std::shared_ptr<IFachadaKIRU> fachada);
