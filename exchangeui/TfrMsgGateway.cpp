/*
 * Offers the online payment of the tax after a transmission and opens the chosen page in the
 * browser. The dialog holds two texts, the payment one (message "msg1", shown by the constructor)
 * and the home-page one; MostrarMensagem switches which is visible and sets pagamento_, which
 * Continuar reads to choose between GatewayAdaptor::AbrirPagamento, which also takes the
 * declaration's path and key, and AbrirPaginaKLT. Both receive AbrirNoNavegador to open the local
 * file as a page.
 */
#include "exchangeui/TfrMsgGateway.h"

#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "exchange/GatewayAdaptor.h"
#include "model/erros/TMsgErro.h"
#include "model/util/TIni.h"
#include "widgets/TAbridorEnderecos.h"
#include "widgets/TDialogos.h"

namespace {

// Opens a local path as a file URL; the result tells whether the opening worked.
bool AbrirNoNavegador(const std::string& pagina)
{
    return TAbridorEnderecos::Abrir(QUrl::fromLocalFile(QString::fromStdString(pagina)));
}

} // namespace

TfrMsgGateway::TfrMsgGateway(QWidget* dono, const std::string& caminho, IdDeclaracaoPtr id)
    : QDialog(dono), caminho_(caminho), id_(std::move(id))
{
    setObjectName("frMsgGateway");
    setWindowTitle(QStringLiteral("KIRU2005"));
    // Removes the title bar's context-help button.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    Label1 = new QLabel(QStringLiteral("A Fiscora coloca à disposição do contribuinte uma modalidade de pagamento do \n"
                                       "Imposto  de  Renda  Pessoa  Física.  Por esta sistemática,  é possível o pagamento "
                                       "e/ou o \nagendamento on-line de quota(s) do KIRU junto ao Internet Banking dos bancos "
                                       "autorizados."),
                        this);
    Label1->setObjectName("Label1");
    LabelMsg1 = new QLabel(QStringLiteral("Desejando efetuar o pagamento/agendamento de sua(s) quota(s) ou obter mais "
                                          "informações, clique no botão Continuar."),
                           this);
    LabelMsg1->setObjectName("LabelMsg1");
    LabelMsg2 = new QLabel(QStringLiteral("Para efetuar o pagamento/agendamento de sua(s) quota(s), acesse a página da Fiscora "
                                          "na Internet, opção \"SERVIÇOS\", \"DARF - Arrecadação Federal\", item \"Pagamento "
                                          "e Agendamento On Line\"."),
                           this);
    LabelMsg2->setObjectName("LabelMsg2");
    for (QLabel* rotulo : {LabelMsg1, LabelMsg2})
        rotulo->setWordWrap(true);
    OKBtn = TDialogos::Botao(this, QStringLiteral("&Continuar"), QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    CancelBtn = TDialogos::Botao(this, QStringLiteral("&Sair"), QStringLiteral("CancelBtn"));
    connect(OKBtn, &QPushButton::clicked, this, &TfrMsgGateway::Continuar);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(LabelMsg1);
    layout->addWidget(LabelMsg2);
    layout->addLayout(TDialogos::Linha({OKBtn, CancelBtn}));
    MostrarMensagem("msg1");
}

void TfrMsgGateway::MostrarMensagem(const std::string& nome)
{
    // Only the exact name "msg1" selects the payment text; any other name selects the home page.
    pagamento_ = nome == "msg1";
    LabelMsg1->setVisible(pagamento_);
    LabelMsg2->setVisible(!pagamento_);
    // The button's caption follows the mode, so the same button leads to either page.
    OKBtn->setText(pagamento_ ? QStringLiteral("&Continuar") : QStringLiteral("Página da KLT"));
}

void TfrMsgGateway::Continuar()
{
    // The page is written next to the program.
    const std::string pasta = TIni::PastaInicial();
    try {
        if (pagamento_)
            GatewayAdaptor::AbrirPagamento(caminho_, *id_, pasta, AbrirNoNavegador);
        else
            GatewayAdaptor::AbrirPaginaKLT(pasta, AbrirNoNavegador);
        // The dialog closes only after the page was opened; a std::exception shows its message and
        // leaves the dialog open to try again or leave with Sair.
        accept();
    } catch (const std::exception& e) {
        TMsgErro::MostrarErro(e.what());
    }
}
