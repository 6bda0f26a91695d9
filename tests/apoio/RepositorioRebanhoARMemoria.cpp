/*
 * Serves herd rows for two sides of a declaration from two caches indexed by the bool (false is
 * Brazil, true is abroad). It seeds five animal kinds wherever the saved side is empty, and Salvar
 * requires that side to be retrieved first.
 */
#include "tests/apoio/RepositorioRebanhoARMemoria.h"

#include "model/erros/Excecoes.h"
#include "model/rural/RegrasAR.h"

std::shared_ptr<IIteratorRebanhoAR> RepositorioRebanhoARMemoria::Recuperar(const IdDeclaracaoPtr& id, bool exterior)
{
    const std::string& identificador = id->IDDeclaracao();
    // Asking for another declaration drops both sides, so unsaved edits on either side are lost.
    if (dono_ != identificador) {
        for (auto& lado : lados_) lado.Esquecer();
        dono_ = identificador;
    }
    CacheListaMemoria<RebanhoAR, ColecaoRebanhoAR>& lado = lados_[exterior];
    // The seed gives especies[0] Codigo 1 through especies[4] Codigo 5.
    if (lado.Salvo(identificador).empty()) {
        std::vector<RebanhoAR> especies(5);
        for (int32_t codigo = 1; codigo <= 5; ++codigo) especies[codigo - 1].SetCodigo(codigo);
        lado.DefinirSalvo(identificador, std::move(especies));
    }
    lado.Garantir(identificador);
    // GetTipoCache reports this side.
    exterior_ = exterior;
    return lado.Lista().Iterador();
}

void RepositorioRebanhoARMemoria::Salvar(const IdDeclaracaoPtr& id, bool exterior)
{
    // Only this side's cache counts: retrieving Brazil does not allow saving abroad.
    if (!lados_[exterior].Detem(id->IDDeclaracao())) {
        const std::string nome = "Rebanhos " + RegrasAR::Pais(exterior);
        throw ERepositorioXMLError("Repositório XML - Salvar " + nome + " antes de Recuperar " + nome);
    }
    lados_[exterior].Gravar();
}
