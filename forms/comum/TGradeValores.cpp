/*
 * Money cells edited in place by keys, with no cell editor: each key rewrites the cell's text, and
 * the delegate paints a text cursor where cursor_ puts it. Cells inside area_ show the values read
 * through Ler and written through Gravar. The other cells show what Calcular returns and are
 * recomputed after each write. Cells typed in are kept in editadas_ until GravarCelula parses
 * them, writes them and shows the stored value again. substituir_ means the next key replaces the
 * whole text. Exibir must run before the first display.
 */
#include "forms/comum/TGradeValores.h"

#include <algorithm>

#include <QApplication>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QStyledItemDelegate>

#include "forms/comum/TFrameGenerico.h"
#include "model/erros/Excecoes.h"
#include "model/erros/TMsgErro.h"
#include "model/util/Formatador.h"
#include "model/util/TClasseStr.h"
#include "widgets/TClasseStrQt.h"
#include "widgets/TDicaTextoCortado.h"
#include "widgets/TGUITools.h"
#include "widgets/TRegraLayout.h"
#include "widgets/TTratadorExcecoes.h"
#include "widgets/TfrmCalculadora.h"

namespace {

// Digits and commas are refused once the text is this long; '.' and '#' are still inserted and
// left to TextoValido.
constexpr int kMaximoCaracteres = 14;
// The room the grid's painting leaves left of a cell's text.
constexpr int kMargemCelula = 2;
const char* const kValorInvalido = "Valor Inválido!";

} // namespace

// With a Pintar callback the grid draws each cell itself, and this delegate adds the text cursor
// to the current cell. Without one, cells are painted the standard way.
class TDelegadoGradeValores : public QStyledItemDelegate {
public:
    explicit TDelegadoGradeValores(TGradeValores* grade) : QStyledItemDelegate(grade), grade_(grade) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override
    {
        if (!grade_->Pintar) {
            QStyledItemDelegate::paint(painter, opcao, indice);
            return;
        }
        // Taken from the current cell, not the selection model, so after SemCelulaAtual (row and
        // column -1) no cell is drawn as selected.
        const bool selecionada = indice.row() == grade_->currentRow() && indice.column() == grade_->currentColumn();
        grade_->Pintar(*painter, indice.column(), indice.row(), opcao.rect, selecionada);
        if (selecionada)
            PintarCursor(*painter, indice.column(), indice.row(), opcao.rect);
    }

    // The width the grid's own painting needs to show the cell's text whole.
    QSize sizeHint(const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override
    {
        const QSize base = QStyledItemDelegate::sizeHint(opcao, indice);
        if (!grade_->Pintar)
            return base;
        const QFontMetrics medidas(grade_->FonteCelula(indice.column(), indice.row()));
        return {TClasseStrQt::LarguraNaCelula(medidas, indice.data().toString(), kMargemCelula), base.height()};
    }

private:
    // The cursor of the cell being edited, where its right-aligned text puts it.
    void PintarCursor(QPainter& painter, int coluna, int linha, const QRect& area) const
    {
        // In replace mode there is no insertion point, since the next key replaces the text;
        // without focus nothing is being typed.
        if (grade_->substituir_ || !grade_->hasFocus())
            return;
        const QString texto = grade_->Texto(coluna, linha);
        const QFontMetrics medidas(grade_->FonteCelula(coluna, linha));
        // The text is right-aligned, so the cursor stands left of the text after it. Example:
        // "12,5" with the cursor at 2 puts x at the right edge less the width of ",5".
        const int x = area.right() + 1 - TClasseStrQt::LarguraNaCelula(medidas, texto.mid(grade_->Cursor(texto)), 0);
        // Centred vertically, but never nearer the top than kMargemCelula.
        const int topo = area.top() + std::max(kMargemCelula, (area.height() - medidas.height()) / 2);
        painter.save();
        painter.setPen(QApplication::palette().color(QPalette::HighlightedText));
        painter.drawLine(x, topo, x, topo + medidas.height() - 1);
        painter.restore();
    }

    TGradeValores* grade_;
};

// Every cell gets an item at construction, so Item and Texto find one at any valid position.
// Editing never opens an editor: all keys go to Teclar.
TGradeValores::TGradeValores(int colunas, int linhas, TAreaGrade area, QWidget* pai)
    : QTableWidget(linhas, colunas, pai), area_(area)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(true);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setItemDelegate(new TDelegadoGradeValores(this));
    TDicaTextoCortado::Instalar(this);
    for (int r = 0; r < linhas; ++r)
        for (int c = 0; c < colunas; ++c) {
            auto* item = new QTableWidgetItem;
            // Only cells of the area can be selected; the others stay enabled so that they paint
            // normally.
            item->setFlags(area_.Contem(c, r) ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::ItemIsEnabled);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            setItem(r, c, item);
        }
    // The grid opens at the area's first cell.
    setCurrentCell(area_.PrimeiraLinha, area_.PrimeiraColuna);
}

// Builds a 14-row grid: row 0 holds the headings, the months are filled in by TGUITools and row 13
// holds the total's label in column 0. The grid paints and chooses fonts through TGUITools;
// totalFixo is passed on to the painting.
TGradeValores* TGradeValores::Mensal(const QStringList& cabecalhos, const QString& rotuloTotal, bool totalFixo,
                                     QWidget* pai)
{
    const int colunas = static_cast<int>(cabecalhos.size());
    auto* grade = new TGradeValores(colunas, 14, {1, 1, colunas - 1, 12}, pai);
    for (int c = 0; c < colunas; ++c) grade->SetTexto(c, 0, cabecalhos[c]);
    TGUITools::PreencherMeses(*grade, 0, 1);
    grade->SetTexto(0, 13, rotuloTotal);
    grade->Pintar = [grade, totalFixo](QPainter& painter, int c, int r, const QRect& area, bool selecionada) {
        TGUITools::DesenharCelulaGradeMensal(painter, *grade, selecionada ? 2 : 3, c, r, area, totalFixo);
    };
    grade->Fonte = [grade](int c, int r) {
        // The font depends on the cell's on-screen rectangle, so it can change when the columns
        // are resized.
        return TGUITools::FonteCelulaGradeMensal(*grade, c, r, grade->visualRect(grade->model()->index(r, c)));
    };
    return grade;
}

void TGradeValores::AjustarTamanho()
{
    // The grid is given the size of all its rows and columns, so it never scrolls itself; the
    // scroll area around the sheet does.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int c = area_.PrimeiraColuna; c < columnCount(); ++c)
        for (int r = area_.PrimeiraLinha; r < rowCount(); ++r) {
            // A cell is its column less the grid line.
            const int valor = TClasseStrQt::LarguraNaCelula(QFontMetrics(FonteCelula(c, r)),
                                                            TRegraLayout::MaiorValorCelula, kMargemCelula) +
                              (showGrid() ? 1 : 0);
            // Columns are only widened, never narrowed. Each must hold the widest value the layout
            // allows, in that cell's font, plus a pixel for the grid line.
            if (columnWidth(c) < valor)
                setColumnWidth(c, valor);
        }
    int largura = 2 * frameWidth();
    int altura = 2 * frameWidth();
    for (int c = 0; c < columnCount(); ++c) largura += columnWidth(c);
    for (int r = 0; r < rowCount(); ++r) altura += rowHeight(r);
    setFixedSize(largura, altura);
}

QFont TGradeValores::FonteCelula(int coluna, int linha) const
{
    return Fonte ? Fonte(coluna, linha) : font();
}

QTableWidgetItem* TGradeValores::Item(int coluna, int linha)
{
    return item(linha, coluna);
}

QString TGradeValores::Texto(int coluna, int linha) const
{
    const QTableWidgetItem* celula = item(linha, coluna);
    return celula ? celula->text() : QString();
}

void TGradeValores::SetTexto(int coluna, int linha, const QString& texto)
{
    if (QTableWidgetItem* celula = Item(coluna, linha))
        celula->setText(texto);
}

QString TGradeValores::Formatar(double valor)
{
    return QString::fromStdString(Formatador::FormatarValor(valor));
}

// Any minus sign is refused. A text that is empty once the mask is removed reads as 0, so an
// emptied cell stores zero. Otherwise ',' is the decimal separator.
std::optional<double> TGradeValores::LerValor(const QString& texto)
{
    const QString aparado = texto.trimmed();
    if (aparado.contains('-') || !TextoValido(aparado))
        return std::nullopt;
    const std::string numero = TClasseStr::RemoverMascara(aparado.toStdString());
    if (numero.empty())
        return 0.0;
    return TClasseStr::ConverterTextoEmValor(numero, ',');
}

bool TGradeValores::TextoValido(const QString& texto)
{
    // An empty text is valid. An exception from the validator counts as invalid rather than
    // leaving this method.
    std::string numero = TClasseStr::RemoverMascara(texto.trimmed().toStdString());
    if (numero.empty())
        return true;
    // A comma typed first or last is an amount still being typed.
    if (numero.front() == ',')
        numero.insert(numero.begin(), '0');
    if (numero.back() == ',')
        numero += '0';
    try {
        return TClasseStr::EhValorMonetarioValido(numero);
    } catch (const std::exception&) {
        return false;
    }
}

void TGradeValores::Exibir()
{
    // Pending edits are dropped, every area cell shows the stored value again, and the next key
    // replaces the text.
    editadas_.clear();
    for (int r = area_.PrimeiraLinha; r <= area_.UltimaLinha; ++r)
        for (int c = area_.PrimeiraColuna; c <= area_.UltimaColuna; ++c) SetTexto(c, r, Formatar(Ler(c, r)));
    AtualizarCalculados();
    substituir_ = true;
}

void TGradeValores::AtualizarCalculados()
{
    // Only cells outside the area are touched; when Calcular returns nothing, that cell keeps its
    // text.
    if (!Calcular)
        return;
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (!area_.Contem(c, r))
                if (const std::optional<double> valor = Calcular(c, r))
                    SetTexto(c, r, Formatar(*valor));
}

void TGradeValores::Restaurar(int coluna, int linha)
{
    // Clears the edit mark and shows the stored value, formatted.
    editadas_.erase({coluna, linha});
    SetTexto(coluna, linha, Formatar(Ler(coluna, linha)));
}

void TGradeValores::Editar(int coluna, int linha, const QString& texto)
{
    SetTexto(coluna, linha, texto);
    editadas_.insert({coluna, linha});
}

int TGradeValores::Cursor(const QString& texto) const
{
    // cursor_ may be left over from a longer text in another cell, so it is clamped to this text's
    // length.
    return substituir_ ? 0 : std::clamp(cursor_, 0, static_cast<int>(texto.size()));
}

// Returns true for cells outside the area and for cells not edited (which just show the stored
// value again). It returns false when the text does not parse or Gravar throws Ekiru or EInvalido;
// in either case the stored value is shown again.
bool TGradeValores::GravarCelula(int coluna, int linha)
{
    if (!area_.Contem(coluna, linha))
        return true;
    if (!Editada(coluna, linha)) {
        Restaurar(coluna, linha);
        return true;
    }
    const std::optional<double> valor = LerValor(Texto(coluna, linha));
    if (!valor) {
        Restaurar(coluna, linha);
        TMsgErro::MostrarErro(kValorInvalido);
        return false;
    }
    const double anterior = Ler(coluna, linha);
    // Compared as displayed, so typing 5 over a stored 5,00 writes nothing, and neither the
    // computed cells nor AposGravar run.
    if (Formatar(*valor) != Formatar(anterior)) {
        try {
            Gravar(coluna, linha, *valor);
        } catch (const Ekiru& e) {
            Restaurar(coluna, linha);
            MostrarRecusa ? MostrarRecusa(e.what()) : TMsgErro::MostrarErro(e.what());
            return false;
        } catch (const EInvalido& e) {
            Restaurar(coluna, linha);
            MostrarRecusa ? MostrarRecusa(e.what()) : TMsgErro::MostrarErro(e.what());
            return false;
        }
        AtualizarCalculados();
        if (AposGravar)
            AposGravar();
    }
    // Restaurar also runs on success: the edit mark goes, and the cell shows the value as stored
    // and formatted, not as typed.
    Restaurar(coluna, linha);
    return true;
}

bool TGradeValores::ConfirmarCelula()
{
    // Set first, so the next key in the cell replaces its text whether or not the write succeeds.
    substituir_ = true;
    return GravarCelula(currentColumn(), currentRow());
}

bool TGradeValores::GravarTodas()
{
    bool todas = true;
    // Iterates over a copy, because GravarCelula erases from editadas_ through Restaurar.
    const auto editadas = editadas_;
    // GravarCelula comes before &&, so every edited cell is still written after one has failed.
    for (const auto& [c, r] : editadas) todas = GravarCelula(c, r) && todas;
    substituir_ = true;
    return todas;
}

bool TGradeValores::IrPara(int coluna, int linha)
{
    // A refused value keeps the current cell where it is.
    if (!ConfirmarCelula())
        return false;
    Selecionar(coluna, linha);
    return true;
}

void TGradeValores::Selecionar(int coluna, int linha)
{
    // Cells outside the area are ignored. The sheet scrolls to the cell only when the grid has the
    // focus, so selecting from code does not move the view.
    if (!area_.Contem(coluna, linha))
        return;
    setCurrentCell(linha, coluna);
    substituir_ = true;
    viewport()->update();
    if (hasFocus())
        MostrarNaFicha(coluna, linha);
}

void TGradeValores::SemCelulaAtual()
{
    // A click outside the area leaves no current cell; the next moving key then starts at the
    // area's first cell.
    setCurrentCell(-1, -1);
    viewport()->update();
}

void TGradeValores::MostrarNaFicha(int coluna, int linha)
{
    const auto mostrar = [this, linha](int c) {
        // A 2-pixel margin around the cell is brought into view with it.
        TFrameGenerico::MostrarNaRolagem(*viewport(), visualRect(model()->index(linha, c)).adjusted(-2, -2, 2, 2));
    };
    mostrar(coluna);
    // At the first column the user types in, the row's heading (the month) left of it too.
    if (coluna == area_.PrimeiraColuna)
        mostrar(0);
}

void TGradeValores::ZerarLinha(int linha)
{
    for (int c = area_.PrimeiraColuna; c <= area_.UltimaColuna; ++c) {
        Editar(c, linha, Formatar(0));
        GravarCelula(c, linha);
    }
}

void TGradeValores::keyPressEvent(QKeyEvent* evento)
{
    // Not the view's focusNextPrevChild, which moves among the cells.
    if (const std::optional<bool> proximo = TGUITools::SaidaDaGrade(*evento)) {
        QWidget::focusNextPrevChild(*proximo);
        return;
    }
    // Control and Alt combinations are ignored here, so they reach the parent widgets.
    if (evento->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        evento->ignore();
        return;
    }
    evento->accept();
    // An exception raised while handling the key is caught by TTratadorExcecoes and does not leave
    // the event handler.
    TTratadorExcecoes::Executar([&] { Teclar(evento); });
}

void TGradeValores::Teclar(QKeyEvent* evento)
{
    const int c = currentColumn();
    const int r = currentRow();
    const TAreaGrade& a = area_;
    // With no current cell (a click on a computed cell) a move starts at the first cell.
    const bool naArea = a.Contem(c, r);
    // Every move goes through IrPara, so the cell being left is written first; if its value is
    // refused, the current cell stays.
    auto mover = [this, naArea](CelulaGrade destino) {
        if (!naArea)
            destino = {area_.PrimeiraColuna, area_.PrimeiraLinha};
        IrPara(destino.Coluna, destino.Linha);
    };
    switch (evento->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Right:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Tab, Right and Enter step through the cells row by row; Shift+Tab steps backwards.
        if (evento->key() == Qt::Key_Tab && (evento->modifiers() & Qt::ShiftModifier))
            mover(TClasseStr::CelulaAnteriorLinha(c, r, a.UltimaColuna, a.UltimaLinha, a.PrimeiraColuna, a.PrimeiraLinha));
        else
            mover(TClasseStr::ProximaCelulaLinha(c, r, a.UltimaColuna, a.UltimaLinha, a.PrimeiraColuna, a.PrimeiraLinha));
        return;
    case Qt::Key_Backtab:
    case Qt::Key_Left:
        mover(TClasseStr::CelulaAnteriorLinha(c, r, a.UltimaColuna, a.UltimaLinha, a.PrimeiraColuna, a.PrimeiraLinha));
        return;
    case Qt::Key_Down:
        mover(TClasseStr::ProximaCelulaColuna(c, r, a.UltimaColuna, a.UltimaLinha, a.PrimeiraColuna, a.PrimeiraLinha));
        return;
    case Qt::Key_Up:
        mover(TClasseStr::CelulaAnteriorColuna(c, r, a.UltimaColuna, a.UltimaLinha, a.PrimeiraColuna, a.PrimeiraLinha));
        return;
    case Qt::Key_Home:
    case Qt::Key_End:
        // In a cell being edited they move in the text, as in a money box.
        if (naArea && !substituir_) {
            // Home and End move the text cursor; viewport()->update() redraws it, since no edit
            // changed the text.
            cursor_ = evento->key() == Qt::Key_Home ? 0 : static_cast<int>(Texto(c, r).size());
            viewport()->update();
        } else if (evento->key() == Qt::Key_Home) {
            mover({a.PrimeiraColuna, r});
        } else {
            mover({a.UltimaColuna, r});
        }
        return;
    case Qt::Key_PageUp: mover({c, a.PrimeiraLinha}); return;
    case Qt::Key_PageDown: mover({c, a.UltimaLinha}); return;
    case Qt::Key_Escape:
        // The stored value back, replaced by the next key, as in a money box.
        if (naArea)
            Restaurar(c, r);
        substituir_ = true;
        return;
    case Qt::Key_Backspace: {
        if (!naArea)
            return;
        // In replace mode the cell starts from an empty text, so Backspace on a freshly entered
        // cell empties it, and that is stored as 0 when committed.
        QString texto = substituir_ ? QString() : Texto(c, r);
        const int posicao = Cursor(texto);
        if (posicao > 0)
            texto.remove(posicao - 1, 1);
        Editar(c, r, texto);
        // Clamped at 0, so at the start of the text the cursor stays put.
        cursor_ = std::max(posicao - 1, 0);
        substituir_ = false;
        return;
    }
    case Qt::Key_Delete: {
        // Only in a cell being edited: the character after the cursor.
        if (!naArea || substituir_)
            return;
        QString texto = Texto(c, r);
        // The cursor stays where it is. At the end of the text nothing is removed, but the cell is
        // still marked edited.
        texto.remove(Cursor(texto), 1);
        Editar(c, r, texto);
        return;
    }
    default:
        if (evento->text().size() == 1)
            Digitar(evento->text().at(0));
        return;
    }
}

void TGradeValores::Digitar(QChar caractere)
{
    const int c = currentColumn();
    const int r = currentRow();
    if (!area_.Contem(c, r))
        return;
    const QString atual = substituir_ ? QString() : Texto(c, r);
    // '.' and '#' skip the length and comma checks; any other character that is not a digit or
    // comma is dropped.
    const bool sempre = caractere == '.' || caractere == '#';
    const bool limitado = caractere.isDigit() || caractere == ',';
    if (!sempre && !limitado)
        return;
    // A second comma is always refused.
    if (limitado && (atual.size() >= kMaximoCaracteres || (caractere == ',' && atual.contains(','))))
        return;
    const int posicao = Cursor(atual);
    QString texto = atual;
    texto.insert(posicao, caractere);
    substituir_ = false;
    // Example: "12" with the cursor at 2 and ',' typed gives "12,", which is checked as "12,0": it
    // is accepted and the cursor moves to 3.
    if (TextoValido(texto)) {
        Editar(c, r, texto);
        cursor_ = posicao + 1;
        return;
    }
    // A rejected key leaves the cell with the text it had before the key (empty in replace mode),
    // the cursor unchanged and an error shown.
    Editar(c, r, atual);
    cursor_ = posicao;
    TMsgErro::MostrarErro(kValorInvalido);
}

void TGradeValores::mousePressEvent(QMouseEvent* evento)
{
    // The base class is not called, so a click does not select in the view's own way. A click in
    // the area commits the current cell and moves there; a click elsewhere commits it and leaves
    // no current cell.
    setFocus(Qt::MouseFocusReason);
    const QModelIndex indice = indexAt(evento->position().toPoint());
    TTratadorExcecoes::Executar([&] {
        if (indice.isValid() && area_.Contem(indice.column(), indice.row()))
            IrPara(indice.column(), indice.row());
        else if (ConfirmarCelula())
            SemCelulaAtual();
    });
}

// Left empty, so dragging the mouse selects nothing and a double click opens nothing.
void TGradeValores::mouseMoveEvent(QMouseEvent*) {}

void TGradeValores::mouseDoubleClickEvent(QMouseEvent*) {}

bool TGradeValores::AceitaSoltar(const QPoint& posicao) const
{
    const QModelIndex indice = indexAt(posicao);
    // Only cells of the area take a drop, and only where the calculator's drag check accepts the
    // position.
    return indice.isValid() && area_.Contem(indice.column(), indice.row()) &&
           TfrmCalculadora::StringGridDragOver(const_cast<TGradeValores*>(this), posicao);
}

void TGradeValores::dragEnterEvent(QDragEnterEvent* evento)
{
    // Any text is accepted on entry so that move events follow; the cell is checked there.
    if (evento->mimeData()->hasText())
        evento->acceptProposedAction();
    else
        evento->ignore();
}

// Only tells whether the cell takes the value: nothing is stored while dragging.
void TGradeValores::dragMoveEvent(QDragMoveEvent* evento)
{
    if (evento->mimeData()->hasText() && AceitaSoltar(evento->position().toPoint()))
        evento->acceptProposedAction();
    else
        evento->ignore();
}

void TGradeValores::dropEvent(QDropEvent* evento)
{
    const QPoint posicao = evento->position().toPoint();
    if (!evento->mimeData()->hasText() || !AceitaSoltar(posicao)) {
        evento->ignore();
        return;
    }
    evento->acceptProposedAction();
    const QString texto = evento->mimeData()->text();
    TTratadorExcecoes::Executar([&] { Soltar(posicao, texto); });
}

void TGradeValores::Soltar(const QPoint& posicao, const QString& texto)
{
    // The cell being edited is committed first; if its value is refused, the drop does nothing.
    if (!ConfirmarCelula())
        return;
    TfrmCalculadora::StringGridDragDrop(this, posicao, texto);
    // The current cell is marked edited and committed, so whatever the drop left there is parsed
    // and written like typed text.
    editadas_.insert({currentColumn(), currentRow()});
    ConfirmarCelula();
    setFocus(Qt::OtherFocusReason);
}
