/*
 * Validates a debt's fields and collects its pending items for the debts sheet. The two static
 * validators raise errors at data entry, and the sweep runs the same validators again, each
 * wrapped so that a failure becomes a pending item with the sweep's own text. The value checks are
 * done in the sweep only.
 */
#include "model/dividas/Divida.h"

#include "model/comum/Conversao.h"
#include "model/comum/VerificarValorPositivo.h"
#include "model/erros/Excecoes.h"
#include "model/texto/Utf8.h"

void Divida::ValidarCodigo(const std::string& codigo)
{
    ValidarCodigoTabela(codigo, &CadastroTabelas::RecuperarTipoDivida, "Código de dívida/obrigação em branco ou inválido");
}

void Divida::ValidarDiscriminacao(const std::string& discriminacao)
{
    // Trimming first means a description made only of blanks counts as omitted.
    if (Utf8::Aparar(discriminacao).empty())
        throw EErroKiru("Preencha o campo de descrição com nome do credor, seu CNPJ ou CPF e a natureza da dívida");
}

void Divida::VerificarPendencias(ListaPendencias& lista, int32_t item) const
{
    VerificarCampoComMensagem(lista, Ficha, "Código do Dívida", item, "Código de dívida/obrigação em branco ou inválido",
                              [&] { ValidarCodigo(Codigo_); });
    // The sweep's text is shorter than the one the sheet shows on data entry.
    VerificarCampoComMensagem(lista, Ficha, CampoDiscriminacao, item, "Discriminação da dívida não pode ser omitida",
                              [&] { ValidarDiscriminacao(Discriminacao_); });
    // Both values zero gives one pending item, filed under the previous-year field; the per-value
    // checks below still run for each value on their own.
    if (ValorAnoAnterior_ == 0 && ValorAnoAtual_ == 0)
        lista.push_back(Pendencia::CreateComMensagem(false, Ficha, "Valor da Dívida no ano anterior",
                                                     "Valor da dívida não informado ", item));
    VerificarValorPositivo(lista, Ficha, "Valor da Dívida no ano anterior", item, ValorAnoAnterior_);
    VerificarValorPositivo(lista, Ficha, "Valor da Dívida no ano atual", item, ValorAnoAtual_);
}
