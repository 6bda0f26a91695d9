/*
 * Fills the seventeen texts of the bar-code slip for one quota and hands them to DarfAdaptor,
 * which prints them through DarfPreto. The amount comes from the declaration's quota calculation,
 * read through the facade each time a slip prints. Principal and total carry that same amount, and
 * fine and interest print as zero.
 */
#include "print/darf/ImpressaoDarf.h"

#include "model/declaracao/Declaracao.h"
#include "model/fachada/IFachadaKIRU.h"
#include "model/util/Formatador.h"
#include "print/darf/DarfAdaptor.h"
#include "print/darf/SecoesDarf.h"
#include "print/darf/TfrImpressaoDarfRB.h"

bool ImpressaoDarf::Imprimir(int quota, const IdDeclaracaoPtr& id, std::shared_ptr<IFachadaKIRU> fachada,
                             const DestinoRelatorio& destino)
{
    // The declaration is fetched once here, and its quota value, formatted, serves as both
    // principal and total below.
    const std::string principal = Formatador::FormatarValor(fachada->RecuperarDeclaracao(id)->CalcularQuotas().Valor);
    DarfAdaptor darf;
    using D = DarfAdaptor;
    darf.Set(D::Nome, id->GetNome());
    darf.Set(D::Telefone, TfrImpressaoDarfRB::Telefone(*fachada, id));
    darf.Set(D::Periodo, "31/12/2004");
    darf.Set(D::Cpf, id->GetCPFFormatado());
    darf.Set(D::Codigo, "0211");
    darf.Set(D::Referencia, "");
    // SecoesDarf::Vencimento gives an empty text for a quota outside 1 to 6, so the date box would
    // then print blank.
    darf.Set(D::Vencimento, SecoesDarf::Vencimento(quota));
    darf.Set(D::Principal, principal);
    darf.Set(D::Multa, "0,00");
    darf.Set(D::Juros, "0,00");
    darf.Set(D::Total, principal);
    darf.Set(D::Descricao, "KIRU 2005");
    // DarfPreto joins this to Descricao with " - ", so quota 3 prints as the description followed
    // by " - Quota 3".
    darf.Set(D::Quota, "Quota " + std::to_string(quota));
    darf.Set(D::Vencimento2, SecoesDarf::Vencimento(quota));
    darf.Set(D::Livre1, " ");
    darf.Set(D::Livre2, " ");
    darf.Set(D::Via, "1");
    darf.SetDestino(destino);
    // Any non-zero result from the library counts as printed.
    return darf.Imprimir() != 0;
}
