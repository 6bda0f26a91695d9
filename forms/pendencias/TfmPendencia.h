#pragma once
// "Verificação de Pendências": the pending items of one declaration (errors block the recording,
// warnings do not), grouped by sheet; a click on an item opens its sheet at its field through
// the window's IMostraCampos. The list can also live in the main window's pendency panel.
// The window is one of the program's own, not the main window's: the main window comes in front
// of it when a field is shown. Closing it frees it, and it frees its list wherever that lives.

#include <functional>
#include <memory>

#include <QDialog>
#include <QPointer>

#include "model/comum/IdDeclaracao.h"
#include "model/pendencias/Pendencia.h"

class IFachadaKIRU;
class IMostraCampos;
class QLabel;
class QPushButton;
class QWidget;
class TLabelLink;
class TPanelLink;

class TfmPendencia : public QDialog {
    Q_OBJECT
public:
    explicit TfmPendencia(QWidget* parent = nullptr);
    ~TfmPendencia() override;

    // The declaration and the facade it is read through.
    void SetDeclaracao(std::shared_ptr<IFachadaKIRU> fachada, const IdDeclaracaoPtr& id)
    {
        fachada_ = std::move(fachada);
        id_ = id;
    }
    const IdDeclaracaoPtr& GetDeclaracao() const { return id_; }
    // The window that shows the fields (the main window); the keyboard goes back to it when this
    // one closes.
    void SetMostraCampos(IMostraCampos* mostra) { mostra_ = mostra; }
    // 0 no pending item, 1 warnings only, 2 at least one error.
    int Verificar();
    void MostrarLista(const ListaPendencias& pendencias);
    // Puts the list back into the window (from the main window's panel).
    void RecolocarLista();
    // Shows the window in front with the keyboard; shown under a modal dialog (the recording
    // that listed the items), it comes in front again when that dialog goes.
    void TrazerParaFrente();
    void done(int resultado) override;

    TPanelLink* PanelLink() const;
    QLabel* Erros() const { return erros_; }
    QLabel* Avisos() const { return avisos_; }
    QLabel* Notificacao() const { return notificacao_; }

    // Prints the list (the printing installs it); the button stays disabled without it.
    static std::function<void(TPanelLink&, const std::string& cpf)> AoImprimir;

protected:
    bool event(QEvent* evento) override;

private:
    void ClicarLinha(TLabelLink* linha);

    std::shared_ptr<IFachadaKIRU> fachada_;
    IdDeclaracaoPtr id_;
    IMostraCampos* mostra_ = nullptr;
    bool aFrenteAoDesbloquear_ = false;
    QWidget* container_;
    // Lent to the main window's panel in panel mode, so not always a child.
    QPointer<TPanelLink> panelLink_;
    QLabel* erros_;
    QLabel* avisos_;
    QWidget* painelNotificacao_;
    QLabel* notificacao_;
    QPushButton* imprimir_;
};

// Replaces the current window by a new one computed for the key; returns its result.
int VerificarPendencias(std::shared_ptr<IFachadaKIRU> fachada, const IdDeclaracaoPtr& id);
// Shows the current window (made when there is none, checked again for another key) and
// returns nullptr, or in panel mode returns its list for the main window's panel.
TPanelLink* ExibirPendencias(std::shared_ptr<IFachadaKIRU> fachada, const IdDeclaracaoPtr& id, IMostraCampos* mostra,
                             bool painel);
// Hides the window of the key's declaration and forgets its door (closing or deleting it).
void EsquecerPendencias(const IdDeclaracaoPtr& id);
// Frees the current window and its list (the program ends).
void FecharPendencias();
TfmPendencia* JanelaPendencias();
