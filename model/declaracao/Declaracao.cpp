#include "model/declaracao/Declaracao.h"

#include <cmath>

#include "model/bens/CadastroBens.h"
#include "model/comum/Conversao.h"
#include "model/comum/Ordem.h"
#include "model/conjuge/CadastroConjuges.h"
#include "model/dividas/CadastroDividas.h"
#include "model/erros/Excecoes.h"
#include "model/identificacao/CadastroContribuintes.h"
#include "model/inventariante/CadastroInventariantes.h"
#include "model/util/ClasseNumeroRecibo.h"
#include "model/util/TClasseStr.h"
#include "model/util/Utf8.h"

namespace {
const char* const FichaIdentificacao = "Identificação do Contribuinte";
}

Declaracao::Declaracao(IdDeclaracaoPtr id) : InformacoesBancarias_(std::make_unique<InformacoesBancarias>()), id_(std::move(id)) {}

Declaracao::~Declaracao() = default;

double Declaracao::Centavos(double valor)
{
    return TClasseStr::TruncarDuasCasas(valor);
}

void Declaracao::SetInformacoesBancarias(std::unique_ptr<InformacoesBancarias> informacoes)
{
    InformacoesBancarias_ = std::move(informacoes);
}

// ---- Annual table, base, balance and quotas

double Declaracao::CalcularImpostoTabelaAnual(double base)
{
    const long double b = base;
    if (b <= 12696.00L) return 0;
    if (b <= 25380.00L) return Centavos(static_cast<double>(b * 0.15L - 1904.40L));
    return Centavos(static_cast<double>(b * 0.275L - 5076.90L));
}

double Declaracao::CalcularImpostoTabela(double base)
{
    return CalcularImpostoTabelaAnual(base);
}

double Declaracao::CalcularBaseCalculo()
{
    const double base = Centavos(CalcularTotalRendTributaveis() - CalcularDeducoes());
    return base > 0 ? base : 0;
}

double Declaracao::CalcularSaldoImposto()
{
    return Centavos(CalcularImpostoDevido() - CalcularImpostoPago());
}

bool Declaracao::TemImpostoPagar()
{
    return CalcularSaldoImposto() > 0;
}

int32_t Declaracao::CalcularNumeroMaximoQuotas()
{
    const double saldo = CalcularSaldoImposto();
    if (saldo <= 0) {
        NumeroQuotas_ = 0;
        return 0;
    }
    if (NumeroQuotas_ == 0) NumeroQuotas_ = 1;
    if (saldo < 50.00) return 1;
    for (int32_t n = 6; n > 1; --n)
        if (std::trunc(saldo / n) >= 50) return n;
    return 1;
}

double Declaracao::CalcularValorQuota()
{
    const double saldo = CalcularSaldoImposto();
    const int32_t quotas = NumeroQuotas_ > 0 ? NumeroQuotas_ : 1;
    if (saldo > 0) return Centavos(saldo / quotas);
    if (saldo < 0) NumeroQuotas_ = 0;
    return 0;
}

// ---- Checks of the declaration's own data

void Declaracao::ValidarDeclaracaoConjunta(uint8_t valor)
{
    if (valor == TClasseStr::SemResposta) throw EErroKiru("Pergunta \"Esta declaração é em conjunto\" sem resposta");
}

void Declaracao::ValidarRetificadora(uint8_t valor)
{
    if (valor == TClasseStr::SemResposta) throw EErroKiru("Pergunta \"Esta declaração é retificadora\" sem resposta");
}

void Declaracao::ValidarMudancaEndereco(uint8_t valor)
{
    if (valor == TClasseStr::SemResposta)
        throw EErroKiru("Pergunta \"O atual endereço é diferente do constante na última declaração\" sem resposta");
}

void Declaracao::ValidarNumeroReciboDeclaracaoAnterior(const std::string& recibo)
{
    if (Utf8::Aparar(recibo).empty()) throw EAvisoKiru("Falta Nº do recibo da declaração anterior");
    SubstituirErro<ENumeroReciboInvalido, EAvisoKiru>("Nº do recibo da declaração anterior inválido",
                                                       [&] { ClasseNumeroRecibo::Validar(recibo); });
}

void Declaracao::ValidarCPFInventariante()
{
    if (GetCPF() == GetInventariante()->GetCPFInventariante())
        throw EErroKiru("O CPF do Inventariante não pode ser o mesmo do Contribuinte");
}

// ---- Pending items, saving and loading

void Declaracao::VerificarPendencias(ListaPendencias& lista)
{
    const IdDeclaracaoPtr& id = id_;
    VerificarCampo(lista, FichaIdentificacao, "Nome do Contribuinte", 0, [&] { IdDeclaracao::ValidarCPF(id->GetCPF()); });
    VerificarCampo(lista, FichaIdentificacao, "Nome do Contribuinte", 0, [&] { IdDeclaracao::ValidarNome(id->GetNome()); });
    contribuintes_->VerificarPendencias(id, lista);
    VerificarCampo(lista, FichaIdentificacao, "Pergunta \"Esta declaração é em conjunto\"", 0,
                   [&] { ValidarDeclaracaoConjunta(DeclaracaoConjunta_); });
    VerificarCampo(lista, FichaIdentificacao, "Pergunta \"Esta declaração é retificadora\"", 0,
                   [&] { ValidarRetificadora(GetRetificadora()); });
    if (GetRetificadora() == TClasseStr::Sim)
        VerificarCampo(lista, FichaIdentificacao, "Nº do recibo da declaração anterior", 0,
                       [&] { ValidarNumeroReciboDeclaracaoAnterior(NumeroReciboDeclaracaoAnterior_); });
    VerificarCampo(lista, "Outras Informações Obrigatórias",
                   "Pergunta \"O atual endereço é diferente do constante na última declaração\"", 0,
                   [&] { ValidarMudancaEndereco(MudancaEndereco_); });
    inventariantes_->VerificarPendencias(id, lista);
    VerificarCampo(lista, "Espólio", "N.º do CPF do Inventariante", 0, [&] { ValidarCPFInventariante(); });
    bens_->VerificarPendencias(id, lista);
    dividas_->VerificarPendencias(id, lista);
}

void Declaracao::SalvarFichas()
{
    inventariantes_->SalvarInventariante(id_);
    contribuintes_->SalvarContribuinte(id_);
    conjuges_->Salvar(id_);
    bens_->Salvar(id_);
    dividas_->Salvar(id_);
}

void Declaracao::CarregarFichas()
{
    inventariantes_->RecuperarInventariante(id_);
    contribuintes_->RecuperarContribuinte(id_);
    conjuges_->Recuperar(id_);
    bens_->Recuperar(id_, Ordem::Documento);
    dividas_->Recuperar(id_, Ordem::Documento);
}

// ---- Records and totals through the registries

Contribuinte* Declaracao::GetContribuinte()
{
    return contribuintes_->RecuperarContribuinte(id_);
}

Contribuinte* Declaracao::RecuperarContribuinte()
{
    return contribuintes_->SelecionarDeclaracao(id_) ? contribuintes_->RecuperarContribuinte(id_) : nullptr;
}

Conjuge* Declaracao::GetConjuge()
{
    return conjuges_->Recuperar(id_);
}

Inventariante* Declaracao::GetInventariante()
{
    return inventariantes_->RecuperarInventariante(id_);
}

std::shared_ptr<IIteratorBem> Declaracao::RecuperarBens()
{
    return bens_->Recuperar(id_, Ordem::Documento);
}

std::shared_ptr<IIteratorDivida> Declaracao::RecuperarDividas()
{
    return dividas_->Recuperar(id_, Ordem::Documento);
}

double Declaracao::CalcularTotalBensAnoAnterior()
{
    return bens_->CalcularTotalAnoAnterior(id_);
}

double Declaracao::CalcularTotalBensAnoAtual()
{
    return bens_->CalcularTotalAnoAtual(id_);
}

double Declaracao::CalcularTotalDividasAnoAnterior()
{
    return dividas_->CalcularTotalAnoAnterior(id_);
}

double Declaracao::CalcularTotalDividasAnoAtual()
{
    return dividas_->CalcularTotalAnoAtual(id_);
}

double Declaracao::CalcularTotalConjuge()
{
    return GetConjuge()->CalcularTotal();
}
