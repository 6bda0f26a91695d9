/*
 * Declares the concrete facade behind IFachadaKIRU: it holds twenty-six controllers by unique_ptr,
 * one per Set method, and overrides the interface operations grouped by sheet. Almost every
 * operation takes an IdDeclaracaoPtr naming the declaration it acts on; the lookup tables, the
 * summary calculations, LimparCaches and RecuperarResultadoARCarregado take none. Most sheets
 * offer a Recuperar/Salvar pair, and list sheets add Incluir, Atualizar and Excluir, with Ordenar
 * on some, plus Calcular and Possui queries. Construction and configuration are separate steps:
 * controllers arrive through the setters after the constructor, and ObterInstancia runs both
 * before handing the instance out.
 */
#pragma once
// The model facade: owns one controller per sheet family and forwards each operation to it in
// one line. The one process-wide instance is made on first use by a configurator (the
// composition root) and dropped with LiberarInstancia; tests build their own over in-memory
// repositories and set the controllers they need. An operation whose controller was never
// set raises Ekiru instead of following an empty reference.

#include <functional>
#include <memory>
#include <string>

#include "model/alimentandos/ControladorAlimentando.h"
#include "model/bens/ControladorBens.h"
#include "model/conjuge/ControladorConjuge.h"
#include "model/declaracao/ControladorDeclaracao.h"
#include "model/declaracao/ControladorDependente.h"
#include "model/dividas/ControladorDividas.h"
#include "model/fachada/IFachadaKIRU.h"
#include "model/ganhocapital/ControladorGanhosCapital.h"
#include "model/identificacao/ControladorIdentificacao.h"
#include "model/inventariante/ControladorInventariante.h"
#include "model/pagamentos/ControladorPagamentos.h"
#include "model/rendavariavel/ControladorRendaVariavel.h"
#include "model/rendespecificacao/ControladorRendEspecificacao.h"
#include "model/rendexclusiva/ControladorRendTribExclusiva.h"
#include "model/rendimpostopago/ControladorRendImpostoPago.h"
#include "model/rendisentos/ControladorRendIsentosNaoTributaveis.h"
#include "model/rendpf/ControladorRendimentoPFExterior.h"
#include "model/rendpj/ControladorRendPJ.h"
#include "model/resumos/ControladorResumos.h"
#include "model/rural/bens/ControladorBensAR.h"
#include "model/rural/dividas/ControladorDividasAR.h"
#include "model/rural/imoveis/ControladorIdentificacaoAR.h"
#include "model/rural/rebanho/ControladorRebanhoAR.h"
#include "model/rural/receitas/ControladorReceitasDespesasAR.h"
#include "model/rural/receitas/ControladorReceitasDespesasExteriorAR.h"
#include "model/rural/resultado/ControladorResultadoAR.h"
#include "model/variacaocambial/ControladorVariacaoCambial.h"

// Marked final, so the configurator and tests shape behaviour only by choosing which controllers
// to hand to the setters. Anything that needs different operations must implement IFachadaKIRU
// itself rather than derive from this class.
class FachadaKIRU final : public IFachadaKIRU {
public:
    // Takes no arguments, so controllers can only enter through the Set methods below. A facade
    // built here is not ready for use until those setters have run.
    FachadaKIRU();
    // Members are destroyed in reverse order of declaration, so controladorVariacaoCambial_ goes
    // first and controladorIdentificacao_ last. A controller that touches another while being
    // destroyed must therefore be declared after the one it uses.
    ~FachadaKIRU() override;
    // Copying is deleted, and because the destructor and copy operations are user-declared no move
    // constructor is generated either. A facade therefore stays at the address where it was made
    // and is passed around only through pointers, such as the shared_ptr from ObterInstancia.
    FachadaKIRU(const FachadaKIRU&) = delete;
    FachadaKIRU& operator=(const FachadaKIRU&) = delete;

    // The process-wide facade. The first call creates it and runs `configurar` on it; the facade
    // is kept only when that succeeds, so a failed build is retried by the next call.
    static std::shared_ptr<IFachadaKIRU> ObterInstancia(const std::function<void(FachadaKIRU&)>& configurar);
    // Drops the process-wide reference (callers holding theirs keep the facade alive).
    static void LiberarInstancia();
    // Whether every controller has been set.
    bool Configurada() const;

    // Each Set method takes its controller by unique_ptr, so the caller must std::move it in and
    // has no owning handle afterwards; the field that receives it is also a unique_ptr, making the
    // facade its single owner.
    void SetControladorIdentificacao(std::unique_ptr<ControladorIdentificacao> controlador);
    void SetControladorConjuge(std::unique_ptr<ControladorConjuge> controlador);
    void SetControladorDependente(std::unique_ptr<ControladorDependente> controlador);
    void SetControladorAlimentando(std::unique_ptr<ControladorAlimentando> controlador);
    void SetControladorDeclaracao(std::unique_ptr<ControladorDeclaracao> controlador);
    void SetControladorRendPJ(std::unique_ptr<ControladorRendPJ> controlador);
    void SetControladorPagamentos(std::unique_ptr<ControladorPagamentos> controlador);
    void SetControladorInventariante(std::unique_ptr<ControladorInventariante> controlador);
    void SetControladorBens(std::unique_ptr<ControladorBens> controlador);
    void SetControladorRendaVariavel(std::unique_ptr<ControladorRendaVariavel> controlador);
    void SetControladorResumos(std::unique_ptr<ControladorResumos> controlador);
    void SetControladorDividas(std::unique_ptr<ControladorDividas> controlador);
    void SetControladorGanhosCapital(std::unique_ptr<ControladorGanhosCapital> controlador);
    void SetControladorRendImpostoPago(std::unique_ptr<ControladorRendImpostoPago> controlador);
    void SetControladorRendimentoPFExterior(std::unique_ptr<ControladorRendimentoPFExterior> controlador);
    // The AR setters from here on install the rural controllers; several of their operations also
    // take the bool exterior.
    void SetControladorIdentificacaoAR(std::unique_ptr<ControladorIdentificacaoAR> controlador);
    void SetControladorRendIsentosNaoTributaveis(std::unique_ptr<ControladorRendIsentosNaoTributaveis> controlador);
    void SetControladorRendTribExclusiva(std::unique_ptr<ControladorRendTribExclusiva> controlador);
    void SetControladorRendEspecificacao(std::unique_ptr<ControladorRendEspecificacao> controlador);
    void SetControladorBensAR(std::unique_ptr<ControladorBensAR> controlador);
    void SetControladorDividasAR(std::unique_ptr<ControladorDividasAR> controlador);
    void SetControladorRebanhoAR(std::unique_ptr<ControladorRebanhoAR> controlador);
    void SetControladorReceitasDespesasAR(std::unique_ptr<ControladorReceitasDespesasAR> controlador);
    void SetControladorReceitasDespesasExteriorAR(std::unique_ptr<ControladorReceitasDespesasExteriorAR> controlador);
    void SetControladorResultadoAR(std::unique_ptr<ControladorResultadoAR> controlador);
    void SetControladorVariacaoCambial(std::unique_ptr<ControladorVariacaoCambial> controlador);

    // Identificacao
    Contribuinte* RecuperarContribuinte(const IdDeclaracaoPtr& id) override;
    // Receives only the id, so whatever it saves is not passed in this call; edits have to be made
    // first through the pointer returned by RecuperarContribuinte.
    void SalvarContribuinte(const IdDeclaracaoPtr& id) override;
    // The table getters take no id, so one table serves every declaration. Each returns a
    // shared_ptr, so the caller may keep the iterator after the call returns.
    std::shared_ptr<IIteratorTabela> RecuperarTabelaNaturezaOcupacao() override;
    std::shared_ptr<IIteratorTabela> RecuperarTabelaOcupacaoPrincipal() override;
    // Representations come through IIteratorRepresentacao and CEPs through IIteratorCEP; every
    // other table uses IIteratorTabela.
    std::shared_ptr<IIteratorRepresentacao> RecuperarTabelaRepresentacoes() override;
    std::shared_ptr<IIteratorCEP> RecuperarTabelaCeps() override;
    std::shared_ptr<IIteratorTabela> RecuperarTabelaUFs() override;
    std::shared_ptr<IIteratorTabela> RecuperarTabelaMunicipios() override;
    std::shared_ptr<IIteratorTabela> RecuperarTabelaPaises() override;
    std::shared_ptr<IIteratorTabela> RecuperarTabelaTipoLogradouros() override;
    std::shared_ptr<IIteratorTabela> RecuperarTabelaDependencias() override;
    std::shared_ptr<IIteratorTabela> RecuperarTabelaTipoBens() override;
    std::shared_ptr<IIteratorTabela> RecuperarTabelaTipoBensAR() override;
    std::shared_ptr<IIteratorTabela> RecuperarTabelaTipoDivida() override;
    std::shared_ptr<IIteratorTabela> RecuperarTabelaTipoPagamentos() override;
    std::shared_ptr<IIteratorTabela> RecuperarTabelaTipoAtividadesRurais() override;
    std::shared_ptr<IIteratorTabela> RecuperarTabelaCondicoesExploracao() override;
    std::shared_ptr<IIteratorTabela> RecuperarTabelaBancos() override;

    // Declaracao
    std::shared_ptr<IIteratorIdDeclaracao> RecuperarIdDeclaracoes() override;
    // Turns a string identifier into the IdDeclaracaoPtr that almost every other call in this
    // interface needs.
    IdDeclaracaoPtr RecuperarIdDeclaracao(const std::string& identificador) override;
    // Returns a raw pointer rather than a unique_ptr or shared_ptr, so the caller receives no
    // ownership through the type.
    Declaracao* RecuperarDeclaracao(const IdDeclaracaoPtr& id) override;
    // Like the other Salvar methods it takes only the id; changes reach it through the object that
    // RecuperarDeclaracao returned.
    void SalvarDeclaracao(const IdDeclaracaoPtr& id) override;
    bool ExisteDeclaracao(const IdDeclaracaoPtr& id) override;
    void ExcluirDeclaracao(const IdDeclaracaoPtr& id) override;
    // The caller owns the returned guard. It lives until that unique_ptr is reset or leaves scope,
    // so the caller's variable decides how long whatever the guard holds stays held.
    std::unique_ptr<IGuardaDeclaracao> GuardarDeclaracao(const IdDeclaracaoPtr& id) override;
    // The change arrives as a callback with no arguments, so it must capture the objects it edits,
    // for example pointers obtained from the Recuperar methods.
    void AlterarAtomicamente(const IdDeclaracaoPtr& id, const std::function<void()>& alterar) override;
    // Takes no id, so its signature does not restrict it to a single declaration.
    void LimparCaches(int ignorado) override;

    // Resumos
    void CalcularResumoCompleta(CalculosResumoCompleta& resumo) override;
    // Like CalcularResumoCompleta, it fills the struct the caller passes in place and takes no id.
    // The declaration being summed is therefore not chosen by this call.
    void CalcularResumoSimples(CalculosResumoSimples& resumo) override;
    // Also writes its result into the caller's struct rather than returning it.
    void CalcularTransporte(CalculosTransporte& totais) override;

    // Dependente
    std::shared_ptr<IIteratorDependentes> RecuperarDependentes(const IdDeclaracaoPtr& id, int ordem) override;
    // Saves the dependents list as a whole. The row-level calls below change single entries, and
    // this call is what covers them all at once.
    void SalvarDependentes(const IdDeclaracaoPtr& id) override;
    // The new row is passed as a unique_ptr, so ownership moves into the call and the caller's
    // pointer is left empty.
    void IncluirDependente(const IdDeclaracaoPtr& id, std::unique_ptr<Dependente> dependente) override;
    // Atualizar and Excluir take a raw pointer to a row, so ownership stays where it was. Only
    // Incluir transfers ownership.
    void AtualizarDependente(const IdDeclaracaoPtr& id, Dependente* dependente) override;
    void ExcluirDependente(const IdDeclaracaoPtr& id, Dependente* dependente) override;
    // Looks a row up by its int32_t key. The result is a raw pointer, so no ownership passes to
    // the caller.
    Dependente* RecuperarDependentePorChave(const IdDeclaracaoPtr& id, int32_t chave) override;
    double CalcularDeducaoDependentes(const IdDeclaracaoPtr& id) override;
    int ContarDependentesDespesaInstrucao(const IdDeclaracaoPtr& id) override;
    // Counts alimentandos yet sits with the Dependente operations, next to the dependents count it
    // parallels.
    int ContarAlimentandosDespesaInstrucao(const IdDeclaracaoPtr& id) override;

    // Alimentando
    std::shared_ptr<IIteratorAlimentandos> RecuperarAlimentandos(const IdDeclaracaoPtr& id) override;
    void SalvarAlimentandos(const IdDeclaracaoPtr& id) override;
    // Same ownership pattern as dependents: Incluir moves a unique_ptr in, while Atualizar and
    // Excluir take raw pointers.
    void IncluirAlimentando(const IdDeclaracaoPtr& id, std::unique_ptr<Alimentando> alimentando) override;
    void AtualizarAlimentando(const IdDeclaracaoPtr& id, Alimentando* alimentando) override;
    void ExcluirAlimentando(const IdDeclaracaoPtr& id, Alimentando* alimentando) override;
    Alimentando* RecuperarAlimentandoPorChave(const IdDeclaracaoPtr& id, int32_t chave) override;

    // RendPJ
    double CalcularTotalDecimoTerceiroPJ(const IdDeclaracaoPtr& id, bool dependente) override;
    // Every RendPJ operation takes the bool dependente alongside the id, and totals take it too. A
    // caller working on one list passes the same id and flag pair throughout.
    double CalcularTotalPrevidenciaOficialPJ(const IdDeclaracaoPtr& id, bool dependente) override;
    double CalcularTotalImpostoRetidoFontePJ(const IdDeclaracaoPtr& id, bool dependente) override;
    double CalcularTotalRendimentosPJ(const IdDeclaracaoPtr& id, bool dependente) override;
    // Returns the main paying source as a string, selected by the same id and dependente pair as
    // the totals.
    std::string RecuperarPrincipalFontePagadoraPJ(const IdDeclaracaoPtr& id, bool dependente) override;
    std::shared_ptr<IIteratorRendPJ> RecuperarRendimentosPJ(const IdDeclaracaoPtr& id, bool dependente) override;
    // Incluir and Excluir put the row before the dependente flag, whereas Recuperar and the totals
    // take the flag right after the id.
    void IncluirRendimentoPJ(const IdDeclaracaoPtr& id, std::unique_ptr<RendPJ> rend, bool dependente) override;
    void SalvarRendimentosPJ(const IdDeclaracaoPtr& id, bool dependente) override;
    void ExcluirRendimentoPJ(const IdDeclaracaoPtr& id, RendPJ* rend, bool dependente) override;

    // RendImpostoPago
    RendImpostoPago* RecuperarRendImpostoPago(const IdDeclaracaoPtr& id) override;
    // Takes no RendImpostoPago object; edits go through the pointer from RecuperarRendImpostoPago
    // before this call.
    void SalvarRendImpostoPago(const IdDeclaracaoPtr& id) override;

    // RendIsentosNaoTributaveis
    RendIsentosNaoTributaveis* RecuperarRendIsentosNaoTributaveis(const IdDeclaracaoPtr& id) override;
    // Same pattern as SalvarRendImpostoPago: the object edited is the one that
    // RecuperarRendIsentosNaoTributaveis returned.
    void SalvarRendIsentosNaoTributaveis(const IdDeclaracaoPtr& id) override;

    // Bens
    double CalcularTotalBensAnoAnterior(const IdDeclaracaoPtr& id) override;
    double CalcularTotalBensAnoAtual(const IdDeclaracaoPtr& id) override;
    // The int ordem chooses the sort order of the iterator returned. OrdenarBens takes the same
    // kind of value to reorder the stored list.
    std::shared_ptr<IIteratorBem> RecuperarBens(const IdDeclaracaoPtr& id, int ordem) override;
    void IncluirBem(const IdDeclaracaoPtr& id, std::unique_ptr<Bem> bem) override;
    void SalvarBens(const IdDeclaracaoPtr& id) override;
    void ExcluirBem(const IdDeclaracaoPtr& id, Bem* bem) override;
    void AtualizarBem(const IdDeclaracaoPtr& id, Bem* bem) override;
    // Reorders the list in place, with no return value. A later RecuperarBens passes its own
    // ordem.
    void OrdenarBens(const IdDeclaracaoPtr& id, int ordem) override;

    // Inventariante
    Inventariante* RecuperarInventariante(const IdDeclaracaoPtr& id) override;
    void SalvarInventariante(const IdDeclaracaoPtr& id) override;

    // RendaVariavel
    std::shared_ptr<ColecaoRendaVariavel> RecuperarRendaVariavel(const IdDeclaracaoPtr& id) override;
    void SalvarRendaVariavel(const IdDeclaracaoPtr& id) override;
    // Each monthly calculation from here down takes the id and an int mes. Common and day-trade
    // operations come in separate pairs.
    double CalcularResultadoLiquidoComuns(const IdDeclaracaoPtr& id, int mes) override;
    double CalcularResultadoLiquidoDayTrade(const IdDeclaracaoPtr& id, int mes) override;
    double CalcularBaseCalculoComuns(const IdDeclaracaoPtr& id, int mes) override;
    double CalcularBaseCalculoDayTrade(const IdDeclaracaoPtr& id, int mes) override;
    double CalcularResultadoNegativoAteMesAnteriorComuns(const IdDeclaracaoPtr& id, int mes) override;
    double CalcularResultadoNegativoAteMesAnteriorDayTrade(const IdDeclaracaoPtr& id, int mes) override;
    double CalcularPrejuizoACompensarComuns(const IdDeclaracaoPtr& id, int mes) override;
    double CalcularPrejuizoACompensarDayTrade(const IdDeclaracaoPtr& id, int mes) override;
    double CalcularImpostoDevidoComuns(const IdDeclaracaoPtr& id, int mes) override;
    double CalcularImpostoDevidoDayTrade(const IdDeclaracaoPtr& id, int mes) override;
    // Returns a single total for renda variavel for the given month.
    double CalcularTotalImpostoDevidoRendaVariavel(const IdDeclaracaoPtr& id, int mes) override;
    double CalcularIRFonteDayTradeMesesAnteriores(const IdDeclaracaoPtr& id, int mes) override;
    double CalcularIRFonteDayTradeACompensar(const IdDeclaracaoPtr& id, int mes) override;
    double CalcularImpostoAPagarRendaVariavel(const IdDeclaracaoPtr& id, int mes) override;

    // Dividas
    double CalcularTotalDividasAnoAnterior(const IdDeclaracaoPtr& id) override;
    double CalcularTotalDividasAnoAtual(const IdDeclaracaoPtr& id) override;
    // Dividas repeats the Bens pattern: ordem on Recuperar and Ordenar, unique_ptr on Incluir, raw
    // pointers on Atualizar and Excluir.
    std::shared_ptr<IIteratorDivida> RecuperarDividas(const IdDeclaracaoPtr& id, int ordem) override;
    void IncluirDivida(const IdDeclaracaoPtr& id, std::unique_ptr<Divida> divida) override;
    void SalvarDividas(const IdDeclaracaoPtr& id) override;
    void ExcluirDivida(const IdDeclaracaoPtr& id, Divida* divida) override;
    void AtualizarDivida(const IdDeclaracaoPtr& id, Divida* divida) override;
    void OrdenarDividas(const IdDeclaracaoPtr& id, int ordem) override;

    // GanhosCapital
    void ExcluirGanhosCapital(const IdDeclaracaoPtr& id) override;
    bool PossuiBensGanhoCapital(const IdDeclaracaoPtr& id) override;
    // Returns the transports by value, so the caller gets its own object. Changes to it go back
    // only through SalvarTransportesGanhoCapital.
    TransportesGanhoCapital RecuperarTransportesGanhoCapital(const IdDeclaracaoPtr& id) override;
    // Sits beside the per-list Salvar methods below (imoveis, moveis, participacao societaria),
    // each of which covers just its own list.
    void SalvarArquivoGanhosCapital(const IdDeclaracaoPtr& id) override;
    void SalvarTransportesGanhoCapital(const IdDeclaracaoPtr& id, const TransportesGanhoCapital& t) override;
    // The three bem kinds share the IIteratorGanhoCapital type, but each has its own Incluir
    // taking its own row type by unique_ptr.
    std::shared_ptr<IIteratorGanhoCapital> RecuperarBensImoveisGanhoCapital(const IdDeclaracaoPtr& id) override;
    void IncluirBemImovelGanhoCapital(const IdDeclaracaoPtr& id, std::unique_ptr<BemImovelGanhoCapital> bem) override;
    void SalvarBensImoveisGanhoCapital(const IdDeclaracaoPtr& id) override;
    std::shared_ptr<IIteratorGanhoCapital> RecuperarBensMoveisGanhoCapital(const IdDeclaracaoPtr& id) override;
    void SalvarBensMoveisGanhoCapital(const IdDeclaracaoPtr& id) override;
    void IncluirBemMovelGanhoCapital(const IdDeclaracaoPtr& id, std::unique_ptr<BemMovelGanhoCapital> bem) override;
    std::shared_ptr<IIteratorGanhoCapital> RecuperarBensParticipacaoSocietariaGanhoCapital(const IdDeclaracaoPtr& id) override;
    void IncluirBemParticipacaoSocietariaGanhoCapital(const IdDeclaracaoPtr& id, std::unique_ptr<BemParticipacaoSocietariaGanhoCapital> bem) override;
    void SalvarBensParticipacaoSocietariaGanhoCapital(const IdDeclaracaoPtr& id) override;

    // RendimentoPFExterior
    std::shared_ptr<ColecaoRendimentosPF> RecuperarRendimentosPF(const IdDeclaracaoPtr& id, bool dependentes) override;
    void SalvarRendimentosPF(const IdDeclaracaoPtr& id, bool dependentes) override;
    double CalcularTotalRendPF(const IdDeclaracaoPtr& id, bool dependentes) override;
    double CalcularTotalRendExterior(const IdDeclaracaoPtr& id, bool dependentes) override;
    double CalcularTotalPrevidenciaOficialPF(const IdDeclaracaoPtr& id, bool dependentes) override;
    double CalcularTotalDeducaoDependentesPF(const IdDeclaracaoPtr& id, bool dependentes) override;
    double CalcularTotalPensaoAlimenticiaPF(const IdDeclaracaoPtr& id, bool dependentes) override;
    double CalcularTotalLivroCaixa(const IdDeclaracaoPtr& id, bool dependentes) override;
    double CalcularTotalCarneLeao(const IdDeclaracaoPtr& id, bool dependentes) override;
    // A yes/no query for the same id and dependentes pair that the totals above use.
    bool PossuiRendimentosPF(const IdDeclaracaoPtr& id, bool dependentes) override;

    // Conjuge
    Conjuge* RecuperarConjuge(const IdDeclaracaoPtr& id) override;
    void SalvarConjuge(const IdDeclaracaoPtr& id) override;
    // The only Conjuge calculation; it takes just the id.
    double CalcularResultadoConjuge(const IdDeclaracaoPtr& id) override;

    // Pagamentos
    std::shared_ptr<IIteratorPagamento> RecuperarPagamentos(const IdDeclaracaoPtr& id, int ordem) override;
    void IncluirPagamento(const IdDeclaracaoPtr& id, std::unique_ptr<Pagamento> pagamento) override;
    void SalvarPagamentos(const IdDeclaracaoPtr& id) override;
    void ExcluirPagamento(const IdDeclaracaoPtr& id, Pagamento* pagamento) override;
    void AtualizarPagamento(const IdDeclaracaoPtr& id, Pagamento* pagamento) override;
    void OrdenarPagamentos(const IdDeclaracaoPtr& id, int ordem) override;

    // IdentificacaoAR
    std::shared_ptr<IIteratorIdentificacaoAR> RecuperarIdentificacoesAR(const IdDeclaracaoPtr& id, bool exterior, int ordem) override;
    void IncluirIdentificacaoAR(const IdDeclaracaoPtr& id, std::unique_ptr<IdentificacaoAR> imovel, bool exterior) override;
    void ExcluirIdentificacaoAR(const IdDeclaracaoPtr& id, IdentificacaoAR* imovel, bool exterior) override;
    void AtualizarIdentificacaoAR(const IdDeclaracaoPtr& id, IdentificacaoAR* imovel, bool exterior) override;
    void OrdenarIdentificacoesAR(const IdDeclaracaoPtr& id, bool exterior, int ordem) override;
    void SalvarIdentificacoesAR(const IdDeclaracaoPtr& id, bool exterior) override;

    // RendTribExclusiva
    RendTribExclusiva* RecuperarRendTribExclusiva(const IdDeclaracaoPtr& id) override;
    // Takes only the id; edits go through the pointer that RecuperarRendTribExclusiva returned.
    void SalvarRendTribExclusiva(const IdDeclaracaoPtr& id) override;

    // RendEspecificacao
    std::shared_ptr<IIteratorRendEspecificacoes> RecuperarRendEspecificacoes(const IdDeclaracaoPtr& id, const std::string& lista) override;
    void SalvarRendEspecificacoes(const IdDeclaracaoPtr& id, const std::string& lista) override;
    void IncluirRendEspecificacao(const IdDeclaracaoPtr& id, std::unique_ptr<RendEspecificacao> linha, const std::string& lista) override;
    void AtualizarRendEspecificacao(const IdDeclaracaoPtr& id, RendEspecificacao* linha, const std::string& lista) override;
    void ExcluirRendEspecificacao(const IdDeclaracaoPtr& id, RendEspecificacao* linha, const std::string& lista) override;
    // Here lista comes before the int32_t chave; the row-level calls above put lista after the row
    // instead.
    RendEspecificacao* RecuperarRendEspecificacaoPorChave(const IdDeclaracaoPtr& id, const std::string& lista, int32_t chave) override;

    // BensAR
    void IncluirBemAR(const IdDeclaracaoPtr& id, std::unique_ptr<BemAR> bem, bool exterior) override;
    void AtualizarBemAR(const IdDeclaracaoPtr& id, BemAR* bem, bool exterior) override;
    void ExcluirBemAR(const IdDeclaracaoPtr& id, BemAR* bem, bool exterior) override;
    std::shared_ptr<IIteratorBensAR> RecuperarBensAR(const IdDeclaracaoPtr& id, bool exterior, int ordem) override;
    void SalvarBensAR(const IdDeclaracaoPtr& id, bool exterior) override;
    void OrdenarBensAR(const IdDeclaracaoPtr& id, bool exterior, int ordem) override;

    // DividasAR
    void IncluirDividaAR(const IdDeclaracaoPtr& id, std::unique_ptr<DividaAR> divida, bool exterior) override;
    void AtualizarDividaAR(const IdDeclaracaoPtr& id, DividaAR* divida, bool exterior) override;
    void ExcluirDividaAR(const IdDeclaracaoPtr& id, DividaAR* divida, bool exterior) override;
    std::shared_ptr<IIteratorDividasAR> RecuperarDividasAR(const IdDeclaracaoPtr& id, bool exterior, int ordem) override;
    void SalvarDividasAR(const IdDeclaracaoPtr& id, bool exterior) override;

    // RebanhoAR
    std::shared_ptr<IIteratorRebanhoAR> RecuperarRebanhosAR(const IdDeclaracaoPtr& id, bool exterior) override;
    void SalvarRebanhosAR(const IdDeclaracaoPtr& id, bool exterior) override;

    // ReceitasDespesasAR
    std::shared_ptr<IIteratorReceitasDespesasAR> RecuperarReceitasDespesasAR(const IdDeclaracaoPtr& id) override;
    void SalvarReceitasDespesasAR(const IdDeclaracaoPtr& id) override;
    double CalcularTotalReceitaBrutaMensalAR(const IdDeclaracaoPtr& id) override;
    double CalcularTotalDespesaCusteioInvestimentoAR(const IdDeclaracaoPtr& id) override;

    // ReceitasDespesasExteriorAR
    std::shared_ptr<IIteratorReceitasDespesasExteriorAR> RecuperarReceitasDespesasExteriorAR(const IdDeclaracaoPtr& id) override;
    void SalvarReceitasDespesasExteriorAR(const IdDeclaracaoPtr& id) override;
    void AtualizarReceitaDespesaExteriorAR(const IdDeclaracaoPtr& id, ReceitaDespesaExteriorAR* linha) override;
    void IncluirReceitaDespesaExteriorAR(const IdDeclaracaoPtr& id, std::unique_ptr<ReceitaDespesaExteriorAR> linha) override;
    void ExcluirReceitaDespesaExteriorAR(const IdDeclaracaoPtr& id, ReceitaDespesaExteriorAR* linha) override;
    double CalcularTotalReceitaBrutaExteriorAR(const IdDeclaracaoPtr& id) override;
    double CalcularTotalDespesaCusteioInvestimentoExteriorAR(const IdDeclaracaoPtr& id) override;
    double CalcularTotalResultadoDolarExteriorAR(const IdDeclaracaoPtr& id) override;

    // ResultadoAR
    ResultadoAR* RecuperarResultadoAR(const IdDeclaracaoPtr& id, bool exterior) override;
    void SalvarResultadoAR(const IdDeclaracaoPtr& id, bool exterior) override;
    double CalcularPrejuizoACompensarAR(const IdDeclaracaoPtr& id, bool exterior) override;
    // Takes no id and returns an int, unlike every other ResultadoAR operation.
    int RecuperarResultadoARCarregado() override;
    // Takes only the id with no exterior flag, although it sits with the ResultadoAR calls.
    bool PossuiReceitasDespesasAR(const IdDeclaracaoPtr& id) override;

    // VariacaoCambial
    void ExcluirVariacaoCambial(const IdDeclaracaoPtr& id) override;
    bool PossuiVariacoesCambiais(const IdDeclaracaoPtr& id) override;
    void SalvarArquivoVariacaoCambial(const IdDeclaracaoPtr& id) override;
    std::shared_ptr<IIteratorVariacaoCambial> RecuperarVariacoesCambiaisReais(const IdDeclaracaoPtr& id) override;
    // The Incluir methods in this group take their row by const reference, not unique_ptr, so the
    // caller keeps its own object.
    void IncluirVariacaoCambialReais(const IdDeclaracaoPtr& id, const VariacaoCambialReais& o) override;
    std::shared_ptr<IIteratorVariacaoCambial> RecuperarVariacoesCambiaisMEstrangeira(const IdDeclaracaoPtr& id) override;
    void IncluirVariacaoCambialMEstrangeira(const IdDeclaracaoPtr& id, const VariacaoCambialMEstrangeira& o) override;
    std::shared_ptr<IIteratorVariacaoCambial> RecuperarVariacoesCambiaisMistas(const IdDeclaracaoPtr& id) override;
    void IncluirVariacaoCambialMista(const IdDeclaracaoPtr& id, const VariacaoCambialMista& o) override;
    std::shared_ptr<IIteratorVariacaoCambial> RecuperarVariacoesCambiaisEspecie(const IdDeclaracaoPtr& id) override;
    // Especies use the type Especie, but their iterator is the same IIteratorVariacaoCambial that
    // the other three kinds return.
    void IncluirVariacaoCambialEspecie(const IdDeclaracaoPtr& id, const Especie& o) override;
    // Returned by value like the ganhos de capital transports; changes to it take effect only
    // through SalvarTransportesVariacaoCambial.
    TransportesVariacaoCambial RecuperarTransportesVariacaoCambial(const IdDeclaracaoPtr& id) override;
    void SalvarTransportesVariacaoCambial(const IdDeclaracaoPtr& id, const TransportesVariacaoCambial& t) override;

private:
    // Each field is the facade's only owning handle to its controller. A default-constructed
    // unique_ptr is null, so a field holds a controller only once something stores one there.
    std::unique_ptr<ControladorIdentificacao> controladorIdentificacao_;
    std::unique_ptr<ControladorConjuge> controladorConjuge_;
    std::unique_ptr<ControladorDependente> controladorDependente_;
    std::unique_ptr<ControladorAlimentando> controladorAlimentando_;
    std::unique_ptr<ControladorDeclaracao> controladorDeclaracao_;
    std::unique_ptr<ControladorRendPJ> controladorRendPJ_;
    std::unique_ptr<ControladorPagamentos> controladorPagamentos_;
    std::unique_ptr<ControladorInventariante> controladorInventariante_;
    std::unique_ptr<ControladorBens> controladorBens_;
    std::unique_ptr<ControladorRendaVariavel> controladorRendaVariavel_;
    std::unique_ptr<ControladorResumos> controladorResumos_;
    std::unique_ptr<ControladorDividas> controladorDividas_;
    std::unique_ptr<ControladorGanhosCapital> controladorGanhosCapital_;
    std::unique_ptr<ControladorRendImpostoPago> controladorRendImpostoPago_;
    std::unique_ptr<ControladorRendimentoPFExterior> controladorRendimentoPFExterior_;
    std::unique_ptr<ControladorIdentificacaoAR> controladorIdentificacaoAR_;
    std::unique_ptr<ControladorRendIsentosNaoTributaveis> controladorRendIsentosNaoTributaveis_;
    std::unique_ptr<ControladorRendTribExclusiva> controladorRendTribExclusiva_;
    std::unique_ptr<ControladorRendEspecificacao> controladorRendEspecificacao_;
    std::unique_ptr<ControladorBensAR> controladorBensAR_;
    std::unique_ptr<ControladorDividasAR> controladorDividasAR_;
    std::unique_ptr<ControladorRebanhoAR> controladorRebanhoAR_;
    std::unique_ptr<ControladorReceitasDespesasAR> controladorReceitasDespesasAR_;
    std::unique_ptr<ControladorReceitasDespesasExteriorAR> controladorReceitasDespesasExteriorAR_;
    std::unique_ptr<ControladorResultadoAR> controladorResultadoAR_;
    // Declared last, so this controller is destroyed first when the facade goes away.
    std::unique_ptr<ControladorVariacaoCambial> controladorVariacaoCambial_;
};
