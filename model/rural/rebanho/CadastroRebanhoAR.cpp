/*
 * Hands out a side's herd rows stamped with that side's Pais, and checks the rows of both sides
 * for pendencies.
 */
#include "model/rural/rebanho/CadastroRebanhoAR.h"

#include "model/comum/PercursoLista.h"
#include "model/rural/RegrasAR.h"

std::shared_ptr<IIteratorRebanhoAR> CadastroRebanhoAR::Recuperar(const IdDeclaracaoPtr& id, bool exterior)
{
    std::shared_ptr<IIteratorRebanhoAR> iterador = repositorio_->Recuperar(id, exterior);
    // Every row gets the side just asked for, so its checks and sheet title follow the list it
    // came from.
    PercorrerLista(*iterador, [&](RebanhoAR* rebanho) { rebanho->SetPais(RegrasAR::Pais(exterior)); });
    return iterador;
}

void CadastroRebanhoAR::VerificarPendencias(const IdDeclaracaoPtr& id, ListaPendencias& lista)
{
    // The held side is read before the loop because each Recuperar below changes which side the
    // store holds.
    const bool exteriorAntes = repositorio_->GetTipoCache() == IRepositorioRebanhoAR::TipoCacheExterior;
    for (bool exterior : {false, true}) {
        int32_t numero = 0;
        PercorrerLista(*Recuperar(id, exterior), [&](const RebanhoAR* rebanho) { rebanho->VerificarPendencias(lista, ++numero); });
    }
    // Asking for the earlier side again makes it the held one once more.
    Recuperar(id, exteriorAntes);
}
