/*
 * Runs one delivery of a recorded file. Entregar calls the library and keeps its code and text in
 * resultado_ and mensagem_. RegistrarRecibo then reads the receipt number from the file and stores
 * it in the key, the file's header and the transmitted copies. OferecerImpressao shows the number
 * with the print offer. TransmitirGravada and TransmitirArquivo run these steps in that order;
 * they differ in where the key comes from and in the text shown. The payment offer comes last, and
 * only when the gateway origin is set.
 */
#include "exchange/TransmissaoDeclaracao.h"

#include <filesystem>

#include "exchange/GatewayAdaptor.h"
#include "exchange/IGravacao.h"
#include "exchange/VextorAdaptor.h"
#include "exchange/RepositorioDeclaracaoCentralTXT.h"
#include "model/declaracao/Declaracao.h"
#include "model/erros/TMsgErro.h"
#include "model/fachada/IFachadaKIRU.h"
#include "model/comum/ClasseNumeroRecibo.h"
#include "model/util/Formatador.h"

namespace {

// File kind handed to the repository when only a declaration's header key is read.
constexpr int TipoDeclaracao = 1;

const char* const TextoImprima =
    "É fundamental a impressão do recibo como prova da entrega da declaração. Imprima-o, acionando o botão abaixo "
    "\"Imprimir Recibo\" ou por meio do menu Declaração opção Imprimir Recibo.%lNº do Recibo: ";

} // namespace

TransmissaoDeclaracao::TransmissaoDeclaracao(std::shared_ptr<IFachadaKIRU> fachada, std::shared_ptr<IGravacao> gravacao,
                                             PassosTransmissao passos)
    : fachada_(std::move(fachada)), gravacao_(std::move(gravacao)), passos_(std::move(passos))
{
}

bool TransmissaoDeclaracao::Entregar(const std::string& caminho)
{
    // Only codes 0 and 2 count as delivered; any other code, for example 1, shows the library's
    // text as an error and returns false.
    resultado_ = VextorAdaptor::Transmitir(caminho, mensagem_, passos_.modo, passos_.janela);
    if (resultado_ == Entregue || resultado_ == EntregueComMulta)
        return true;
    TMsgErro::MostrarErro(mensagem_);
    return false;
}

std::string TransmissaoDeclaracao::RegistrarRecibo(const std::string& caminho, const IdDeclaracaoPtr& id)
{
    const std::string numero = GatewayAdaptor::ObterNumeroRecibo(caminho);
    if (id) {
        // The number goes on the store's key, which is the object saved, and also on the caller's
        // id, so both carry it afterwards.
        const IdDeclaracaoPtr& chave = fachada_->RecuperarDeclaracao(id)->GetIdDeclaracao();
        chave->SetRecibo(numero);
        id->SetRecibo(numero);
        fachada_->SalvarDeclaracao(chave);
    }
    // The header keeps the number when the file can be read; the delivery stands either way.
    try {
        gravacao_->GravarNumeroRecibo(caminho, numero);
    } catch (const std::exception&) {
    }
    // The copy runs even when the header rewrite threw.
    gravacao_->CopiarParaTransmitidas(caminho);
    return numero;
}

void TransmissaoDeclaracao::OferecerImpressao(const std::string& mensagem, const std::string& caminho)
{
    // Printing runs only when the user picks "&Imprimir Recibo" and a print step was given. The
    // CPF is the first 11 characters of the file name; for example, "12345678901-KIRU-..." gives
    // "12345678901", which is then formatted.
    if (TMsgErro::ConfirmarComRotulos(mensagem, {}, "Informação", false, 0, "&Imprimir Recibo", "&Fechar") == mrYes
        && passos_.imprimirRecibo)
        passos_.imprimirRecibo(Formatador::FormatarCpf(std::filesystem::path(caminho).filename().string().substr(0, 11)),
                               caminho);
}

bool TransmissaoDeclaracao::TransmitirGravada(const IdDeclaracaoPtr& id, const std::string& caminho,
                                              bool candidatoPagamento)
{
    if (!Entregar(caminho))
        return false;
    // The formatted number is only for the message; the key and the header get the raw number from
    // RegistrarRecibo.
    const std::string numero = ClasseNumeroRecibo::Formatar(RegistrarRecibo(caminho, id));
    const std::string mensagem =
        resultado_ == Entregue
            ? std::string("Esta declaração foi transmitida com sucesso. ") + TextoImprima + numero
            : "Esta declaração (CPF " + id->GetCPFFormatado() +
                  ") foi transmitida com sucesso; no entanto, foi entregue fora do prazo e ensejou aplicação de multa. "
                  "É fundamental a impressão do recibo/notificação como prova da entrega da declaração. Imprima-o, "
                  "acionando o botão abaixo \"Imprimir Recibo\" ou por meio do menu Declaração opção Imprimir Recibo.%lNº "
                  "do Recibo: " + numero;
    OferecerImpressao(mensagem, caminho);
    // Offered only when the caller flagged the tax due and the installed program's origin is the
    // gateway.
    if (candidatoPagamento && VextorAdaptor::OrigemGateway() && passos_.oferecerPagamento)
        passos_.oferecerPagamento(caminho, id);
    return true;
}

bool TransmissaoDeclaracao::TransmitirArquivo(const std::string& caminho, bool unica, IdDeclaracaoPtr& chave)
{
    chave = nullptr;
    if (!Entregar(caminho))
        return false;
    // A repository with no facade reads only the delivered file's header key. The store may hold
    // no key for that CPF; then chave is null and RegistrarRecibo only rewrites and copies the
    // file.
    const IdDeclaracaoPtr doArquivo =
        RepositorioDeclaracaoCentralTXT(nullptr, TipoDeclaracao, nullptr, caminho).RecuperarIdDeclaracao();
    chave = fachada_->RecuperarIdDeclaracao(doArquivo->GetCPF());
    const std::string numero = ClasseNumeroRecibo::Formatar(RegistrarRecibo(caminho, chave));
    OferecerImpressao(mensagem_ +
                          " É fundamental a impressão do recibo como prova da entrega da declaração. O recibo também "
                          "pode ser impresso por meio do Menu Declaração/Imprimir.%lNº do Recibo: " + numero,
                      caminho);
    // For a single selection, the file is read again to see whether it has tax to pay through the
    // gateway. The offer gets the store's key, or the file's own key when the store has none.
    if (unica && VextorAdaptor::OrigemGateway() && passos_.oferecerPagamento
        && RepositorioDeclaracaoCentralTXT(nullptr, TipoDeclaracao, nullptr, caminho).TemImpostoPagarGateway())
        passos_.oferecerPagamento(caminho, chave ? chave : doArquivo);
    return true;
}
