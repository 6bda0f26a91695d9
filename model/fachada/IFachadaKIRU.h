/*
 * Declares the abstract facade that callers hold in place of the model itself: every operation but
 * one is pure virtual, grouped by sheet, so an implementation must supply them all. The sheets
 * mostly repeat one set of calls. Recuperar hands back a shared iterator, a collection or a cached
 * entity pointer, and Incluir passes a new entity in by unique_ptr. Atualizar and Excluir take a
 * raw pointer, Salvar and Ordenar take no entity, and most Calcular methods return a double. Extra
 * arguments such as the dependente or exterior flag, a lista string, an ordem number or a mes
 * qualify the call within one declaration. The only method with a body,
 * ResultadoARExteriorCarregado, is built on RecuperarResultadoARCarregado and the cache type
 * constants of IRepositorioResultadoAR.
 */
#pragma once
// The one door from the shell, the sheet forms, the exchange code and the printing into the
// declaration model. Every operation takes the declaration key first (except the listing and
// lookup of stored declarations, the summaries, LimparCaches and RecuperarResultadoARCarregado);
// lists come back as live iterators over the store's caches; entities returned belong to those
// caches and stay valid until another declaration is opened.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "model/comum/IdDeclaracao.h"
#include "model/rural/resultado/IRepositorioResultadoAR.h"
#include "model/tabelas/IIteratorCEP.h"
#include "model/tabelas/IIteratorRepresentacao.h"
#include "model/tabelas/IIteratorTabela.h"

// Callers include the headers of the entities and iterators they use.
class Alimentando;
// These can stay incomplete here because a function declaration may use an incomplete type as a
// pointer, a reference, a unique_ptr parameter or even a by-value return such as
// TransportesGanhoCapital; a complete type is needed only where a call is compiled.
class Bem;
class BemAR;
class BemImovelGanhoCapital;
class BemMovelGanhoCapital;
class BemParticipacaoSocietariaGanhoCapital;
class CalculosResumoCompleta;
class CalculosResumoSimples;
class CalculosTransporte;
class ColecaoRendaVariavel;
class ColecaoRendimentosPF;
class Conjuge;
class Contribuinte;
class Declaracao;
class Dependente;
class Divida;
class DividaAR;
class Especie;
class IGuardaDeclaracao;
class IIteratorAlimentandos;
class IIteratorBem;
class IIteratorBensAR;
class IIteratorDependentes;
class IIteratorDivida;
class IIteratorDividasAR;
class IIteratorGanhoCapital;
class IIteratorIdDeclaracao;
class IIteratorIdentificacaoAR;
class IIteratorPagamento;
class IIteratorRebanhoAR;
class IIteratorReceitasDespesasAR;
class IIteratorReceitasDespesasExteriorAR;
class IIteratorRendEspecificacoes;
class IIteratorRendPJ;
class IIteratorVariacaoCambial;
class IdentificacaoAR;
class Inventariante;
class Pagamento;
class RebanhoAR;
class ReceitaDespesaExteriorAR;
class RendEspecificacao;
class RendImpostoPago;
class RendIsentosNaoTributaveis;
class RendPJ;
class RendTribExclusiva;
class RendimentoPFExterior;
class ResultadoAR;
class TransportesGanhoCapital;
class TransportesVariacaoCambial;
class VariacaoCambial;
class VariacaoCambialMEstrangeira;
class VariacaoCambialMista;
class VariacaoCambialReais;

// Holds no data members, so all state, caches included, lives in the implementation that overrides
// these methods.
class IFachadaKIRU {
public:
    // Virtual so that an implementation destroyed through an IFachadaKIRU pointer, for instance
    // one owned by a unique_ptr<IFachadaKIRU>, also runs its own destructor.
    virtual ~IFachadaKIRU() = default;

    // Identificacao
    virtual Contribuinte* RecuperarContribuinte(const IdDeclaracaoPtr& id) = 0;
    // Takes only the key, so the changes to save must already be in the object the implementation
    // holds, such as the non-const Contribuinte returned by RecuperarContribuinte; the other
    // single-entity sheets follow the same pairing.
    virtual void SalvarContribuinte(const IdDeclaracaoPtr& id) = 0;
    // The lookup tables take no declaration key, so their contents cannot depend on a declaration
    // passed in; each call returns a shared_ptr the caller may keep.
    virtual std::shared_ptr<IIteratorTabela> RecuperarTabelaNaturezaOcupacao() = 0;
    virtual std::shared_ptr<IIteratorTabela> RecuperarTabelaOcupacaoPrincipal() = 0;
    // Representations and postal codes come through their own iterator types rather than the
    // generic IIteratorTabela used by the other tables.
    virtual std::shared_ptr<IIteratorRepresentacao> RecuperarTabelaRepresentacoes() = 0;
    virtual std::shared_ptr<IIteratorCEP> RecuperarTabelaCeps() = 0;
    virtual std::shared_ptr<IIteratorTabela> RecuperarTabelaUFs() = 0;
    virtual std::shared_ptr<IIteratorTabela> RecuperarTabelaMunicipios() = 0;
    virtual std::shared_ptr<IIteratorTabela> RecuperarTabelaPaises() = 0;
    virtual std::shared_ptr<IIteratorTabela> RecuperarTabelaTipoLogradouros() = 0;
    virtual std::shared_ptr<IIteratorTabela> RecuperarTabelaDependencias() = 0;
    virtual std::shared_ptr<IIteratorTabela> RecuperarTabelaTipoBens() = 0;
    virtual std::shared_ptr<IIteratorTabela> RecuperarTabelaTipoBensAR() = 0;
    virtual std::shared_ptr<IIteratorTabela> RecuperarTabelaTipoDivida() = 0;
    virtual std::shared_ptr<IIteratorTabela> RecuperarTabelaTipoPagamentos() = 0;
    virtual std::shared_ptr<IIteratorTabela> RecuperarTabelaTipoAtividadesRurais() = 0;
    virtual std::shared_ptr<IIteratorTabela> RecuperarTabelaCondicoesExploracao() = 0;
    virtual std::shared_ptr<IIteratorTabela> RecuperarTabelaBancos() = 0;

    // Declaracao
    virtual std::shared_ptr<IIteratorIdDeclaracao> RecuperarIdDeclaracoes() = 0;
    // Turns a stored identifier string into the key object that every per-declaration method
    // takes.
    virtual IdDeclaracaoPtr RecuperarIdDeclaracao(const std::string& identificador) = 0;
    virtual Declaracao* RecuperarDeclaracao(const IdDeclaracaoPtr& id) = 0;
    virtual void SalvarDeclaracao(const IdDeclaracaoPtr& id) = 0;
    virtual bool ExisteDeclaracao(const IdDeclaracaoPtr& id) = 0;
    virtual void ExcluirDeclaracao(const IdDeclaracaoPtr& id) = 0;
    // The stored state kept aside before a change that replaces the declaration all or nothing.
    virtual std::unique_ptr<IGuardaDeclaracao> GuardarDeclaracao(const IdDeclaracaoPtr& id) = 0;
    // A change of several sheets of one document that reaches the disk whole or not at all; a
    // change of more than one document is refused (IRepositorioDeclaracao::AlterarAtomicamente).
    virtual void AlterarAtomicamente(const IdDeclaracaoPtr& id, const std::function<void()>& alterar) = 0;
    // Takes no declaration key. Entities and iterators handed out belong to the store's caches, so
    // ones held from before this call should be fetched again rather than reused.
    virtual void LimparCaches(int ignorado) = 0;

    // Resumos
    virtual void CalcularResumoCompleta(CalculosResumoCompleta& resumo) = 0;
    virtual void CalcularResumoSimples(CalculosResumoSimples& resumo) = 0;
    virtual void CalcularTransporte(CalculosTransporte& totais) = 0;

    // Dependente
    virtual std::shared_ptr<IIteratorDependentes> RecuperarDependentes(const IdDeclaracaoPtr& id, int ordem) = 0;
    virtual void SalvarDependentes(const IdDeclaracaoPtr& id) = 0;
    // The unique_ptr is taken by value, so the caller must std::move the Dependente in and is left
    // holding nothing; ownership passes to the model, as with every other Incluir that takes a
    // unique_ptr.
    virtual void IncluirDependente(const IdDeclaracaoPtr& id, std::unique_ptr<Dependente> dependente) = 0;
    // A raw pointer carries no ownership here, so after the call the entity still belongs to the
    // model's cache, not to the caller.
    virtual void AtualizarDependente(const IdDeclaracaoPtr& id, Dependente* dependente) = 0;
    virtual void ExcluirDependente(const IdDeclaracaoPtr& id, Dependente* dependente) = 0;
    // Looks up by the int32_t chave rather than by position in a list.
    virtual Dependente* RecuperarDependentePorChave(const IdDeclaracaoPtr& id, int32_t chave) = 0;
    virtual double CalcularDeducaoDependentes(const IdDeclaracaoPtr& id) = 0;
    virtual int ContarDependentesDespesaInstrucao(const IdDeclaracaoPtr& id) = 0;
    virtual int ContarAlimentandosDespesaInstrucao(const IdDeclaracaoPtr& id) = 0;

    // Alimentando
    virtual std::shared_ptr<IIteratorAlimentandos> RecuperarAlimentandos(const IdDeclaracaoPtr& id) = 0;
    virtual void SalvarAlimentandos(const IdDeclaracaoPtr& id) = 0;
    virtual void IncluirAlimentando(const IdDeclaracaoPtr& id, std::unique_ptr<Alimentando> alimentando) = 0;
    virtual void AtualizarAlimentando(const IdDeclaracaoPtr& id, Alimentando* alimentando) = 0;
    virtual void ExcluirAlimentando(const IdDeclaracaoPtr& id, Alimentando* alimentando) = 0;
    virtual Alimentando* RecuperarAlimentandoPorChave(const IdDeclaracaoPtr& id, int32_t chave) = 0;

    // RendPJ
    virtual double CalcularTotalDecimoTerceiroPJ(const IdDeclaracaoPtr& id, bool dependente) = 0;
    virtual double CalcularTotalPrevidenciaOficialPJ(const IdDeclaracaoPtr& id, bool dependente) = 0;
    virtual double CalcularTotalImpostoRetidoFontePJ(const IdDeclaracaoPtr& id, bool dependente) = 0;
    virtual double CalcularTotalRendimentosPJ(const IdDeclaracaoPtr& id, bool dependente) = 0;
    // Returned by value, so the caller gets its own string, independent of the cache.
    virtual std::string RecuperarPrincipalFontePagadoraPJ(const IdDeclaracaoPtr& id, bool dependente) = 0;
    // The flag sits after the key in Recuperar but after the entity in Incluir and Excluir, so
    // argument order differs between these calls.
    virtual std::shared_ptr<IIteratorRendPJ> RecuperarRendimentosPJ(const IdDeclaracaoPtr& id, bool dependente) = 0;
    virtual void IncluirRendimentoPJ(const IdDeclaracaoPtr& id, std::unique_ptr<RendPJ> rend, bool dependente) = 0;
    virtual void SalvarRendimentosPJ(const IdDeclaracaoPtr& id, bool dependente) = 0;
    virtual void ExcluirRendimentoPJ(const IdDeclaracaoPtr& id, RendPJ* rend, bool dependente) = 0;

    // RendImpostoPago
    virtual RendImpostoPago* RecuperarRendImpostoPago(const IdDeclaracaoPtr& id) = 0;
    virtual void SalvarRendImpostoPago(const IdDeclaracaoPtr& id) = 0;

    // RendIsentosNaoTributaveis
    virtual RendIsentosNaoTributaveis* RecuperarRendIsentosNaoTributaveis(const IdDeclaracaoPtr& id) = 0;
    virtual void SalvarRendIsentosNaoTributaveis(const IdDeclaracaoPtr& id) = 0;

    // Bens
    virtual double CalcularTotalBensAnoAnterior(const IdDeclaracaoPtr& id) = 0;
    virtual double CalcularTotalBensAnoAtual(const IdDeclaracaoPtr& id) = 0;
    // The same ordem convention as the dependant list; OrdenarBens below takes it with the key
    // alone.
    virtual std::shared_ptr<IIteratorBem> RecuperarBens(const IdDeclaracaoPtr& id, int ordem) = 0;
    virtual void IncluirBem(const IdDeclaracaoPtr& id, std::unique_ptr<Bem> bem) = 0;
    virtual void SalvarBens(const IdDeclaracaoPtr& id) = 0;
    virtual void ExcluirBem(const IdDeclaracaoPtr& id, Bem* bem) = 0;
    virtual void AtualizarBem(const IdDeclaracaoPtr& id, Bem* bem) = 0;
    // Receives no iterator or entity, only the key and ordem.
    virtual void OrdenarBens(const IdDeclaracaoPtr& id, int ordem) = 0;

    // Inventariante
    virtual Inventariante* RecuperarInventariante(const IdDeclaracaoPtr& id) = 0;
    virtual void SalvarInventariante(const IdDeclaracaoPtr& id) = 0;

    // RendaVariavel
    virtual std::shared_ptr<ColecaoRendaVariavel> RecuperarRendaVariavel(const IdDeclaracaoPtr& id) = 0;
    virtual void SalvarRendaVariavel(const IdDeclaracaoPtr& id) = 0;
    // Each monthly figure comes in a Comuns and a DayTrade variant that take the same key and mes
    // argument.
    virtual double CalcularResultadoLiquidoComuns(const IdDeclaracaoPtr& id, int mes) = 0;
    virtual double CalcularResultadoLiquidoDayTrade(const IdDeclaracaoPtr& id, int mes) = 0;
    virtual double CalcularBaseCalculoComuns(const IdDeclaracaoPtr& id, int mes) = 0;
    virtual double CalcularBaseCalculoDayTrade(const IdDeclaracaoPtr& id, int mes) = 0;
    virtual double CalcularResultadoNegativoAteMesAnteriorComuns(const IdDeclaracaoPtr& id, int mes) = 0;
    virtual double CalcularResultadoNegativoAteMesAnteriorDayTrade(const IdDeclaracaoPtr& id, int mes) = 0;
    virtual double CalcularPrejuizoACompensarComuns(const IdDeclaracaoPtr& id, int mes) = 0;
    virtual double CalcularPrejuizoACompensarDayTrade(const IdDeclaracaoPtr& id, int mes) = 0;
    virtual double CalcularImpostoDevidoComuns(const IdDeclaracaoPtr& id, int mes) = 0;
    virtual double CalcularImpostoDevidoDayTrade(const IdDeclaracaoPtr& id, int mes) = 0;
    // Takes mes like the per-kind calculations, but returns a single figure rather than one per
    // kind.
    virtual double CalcularTotalImpostoDevidoRendaVariavel(const IdDeclaracaoPtr& id, int mes) = 0;
    virtual double CalcularIRFonteDayTradeMesesAnteriores(const IdDeclaracaoPtr& id, int mes) = 0;
    virtual double CalcularIRFonteDayTradeACompensar(const IdDeclaracaoPtr& id, int mes) = 0;
    virtual double CalcularImpostoAPagarRendaVariavel(const IdDeclaracaoPtr& id, int mes) = 0;

    // Dividas
    virtual double CalcularTotalDividasAnoAnterior(const IdDeclaracaoPtr& id) = 0;
    virtual double CalcularTotalDividasAnoAtual(const IdDeclaracaoPtr& id) = 0;
    virtual std::shared_ptr<IIteratorDivida> RecuperarDividas(const IdDeclaracaoPtr& id, int ordem) = 0;
    virtual void IncluirDivida(const IdDeclaracaoPtr& id, std::unique_ptr<Divida> divida) = 0;
    virtual void SalvarDividas(const IdDeclaracaoPtr& id) = 0;
    virtual void ExcluirDivida(const IdDeclaracaoPtr& id, Divida* divida) = 0;
    virtual void AtualizarDivida(const IdDeclaracaoPtr& id, Divida* divida) = 0;
    virtual void OrdenarDividas(const IdDeclaracaoPtr& id, int ordem) = 0;

    // GanhosCapital
    virtual void ExcluirGanhosCapital(const IdDeclaracaoPtr& id) = 0;
    virtual bool PossuiBensGanhoCapital(const IdDeclaracaoPtr& id) = 0;
    // Returned and saved by value and const reference, so edits to the returned object stay local
    // until it is passed to SalvarTransportesGanhoCapital.
    virtual TransportesGanhoCapital RecuperarTransportesGanhoCapital(const IdDeclaracaoPtr& id) = 0;
    virtual void SalvarArquivoGanhosCapital(const IdDeclaracaoPtr& id) = 0;
    virtual void SalvarTransportesGanhoCapital(const IdDeclaracaoPtr& id, const TransportesGanhoCapital& t) = 0;
    virtual std::shared_ptr<IIteratorGanhoCapital> RecuperarBensImoveisGanhoCapital(const IdDeclaracaoPtr& id) = 0;
    // Each of the three kinds of asset has its own Recuperar, Incluir and Salvar, but all three
    // Recuperar calls return the same iterator type.
    virtual void IncluirBemImovelGanhoCapital(const IdDeclaracaoPtr& id, std::unique_ptr<BemImovelGanhoCapital> bem) = 0;
    virtual void SalvarBensImoveisGanhoCapital(const IdDeclaracaoPtr& id) = 0;
    virtual std::shared_ptr<IIteratorGanhoCapital> RecuperarBensMoveisGanhoCapital(const IdDeclaracaoPtr& id) = 0;
    virtual void SalvarBensMoveisGanhoCapital(const IdDeclaracaoPtr& id) = 0;
    virtual void IncluirBemMovelGanhoCapital(const IdDeclaracaoPtr& id, std::unique_ptr<BemMovelGanhoCapital> bem) = 0;
    virtual std::shared_ptr<IIteratorGanhoCapital> RecuperarBensParticipacaoSocietariaGanhoCapital(const IdDeclaracaoPtr& id) = 0;
    virtual void IncluirBemParticipacaoSocietariaGanhoCapital(const IdDeclaracaoPtr& id, std::unique_ptr<BemParticipacaoSocietariaGanhoCapital> bem) = 0;
    virtual void SalvarBensParticipacaoSocietariaGanhoCapital(const IdDeclaracaoPtr& id) = 0;

    // RendimentoPFExterior
    virtual std::shared_ptr<ColecaoRendimentosPF> RecuperarRendimentosPF(const IdDeclaracaoPtr& id, bool dependentes) = 0;
    virtual void SalvarRendimentosPF(const IdDeclaracaoPtr& id, bool dependentes) = 0;
    virtual double CalcularTotalRendPF(const IdDeclaracaoPtr& id, bool dependentes) = 0;
    virtual double CalcularTotalRendExterior(const IdDeclaracaoPtr& id, bool dependentes) = 0;
    virtual double CalcularTotalPrevidenciaOficialPF(const IdDeclaracaoPtr& id, bool dependentes) = 0;
    virtual double CalcularTotalDeducaoDependentesPF(const IdDeclaracaoPtr& id, bool dependentes) = 0;
    virtual double CalcularTotalPensaoAlimenticiaPF(const IdDeclaracaoPtr& id, bool dependentes) = 0;
    virtual double CalcularTotalLivroCaixa(const IdDeclaracaoPtr& id, bool dependentes) = 0;
    virtual double CalcularTotalCarneLeao(const IdDeclaracaoPtr& id, bool dependentes) = 0;
    virtual bool PossuiRendimentosPF(const IdDeclaracaoPtr& id, bool dependentes) = 0;

    // Conjuge
    virtual Conjuge* RecuperarConjuge(const IdDeclaracaoPtr& id) = 0;
    virtual void SalvarConjuge(const IdDeclaracaoPtr& id) = 0;
    virtual double CalcularResultadoConjuge(const IdDeclaracaoPtr& id) = 0;

    // Pagamentos
    virtual std::shared_ptr<IIteratorPagamento> RecuperarPagamentos(const IdDeclaracaoPtr& id, int ordem) = 0;
    virtual void IncluirPagamento(const IdDeclaracaoPtr& id, std::unique_ptr<Pagamento> pagamento) = 0;
    virtual void SalvarPagamentos(const IdDeclaracaoPtr& id) = 0;
    virtual void ExcluirPagamento(const IdDeclaracaoPtr& id, Pagamento* pagamento) = 0;
    virtual void AtualizarPagamento(const IdDeclaracaoPtr& id, Pagamento* pagamento) = 0;
    virtual void OrdenarPagamentos(const IdDeclaracaoPtr& id, int ordem) = 0;

    // IdentificacaoAR
    virtual std::shared_ptr<IIteratorIdentificacaoAR> RecuperarIdentificacoesAR(const IdDeclaracaoPtr& id, bool exterior, int ordem) = 0;
    virtual void IncluirIdentificacaoAR(const IdDeclaracaoPtr& id, std::unique_ptr<IdentificacaoAR> imovel, bool exterior) = 0;
    virtual void ExcluirIdentificacaoAR(const IdDeclaracaoPtr& id, IdentificacaoAR* imovel, bool exterior) = 0;
    virtual void AtualizarIdentificacaoAR(const IdDeclaracaoPtr& id, IdentificacaoAR* imovel, bool exterior) = 0;
    virtual void OrdenarIdentificacoesAR(const IdDeclaracaoPtr& id, bool exterior, int ordem) = 0;
    virtual void SalvarIdentificacoesAR(const IdDeclaracaoPtr& id, bool exterior) = 0;

    // RendTribExclusiva
    virtual RendTribExclusiva* RecuperarRendTribExclusiva(const IdDeclaracaoPtr& id) = 0;
    virtual void SalvarRendTribExclusiva(const IdDeclaracaoPtr& id) = 0;

    // RendEspecificacao
    virtual std::shared_ptr<IIteratorRendEspecificacoes> RecuperarRendEspecificacoes(const IdDeclaracaoPtr& id, const std::string& lista) = 0;
    virtual void SalvarRendEspecificacoes(const IdDeclaracaoPtr& id, const std::string& lista) = 0;
    virtual void IncluirRendEspecificacao(const IdDeclaracaoPtr& id, std::unique_ptr<RendEspecificacao> linha, const std::string& lista) = 0;
    virtual void AtualizarRendEspecificacao(const IdDeclaracaoPtr& id, RendEspecificacao* linha, const std::string& lista) = 0;
    virtual void ExcluirRendEspecificacao(const IdDeclaracaoPtr& id, RendEspecificacao* linha, const std::string& lista) = 0;
    // Here lista comes before chave, while in Incluir, Atualizar and Excluir it comes after the
    // line.
    virtual RendEspecificacao* RecuperarRendEspecificacaoPorChave(const IdDeclaracaoPtr& id, const std::string& lista, int32_t chave) = 0;

    // BensAR
    virtual void IncluirBemAR(const IdDeclaracaoPtr& id, std::unique_ptr<BemAR> bem, bool exterior) = 0;
    virtual void AtualizarBemAR(const IdDeclaracaoPtr& id, BemAR* bem, bool exterior) = 0;
    virtual void ExcluirBemAR(const IdDeclaracaoPtr& id, BemAR* bem, bool exterior) = 0;
    // In Recuperar the exterior flag comes before ordem, as in RecuperarIdentificacoesAR.
    virtual std::shared_ptr<IIteratorBensAR> RecuperarBensAR(const IdDeclaracaoPtr& id, bool exterior, int ordem) = 0;
    virtual void SalvarBensAR(const IdDeclaracaoPtr& id, bool exterior) = 0;
    virtual void OrdenarBensAR(const IdDeclaracaoPtr& id, bool exterior, int ordem) = 0;

    // DividasAR
    virtual void IncluirDividaAR(const IdDeclaracaoPtr& id, std::unique_ptr<DividaAR> divida, bool exterior) = 0;
    virtual void AtualizarDividaAR(const IdDeclaracaoPtr& id, DividaAR* divida, bool exterior) = 0;
    virtual void ExcluirDividaAR(const IdDeclaracaoPtr& id, DividaAR* divida, bool exterior) = 0;
    virtual std::shared_ptr<IIteratorDividasAR> RecuperarDividasAR(const IdDeclaracaoPtr& id, bool exterior, int ordem) = 0;
    virtual void SalvarDividasAR(const IdDeclaracaoPtr& id, bool exterior) = 0;

    // RebanhoAR
    virtual std::shared_ptr<IIteratorRebanhoAR> RecuperarRebanhosAR(const IdDeclaracaoPtr& id, bool exterior) = 0;
    virtual void SalvarRebanhosAR(const IdDeclaracaoPtr& id, bool exterior) = 0;

    // ReceitasDespesasAR
    virtual std::shared_ptr<IIteratorReceitasDespesasAR> RecuperarReceitasDespesasAR(const IdDeclaracaoPtr& id) = 0;
    virtual void SalvarReceitasDespesasAR(const IdDeclaracaoPtr& id) = 0;
    virtual double CalcularTotalReceitaBrutaMensalAR(const IdDeclaracaoPtr& id) = 0;
    virtual double CalcularTotalDespesaCusteioInvestimentoAR(const IdDeclaracaoPtr& id) = 0;

    // ReceitasDespesasExteriorAR
    virtual std::shared_ptr<IIteratorReceitasDespesasExteriorAR> RecuperarReceitasDespesasExteriorAR(const IdDeclaracaoPtr& id) = 0;
    virtual void SalvarReceitasDespesasExteriorAR(const IdDeclaracaoPtr& id) = 0;
    virtual void AtualizarReceitaDespesaExteriorAR(const IdDeclaracaoPtr& id, ReceitaDespesaExteriorAR* linha) = 0;
    virtual void IncluirReceitaDespesaExteriorAR(const IdDeclaracaoPtr& id, std::unique_ptr<ReceitaDespesaExteriorAR> linha) = 0;
    virtual void ExcluirReceitaDespesaExteriorAR(const IdDeclaracaoPtr& id, ReceitaDespesaExteriorAR* linha) = 0;
    virtual double CalcularTotalReceitaBrutaExteriorAR(const IdDeclaracaoPtr& id) = 0;
    virtual double CalcularTotalDespesaCusteioInvestimentoExteriorAR(const IdDeclaracaoPtr& id) = 0;
    // Returns a single total as a double, like the other totals of this group.
    virtual double CalcularTotalResultadoDolarExteriorAR(const IdDeclaracaoPtr& id) = 0;

    // ResultadoAR
    virtual ResultadoAR* RecuperarResultadoAR(const IdDeclaracaoPtr& id, bool exterior) = 0;
    virtual void SalvarResultadoAR(const IdDeclaracaoPtr& id, bool exterior) = 0;
    virtual double CalcularPrejuizoACompensarAR(const IdDeclaracaoPtr& id, bool exterior) = 0;
    // Takes no key. It returns an int that is compared with the cache type constants of
    // IRepositorioResultadoAR, as the helper below does.
    virtual int RecuperarResultadoARCarregado() = 0;
    // Whether the rural result the model holds loaded is the abroad side's.
    bool ResultadoARExteriorCarregado()
    {
        // Non-virtual, so implementations override RecuperarResultadoARCarregado instead. It is
        // true only when that call returns TipoCacheExterior, and any other value gives false.
        return RecuperarResultadoARCarregado() == IRepositorioResultadoAR::TipoCacheExterior;
    }
    // Whether the declaration has rural receipts or expenses in Brazil or abroad.
    virtual bool PossuiReceitasDespesasAR(const IdDeclaracaoPtr& id) = 0;

    // VariacaoCambial
    virtual void ExcluirVariacaoCambial(const IdDeclaracaoPtr& id) = 0;
    virtual bool PossuiVariacoesCambiais(const IdDeclaracaoPtr& id) = 0;
    virtual void SalvarArquivoVariacaoCambial(const IdDeclaracaoPtr& id) = 0;
    virtual std::shared_ptr<IIteratorVariacaoCambial> RecuperarVariacoesCambiaisReais(const IdDeclaracaoPtr& id) = 0;
    // The entity comes in by const reference, not by unique_ptr, so the caller keeps ownership of
    // its object, unlike the other Incluir calls.
    virtual void IncluirVariacaoCambialReais(const IdDeclaracaoPtr& id, const VariacaoCambialReais& o) = 0;
    virtual std::shared_ptr<IIteratorVariacaoCambial> RecuperarVariacoesCambiaisMEstrangeira(const IdDeclaracaoPtr& id) = 0;
    virtual void IncluirVariacaoCambialMEstrangeira(const IdDeclaracaoPtr& id, const VariacaoCambialMEstrangeira& o) = 0;
    virtual std::shared_ptr<IIteratorVariacaoCambial> RecuperarVariacoesCambiaisMistas(const IdDeclaracaoPtr& id) = 0;
    virtual void IncluirVariacaoCambialMista(const IdDeclaracaoPtr& id, const VariacaoCambialMista& o) = 0;
    virtual std::shared_ptr<IIteratorVariacaoCambial> RecuperarVariacoesCambiaisEspecie(const IdDeclaracaoPtr& id) = 0;
    virtual void IncluirVariacaoCambialEspecie(const IdDeclaracaoPtr& id, const Especie& o) = 0;
    // Returned and saved by value, like the capital gains totals, so changes reach the model only
    // through SalvarTransportesVariacaoCambial.
    virtual TransportesVariacaoCambial RecuperarTransportesVariacaoCambial(const IdDeclaracaoPtr& id) = 0;
    virtual void SalvarTransportesVariacaoCambial(const IdDeclaracaoPtr& id, const TransportesVariacaoCambial& t) = 0;
};
