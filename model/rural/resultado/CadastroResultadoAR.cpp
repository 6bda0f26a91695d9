/*
 * Works over a store that holds one side's result record at a time. Each read goes through
 * Recuperar, which stamps the side's Pais on the record. The taxable, non-taxable and pending
 * calculations read both sides, so they run inside NoLadoAtual, which afterwards asks again for
 * the side held before.
 */
#include "model/rural/resultado/CadastroResultadoAR.h"

#include "model/rural/RegrasAR.h"
#include "model/util/TClasseStr.h"

ResultadoAR* CadastroResultadoAR::Recuperar(const IdDeclaracaoPtr& id, bool exterior)
{
    ResultadoAR* resultado = repositorio_->Recuperar(id, exterior);
    // Pais is set on every read because CalcularResultadoIDolar and the sheet name of the record's
    // pending items depend on it.
    resultado->SetPais(RegrasAR::Pais(exterior));
    return resultado;
}

template <typename Trabalho>
auto CadastroResultadoAR::NoLadoAtual(const IdDeclaracaoPtr& id, Trabalho&& trabalho)
{
    // This is read before the work because the work's own Recuperar calls change the held side;
    // when nothing is held yet, TipoCacheBrasil is reported, so Brazil ends up held.
    const bool exteriorAntes = GetTipoCache() == IRepositorioResultadoAR::TipoCacheExterior;
    auto resultado = trabalho();
    Recuperar(id, exteriorAntes);
    return resultado;
}

double CadastroResultadoAR::CalcularPrejuizoCompensar(const IdDeclaracaoPtr& id, bool exterior)
{
    return Recuperar(id, exterior)->CalcularPrejuizoCompensar(id, exterior);
}

double CadastroResultadoAR::CalcularResultadoTributavel(const IdDeclaracaoPtr& id, bool exterior)
{
    return NoLadoAtual(id, [&] { return Recuperar(id, exterior)->CalcularResultadoTributavel(id, exterior); });
}

double CadastroResultadoAR::CalcularResultadoNaoTributavel(const IdDeclaracaoPtr& id, bool exterior)
{
    return NoLadoAtual(id, [&] { return Recuperar(id, exterior)->CalcularResultadoNaoTributavel(id, exterior); });
}

double CadastroResultadoAR::CalcularResultadoAR(const IdDeclaracaoPtr& id)
{
    const double brasil = CalcularResultadoTributavel(id, false);
    const double exterior = CalcularResultadoTributavel(id, true);
    return CombinarResultados(brasil, exterior);
}

double CadastroResultadoAR::CombinarResultados(double brasil, double exterior)
{
    double resultado = brasil + exterior;
    // Example: brasil 100 and exterior -30 give 100, not 70; brasil -50 and exterior 20 give 20;
    // -50 and -30 add to -80.
    if (brasil > 0 && exterior < 0) resultado = brasil;
    if (brasil < 0 && exterior > 0) resultado = exterior;
    return TClasseStr::TruncarDuasCasas(resultado);
}

void CadastroResultadoAR::VerificarPendencias(const IdDeclaracaoPtr& id, ListaPendencias& lista)
{
    NoLadoAtual(id, [&] {
        for (bool exterior : {false, true}) {
            const ResultadoAR* resultado = Recuperar(id, exterior);
            resultado->VerificarPendencias(lista);
            resultado->VerificarLimites(id, exterior, lista);
        }
        return 0;
    });
}
