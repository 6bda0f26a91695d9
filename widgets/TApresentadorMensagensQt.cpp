#include "widgets/TApresentadorMensagensQt.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <vector>

namespace {

QMessageBox::Icon Icone(TipoDialogo tipo)
{
    switch (tipo) {
    case TipoDialogo::Erro: return QMessageBox::Critical;
    case TipoDialogo::Aviso: return QMessageBox::Warning;
    case TipoDialogo::Confirmacao: return QMessageBox::Question;
    default: return QMessageBox::Information;
    }
}

// The arrow cursor while the box is shown; the previous cursor comes back in every case.
class CursorSeta {
public:
    CursorSeta() { QApplication::setOverrideCursor(Qt::ArrowCursor); }
    ~CursorSeta() { QApplication::restoreOverrideCursor(); }
};

// Esc answers Cancel when there is one, otherwise No, otherwise OK.
int IndiceEscape(const PedidoDialogo& pedido)
{
    for (BotaoDialogo procurado : {BotaoDialogo::Cancelar, BotaoDialogo::Nao, BotaoDialogo::Ok})
        for (size_t i = 0; i < pedido.Botoes.size(); ++i)
            if (pedido.Botoes[i].Botao == procurado)
                return static_cast<int>(i);
    return pedido.Botoes.empty() ? -1 : 0;
}

} // namespace

int TApresentadorMensagensQt::Exibir(const PedidoDialogo& pedido)
{
    CursorSeta cursor;
    QMessageBox caixa(Icone(pedido.Tipo), QString::fromStdString(pedido.Titulo),
                      QString::fromStdString(pedido.Texto), QMessageBox::NoButton);
    caixa.setWindowFlag(Qt::WindowStaysOnTopHint);
    caixa.setProperty("contextoAjuda", pedido.ContextoAjuda);

    // One role for all buttons keeps them in the order asked, whatever the desktop's
    // button layout; Esc and the default button are set explicitly below.
    std::vector<QPushButton*> botoes;
    for (const BotaoPedido& b : pedido.Botoes) {
        QPushButton* botao = caixa.addButton(QString::fromStdString(b.Rotulo), QMessageBox::ActionRole);
        if (pedido.AcrescimoLargura > 0)
            botao->setMinimumWidth(botao->sizeHint().width() + pedido.AcrescimoLargura);
        botoes.push_back(botao);
    }
    if (botoes.empty())
        botoes.push_back(caixa.addButton("Ok", QMessageBox::AcceptRole));
    const size_t padrao = static_cast<size_t>(pedido.BotaoPadrao) < botoes.size() ? pedido.BotaoPadrao : 0;
    // With the focus moved on, Enter answers the next button even before the window is active.
    const size_t foco = pedido.FocarProximo && botoes.size() > 1 ? (padrao + 1) % botoes.size() : padrao;
    caixa.setDefaultButton(botoes[foco]);
    const int escape = IndiceEscape(pedido);
    if (escape >= 0)
        caixa.setEscapeButton(botoes[static_cast<size_t>(escape)]);

    // Centred on the screen; the focus moves on to the next button when asked, once shown.
    QTimer::singleShot(0, &caixa, [&caixa, &botoes, foco] {
        if (QScreen* tela = caixa.screen()) {
            QRect g = caixa.frameGeometry();
            g.moveCenter(tela->availableGeometry().center());
            caixa.move(g.topLeft());
        }
        botoes[foco]->setFocus(Qt::TabFocusReason);
    });
    caixa.exec();

    QAbstractButton* escolhido = caixa.clickedButton();
    for (size_t i = 0; i < botoes.size() && i < pedido.Botoes.size(); ++i)
        if (botoes[i] == escolhido)
            return pedido.Botoes[i].Resultado;
    return escape >= 0 ? pedido.Botoes[static_cast<size_t>(escape)].Resultado : mrNone;
}
