/*
 * Prints the quota slip as a report. Dados gathers the name, the phone and the quota value through
 * the facade into the slip's data. Imprimir checks the quota, wraps that data in a one-page slip
 * document and emits it on A4. Telefone is also used when filling the bar-code slip.
 */
#include "print/darf/TfrImpressaoDarfRB.h"

#include "model/declaracao/Declaracao.h"
#include "model/erros/Excecoes.h"
#include "model/fachada/IFachadaKIRU.h"
#include "model/identificacao/Contribuinte.h"
#include "model/util/Formatador.h"

std::string TfrImpressaoDarfRB::Telefone(IFachadaKIRU& fachada, const IdDeclaracaoPtr& id)
{
    Contribuinte* contribuinte = fachada.RecuperarContribuinte(id);
    // Without a taxpayer the phone prints blank instead of failing.
    if (!contribuinte) return "";
    const Endereco& endereco = contribuinte->GetEndereco();
    return endereco.GetDDDFone() + "  " + endereco.GetNumeroFone();
}

SecoesDarf::DadosDarf TfrImpressaoDarfRB::Dados(IFachadaKIRU& fachada, const IdDeclaracaoPtr& id, int quota, bool unica)
{
    SecoesDarf::DadosDarf d;
    d.nome = id->GetNome();
    d.telefone = Telefone(fachada, id);
    // When unica is set the text ignores the number, but the due date below still follows the
    // quota number.
    d.quota = unica ? "Quota única do KIRU 2005" : std::to_string(quota) + "ª quota do KIRU 2005";
    d.periodo = "31/12/2004";
    d.cpf = id->GetCPFFormatado();
    d.codigo = "0211";
    d.vencimento = SecoesDarf::Vencimento(quota);
    // Reference, fine, interest and total are left empty on this slip.
    d.principal = Formatador::FormatarValor(fachada.RecuperarDeclaracao(id)->CalcularQuotas().Valor);
    return d;
}

void TfrImpressaoDarfRB::Imprimir(int quota, bool unica, const IdDeclaracaoPtr& id)
{
    // The range check runs before any document is built, so a bad quota throws EErroKiru and
    // nothing prints.
    if (quota < 1 || quota > 6) throw EErroKiru("Quota inválida: " + std::to_string(quota));
    DocumentoRelatorio documento = SecoesDarf::Documento(id->GetCPFFormatado() + "-Darf-" + std::to_string(quota) +
                                                         "ª quota-KIRU 2005");
    documento.secoes.push_back(SecoesDarf::Pagina(Dados(Fachada(), id, quota, unica)));
    // Slips always print on A4.
    ConfigurarPapel(false);
    Emitir(documento);
}
