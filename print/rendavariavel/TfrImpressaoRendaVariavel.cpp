/*
 * Prints a declaration's variable-income statement. For each month it collects the facade's
 * computed figures into a CalculosMes and builds that month's section from them and the month's
 * entry. The twelve sections then print as one document under the declaration's page header.
 * Fachada() throws when the report has no facade.
 */
#include "print/rendavariavel/TfrImpressaoRendaVariavel.h"

#include "model/fachada/IFachadaKIRU.h"
#include "model/rendavariavel/ColecaoRendaVariavel.h"
#include "model/rendavariavel/RendaVariavel.h"
#include "print/relatorio/TextosRelatorio.h"
#include "print/rendavariavel/SecaoRendaVariavel.h"

void TfrImpressaoRendaVariavel::Imprimir(const IdDeclaracaoPtr& id)
{
    IFachadaKIRU& f = Fachada();
    // With no month filled, the method returns before building anything, so PaginasImpressas keeps
    // its former value.
    if (!f.RecuperarRendaVariavel(id)->ExisteMesPreenchido()) return;

    DocumentoRelatorio documento =
        Documento(*id, "RESUMO DE APURAÇÃO DE GANHOS - RENDA VARIÁVEL",
                  TextosRelatorio::NomeDocumento(id->GetCPFFormatado(), "Renda Variável", "KIRU2005"));
    // All twelve months get a section, whether filled or not.
    for (int mes = 1; mes <= 12; ++mes) {
        SecaoRendaVariavel::CalculosMes c;
        c.resultadoLiquido[0] = f.CalcularResultadoLiquidoComuns(id, mes);
        c.resultadoLiquido[1] = f.CalcularResultadoLiquidoDayTrade(id, mes);
        c.resultadoNegativo[0] = f.CalcularResultadoNegativoAteMesAnteriorComuns(id, mes);
        c.resultadoNegativo[1] = f.CalcularResultadoNegativoAteMesAnteriorDayTrade(id, mes);
        c.baseCalculo[0] = f.CalcularBaseCalculoComuns(id, mes);
        c.baseCalculo[1] = f.CalcularBaseCalculoDayTrade(id, mes);
        c.prejuizo[0] = f.CalcularPrejuizoACompensarComuns(id, mes);
        c.prejuizo[1] = f.CalcularPrejuizoACompensarDayTrade(id, mes);
        c.impostoDevido[0] = f.CalcularImpostoDevidoComuns(id, mes);
        c.impostoDevido[1] = f.CalcularImpostoDevidoDayTrade(id, mes);
        c.totalImpostoDevido = f.CalcularTotalImpostoDevidoRendaVariavel(id, mes);
        c.irFonteAnterior = f.CalcularIRFonteDayTradeMesesAnteriores(id, mes);
        c.irFonteCompensar = f.CalcularIRFonteDayTradeACompensar(id, mes);
        c.impostoAPagar = f.CalcularImpostoAPagarRendaVariavel(id, mes);
        // Each month's entry fetched anew, as the facade holds it now; a month missing prints zeros.
        const RendaVariavel* renda = f.RecuperarRendaVariavel(id)->RecuperarPorMes(mes);
        // A month without an entry is printed from a fresh RendaVariavel(mes), a temporary that
        // lives until Mes returns.
        documento.secoes.push_back(SecaoRendaVariavel::Mes(mes, renda ? *renda : RendaVariavel(mes), c));
    }
    // A single print covers the whole year; its page count goes to PaginasImpressas.
    Emitir(documento);
}
