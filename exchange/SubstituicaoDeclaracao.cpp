/*
 * Runs `preencher` under a guard the store takes first: the existing declaration is deleted when
 * asked, the fill runs and the guard confirms. Any exception restores what the guard kept and is
 * rethrown.
 */
#include "exchange/SubstituicaoDeclaracao.h"

#include <memory>

#include "model/declaracao/IGuardaDeclaracao.h"
#include "model/fachada/IFachadaKIRU.h"
#include "model/util/TLog.h"

namespace SubstituicaoDeclaracao {

void Executar(IFachadaKIRU& fachada, const IdDeclaracaoPtr& id, bool excluirExistente, const std::function<void()>& preencher)
{
    std::unique_ptr<IGuardaDeclaracao> guarda = fachada.GuardarDeclaracao(id);
    try {
        if (excluirExistente)
            fachada.ExcluirDeclaracao(id);
        preencher();
        guarda->Confirmar();
    } catch (...) {
        fachada.LimparCaches(0);
        // A failed restore is only logged, so the exception rethrown is still the fill's own.
        try {
            guarda->Repor();
        } catch (const std::exception& e) {
            TLog::Gravar(std::string("Declaração ") + id->GetCPF() + " não reposta: " + e.what());
        }
        fachada.LimparCaches(0);
        throw;
    }
}

} // namespace SubstituicaoDeclaracao
