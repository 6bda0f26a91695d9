#pragma once
// A sheet built from a table of field bindings. Each binding names its control, the
// pending-item labels that point at it, how the model's value is shown (run under a signal
// blocker), how the typed value is written and checked, and what an error does.
//
// The exit work of a field runs when the focus leaves it by Tab, Backtab or a mouse click,
// and when the host commits the field being edited (before a navigation, a command, a close
// or a save), never on window activation or pop-ups. A model warning is shown and the value
// stays; a model error is shown, the binding's policy applies and the focus is given back
// through a zero-time timer that is dropped when the sheet was left or reactivated meanwhile.
// A sheet whose load failed disables its fields, so no later exit writes over stored data.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "forms/comum/TFrameGenerico.h"

class IHospedeFicha;
class TGradeValores;

// What a refused value leaves in its field. The focus returns to the field, with the cursor where
// the value is typed again, unless the sheet's rule lets it move on.
enum class TAoErrar {
    ManterTexto,  // the text typed stays, to be corrected
    Restaurar,    // the stored value is shown again
    Seguir,       // the text typed stays and the focus moves on (the user was told)
};

// Raised by a field's exit whose refusal the field told itself (a grid's cell): the exit is
// refused and nothing more is shown.
struct TRecusaInformada {};

// A field of the sheet. The typed fields of TCampos fill Mudou, and then follow one rule set: an
// unchanged value writes nothing; a change is written (Gravar: check, then store), the sheet is
// marked modified and saves (SalvarCampo), then Depois runs. A field whose value is stored before
// it is checked runs Validar before the save, and a failed check skips the save. A field without
// Mudou always writes and marks the sheet.
struct TCampo {
    QWidget* Controle = nullptr;
    std::vector<std::string> Rotulos = {};
    std::function<void()> Exibir = {};
    std::function<void()> Gravar = {};
    TAoErrar AoErrar = TAoErrar::ManterTexto;
    std::function<bool()> Mudou = {};
    // The value typed differs from the stored one (no effect); without it, every value does.
    std::function<bool()> Alterado = {};
    std::function<void()> Depois = {};
    std::function<void()> Validar = {};
    // Every exit marks the sheet modified, changed or not.
    bool SempreModificado = false;
    // An accepted change is not saved by the field's exit (it waits for the next save).
    bool SemSalvar = false;
    // A warning of Validar skips the save as an error does.
    bool AvisoNaoSalva = false;
    // Run when the user enters the field by Tab or a click; Backtab passes the field without it.
    std::function<void()> AoEntrar = {};
    // Told first on every exit, before anything is written.
    std::function<void()> AvisoAoSair = {};
    // Run as the sheet loads, before its fields are shown: the state the field opens in.
    std::function<void()> AoCarregar = {};
};

class TFicha : public TFrameGenerico {
    Q_OBJECT
public:
    explicit TFicha(const QString& titulo);
    ~TFicha() override;

    void Carregar(const IdDeclaracaoPtr& id) final;
    void CarregarPendencia(const IdDeclaracaoPtr& id, const Pendencia& pendencia) override;
    void Ativar(QWidget* pai, const IdDeclaracaoPtr& id) override;
    void AtivarPendencia(QWidget* pai, const IdDeclaracaoPtr& id, const Pendencia& pendencia) override;
    bool ConfirmarEdicao() override;

    // The control a pending-item label points at (nullptr when the sheet does not know it).
    QWidget* ControleDoRotulo(const std::string& rotulo) const;
    // Whether the last load succeeded.
    bool Carregada() const { return carregada_; }
    // True while the sheet fills its controls: change handlers of controls that call them
    // directly (not through a blocked signal) must not write back.
    bool Carregando() const { return carregando_; }
    // True while the sheet loads to show a pending item (no offers are made then).
    bool CarregandoPendencia() const { return pendencia_; }
    // Runs work that may raise a model exception: a warning is shown (true), an error is
    // shown (false); a refusal the field told itself is not shown again (false); anything else
    // goes to the application-wide handler (false).
    static bool Tentar(const std::function<void()>& acao);

protected:
    // The sheet's own load: fetch its objects, show them (ExibirCampos), set its state.
    virtual void CarregarFicha(const IdDeclaracaoPtr& id) = 0;
    // Carregar for a pending item.
    void CarregarParaPendencia(const IdDeclaracaoPtr& id);
    // Focuses the control a pending item's label names. An item of no one box (a value only the
    // delivery file's record holds) keeps the control the load focused; any other label the
    // sheet does not know is refused.
    void FocarPendencia(const std::string& rotulo);
    // The same in a value grid, at the item's line (its kind): in `coluna`, the column its label
    // names (0 for none); an item of no one box opens its line at the grid's first column.
    void FocarPendencia(TGradeValores& grade, const Pendencia& pendencia, int coluna);

    TCampo& Vincular(TCampo campo);
    // A pending-item label whose control depends on the sheet's state.
    void RotuloPendencia(const std::string& rotulo, std::function<QWidget*()> controle);
    void ExibirCampos();
    void Exibir(QWidget* controle);
    // Runs the exit work of the field; false when the value was refused.
    bool SairDoCampo(QWidget* controle);
    // Saves after a typed field wrote a change; by default the sheet's own save.
    virtual void SalvarCampo() { Salvar(); }
    // Going back (Backtab) through the fields, one refusal of a value left as it was is enough:
    // the next unchanged fields on the same way back are not checked. Off by default.
    virtual bool UmaRecusaAoVoltar() { return false; }
    void DevolverFoco(QWidget* controle);
    // Runs `acao` through the host once the current event is over (an import offer made by a
    // load), unless the sheet was left or shown again meanwhile.
    void DepoisDaCarga(std::function<void()> acao);

    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    TCampo* CampoDe(QObject* objeto);
    void Reativar();
    void Entrar(QWidget* controle);

    std::deque<TCampo> campos_;
    std::vector<std::pair<std::string, std::function<QWidget*()>>> rotulos_;
    QWidget* campoAtual_ = nullptr;
    QWidget* confirmado_ = nullptr;  // entered by the user or committed, and not touched since
    std::vector<QWidget*> desabilitadosPelaFalha_;
    bool carregada_ = false;
    bool carregando_ = false;
    bool pendencia_ = false;
    bool saindo_ = false;
    bool focoPendente_ = false;
    bool entrando_ = false;
    bool voltando_ = false;         // the exit being run is a Backtab
    bool recusouAoVoltar_ = false;  // this way back already told a refusal (until a forward exit,
                                    // a field entered by Tab or a click, the fields shown again)
    int geracao_ = 0;
};
