#pragma once
// The editable value grid of the monthly and herd sheets. A rectangle of its cells takes
// amounts typed by the user; the other cells are captions or values computed from the model
// (a total row or column). The grid is its own editor: a cell entered by a move is replaced by
// the first key typed, as a selected text would be.
//
// Keys: digits and "," while the cell holds fewer than 14 characters (a second "," is
// dropped), "." and "#" always, Backspace; every other key is dropped. A text that is no longer
// a valid amount loses the character just typed with "Valor Inválido!". In a cell being edited
// (typed into since it was entered) Home and End move the cursor to the ends of the text, keys
// are typed at the cursor, Backspace and Delete take the character before and after it. Tab,
// Enter and Right move to the next cell along the row, Shift+Tab and Left back, Down and Up
// along the column, Home and End (not editing), Page Up and Page Down to the ends of the row or
// the column, all wrapping inside the rectangle.
// Ctrl+Tab and Ctrl+Shift+Tab leave the grid for the next and the previous control; the other
// Ctrl keys are the main window's grid commands and are left to the sheet.
//
// Leaving a cell (any move, a click, a drop) first stores it: an empty cell is 0,00, a value
// that differs from the model's goes through Gravar; a model exception refuses it, its message
// is shown, the cell shows the model's value again and the move does not happen. A click on a
// cell outside the rectangle leaves the grid with no current cell: nothing typed lands in a cell
// the user did not choose, and the next move starts at the first cell. Esc puts the current
// cell's stored value back. A calculator value dragged over the grid runs nothing; dropped on a
// cell it is written there and stored.
//
//   grade->Ler = [this](int c, int r) { return Mes(r)->GetRendPF(); };
//   grade->Gravar = [this](int c, int r, double v) { Mes(r)->SetRendPF(v); };
//   grade->Calcular = [this](int c, int r) -> std::optional<double> { ... total row ... };

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include <QFont>
#include <QStringList>
#include <QTableWidget>

struct TAreaGrade {
    int PrimeiraColuna = 1;
    int PrimeiraLinha = 1;
    int UltimaColuna = 1;
    int UltimaLinha = 1;

    bool Contem(int coluna, int linha) const
    {
        return coluna >= PrimeiraColuna && coluna <= UltimaColuna && linha >= PrimeiraLinha && linha <= UltimaLinha;
    }
};

class TGradeValores : public QTableWidget {
    Q_OBJECT
public:
    TGradeValores(int colunas, int linhas, TAreaGrade area, QWidget* pai = nullptr);
    // The twelve months: the captions in row 0, "Jan" to "Dez" in column 0, the totals in row 13
    // under `rotuloTotal`; months x value columns are editable; painted as the monthly grids are
    // (the totals row fixed with `totalFixo`).
    static TGradeValores* Mensal(const QStringList& cabecalhos, const QString& rotuloTotal, bool totalFixo,
                                 QWidget* pai = nullptr);

    // The model's value of an editable cell.
    std::function<double(int coluna, int linha)> Ler;
    // Checks and stores the value of an editable cell; a model exception refuses it.
    std::function<void(int coluna, int linha, double valor)> Gravar;
    // The value of a computed cell; none for a cell that is not computed.
    std::function<std::optional<double>(int coluna, int linha)> Calcular;
    // Run after a value was stored (the sheet's modified flag, the pending-item panel).
    std::function<void()> AposGravar;
    // Shows the message of a refused value (an error box when not set).
    std::function<void(const std::string& mensagem)> MostrarRecusa;
    // Paints a cell (the grid's own painting when not set).
    std::function<void(QPainter& painter, int coluna, int linha, const QRect& area, bool selecionada)> Pintar;
    // The font Pintar writes a cell's text in (the grid's own when not set): the column widths
    // and the test of a cut value measure in it.
    std::function<QFont(int coluna, int linha)> Fonte;

    // Without scroll bars, exactly as large as its rows and columns. The columns from the
    // rectangle's first on hold amounts: each is made wide enough for the widest amount
    // (TRegraLayout::MaiorValorCelula) in the fonts of its cells below the header. A wider value
    // is painted cut, with "…", and shows whole in a tooltip.
    void AjustarTamanho();
    // The font a cell's text is written in.
    QFont FonteCelula(int coluna, int linha) const;

    const TAreaGrade& Area() const { return area_; }
    QString Texto(int coluna, int linha) const;
    void SetTexto(int coluna, int linha, const QString& texto);
    int ColunaAtual() const { return currentColumn(); }
    int LinhaAtual() const { return currentRow(); }

    // Shows every editable and computed cell from the model; the current cell stays, or the
    // grid stays without one.
    void Exibir();
    void AtualizarCalculados();
    // The cell-leaving steps of the current cell; false when its value was refused.
    bool ConfirmarCelula();
    // Leaving the grid: every cell the user changed is stored on its own, so a refused cell
    // neither stops the others nor writes over the model (it shows the model's value again).
    // False when some cell was refused.
    bool GravarTodas();
    // The cell-leaving steps of the current cell, then the cell is selected; false when the
    // current cell's value was refused.
    bool IrPara(int coluna, int linha);
    // Selects a cell of the rectangle without leaving the current one (a load, a pending item);
    // a cell outside the rectangle is ignored. With the focus in the grid, the sheet scrolls
    // to the cell.
    void Selecionar(int coluna, int linha);
    // The rectangle's first cell becomes current (the grid of a sheet being opened).
    void IrParaPrimeira() { Selecionar(area_.PrimeiraColuna, area_.PrimeiraLinha); }
    // Whether the user changed the cell's text since it was last shown or stored.
    bool Editada(int coluna, int linha) const { return editadas_.count({coluna, linha}) > 0; }
    // Every cell of the row in the rectangle becomes 0 and is stored.
    void ZerarLinha(int linha);

    // The amount a cell's text holds, when it is one: "1.234,56" and "" (0) are; "-1" is not.
    static std::optional<double> LerValor(const QString& texto);
    // Whether the text typed so far may still become an amount (at most 11 integer digits, fewer
    // than 3 decimals).
    static bool TextoValido(const QString& texto);
    static QString Formatar(double valor);

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;
    void dragEnterEvent(QDragEnterEvent* evento) override;
    void dragMoveEvent(QDragMoveEvent* evento) override;
    void dropEvent(QDropEvent* evento) override;

private:
    friend class TDelegadoGradeValores;
    void Teclar(QKeyEvent* evento);
    void Digitar(QChar caractere);
    // Where keys are typed in the text of the cell being edited (0 when the next key replaces it).
    int Cursor(const QString& texto) const;
    bool GravarCelula(int coluna, int linha);
    void Restaurar(int coluna, int linha);
    void Editar(int coluna, int linha, const QString& texto);
    bool AceitaSoltar(const QPoint& posicao) const;
    void Soltar(const QPoint& posicao, const QString& texto);
    QTableWidgetItem* Item(int coluna, int linha);
    // A click outside the rectangle: no cell takes what is typed next.
    void SemCelulaAtual();
    // Scrolls the sheet around the grid (the grid may be wider than its view) to the cell.
    void MostrarNaFicha(int coluna, int linha);

    TAreaGrade area_;
    bool substituir_ = true;
    int cursor_ = 0;
    std::set<std::pair<int, int>> editadas_;
};
