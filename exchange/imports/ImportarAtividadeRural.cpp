/*
 * Imports the rural cash-book export file. The repository's Carregar turns every line beginning
 * with "02" into a Lancamento: lines beginning with "02105" are Brazil lines, the rest are lines
 * of a foreign country. ImportarBrasil sets each month's revenue or expense and sums advances and
 * future deliveries into the result. ImportarExterior deletes every abroad row and rebuilds one
 * per country with its yearly sums. ImportarArquivo runs Carregar first, then both imports inside
 * one atomic change; ImportarAtividadeRural loads only in its ImportarBrasil, so that call must
 * come before its ImportarExterior.
 */
#include "exchange/imports/ImportarAtividadeRural.h"

#include <map>

#include "model/fachada/IFachadaKIRU.h"
#include "model/rural/receitas/IIteratorReceitasDespesasAR.h"
#include "model/rural/receitas/IIteratorReceitasDespesasExteriorAR.h"
#include "model/rural/resultado/ResultadoAR.h"
#include "model/util/TClasseStr.h"

namespace {

// PrefixoBrasil begins with PrefixoDados, so every data line passes the filter and the longer
// prefix decides its side.
const std::string PrefixoDados = "02";
const std::string PrefixoBrasil = "02105";

// Values of AR_ID. Abroad, only Receita and Despesa are used.
enum TipoValor { Receita = 1, Despesa = 2, Adiantamento = 3, EntregaFutura = 4 };

} // namespace

RepositorioImportacaoAtividadeRuralTXT::RepositorioImportacaoAtividadeRuralTXT(const std::string& caminho)
    : documento_(caminho)
{
}

void RepositorioImportacaoAtividadeRuralTXT::Carregar()
{
    documento_.Carregar();
    std::vector<Lancamento> lancamentos;
    for (const std::string& linha : documento_.FiltrarLinhas(PrefixoDados)) {
        const bool brasil = linha.starts_with(PrefixoBrasil);
        // Each line is parsed alone, with its record type chosen by prefix, so Brazil lines and
        // abroad lines are read with different types.
        ListaRegistros registro = documento_.ConverterLinhasEmRegistros(
            {linha}, documento_.GetTipoArquivo(), brasil ? PrefixoBrasil : PrefixoDados);
        const TRegistroTXT& r = *registro.front();
        // Aggregate initialisation in field order: Brasil, Pais, Mes, Id, Valor.
        Lancamento l{brasil, 0, static_cast<int>(r.Inteiro("AR_MES")), 0, 0};
        if (!brasil)
            l.Pais = r.Inteiro("AR_COD_PAIS");
        // A line of month 13 or more keeps Id 0 and Valor 0. Both imports skip it, though abroad
        // it still creates its country's row.
        if (l.Mes < 13) {
            l.Id = r.Inteiro("AR_ID");
            // The value text is converted with '.' as the decimal separator.
            l.Valor = TClasseStr::ConverterTextoEmValor(r.Texto("AR_VALOR"), '.');
        }
        lancamentos.push_back(l);
    }
    // The list is assigned only after every line is read, so if a line throws, the previous load
    // stays in place.
    lancamentos_ = std::move(lancamentos);
}

void RepositorioImportacaoAtividadeRuralTXT::ImportarBrasil(IIteratorReceitasDespesasAR& meses, ResultadoAR& resultado)
{
    double adiantamentos = 0;
    double entregaFutura = 0;
    for (const Lancamento& l : lancamentos_) {
        if (!l.Brasil || l.Mes >= 13)
            continue;
        // With no months in the iterator nothing is located: revenue and expenses are dropped,
        // while advances and future deliveries still sum.
        ReceitaDespesaAR* mes = meses.Quantidade() > 0 ? meses.Localizar(l.Mes) : nullptr;
        switch (l.Id) {
        case Receita:
            if (mes)
                mes->SetReceitaBrutaMensal(l.Valor);
            break;
        case Despesa:
            if (mes)
                mes->SetDespesaCusteioInvestimento(l.Valor);
            break;
        case Adiantamento:
            adiantamentos += l.Valor;
            break;
        case EntregaFutura:
            entregaFutura += l.Valor;
            break;
        default:
            break;
        }
    }
    // Both sums are written even when zero, replacing the result's previous values.
    resultado.SetValorAdiantamentoAteAnoAnterior(adiantamentos);
    resultado.SetReceitaRecebidaAnoAtualVendaEntregaFutura(entregaFutura);
}

void RepositorioImportacaoAtividadeRuralTXT::ImportarExterior(IIteratorReceitasDespesasExteriorAR& linhas,
                                                              IFachadaKIRU& fachada, const IdDeclaracaoPtr& id)
{
    // Rows are removed from the last until none remain, and the emptied list is saved before
    // rebuilding.
    while (linhas.Quantidade() > 0)
        fachada.ExcluirReceitaDespesaExteriorAR(id, linhas.Ultimo());
    fachada.SalvarReceitasDespesasExteriorAR(id);

    // Each country's sums run over the whole file, whatever order its lines come in.
    std::map<int, std::pair<double, double>> somas;
    // Example: revenue lines of country 7 with 10.0 and then 5.5 raise somas[7].first to 15.5. The
    // row's total is set to the running sum at each line, so the last write holds the whole.
    for (const Lancamento& l : lancamentos_) {
        if (l.Brasil)
            continue;
        // A country's row is created on its first line, even one with month 13 or more, and is
        // located again after the facade adds it.
        ReceitaDespesaExteriorAR* pais = linhas.Quantidade() > 0 ? linhas.Localizar(l.Pais) : nullptr;
        if (!pais) {
            auto nova = std::make_unique<ReceitaDespesaExteriorAR>();
            nova->SetCodigoPais(l.Pais);
            fachada.IncluirReceitaDespesaExteriorAR(id, std::move(nova));
            pais = linhas.Localizar(l.Pais);
        }
        if (l.Mes >= 13)
            continue;
        auto& [receita, despesa] = somas[l.Pais];
        if (l.Id == Receita) {
            receita += l.Valor;
            pais->SetReceitaBrutaTotal(receita);
        } else if (l.Id == Despesa) {
            despesa += l.Valor;
            pais->SetDespesaCusteioInvestimento(despesa);
        }
    }
}

void ImportarAtividadeRural::ImportarBrasil(IIteratorReceitasDespesasAR& meses, ResultadoAR& resultado)
{
    repositorio_->Carregar();
    repositorio_->ImportarBrasil(meses, resultado);
}

void ImportarAtividadeRural::ImportarExterior(IIteratorReceitasDespesasExteriorAR& linhas, ResultadoAR&,
                                              IFachadaKIRU& fachada, const IdDeclaracaoPtr& id)
{
    repositorio_->ImportarExterior(linhas, fachada, id);
}

void ImportarAtividadeRural::ImportarArquivo(IFachadaKIRU& fachada, const IdDeclaracaoPtr& id, const std::string& caminho)
{
    RepositorioImportacaoAtividadeRuralTXT arquivo(caminho);
    // Carregar runs before the atomic change, so reading the file never touches the declaration.
    arquivo.Carregar();
    fachada.AlterarAtomicamente(id, [&] {
        // The Brazil side is recovered with false and saved before the abroad side is recovered
        // with true.
        arquivo.ImportarBrasil(*fachada.RecuperarReceitasDespesasAR(id), *fachada.RecuperarResultadoAR(id, false));
        fachada.SalvarReceitasDespesasAR(id);
        fachada.SalvarResultadoAR(id, false);
        fachada.RecuperarResultadoAR(id, true);  // the abroad side is the one held afterwards, as before
        arquivo.ImportarExterior(*fachada.RecuperarReceitasDespesasExteriorAR(id), fachada, id);
        fachada.SalvarReceitasDespesasExteriorAR(id);
    });
}

std::shared_ptr<IImportarAtividadeRural> FabricaImportarAtividadeRural::Criar(const std::string& caminho)
{
    // Builds the importer over a repository of the given path; nothing is read until
    // ImportarBrasil runs.
    return CriarImportadorExportacao<ImportarAtividadeRural, RepositorioImportacaoAtividadeRuralTXT>(caminho);
}
