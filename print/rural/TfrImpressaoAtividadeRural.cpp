/*
 * Prints one side's rural-activity statement by reading its records and computed figures through
 * the facade and turning them, in a fixed order, into the sections of one report document that
 * Emitir outputs. The properties are read first and decide whether anything prints at all. Goods,
 * per-country rows and the country table are fetched before the document is built because more
 * than one section uses them. The Brazil side gets twelve monthly income rows and the abroad side
 * one row per country. Both sides then get the result, herd, goods and debts sections.
 */
#include "print/rural/TfrImpressaoAtividadeRural.h"

#include "model/fachada/IFachadaKIRU.h"
#include "model/rural/bens/IIteratorBensAR.h"
#include "model/rural/dividas/IIteratorDividasAR.h"
#include "model/rural/imoveis/IIteratorIdentificacaoAR.h"
#include "model/rural/rebanho/IIteratorRebanhoAR.h"
#include "model/rural/receitas/IIteratorReceitasDespesasAR.h"
#include "model/rural/receitas/IIteratorReceitasDespesasExteriorAR.h"
#include "print/relatorio/Itens.h"
#include "print/relatorio/TextosRelatorio.h"
#include "print/rural/SecoesAtividadeRural.h"

void TfrImpressaoAtividadeRural::Imprimir(const IdDeclaracaoPtr& id, bool exterior)
{
    IFachadaKIRU& f = Fachada();
    const std::vector<const IdentificacaoAR*> imoveis = Itens<IdentificacaoAR>(*f.RecuperarIdentificacoesAR(id, exterior, 1));
    // An empty property list ends the call before anything else is read, so a side with no
    // property produces no document.
    if (imoveis.empty()) return;

    const std::vector<const BemAR*> bens = Itens<BemAR>(*f.RecuperarBensAR(id, exterior, 1));
    std::vector<const ReceitaDespesaExteriorAR*> paises;
    if (exterior) paises = Itens<ReceitaDespesaExteriorAR>(*f.RecuperarReceitasDespesasExteriorAR(id));
    std::shared_ptr<IIteratorTabela> tabelaPaises;
    // The country table is fetched only abroad, and only when a country row or a good needs it.
    // Otherwise the sections get semPaises, an empty list that lives until the method returns, so
    // the reference held in listaPaises stays valid through Emitir.
    if (exterior && (!paises.empty() || !bens.empty())) tabelaPaises = f.RecuperarTabelaPaises();
    const ListaElementosTabela semPaises;
    const ListaElementosTabela& listaPaises = tabelaPaises ? tabelaPaises->GetLista() : semPaises;

    DocumentoRelatorio documento =
        Documento(*id, exterior ? "ATIVIDADE RURAL - EXTERIOR" : "ATIVIDADE RURAL - BRASIL",
                  TextosRelatorio::NomeDocumento(id->GetCPFFormatado(), "Atividade Rural", "KIRU2005"));
    documento.secoes.push_back(SecoesAtividadeRural::Imoveis(imoveis, exterior));
    if (exterior) {
        documento.secoes.push_back(SecoesAtividadeRural::ReceitasDespesasExterior(
            paises, listaPaises, f.CalcularTotalResultadoDolarExteriorAR(id)));
    } else {
        auto receitas = f.RecuperarReceitasDespesasAR(id);
        std::vector<const ReceitaDespesaAR*> meses;
        // Months 1 to 12 are looked up one at a time, so the vector always holds twelve entries in
        // calendar order. Whatever Localizar returns for a month is pushed as is.
        for (int mes = 1; mes <= 12; ++mes) meses.push_back(receitas->Localizar(mes));
        documento.secoes.push_back(SecoesAtividadeRural::ReceitasDespesas(
            meses, f.CalcularTotalReceitaBrutaMensalAR(id), f.CalcularTotalDespesaCusteioInvestimentoAR(id)));
    }

    const ResultadoAR& r = *f.RecuperarResultadoAR(id, exterior);
    // Only the fields of the side being printed are filled here. Brazil gets receitaTotal,
    // despesaTotal and resultadoI, and abroad gets resultadoIDolar and resultadoIReais. The other
    // side's fields keep the struct's default of 0.
    SecoesAtividadeRural::Apuracao a;
    if (exterior) {
        a.resultadoIDolar = r.CalcularResultadoIDolar(id);
        a.resultadoIReais = r.CalcularResultadoIReais(id, true);
    } else {
        a.receitaTotal = r.CalcularReceitaTotal(id, false);
        a.despesaTotal = r.CalcularDespesaTotal(id, false);
        a.resultadoI = r.CalcularResultadoIReais(id, false);
    }
    a.prejuizoAnterior = r.GetPrejuizoExercicioAnterior();
    a.aposCompensacao = r.CalcularResultadoAposCompensacao(id, exterior);
    a.arbitramento = r.CalcularOpcaoArbitramento(id, exterior);
    a.tributavel = r.CalcularResultadoTributavel(id, exterior);
    a.prejuizoCompensar = r.CalcularPrejuizoCompensar(id, exterior);
    a.receitaEntregaFutura = r.GetReceitaRecebidaAnoAtualVendaEntregaFutura();
    a.adiantamento = r.GetValorAdiantamentoAteAnoAnterior();
    a.naoTributavel = r.CalcularResultadoNaoTributavel(id, exterior);
    documento.secoes.push_back(SecoesAtividadeRural::Resultado(a, exterior));

    auto rebanhos = f.RecuperarRebanhosAR(id, exterior);
    std::vector<const RebanhoAR*> especies;
    // As with the months, exactly five entries go in, kinds 1 to 5 in order, whatever Localizar
    // finds.
    for (int especie = 1; especie <= 5; ++especie) especies.push_back(rebanhos->Localizar(especie));
    documento.secoes.push_back(SecoesAtividadeRural::Rebanho(especies));
    documento.secoes.push_back(SecoesAtividadeRural::Bens(bens, exterior, listaPaises));
    documento.secoes.push_back(SecoesAtividadeRural::Dividas(Itens<DividaAR>(*f.RecuperarDividasAR(id, exterior, 1))));
    Emitir(documento);
}
