/*
 * Fills the sheets' grid boxes from the facade's reference tables and paints the cells of the
 * twelve-month grids. Preparar clears a box and sets its columns, Acrescentar writes a row as
 * quoted comma text that the box splits into cells, and Percorrer walks an iterator's list. Most
 * fillers leave a box that already has items untouched, while the municipality and postcode
 * fillers clear and refill every time. For painting, DesenharCelulaGradeMensal picks the look and
 * text flags from the row and column, FonteCelulaGradeMensal picks the font, and PintarCelula
 * draws. The file also holds the Ctrl+Tab exit test for grids and OcuparPainel.
 */
#include "widgets/TGUITools.h"

#include "model/tabelas/Cep.h"
#include "model/tabelas/ElementoTabela.h"
#include "model/tabelas/Representacao.h"
#include "model/texto/Utf8.h"
#include "model/util/Formatador.h"
#include "widgets/IFonteTabelasGUI.h"
#include "widgets/TClasseStrQt.h"
#include "widgets/TGridBox.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

using Linha = std::vector<std::string>;

std::string Aparado(const std::string& s)
{
    // Copies the trimmed text into an owned std::string so the callers can compare it with == and
    // keep it.
    return std::string(Utf8::Aparar(s));
}

// Sets the columns; false when the box keeps the items it has.
bool Preparar(TGridBox& caixa, const TGUITools::Larguras& larguras, bool recarregar)
{
    // A box that keeps its items returns false, so the caller adds no rows and nothing is doubled.
    // With recarregar the box is always cleared and the function returns true.
    if (!recarregar && caixa.Items().Count() > 0)
        return false;
    caixa.Items().Clear();
    // The number of drop-down columns is the number of widths: {40, 200} gives two columns.
    caixa.SetDropDownCols(static_cast<int>(larguras.size()));
    for (size_t c = 0; c < larguras.size(); ++c)
        caixa.SetLarguraColuna(static_cast<int>(c), larguras[c]);
    return true;
}

// "value","value": the grid box splits it into cells.
void Acrescentar(TGridBox& caixa, const Linha& valores)
{
    std::string texto;
    for (const std::string& v : valores)
        texto += (texto.empty() ? "" : ",") + TGridBoxStrings::EntreAspas(v);
    caixa.Items().Add(texto);
}

template <class Linha, class Funcao>
void Percorrer(IIteratorCursor<Linha>& iterador, Funcao f)
{
    for (const Linha* linha : iterador.GetLista())
        f(*linha);
}

using Recuperar = std::shared_ptr<IIteratorTabela> (IFonteTabelasGUI::*)();

// Code and description of a facade table, into a box that has no items yet.
void CarregarCodigoDescricao(TGridBox& caixa, const TGUITools::Larguras& larguras, IFonteTabelasGUI& fachada,
                             Recuperar recuperar)
{
    // The count is checked before the facade is called, so a filled box does not fetch its table
    // at all. The returned shared_ptr is a temporary that lives until the end of the statement,
    // which keeps the iterator alive during CarregarTabela.
    if (caixa.Items().Count() == 0)
        TGUITools::CarregarTabela(caixa, larguras, *(fachada.*recuperar)());
}

} // namespace

void TGUITools::CarregarTabela(TGridBox& caixa, const Larguras& larguras, IIteratorTabela& iterador)
{
    if (!Preparar(caixa, larguras, false))
        return;
    // Each table row becomes one item with the cells code and description.
    Percorrer(iterador, [&](const ElementoTabela& e) { Acrescentar(caixa, {e.GetCodigo(), e.GetDescricao()}); });
}

void TGUITools::CarregarUFs(TGridBox& caixa, const Larguras& larguras, IFonteTabelasGUI& fachada)
{
    CarregarCodigoDescricao(caixa, larguras, fachada, &IFonteTabelasGUI::RecuperarTabelaUFs);
}

void TGUITools::CarregarNaturezaOcupacao(TGridBox& caixa, const Larguras& larguras, IFonteTabelasGUI& fachada)
{
    CarregarCodigoDescricao(caixa, larguras, fachada, &IFonteTabelasGUI::RecuperarTabelaNaturezaOcupacao);
}

void TGUITools::CarregarTipoBens(TGridBox& caixa, const Larguras& larguras, IFonteTabelasGUI& fachada)
{
    CarregarCodigoDescricao(caixa, larguras, fachada, &IFonteTabelasGUI::RecuperarTabelaTipoBens);
}

void TGUITools::CarregarTipoDivida(TGridBox& caixa, const Larguras& larguras, IFonteTabelasGUI& fachada)
{
    CarregarCodigoDescricao(caixa, larguras, fachada, &IFonteTabelasGUI::RecuperarTabelaTipoDivida);
}

void TGUITools::CarregarTipoBensAR(TGridBox& caixa, const Larguras& larguras, IFonteTabelasGUI& fachada)
{
    CarregarCodigoDescricao(caixa, larguras, fachada, &IFonteTabelasGUI::RecuperarTabelaTipoBensAR);
}

void TGUITools::CarregarTipoAtividadesRurais(TGridBox& caixa, const Larguras& larguras, IFonteTabelasGUI& fachada)
{
    CarregarCodigoDescricao(caixa, larguras, fachada, &IFonteTabelasGUI::RecuperarTabelaTipoAtividadesRurais);
}

void TGUITools::CarregarPaises(TGridBox& caixa, const Larguras& larguras, IFonteTabelasGUI& fachada)
{
    CarregarCodigoDescricao(caixa, larguras, fachada, &IFonteTabelasGUI::RecuperarTabelaPaises);
}

void TGUITools::CarregarBancos(TGridBox& caixa, const Larguras& larguras, IFonteTabelasGUI& fachada)
{
    CarregarCodigoDescricao(caixa, larguras, fachada, &IFonteTabelasGUI::RecuperarTabelaBancos);
}

void TGUITools::CarregarTipoLogradouros(TGridBox& caixa, const Larguras& larguras, IFonteTabelasGUI& fachada)
{
    if (!Preparar(caixa, larguras, false))
        return;
    Percorrer(*fachada.RecuperarTabelaTipoLogradouros(), [&](const ElementoTabela& e) {
        // Only the description is normalised and trimmed; the code is copied as it is.
        Acrescentar(caixa, {e.GetCodigo(), Aparado(Formatador::NormalizarTexto(e.GetDescricao()))});
    });
}

void TGUITools::CarregarMunicipios(TGridBox& caixa, const std::string& uf, const Larguras& larguras,
                                   IFonteTabelasGUI& fachada)
{
    // The result is ignored because with recarregar true Preparar always clears the box.
    Preparar(caixa, larguras, true);
    // The table holds a header row whose trimmed description is a state code, followed by that
    // state's municipalities. Rows "SP", "Campinas", "RJ", "Niterói" with uf "SP" add only
    // Campinas. A uf that never appears leaves the box empty.
    bool dentro = false;
    Percorrer(*fachada.RecuperarTabelaMunicipios(), [&](const ElementoTabela& e) {
        const std::string descricao = Aparado(e.GetDescricao());
        if (EhSiglaUF(descricao)) {
            dentro = descricao == uf;
            // Header rows are never added, even the chosen state's own header.
            return;
        }
        if (dentro)
            Acrescentar(caixa, {e.GetDescricao(), e.GetCodigo()});
    });
}

void TGUITools::CarregarCeps(TGridBox& caixa, const std::string& municipio, const Larguras& larguras,
                             IFonteTabelasGUI& fachada)
{
    // Always the three cells (municipality, first and last postcode), whatever widths are given.
    Larguras colunas = larguras;
    // Extra widths are dropped and missing ones become 0: {80} becomes {80, 0, 0}.
    colunas.resize(3, 0);
    Preparar(caixa, colunas, true);
    Percorrer(*fachada.RecuperarTabelaCeps(), [&](const Cep& c) {
        // The trimmed municipality code must equal the untrimmed municipio exactly.
        if (Aparado(c.GetCodigoMunicipio()) == municipio)
            Acrescentar(caixa, {c.GetCodigoMunicipio(), c.GetCepInicial(), c.GetCepFinal()});
    });
}

void TGUITools::CarregarRepresentacoes(QTreeWidget& lista, const Larguras& larguras, IFonteTabelasGUI& fachada)
{
    lista.clear();
    lista.setRootIsDecorated(false);
    lista.setHeaderHidden(false);
    lista.setColumnCount(4);
    lista.setHeaderLabels({"Cód", "Cidade", "País", "Representação"});
    // At most the first four widths are applied; columns with no width keep their current one.
    for (size_t c = 0; c < larguras.size() && c < 4; ++c)
        lista.setColumnWidth(static_cast<int>(c), larguras[c]);
    if (lista.topLevelItemCount() == 0)
        Percorrer(*fachada.RecuperarTabelaRepresentacoes(), [&](const Representacao& r) {
            // Constructing the item with the tree as parent appends it as a top-level item owned
            // by the tree.
            new QTreeWidgetItem(&lista, {QString::fromStdString(r.GetCodigo()), QString::fromStdString(r.GetCidade()),
                                         QString::fromStdString(r.GetPais()),
                                         QString::fromStdString(r.GetRepresentacao())});
        });
    // An empty table has no item 0 to select.
    if (lista.topLevelItemCount() > 0)
        lista.setCurrentItem(lista.topLevelItem(0));
}

bool TGUITools::EhSiglaUF(const std::string& texto)
{
    static const char* const siglas[] = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO",
                                         "MA", "MG", "MS", "MT", "PA", "PB", "PE", "PI", "PR",
                                         "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};
    // A linear search with exact comparison, so "sp" or " SP" is rejected.
    for (const char* s : siglas)
        if (texto == s)
            return true;
    return false;
}

void TGUITools::PreencherMeses(QTableWidget& grade, int coluna, int primeiraLinha)
{
    // The names are packed three letters apiece: month m starts at offset 3m, so m = 1 reads
    // "Fev".
    static const char* const meses = "JanFevMarAbrMaiJunJulAgoSetOutNovDez";
    for (int m = 0; m < 12; ++m) {
        const QString nome = QString::fromLatin1(meses + 3 * m, 3);
        QTableWidgetItem* item = grade.item(primeiraLinha + m, coluna);
        // An existing item keeps its other properties and only its text changes. A missing item is
        // created and handed to the table.
        if (item)
            item->setText(nome);
        else
            grade.setItem(primeiraLinha + m, coluna, new QTableWidgetItem(nome));
    }
}

void TGUITools::PintarCelula(QPainter& painter, const QRect& r, int dx, int dy, const QString& texto, int flags,
                             int aspecto)
{
    // The style and text settings are undone by restore, so the border below is drawn with the
    // caller's painter state.
    painter.save();
    // The header, fixed and selected looks are the cell styles 0 to 2; any other is plain.
    TClasseStrQt::AplicarEstilo(painter, r, aspecto >= 0 && aspecto <= 2 ? aspecto : -1);
    // Only the exact DT_LEFT or DT_RIGHT values take the plain path. Any combination, such as
    // DT_CENTER with DT_WORDBREAK, takes the centred path.
    if (flags == TClasseStrQt::DT_LEFT || flags == TClasseStrQt::DT_RIGHT) {
        TClasseStrQt::EscreverNaCelula(painter, r, texto, flags, dx, dy);
    } else {
        // Centred on the lines the text takes, one at least, as the painter wraps it.
        const int largura = r.width() - 1 - dx;
        // The text is measured in a very tall rectangle so the wrapped height is never clipped.
        // Empty text still counts as one line spacing.
        const int altura = std::max(
            painter.fontMetrics().lineSpacing(),
            painter.boundingRect(QRect(0, 0, largura, 100000), Qt::AlignHCenter | Qt::TextWordWrap, texto).height());
        // For a 40-pixel cell and a 16-pixel text, v is 12. Text taller than the cell gets 0 and
        // starts at the top.
        const int v = std::max((r.height() - altura) / 2, 0);
        const QRect area(r.left() + dx, r.top() + v, largura, r.height() - 1 - v);
        TClasseStrQt::DesenharTextoComFlags(painter, area, texto, flags);
    }
    painter.restore();
    if (aspecto == 0 || aspecto == 1)
        TClasseStrQt::DesenharBorda3D(painter, r);
}

QFont TGUITools::FonteCabecalho(const QFont& base, const QString& texto, int largura, int altura)
{
    QFont fonte = base;
    fonte.setBold(true);
    const QStringList palavras = texto.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Each word alone must fit the width, because word wrap cannot break a word. The wrapped text
    // must also fit the height.
    auto cabe = [&] {
        const QFontMetrics fm(fonte);
        for (const QString& palavra : palavras)
            if (fm.horizontalAdvance(palavra) > largura)
                return false;
        return fm.boundingRect(QRect(0, 0, largura, 100000), Qt::TextWordWrap, texto).height() <= altura;
    };
    // Shrinks in half-point steps and stops at 6 points even when the text still does not fit: 9
    // pt fitting at 7.5 takes three steps. A pixel-sized font reports -1 and is left unchanged.
    while (fonte.pointSizeF() > 6 && !cabe())
        fonte.setPointSizeF(fonte.pointSizeF() - 0.5);
    fonte.setBold(base.bold());
    return fonte;
}

QFont TGUITools::FonteCelulaGradeMensal(const QTableWidget& grade, int coluna, int linha, const QRect& r)
{
    QFont fonte = grade.font();
    if (linha == 0) {
        const QTableWidgetItem* item = grade.item(linha, coluna);
        // Reserves 6 pixels of width and 2 of height as the cell's margins.
        fonte = FonteCabecalho(fonte, item ? item->text() : QString(), r.width() - 6, r.height() - 2);
    }
    // Only the total row's label cell is bold.
    if (linha == 13 && coluna == 0)
        fonte.setBold(true);
    return fonte;
}

void TGUITools::DesenharCelulaGradeMensal(QPainter& painter, const QTableWidget& grade, int aspecto, int coluna,
                                          int linha, const QRect& r, bool totalFixo)
{
    const int centrado = TClasseStrQt::DT_CENTER | TClasseStrQt::DT_WORDBREAK | TClasseStrQt::DT_NOPREFIX;
    int flags = TClasseStrQt::DT_RIGHT;
    // Column 0 overrides the caller's look. Row 0 is tested after it, so the corner cell (0, 0)
    // paints as a header.
    if (coluna == 0) {
        aspecto = 1;
        flags = centrado;
    }
    if (linha == 0) {
        aspecto = 0;
        flags = centrado;
    }
    const QTableWidgetItem* item = grade.item(linha, coluna);
    const QString texto = item ? item->text() : QString();
    painter.save();
    // With totalFixo the whole total row paints as fixed, replacing the look chosen above.
    if (linha == 13 && totalFixo)
        aspecto = 1;
    // The save and restore around this keep the cell font from leaking into the caller's painter.
    painter.setFont(FonteCelulaGradeMensal(grade, coluna, linha, r));
    // A head is centred on the lines it takes: a one-line head in a two-line row sits in its middle.
    PintarCelula(painter, r, 2, 2, texto, flags, aspecto);
    painter.restore();
}

std::optional<bool> TGUITools::SaidaDaGrade(const QKeyEvent& tecla)
{
    // The keypad flag is dropped so that it does not affect the test below.
    const Qt::KeyboardModifiers modificadores = tecla.modifiers() & ~Qt::KeypadModifier;
    // Ctrl must be held, and Alt or Meta rule the key out.
    if (!(modificadores & Qt::ControlModifier) || (modificadores & (Qt::AltModifier | Qt::MetaModifier)))
        return std::nullopt;
    const bool shift = modificadores & Qt::ShiftModifier;
    // Shift+Tab may arrive as Key_Backtab or as Key_Tab with Shift, and both mean backward.
    if (tecla.key() == Qt::Key_Backtab || (tecla.key() == Qt::Key_Tab && shift))
        return false;
    if (tecla.key() == Qt::Key_Tab)
        return true;
    return std::nullopt;
}

void TGUITools::OcuparPainel(QWidget& filho, QWidget* pai)
{
    // Returning early when the child already has this parent keeps a repeated call from adding it
    // to the layout twice.
    if (!pai || filho.parentWidget() == pai)
        return;
    filho.setParent(pai);
    QLayout* layout = pai->layout();
    if (!layout) {
        // Constructing the layout on pai installs it there, and zero margins let the child fill
        // the parent.
        layout = new QVBoxLayout(pai);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    layout->addWidget(&filho);
}
