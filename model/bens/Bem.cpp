/*
 * The Validar methods throw EErroKiru on bad input. VerificarPendencias runs them inside
 * VerificarCampo, one field at a time, then adds the value checks, so one call can add several
 * pending items for the same item number.
 */
#include "model/bens/Bem.h"

#include <cstdio>

#include "model/comum/Conversao.h"
#include "model/comum/VerificarValorPositivo.h"

void Bem::ValidarCodigo(const std::string& codigo)
{
    ValidarCodigoTabela(codigo, &CadastroTabelas::RecuperarTipoBens, "Código de bem/direito em branco ou inválido");
}

void Bem::ValidarDiscriminacao(const std::string& discriminacao)
{
    if (discriminacao.empty()) throw EErroKiru("Discriminação do bem não pode ser omitida");
}

void Bem::ValidarCodigoPais(int codigoPais)
{
    char codigo[16];
    // Padded to three digits, so 5 is looked up as "005"; a 16-byte buffer fits any int.
    std::snprintf(codigo, sizeof codigo, "%03d", codigoPais);
    ValidarCodigoTabela(codigo, &CadastroTabelas::RecuperarPaises, "Código de pais inválido");
}

void Bem::VerificarPendencias(ListaPendencias& lista, int32_t item) const
{
    // Localização 1 counts as abroad and makes the country required. Code 61 is refused abroad and
    // code 62 at localização 0.
    const bool exterior = GetLocalizacao() == 1;

    VerificarCampo(lista, Ficha, "Tipo do Bem ou Direito", item, [&] {
        ValidarCodigo(GetCodigo());
        if ((exterior && GetCodigo() == "61") || (GetLocalizacao() == 0 && GetCodigo() == "62"))
            throw EErroKiru("Código do bem incompatível com a localização");
    });
    if (exterior) {
        VerificarCampo(lista, Ficha, CampoPais, item, [&] {
            if (GetCodigoPais() == 0) throw EErroKiru("Falta informar o país de localização do bem");
            ValidarCodigoPais(GetCodigoPais());
        });
    }
    VerificarCampo(lista, Ficha, CampoDiscriminacao, item, [&] { ValidarDiscriminacao(GetDiscriminacao()); });
    // Both values at zero add a pending item, but the sign checks below still run.
    if (GetValorAnoAnterior() == 0 && GetValorAnoAtual() == 0)
        lista.push_back(Pendencia::CreateComMensagem(false, Ficha, "Valor do Bem ou Direito no ano anterior",
                                                     "Valor do bem  não informado", item));
    VerificarValorPositivo(lista, Ficha, "Valor do Bem ou Direito no ano anterior", item, GetValorAnoAnterior());
    VerificarValorPositivo(lista, Ficha, "Valor do Bem ou Direito no ano atual", item, GetValorAnoAtual());
}
