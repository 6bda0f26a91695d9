/*
 * Prints the bar-code slip from the adaptor's texts. DarfPreto copies the texts into the slip's
 * data, builds a one-page slip document named after the CPF, and prints it to the given
 * destination.
 */
#include "print/darf/DarfAdaptor.h"

#include <exception>

#include "print/darf/SecoesDarf.h"

int DarfAdaptor::Imprimir() const
{
    return DarfPreto(textos_, destino_);
}

int DarfPreto(const DarfAdaptor::Textos& t, const DestinoRelatorio& destino)
{
    using D = DarfAdaptor;
    SecoesDarf::DadosDarf d;
    d.nome = t[D::Nome];
    d.telefone = t[D::Telefone];
    // The text under the phone joins the description and the quota text with " - ". For example, a
    // quota text of "Quota 2" prints after the description as " - Quota 2".
    d.quota = t[D::Descricao] + " - " + t[D::Quota];
    d.periodo = t[D::Periodo];
    d.cpf = t[D::Cpf];
    d.codigo = t[D::Codigo];
    d.referencia = t[D::Referencia];
    d.vencimento = t[D::Vencimento];
    d.principal = t[D::Principal];
    d.multa = t[D::Multa];
    d.juros = t[D::Juros];
    d.total = t[D::Total];
    DocumentoRelatorio documento = SecoesDarf::Documento(t[D::Cpf] + "-Darf com código de barras-KIRU 2005");
    documento.secoes.push_back(SecoesDarf::Pagina(d));
    // Any std::exception thrown while printing is reported as 0, the same as a print that produced
    // nothing. Vencimento2, Livre1, Livre2 and Via can be set by callers but are not read here.
    try {
        return SaidaRelatorio::Imprimir(documento, false, destino) > 0 ? 1 : 0;
    } catch (const std::exception&) {
        return 0;
    }
}
