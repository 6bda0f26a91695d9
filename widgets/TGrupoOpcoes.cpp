/*
 * Lays out radio buttons in columns and registers each in a QButtonGroup with its position as its
 * id. Each button's focus events are filtered through the group. A toggle reaches Marcado, which
 * stores the index and runs OnMudar, while SetItemIndex blocks the group's signals so that setting
 * the index from code triggers nothing.
 */
#include "widgets/TGrupoOpcoes.h"

#include <QButtonGroup>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>

#include "widgets/TTratadorExcecoes.h"

TGrupoOpcoes::TGrupoOpcoes(const QString& titulo, const QStringList& opcoes, int colunas, QWidget* parent)
    : QGroupBox(titulo, parent), grupo_(new QButtonGroup(this))
{
    auto* layout = new QGridLayout(this);
    // A group's title holds one line: a question of more lines goes above the options.
    int primeira = 0;
    if (titulo.contains(QLatin1Char('\n'))) {
        setTitle(QString());
        auto* pergunta = new QLabel(titulo, this);
        pergunta->setObjectName("lbPergunta");
        pergunta->setWordWrap(true);
        layout->addWidget(pergunta, 0, 0, 1, std::max(colunas, 1));
        primeira = 1;
    }
    // This is the options per column, rounded up: 5 options in 2 columns give 3, so options 0 to 2
    // fill column 0 and options 3 and 4 fill column 1.
    const int porColuna = (static_cast<int>(opcoes.size()) + colunas - 1) / std::max(colunas, 1);
    for (int i = 0; i < opcoes.size(); ++i) {
        auto* botao = new QRadioButton(opcoes[i], this);
        grupo_->addButton(botao, i);
        botao->installEventFilter(this);
        layout->addWidget(botao, primeira + i % std::max(porColuna, 1), i / std::max(porColuna, 1));
    }
    // idToggled fires for the option that is unchecked as well as the one that is checked.
    connect(grupo_, &QButtonGroup::idToggled, this, &TGrupoOpcoes::Marcado);
}

void TGrupoOpcoes::SetItemIndex(int indice)
{
    // With signals blocked, Marcado and OnMudar never run for changes made from code.
    const QSignalBlocker bloqueio(grupo_);
    if (indice < 0 || indice >= Quantidade()) {
        // An exclusive group will not let its checked button be unchecked, so exclusivity is
        // lifted while the buttons are cleared.
        grupo_->setExclusive(false);
        for (QAbstractButton* botao : grupo_->buttons()) botao->setChecked(false);
        grupo_->setExclusive(true);
        indice_ = -1;
        return;
    }
    grupo_->button(indice)->setChecked(true);
    indice_ = indice;
}

bool TGrupoOpcoes::eventFilter(QObject* objeto, QEvent* evento)
{
    // Tab from before the group lands on its first option: the entry option takes the focus.
    if (evento->type() == QEvent::FocusIn && static_cast<QFocusEvent*>(evento)->reason() == Qt::TabFocusReason &&
        indice_ < 0 && entrada_ >= 0 && entrada_ < Quantidade() && objeto != Botao(entrada_) &&
        objeto == grupo_->buttons().front())
        Botao(entrada_)->setFocus(Qt::TabFocusReason);
    return QGroupBox::eventFilter(objeto, evento);
}

QRadioButton* TGrupoOpcoes::Botao(int indice) const
{
    return static_cast<QRadioButton*>(grupo_->button(indice));
}

int TGrupoOpcoes::Quantidade() const
{
    return static_cast<int>(grupo_->buttons().size());
}

void TGrupoOpcoes::Marcado(int indice, bool marcado)
{
    // Ignores the uncheck half of a change and any repeat of the current index.
    if (!marcado || indice == indice_)
        return;
    // The index is stored before the handler runs, so ItemIndex already gives the new answer
    // inside OnMudar.
    indice_ = indice;
    if (OnMudar)
        TTratadorExcecoes::Executar([&] { OnMudar(indice); });
}
