#pragma once
// Code field with a drop-down grid: the user types the code or picks a row of the grid
// (code, description...). Picking writes the code column into the box and fires
// OnChange once; the sheet shows the description beside it. A pick-only list takes letters
// as desktop lists do: typed in quick succession they pick the row they begin.

#include <QElapsedTimer>
#include <QLineEdit>

#include <functional>
#include <memory>
#include <string>

#include "widgets/TGridBoxStrings.h"

class QToolButton;
class TDropDownGrid;

enum TGridBoxStyle { gsDropDown, gsDropDownList, gsOwnerDraw };
enum TGridBoxSelectType { stCell, stRow };
enum TGridLines { glNone, glHorizontal, glVertical, glBoth };

// State of an item being drawn.
struct TEstadoItem {
    bool Selecionado = false;
    bool Focado = false;
    bool Desabilitado = false;
};

class TCustomGridBox : public QLineEdit {
    Q_OBJECT

public:
    explicit TCustomGridBox(QWidget* parent = nullptr);
    ~TCustomGridBox() override;

    TGridBoxStrings& Items() { return items_; }
    int ItemCount() const { return contagem_; }
    int ItemIndex() const { return itemIndex_; }
    // An index at or beyond the items raises EIndiceInvalido; -1 clears the selection.
    void SetItemIndex(int indice);
    // With rows as items and col >= 0 the grid cell; otherwise the item text of the row.
    std::string ObterTextoCelula(int linha, int coluna) const;

    TGridBoxStyle Style() const { return style_; }
    void SetStyle(TGridBoxStyle estilo);
    TGridBoxSelectType SelectType() const { return selectType_; }
    void SetSelectType(TGridBoxSelectType tipo);
    int DropDownCols() const;
    void SetDropDownCols(int colunas);
    int DropDownRows() const { return dropDownRows_; }
    void SetDropDownRows(int linhas);
    TGridLines GridLines() const { return gridLines_; }
    void SetGridLines(TGridLines linhas);
    int GridLineWidth() const { return gridLineWidth_; }
    void SetGridLineWidth(int largura);
    int DefaultColWidth() const { return defaultColWidth_; }
    void SetDefaultColWidth(int largura);
    int DefaultRowHeight() const { return defaultRowHeight_; }
    void SetDefaultRowHeight(int altura);
    bool Flat() const { return flat_; }
    void SetFlat(bool plano);
    QColor Color() const { return cor_; }
    void SetColor(const QColor& cor);
    bool AutoSelect() const { return autoSelect_; }
    void SetAutoSelect(bool valor) { autoSelect_ = valor; }

    void AbrirLista();
    bool ListaAberta() const;
    TDropDownGrid* Lista() const { return lista_; }

    std::function<void()> OnChange;
    std::function<void()> OnExit;
    std::function<void(QPainter& painter, int indice, int coluna, const QRect& area, const TEstadoItem& estado)> OnDrawItem;
    std::function<void(int indice, int coluna, bool& podeSelecionar)> OnClickItem;

protected:
    virtual void AjustarAltura();
    virtual void DesenharItem(QPainter& painter, int indice, int coluna, const TEstadoItem& estado, const QRect& area);
    virtual bool ClicarItem(int indice, int coluna);
    // Takes the value picked in the drop-down.
    virtual void AceitarValor(int indice);
    // Puts the current selection into the drop-down before it opens.
    virtual void EnviarValorLista();

    void SetLarguraColunaGrade(int coluna, int largura);

    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void changeEvent(QEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    friend class TGridBoxStrings;
    friend class TDelegadoGridBox;

    // Items over the grid's cells.
    std::string TextoItem(int indice) const;
    void GravarItem(int indice, const std::string& texto);
    void CopiarItem(int de, int para);
    bool AcrescentarLinhaSeNecessario(int contagem);
    void EncolherLinhas();
    void LimparItens();
    void VerificarIndice(int indice, int limite) const;
    void MarcarRedimensionar() { redimensionar_ = true; }
    int IndiceDaCelula(int linha, int coluna) const;
    std::string Celula(int linha, int coluna) const;

    void Redimensionar();
    void Mudou();
    // List styles: letters typed in quick succession pick the first item whose shown text
    // starts with all of them (case and accents aside); with the drop-down open they only
    // move its current row. Nothing happens when no item starts so.
    void Digitar(const QString& texto);
    // Keys the open drop-down does not use itself; true when taken.
    bool TeclaDaListaAberta(QKeyEvent* e);
    // The item the text of an editable box names: the chosen item, else the first whose first
    // column reads as the text (case aside); -1 for none.
    int ItemDoTexto() const;
    void MostrarNaLista(int indice);
    void ListaFechou(int indice);
    void PosicionarBotao();
    void AplicarCor();

    TGridBoxStrings items_;
    TDropDownGrid* lista_ = nullptr;
    QToolButton* botao_ = nullptr;
    int contagem_ = 0;
    int itemIndex_ = -1;
    TGridBoxStyle style_ = gsDropDown;
    TGridBoxSelectType selectType_ = stRow;
    int dropDownRows_ = 5;
    TGridLines gridLines_ = glBoth;
    int gridLineWidth_ = 1;
    int defaultColWidth_ = 64;
    int defaultRowHeight_ = 24;
    bool largurasAutomaticas_ = true;
    bool alturasAutomaticas_ = true;
    bool redimensionar_ = true;
    bool flat_ = false;
    bool autoSelect_ = true;
    bool textoInterno_ = false;
    QColor cor_;
    QString digitado_;
    QElapsedTimer ultimaLetra_;
};
