#pragma once
// Cache kinds: the number by which each sheet repository asks the root repository which
// declaration its cache holds. Kinds that share an owner are listed with it.

namespace TipoCache {
constexpr int Bens = 0;
constexpr int BensAR = 1;  // 34 abroad shares it
constexpr int Contribuinte = 2;
constexpr int DadosDeclaracao = 3;
constexpr int Dependentes = 4;
constexpr int Alimentandos = 5;
constexpr int DividasAR = 6;  // 37 abroad shares it
constexpr int Dividas = 7;
constexpr int IdentificacaoAR = 8;  // 33 abroad shares it
constexpr int Inventariante = 9;
constexpr int Pagamentos = 10;
constexpr int RebanhoAR = 12;
constexpr int ReceitasDespesasAR = 13;
constexpr int RendaVariavel = 14;
constexpr int RendImpostoPago = 15;
constexpr int RendIsentosNaoTributaveis = 16;
constexpr int RendPF = 17;
constexpr int RendPFDependente = 18;
constexpr int RendPJ = 19;  // 20 shares it
constexpr int RendTribExclusiva = 21;
constexpr int RendEspecificacao1 = 22;  // the seven detail lists: 22 to 28
constexpr int ResultadoAR = 29;
constexpr int GanhosCapitalImoveis = 30;
constexpr int GanhosCapitalMoveis = 31;
constexpr int GanhosCapitalParticipacoes = 32;
constexpr int IdentificacaoExteriorAR = 33;
constexpr int BensExteriorAR = 34;
constexpr int RebanhoExteriorAR = 35;
constexpr int ResultadoExteriorAR = 36;
constexpr int DividasExteriorAR = 37;
constexpr int ReceitasDespesasExteriorAR = 38;

constexpr int Ultimo = 38;

// The owner field a kind reads and writes; -1 for a kind out of range.
constexpr int Dono(int tipo)
{
    if (tipo < 0 || tipo > Ultimo) return -1;
    switch (tipo) {
    case BensExteriorAR: return BensAR;
    case DividasExteriorAR: return DividasAR;
    case IdentificacaoExteriorAR: return IdentificacaoAR;
    case 20: return RendPJ;
    default: return tipo;
    }
}
}  // namespace TipoCache
