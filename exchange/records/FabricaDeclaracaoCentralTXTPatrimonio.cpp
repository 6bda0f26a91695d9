// Writers of the records of assets, debts, the spouse and the estate administrator.

#include "exchange/records/FabricaDeclaracaoCentralTXT.h"

#include "exchange/records/EscritaRegistros.h"
#include "model/bens/Bem.h"
#include "model/bens/IIteratorBem.h"
#include "model/comum/PercursoLista.h"
#include "model/conjuge/Conjuge.h"
#include "model/declaracao/Declaracao.h"
#include "model/dividas/Divida.h"
#include "model/dividas/IIteratorDivida.h"
#include "model/inventariante/Inventariante.h"
#include "model/texto/Utf8.h"
#include "model/util/TClasseStr.h"

namespace {

// True when the text is empty after Utf8::Aparar trims it, so text made only of whitespace counts
// as blank.
bool EmBranco(const std::string& texto)
{
    return Utf8::Aparar(texto).empty();
}

} // namespace

// UmPorItem writes one record 27 per asset. The Ficha, 0 and label tuple is passed along with the
// callback that fills each record.
ListaRegistros FabricaDeclaracaoCentralTXT::GerarRegistros27(Declaracao& declaracao)
{
    return UmPorItem(*declaracao.RecuperarBens(), declaracao.GetCPF(), "27", true, {Bem::Ficha, 0, "bens e direitos"},
                     [](PreenchedorRegistro& p, const Bem& bem) {
                         // A blank asset code is written as "0" rather than left empty. Location,
                         // country and description are written together with their Bem field ids.
                         p.Texto("CD_BEM", EmBranco(bem.GetCodigo()) ? std::string("0") : bem.GetCodigo())
                             .Inteiro("IN_EXTERIOR", bem.GetLocalizacao(), Bem::CampoLocalizacao)
                             .Inteiro("CD_PAIS", bem.GetCodigoPais(), Bem::CampoPais)
                             .Texto("TX_BEM", bem.GetDiscriminacao(), Bem::CampoDiscriminacao)
                             .Decimal("VR_ANTER", bem.GetValorAnoAnterior())
                             .Decimal("VR_ATUAL", bem.GetValorAnoAtual());
                     });
}

ListaRegistros FabricaDeclaracaoCentralTXT::GerarRegistros28(Declaracao& declaracao)
{
    return UmPorItem(*declaracao.RecuperarDividas(), declaracao.GetCPF(), "28", true,
                     {Divida::Ficha, 0, "dívidas e ônus reais"}, [](PreenchedorRegistro& p, const Divida& divida) {
                         // A debt with a blank code leaves CD_DIV out entirely, unlike assets,
                         // which get "0".
                         if (!EmBranco(divida.GetCodigo()))
                             p.Texto("CD_DIV", divida.GetCodigo());
                         p.Texto("TX_DIV", divida.GetDiscriminacao(), Divida::CampoDiscriminacao)
                             .Decimal("VR_ANTER", divida.GetValorAnoAnterior())
                             .Decimal("VR_ATUAL", divida.GetValorAnoAtual());
                     });
}

// Always returns exactly one record 29. Without a spouse it carries only what NovoRegistro puts
// in. The simplified and complete fields mirror the branch in LerRegistro29, and BENS_COMUNS is
// always written as empty text.
ListaRegistros FabricaDeclaracaoCentralTXT::GerarRegistro29(Declaracao& declaracao)
{
    ListaRegistros lista;
    auto r = NovoRegistro(declaracao.GetCPF(), "29", true);
    if (Conjuge* conjuge = declaracao.GetConjuge()) {
        const bool simplificada = conjuge->GetEhSimplificada() == TClasseStr::Sim;
        PreenchedorRegistro p(*r, {Conjuge::Ficha, 0, "informações do cônjuge"});
        p.Texto("NR_CONJ", conjuge->GetCPF()).Decimal("VR_BASE", conjuge->GetBaseCalculo());
        if (simplificada)
            p.Decimal("VR_RETIDO_S", conjuge->GetImpostoRetidoFonte()).Decimal("VR_LEAO_S", conjuge->GetCarneLeao());
        else
            p.Decimal("VR_IMPOSTO_C", conjuge->GetImpostoRetidoFonte());
        p.Decimal("VR_ISENTO_C", conjuge->GetRendIsentos())
            .Decimal("VR_EXCLUSIVO_C", conjuge->GetRendTribExclusiva())
            .Decimal("VR_TOTALCONJ", conjuge->CalcularTotal())
            .Texto("BENS_COMUNS", "")
            .Texto("IN_TIPO", TClasseStr::ConverterSimNaoParaTexto(conjuge->GetEhSimplificada()));
    }
    lista.push_back(std::move(r));
    return lista;
}

ListaRegistros FabricaDeclaracaoCentralTXT::GerarRegistro30(Declaracao& declaracao)
{
    ListaRegistros lista;
    const Inventariante* inventariante = declaracao.GetInventariante();
    // No administrator, or one whose name, address and CPF are all empty, gives an empty list, so
    // no record 30 is written.
    if (!inventariante || (inventariante->GetNomeInventariante().empty() &&
                           inventariante->GetEndInventariante().empty() && inventariante->GetCPFInventariante().empty()))
        return lista;
    auto r = NovoRegistro(declaracao.GetCPF(), "30", true);
    PreenchedorRegistro p(*r, {Inventariante::Ficha, 0, "espólio"});
    // NR_INVENT is written only when the CPF is not blank after trimming.
    if (!EmBranco(inventariante->GetCPFInventariante()))
        p.Texto("NR_INVENT", inventariante->GetCPFInventariante());
    p.Texto("NM_INVENT", inventariante->GetNomeInventariante()).Texto("END_INVENT", inventariante->GetEndInventariante());
    lista.push_back(std::move(r));
    return lista;
}
