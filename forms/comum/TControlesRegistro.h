#pragma once
// Controls the sheets build the same way: text edits, coded boxes with their description beside
// them, description memos, money boxes and totals.

#include <optional>
#include <string>

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>

#include "widgets/TTextoQt.h"
#include "model/erros/Excecoes.h"
#include "model/util/TClasseStr.h"
#include "model/texto/Utf8.h"
#include "model/util/Formatador.h"
#include "widgets/TBevelLabel.h"
#include "widgets/TCurrencyEdit.h"
#include "widgets/TGridBox.h"
#include "widgets/TLayoutFluido.h"
#include "widgets/TRegraLayout.h"

namespace ControlesRegistro {

inline QLineEdit* Edit(QWidget* pai, const char* nome, int maximo)
{
    auto* edit = new QLineEdit(pai);
    edit->setObjectName(nome);
    edit->setMaxLength(maximo);
    return edit;
}

inline TGridBox* Caixa(QWidget* pai, const char* nome, int maximo)
{
    auto* caixa = new TGridBox(pai);
    caixa->setObjectName(nome);
    caixa->setMaxLength(maximo);
    caixa->SetStyle(gsDropDown);
    return caixa;
}

// A code box with its description over the rest of the line (and what follows it, a button).
inline TLinhaFluida* LinhaCodigo(QWidget* caixa, QWidget* descricao, QWidget* depois = nullptr)
{
    auto* linha = new TLinhaFluida;
    linha->addWidget(caixa);
    linha->addWidget(descricao, 1);
    if (depois)
        linha->addWidget(depois);
    return linha;
}

inline TBevelLabel* Bevel(QWidget* pai, const char* nome, Qt::Alignment alinhamento = Qt::AlignLeft)
{
    auto* rotulo = new TBevelLabel(pai);
    rotulo->setObjectName(nome);
    rotulo->setMinimumHeight(24);
    rotulo->BLabel()->setAlignment(alinhamento | Qt::AlignVCenter);
    // A right-aligned box is an amount.
    if (alinhamento & Qt::AlignRight)
        TRegraLayout::ValorMoeda(rotulo);
    return rotulo;
}

// ",0.00;", at most 14 characters; a typed "-" is refused.
inline TCurrencyEdit* Moeda(QWidget* pai, const char* nome)
{
    auto* edit = new TCurrencyEdit(pai);
    edit->setObjectName(nome);
    edit->SetDisplayFormat(",0.00;");
    edit->SetMaxLength(14);
    edit->SetSomentePositivo(true);
    TRegraLayout::Valor(edit);
    return edit;
}

inline void Total(TBevelLabel* rotulo, double valor)
{
    rotulo->BLabel()->setText(Q(Formatador::FormatarValor(valor)));
}

// Selects the row of the code (none when absent) without running the box's handlers and
// returns its description ("" when absent).
inline std::string SelecionarCodigo(TGridBox& caixa, const std::string& codigo)
{
    const QSignalBlocker bloqueio(&caixa);
    const int linha = codigo.empty() ? -1 : caixa.LocalizarItem(0, codigo);
    caixa.SetItemIndex(linha);
    caixa.setText(Q(codigo));
    return linha >= 0 ? caixa.ObterTextoCelula(linha, 1) : std::string();
}

// Shows the code's row and description (empty for no code, `invalido` for a code not in the
// table); true when the code is a row.
inline bool ExibirCodigo(TGridBox& caixa, TBevelLabel& bevel, const std::string& codigo, const char* invalido)
{
    const std::string descricao = SelecionarCodigo(caixa, codigo);
    bevel.BLabel()->setText(!descricao.empty() ? Q(descricao) : codigo.empty() ? QString() : QString(invalido));
    return !descricao.empty();
}

// The code typed in the box (blanks trimmed).
inline std::string CodigoDigitado(const TGridBox& caixa)
{
    return TClasseStr::NormalizarEspacos(S(caixa.text()));
}

// A complete code typed or chosen (two characters): its row and description are shown; a code
// not in the table shows `invalido` beside the box and raises it. Nothing for a shorter text.
inline std::optional<std::string> CodigoCompleto(TGridBox& caixa, TBevelLabel& bevel, const char* invalido)
{
    const std::string codigo = CodigoDigitado(caixa);
    if (Utf8::Comprimento(codigo) != 2)
        return std::nullopt;
    if (!ExibirCodigo(caixa, bevel, codigo, invalido))
        throw EErroKiru(invalido);
    return codigo;
}

// Leaving a coded box: a text that differs from the stored code must be a row of the table
// (else `invalido` beside the box and raised); the new code is returned, nothing when unchanged.
inline std::optional<std::string> SairCodigo(TGridBox& caixa, TBevelLabel& bevel, const std::string& guardado,
                                             const char* invalido)
{
    const std::string codigo = CodigoDigitado(caixa);
    if (codigo == guardado)
        return std::nullopt;
    if (!ExibirCodigo(caixa, bevel, codigo, invalido) || codigo.empty()) {
        bevel.BLabel()->setText(invalido);
        throw EErroKiru(invalido);
    }
    return codigo;
}

// Keys a description memo refuses: Enter (it does not break lines) and text beyond `maximo`
// characters.
inline bool RecusarTecla(const QPlainTextEdit& memo, QEvent* evento, int maximo)
{
    if (evento->type() != QEvent::KeyPress)
        return false;
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter)
        return true;
    const bool texto = !tecla->text().isEmpty() && tecla->text().at(0).isPrint();
    return texto && memo.toPlainText().size() >= maximo && !memo.textCursor().hasSelection();
}

// Applies RecusarTecla to the memo that owns it.
class FiltroMemo : public QObject {
public:
    FiltroMemo(QPlainTextEdit* memo, int maximo) : QObject(memo), memo_(memo), maximo_(maximo) {}
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        return objeto == memo_ && RecusarTecla(*memo_, evento, maximo_);
    }

private:
    QPlainTextEdit* memo_;
    int maximo_;
};

// A description memo that Tab leaves, with the keys of RecusarTecla refused.
inline QPlainTextEdit* Memo(QWidget* pai, const char* nome, int maximo)
{
    auto* memo = new QPlainTextEdit(pai);
    memo->setObjectName(nome);
    memo->setTabChangesFocus(true);
    memo->installEventFilter(new FiltroMemo(memo, maximo));
    return memo;
}

} // namespace ControlesRegistro
