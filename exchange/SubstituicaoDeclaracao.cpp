#include "exchange/SubstituicaoDeclaracao.h"

#include <memory>

#include "model/fachada/IFachadaKIRU.h"
#include "model/util/TClasseStr.h"
#include "store/fabrica/FabricaKIRU.h"
#include "store/raiz/InstantaneoDeclaracao.h"
#include "store/raiz/RepositorioKIRUXML.h"

namespace SubstituicaoDeclaracao {

void Executar(IFachadaKIRU& fachada, const IdDeclaracaoPtr& id, bool excluirExistente, const std::function<void()>& preencher)
{
    std::unique_ptr<InstantaneoDeclaracao> instantaneo;
    if (std::shared_ptr<RepositorioKIRUXML> raiz = FabricaKIRU::ObterRaiz())
        instantaneo = std::make_unique<InstantaneoDeclaracao>(*raiz, *id);
    try {
        if (excluirExistente)
            fachada.ExcluirDeclaracao(id);
        preencher();
    } catch (...) {
        fachada.LimparCaches(0);
        if (instantaneo) {
            try {
                instantaneo->Repor();
            } catch (const std::exception& e) {
                TClasseStr::GravarLog(std::string("Declaração ") + id->GetCPF() + " não reposta: " + e.what());
            }
            fachada.LimparCaches(0);
        }
        throw;
    }
    if (instantaneo)
        instantaneo->Descartar();
}

} // namespace SubstituicaoDeclaracao
