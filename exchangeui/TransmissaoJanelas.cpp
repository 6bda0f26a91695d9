/*
 * Builds the modal windows shown around a transmission and the PassosTransmissao a dialog hands to
 * TransmissaoDeclaracao. PassosTransmissaoJanela fills it with the owning window and two
 * callbacks: one prints the receipt to a destination the user chooses, and one offers payment
 * through OferecerPagamento. OferecerPagamento derives the receipt file from the declaration's
 * path and picks the message ExibirMensagemGateway shows in TfrMsgGateway. The callbacks capture
 * the window pointer and the facade, so they need that window alive when they run.
 */
#include "exchangeui/TransmissaoJanelas.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include <filesystem>

#include "exchange/GatewayAdaptor.h"
#include "exchangeui/TfrMsgGateway.h"
#include "model/erros/Excecoes.h"
#include "model/erros/TMsgErro.h"
#include "model/util/TIni.h"
#include "print/relatorio/DestinoImpressao.h"
#include "print/recibo/TfrImpressaoReciboRB.h"
#include "widgets/TAbridorEnderecos.h"
#include "widgets/TDialogos.h"

namespace {

QDialog* NovaCaixa(QWidget* dono, const QString& titulo, const QString& nome)
{
    // A child of dono without the context-help button, deleted on close so callers need not delete
    // it.
    auto* caixa = new QDialog(dono);
    caixa->setObjectName(nome);
    caixa->setWindowTitle(titulo);
    caixa->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    caixa->setAttribute(Qt::WA_DeleteOnClose);
    return caixa;
}

} // namespace

void ExibirAvisoProgramaTransmissaoAusente(QWidget* dono)
{
    QDialog* caixa = NovaCaixa(dono, QStringLiteral("Transmissão via internet"), QStringLiteral("FmNaoExisteVextor"));
    // The page address fills both %1 places below, as the link target and as its visible text.
    const QString pagina = QString::fromLatin1(GatewayAdaptor::PaginaKLT);
    auto* texto = new QLabel(
        QStringLiteral("A transmissão da declaração via internet é feita com a utilização do programa Vextor, não "
                       "encontrado neste computador.<br><br>Acesse o endereço <a href=\"%1\">%1</a>, faça a cópia do "
                       "programa (download) e instale-o em seu computador.<br><br>Ao enviar a declaração, o Recibo de "
                       "Entrega será automaticamente gravado no disquete ou no disco rígido.<br><br>Recomenda-se a "
                       "impressão do Recibo, usando a opção \"Imprimir\" do menu Declaração.")
            .arg(pagina),
        caixa);
    // Rich text is needed for the <br> and <a> markup; clicked links go through linkActivated to
    // TAbridorEnderecos::Abrir.
    texto->setTextFormat(Qt::RichText);
    texto->setWordWrap(true);
    QObject::connect(texto, &QLabel::linkActivated, caixa, [](const QString& link) { TAbridorEnderecos::Abrir(QUrl(link)); });
    QPushButton* ok = TDialogos::Botao(caixa, QStringLiteral("&OK"), QStringLiteral("btOK"));
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, caixa, &QDialog::accept);
    auto* layout = new QVBoxLayout(caixa);
    layout->addWidget(texto);
    layout->addLayout(TDialogos::Linha({ok}));
    caixa->exec();
}

void ExibirMensagemGateway(QWidget* dono, const std::string& mensagem, const std::string& caminho, const IdDeclaracaoPtr& id)
{
    // The form lives on the stack, so it is destroyed when this function returns.
    TfrMsgGateway formulario(dono, caminho, id);
    formulario.MostrarMensagem(mensagem);
    formulario.exec();
}

void OferecerPagamento(QWidget* dono, const std::string& caminho, const IdDeclaracaoPtr& id)
{
    // Only the last extension is swapped, or one is added if there is none: "pasta/DECL.TXT" gives
    // "pasta/DECL.REC".
    const std::string recibo = std::filesystem::path(caminho).replace_extension(".REC").string();
    // The payment message is chosen only when the gateway read from the receipt is 1 and the
    // declaration is an original (GetRetificadora 0); otherwise the second message is shown.
    const bool pagamento = GatewayAdaptor::ObterGateway(recibo) == 1 && id->GetRetificadora() == 0;
    ExibirMensagemGateway(dono, pagamento ? "msg1" : "msg2", caminho, id);
}

PassosTransmissao PassosTransmissaoJanela(QWidget* dono, std::shared_ptr<IFachadaKIRU> fachada)
{
    PassosTransmissao passos;
    passos.janela = dono;
    passos.modo = 0;
    passos.imprimirRecibo = [dono, fachada](const std::string& cpfFormatado, const std::string& caminho) {
        DestinoRelatorio destino;
        // If Preparar returns false, nothing is printed and the transmission goes on.
        if (!DestinoImpressao::Preparar(dono, destino))
            return;
        // A new report is built for each print and uses the facade captured when the steps were
        // made.
        TfrImpressaoReciboRB relatorio(fachada);
        relatorio.SetDestino(destino);
        relatorio.Imprimir(cpfFormatado, caminho);
    };
    passos.oferecerPagamento = [dono](const std::string& caminho, const IdDeclaracaoPtr& id) {
        OferecerPagamento(dono, caminho, id);
    };
    return passos;
}
