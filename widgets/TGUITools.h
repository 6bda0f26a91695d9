#pragma once
// Helpers the sheets share: fill grid boxes from the reference tables, fill the list of
// representations abroad, tell a state code, write the month names into monthly grids
// and paint their cells.

#include <QFont>
#include <QRect>
#include <QString>

#include <optional>
#include <string>
#include <vector>

#include "model/tabelas/IIteratorTabela.h"

class IFonteTabelasGUI;
class QKeyEvent;
class QPainter;
class QTableWidget;
class QTreeWidget;
class QWidget;
class TGridBox;

class TGUITools {
public:
    using Larguras = std::vector<int>;

    // Each filler sets the drop-down's columns to the widths given and adds one row per
    // table row, in the table's order; a box that already has items is left as it is.
    static void CarregarUFs(TGridBox& caixa, const Larguras& larguras, IFonteTabelasGUI& fachada);
    static void CarregarNaturezaOcupacao(TGridBox& caixa, const Larguras& larguras, IFonteTabelasGUI& fachada);
    static void CarregarTipoBens(TGridBox& caixa, const Larguras& larguras, IFonteTabelasGUI& fachada);
    static void CarregarTipoDivida(TGridBox& caixa, const Larguras& larguras, IFonteTabelasGUI& fachada);
    static void CarregarTipoBensAR(TGridBox& caixa, const Larguras& larguras, IFonteTabelasGUI& fachada);
    static void CarregarTipoAtividadesRurais(TGridBox& caixa, const Larguras& larguras, IFonteTabelasGUI& fachada);
    static void CarregarPaises(TGridBox& caixa, const Larguras& larguras, IFonteTabelasGUI& fachada);
    static void CarregarBancos(TGridBox& caixa, const Larguras& larguras, IFonteTabelasGUI& fachada);
    // Descriptions normalised for the declaration file and trimmed.
    static void CarregarTipoLogradouros(TGridBox& caixa, const Larguras& larguras, IFonteTabelasGUI& fachada);
    static void CarregarTabela(TGridBox& caixa, const Larguras& larguras, IIteratorTabela& iterador);
    // Refilled every time: the municipalities after the state's header row (description,
    // code), and the postcode ranges of one municipality (code, first, last).
    static void CarregarMunicipios(TGridBox& caixa, const std::string& uf, const Larguras& larguras,
                                   IFonteTabelasGUI& fachada);
    static void CarregarCeps(TGridBox& caixa, const std::string& municipio, const Larguras& larguras,
                             IFonteTabelasGUI& fachada);
    // Report-style list with the columns "Cód", "Cidade", "País", "Representação"; the
    // first item is selected when there is one.
    static void CarregarRepresentacoes(QTreeWidget& lista, const Larguras& larguras, IFonteTabelasGUI& fachada);

    // `filho` fills `pai`: it joins the parent's layout, made (without margins) when the parent
    // has none. Nothing happens without a parent or when it is already the parent.
    static void OcuparPainel(QWidget& filho, QWidget* pai);

    // Ctrl+Tab (true, to the next control) and Ctrl+Shift+Tab (false, to the previous one): how
    // the focus leaves a grid that keeps Tab for its cells. None for any other key.
    static std::optional<bool> SaidaDaGrade(const QKeyEvent& tecla);

    // One of the 27 state codes, exactly (case and blanks count).
    static bool EhSiglaUF(const std::string& texto);
    // "Jan" to "Dez" into the column, from the first row on.
    static void PreencherMeses(QTableWidget& grade, int coluna, int primeiraLinha);

    // Paints one cell: look 0 header (blue, white bold), 1 fixed (button face), 2 selected,
    // other plain; text flags 0 left at the offsets, DT_RIGHT 3 pixels from the right edge,
    // other flags inside the cell centred on the lines the text takes (one at least, wrapped
    // at the cell's width); looks 0 and 1 get a raised edge.
    static void PintarCelula(QPainter& painter, const QRect& r, int dx, int dy, const QString& texto, int flags,
                             int aspecto);
    // The bold heading font of a grid cell, made smaller until every word of `texto` fits
    // `largura` and the whole text, wrapped, fits `altura`.
    static QFont FonteCabecalho(const QFont& base, const QString& texto, int largura, int altura);
    // The font DesenharCelulaGradeMensal writes the cell `r` of the grid in.
    static QFont FonteCelulaGradeMensal(const QTableWidget& grade, int coluna, int linha, const QRect& r);
    // The cell painting of the twelve-month grids: column 0 fixed and centred, row 0
    // header, row 13 the totals (column 0 bold, the whole row fixed when totalFixo). A head
    // is centred on the lines its text takes, whatever the height of its row.
    static void DesenharCelulaGradeMensal(QPainter& painter, const QTableWidget& grade, int aspecto, int coluna,
                                          int linha, const QRect& r, bool totalFixo);
};
