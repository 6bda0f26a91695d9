#pragma once
// The sheet "Rendimentos Sujeitos à Tributação Exclusiva/Definitiva" of the full model: one
// record per declaration. Three amounts are typed; the others are carried from the income from
// legal entities (13th salaries), variable income, capital gains and currency variation through
// links the store sets, asked anew on every call.

#include <string>
#include <vector>

#include "model/comum/Campos.h"
#include "model/comum/IdDeclaracao.h"
#include "model/pendencias/Pendencia.h"
#include "model/rendexclusiva/RendimentoDependente.h"

class CadastroRendPJ;
class CadastroRendaVariavel;
class CadastroGanhosCapital;
class CadastroVariacaoCambial;

class RendTribExclusiva {
public:
    static constexpr const char* Ficha = "Rendimentos Sujeitos à Tributação Exclusiva/Definitiva";

    explicit RendTribExclusiva(IdDeclaracaoPtr id = nullptr) : id_(std::move(id)) {}

    // A negative amount raises EErroKiru "Valor negativo"; too many digits or decimals raise
    // the validator's EValorMonetarioInvalido unchanged.
    static void ValidarValorNaoNegativo(double valor);
    static void ValidarRendAplicacoesFinanceiras(double valor) { ValidarValorNaoNegativo(valor); }
    static void ValidarOutros(double valor) { ValidarValorNaoNegativo(valor); }

    double ObterDecimoTerceiroTitular() const;
    double ObterDecimoTerceiroDependentes() const;
    double ObterGanhoCapital() const;
    double ObterGanhoCapitalBensMoedaEstrangeira() const;
    double ObterGanhoCapitalEspecieMoedaEstrangeira() const;
    double ObterGanhoLiquidoRendaVariavel() const;
    double ObterRendDependentesExceto13() const { return RendDependentes_; }
    // The sheet total, summed in extended precision, not cut to cents.
    double CalcularTotal() const;
    double CalcularTotalTitular() const;

    // Appends the money checks' pending items (item 0).
    void VerificarPendencias(ListaPendencias& lista) const;

    const IdDeclaracaoPtr& GetIdDeclaracao() const { return id_; }
    void SetIdDeclaracao(IdDeclaracaoPtr id) { id_ = std::move(id); }
    void SetCadastroRendPJ(CadastroRendPJ* cadastro) { rendPJ_ = cadastro; }
    void SetCadastroRendaVariavel(CadastroRendaVariavel* cadastro) { rendaVariavel_ = cadastro; }
    void SetCadastroGanhosCapital(CadastroGanhosCapital* cadastro) { ganhosCapital_ = cadastro; }
    void SetCadastroVariacaoCambial(CadastroVariacaoCambial* cadastro) { variacaoCambial_ = cadastro; }

    // The dependants' statements the wizard took in.
    std::vector<RendimentoDependente>& GetLista() { return lista_; }

    // At most 60 characters are kept.
    void SetDescricaoOutros(const std::string& descricao);

    KIRU_CAMPO(double, RendAplicacoesFinanceiras)
    KIRU_CAMPO(double, Outros)
    KIRU_CAMPO(double, RendDependentes)  // other than the 13th salary
    KIRU_CAMPO_LEITURA(std::string, DescricaoOutros)

private:
    IdDeclaracaoPtr id_;
    std::vector<RendimentoDependente> lista_;
    CadastroRendPJ* rendPJ_ = nullptr;
    CadastroRendaVariavel* rendaVariavel_ = nullptr;
    CadastroGanhosCapital* ganhosCapital_ = nullptr;
    CadastroVariacaoCambial* variacaoCambial_ = nullptr;
};
