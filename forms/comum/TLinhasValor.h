#pragma once
// Numbered money lines laid out in a grid: a number, a caption, then a money edit bound to a
// getter and a setter, or a read-only value box fed by a getter (computed lines, totals and the
// summaries, which hold only these). Beside a line may stand one more control (an auxiliary
// table's button). Headings split the lines into groups.
//
//   TLinhasValor linhas(this, [this](TCampo c) { Vincular(std::move(c)); });
//   linhas.Grupo("IMPOSTO PAGO");
//   ce = linhas.Valor({"01.", "Imposto Complementar", "ceImpComplemen", 4501},
//                     [this] { return decl_->GetImpostoComplementar(); },
//                     [this](double v) { decl_->SetImpostoComplementar(v); });
//   linhas.Calculado({"", "TOTAL", "blTotal"}, [this] { return decl_->CalcularTotal(); });
//   linhas.AtualizarCalculados();

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QString>

#include "forms/comum/TFicha.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;
class TBevelLabel;
class TCurrencyEdit;

// What a line shows: its number ("01."), its caption, the object name of its value control and
// the help context of that control (0: none).
struct TRotuloLinha {
    QString Numero;
    QString Rotulo;
    const char* Nome = "";
    int Ajuda = 0;
};

class TLinhasValor {
public:
    using Vinculador = std::function<void(TCampo)>;

    // Lines are added to a grid layout of `pai` (made when it has none). Typed lines are bound
    // through `vincular`; without it only read-only lines can be made.
    explicit TLinhasValor(QWidget* pai, Vinculador vincular = {});

    QGridLayout* Grade() const { return grade_; }
    QWidget* Pai() const { return pai_; }
    // The next free row of the grid.
    int Linha() const { return linha_; }

    // A bold heading over the following lines.
    QLabel* Grupo(const QString& titulo);
    // A paragraph across the grid.
    QLabel* Texto(const QString& texto, bool negrito = false);
    // A typed money line. Format ",0.00;" (",0.00;-,0.00" shows negatives), at most 14
    // characters; `negativos` lets "-" be typed. Pending-item labels point at the edit. The
    // binding's error policy shows the stored value again and keeps the focus.
    TCurrencyEdit* Valor(const TRotuloLinha& linha, std::function<double()> ler, std::function<void(double)> gravar,
                         std::vector<std::string> pendencias = {}, const char* formato = ",0.00;",
                         bool negativos = false);
    // A read-only line, refreshed by AtualizarCalculados.
    TBevelLabel* Calculado(const TRotuloLinha& linha, std::function<double()> ler);
    // A computed line in a money edit: read-only, out of the Tab chain, the button-face colour
    // (Digitavel), its sign shown; refreshed by AtualizarCalculados.
    TCurrencyEdit* CaixaCalculada(const TRotuloLinha& linha, std::function<double()> ler,
                                  const char* formato = ",0.00;-,0.00");
    // Puts a control beside the last line added.
    void AoLado(QWidget* controle);
    // Any control as a line of its own (a description edit, a spin edit); a money box is
    // right-aligned with the others. A control wider than a money box stands below its caption,
    // across the line, so that it never widens the column the money boxes share, nor the lines
    // past a narrow view.
    void Controle(const TRotuloLinha& linha, QWidget* controle);
    // A control across the grid (a panel, a frame).
    void Largo(QWidget* controle);
    // Rows left empty below the lines take the spare height.
    void Fechar();

    // Shows every read-only line's getter; a getter that fails leaves its box as it was.
    void AtualizarCalculados();

    // The number and the caption of the line of a control (no number for a line made without one).
    struct Rotulos {
        QLabel* Numero = nullptr;
        QLabel* Rotulo = nullptr;
    };
    Rotulos RotulosDe(const QWidget* controle) const;

    // The binding of a money edit: shows the getter's value; on exit an empty box stores 0, a
    // text that is no number is refused (the stored value stays and the user is told).
    static TCampo CampoValor(TCurrencyEdit* edit, std::function<double()> ler, std::function<void(double)> gravar,
                             std::vector<std::string> pendencias = {},
                             TAoErrar aoErrar = TAoErrar::Restaurar);
    // The edit's value, refusing a non-empty text that is no number (EErroKiru).
    static double LerValor(TCurrencyEdit& edit);
    // A money edit as the sheets use it, and a right-aligned value box showing "0,00".
    static TCurrencyEdit* NovaEdicao(QWidget* pai, const char* nome, const char* formato = ",0.00;",
                                     bool negativos = false);
    static TBevelLabel* NovoRotuloValor(QWidget* pai, const char* nome);
    // A caption that wraps as a line's does, so that it stands beside its box in a narrow view.
    static QLabel* NovoRotulo(const QString& texto, QWidget* pai);
    static void ExibirValor(TBevelLabel& rotulo, double valor);
    // Enables a control with the window colour, or disables it with the button-face colour.
    static void Habilitar(QWidget& controle, bool habilitado);
    // Lets an edit be typed in, with the window colour; or makes it only show a computed or locked
    // value: read-only, button-face colour, out of the Tab chain, and still focused by a click, so
    // that F1 there shows its help.
    static void Digitavel(QLineEdit& edit, bool digitavel);

private:
    // Numbers and captions the line of `controle`; a money box is right-aligned in its column
    // (Qt::AlignRight), so the boxes of a column end at one edge whatever their width. A control
    // `abaixo` stands below its caption across the line, as wide as the view lets it be.
    void Rotular(const TRotuloLinha& linha, QWidget* controle, Qt::Alignment horizontal = {}, bool abaixo = false);
    // The control's background: the window colour, or the button face.
    static void Fundo(QWidget& controle, bool janela);

    struct Calculada {
        std::function<void(double)> Mostrar;
        std::function<double()> Ler;
    };

    QWidget* pai_;
    QGridLayout* grade_;
    Vinculador vincular_;
    std::vector<Calculada> calculadas_;
    std::vector<std::pair<const QWidget*, Rotulos>> rotulos_;
    QWidget* ultimo_ = nullptr;
    // The width of the value column, as wide as the widest control beside a caption.
    std::shared_ptr<int> coluna_ = std::make_shared<int>(0);
    int linha_ = 0;
};
