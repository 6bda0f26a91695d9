/*
 * Works out the exclusive-income sheet's figures and its pending items. The typed amounts come
 * from the record's fields. The carried amounts are fetched from the linked registries on each
 * call, keyed by the record's declaration id. CalcularTotal adds both kinds. CalcularTotalTitular
 * takes the dependants' two parts back out.
 */
#include "model/rendexclusiva/RendTribExclusiva.h"

#include "model/comum/Conversao.h"
#include "model/comum/Validador.h"
#include "model/comum/VerificarValorPositivo.h"
#include "model/ganhocapital/CadastroGanhosCapital.h"
#include "model/rendavariavel/CadastroRendaVariavel.h"
#include "model/rendpj/CadastroRendPJ.h"
#include "model/texto/Utf8.h"
#include "model/variacaocambial/CadastroVariacaoCambial.h"

void RendTribExclusiva::ValidarValorNaoNegativo(double valor)
{
    ConverterErro<EValorMonetarioNegativo>([&] { Validador::ValidarValorMonetarioPositivo(valor); });
}

// A link the store has not set (a record built elsewhere) carries nothing.

double RendTribExclusiva::ObterDecimoTerceiroTitular() const
{
    if (!rendPJ_) return 0;
    return rendPJ_->CalcularTotalDecimoTerceiroTitular(id_);
}

double RendTribExclusiva::ObterDecimoTerceiroDependentes() const
{
    if (!rendPJ_) return 0;
    return rendPJ_->CalcularTotalDecimoTerceiroDependentes(id_);
}

double RendTribExclusiva::ObterGanhoCapital() const
{
    if (!ganhosCapital_) return 0;
    return ganhosCapital_->RecuperarTransportes(id_).GetTotalExclusivo();
}

double RendTribExclusiva::ObterGanhoCapitalBensMoedaEstrangeira() const
{
    if (!variacaoCambial_) return 0;
    return variacaoCambial_->RecuperarTransportes(id_).GetExclusivoBens();
}

double RendTribExclusiva::ObterGanhoCapitalEspecieMoedaEstrangeira() const
{
    if (!variacaoCambial_) return 0;
    return variacaoCambial_->RecuperarTransportes(id_).GetExclusivoEspecie();
}

double RendTribExclusiva::ObterGanhoLiquidoRendaVariavel() const
{
    if (!rendaVariavel_) return 0;
    return rendaVariavel_->CalcularGanhosLiquidos(id_);
}

double RendTribExclusiva::CalcularTotal() const
{
    // Nine terms are accumulated before one conversion back to double: four carried gains, the two
    // typed amounts, the titular's 13th salary, and the dependants' two parts.
    long double total = ObterGanhoCapital();
    total += ObterGanhoCapitalBensMoedaEstrangeira();
    total += ObterGanhoCapitalEspecieMoedaEstrangeira();
    total += ObterGanhoLiquidoRendaVariavel();
    total += RendAplicacoesFinanceiras_;
    total += Outros_;
    total += ObterDecimoTerceiroTitular();
    total += ObterRendDependentesExceto13();
    total += ObterDecimoTerceiroDependentes();
    return static_cast<double>(total);
}

double RendTribExclusiva::CalcularTotalTitular() const
{
    // The dependants' share is their 13th salary plus their other exclusive income. The difference
    // is clamped at zero. For example, if the other terms sum to -80 (say a net variable-income
    // loss) and the dependants have 50, the total is -30; -30 minus 50 is -80, so 0 is returned.
    const double titular = CalcularTotal() - (ObterDecimoTerceiroDependentes() + ObterRendDependentesExceto13());
    return titular >= 0 ? titular : 0;
}

void RendTribExclusiva::VerificarPendencias(ListaPendencias& lista) const
{
    const char* const aplicacoes = "Rendimentos de Aplicações Financeiras";
    const char* const outros = "Outros (Especifique):";
    // A malformed amount (too many digits or decimals) is left to the money checks below, which
    // list it; it must not end the declaration's sweep.
    const auto sinal = [&](const char* campo, double valor) {
        try {
            // VerificarCampo runs the sign validation for this field under the sheet's label, as
            // item 0.
            VerificarCampo(lista, Ficha, campo, 0, [&] { ValidarValorNaoNegativo(valor); });
        } catch (const EValorMonetarioInvalido&) {
        }
    };
    // Only the two typed amounts get the sign check. RendDependentes_ gets only the money check
    // below.
    sinal(aplicacoes, RendAplicacoesFinanceiras_);
    sinal(outros, Outros_);
    VerificarValorPositivo(lista, Ficha, aplicacoes, 0, RendAplicacoesFinanceiras_);
    VerificarValorPositivo(lista, Ficha, outros, 0, Outros_);
    VerificarValorPositivo(lista, Ficha, "Rendimento Tributação Exclusiva Recebido pelos Dependentes", 0, RendDependentes_);
}

void RendTribExclusiva::SetDescricaoOutros(const std::string& descricao)
{
    // A longer description is stored cut rather than rejected.
    DescricaoOutros_ = Utf8::Cortar(descricao, 60);
}
