#pragma once
// Typed fields of the form kit. Each takes its control, the getter and setter of the model's
// value, its check and its options, and gives a TCampo for TFicha::Vincular (or a record
// sheet's VincularRegistro). All follow the rule set of TCampo: an unchanged value writes
// nothing; a change is checked, stored, saved, and the stored value shown again; a refused
// value is told (the model's message), shown as stored and keeps the focus. A check that warns
// (EAvisoKiru) is told and the value is stored.
//
//   Vincular(TCampos::Valor(eRendimentos, [this] { return Atual().GetRendimentoPJ(); },
//                           [this](double v) { Atual().SetRendimentoPJ(v); },
//                           {.Rotulos = {"Rendimento Tributável recebido"}, .Depois = totais}));
//   Vincular(TCampos::Data(meData, ler, gravar, &Contribuinte::ValidarDataNascimento));

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "forms/comum/TFicha.h"

class QLineEdit;
class QPlainTextEdit;
class TBevelLabel;
class TCurrencyEdit;
class TEditMascara;
class TGradeValores;
class TGridBox;

// What a field's own rule adds to the rule set.
struct TOpcoesCampo {
    std::vector<std::string> Rotulos = {};  // pending-item labels that point at the field
    TAoErrar AoErrar = TAoErrar::Restaurar;
    // After an accepted change: the totals, or another field the sheet's rule names.
    std::function<void()> Depois = {};
    // The value is stored before it is checked: a failed check is told and skips the save, and the
    // value stays shown. It stays stored only where the focus moves on (Seguir); elsewhere what was
    // stored before is put back, so the value typed again is checked and refused again.
    bool GravarAntesDeChecar = false;
    // With GravarAntesDeChecar: a warning of the check is told and, as an error does, skips the save.
    bool AvisoNaoSalva = false;
    // Every exit marks the sheet modified, changed or not.
    bool SempreModificado = false;
    // Every exit writes and checks, changed or not (a field whose sheet runs its exit each time).
    bool SempreGravar = false;
    // Every exit writes and checks while this holds (a check some records always need).
    std::function<bool()> SempreQue = {};
    // Told first on every exit, changed or not (a notice the field gives each time it is left).
    std::function<void()> AvisoAoSair = {};
    // An accepted change is stored and marks the sheet modified; the save waits for the next one.
    bool SemSalvar = false;
    std::function<void()> AoEntrar = {};
    // A coded box of numeric codes: the typed code is read with zeros in front up to this many
    // digits ("58" is "058"), an empty box as all zeros, and an all-zero code shows an empty box.
    // A text that is no whole number ("13x") is read as typed, so it names no row.
    int Digitos = 0;
    // A coded box: an empty code is accepted (stored, its description cleared).
    bool CodigoVazio = false;
    // Text: kept as typed, blanks included (no trimming or collapsing).
    bool TextoInalterado = false;
    // Text of a masked edit: read without the mask's punctuation ('.', '-', '/', '_').
    bool SemPontuacao = false;
};

// One line of a sheet's table of fields over members of a record: the control, its pending-item
// label, the getter and the setter.
template <class Registro, class Controle, class T>
struct TMembro {
    Controle* Edit;
    const char* Rotulo;
    const T& (Registro::*Ler)() const;
    void (Registro::*Gravar)(const T&);
};

namespace TCampos {

template <class T>
using Ler = std::function<T()>;
template <class T>
using Gravar = std::function<void(const T&)>;
using Checar = std::function<void(const std::string&)>;

// Money: an empty box is 0, a text that is no number is refused; values compare in cents.
TCampo Valor(TCurrencyEdit* edit, Ler<double> ler, Gravar<double> gravar, TOpcoesCampo opcoes = {},
             std::function<void(const double&)> checar = {});
// A date "dd/mm/yyyy" in a masked edit; the empty date (DataVazia) is a blank box. A typed date is
// checked (the text, years of two digits widened) before it is read; a blank one is stored as
// the empty date, and checked only after it is stored (GravarAntesDeChecar).
TCampo Data(TEditMascara* edit, Ler<double> ler, Gravar<double> gravar, Checar checar, TOpcoesCampo opcoes = {});
// Plain text, blanks normalised (a masked edit gives its typed characters).
TCampo Texto(QLineEdit* edit, Ler<std::string> ler, Gravar<std::string> gravar, Checar checar = {},
             TOpcoesCampo opcoes = {});
// A code typed or chosen in a grid box, its description shown beside it: a changed code must be
// a row of the table, else `invalido` is shown beside the box and told. `exibir`, when given,
// shows a code and says whether it is valid in place of the table's rows.
TCampo Codigo(TGridBox* caixa, TBevelLabel* descricao, Ler<std::string> ler, Gravar<std::string> gravar,
              const char* invalido, TOpcoesCampo opcoes = {}, std::function<bool(const std::string&)> exibir = {});
// A CPF or CNPJ kept as digits and shown with its mask; an unmasked edit shows the digits alone
// while it has the focus.
TCampo CpfCnpj(QLineEdit* edit, Ler<std::string> ler, Gravar<std::string> gravar, Checar checar = {},
               TOpcoesCampo opcoes = {});
// A value the sheet reads from its control and shows in it itself (a box whose row stands for
// the value, a code shown with its description), under the same rule set: `digitado` reads what
// the control holds, `mostrar` shows a stored value.
TCampo Escolha(QWidget* controle, Ler<std::string> digitado, Gravar<std::string> mostrar, Ler<std::string> ler,
               Gravar<std::string> gravar, Checar checar = {}, TOpcoesCampo opcoes = {});
// A description memo (see ControlesRegistro::Memo).
TCampo Memo(QPlainTextEdit* memo, Ler<std::string> ler, Gravar<std::string> gravar, Checar checar = {},
            TOpcoesCampo opcoes = {});
// A control the sheet shows from the model and that stores by its own handlers (a choice stored
// when clicked): shown with the fields, no exit work.
TCampo Exibicao(QWidget* controle, std::function<void()> exibir, std::vector<std::string> rotulos = {});
// A control whose entering by Tab or a click runs an action (a dialog that fills it); going back
// by Backtab passes it without the action. It writes nothing itself.
// `exibir`, when given, shows it from the model with the fields.
TCampo AoEntrar(QWidget* controle, std::function<void()> acao, std::vector<std::string> rotulos = {},
                std::function<void()> exibir = {});
// A value grid: opens at its first cell and is shown from the model; leaving it stores every
// cell the user changed (the grid tells a refused cell itself), marks the sheet modified, then
// runs `depois`; a refused cell keeps the focus in the grid.
TCampo Grade(TGradeValores* grade, std::function<void()> depois = {});
// A read-only line: the getter's amount with its sign ("-1.234,56"), shown with the fields. A
// getter that fails leaves the box as it was.
TCampo Leitura(TBevelLabel* rotulo, Ler<double> ler, std::vector<std::string> rotulos = {});

// For the fields of a dialog that holds no sheet: `sair` runs when the focus leaves the control
// by Tab, Backtab or a click (never on window activation or pop-ups); a model warning or error
// it raises is told and the focus moves on.
void AoSair(QWidget* controle, std::function<void()> sair);
// The edit shows its digits alone while it has the focus.
void SemMascaraAoEditar(QLineEdit* edit);

// Cents of an amount, the unit amounts compare in.
long long Centavos(double valor);

// The getter and setter of a table line over the object `objeto()` gives on each use (the sheet's
// current record or object). The member is called through std::invoke: g++ 12 under
// -fsanitize=vptr miscompiles `(membro_->*setter)(parametro)` written inside a lambda (it takes
// the closure for the captured `this`).
template <class Registro, class Controle, class T, class Acesso>
std::pair<Ler<T>, Gravar<T>> Acessores(const TMembro<Registro, Controle, T>& linha, Acesso objeto)
{
    return {[objeto, ler = linha.Ler]() -> T { return std::invoke(ler, objeto()); },
            [objeto, gravar = linha.Gravar](const T& valor) { std::invoke(gravar, objeto(), valor); }};
}

// A money field from a table line, its label first among the pending-item labels.
template <class Registro, class Acesso>
TCampo Valor(const TMembro<Registro, TCurrencyEdit, double>& linha, Acesso objeto, TOpcoesCampo opcoes = {})
{
    if (linha.Rotulo && *linha.Rotulo)
        opcoes.Rotulos.insert(opcoes.Rotulos.begin(), linha.Rotulo);
    auto [ler, gravar] = Acessores(linha, objeto);
    return Valor(linha.Edit, std::move(ler), std::move(gravar), std::move(opcoes));
}

// A text field from a table line.
template <class Registro, class Acesso>
TCampo Texto(const TMembro<Registro, QLineEdit, std::string>& linha, Acesso objeto, Checar checar = {},
             TOpcoesCampo opcoes = {})
{
    if (linha.Rotulo && *linha.Rotulo)
        opcoes.Rotulos.insert(opcoes.Rotulos.begin(), linha.Rotulo);
    auto [ler, gravar] = Acessores(linha, objeto);
    return Texto(linha.Edit, std::move(ler), std::move(gravar), std::move(checar), std::move(opcoes));
}

} // namespace TCampos
