#pragma once
// The recording of a declaration for delivery as the dialog runs it: the check made when a
// declaration is chosen, and the chain of checks and questions of "&Gravar" (removable medium,
// recording again, the offer of the simplified model, quotas or refund bank data, pending items)
// that ends in the delivery file. The windows it needs come in as steps, so the chain runs
// without them in tests.

#include <functional>
#include <memory>
#include <string>

#include "exchange/TransmissaoDeclaracao.h"
#include "model/comum/IdDeclaracao.h"

class Declaracao;
class IFachadaKIRU;
class IGravacao;

// A place the file can be written to: the recorded-declarations folder first, then the
// folders the user can choose; on removable media the folder must be empty.
struct LocalGravacao {
    std::string pasta;
    bool removivel = false;
    bool gravadas = false;
};

// The answer of the pending-warnings box.
enum class EscolhaPendencias { Gravar, Corrigir, Cancelar };

struct PassosGravacao {
    // The quota dialog; its result does not matter.
    std::function<void(Declaracao&)> confirmarQuotas;
    // The refund bank data; false stops the recording.
    std::function<bool(Declaracao&)> obterDadosRestituicao;
    // 0 no pending item, 1 warnings only, 2 errors.
    std::function<int(const IdDeclaracaoPtr&)> verificarPendencias;
    std::function<EscolhaPendencias()> perguntarPendencias;
    // Opens the pendency window for the declaration.
    std::function<void(const IdDeclaracaoPtr&)> exibirPendencias;
    // Refreshes the declaration's row in the list (recorded mark, model).
    std::function<void(const IdDeclaracao&)> atualizarItem;
    // The hourglass while the file is written.
    std::function<void(bool)> ocupado;
    // The windows of the transmission offered once the file is written.
    PassosTransmissao transmissao;
};

class GravacaoDeclaracao {
public:
    enum class Resultado {
        Parada,             // the dialog stays open
        Gravada,            // the file was written; the dialog stays open
        PendenciasAbertas,  // the pendency window was opened: the dialog closes with OK
        Corrigir,           // the user chose to correct: the dialog closes with Yes
    };

    GravacaoDeclaracao(std::shared_ptr<IFachadaKIRU> fachada, std::shared_ptr<IGravacao> gravacao, PassosGravacao passos);

    // A declaration chosen in the list: false when it was recorded and delivered from that
    // place and the user may not (or chose not to) record it again. Errors of the folder probe
    // and of the CPF go to the caller.
    bool PodeGravar(const IdDeclaracaoPtr& id, const LocalGravacao& local);

    // "&Gravar" for the chosen declaration and place; the path written is kept in Caminho().
    Resultado Gravar(const IdDeclaracaoPtr& id, const LocalGravacao& local);
    const std::string& Caminho() const { return caminho_; }

    static const char* const TextoEntrega;

private:
    Resultado Executar(IdDeclaracaoPtr id, const LocalGravacao& local);
    // The offer to transmit the file just written (when the transmission program is installed).
    void OferecerTransmissao(const IdDeclaracaoPtr& id, bool candidatoPagamento);

    std::shared_ptr<IFachadaKIRU> fachada_;
    std::shared_ptr<IGravacao> gravacao_;
    PassosGravacao passos_;
    std::string caminho_;
};
