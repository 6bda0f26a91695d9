/*
 * Shows a scrollable list of pending items grouped under sheet headings. Preencher clears the
 * list, adds a heading line whenever the sheet name changes, then adds one line per item while
 * counting errors and warnings. Lines are placed absolutely in conteudo_, one under another, and
 * atual_ indexes the current line in linhas_. The arrow, Home and End keys move atual_ across
 * linked lines only. A click, Enter, Return or Space makes the line current and passes it to
 * OnClicarPendencia.
 */
#include "forms/pendencias/TPanelLink.h"

#include <QKeyEvent>

#include "widgets/TTextoQt.h"
#include "forms/pendencias/TLabelLink.h"
#include "model/erros/TMsgErro.h"
#include "widgets/TTratadorExcecoes.h"

TPanelLink::TPanelLink(QWidget* parent) : QScrollArea(parent), conteudo_(new QWidget)
{
    setFrameShape(QFrame::NoFrame);
    QPalette paleta = conteudo_->palette();
    paleta.setColor(QPalette::Window, Qt::white);
    conteudo_->setPalette(paleta);
    conteudo_->setAutoFillBackground(true);
    setWidget(conteudo_);
    setWidgetResizable(false);
    setFocusPolicy(Qt::StrongFocus);
    // Sets the counters and the starting position while the list is still empty.
    Limpar();
}

void TPanelLink::AdicionarLinha(const QString& texto, int imagem, const Pendencia* pendencia)
{
    auto* linha = new TLabelLink(conteudo_);
    linhas_.emplace_back(texto, linha);
    // The height is 18 px per started block of 110 characters: 110 characters give 18, 111 give
    // 36, and empty text gives 0.
    const int altura = 18 * ((static_cast<int>(texto.size()) + 109) / 110);
    linha->setFixedHeight(altura);
    connect(linha, &TLabelLink::Clicado, this,
            [this](TLabelLink* l) { TTratadorExcecoes::Executar([&] { ClicarLinha(l); }); });
    linha->SetPendencia(pendencia);
    linha->SetImagem(imagem);
    linha->SetTexto(texto);
    // The width is the viewport's, but at least 400 px, the same rule resizeEvent applies.
    linha->setGeometry(0, proximaPosicao_, std::max(viewport()->width(), 400), altura);
    linha->show();
    proximaPosicao_ += altura;
    // The content grows to the bottom of the last line so the scroll area can reach it.
    conteudo_->resize(std::max(viewport()->width(), 400), proximaPosicao_);
}

void TPanelLink::Limpar()
{
    // The lines are deleted here, since linhas_ is what tracks them. Resetting atual_ to -1 makes
    // LinhaAtual return null.
    for (auto& [texto, linha] : linhas_) delete linha;
    linhas_.clear();
    atual_ = -1;
    erros_ = 0;
    avisos_ = 0;
    // The first line is placed 18 px down, leaving an empty band above it.
    proximaPosicao_ = 18;
    conteudo_->resize(std::max(viewport()->width(), 400), 0);
}

void TPanelLink::Preencher(const ListaPendencias& pendencias)
{
    Limpar();
    std::string tituloAnterior;
    for (const Pendencia& pendencia : pendencias) {
        // A heading is added only when the sheet name differs from the previous item's. A sheet
        // whose items are not adjacent therefore gets a second heading.
        if (pendencia.GetFicha() != tituloAnterior) {
            tituloAnterior = pendencia.GetFicha();
            AdicionarLinha(Q(tituloAnterior), -1, nullptr);
        }
        if (pendencia.GetErro())
            ++erros_;
        else
            ++avisos_;
        // Each item line receives &pendencia, which TLabelLink copies.
        AdicionarLinha(Q(TMsgErro::FmtMsgErr(pendencia.GetMensagem())), pendencia.GetErro() ? 1 : 0, &pendencia);
    }
}

void TPanelLink::ClicarLinha(TLabelLink* linha)
{
    if (!linha->Ligado())
        return;
    // Finds the clicked line's index to make it current; the loop runs to the end even after a
    // match.
    for (int i = 0; i < static_cast<int>(linhas_.size()); ++i)
        if (linhas_[static_cast<size_t>(i)].second == linha)
            TornarAtual(i);
    if (OnClicarPendencia)
        OnClicarPendencia(linha);
}

TLabelLink* TPanelLink::LinhaAtual() const
{
    return atual_ < 0 ? nullptr : linhas_[static_cast<size_t>(atual_)].second;
}

void TPanelLink::keyPressEvent(QKeyEvent* evento)
{
    // A key with any modifier other than keypad goes to the scroll area, so Ctrl+Down scrolls
    // instead of moving the current line.
    if (evento->modifiers() & ~Qt::KeypadModifier) {
        QScrollArea::keyPressEvent(evento);
        return;
    }
    const int ultima = static_cast<int>(linhas_.size());
    int destino = -1;
    switch (evento->key()) {
    case Qt::Key_Down: destino = LigadaApos(atual_, 1); break;
    case Qt::Key_Up: destino = LigadaApos(atual_, -1); break;
    case Qt::Key_Home: destino = LigadaApos(-1, 1); break;
    // End searches back from one past the last index, so the last linked line is found.
    case Qt::Key_End: destino = LigadaApos(ultima, -1); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (TLabelLink* linha = LinhaAtual())
            TTratadorExcecoes::Executar([&] { ClicarLinha(linha); });
        return;
    default: QScrollArea::keyPressEvent(evento); return;
    }
    // LigadaApos returns -1 when there is no linked line in that direction, and the current line
    // then stays.
    if (destino >= 0)
        TornarAtual(destino);
}

void TPanelLink::focusInEvent(QFocusEvent* evento)
{
    QScrollArea::focusInEvent(evento);
    // On focus the earlier current line is highlighted again, or the first linked line if there
    // was none. With no linked lines this passes -1 and nothing is highlighted.
    TornarAtual(atual_ >= 0 ? atual_ : LigadaApos(-1, 1));
}

void TPanelLink::focusOutEvent(QFocusEvent* evento)
{
    QScrollArea::focusOutEvent(evento);
    // atual_ is kept and only the highlight is dropped, so regaining focus restores it.
    if (TLabelLink* linha = LinhaAtual())
        linha->SetAtual(false);
}

// The lines span the list, however wide it was when they were added.
void TPanelLink::resizeEvent(QResizeEvent* evento)
{
    QScrollArea::resizeEvent(evento);
    const int largura = std::max(viewport()->width(), 400);
    for (auto& [texto, linha] : linhas_) linha->resize(largura, linha->height());
    conteudo_->resize(largura, conteudo_->height());
}

void TPanelLink::TornarAtual(int indice)
{
    if (TLabelLink* anterior = LinhaAtual())
        anterior->SetAtual(false);
    atual_ = indice;
    if (TLabelLink* linha = LinhaAtual()) {
        // The line is highlighted only while the list has focus.
        linha->SetAtual(hasFocus());
        // The sheet heading just above comes into view with its first line.
        if (TLabelLink* cabecalho = indice > 0 ? linhas_[static_cast<size_t>(indice - 1)].second : nullptr;
            cabecalho && !cabecalho->Ligado())
            ensureWidgetVisible(cabecalho, 0, 0);
        ensureWidgetVisible(linha, 0, 0);
    }
}

// Walks from indice in steps of passo without testing indice itself. It returns the first index
// whose line holds an item, or -1 on passing either end.
int TPanelLink::LigadaApos(int indice, int passo) const
{
    for (int i = indice + passo; i >= 0 && i < static_cast<int>(linhas_.size()); i += passo)
        if (linhas_[static_cast<size_t>(i)].second->Ligado())
            return i;
    return -1;
}
