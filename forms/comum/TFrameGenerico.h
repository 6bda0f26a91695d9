#pragma once
// The base of every sheet shown in the main window's sheet area and of the frames that dialogs
// embed. It fixes the contract with the host: activation (load and focus), activation at a
// pending field, leaving (commit the field being edited, save only when something changed,
// finalise, hide) and the keyboard hooks of the main window. It holds no declaration data; the
// facade is handed to it by whoever shows it.

#include <memory>
#include <stdexcept>

#include <QFrame>
#include <QPointer>
#include <QString>

#include "model/comum/IdDeclaracao.h"
#include "model/pendencias/Pendencia.h"

class IFachadaKIRU;
class IHospedeFicha;
class QAbstractScrollArea;
class QLabel;

// Raised by a sheet asked to show a pending field label it does not know.
class ECampoPendenteNaoTratado : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TFrameGenerico : public QFrame {
    Q_OBJECT
public:
    // Set on the labels a sheet's layout declares notices (see NovoAviso).
    static constexpr const char* PropriedadeAviso = "kiruAviso";

    // A notice of a sheet: its text flows in the room it is given and, on a sheet wider than its
    // view, in the part in view at any sideways scroll. Only labels made here are notices.
    static QLabel* NovoAviso(const QString& texto, QWidget* pai);
    // Every scroll area that holds `controle`, innermost first, brings `parte` of it (in its own
    // coordinates) into view both ways: wholly, or as much of it as fits.
    static void MostrarNaRolagem(QWidget& controle, const QRect& parte);

    // The title is fixed per sheet class and exists before the sheet builds its controls.
    explicit TFrameGenerico(const QString& titulo = QString());
    ~TFrameGenerico() override;

    // Loads the sheet's data for the key, fills the controls and chooses the control to focus.
    virtual void Carregar(const IdDeclaracaoPtr& id) = 0;
    // Loads, then points the focus at the pendency's field. The base only loads.
    virtual void CarregarPendencia(const IdDeclaracaoPtr& id, const Pendencia& pendencia);
    virtual void SetModificado(bool modificado);
    // Called by Desativar after the save and before hiding.
    virtual void Finalizar() {}
    virtual void Ativar(QWidget* pai, const IdDeclaracaoPtr& id);
    virtual void AtivarPendencia(QWidget* pai, const IdDeclaracaoPtr& id, const Pendencia& pendencia);
    // Redisplays figures computed elsewhere (window activated again, pendency check run).
    virtual void Atualizar() {}
    virtual void Salvar() = 0;
    // Keyboard hooks of the main window, run on the sheet shown.
    virtual void ProcessarTab() {}
    virtual void ExcluirLinha() {}
    virtual void IrInicio() {}
    virtual void IrFim() {}
    virtual void IrPrimeiraLinha() {}
    virtual void IrUltimaLinha() {}
    // Writes the value of the field being edited into the model, as leaving it would. Returns
    // false when the value was refused (the field keeps the focus). Hosts call it before every
    // navigation, command, close and save; Desativar calls it first.
    virtual bool ConfirmarEdicao() { return true; }

    // The facade the sheet reads and writes through, from the window that shows it; set before
    // the activation.
    void SetFachada(std::shared_ptr<IFachadaKIRU> fachada) { fachada_ = std::move(fachada); }
    // The window that shows the sheet (none: requests to the host do nothing).
    void SetHospede(IHospedeFicha* hospede) { hospede_ = hospede; }

    // Commits the field being edited, saves when modified, finalises and hides. An exception
    // from the save or the finalisation ends it there, the sheet still shown.
    void Desativar();
    void SetControleFoco(QWidget* controle);
    QWidget* GetControleFoco() const { return controleFoco_; }
    void SetTitulo(const QString& titulo) { titulo_ = titulo; }
    const QString& GetTitulo() const { return titulo_; }
    bool GetModificado() const { return modificado_; }
    bool GetDesativando() const { return desativando_; }
    // The key of the last activation (null for a frame that belongs to no declaration).
    const IdDeclaracaoPtr& GetIdDeclaracao() const { return id_; }

protected:
    // The facade handed to the sheet.
    IFachadaKIRU& Fachada() const;
    const std::shared_ptr<IFachadaKIRU>& FachadaCompartilhada() const { return fachada_; }
    IHospedeFicha& Hospede() const;
    // The message for a pending field label this sheet does not handle.
    [[noreturn]] void CampoPendenteNaoTratado() const;
    // Focuses the chosen control when it can take the focus (which brings it into view); true
    // when it was focused.
    bool FocarControle();
    // The same for any control of the sheet (a field given back the focus, for one).
    bool FocarControle(QWidget* controle);

    // A sheet shown in a scroll area with no field the keyboard can reach is one Tab stop
    // itself: it shows the focus and scrolls by the arrows, the page keys, Home and End.
    void keyPressEvent(QKeyEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;
    // The part in view, so that a scroll area bringing the focused sheet into sight leaves it.
    QVariant inputMethodQuery(Qt::InputMethodQuery consulta) const override;
    // The scroll area's view resized: the notices flow again in it.
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    // The scroll area the sheet is shown in, when it is shown in one and is no part of a sheet.
    QAbstractScrollArea* Rolagem() const;
    // Opens at the top of its scroll area, and becomes a Tab stop when it has no field.
    void PrepararRolagem();
    // A sheet wider than its view (a wide grid) flows its notices in the part in view, so they
    // are read without scrolling sideways and stay in view when it scrolls sideways. The sheet's
    // width never depends on the scroll.
    void AjustarAvisos();
    // A sheet whose layout is wider than its view reflows narrow (see TLayoutFluido), when that
    // makes it narrower; back in a view as wide as its layout, it is laid as it was.
    void AjustarLargura();
    // A control of the sheet got the focus: it comes into view.
    void FocoMudou(QWidget* antes, QWidget* agora);

    QPointer<QWidget> controleFoco_;
    QString titulo_;
    bool modificado_ = false;
    bool desativando_ = false;
    std::shared_ptr<IFachadaKIRU> fachada_;
    IHospedeFicha* hospede_ = nullptr;
    IdDeclaracaoPtr id_;
    // The width the sheet's layout asks for when it is not narrowed (0: not narrowed).
    int larguraNatural_ = 0;
    bool ajustando_ = false;
};
