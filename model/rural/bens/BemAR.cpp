/*
 * Checks one rural asset's fields and records each failure as a pendency under a sheet title that
 * names the asset's side. The asset-type check uses table TipoBensAR once it has rows and a
 * two-digit pattern otherwise. The country check runs only for assets abroad, turning the stored
 * number into a three-digit table code before the table lookup.
 */
#include "model/rural/bens/BemAR.h"

#include <cctype>

#include "model/comum/Conversao.h"
#include "model/comum/VerificarValorPositivo.h"
#include "model/rural/RegrasAR.h"
#include "model/texto/Utf8.h"

void BemAR::ValidarCodigo(const std::string& codigo)
{
    // As soon as TipoBensAR has any row, only the table decides and the two-digit pattern below is
    // never reached.
    if (CadastroTabelas::ObterInstancia().RecuperarTipoBensAR()->Quantidade() > 0)
        return ValidarCodigoTabela(codigo, &CadastroTabelas::RecuperarTipoBensAR, "Código de bem inválido");
    // For example, "7" and "7a" fail the pattern, "07" passes it, and "00" passes it but is then
    // refused.
    const bool doisDigitos = codigo.size() == 2 && std::isdigit(static_cast<unsigned char>(codigo[0]))
                             && std::isdigit(static_cast<unsigned char>(codigo[1]));
    if (!doisDigitos || codigo == "00")
        throw EErroKiru("Código de bem inválido");
}

void BemAR::ValidarDiscriminacao(const std::string& texto)
{
    if (texto.empty())
        throw EErroKiru("Preencha o campo de discriminação com descrição, data e valor de aquisição e de venda, quando for o caso.");
}

void BemAR::ValidarPaisBem(const std::string& codigo)
{
    // A longer code is refused whole: cutting it to three characters could name another country.
    if (Utf8::Comprimento(codigo) > 3) throw EErroKiru("Código de país inválido");
    ValidarCodigoTabela(codigo, &CadastroTabelas::RecuperarPaises, "Código de país inválido");
}

void BemAR::VerificarPendencias(ListaPendencias& lista, int32_t item) const
{
    // A Pais of "Brasil" gives "Bens da Atividade Rural - Brasil"; any other text gives the "-
    // Exterior" title.
    const std::string ficha = RegrasAR::Ficha(Ficha, GetPais());
    VerificarCampo(lista, ficha, "Tipo do Bem", item, [&] { ValidarCodigo(GetCodigo()); });
    // Only the abroad side checks the asset's country, so PaisBem of a Brazil asset is never
    // looked at.
    if (GetPais() == RegrasAR::Exterior)
        VerificarCampo(lista, ficha, "Pais do Bem", item, [&] { ValidarPaisBem(RegrasAR::TextoCodigoPais(GetPaisBem())); });
    VerificarCampo(lista, ficha, CampoDiscriminacao, item, [&] { ValidarDiscriminacao(GetDiscriminacao()); });
    VerificarValorPositivo(lista, ficha, "Valor do Bem", item, GetValorAnoAtual());
}
