/*
 * Builds and emits the printed report of one declaration. Imprimir takes the part flags from the
 * caller, or from an all-true SrVisible when none is given. It binds a Carga to the facade, the id
 * and a shared CamposEmBranco. For each part that is switched on, a Carga method fetches its data
 * through the facade and passes it to the matching SecoesDeclaracao builder. The complete and
 * simplified models print different lists of income sections but share the later ones, and
 * sections appear in the order Imprimir asks for them.
 */
#include "print/declaracao/TfrImpressaoDeclaracao.h"

#include <functional>

#include "model/alimentandos/Alimentando.h"
#include "model/bens/Bem.h"
#include "model/bens/IIteratorBem.h"
#include "model/conjuge/Conjuge.h"
#include "model/declaracao/DeclaracaoCompleta.h"
#include "model/dependentes/Dependente.h"
#include "model/dependentes/IIteratorDependentes.h"
#include "model/dividas/IIteratorDivida.h"
#include "model/erros/Excecoes.h"
#include "model/fachada/IFachadaKIRU.h"
#include "model/pagamentos/IIteratorPagamento.h"
#include "model/pagamentos/Pagamento.h"
#include "model/rendpf/ColecaoRendimentosPF.h"
#include "model/rendpj/IIteratorRendPJ.h"
#include "model/resumos/CalculosResumoCompleta.h"
#include "model/resumos/CalculosResumoSimples.h"
#include "model/resumos/CalculosTransporte.h"
#include "print/declaracao/SecoesDeclaracao.h"
#include "print/relatorio/CamposEmBranco.h"
#include "print/relatorio/Itens.h"
#include "print/relatorio/TextosRelatorio.h"

namespace {

// Loads the sections of one declaration through the facade.
class Carga {
public:
    // The declaration is fetched and dereferenced right away, so it must exist before any section
    // loads. id_ keeps a reference, so the caller's IdDeclaracaoPtr must outlive the Carga.
    Carga(IFachadaKIRU& fachada, const IdDeclaracaoPtr& id, CamposEmBranco& campos)
        : f_(fachada), id_(id), campos_(campos), declaracao_(*fachada.RecuperarDeclaracao(id))
    {
    }

    Secao Identificacao()
    {
        Contribuinte* contribuinte = f_.RecuperarContribuinte(id_);
        // The exception is not caught in Imprimir, so a missing contributor aborts the whole print
        // before Emitir.
        if (!contribuinte) throw EErroKiru("Não foi possível ler a identificação do contribuinte");
        return SecoesDeclaracao::Identificacao(*id_, *contribuinte, declaracao_.GetNumeroReciboDeclaracaoAnterior());
    }

    Secao RendimentosPJ(bool dependentes, bool simplificada)
    {
        // The same dependentes flag selects titular or dependants for every total and for the list
        // of sources, so all figures in a section describe one person group.
        SecoesDeclaracao::TotaisPJ totais;
        totais.principalFonte = f_.RecuperarPrincipalFontePagadoraPJ(id_, dependentes);
        totais.rendimentos = f_.CalcularTotalRendimentosPJ(id_, dependentes);
        totais.previdencia = f_.CalcularTotalPrevidenciaOficialPJ(id_, dependentes);
        totais.retido = f_.CalcularTotalImpostoRetidoFontePJ(id_, dependentes);
        totais.decimoTerceiro = f_.CalcularTotalDecimoTerceiroPJ(id_, dependentes);
        return SecoesDeclaracao::RendimentosPJ(Itens<RendPJ>(*f_.RecuperarRendimentosPJ(id_, dependentes)), totais,
                                               dependentes, simplificada);
    }

    Secao RendimentosPF(bool dependentes)
    {
        auto colecao = f_.RecuperarRendimentosPF(id_, dependentes);
        std::vector<const RendimentoPFExterior*> meses;
        // Index 0 holds January and index 11 December, each being whatever the collection returns
        // for that month.
        for (int mes = 1; mes <= 12; ++mes) meses.push_back(colecao->RecuperarPorMes(mes));
        SecoesDeclaracao::TotaisPF totais;
        totais.pessoaFisica = f_.CalcularTotalRendPF(id_, dependentes);
        totais.exterior = f_.CalcularTotalRendExterior(id_, dependentes);
        totais.previdencia = f_.CalcularTotalPrevidenciaOficialPF(id_, dependentes);
        totais.dependentes = f_.CalcularTotalDeducaoDependentesPF(id_, dependentes);
        totais.pensao = f_.CalcularTotalPensaoAlimenticiaPF(id_, dependentes);
        totais.livroCaixa = f_.CalcularTotalLivroCaixa(id_, dependentes);
        totais.carneLeao = f_.CalcularTotalCarneLeao(id_, dependentes);
        return SecoesDeclaracao::RendimentosPF(meses, totais, dependentes, colecao->GetCPFDependentes());
    }

    Secao Isentos() { return SecoesDeclaracao::Isentos(*f_.RecuperarRendIsentosNaoTributaveis(id_), campos_); }

    Secao Exclusiva()
    {
        // The thirteenth salary total passed here is always the titular's, whatever dependants
        // received.
        return SecoesDeclaracao::Exclusiva(f_.CalcularTotalDecimoTerceiroPJ(id_, false), *f_.RecuperarRendTribExclusiva(id_));
    }

    Secao ImpostoPago()
    {
        // Only the complete model carries paid-tax data. Imprimir calls this only when completa,
        // and any other declaration throws EErroKiru.
        auto* completa = dynamic_cast<DeclaracaoCompleta*>(&declaracao_);
        if (!completa) throw EErroKiru("A declaração não é do modelo completo");
        return SecoesDeclaracao::ImpostoPago(*completa, campos_);
    }

    Secao DemaisRendimentos(bool dependentes)
    {
        return SecoesDeclaracao::DemaisRendimentos(*f_.RecuperarRendImpostoPago(id_), dependentes, campos_);
    }

    Secao Transportes()
    {
        // The transport figures are computed by the facade into an object made for this id, then
        // printed.
        CalculosTransporte transporte(id_);
        f_.CalcularTransporte(transporte);
        return SecoesDeclaracao::Transportes(transporte);
    }

    Secao Dependentes()
    {
        return SecoesDeclaracao::Dependentes(Itens<Dependente>(*f_.RecuperarDependentes(id_, 1)), id_->GetCompleta(),
                                             f_.CalcularDeducaoDependentes(id_));
    }

    Secao Pagamentos()
    {
        std::vector<SecoesDeclaracao::PagamentoImpresso> itens;
        // Codes "03" and "04" look the key up among dependants, and "05" and "06" among
        // alimentandos. The name and the true flag are set only when that lookup finds a record.
        // Other codes, or a failed lookup, keep an empty name and false.
        for (const Pagamento* pagamento : Itens<Pagamento>(*f_.RecuperarPagamentos(id_, 1))) {
            SecoesDeclaracao::PagamentoImpresso item{pagamento, "", false};
            const std::string& codigo = pagamento->GetCodigo();
            if (codigo == "03" || codigo == "04") {
                if (const Dependente* d = f_.RecuperarDependentePorChave(id_, pagamento->GetChaveDependente()))
                    item = {pagamento, d->GetNome(), true};
            } else if (codigo == "05" || codigo == "06") {
                if (const Alimentando* a = f_.RecuperarAlimentandoPorChave(id_, pagamento->GetChaveDependente()))
                    item = {pagamento, a->GetNome(), true};
            }
            itens.push_back(item);
        }
        return SecoesDeclaracao::Pagamentos(itens);
    }

    Secao Bens()
    {
        const std::vector<const Bem*> bens = Itens<Bem>(*f_.RecuperarBens(id_, 1));
        std::shared_ptr<IIteratorTabela> paises;
        // The country table is fetched at most once, and only if some bem has localização 1.
        // Otherwise an empty list is passed.
        for (const Bem* bem : bens)
            if (bem->GetLocalizacao() == 1 && !paises) paises = f_.RecuperarTabelaPaises();
        return SecoesDeclaracao::Bens(bens, paises ? paises->GetLista() : ListaElementosTabela{},
                                      f_.CalcularTotalBensAnoAnterior(id_), f_.CalcularTotalBensAnoAtual(id_));
    }

    Secao Dividas()
    {
        return SecoesDeclaracao::Dividas(Itens<Divida>(*f_.RecuperarDividas(id_, 1)), f_.CalcularTotalDividasAnoAnterior(id_),
                                         f_.CalcularTotalDividasAnoAtual(id_));
    }

    Secao Conjuge()
    {
        const ::Conjuge& conjuge = *f_.RecuperarConjuge(id_);
        // The spouse's result is computed only when GetBensComunsInformados is 1; otherwise 0 is
        // printed.
        return SecoesDeclaracao::Conjuge(conjuge, conjuge.GetBensComunsInformados() == 1 ? f_.CalcularResultadoConjuge(id_) : 0);
    }

    Secao Espolio() { return SecoesDeclaracao::Espolio(*f_.RecuperarInventariante(id_)); }

    Secao Resumo()
    {
        // Bank data and quotas are built once for both layouts. GetCompleta then picks which
        // calculation object the facade fills.
        const SecoesDeclaracao::DadosResumo dados =
            SecoesDeclaracao::Bancarios(*declaracao_.GetInformacoesBancarias(), declaracao_.CalcularQuotas());
        if (id_->GetCompleta()) {
            CalculosResumoCompleta resumo(id_);
            f_.CalcularResumoCompleta(resumo);
            return SecoesDeclaracao::ResumoCompleta(resumo, dados);
        }
        CalculosResumoSimples resumo(id_);
        f_.CalcularResumoSimples(resumo);
        // The simplified summary gets its patrimony totals from four separate facade calls, in the
        // order bens and dívidas, previous year then current.
        const SecoesDeclaracao::TotaisPatrimonio patrimonio{
            f_.CalcularTotalBensAnoAnterior(id_), f_.CalcularTotalBensAnoAtual(id_),
            f_.CalcularTotalDividasAnoAnterior(id_), f_.CalcularTotalDividasAnoAtual(id_)};
        return SecoesDeclaracao::ResumoSimples(resumo, dados, patrimonio);
    }

private:
    // All four members are references. Carga owns none of them, so the facade, id, campos and
    // declaration must outlive it.
    IFachadaKIRU& f_;
    const IdDeclaracaoPtr& id_;
    CamposEmBranco& campos_;
    Declaracao& declaracao_;
};

}  // namespace

void TfrImpressaoDeclaracao::Imprimir(const IdDeclaracaoPtr& id, const SrVisible* partes)
{
    // Stands in when partes is null; every flag starts true, so every part of the model prints.
    const SrVisible todas;
    const SrVisible& p = partes ? *partes : todas;
    const bool completa = id->GetCompleta();
    CamposEmBranco campos;
    Carga carga(Fachada(), id, campos);

    DocumentoRelatorio documento =
        Documento(*id, completa ? "DECLARAÇÃO DE AJUSTE ANUAL" : "DECLARAÇÃO DE AJUSTE ANUAL SIMPLIFICADA",
                  TextosRelatorio::NomeDocumento(id->GetCPFFormatado(), "Declaração", "KIRU 2005"));
    // The loader runs only when its flag is set, so hidden parts issue no facade queries, and each
    // section is appended in call order.
    auto secao = [&](bool visivel, const std::function<Secao()>& carregar) {
        if (visivel) documento.secoes.push_back(carregar());
    };

    secao(p.Identificacao(), [&] { return carga.Identificacao(); });
    if (completa) {
        secao(p.RendJuridica(), [&] { return carga.RendimentosPJ(false, false); });
        secao(p.RendJuridicaDep(), [&] { return carga.RendimentosPJ(true, false); });
        secao(p.RendFisica(), [&] { return carga.RendimentosPF(false); });
        secao(p.RendFisicaDep(), [&] { return carga.RendimentosPF(true); });
        secao(p.Isentos(), [&] { return carga.Isentos(); });
        secao(p.Exclusiva(), [&] { return carga.Exclusiva(); });
        secao(p.ImpostoPago(), [&] { return carga.ImpostoPago(); });
        secao(p.Dependentes(), [&] { return carga.Dependentes(); });
        secao(p.Pagamentos(), [&] { return carga.Pagamentos(); });
    } else {
        secao(p.RendJuridicaSimpl(), [&] { return carga.RendimentosPJ(false, true); });
        secao(p.RendJuridicaDepSimpl(), [&] { return carga.RendimentosPJ(true, true); });
        secao(p.RendImpPagoSimplTit(), [&] { return carga.DemaisRendimentos(false); });
        secao(p.RendImpPagoSimplDep(), [&] { return carga.DemaisRendimentos(true); });
        secao(p.TransportesSimpl(), [&] { return carga.Transportes(); });
        secao(p.Dependentes(), [&] { return carga.Dependentes(); });
    }
    secao(p.Bens(), [&] { return carga.Bens(); });
    secao(p.Dividas(), [&] { return carga.Dividas(); });
    secao(p.Conjuge(), [&] { return carga.Conjuge(); });
    secao(p.Inventariante(), [&] { return carga.Espolio(); });
    // One flag per model decides the summary; Resumo itself chooses the complete or simplified
    // layout.
    secao(completa ? p.Resumo() : p.ResumoSimpl(), [&] { return carga.Resumo(); });

    Emitir(documento);
    // Runs after every section, including those that received campos, has been built and emitted.
    campos.Avisar();
}
