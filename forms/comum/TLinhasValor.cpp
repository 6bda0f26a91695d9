/*
 * Builds a sheet's value lines in a four-column grid layout on a parent widget. Each line adds an
 * optional number, a wrapping caption and a control (a money box, a computed label or any widget),
 * and moves a shared row counter down. Editable money boxes go to the caller's binder as TCampo
 * records with read and store callbacks. Computed lines are kept and refreshed together by
 * AtualizarCalculados. Fechar puts a stretch in the row after the last line, so it belongs after
 * every line is added.
 */
#include "forms/comum/TLinhasValor.h"

#include <algorithm>
#include <memory>

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QSignalBlocker>
#include <QLineEdit>

#include "forms/comum/TFrameGenerico.h"
#include "widgets/TTextoQt.h"
#include "model/erros/Excecoes.h"
#include "model/util/Formatador.h"
#include "widgets/TBevelLabel.h"
#include "widgets/TCurrencyEdit.h"
#include "widgets/TFormatoNumerico.h"
#include "widgets/TRegraLayout.h"

namespace {

// Grid columns: the number, the caption (the only stretching column), the value, and a slot beside
// the value for an extra control. Groups, texts and wide controls span all four.
enum Coluna { cNumero, cRotulo, cValor, cAoLado };

// Keeps a line's number on the first line of its caption: the caption's text is centred in
// the row, so the number goes down by the room the caption leaves above its text.
class TNumeroNaPrimeiraLinha : public QObject {
public:
    // Parented to the number label, so the filter lives as long as the number does.
    TNumeroNaPrimeiraLinha(QLabel* numero, QLabel* rotulo) : QObject(numero), numero_(numero), rotulo_(rotulo)
    {
        rotulo->installEventFilter(this);
    }

    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (objeto == rotulo_ && evento->type() == QEvent::Resize) {
            // Example: a caption row 60 high whose text needs 20 at its width gives (60-20)/2 = 20
            // of top margin. A text taller than the row clamps the margin to 0.
            const int acima = std::max((rotulo_->height() - rotulo_->heightForWidth(rotulo_->width())) / 2, 0);
            numero_->setContentsMargins(0, acima, 0, 0);
        }
        // Never consumes the event, so the caption still handles its own resize.
        return false;
    }

private:
    QLabel* numero_;
    QLabel* rotulo_;
};

// A line's caption and its control in the room the grid gives them: the control in the value
// column at the right, the caption wrapping beside it; where beside it the caption would take more
// lines than the layout rule allows, it stands above the control across the whole line.
class TLinhaRotulada : public QLayout {
public:
    // `coluna`: the value column's width, shared by the lines of one grid.
    TLinhaRotulada(QLabel* rotulo, QWidget* controle, Qt::Alignment horizontal, std::shared_ptr<int> coluna)
        : rotulo_(new QWidgetItem(rotulo)), controle_(new QWidgetItem(controle)), horizontal_(horizontal),
          coluna_(std::move(coluna))
    {
        *coluna_ = std::max(*coluna_, controle->minimumWidth());
    }
    // Deletes only the items still held; an item given away by takeAt was set to null first.
    ~TLinhaRotulada() override
    {
        delete rotulo_;
        delete controle_;
    }

    // The layout holds only the caption and the control given to its constructor; any item added
    // later is discarded.
    void addItem(QLayoutItem* item) override { delete item; }
    // Counts only the items not yet taken, so count and itemAt agree after takeAt.
    int count() const override { return (rotulo_ != nullptr) + (controle_ != nullptr); }
    QLayoutItem* itemAt(int indice) const override
    {
        // The index runs over the remaining items only: once the caption is taken, index 0 is the
        // control.
        QLayoutItem* itens[] = {rotulo_, controle_};
        int n = 0;
        for (QLayoutItem* item : itens)
            if (item && n++ == indice)
                return item;
        return nullptr;
    }
    QLayoutItem* takeAt(int indice) override
    {
        QLayoutItem* item = itemAt(indice);
        // The taken item is forgotten, so its ownership passes to the caller.
        if (item == rotulo_)
            rotulo_ = nullptr;
        else if (item == controle_)
            controle_ = nullptr;
        return item;
    }
    // Grows only sideways; the height follows the width through heightForWidth.
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    bool hasHeightForWidth() const override { return true; }

    QSize sizeHint() const override
    {
        // The hint assumes the caption sits beside the control: the caption's width, then the
        // spacing, then the shared value column.
        const QSize rotulo = Tamanho(rotulo_, &QLayoutItem::sizeHint);
        const QSize controle = Tamanho(controle_, &QLayoutItem::sizeHint);
        return {rotulo.width() + Espaco(Qt::Horizontal) + Coluna(), std::max(rotulo.height(), controle.height())};
    }
    QSize minimumSize() const override
    {
        const QSize rotulo = Tamanho(rotulo_, &QLayoutItem::minimumSize);
        const QSize controle = Tamanho(controle_, &QLayoutItem::minimumSize);
        // The minimum assumes the caption sits above the control: as wide as the wider of the two,
        // with both heights and the spacing stacked.
        return {std::max(rotulo.width(), Coluna()), rotulo.height() + Espaco(Qt::Vertical) + controle.height()};
    }
    int heightForWidth(int largura) const override
    {
        const int controle = Tamanho(controle_, &QLayoutItem::sizeHint).height();
        // Example: width 400, column 120 and spacing 6 leave the caption 274 wide. The height is
        // the taller of the caption at 274 and the control.
        if (AoLado(largura))
            return std::max(AlturaRotulo(largura - Coluna() - Espaco(Qt::Horizontal)), controle);
        return AlturaRotulo(largura) + Espaco(Qt::Vertical) + controle;
    }

    void setGeometry(const QRect& r) override
    {
        // The base call keeps geometry() reporting the row's rectangle.
        QLayout::setGeometry(r);
        const bool aoLado = AoLado(r.width());
        // The column is clamped to the row, so a narrow row never puts the control left of it.
        const int coluna = std::min(Coluna(), r.width());
        if (rotulo_) {
            const int largura = aoLado ? r.width() - coluna - Espaco(Qt::Horizontal) : r.width();
            // Beside the control the caption takes the row's full height. Above it, the caption
            // takes only its wrapped height at full width.
            rotulo_->setGeometry(QRect(r.x(), r.y(), largura, aoLado ? r.height() : AlturaRotulo(largura)));
        }
        if (controle_) {
            // Example: hint 150x24, column 120, minimum 80x24 gives 120x24. The hint is capped by
            // column and row, but never below the minimum, itself capped.
            const QSize tamanho = controle_->sizeHint().boundedTo(QSize(coluna, r.height()))
                                      .expandedTo(controle_->minimumSize().boundedTo(QSize(coluna, r.height())));
            // Right-aligned controls hug the row's right edge; the others start at the value
            // column's left edge.
            const int x = horizontal_ & Qt::AlignRight ? r.right() + 1 - tamanho.width() : r.right() + 1 - coluna;
            // Set against the row's bottom, so a stacked control comes under its caption.
            controle_->setGeometry(QRect(QPoint(x, r.bottom() + 1 - tamanho.height()), tamanho));
        }
    }

private:
    // A missing or hidden item measures 0x0 and takes no room.
    static QSize Tamanho(const QLayoutItem* item, QSize (QLayoutItem::*medida)() const)
    {
        return item && !item->isEmpty() ? (item->*medida)() : QSize(0, 0);
    }
    // All lines of one grid share this width, and each constructor raises it to its control's
    // minimum, so the value controls line up. It is 0 without a visible control.
    int Coluna() const { return controle_ && !controle_->isEmpty() ? *coluna_ : 0; }
    int Espaco(Qt::Orientation direcao) const
    {
        // The spacing of the grid holding this layout, else the layout's own. A negative value
        // (unset) counts as 0.
        const auto* grade = qobject_cast<const QGridLayout*>(parent());
        const int espaco = grade ? (direcao == Qt::Horizontal ? grade->horizontalSpacing() : grade->verticalSpacing())
                                 : spacing();
        return std::max(espaco, 0);
    }
    int AlturaRotulo(int largura) const
    {
        // The width passed on is at least 1.
        return rotulo_ && !rotulo_->isEmpty() ? rotulo_->heightForWidth(std::max(largura, 1)) : 0;
    }
    // Whether the caption stands beside the control: it is no wider than its room there, and wraps
    // into no more lines than the rule allows.
    bool AoLado(int largura) const
    {
        // Without a visible caption or control there is nothing to stack.
        if (!rotulo_ || rotulo_->isEmpty() || Coluna() == 0)
            return true;
        // Relies on the caption being a QLabel, as Rotular passes.
        const auto* rotulo = static_cast<QLabel*>(rotulo_->widget());
        const int sobra = largura - Coluna() - Espaco(Qt::Horizontal);
        return sobra >= rotulo_->minimumSize().width() &&
               TRegraLayout::LegendaAoLado(*rotulo, sobra);
    }

    QLayoutItem* rotulo_;
    QLayoutItem* controle_;
    Qt::Alignment horizontal_;
    std::shared_ptr<int> coluna_;
};

} // namespace

// A grid already on the parent is reused, so new lines follow the rows it holds.
TLinhasValor::TLinhasValor(QWidget* pai, Vinculador vincular) : pai_(pai), vincular_(std::move(vincular))
{
    grade_ = qobject_cast<QGridLayout*>(pai->layout());
    if (!grade_)
        grade_ = new QGridLayout(pai);
    grade_->setColumnStretch(cRotulo, 1);
    // An empty QGridLayout still reports one row. So one row with nothing at (0,0) starts at row
    // 0, and a grid of 3 rows starts at row 3.
    linha_ = grade_->rowCount();
    if (linha_ == 1 && !grade_->itemAtPosition(0, 0))
        linha_ = 0;
}

QLabel* TLinhasValor::Grupo(const QString& titulo)
{
    auto* rotulo = new QLabel(titulo, pai_);
    QFont fonte = rotulo->font();
    fonte.setBold(true);
    rotulo->setFont(fonte);
    // It wraps as the captions do, never making the lines wider than their view.
    rotulo->setWordWrap(true);
    grade_->addWidget(rotulo, linha_++, cNumero, 1, 4);
    return rotulo;
}

QLabel* TLinhasValor::Texto(const QString& texto, bool negrito)
{
    // A notice label from the frame, across the whole line and optionally bold.
    QLabel* rotulo = TFrameGenerico::NovoAviso(texto, pai_);
    if (negrito) {
        QFont fonte = rotulo->font();
        fonte.setBold(true);
        rotulo->setFont(fonte);
    }
    grade_->addWidget(rotulo, linha_++, cNumero, 1, 4);
    return rotulo;
}

void TLinhasValor::Rotular(const TRotuloLinha& linha, QWidget* controle, Qt::Alignment horizontal, bool abaixo)
{
    // The number goes in the number column, aligned top-left, and the filter keeps it level with
    // the caption's first line.
    QLabel* rotulo = NovoRotulo(linha.Rotulo, pai_);
    QLabel* numero = nullptr;
    if (!linha.Numero.isEmpty()) {
        numero = new QLabel(linha.Numero, pai_);
        numero->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        new TNumeroNaPrimeiraLinha(numero, rotulo);
        grade_->addWidget(numero, linha_, cNumero);
    }
    // Both labels are kept for RotulosDe; the number is null when the line has none.
    rotulos_.push_back({controle, {numero, rotulo}});
    // The caption's shortcut puts the focus in its control.
    rotulo->setBuddy(controle);
    // Below: the caption takes one row and the control the next, both across the caption, value
    // and side columns, so linha_ moves down twice in all.
    if (abaixo) {
        // Across the line, the width it asked for as its hint: a narrow view may make it narrower,
        // never narrower than a money box.
        controle->setMinimumWidth(TRegraLayout::LarguraPara(*controle, TRegraLayout::MaiorMoeda));
        controle->setSizePolicy(QSizePolicy::Expanding, controle->sizePolicy().verticalPolicy());
        grade_->addWidget(rotulo, linha_, cRotulo, 1, 3);
        grade_->addWidget(controle, ++linha_, cRotulo, 1, 3);
    } else {
        // Beside: a single TLinhaRotulada over the caption and value columns, sharing coluna_ with
        // the other lines.
        grade_->addLayout(new TLinhaRotulada(rotulo, controle, horizontal, coluna_), linha_, cRotulo, 1, 2);
    }
    // An empty name keeps any object name the control already has.
    if (*linha.Nome)
        controle->setObjectName(linha.Nome);
    if (linha.Ajuda)
        controle->setProperty("contextoAjuda", linha.Ajuda);
    // Marks the row AoLado attaches to.
    ultimo_ = controle;
    ++linha_;
}

TCurrencyEdit* TLinhasValor::Valor(const TRotuloLinha& linha, std::function<double()> ler,
                                   std::function<void(double)> gravar, std::vector<std::string> pendencias,
                                   const char* formato, bool negativos)
{
    // Without a binder the box is made and captioned but not bound to the model.
    TCurrencyEdit* edit = NovaEdicao(pai_, linha.Nome, formato, negativos);
    Rotular(linha, edit, Qt::AlignRight);
    if (vincular_)
        vincular_(CampoValor(edit, std::move(ler), std::move(gravar), std::move(pendencias)));
    return edit;
}

TBevelLabel* TLinhasValor::Calculado(const TRotuloLinha& linha, std::function<double()> ler)
{
    TBevelLabel* rotulo = NovoRotuloValor(pai_, linha.Nome);
    Rotular(linha, rotulo, Qt::AlignRight);
    // Kept as a display and a reader pair for AtualizarCalculados.
    calculadas_.push_back({[rotulo](double valor) { ExibirValor(*rotulo, valor); }, std::move(ler)});
    return rotulo;
}

TCurrencyEdit* TLinhasValor::CaixaCalculada(const TRotuloLinha& linha, std::function<double()> ler,
                                            const char* formato)
{
    // A read-only box that accepts negatives and is skipped by Tab.
    TCurrencyEdit* edit = NovaEdicao(pai_, linha.Nome, formato, true);
    Digitavel(*edit, false);
    Rotular(linha, edit, Qt::AlignRight);
    calculadas_.push_back({[edit](double valor) {
                               // Blocking keeps a refresh from emitting the box's change signals
                               // as if the user typed.
                               const QSignalBlocker bloqueio(edit);
                               edit->SetValue(valor);
                           },
                           std::move(ler)});
    return edit;
}

TLinhasValor::Rotulos TLinhasValor::RotulosDe(const QWidget* controle) const
{
    // Linear search; a control not added through Rotular gets two null labels.
    for (const auto& [c, rotulos] : rotulos_)
        if (c == controle)
            return rotulos;
    return {};
}

void TLinhasValor::AoLado(QWidget* controle)
{
    // Does nothing before the first line; otherwise it uses the last row used, which for a stacked
    // line is the control's row.
    if (!ultimo_)
        return;
    grade_->addWidget(controle, linha_ - 1, cAoLado, Qt::AlignBottom);
}

void TLinhasValor::Controle(const TRotuloLinha& linha, QWidget* controle)
{
    // Money widgets stand right-aligned beside their caption. Other widgets wider than a money box
    // go below it.
    const bool dinheiro = dynamic_cast<TCurrencyEdit*>(controle) || dynamic_cast<TBevelLabel*>(controle);
    const bool largo = !dinheiro && controle->minimumWidth() > TRegraLayout::LarguraPara(*controle, TRegraLayout::MaiorMoeda);
    Rotular(linha, controle, dinheiro ? Qt::AlignRight : Qt::Alignment(), largo);
}

void TLinhasValor::Largo(QWidget* controle)
{
    grade_->addWidget(controle, linha_++, cNumero, 1, 4);
}

void TLinhasValor::Fechar()
{
    // The stretch is put in the next free row, pushing the lines to the top.
    grade_->setRowStretch(linha_, 1);
}

void TLinhasValor::AtualizarCalculados()
{
    for (Calculada& c : calculadas_) {
        // A reader that throws leaves its value as shown, and the other values are still
        // refreshed.
        try {
            c.Mostrar(c.Ler());
        } catch (const std::exception&) {
        }
    }
}

TCampo TLinhasValor::CampoValor(TCurrencyEdit* edit, std::function<double()> ler, std::function<void(double)> gravar,
                                std::vector<std::string> pendencias, TAoErrar aoErrar)
{
    TCampo campo;
    campo.Controle = edit;
    campo.Rotulos = std::move(pendencias);
    // A failed read leaves the box showing its previous value.
    campo.Exibir = [edit, ler] {
        try {
            edit->SetValue(ler());
        } catch (const std::exception&) {
        }
    };
    // Without a store callback the field has no Gravar. LerValor may throw for a text that is not
    // a number.
    if (gravar)
        campo.Gravar = [edit, gravar] { gravar(LerValor(*edit)); };
    campo.AoErrar = aoErrar;
    return campo;
}

double TLinhasValor::LerValor(TCurrencyEdit& edit)
{
    // Example: "1.234,56" becomes "1234,56" for the check. An empty text or a lone "-" reads 0,
    // and a bad text throws quoting what was typed.
    QString texto = edit.text().trimmed();
    texto.remove('.');
    if (texto.isEmpty() || texto == "-")
        return 0;
    long double valor = 0;
    if (!TFormatoNumerico::Converter(texto.toStdString(), valor))
        throw EErroKiru("'" + edit.text().trimmed().toStdString() + "' não é um valor numérico válido.");
    return edit.Value();
}

TCurrencyEdit* TLinhasValor::NovaEdicao(QWidget* pai, const char* nome, const char* formato, bool negativos)
{
    auto* edit = new TCurrencyEdit(pai);
    if (*nome)
        edit->setObjectName(nome);
    edit->SetDisplayFormat(formato);
    // At most 14 characters, and only positive values unless negatives are asked for.
    edit->SetMaxLength(14);
    edit->SetSomentePositivo(!negativos);
    TRegraLayout::Valor(edit);
    return edit;
}

TBevelLabel* TLinhasValor::NovoRotuloValor(QWidget* pai, const char* nome)
{
    auto* rotulo = new TBevelLabel(pai);
    if (*nome)
        rotulo->setObjectName(nome);
    // It shows "0,00" until the first refresh writes a value.
    rotulo->setMinimumHeight(24);
    TRegraLayout::ValorMoeda(rotulo);
    rotulo->BLabel()->setText("0,00");
    return rotulo;
}

QLabel* TLinhasValor::NovoRotulo(const QString& texto, QWidget* pai)
{
    auto* rotulo = new QLabel(texto, pai);
    rotulo->setWordWrap(true);
    return rotulo;
}

void TLinhasValor::ExibirValor(TBevelLabel& rotulo, double valor)
{
    rotulo.BLabel()->setText(Q(Formatador::FormatarValor(valor)));
}

void TLinhasValor::Habilitar(QWidget& controle, bool habilitado)
{
    // Enabled state and background change together.
    controle.setEnabled(habilitado);
    Fundo(controle, habilitado);
}

void TLinhasValor::Digitavel(QLineEdit& edit, bool digitavel)
{
    edit.setReadOnly(!digitavel);
    // A read-only box takes the focus only by a click, so Tab passes over it.
    edit.setFocusPolicy(digitavel ? Qt::StrongFocus : Qt::ClickFocus);
    Fundo(edit, digitavel);
}

void TLinhasValor::Fundo(QWidget& controle, bool janela)
{
    QPalette paleta = controle.palette();
    // The background comes from the application palette: Base while editable, the Button colour
    // otherwise.
    paleta.setColor(QPalette::Base, QApplication::palette(&controle).color(janela ? QPalette::Base : QPalette::Button));
    controle.setPalette(paleta);
}
