/*
 * Builds the TCampo records that a sheet binds to its controls. Each typed factory wraps its
 * control in a Tipo (read what is typed, show a value, compare two values). It hands that Tipo,
 * with the model's getter, setter and check, to Regra. Regra fills the closures the sheet runs:
 * Exibir shows the stored value, Mudou and Alterado compare typed against stored, and Gravar
 * checks and writes. For values stored before their check, Validar checks afterwards and may put
 * back the earlier value. Gravar and Validar share per-field state through shared_ptr, so Validar
 * can restore only after Gravar has run on the same change.
 */
#include "forms/comum/TCampos.h"

#include <cmath>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>

#include "forms/comum/TControlesRegistro.h"
#include "widgets/TEditMascara.h"
#include "forms/comum/TGradeValores.h"
#include "forms/comum/TLinhasValor.h"
#include "widgets/TTextoQt.h"
#include "model/erros/Excecoes.h"
#include "model/texto/Numeros.h"
#include "model/util/Datas.h"
#include "model/util/Formatador.h"
#include "model/util/TClasseStr.h"
#include "model/comum/Validador.h"
#include "widgets/TBevelLabel.h"
#include "widgets/TCurrencyEdit.h"
#include "widgets/TGridBox.h"
#include "widgets/TTratadorExcecoes.h"

namespace TCampos {

namespace {

// The mask's blank text: stored dates that are unfilled read as this text, it is stored as
// DataVazia, and it is shown as an empty box.
const char* const kDataEmBranco = "__/__/____";

// The rule set over one kind of value: what the control holds, how a value is shown, and when
// two values are the same.
template <class T>
struct Tipo {
    std::function<T()> Digitado;
    std::function<void(const T&)> Mostrar;
    // Equality defaults to operator==; Valor replaces it with a cent comparison, so values like
    // 0.1 + 0.2 and 0.3 count as the same.
    std::function<bool(const T&, const T&)> Igual = [](const T& a, const T& b) { return a == b; };
};

// Copies the options into the field and builds its closures; tipo, ler, gravar and checar are
// captured by value in each closure, so the field does not depend on this call's arguments.
template <class T>
TCampo Regra(QWidget* controle, Tipo<T> tipo, Ler<T> ler, Gravar<T> gravar, std::function<void(const T&)> checar,
             TOpcoesCampo opcoes)
{
    TCampo campo;
    campo.Controle = controle;
    campo.Rotulos = std::move(opcoes.Rotulos);
    campo.AoErrar = opcoes.AoErrar;
    campo.Depois = std::move(opcoes.Depois);
    campo.SempreModificado = opcoes.SempreModificado;
    campo.SemSalvar = opcoes.SemSalvar;
    campo.AvisoNaoSalva = opcoes.AvisoNaoSalva;
    campo.AoEntrar = std::move(opcoes.AoEntrar);
    campo.AvisoAoSair = std::move(opcoes.AvisoAoSair);
    // A value refused after it was stored, in a field that shows the stored value again, is shown
    // as it was stored, once: the model holds what it held before.
    auto recusado = std::make_shared<std::optional<T>>();
    // A pending refused value is consumed: std::exchange empties it, so the next show reads the
    // model again.
    campo.Exibir = [tipo, ler, recusado] {
        tipo.Mostrar(*recusado ? *std::exchange(*recusado, std::nullopt) : ler());
    };
    // Unchanged: nothing is written, and the stored value is shown as it is shown when not edited.
    const bool sempre = opcoes.SempreGravar;
    // Mudou decides whether an exit writes: it is forced by SempreGravar or SempreQue, or set when
    // the typed value differs under tipo.Igual. When they are equal, the stored form replaces the
    // typed one; with Digitos 3, a typed "58" reads as "058", equals the stored "058", and the box
    // is redrawn as "058".
    campo.Mudou = [controle, tipo, ler, sempre, sempreQue = std::move(opcoes.SempreQue)] {
        if (sempre || (sempreQue && sempreQue()))
            return true;
        const T guardado = ler();
        if (!tipo.Igual(tipo.Digitado(), guardado))
            return true;
        const QSignalBlocker bloqueio(controle);
        tipo.Mostrar(guardado);
        return false;
    };
    // Same comparison as Mudou, but ignoring SempreGravar and SempreQue and leaving the control
    // untouched.
    campo.Alterado = [tipo, ler] { return !tipo.Igual(tipo.Digitado(), ler()); };
    const bool antes = opcoes.GravarAntesDeChecar;
    // A value stored before its check that the check refuses, in a field that keeps the focus, is
    // taken back: what the model held before is stored again. Typed again, it is a change again,
    // checked and refused again; and no save keeps it.
    const bool devolver = checar && antes && opcoes.AoErrar != TAoErrar::Seguir;
    // Filled by Gravar and emptied by Validar; it stays empty when Gravar runs without devolver or
    // when the getter throws.
    auto anterior = std::make_shared<std::optional<T>>();
    campo.Gravar = [controle, tipo, ler, gravar, checar, antes, devolver, anterior, recusado] {
        const T valor = tipo.Digitado();
        // A new write drops any refused value still waiting to be shown.
        recusado->reset();
        // The model's value before this write is kept so Validar can put it back.
        if (devolver) {
            anterior->reset();
            try {
                *anterior = ler();
            } catch (const std::exception&) {
                // no record to read yet: nothing to put back
            }
        }
        // Writes, then shows what the model kept, which may differ from what was typed, without
        // firing the control's change signals.
        const auto guardar = [&] {
            gravar(valor);
            const QSignalBlocker bloqueio(controle);
            tipo.Mostrar(ler());
        };
        // Check-then-store: an error from checar propagates before anything is written. Only an
        // EAvisoKiru warning stores the value, and it is then rethrown so the warning is still
        // told.
        if (checar && !antes) {
            try {
                checar(valor);
            } catch (const EAvisoKiru&) {
                guardar();  // a warning is told and the value kept
                throw;
            }
        }
        guardar();
    };
    // Store-then-check: the check runs on what the model now holds, after Gravar.
    if (checar && antes)
        campo.Validar = [ler, gravar, checar, anterior, recusado, mostrar = opcoes.AoErrar == TAoErrar::Restaurar] {
            try {
                checar(ler());
            } catch (const EAvisoKiru&) {
                throw;  // a warning keeps the value
            } catch (...) {
                // The refusal is captured first and rethrown unchanged after the earlier value is
                // written back.
                const std::exception_ptr recusa = std::current_exception();
                // Example with Restaurar: the model held 100 and 150 was typed; Gravar stored 150
                // and the check refuses it. Here recusado takes 150 and the model gets 100 again.
                // The next Exibir shows 150 once and clears recusado.
                if (*anterior) {
                    if (mostrar)
                        *recusado = ler();
                    gravar(*std::exchange(*anterior, std::nullopt));
                }
                std::rethrow_exception(recusa);
            }
        };
    return campo;
}

// An unfilled date reads as the mask's blank text, so a blank box and an empty stored date compare
// equal.
std::string TextoDaData(double data)
{
    return Validador::EhDataPreenchida(data) ? TClasseStr::NormalizarData(Datas::ParaTexto(data)) : kDataEmBranco;
}

// Shows the digits alone while the edit has the focus.
class SemMascara : public QObject {
public:
    // Parented to the edit, so the filter is destroyed with it.
    explicit SemMascara(QLineEdit* edit) : QObject(edit), edit_(edit) {}
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        // Only focus-in is handled: the text is replaced without signals, and returning false lets
        // the edit still receive the event.
        if (objeto == edit_ && evento->type() == QEvent::FocusIn) {
            const QSignalBlocker bloqueio(edit_);
            edit_->setText(Q(TClasseStr::RemoverMascara(S(edit_->text()))));
        }
        return false;
    }

private:
    QLineEdit* edit_;
};

class Saida : public QObject {
public:
    // Parented to the control like SemMascara; it holds the exit action for the life of the
    // control.
    Saida(QWidget* controle, std::function<void()> sair) : QObject(controle), controle_(controle), sair_(std::move(sair))
    {
    }
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (objeto == controle_ && evento->type() == QEvent::FocusOut) {
            const Qt::FocusReason razao = static_cast<QFocusEvent*>(evento)->reason();
            // Focus lost to window activation or a pop-up has another reason and runs nothing.
            if (razao == Qt::TabFocusReason || razao == Qt::BacktabFocusReason || razao == Qt::MouseFocusReason)
                TTratadorExcecoes::Executar([this] { TFicha::Tentar(sair_); });
        }
        return false;
    }

private:
    QWidget* controle_;
    std::function<void()> sair_;
};

// A masked edit gives its value through Valor; any other edit gives its raw text.
std::string TextoDoEdit(const QLineEdit& edit)
{
    if (const auto* mascarado = dynamic_cast<const TEditMascara*>(&edit))
        return mascarado->Valor();
    return S(edit.text());
}

} // namespace

// Rounds to the nearest cent, with halves away from zero: 0.125 gives 13 and -0.125 gives -13.
long long Centavos(double valor)
{
    return std::llround(valor * 100);
}

TCampo Valor(TCurrencyEdit* edit, Ler<double> ler, Gravar<double> gravar, TOpcoesCampo opcoes,
             std::function<void(const double&)> checar)
{
    Tipo<double> tipo{
        [edit] { return TLinhasValor::LerValor(*edit); },
        [edit](const double& valor) { edit->SetValue(valor); },
        [](const double& a, const double& b) { return Centavos(a) == Centavos(b); },
    };
    // Reads the box through TLinhasValor::LerValor and compares in cents.
    TCampo campo = Regra<double>(edit, tipo, ler, std::move(gravar), std::move(checar), std::move(opcoes));
    // A getter that fails (no record loaded) leaves the box as it was.
    campo.Exibir = [edit, ler] {
        try {
            edit->SetValue(ler());
        } catch (const std::exception&) {
        }
    };
    return campo;
}

TCampo Data(TEditMascara* edit, Ler<double> ler, Gravar<double> gravar, Checar checar, TOpcoesCampo opcoes)
{
    Tipo<std::string> tipo{
        [edit] { return TClasseStr::NormalizarData(edit->Valor()); },
        [edit](const std::string& texto) { edit->SetValor(texto == kDataEmBranco ? std::string() : texto); },
    };
    const bool antes = opcoes.GravarAntesDeChecar;
    // The blank mask stores DataVazia without any check. Otherwise, when the check runs before
    // storing, checar sees the text first; text that Datas::LerTexto cannot read throws
    // EDataInvalida before anything is written.
    auto gravarTexto = [gravar, checar, antes](const std::string& texto) {
        if (texto == kDataEmBranco) {
            gravar(DataVazia);
            return;
        }
        if (checar && !antes)
            checar(texto);
        double data = DataVazia;
        if (!Datas::LerTexto(texto, data))
            throw EDataInvalida("Data inválida");
        gravar(data);
    };
    // Regra never runs checar ahead of gravar here, since gravarTexto already does that. It
    // receives checar only when the caller asked for store-then-check, and then builds Validar and
    // devolver from it.
    opcoes.GravarAntesDeChecar = true;  // the checks above; a stored date is checked after only when asked
    TCampo campo = Regra<std::string>(edit, tipo, [ler] { return TextoDaData(ler()); }, gravarTexto,
                                      antes ? checar : Checar{}, std::move(opcoes));
    return campo;
}

TCampo Texto(QLineEdit* edit, Ler<std::string> ler, Gravar<std::string> gravar, Checar checar, TOpcoesCampo opcoes)
{
    Tipo<std::string> tipo{
        [edit, inalterado = opcoes.TextoInalterado, semPontuacao = opcoes.SemPontuacao] {
            std::string texto = TextoDoEdit(*edit);
            if (semPontuacao)
                texto = TClasseStr::RemoverMascara(texto);
            return inalterado ? texto : TClasseStr::NormalizarEspacos(texto);
        },
        [edit](const std::string& texto) {
            // A masked edit is filled through SetValor so its mask applies.
            if (auto* mascarado = dynamic_cast<TEditMascara*>(edit))
                mascarado->SetValor(texto);
            else
                edit->setText(Q(texto));
        },
    };
    return Regra<std::string>(edit, tipo, std::move(ler), std::move(gravar), std::move(checar), std::move(opcoes));
}

TCampo Codigo(TGridBox* caixa, TBevelLabel* descricao, Ler<std::string> ler, Gravar<std::string> gravar,
              const char* invalido, TOpcoesCampo opcoes, std::function<bool(const std::string&)> exibir)
{
    // The default display looks the code up in the table and reports whether it names a row.
    if (!exibir)
        exibir = [caixa, descricao, invalido](const std::string& codigo) {
            return ControlesRegistro::ExibirCodigo(*caixa, *descricao, codigo, invalido);
        };
    const int digitos = opcoes.Digitos;
    const std::string zeros(digitos, '0');
    Tipo<std::string> tipo{
        [caixa, digitos, zeros] {
            const std::string codigo = ControlesRegistro::CodigoDigitado(*caixa);
            long long numero = 0;
            // Digitos 0 returns the text as typed, and so does a non-empty text that is no whole
            // number. Otherwise an empty box becomes the zero string before padding.
            if (digitos == 0 || (!codigo.empty() && !Numeros::LerInteiro(codigo, numero)))
                return codigo;
            return TClasseStr::PreencherComZeros(codigo.empty() ? zeros : codigo, digitos, '0', '0');
        },
        [exibir, digitos, zeros](const std::string& codigo) { exibir(digitos > 0 && codigo == zeros ? "" : codigo); },
    };
    // Replaces any caller check: an empty code passes only with CodigoVazio, and any other code
    // must be accepted by exibir. On refusal, invalido is written beside the box before it is
    // thrown.
    auto checar = [descricao, invalido, exibir, vazio = opcoes.CodigoVazio](const std::string& codigo) {
        if (codigo.empty() && vazio)
            return;
        if (codigo.empty() || !exibir(codigo)) {
            descricao->BLabel()->setText(invalido);
            throw EErroKiru(invalido);
        }
    };
    return Regra<std::string>(caixa, tipo, std::move(ler), std::move(gravar), checar, std::move(opcoes));
}

void AoSair(QWidget* controle, std::function<void()> sair)
{
    controle->installEventFilter(new Saida(controle, std::move(sair)));
}

void SemMascaraAoEditar(QLineEdit* edit)
{
    edit->installEventFilter(new SemMascara(edit));
}

TCampo CpfCnpj(QLineEdit* edit, Ler<std::string> ler, Gravar<std::string> gravar, Checar checar, TOpcoesCampo opcoes)
{
    // Only unmasked edits get the digits-only filter on focus-in.
    const bool mascarado = dynamic_cast<TEditMascara*>(edit) != nullptr;
    if (!mascarado)
        SemMascaraAoEditar(edit);
    Tipo<std::string> tipo{
        [edit] { return std::string(Utf8::Aparar(TClasseStr::RemoverMascara(TextoDoEdit(*edit)))); },
        [edit, mascarado](const std::string& numero) {
            const std::string texto = numero.empty() ? std::string() : Formatador::FormatarCpfCnpj(numero);
            if (mascarado)
                static_cast<TEditMascara*>(edit)->SetValor(texto);
            else
                edit->setText(Q(texto));
        },
    };
    return Regra<std::string>(edit, tipo, std::move(ler), std::move(gravar), std::move(checar), std::move(opcoes));
}

TCampo Escolha(QWidget* controle, Ler<std::string> digitado, Gravar<std::string> mostrar, Ler<std::string> ler,
               Gravar<std::string> gravar, Checar checar, TOpcoesCampo opcoes)
{
    // The sheet supplies both halves of the Tipo; equality stays the default string comparison.
    Tipo<std::string> tipo{std::move(digitado), std::move(mostrar)};
    return Regra<std::string>(controle, tipo, std::move(ler), std::move(gravar), std::move(checar), std::move(opcoes));
}

TCampo Memo(QPlainTextEdit* memo, Ler<std::string> ler, Gravar<std::string> gravar, Checar checar,
            TOpcoesCampo opcoes)
{
    // The memo's plain text is compared and stored as typed, with no normalisation.
    Tipo<std::string> tipo{
        [memo] { return S(memo->toPlainText()); },
        [memo](const std::string& texto) { memo->setPlainText(Q(texto)); },
    };
    return Regra<std::string>(memo, tipo, std::move(ler), std::move(gravar), std::move(checar), std::move(opcoes));
}

TCampo Exibicao(QWidget* controle, std::function<void()> exibir, std::vector<std::string> rotulos)
{
    // Only Controle, Rotulos and Exibir are set; the other members keep their defaults, so the
    // field writes nothing on exit.
    TCampo campo;
    campo.Controle = controle;
    campo.Rotulos = std::move(rotulos);
    campo.Exibir = std::move(exibir);
    return campo;
}

TCampo AoEntrar(QWidget* controle, std::function<void()> acao, std::vector<std::string> rotulos,
                std::function<void()> exibir)
{
    // Built as an Exibicao, with the entry action added on top.
    TCampo campo = Exibicao(controle, std::move(exibir), std::move(rotulos));
    campo.AoEntrar = std::move(acao);
    return campo;
}

TCampo Grade(TGradeValores* grade, std::function<void()> depois)
{
    TCampo campo;
    campo.Controle = grade;
    campo.Exibir = [grade] { grade->Exibir(); };
    // Each load places the grid at its first cell.
    campo.AoCarregar = [grade] { grade->IrParaPrimeira(); };
    // Every changed cell is written, and depois runs even when a cell was refused. The refusal is
    // raised only afterwards, as TRecusaInformada, so depois sees every accepted cell.
    campo.Gravar = [grade, depois = std::move(depois)] {
        const bool todas = grade->GravarTodas();
        if (depois)
            depois();
        if (!todas)
            throw TRecusaInformada();
    };
    return campo;
}

TCampo Leitura(TBevelLabel* rotulo, Ler<double> ler, std::vector<std::string> rotulos)
{
    // Has no Gravar: the label is only refreshed with the other fields and never written from.
    TCampo campo;
    campo.Controle = rotulo;
    campo.Rotulos = std::move(rotulos);
    campo.Exibir = [rotulo, ler] {
        try {
            rotulo->BLabel()->setText(Q(Formatador::FormatarValor(ler())));
        } catch (const std::exception&) {
        }
    };
    return campo;
}

} // namespace TCampos
