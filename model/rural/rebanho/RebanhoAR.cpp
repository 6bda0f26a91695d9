/*
 * Checks a herd row's quantities. Every quantity must fit the quantity field. The final stock is
 * the initial stock plus acquisitions plus births, minus consumption and losses and sales; it must
 * be at least 0 and must fit as well. Each Validar method checks a candidate value for one field
 * against the four values already stored. VerificarPendencias records the same rules as pendencies
 * for a stored row.
 */
#include "model/rural/rebanho/RebanhoAR.h"

#include "model/comum/LimitesCampo.h"
#include "model/erros/Excecoes.h"
#include "model/rural/RegrasAR.h"

namespace {

double EstoqueFinal(double estoqueInicial, double aquisicoes, double nascidos, double consumosPerdas, double vendas)
{
    // Example: 10 + 5 + 3 - (4 + 20) = -6, which ExigirEstoquePositivo then refuses.
    return estoqueInicial + aquisicoes + nascidos - (consumosPerdas + vendas);
}

}  // namespace

double RebanhoAR::CalcularEstoqueFinal() const
{
    return EstoqueFinal(GetEstoqueInicial(), GetAquisicoes(), GetNascidos(), GetConsumosPerdas(), GetVendas());
}

void RebanhoAR::ExigirEstoquePositivo(double estoqueFinal)
{
    // A final stock of exactly 0 is allowed; only a negative one fails.
    if (estoqueFinal < 0)
        throw EErroKiru("O total de consumo/perdas mais vendas não pode ser maior que o estoque inicial mais aquisições mais nascimentos");
}

void RebanhoAR::ExigirEstoque(double estoqueInicial, double aquisicoes, double nascidos, double consumosPerdas, double vendas)
{
    // Each input is checked for size before the sum is taken, and the first one that does not fit
    // is reported with its value.
    for (double valor : {estoqueInicial, aquisicoes, nascidos, consumosPerdas, vendas})
        if (!LimitesCampo::Cabe(valor, LimitesCampo::Quantidade))
            throw EErroKiru(LimitesCampo::Mensagem("O valor informado", valor, LimitesCampo::Quantidade));
    const double estoqueFinal = EstoqueFinal(estoqueInicial, aquisicoes, nascidos, consumosPerdas, vendas);
    // A negative final stock is refused before its size is checked.
    ExigirEstoquePositivo(estoqueFinal);
    if (!LimitesCampo::Cabe(estoqueFinal, LimitesCampo::Quantidade))
        throw EErroKiru(LimitesCampo::Mensagem("O estoque final", estoqueFinal, LimitesCampo::Quantidade));
}

void RebanhoAR::ValidarEstoqueInicial(double valor) const
{
    // Only the initial stock is replaced by the candidate and the other four are the stored ones,
    // so the order in which fields are filled decides which check fails.
    ExigirEstoque(valor, GetAquisicoes(), GetNascidos(), GetConsumosPerdas(), GetVendas());
}

void RebanhoAR::ValidarAquisicoes(double valor) const
{
    ExigirEstoque(GetEstoqueInicial(), valor, GetNascidos(), GetConsumosPerdas(), GetVendas());
}

void RebanhoAR::ValidarNascidos(double valor) const
{
    ExigirEstoque(GetEstoqueInicial(), GetAquisicoes(), valor, GetConsumosPerdas(), GetVendas());
}

void RebanhoAR::ValidarConsumosPerdas(double valor) const
{
    ExigirEstoque(GetEstoqueInicial(), GetAquisicoes(), GetNascidos(), valor, GetVendas());
}

void RebanhoAR::ValidarVendas(double valor) const
{
    ExigirEstoque(GetEstoqueInicial(), GetAquisicoes(), GetNascidos(), GetConsumosPerdas(), valor);
}

void RebanhoAR::VerificarPendencias(ListaPendencias& lista, int32_t item) const
{
    const std::string ficha = RegrasAR::Ficha(Ficha, GetPais());
    const double estoqueFinal = CalcularEstoqueFinal();
    // A negative final stock is filed under the Estoque Inicial field.
    VerificarCampo(lista, ficha, "Estoque Inicial", item, [&] { ExigirEstoquePositivo(estoqueFinal); });
    // For example, code 3 gives " da espécie de código 3", which is appended to each limit message
    // below.
    const std::string especie = " da espécie de código " + std::to_string(GetCodigo());
    const struct {
        const char* campo;
        const char* nome;
        double valor;
    } quantidades[] = {
        {"Estoque Inicial", "O estoque inicial", GetEstoqueInicial()},
        {"Aquisições no Ano", "O total de aquisições", GetAquisicoes()},
        {"Nascidos no Ano", "O total de nascidos", GetNascidos()},
        {"Consumo e Perdas", "O total de consumo e perdas", GetConsumosPerdas()},
        {"Vendas no Ano", "O total de vendas", GetVendas()},
        {"Estoque Inicial", "O estoque final", estoqueFinal},
    };
    // Each quantity is checked on its own, so one row can add several pendencies.
    for (const auto& q : quantidades)
        VerificarLimite(lista, ficha, q.campo, item, q.nome + especie, q.valor, LimitesCampo::Quantidade);
}
