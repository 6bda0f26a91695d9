/*
 * Checks one debt: a non-empty description and three amounts, each failure recorded as a pendency
 * under the sheet title of the debt's side.
 */
#include "model/rural/dividas/DividaAR.h"

#include "model/comum/VerificarValorPositivo.h"
#include "model/rural/RegrasAR.h"

void DividaAR::ValidarDiscriminacao(const std::string& discriminacao)
{
    if (discriminacao.empty())
        throw EErroKiru("Preencha o campo de descrição com nome do credor, seu CNPJ ou CPF e a natureza da dívida.");
}

void DividaAR::VerificarPendencias(ListaPendencias& lista, int32_t item) const
{
    // Any Pais other than "Brasil" titles the sheet as the abroad one.
    const std::string ficha = RegrasAR::Ficha(Ficha, GetPais());
    VerificarCampo(lista, ficha, CampoDiscriminacao, item, [&] { ValidarDiscriminacao(GetDiscriminacao()); });
    VerificarValorPositivo(lista, ficha, "Contraídas até 2003 R$:", item, GetContraidaAnoAnterior());
    VerificarValorPositivo(lista, ficha, "Contraídas em 2004 R$:", item, GetContraidaAnoAtual());
    VerificarValorPositivo(lista, ficha, "Efetivamente Pagas em  2004 R$:", item, GetPagaAnoAtual());
}
