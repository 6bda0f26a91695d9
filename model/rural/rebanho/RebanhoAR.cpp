#include "model/rural/rebanho/RebanhoAR.h"

#include "model/erros/Excecoes.h"
#include "model/rural/RegrasAR.h"

namespace {

double EstoqueFinal(double estoqueInicial, double aquisicoes, double nascidos, double consumosPerdas, double vendas)
{
    return estoqueInicial + aquisicoes + nascidos - (consumosPerdas + vendas);
}

}  // namespace

double RebanhoAR::CalcularEstoqueFinal() const
{
    return EstoqueFinal(GetEstoqueInicial(), GetAquisicoes(), GetNascidos(), GetConsumosPerdas(), GetVendas());
}

void RebanhoAR::ExigirEstoque(double estoqueInicial, double aquisicoes, double nascidos, double consumosPerdas, double vendas)
{
    if (EstoqueFinal(estoqueInicial, aquisicoes, nascidos, consumosPerdas, vendas) < 0)
        throw EErroKiru("O total de consumo/perdas mais vendas não pode ser maior que o estoque inicial mais aquisições mais nascimentos");
}

void RebanhoAR::ValidarEstoqueInicial(double valor) const
{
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
    VerificarCampo(lista, RegrasAR::Ficha(Ficha, GetPais()), "Estoque Inicial", item,
                   [&] { ValidarEstoqueInicial(GetEstoqueInicial()); });
}
