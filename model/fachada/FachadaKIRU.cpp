/*
 * Gives one object through which callers reach every data area of a declaration, and shares one
 * such object across the process. FachadaKIRU owns one controller per area, each installed by its
 * setter; every data method passes its arguments unchanged to one controller, after Exigir checks
 * that the controller is installed. ObterInstancia builds and configures the shared facade on
 * first use, LiberarInstancia drops it, and Configurada tells whether all 26 controllers are
 * present. PossuiReceitasDespesasAR is the only method that combines calls, reaching two
 * controllers through the facade's own methods.
 */
#include "model/fachada/FachadaKIRU.h"

#include "model/erros/Excecoes.h"

namespace {

// Holds the process-wide facade as a function-local static, so it is constructed on the first call
// from any code that reaches it. ObterInstancia and LiberarInstancia both go through this
// reference and so see the same slot.
std::shared_ptr<IFachadaKIRU>& Instancia()
{
    // Starts empty. Only ObterInstancia fills it and only LiberarInstancia empties it.
    static std::shared_ptr<IFachadaKIRU> instancia;
    return instancia;
}

// Turns a missing controller into an Ekiru exception that names it. For example, calling
// RecuperarBens before SetControladorBens throws "Fachada sem o controlador Bens". The function
// returns a reference, so the caller calls straight on the controller while the facade keeps
// ownership. The check runs on every call, so a controller uninstalled later is caught too.
template <typename T>
T& Exigir(const std::unique_ptr<T>& controlador, const char* nome)
{
    // nome is a const char*, so it is appended to a std::string to build the message. Nothing
    // after the throw runs, so the forwarded call never reaches a null controller.
    if (!controlador) throw Ekiru(std::string("Fachada sem o controlador ") + nome);
    return *controlador;
}

}  // namespace

// Every controller pointer starts null. Until the setters run, Configurada is false and each data
// method throws through Exigir.
FachadaKIRU::FachadaKIRU() = default;

// Controllers go in the order of their setters: the dependants and alimentandos registries go
// before the payments registry they refer to.
FachadaKIRU::~FachadaKIRU()
{
    // These explicit resets destroy the controllers in the order written here, before the members'
    // own destructors run; those later destructors then find only nulls. Without these resets the
    // members would be destroyed in the reverse of their declaration order in the class. Keep this
    // list matched to the members when adding or removing a controller.
    controladorIdentificacao_.reset();
    controladorConjuge_.reset();
    controladorDependente_.reset();
    controladorAlimentando_.reset();
    controladorDeclaracao_.reset();
    controladorRendPJ_.reset();
    controladorPagamentos_.reset();
    controladorInventariante_.reset();
    controladorBens_.reset();
    controladorRendaVariavel_.reset();
    controladorResumos_.reset();
    controladorDividas_.reset();
    controladorGanhosCapital_.reset();
    controladorRendImpostoPago_.reset();
    controladorRendimentoPFExterior_.reset();
    controladorIdentificacaoAR_.reset();
    controladorRendIsentosNaoTributaveis_.reset();
    controladorRendTribExclusiva_.reset();
    controladorRendEspecificacao_.reset();
    controladorBensAR_.reset();
    controladorDividasAR_.reset();
    controladorRebanhoAR_.reset();
    controladorReceitasDespesasAR_.reset();
    controladorReceitasDespesasExteriorAR_.reset();
    controladorResultadoAR_.reset();
    controladorVariacaoCambial_.reset();
}

// Returns the shared facade and builds it only when the slot is empty. configurar runs on that
// first call alone; later calls ignore their argument and return the existing object, even when
// they pass a different callback. After LiberarInstancia, the next call builds and configures a
// fresh facade.
std::shared_ptr<IFachadaKIRU> FachadaKIRU::ObterInstancia(const std::function<void(FachadaKIRU&)>& configurar)
{
    auto& instancia = Instancia();
    if (!instancia) {
        // The new facade is held in a local until configuration ends, so no caller can get a
        // facade that is only partly configured through the shared slot.
        auto nova = std::make_shared<FachadaKIRU>();
        // If configurar throws, the slot stays empty and the unfinished facade is destroyed along
        // with nova, so the next call starts over. An empty std::function throws
        // std::bad_function_call here, with the same outcome.
        configurar(*nova);
        // The facade is published only after configurar has returned normally.
        instancia = nova;
    }
    return instancia;
}

// Drops only the shared slot's reference. Callers that still hold the shared_ptr keep the old
// facade alive, and its destructor runs when the last holder releases it.
void FachadaKIRU::LiberarInstancia()
{
    Instancia().reset();
}

// True only when all 26 controllers are installed; the && chain stops at the first null. The data
// methods do not consult this: each one checks only its own controller through Exigir. A partly
// configured facade therefore still serves the areas that are present.
bool FachadaKIRU::Configurada() const
{
    return controladorIdentificacao_
        && controladorConjuge_
        && controladorDependente_
        && controladorAlimentando_
        && controladorDeclaracao_
        && controladorRendPJ_
        && controladorPagamentos_
        && controladorInventariante_
        && controladorBens_
        && controladorRendaVariavel_
        && controladorResumos_
        && controladorDividas_
        && controladorGanhosCapital_
        && controladorRendImpostoPago_
        && controladorRendimentoPFExterior_
        && controladorIdentificacaoAR_
        && controladorRendIsentosNaoTributaveis_
        && controladorRendTribExclusiva_
        && controladorRendEspecificacao_
        && controladorBensAR_
        && controladorDividasAR_
        && controladorRebanhoAR_
        && controladorReceitasDespesasAR_
        && controladorReceitasDespesasExteriorAR_
        && controladorResultadoAR_
        && controladorVariacaoCambial_;
}

// Each setter takes ownership of the new controller and destroys any previous one at the move
// assignment. Passing nullptr uninstalls the area, so Configurada turns false and that area's
// methods throw. The setters may run in any order and any number of times; the facade does not
// check one controller against another.
void FachadaKIRU::SetControladorIdentificacao(std::unique_ptr<ControladorIdentificacao> c) { controladorIdentificacao_ = std::move(c); }
void FachadaKIRU::SetControladorConjuge(std::unique_ptr<ControladorConjuge> c) { controladorConjuge_ = std::move(c); }
void FachadaKIRU::SetControladorDependente(std::unique_ptr<ControladorDependente> c) { controladorDependente_ = std::move(c); }
void FachadaKIRU::SetControladorAlimentando(std::unique_ptr<ControladorAlimentando> c) { controladorAlimentando_ = std::move(c); }
void FachadaKIRU::SetControladorDeclaracao(std::unique_ptr<ControladorDeclaracao> c) { controladorDeclaracao_ = std::move(c); }
void FachadaKIRU::SetControladorRendPJ(std::unique_ptr<ControladorRendPJ> c) { controladorRendPJ_ = std::move(c); }
void FachadaKIRU::SetControladorPagamentos(std::unique_ptr<ControladorPagamentos> c) { controladorPagamentos_ = std::move(c); }
void FachadaKIRU::SetControladorInventariante(std::unique_ptr<ControladorInventariante> c) { controladorInventariante_ = std::move(c); }
void FachadaKIRU::SetControladorBens(std::unique_ptr<ControladorBens> c) { controladorBens_ = std::move(c); }
void FachadaKIRU::SetControladorRendaVariavel(std::unique_ptr<ControladorRendaVariavel> c) { controladorRendaVariavel_ = std::move(c); }
void FachadaKIRU::SetControladorResumos(std::unique_ptr<ControladorResumos> c) { controladorResumos_ = std::move(c); }
void FachadaKIRU::SetControladorDividas(std::unique_ptr<ControladorDividas> c) { controladorDividas_ = std::move(c); }
void FachadaKIRU::SetControladorGanhosCapital(std::unique_ptr<ControladorGanhosCapital> c) { controladorGanhosCapital_ = std::move(c); }
void FachadaKIRU::SetControladorRendImpostoPago(std::unique_ptr<ControladorRendImpostoPago> c) { controladorRendImpostoPago_ = std::move(c); }
void FachadaKIRU::SetControladorRendimentoPFExterior(std::unique_ptr<ControladorRendimentoPFExterior> c) { controladorRendimentoPFExterior_ = std::move(c); }
void FachadaKIRU::SetControladorIdentificacaoAR(std::unique_ptr<ControladorIdentificacaoAR> c) { controladorIdentificacaoAR_ = std::move(c); }
void FachadaKIRU::SetControladorRendIsentosNaoTributaveis(std::unique_ptr<ControladorRendIsentosNaoTributaveis> c) { controladorRendIsentosNaoTributaveis_ = std::move(c); }
void FachadaKIRU::SetControladorRendTribExclusiva(std::unique_ptr<ControladorRendTribExclusiva> c) { controladorRendTribExclusiva_ = std::move(c); }
void FachadaKIRU::SetControladorRendEspecificacao(std::unique_ptr<ControladorRendEspecificacao> c) { controladorRendEspecificacao_ = std::move(c); }
void FachadaKIRU::SetControladorBensAR(std::unique_ptr<ControladorBensAR> c) { controladorBensAR_ = std::move(c); }
void FachadaKIRU::SetControladorDividasAR(std::unique_ptr<ControladorDividasAR> c) { controladorDividasAR_ = std::move(c); }
void FachadaKIRU::SetControladorRebanhoAR(std::unique_ptr<ControladorRebanhoAR> c) { controladorRebanhoAR_ = std::move(c); }
void FachadaKIRU::SetControladorReceitasDespesasAR(std::unique_ptr<ControladorReceitasDespesasAR> c) { controladorReceitasDespesasAR_ = std::move(c); }
void FachadaKIRU::SetControladorReceitasDespesasExteriorAR(std::unique_ptr<ControladorReceitasDespesasExteriorAR> c) { controladorReceitasDespesasExteriorAR_ = std::move(c); }
void FachadaKIRU::SetControladorResultadoAR(std::unique_ptr<ControladorResultadoAR> c) { controladorResultadoAR_ = std::move(c); }
void FachadaKIRU::SetControladorVariacaoCambial(std::unique_ptr<ControladorVariacaoCambial> c) { controladorVariacaoCambial_ = std::move(c); }

// ---- Identificacao

Contribuinte* FachadaKIRU::RecuperarContribuinte(const IdDeclaracaoPtr& id)
{
    // Every method in this section needs the Identificacao controller, including the lookups for
    // banks, countries and asset types. If that one controller is missing, all of them throw. The
    // returned pointer is passed back as is, with no null check at this layer.
    return Exigir(controladorIdentificacao_, "Identificacao").RecuperarContribuinte(id);
}

void FachadaKIRU::SalvarContribuinte(const IdDeclaracaoPtr& id)
{
    Exigir(controladorIdentificacao_, "Identificacao").SalvarContribuinte(id);
}

// The table methods return shared_ptr iterators, so the caller shares ownership of whatever the
// controller hands out.
std::shared_ptr<IIteratorTabela> FachadaKIRU::RecuperarTabelaNaturezaOcupacao()
{
    return Exigir(controladorIdentificacao_, "Identificacao").RecuperarTabelaNaturezaOcupacao();
}

std::shared_ptr<IIteratorTabela> FachadaKIRU::RecuperarTabelaOcupacaoPrincipal()
{
    return Exigir(controladorIdentificacao_, "Identificacao").RecuperarTabelaOcupacaoPrincipal();
}

std::shared_ptr<IIteratorRepresentacao> FachadaKIRU::RecuperarTabelaRepresentacoes()
{
    return Exigir(controladorIdentificacao_, "Identificacao").RecuperarTabelaRepresentacoes();
}

std::shared_ptr<IIteratorCEP> FachadaKIRU::RecuperarTabelaCeps()
{
    return Exigir(controladorIdentificacao_, "Identificacao").RecuperarTabelaCeps();
}

std::shared_ptr<IIteratorTabela> FachadaKIRU::RecuperarTabelaUFs()
{
    return Exigir(controladorIdentificacao_, "Identificacao").RecuperarTabelaUFs();
}

std::shared_ptr<IIteratorTabela> FachadaKIRU::RecuperarTabelaMunicipios()
{
    return Exigir(controladorIdentificacao_, "Identificacao").RecuperarTabelaMunicipios();
}

std::shared_ptr<IIteratorTabela> FachadaKIRU::RecuperarTabelaPaises()
{
    return Exigir(controladorIdentificacao_, "Identificacao").RecuperarTabelaPaises();
}

std::shared_ptr<IIteratorTabela> FachadaKIRU::RecuperarTabelaTipoLogradouros()
{
    return Exigir(controladorIdentificacao_, "Identificacao").RecuperarTabelaTipoLogradouros();
}

std::shared_ptr<IIteratorTabela> FachadaKIRU::RecuperarTabelaDependencias()
{
    return Exigir(controladorIdentificacao_, "Identificacao").RecuperarTabelaDependencias();
}

std::shared_ptr<IIteratorTabela> FachadaKIRU::RecuperarTabelaTipoBens()
{
    return Exigir(controladorIdentificacao_, "Identificacao").RecuperarTabelaTipoBens();
}

std::shared_ptr<IIteratorTabela> FachadaKIRU::RecuperarTabelaTipoBensAR()
{
    return Exigir(controladorIdentificacao_, "Identificacao").RecuperarTabelaTipoBensAR();
}

std::shared_ptr<IIteratorTabela> FachadaKIRU::RecuperarTabelaTipoDivida()
{
    return Exigir(controladorIdentificacao_, "Identificacao").RecuperarTabelaTipoDivida();
}

std::shared_ptr<IIteratorTabela> FachadaKIRU::RecuperarTabelaTipoPagamentos()
{
    return Exigir(controladorIdentificacao_, "Identificacao").RecuperarTabelaTipoPagamentos();
}

std::shared_ptr<IIteratorTabela> FachadaKIRU::RecuperarTabelaTipoAtividadesRurais()
{
    return Exigir(controladorIdentificacao_, "Identificacao").RecuperarTabelaTipoAtividadesRurais();
}

std::shared_ptr<IIteratorTabela> FachadaKIRU::RecuperarTabelaCondicoesExploracao()
{
    return Exigir(controladorIdentificacao_, "Identificacao").RecuperarTabelaCondicoesExploracao();
}

std::shared_ptr<IIteratorTabela> FachadaKIRU::RecuperarTabelaBancos()
{
    return Exigir(controladorIdentificacao_, "Identificacao").RecuperarTabelaBancos();
}

// ---- Declaracao

std::shared_ptr<IIteratorIdDeclaracao> FachadaKIRU::RecuperarIdDeclaracoes()
{
    // The Declaracao section needs the Declaracao controller. This call takes no id and lists the
    // declarations the controller knows.
    return Exigir(controladorDeclaracao_, "Declaracao").RecuperarIdDeclaracoes();
}

IdDeclaracaoPtr FachadaKIRU::RecuperarIdDeclaracao(const std::string& identificador)
{
    // The identifier string goes through unchanged; this layer applies no parsing or validation.
    return Exigir(controladorDeclaracao_, "Declaracao").RecuperarIdDeclaracao(identificador);
}

Declaracao* FachadaKIRU::RecuperarDeclaracao(const IdDeclaracaoPtr& id)
{
    return Exigir(controladorDeclaracao_, "Declaracao").RecuperarDeclaracao(id);
}

void FachadaKIRU::SalvarDeclaracao(const IdDeclaracaoPtr& id)
{
    Exigir(controladorDeclaracao_, "Declaracao").SalvarDeclaracao(id);
}

bool FachadaKIRU::ExisteDeclaracao(const IdDeclaracaoPtr& id)
{
    return Exigir(controladorDeclaracao_, "Declaracao").ExisteDeclaracao(id);
}

void FachadaKIRU::ExcluirDeclaracao(const IdDeclaracaoPtr& id)
{
    Exigir(controladorDeclaracao_, "Declaracao").ExcluirDeclaracao(id);
}

// The returned unique_ptr passes ownership of the guard to the caller, so its lifetime is whatever
// the caller gives it.
std::unique_ptr<IGuardaDeclaracao> FachadaKIRU::GuardarDeclaracao(const IdDeclaracaoPtr& id)
{
    return Exigir(controladorDeclaracao_, "Declaracao").GuardarDeclaracao(id);
}

void FachadaKIRU::AlterarAtomicamente(const IdDeclaracaoPtr& id, const std::function<void()>& alterar)
{
    // alterar is passed by reference straight to the controller. When the controller is missing,
    // Exigir throws before alterar can run, so nothing is changed.
    Exigir(controladorDeclaracao_, "Declaracao").AlterarAtomicamente(id, alterar);
}

void FachadaKIRU::LimparCaches(int ignorado)
{
    // The int argument goes through unchanged to the controller.
    Exigir(controladorDeclaracao_, "Declaracao").LimparCaches(ignorado);
}

// ---- Resumos

void FachadaKIRU::CalcularResumoCompleta(CalculosResumoCompleta& resumo)
{
    // The Resumos methods take no declaration id and return their results through the reference
    // argument. When the controller is missing, Exigir throws before resumo is touched, so its
    // earlier contents remain.
    Exigir(controladorResumos_, "Resumos").CalcularResumoCompleta(resumo);
}

void FachadaKIRU::CalcularResumoSimples(CalculosResumoSimples& resumo)
{
    Exigir(controladorResumos_, "Resumos").CalcularResumoSimples(resumo);
}

void FachadaKIRU::CalcularTransporte(CalculosTransporte& totais)
{
    Exigir(controladorResumos_, "Resumos").CalcularTransporte(totais);
}

// ---- Dependente

std::shared_ptr<IIteratorDependentes> FachadaKIRU::RecuperarDependentes(const IdDeclaracaoPtr& id, int ordem)
{
    // ordem goes through unchanged; this layer does not check its range.
    return Exigir(controladorDependente_, "Dependente").RecuperarDependentes(id, ordem);
}

void FachadaKIRU::SalvarDependentes(const IdDeclaracaoPtr& id)
{
    Exigir(controladorDependente_, "Dependente").SalvarDependentes(id);
}

void FachadaKIRU::IncluirDependente(const IdDeclaracaoPtr& id, std::unique_ptr<Dependente> dependente)
{
    // The Dependente is handed to the controller with ownership. If Exigir throws first, the move
    // never happens and the object is destroyed together with the by-value parameter when the
    // exception leaves this method.
    Exigir(controladorDependente_, "Dependente").IncluirDependente(id, std::move(dependente));
}

void FachadaKIRU::AtualizarDependente(const IdDeclaracaoPtr& id, Dependente* dependente)
{
    // The raw pointer goes through without any ownership change at this layer.
    Exigir(controladorDependente_, "Dependente").AtualizarDependente(id, dependente);
}

void FachadaKIRU::ExcluirDependente(const IdDeclaracaoPtr& id, Dependente* dependente)
{
    Exigir(controladorDependente_, "Dependente").ExcluirDependente(id, dependente);
}

Dependente* FachadaKIRU::RecuperarDependentePorChave(const IdDeclaracaoPtr& id, int32_t chave)
{
    // chave goes through unchanged. The returned pointer is whatever the controller gives, with no
    // null check here.
    return Exigir(controladorDependente_, "Dependente").RecuperarDependentePorChave(id, chave);
}

double FachadaKIRU::CalcularDeducaoDependentes(const IdDeclaracaoPtr& id)
{
    return Exigir(controladorDependente_, "Dependente").CalcularDeducaoDependentes(id);
}

int FachadaKIRU::ContarDependentesDespesaInstrucao(const IdDeclaracaoPtr& id)
{
    return Exigir(controladorDependente_, "Dependente").ContarDependentesDespesaInstrucao(id);
}

int FachadaKIRU::ContarAlimentandosDespesaInstrucao(const IdDeclaracaoPtr& id)
{
    // This count comes from the Dependente controller, not the Alimentando one, so it needs
    // SetControladorDependente even though it counts alimentandos.
    return Exigir(controladorDependente_, "Dependente").ContarAlimentandosDespesaInstrucao(id);
}

// ---- Alimentando

std::shared_ptr<IIteratorAlimentandos> FachadaKIRU::RecuperarAlimentandos(const IdDeclaracaoPtr& id)
{
    // The Alimentando section needs only the Alimentando controller.
    return Exigir(controladorAlimentando_, "Alimentando").RecuperarAlimentandos(id);
}

void FachadaKIRU::SalvarAlimentandos(const IdDeclaracaoPtr& id)
{
    Exigir(controladorAlimentando_, "Alimentando").SalvarAlimentandos(id);
}

void FachadaKIRU::IncluirAlimentando(const IdDeclaracaoPtr& id, std::unique_ptr<Alimentando> alimentando)
{
    // As with IncluirDependente, the unique_ptr is moved on only when the controller exists;
    // otherwise the parameter destroys the object.
    Exigir(controladorAlimentando_, "Alimentando").IncluirAlimentando(id, std::move(alimentando));
}

void FachadaKIRU::AtualizarAlimentando(const IdDeclaracaoPtr& id, Alimentando* alimentando)
{
    Exigir(controladorAlimentando_, "Alimentando").AtualizarAlimentando(id, alimentando);
}

void FachadaKIRU::ExcluirAlimentando(const IdDeclaracaoPtr& id, Alimentando* alimentando)
{
    Exigir(controladorAlimentando_, "Alimentando").ExcluirAlimentando(id, alimentando);
}

Alimentando* FachadaKIRU::RecuperarAlimentandoPorChave(const IdDeclaracaoPtr& id, int32_t chave)
{
    return Exigir(controladorAlimentando_, "Alimentando").RecuperarAlimentandoPorChave(id, chave);
}

// ---- RendPJ

double FachadaKIRU::CalcularTotalDecimoTerceiroPJ(const IdDeclaracaoPtr& id, bool dependente)
{
    // The RendPJ methods pass the dependente flag unchanged, so the facade keeps no state that
    // tells the two sets of figures apart.
    return Exigir(controladorRendPJ_, "RendPJ").CalcularTotalDecimoTerceiroPJ(id, dependente);
}

double FachadaKIRU::CalcularTotalPrevidenciaOficialPJ(const IdDeclaracaoPtr& id, bool dependente)
{
    return Exigir(controladorRendPJ_, "RendPJ").CalcularTotalPrevidenciaOficialPJ(id, dependente);
}

double FachadaKIRU::CalcularTotalImpostoRetidoFontePJ(const IdDeclaracaoPtr& id, bool dependente)
{
    return Exigir(controladorRendPJ_, "RendPJ").CalcularTotalImpostoRetidoFontePJ(id, dependente);
}

double FachadaKIRU::CalcularTotalRendimentosPJ(const IdDeclaracaoPtr& id, bool dependente)
{
    return Exigir(controladorRendPJ_, "RendPJ").CalcularTotalRendimentosPJ(id, dependente);
}

std::string FachadaKIRU::RecuperarPrincipalFontePagadoraPJ(const IdDeclaracaoPtr& id, bool dependente)
{
    // Returns the controller's string by value.
    return Exigir(controladorRendPJ_, "RendPJ").RecuperarPrincipalFontePagadoraPJ(id, dependente);
}

std::shared_ptr<IIteratorRendPJ> FachadaKIRU::RecuperarRendimentosPJ(const IdDeclaracaoPtr& id, bool dependente)
{
    return Exigir(controladorRendPJ_, "RendPJ").RecuperarRendimentosPJ(id, dependente);
}

void FachadaKIRU::IncluirRendimentoPJ(const IdDeclaracaoPtr& id, std::unique_ptr<RendPJ> rend, bool dependente)
{
    // rend is moved on only after Exigir succeeds.
    Exigir(controladorRendPJ_, "RendPJ").IncluirRendimentoPJ(id, std::move(rend), dependente);
}

void FachadaKIRU::SalvarRendimentosPJ(const IdDeclaracaoPtr& id, bool dependente)
{
    Exigir(controladorRendPJ_, "RendPJ").SalvarRendimentosPJ(id, dependente);
}

void FachadaKIRU::ExcluirRendimentoPJ(const IdDeclaracaoPtr& id, RendPJ* rend, bool dependente)
{
    Exigir(controladorRendPJ_, "RendPJ").ExcluirRendimentoPJ(id, rend, dependente);
}

// ---- RendImpostoPago

RendImpostoPago* FachadaKIRU::RecuperarRendImpostoPago(const IdDeclaracaoPtr& id)
{
    // Returns the controller's pointer as is.
    return Exigir(controladorRendImpostoPago_, "RendImpostoPago").RecuperarRendImpostoPago(id);
}

void FachadaKIRU::SalvarRendImpostoPago(const IdDeclaracaoPtr& id)
{
    Exigir(controladorRendImpostoPago_, "RendImpostoPago").SalvarRendImpostoPago(id);
}

// ---- RendIsentosNaoTributaveis

RendIsentosNaoTributaveis* FachadaKIRU::RecuperarRendIsentosNaoTributaveis(const IdDeclaracaoPtr& id)
{
    // Needs the RendIsentosNaoTributaveis controller. The pointer is returned without a check.
    return Exigir(controladorRendIsentosNaoTributaveis_, "RendIsentosNaoTributaveis").RecuperarRendIsentosNaoTributaveis(id);
}

void FachadaKIRU::SalvarRendIsentosNaoTributaveis(const IdDeclaracaoPtr& id)
{
    Exigir(controladorRendIsentosNaoTributaveis_, "RendIsentosNaoTributaveis").SalvarRendIsentosNaoTributaveis(id);
}

// ---- Bens

double FachadaKIRU::CalcularTotalBensAnoAnterior(const IdDeclaracaoPtr& id)
{
    // The Bens totals come straight from the Bens controller.
    return Exigir(controladorBens_, "Bens").CalcularTotalBensAnoAnterior(id);
}

double FachadaKIRU::CalcularTotalBensAnoAtual(const IdDeclaracaoPtr& id)
{
    return Exigir(controladorBens_, "Bens").CalcularTotalBensAnoAtual(id);
}

std::shared_ptr<IIteratorBem> FachadaKIRU::RecuperarBens(const IdDeclaracaoPtr& id, int ordem)
{
    return Exigir(controladorBens_, "Bens").RecuperarBens(id, ordem);
}

void FachadaKIRU::IncluirBem(const IdDeclaracaoPtr& id, std::unique_ptr<Bem> bem)
{
    // bem is moved on only after Exigir succeeds; otherwise the parameter destroys it.
    Exigir(controladorBens_, "Bens").IncluirBem(id, std::move(bem));
}

void FachadaKIRU::SalvarBens(const IdDeclaracaoPtr& id)
{
    Exigir(controladorBens_, "Bens").SalvarBens(id);
}

void FachadaKIRU::ExcluirBem(const IdDeclaracaoPtr& id, Bem* bem)
{
    Exigir(controladorBens_, "Bens").ExcluirBem(id, bem);
}

void FachadaKIRU::AtualizarBem(const IdDeclaracaoPtr& id, Bem* bem)
{
    Exigir(controladorBens_, "Bens").AtualizarBem(id, bem);
}

void FachadaKIRU::OrdenarBens(const IdDeclaracaoPtr& id, int ordem)
{
    // ordem goes through unchanged, the same value type that RecuperarBens takes.
    Exigir(controladorBens_, "Bens").OrdenarBens(id, ordem);
}

// ---- Inventariante

Inventariante* FachadaKIRU::RecuperarInventariante(const IdDeclaracaoPtr& id)
{
    // Needs the Inventariante controller.
    return Exigir(controladorInventariante_, "Inventariante").RecuperarInventariante(id);
}

void FachadaKIRU::SalvarInventariante(const IdDeclaracaoPtr& id)
{
    Exigir(controladorInventariante_, "Inventariante").SalvarInventariante(id);
}

// ---- RendaVariavel

std::shared_ptr<ColecaoRendaVariavel> FachadaKIRU::RecuperarRendaVariavel(const IdDeclaracaoPtr& id)
{
    // Returns a shared_ptr, so the caller shares the collection with whatever else holds it.
    return Exigir(controladorRendaVariavel_, "RendaVariavel").RecuperarRendaVariavel(id);
}

void FachadaKIRU::SalvarRendaVariavel(const IdDeclaracaoPtr& id)
{
    Exigir(controladorRendaVariavel_, "RendaVariavel").SalvarRendaVariavel(id);
}

double FachadaKIRU::CalcularResultadoLiquidoComuns(const IdDeclaracaoPtr& id, int mes)
{
    // In each RendaVariavel method mes goes through unchanged; this layer does not check its
    // range.
    return Exigir(controladorRendaVariavel_, "RendaVariavel").CalcularResultadoLiquidoComuns(id, mes);
}

double FachadaKIRU::CalcularResultadoLiquidoDayTrade(const IdDeclaracaoPtr& id, int mes)
{
    return Exigir(controladorRendaVariavel_, "RendaVariavel").CalcularResultadoLiquidoDayTrade(id, mes);
}

double FachadaKIRU::CalcularBaseCalculoComuns(const IdDeclaracaoPtr& id, int mes)
{
    return Exigir(controladorRendaVariavel_, "RendaVariavel").CalcularBaseCalculoComuns(id, mes);
}

double FachadaKIRU::CalcularBaseCalculoDayTrade(const IdDeclaracaoPtr& id, int mes)
{
    return Exigir(controladorRendaVariavel_, "RendaVariavel").CalcularBaseCalculoDayTrade(id, mes);
}

double FachadaKIRU::CalcularResultadoNegativoAteMesAnteriorComuns(const IdDeclaracaoPtr& id, int mes)
{
    return Exigir(controladorRendaVariavel_, "RendaVariavel").CalcularResultadoNegativoAteMesAnteriorComuns(id, mes);
}

double FachadaKIRU::CalcularResultadoNegativoAteMesAnteriorDayTrade(const IdDeclaracaoPtr& id, int mes)
{
    return Exigir(controladorRendaVariavel_, "RendaVariavel").CalcularResultadoNegativoAteMesAnteriorDayTrade(id, mes);
}

double FachadaKIRU::CalcularPrejuizoACompensarComuns(const IdDeclaracaoPtr& id, int mes)
{
    return Exigir(controladorRendaVariavel_, "RendaVariavel").CalcularPrejuizoACompensarComuns(id, mes);
}

double FachadaKIRU::CalcularPrejuizoACompensarDayTrade(const IdDeclaracaoPtr& id, int mes)
{
    return Exigir(controladorRendaVariavel_, "RendaVariavel").CalcularPrejuizoACompensarDayTrade(id, mes);
}

double FachadaKIRU::CalcularImpostoDevidoComuns(const IdDeclaracaoPtr& id, int mes)
{
    return Exigir(controladorRendaVariavel_, "RendaVariavel").CalcularImpostoDevidoComuns(id, mes);
}

double FachadaKIRU::CalcularImpostoDevidoDayTrade(const IdDeclaracaoPtr& id, int mes)
{
    return Exigir(controladorRendaVariavel_, "RendaVariavel").CalcularImpostoDevidoDayTrade(id, mes);
}

// Like the other monthly methods, this returns the controller's double without rounding at this
// layer.
double FachadaKIRU::CalcularTotalImpostoDevidoRendaVariavel(const IdDeclaracaoPtr& id, int mes)
{
    return Exigir(controladorRendaVariavel_, "RendaVariavel").CalcularTotalImpostoDevidoRendaVariavel(id, mes);
}

double FachadaKIRU::CalcularIRFonteDayTradeMesesAnteriores(const IdDeclaracaoPtr& id, int mes)
{
    return Exigir(controladorRendaVariavel_, "RendaVariavel").CalcularIRFonteDayTradeMesesAnteriores(id, mes);
}

double FachadaKIRU::CalcularIRFonteDayTradeACompensar(const IdDeclaracaoPtr& id, int mes)
{
    return Exigir(controladorRendaVariavel_, "RendaVariavel").CalcularIRFonteDayTradeACompensar(id, mes);
}

double FachadaKIRU::CalcularImpostoAPagarRendaVariavel(const IdDeclaracaoPtr& id, int mes)
{
    // This is the last monthly RendaVariavel query; all of them need only that one controller.
    return Exigir(controladorRendaVariavel_, "RendaVariavel").CalcularImpostoAPagarRendaVariavel(id, mes);
}

// ---- Dividas

double FachadaKIRU::CalcularTotalDividasAnoAnterior(const IdDeclaracaoPtr& id)
{
    // The Dividas totals come straight from the Dividas controller.
    return Exigir(controladorDividas_, "Dividas").CalcularTotalDividasAnoAnterior(id);
}

double FachadaKIRU::CalcularTotalDividasAnoAtual(const IdDeclaracaoPtr& id)
{
    return Exigir(controladorDividas_, "Dividas").CalcularTotalDividasAnoAtual(id);
}

std::shared_ptr<IIteratorDivida> FachadaKIRU::RecuperarDividas(const IdDeclaracaoPtr& id, int ordem)
{
    return Exigir(controladorDividas_, "Dividas").RecuperarDividas(id, ordem);
}

void FachadaKIRU::IncluirDivida(const IdDeclaracaoPtr& id, std::unique_ptr<Divida> divida)
{
    // divida is moved on only after Exigir succeeds.
    Exigir(controladorDividas_, "Dividas").IncluirDivida(id, std::move(divida));
}

void FachadaKIRU::SalvarDividas(const IdDeclaracaoPtr& id)
{
    Exigir(controladorDividas_, "Dividas").SalvarDividas(id);
}

void FachadaKIRU::ExcluirDivida(const IdDeclaracaoPtr& id, Divida* divida)
{
    Exigir(controladorDividas_, "Dividas").ExcluirDivida(id, divida);
}

void FachadaKIRU::AtualizarDivida(const IdDeclaracaoPtr& id, Divida* divida)
{
    Exigir(controladorDividas_, "Dividas").AtualizarDivida(id, divida);
}

void FachadaKIRU::OrdenarDividas(const IdDeclaracaoPtr& id, int ordem)
{
    Exigir(controladorDividas_, "Dividas").OrdenarDividas(id, ordem);
}

// ---- GanhosCapital

void FachadaKIRU::ExcluirGanhosCapital(const IdDeclaracaoPtr& id)
{
    // The GanhosCapital section needs only the GanhosCapital controller.
    Exigir(controladorGanhosCapital_, "GanhosCapital").ExcluirGanhosCapital(id);
}

bool FachadaKIRU::PossuiBensGanhoCapital(const IdDeclaracaoPtr& id)
{
    return Exigir(controladorGanhosCapital_, "GanhosCapital").PossuiBensGanhoCapital(id);
}

TransportesGanhoCapital FachadaKIRU::RecuperarTransportesGanhoCapital(const IdDeclaracaoPtr& id)
{
    // The transports come back by value.
    return Exigir(controladorGanhosCapital_, "GanhosCapital").RecuperarTransportesGanhoCapital(id);
}

void FachadaKIRU::SalvarArquivoGanhosCapital(const IdDeclaracaoPtr& id)
{
    Exigir(controladorGanhosCapital_, "GanhosCapital").SalvarArquivoGanhosCapital(id);
}

void FachadaKIRU::SalvarTransportesGanhoCapital(const IdDeclaracaoPtr& id, const TransportesGanhoCapital& t)
{
    // t is passed by const reference, so this layer leaves the caller's object unchanged.
    Exigir(controladorGanhosCapital_, "GanhosCapital").SalvarTransportesGanhoCapital(id, t);
}

std::shared_ptr<IIteratorGanhoCapital> FachadaKIRU::RecuperarBensImoveisGanhoCapital(const IdDeclaracaoPtr& id)
{
    return Exigir(controladorGanhosCapital_, "GanhosCapital").RecuperarBensImoveisGanhoCapital(id);
}

void FachadaKIRU::IncluirBemImovelGanhoCapital(const IdDeclaracaoPtr& id, std::unique_ptr<BemImovelGanhoCapital> bem)
{
    // bem is moved on only after Exigir succeeds.
    Exigir(controladorGanhosCapital_, "GanhosCapital").IncluirBemImovelGanhoCapital(id, std::move(bem));
}

void FachadaKIRU::SalvarBensImoveisGanhoCapital(const IdDeclaracaoPtr& id)
{
    Exigir(controladorGanhosCapital_, "GanhosCapital").SalvarBensImoveisGanhoCapital(id);
}

std::shared_ptr<IIteratorGanhoCapital> FachadaKIRU::RecuperarBensMoveisGanhoCapital(const IdDeclaracaoPtr& id)
{
    return Exigir(controladorGanhosCapital_, "GanhosCapital").RecuperarBensMoveisGanhoCapital(id);
}

void FachadaKIRU::SalvarBensMoveisGanhoCapital(const IdDeclaracaoPtr& id)
{
    Exigir(controladorGanhosCapital_, "GanhosCapital").SalvarBensMoveisGanhoCapital(id);
}

void FachadaKIRU::IncluirBemMovelGanhoCapital(const IdDeclaracaoPtr& id, std::unique_ptr<BemMovelGanhoCapital> bem)
{
    Exigir(controladorGanhosCapital_, "GanhosCapital").IncluirBemMovelGanhoCapital(id, std::move(bem));
}

std::shared_ptr<IIteratorGanhoCapital> FachadaKIRU::RecuperarBensParticipacaoSocietariaGanhoCapital(const IdDeclaracaoPtr& id)
{
    return Exigir(controladorGanhosCapital_, "GanhosCapital").RecuperarBensParticipacaoSocietariaGanhoCapital(id);
}

void FachadaKIRU::IncluirBemParticipacaoSocietariaGanhoCapital(const IdDeclaracaoPtr& id, std::unique_ptr<BemParticipacaoSocietariaGanhoCapital> bem)
{
    Exigir(controladorGanhosCapital_, "GanhosCapital").IncluirBemParticipacaoSocietariaGanhoCapital(id, std::move(bem));
}

void FachadaKIRU::SalvarBensParticipacaoSocietariaGanhoCapital(const IdDeclaracaoPtr& id)
{
    Exigir(controladorGanhosCapital_, "GanhosCapital").SalvarBensParticipacaoSocietariaGanhoCapital(id);
}

// ---- RendimentoPFExterior

std::shared_ptr<ColecaoRendimentosPF> FachadaKIRU::RecuperarRendimentosPF(const IdDeclaracaoPtr& id, bool dependentes)
{
    // In this section dependentes goes through unchanged to the RendimentoPFExterior controller.
    return Exigir(controladorRendimentoPFExterior_, "RendimentoPFExterior").RecuperarRendimentosPF(id, dependentes);
}

void FachadaKIRU::SalvarRendimentosPF(const IdDeclaracaoPtr& id, bool dependentes)
{
    Exigir(controladorRendimentoPFExterior_, "RendimentoPFExterior").SalvarRendimentosPF(id, dependentes);
}

double FachadaKIRU::CalcularTotalRendPF(const IdDeclaracaoPtr& id, bool dependentes)
{
    return Exigir(controladorRendimentoPFExterior_, "RendimentoPFExterior").CalcularTotalRendPF(id, dependentes);
}

double FachadaKIRU::CalcularTotalRendExterior(const IdDeclaracaoPtr& id, bool dependentes)
{
    return Exigir(controladorRendimentoPFExterior_, "RendimentoPFExterior").CalcularTotalRendExterior(id, dependentes);
}

double FachadaKIRU::CalcularTotalPrevidenciaOficialPF(const IdDeclaracaoPtr& id, bool dependentes)
{
    return Exigir(controladorRendimentoPFExterior_, "RendimentoPFExterior").CalcularTotalPrevidenciaOficialPF(id, dependentes);
}

double FachadaKIRU::CalcularTotalDeducaoDependentesPF(const IdDeclaracaoPtr& id, bool dependentes)
{
    return Exigir(controladorRendimentoPFExterior_, "RendimentoPFExterior").CalcularTotalDeducaoDependentesPF(id, dependentes);
}

double FachadaKIRU::CalcularTotalPensaoAlimenticiaPF(const IdDeclaracaoPtr& id, bool dependentes)
{
    return Exigir(controladorRendimentoPFExterior_, "RendimentoPFExterior").CalcularTotalPensaoAlimenticiaPF(id, dependentes);
}

double FachadaKIRU::CalcularTotalLivroCaixa(const IdDeclaracaoPtr& id, bool dependentes)
{
    return Exigir(controladorRendimentoPFExterior_, "RendimentoPFExterior").CalcularTotalLivroCaixa(id, dependentes);
}

double FachadaKIRU::CalcularTotalCarneLeao(const IdDeclaracaoPtr& id, bool dependentes)
{
    return Exigir(controladorRendimentoPFExterior_, "RendimentoPFExterior").CalcularTotalCarneLeao(id, dependentes);
}

bool FachadaKIRU::PossuiRendimentosPF(const IdDeclaracaoPtr& id, bool dependentes)
{
    // Returns the controller's answer, with no caching at this layer.
    return Exigir(controladorRendimentoPFExterior_, "RendimentoPFExterior").PossuiRendimentosPF(id, dependentes);
}

// ---- Conjuge

Conjuge* FachadaKIRU::RecuperarConjuge(const IdDeclaracaoPtr& id)
{
    // Needs the Conjuge controller; the pointer is returned as is.
    return Exigir(controladorConjuge_, "Conjuge").RecuperarConjuge(id);
}

void FachadaKIRU::SalvarConjuge(const IdDeclaracaoPtr& id)
{
    Exigir(controladorConjuge_, "Conjuge").SalvarConjuge(id);
}

double FachadaKIRU::CalcularResultadoConjuge(const IdDeclaracaoPtr& id)
{
    // Returns the controller's double unchanged.
    return Exigir(controladorConjuge_, "Conjuge").CalcularResultadoConjuge(id);
}

// ---- Pagamentos

std::shared_ptr<IIteratorPagamento> FachadaKIRU::RecuperarPagamentos(const IdDeclaracaoPtr& id, int ordem)
{
    // Needs the Pagamentos controller, and so does each method in this section.
    return Exigir(controladorPagamentos_, "Pagamentos").RecuperarPagamentos(id, ordem);
}

void FachadaKIRU::IncluirPagamento(const IdDeclaracaoPtr& id, std::unique_ptr<Pagamento> pagamento)
{
    // pagamento is moved on only after Exigir succeeds; otherwise the parameter destroys it.
    Exigir(controladorPagamentos_, "Pagamentos").IncluirPagamento(id, std::move(pagamento));
}

void FachadaKIRU::SalvarPagamentos(const IdDeclaracaoPtr& id)
{
    Exigir(controladorPagamentos_, "Pagamentos").SalvarPagamentos(id);
}

void FachadaKIRU::ExcluirPagamento(const IdDeclaracaoPtr& id, Pagamento* pagamento)
{
    Exigir(controladorPagamentos_, "Pagamentos").ExcluirPagamento(id, pagamento);
}

void FachadaKIRU::AtualizarPagamento(const IdDeclaracaoPtr& id, Pagamento* pagamento)
{
    Exigir(controladorPagamentos_, "Pagamentos").AtualizarPagamento(id, pagamento);
}

void FachadaKIRU::OrdenarPagamentos(const IdDeclaracaoPtr& id, int ordem)
{
    Exigir(controladorPagamentos_, "Pagamentos").OrdenarPagamentos(id, ordem);
}

// ---- IdentificacaoAR

std::shared_ptr<IIteratorIdentificacaoAR> FachadaKIRU::RecuperarIdentificacoesAR(const IdDeclaracaoPtr& id, bool exterior, int ordem)
{
    // exterior and ordem go through unchanged to the IdentificacaoAR controller.
    return Exigir(controladorIdentificacaoAR_, "IdentificacaoAR").RecuperarIdentificacoesAR(id, exterior, ordem);
}

void FachadaKIRU::IncluirIdentificacaoAR(const IdDeclaracaoPtr& id, std::unique_ptr<IdentificacaoAR> imovel, bool exterior)
{
    // imovel is moved on only after Exigir succeeds.
    Exigir(controladorIdentificacaoAR_, "IdentificacaoAR").IncluirIdentificacaoAR(id, std::move(imovel), exterior);
}

void FachadaKIRU::ExcluirIdentificacaoAR(const IdDeclaracaoPtr& id, IdentificacaoAR* imovel, bool exterior)
{
    Exigir(controladorIdentificacaoAR_, "IdentificacaoAR").ExcluirIdentificacaoAR(id, imovel, exterior);
}

void FachadaKIRU::AtualizarIdentificacaoAR(const IdDeclaracaoPtr& id, IdentificacaoAR* imovel, bool exterior)
{
    Exigir(controladorIdentificacaoAR_, "IdentificacaoAR").AtualizarIdentificacaoAR(id, imovel, exterior);
}

void FachadaKIRU::OrdenarIdentificacoesAR(const IdDeclaracaoPtr& id, bool exterior, int ordem)
{
    Exigir(controladorIdentificacaoAR_, "IdentificacaoAR").OrdenarIdentificacoesAR(id, exterior, ordem);
}

void FachadaKIRU::SalvarIdentificacoesAR(const IdDeclaracaoPtr& id, bool exterior)
{
    Exigir(controladorIdentificacaoAR_, "IdentificacaoAR").SalvarIdentificacoesAR(id, exterior);
}

// ---- RendTribExclusiva

RendTribExclusiva* FachadaKIRU::RecuperarRendTribExclusiva(const IdDeclaracaoPtr& id)
{
    // Needs the RendTribExclusiva controller.
    return Exigir(controladorRendTribExclusiva_, "RendTribExclusiva").RecuperarRendTribExclusiva(id);
}

void FachadaKIRU::SalvarRendTribExclusiva(const IdDeclaracaoPtr& id)
{
    Exigir(controladorRendTribExclusiva_, "RendTribExclusiva").SalvarRendTribExclusiva(id);
}

// ---- RendEspecificacao

std::shared_ptr<IIteratorRendEspecificacoes> FachadaKIRU::RecuperarRendEspecificacoes(const IdDeclaracaoPtr& id, const std::string& lista)
{
    // In this section lista is passed by const reference and unchanged, so the facade applies no
    // rule about which names are accepted.
    return Exigir(controladorRendEspecificacao_, "RendEspecificacao").RecuperarRendEspecificacoes(id, lista);
}

void FachadaKIRU::SalvarRendEspecificacoes(const IdDeclaracaoPtr& id, const std::string& lista)
{
    Exigir(controladorRendEspecificacao_, "RendEspecificacao").SalvarRendEspecificacoes(id, lista);
}

void FachadaKIRU::IncluirRendEspecificacao(const IdDeclaracaoPtr& id, std::unique_ptr<RendEspecificacao> linha, const std::string& lista)
{
    // linha is moved on only after Exigir succeeds.
    Exigir(controladorRendEspecificacao_, "RendEspecificacao").IncluirRendEspecificacao(id, std::move(linha), lista);
}

void FachadaKIRU::AtualizarRendEspecificacao(const IdDeclaracaoPtr& id, RendEspecificacao* linha, const std::string& lista)
{
    Exigir(controladorRendEspecificacao_, "RendEspecificacao").AtualizarRendEspecificacao(id, linha, lista);
}

void FachadaKIRU::ExcluirRendEspecificacao(const IdDeclaracaoPtr& id, RendEspecificacao* linha, const std::string& lista)
{
    Exigir(controladorRendEspecificacao_, "RendEspecificacao").ExcluirRendEspecificacao(id, linha, lista);
}

RendEspecificacao* FachadaKIRU::RecuperarRendEspecificacaoPorChave(const IdDeclaracaoPtr& id, const std::string& lista, int32_t chave)
{
    // The lookup uses both lista and chave; the pointer is returned without a check.
    return Exigir(controladorRendEspecificacao_, "RendEspecificacao").RecuperarRendEspecificacaoPorChave(id, lista, chave);
}

// ---- BensAR

void FachadaKIRU::IncluirBemAR(const IdDeclaracaoPtr& id, std::unique_ptr<BemAR> bem, bool exterior)
{
    // bem is moved on only after Exigir succeeds; exterior goes through unchanged.
    Exigir(controladorBensAR_, "BensAR").IncluirBemAR(id, std::move(bem), exterior);
}

void FachadaKIRU::AtualizarBemAR(const IdDeclaracaoPtr& id, BemAR* bem, bool exterior)
{
    Exigir(controladorBensAR_, "BensAR").AtualizarBemAR(id, bem, exterior);
}

void FachadaKIRU::ExcluirBemAR(const IdDeclaracaoPtr& id, BemAR* bem, bool exterior)
{
    Exigir(controladorBensAR_, "BensAR").ExcluirBemAR(id, bem, exterior);
}

std::shared_ptr<IIteratorBensAR> FachadaKIRU::RecuperarBensAR(const IdDeclaracaoPtr& id, bool exterior, int ordem)
{
    return Exigir(controladorBensAR_, "BensAR").RecuperarBensAR(id, exterior, ordem);
}

void FachadaKIRU::SalvarBensAR(const IdDeclaracaoPtr& id, bool exterior)
{
    Exigir(controladorBensAR_, "BensAR").SalvarBensAR(id, exterior);
}

void FachadaKIRU::OrdenarBensAR(const IdDeclaracaoPtr& id, bool exterior, int ordem)
{
    Exigir(controladorBensAR_, "BensAR").OrdenarBensAR(id, exterior, ordem);
}

// ---- DividasAR

void FachadaKIRU::IncluirDividaAR(const IdDeclaracaoPtr& id, std::unique_ptr<DividaAR> divida, bool exterior)
{
    // divida is moved on only after Exigir succeeds.
    Exigir(controladorDividasAR_, "DividasAR").IncluirDividaAR(id, std::move(divida), exterior);
}

void FachadaKIRU::AtualizarDividaAR(const IdDeclaracaoPtr& id, DividaAR* divida, bool exterior)
{
    Exigir(controladorDividasAR_, "DividasAR").AtualizarDividaAR(id, divida, exterior);
}

void FachadaKIRU::ExcluirDividaAR(const IdDeclaracaoPtr& id, DividaAR* divida, bool exterior)
{
    Exigir(controladorDividasAR_, "DividasAR").ExcluirDividaAR(id, divida, exterior);
}

std::shared_ptr<IIteratorDividasAR> FachadaKIRU::RecuperarDividasAR(const IdDeclaracaoPtr& id, bool exterior, int ordem)
{
    return Exigir(controladorDividasAR_, "DividasAR").RecuperarDividasAR(id, exterior, ordem);
}

void FachadaKIRU::SalvarDividasAR(const IdDeclaracaoPtr& id, bool exterior)
{
    Exigir(controladorDividasAR_, "DividasAR").SalvarDividasAR(id, exterior);
}

// ---- RebanhoAR

std::shared_ptr<IIteratorRebanhoAR> FachadaKIRU::RecuperarRebanhosAR(const IdDeclaracaoPtr& id, bool exterior)
{
    // Needs the RebanhoAR controller.
    return Exigir(controladorRebanhoAR_, "RebanhoAR").RecuperarRebanhosAR(id, exterior);
}

void FachadaKIRU::SalvarRebanhosAR(const IdDeclaracaoPtr& id, bool exterior)
{
    Exigir(controladorRebanhoAR_, "RebanhoAR").SalvarRebanhosAR(id, exterior);
}

// ---- ReceitasDespesasAR

std::shared_ptr<IIteratorReceitasDespesasAR> FachadaKIRU::RecuperarReceitasDespesasAR(const IdDeclaracaoPtr& id)
{
    // Needs the ReceitasDespesasAR controller.
    return Exigir(controladorReceitasDespesasAR_, "ReceitasDespesasAR").RecuperarReceitasDespesasAR(id);
}

void FachadaKIRU::SalvarReceitasDespesasAR(const IdDeclaracaoPtr& id)
{
    Exigir(controladorReceitasDespesasAR_, "ReceitasDespesasAR").SalvarReceitasDespesasAR(id);
}

double FachadaKIRU::CalcularTotalReceitaBrutaMensalAR(const IdDeclaracaoPtr& id)
{
    // One of the two totals PossuiReceitasDespesasAR reads from this controller.
    return Exigir(controladorReceitasDespesasAR_, "ReceitasDespesasAR").CalcularTotalReceitaBrutaMensalAR(id);
}

double FachadaKIRU::CalcularTotalDespesaCusteioInvestimentoAR(const IdDeclaracaoPtr& id)
{
    return Exigir(controladorReceitasDespesasAR_, "ReceitasDespesasAR").CalcularTotalDespesaCusteioInvestimentoAR(id);
}

// ---- ReceitasDespesasExteriorAR

std::shared_ptr<IIteratorReceitasDespesasExteriorAR> FachadaKIRU::RecuperarReceitasDespesasExteriorAR(const IdDeclaracaoPtr& id)
{
    // Needs the ReceitasDespesasExteriorAR controller, a different one from the section above.
    return Exigir(controladorReceitasDespesasExteriorAR_, "ReceitasDespesasExteriorAR").RecuperarReceitasDespesasExteriorAR(id);
}

void FachadaKIRU::SalvarReceitasDespesasExteriorAR(const IdDeclaracaoPtr& id)
{
    Exigir(controladorReceitasDespesasExteriorAR_, "ReceitasDespesasExteriorAR").SalvarReceitasDespesasExteriorAR(id);
}

void FachadaKIRU::AtualizarReceitaDespesaExteriorAR(const IdDeclaracaoPtr& id, ReceitaDespesaExteriorAR* linha)
{
    Exigir(controladorReceitasDespesasExteriorAR_, "ReceitasDespesasExteriorAR").AtualizarReceitaDespesaExteriorAR(id, linha);
}

void FachadaKIRU::IncluirReceitaDespesaExteriorAR(const IdDeclaracaoPtr& id, std::unique_ptr<ReceitaDespesaExteriorAR> linha)
{
    // linha is moved on only after Exigir succeeds.
    Exigir(controladorReceitasDespesasExteriorAR_, "ReceitasDespesasExteriorAR").IncluirReceitaDespesaExteriorAR(id, std::move(linha));
}

void FachadaKIRU::ExcluirReceitaDespesaExteriorAR(const IdDeclaracaoPtr& id, ReceitaDespesaExteriorAR* linha)
{
    Exigir(controladorReceitasDespesasExteriorAR_, "ReceitasDespesasExteriorAR").ExcluirReceitaDespesaExteriorAR(id, linha);
}

double FachadaKIRU::CalcularTotalReceitaBrutaExteriorAR(const IdDeclaracaoPtr& id)
{
    // One of the two totals PossuiReceitasDespesasAR reads from the exterior controller.
    return Exigir(controladorReceitasDespesasExteriorAR_, "ReceitasDespesasExteriorAR").CalcularTotalReceitaBrutaExteriorAR(id);
}

double FachadaKIRU::CalcularTotalDespesaCusteioInvestimentoExteriorAR(const IdDeclaracaoPtr& id)
{
    return Exigir(controladorReceitasDespesasExteriorAR_, "ReceitasDespesasExteriorAR").CalcularTotalDespesaCusteioInvestimentoExteriorAR(id);
}

double FachadaKIRU::CalcularTotalResultadoDolarExteriorAR(const IdDeclaracaoPtr& id)
{
    return Exigir(controladorReceitasDespesasExteriorAR_, "ReceitasDespesasExteriorAR").CalcularTotalResultadoDolarExteriorAR(id);
}

// ---- ResultadoAR

ResultadoAR* FachadaKIRU::RecuperarResultadoAR(const IdDeclaracaoPtr& id, bool exterior)
{
    // exterior goes through unchanged; the pointer is returned as is.
    return Exigir(controladorResultadoAR_, "ResultadoAR").RecuperarResultadoAR(id, exterior);
}

void FachadaKIRU::SalvarResultadoAR(const IdDeclaracaoPtr& id, bool exterior)
{
    Exigir(controladorResultadoAR_, "ResultadoAR").SalvarResultadoAR(id, exterior);
}

double FachadaKIRU::CalcularPrejuizoACompensarAR(const IdDeclaracaoPtr& id, bool exterior)
{
    return Exigir(controladorResultadoAR_, "ResultadoAR").CalcularPrejuizoACompensarAR(id, exterior);
}

int FachadaKIRU::RecuperarResultadoARCarregado()
{
    // Takes no id, unlike the other ResultadoAR methods.
    return Exigir(controladorResultadoAR_, "ResultadoAR").RecuperarResultadoARCarregado();
}

// Negative totals count as no activity; stops at the first positive total.
bool FachadaKIRU::PossuiReceitasDespesasAR(const IdDeclaracaoPtr& id)
{
    // The first two totals come from the ReceitasDespesasAR controller and the last two from the
    // ReceitasDespesasExteriorAR controller. For example, with a monthly gross revenue of 0 and a
    // cost of 150.00, the second test is true after two calls; the exterior controller is never
    // reached, and no exception comes from it even if it is missing. When all four totals are 0,
    // both controllers must be installed, or Exigir throws.
    return CalcularTotalReceitaBrutaMensalAR(id) > 0 || CalcularTotalDespesaCusteioInvestimentoAR(id) > 0
        || CalcularTotalReceitaBrutaExteriorAR(id) > 0 || CalcularTotalDespesaCusteioInvestimentoExteriorAR(id) > 0;
}

// ---- VariacaoCambial

void FachadaKIRU::ExcluirVariacaoCambial(const IdDeclaracaoPtr& id)
{
    // The VariacaoCambial section needs only the VariacaoCambial controller.
    Exigir(controladorVariacaoCambial_, "VariacaoCambial").ExcluirVariacaoCambial(id);
}

bool FachadaKIRU::PossuiVariacoesCambiais(const IdDeclaracaoPtr& id)
{
    return Exigir(controladorVariacaoCambial_, "VariacaoCambial").PossuiVariacoesCambiais(id);
}

void FachadaKIRU::SalvarArquivoVariacaoCambial(const IdDeclaracaoPtr& id)
{
    Exigir(controladorVariacaoCambial_, "VariacaoCambial").SalvarArquivoVariacaoCambial(id);
}

std::shared_ptr<IIteratorVariacaoCambial> FachadaKIRU::RecuperarVariacoesCambiaisReais(const IdDeclaracaoPtr& id)
{
    return Exigir(controladorVariacaoCambial_, "VariacaoCambial").RecuperarVariacoesCambiaisReais(id);
}

void FachadaKIRU::IncluirVariacaoCambialReais(const IdDeclaracaoPtr& id, const VariacaoCambialReais& o)
{
    // The Incluir methods in this section take const references, so this layer leaves the caller's
    // object unchanged.
    Exigir(controladorVariacaoCambial_, "VariacaoCambial").IncluirVariacaoCambialReais(id, o);
}

std::shared_ptr<IIteratorVariacaoCambial> FachadaKIRU::RecuperarVariacoesCambiaisMEstrangeira(const IdDeclaracaoPtr& id)
{
    return Exigir(controladorVariacaoCambial_, "VariacaoCambial").RecuperarVariacoesCambiaisMEstrangeira(id);
}

void FachadaKIRU::IncluirVariacaoCambialMEstrangeira(const IdDeclaracaoPtr& id, const VariacaoCambialMEstrangeira& o)
{
    Exigir(controladorVariacaoCambial_, "VariacaoCambial").IncluirVariacaoCambialMEstrangeira(id, o);
}

std::shared_ptr<IIteratorVariacaoCambial> FachadaKIRU::RecuperarVariacoesCambiaisMistas(const IdDeclaracaoPtr& id)
{
    return Exigir(controladorVariacaoCambial_, "VariacaoCambial").RecuperarVariacoesCambiaisMistas(id);
}

void FachadaKIRU::IncluirVariacaoCambialMista(const IdDeclaracaoPtr& id, const VariacaoCambialMista& o)
{
    Exigir(controladorVariacaoCambial_, "VariacaoCambial").IncluirVariacaoCambialMista(id, o);
}

std::shared_ptr<IIteratorVariacaoCambial> FachadaKIRU::RecuperarVariacoesCambiaisEspecie(const IdDeclaracaoPtr& id)
{
    return Exigir(controladorVariacaoCambial_, "VariacaoCambial").RecuperarVariacoesCambiaisEspecie(id);
}

void FachadaKIRU::IncluirVariacaoCambialEspecie(const IdDeclaracaoPtr& id, const Especie& o)
{
    Exigir(controladorVariacaoCambial_, "VariacaoCambial").IncluirVariacaoCambialEspecie(id, o);
}

TransportesVariacaoCambial FachadaKIRU::RecuperarTransportesVariacaoCambial(const IdDeclaracaoPtr& id)
{
    // The transports come back by value.
    return Exigir(controladorVariacaoCambial_, "VariacaoCambial").RecuperarTransportesVariacaoCambial(id);
}

void FachadaKIRU::SalvarTransportesVariacaoCambial(const IdDeclaracaoPtr& id, const TransportesVariacaoCambial& t)
{
    // t is passed by const reference straight to the controller.
    Exigir(controladorVariacaoCambial_, "VariacaoCambial").SalvarTransportesVariacaoCambial(id, t);
}
