/*
 * Searches one side's herd rows by animal code and tells whether any row has a quantity.
 */
#include "model/rural/rebanho/ColecaoRebanhoAR.h"

RebanhoAR* ColecaoRebanhoAR::Localizar(int32_t codigo) const
{
    Primeiro();  // an empty list is an error here, not "none"
    return LocalizarPrimeiro([&](const RebanhoAR& rebanho) { return rebanho.GetCodigo() == codigo; });
}

bool ColecaoRebanhoAR::PossuiValores() const
{
    // Only values above 0 count, so a row of zeros or negatives alone does not make this true.
    return LocalizarPrimeiro([](const RebanhoAR& r) {
               return r.GetEstoqueInicial() > 0 || r.GetAquisicoes() > 0 || r.GetNascidos() > 0 || r.GetConsumosPerdas() > 0 ||
                      r.GetVendas() > 0;
           }) != nullptr;
}
