/*
 * Runs the recording of a declaration as the dialog drives it. PodeGravar decides whether a
 * declaration already delivered from the chosen folder may be recorded again. Gravar clears the
 * kept path and runs Executar, which goes through the medium checks, the question about recording
 * again, the model conversion, quotas or refund data and pending items, and each of these can end
 * the run with a Resultado. The optional windows come in through PassosGravacao and are called
 * through Chamar. Once the file is written, the transmission is offered through
 * TransmissaoDeclaracao, which shares the façade, the recorder and caminho_ with this class.
 */
#include "exchange/GravacaoDeclaracao.h"

#include <cmath>

#include "exchange/GeradorTXT.h"
#include "exchange/VextorAdaptor.h"
#include "exchange/records/IRepositorioDeclaracaoCentral.h"
#include "model/comum/TArqTools.h"
#include "model/declaracao/Declaracao.h"
#include "model/erros/TMsgErro.h"
#include "model/fachada/Conversao.h"
#include "model/fachada/IFachadaKIRU.h"

namespace {

constexpr uint8_t Nao = 0;
// The payment offer follows a transmission when the tax to pay is at least R$ 10,00.
constexpr long long MinimoPagamento = 1000;

// The amount is rounded to whole cents, e.g. 10.5 gives 1050, so the comparisons below are made on
// integers.
long long Centavos(double valor)
{
    return std::llround(valor * 100);
}

// Runs a step the dialog may leave out.
template <typename Passo, typename... Argumentos>
void Chamar(const Passo& passo, Argumentos&&... argumentos)
{
    // An empty std::function is skipped, so a step left out of PassosGravacao does nothing.
    if (passo)
        passo(std::forward<Argumentos>(argumentos)...);
}

} // namespace

const char* const GravacaoDeclaracao::TextoEntrega =
    "Para entregar a declaração no prazo, utilize a opção \"Transmitir via internet\" ou compareça com o "
    "disquete-declaração a um Banco autorizado. Após o prazo a declaração somente poderá ser entregue via internet "
    "ou na unidade da Fiscora e estará sujeita à multa por atraso na entrega. O recibo será gravado no disco rígido "
    "ou no disquete";

GravacaoDeclaracao::GravacaoDeclaracao(std::shared_ptr<IFachadaKIRU> fachada, std::shared_ptr<IGravacao> gravacao,
                                       PassosGravacao passos)
    : fachada_(std::move(fachada)), gravacao_(std::move(gravacao)), passos_(std::move(passos))
{
}

bool GravacaoDeclaracao::PodeGravar(const IdDeclaracaoPtr& id, const LocalGravacao& local)
{
    const std::string pasta = local.gravadas ? GeradorTXT::PastaGravadas() : local.pasta;
    // A folder with no checked delivery file and receipt lets the recording go ahead without any
    // question.
    if (gravacao_->NaoPossuiRecibo(id, pasta))
        return true;
    // An original declaration that was already delivered may not be recorded again; an amending
    // one may, once the user confirms.
    if (id->GetRetificadora() == Nao) {
        TMsgErro::MostrarInformacao("Já existe declaração gravada e entregue para este CPF. Se desejar entregar uma "
                                    "retificadora, assinale essa opção na ficha \"Identificação do Contribuinte\".");
        return false;
    }
    return TMsgErro::Confirmar("Já existe declaração gravada e entregue para este CPF. Caso prossiga, as informações da "
                               "declaração anterior serão sobrepostas. Deseja continuar?")
        == mrYes;
}

GravacaoDeclaracao::Resultado GravacaoDeclaracao::Gravar(const IdDeclaracaoPtr& id, const LocalGravacao& local)
{
    // The path is cleared so that Caminho() is empty unless this run writes a file.
    caminho_.clear();
    return Executar(id, local);
}

GravacaoDeclaracao::Resultado GravacaoDeclaracao::Executar(IdDeclaracaoPtr id, const LocalGravacao& local)
{
    // A removable medium must be there, writable and empty.
    if (local.removivel) {
        // The checks on a removable medium come before any question to the user.
        if (!TArqTools::ExisteDisco(local.pasta)) {
            TMsgErro::MostrarInformacao("A unidade selecionada está vazia ou o disquete protegido contra gravação.");
            return Resultado::Parada;
        }
        if (!TArqTools::DiscoVazio(local.pasta)) {
            TMsgErro::MostrarInformacao("O disquete contém arquivos ou não está formatado. Utilize um disquete formatado e "
                                        "vazio para gravar a declaração.");
            return Resultado::Parada;
        }
    }
    if (id->GetGerada() && TMsgErro::Confirmar("Esta declaração já foi gravada. Deseja gravar novamente?") != mrYes)
        return Resultado::Parada;

    // A conversion changes the model: the key is read again from the store.
    if (id->GetRetificadora() == Nao && Conversao::OferecerConversao(*fachada_, id))
        if (IdDeclaracaoPtr atual = fachada_->RecuperarIdDeclaracao(id->IDDeclaracao()))
            id = atual;
    Chamar(passos_.atualizarItem, *id);

    Declaracao& declaracao = *fachada_->RecuperarDeclaracao(id);
    const long long devido = Centavos(declaracao.CalcularImpostoDevido());
    const long long pago = Centavos(declaracao.CalcularImpostoPago());
    // Equal cent amounts run neither step; tax due runs the quota dialog, and an overpayment asks
    // for refund data, which stops the recording only when that step exists and returns false.
    if (pago < devido)
        Chamar(passos_.confirmarQuotas, declaracao);
    else if (pago > devido && passos_.obterDadosRestituicao && !passos_.obterDadosRestituicao(declaracao))
        return Resultado::Parada;

    // With no pending-items check, the run counts as having none; in case 1, a missing question
    // counts as Cancelar.
    switch (passos_.verificarPendencias ? passos_.verificarPendencias(id) : 0) {
    case 0:
        break;
    case 1: {
        const EscolhaPendencias escolha = passos_.perguntarPendencias ? passos_.perguntarPendencias() : EscolhaPendencias::Cancelar;
        if (escolha == EscolhaPendencias::Corrigir) {
            Chamar(passos_.exibirPendencias, id);
            return Resultado::Corrigir;
        }
        if (escolha == EscolhaPendencias::Cancelar)
            return Resultado::Parada;
        // Choosing Gravar falls through to the recording.
        break;
    }
    // A value of 2, or any other value not handled above, is treated as blocking errors.
    default:
        if (TMsgErro::Confirmar("A declaração não será gravada por existirem erros impeditivos. Deseja abrir a lista de "
                                "pendências para verificação?")
            == mrYes) {
            Chamar(passos_.exibirPendencias, id);
            return Resultado::PendenciasAbertas;
        }
        return Resultado::Parada;
    }

    const std::string pasta = local.gravadas ? GeradorTXT::PastaGravadas() : local.pasta;
    if (local.gravadas)
        TMsgErro::MostrarInformacao("A declaração será gravada na pasta %s", {pasta});

    // The repository marks the declaration recorded, writes the file, then saves the mark.
    Chamar(passos_.ocupado, true);
    try {
        gravacao_->Gravar(id, pasta, caminho_);
    } catch (const EGravadaSemMarca& e) {
        // The file is recorded and the user is told so; the store failed, so nothing more is offered.
        Chamar(passos_.ocupado, false);
        Chamar(passos_.atualizarItem, *declaracao.GetIdDeclaracao());
        TMsgErro::MostrarErro(e.what());
        return Resultado::Gravada;
    } catch (const std::exception& e) {
        Chamar(passos_.ocupado, false);
        caminho_.clear();
        TMsgErro::MostrarErro(e.what());
        return Resultado::Parada;
    }
    Chamar(passos_.ocupado, false);
    Chamar(passos_.atualizarItem, *declaracao.GetIdDeclaracao());
    // The file is already written, so an error in the offer is only shown, and the result stays
    // Gravada.
    try {
        // The payment offer is made for at least 1000 cents of tax to pay: with 1500 due and 400
        // paid, the difference of 1100 qualifies; a difference of 999 does not.
        OferecerTransmissao(declaracao.GetIdDeclaracao(), devido - pago >= MinimoPagamento);
    } catch (const std::exception& e) {
        TMsgErro::MostrarErro(e.what());
    }
    return Resultado::Gravada;
}

void GravacaoDeclaracao::OferecerTransmissao(const IdDeclaracaoPtr& id, bool candidatoPagamento)
{
    // Without the transmission program, only the delivery instructions are shown.
    if (!VextorAdaptor::EstaInstalado()) {
        TMsgErro::MostrarInformacao(std::string("Gravação concluída com sucesso. ") + TextoEntrega);
        return;
    }
    if (TMsgErro::Confirmar("Gravação concluída com sucesso. Você possui instalado o Vextor que é usado para entregar a "
                            "declaração via internet. Deseja transmitir a declaração agora?")
        != mrYes) {
        TMsgErro::MostrarInformacao(TextoEntrega);
        return;
    }
    // The transmission works on the file written just now through caminho_, with the same façade
    // and recorder.
    const bool entregue =
        TransmissaoDeclaracao(fachada_, gravacao_, passos_.transmissao).TransmitirGravada(id, caminho_, candidatoPagamento);
    // The list row is refreshed only when the declaration was delivered.
    if (entregue)
        Chamar(passos_.atualizarItem, *id);
}
