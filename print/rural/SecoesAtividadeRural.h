#pragma once
// The sections of the rural-activity statement of one side (Brazil or abroad), each built from
// plain model objects; empty lists give their no-information sections.

#include <string>
#include <vector>

#include "model/tabelas/IIteratorTabela.h"
#include "print/relatorio/Bloco.h"

class BemAR;
class DividaAR;
class IdentificacaoAR;
class RebanhoAR;
class ReceitaDespesaAR;
class ReceitaDespesaExteriorAR;

namespace SecoesAtividadeRural {

Secao Imoveis(const std::vector<const IdentificacaoAR*>& imoveis, bool exterior);
// Twelve months, January first; a month missing prints empty.
Secao ReceitasDespesas(const std::vector<const ReceitaDespesaAR*>& meses, double totalReceita, double totalDespesa);
Secao ReceitasDespesasExterior(const std::vector<const ReceitaDespesaExteriorAR*>& paises,
                               const ListaElementosTabela& tabelaPaises, double totalDolar);

// The result figures the model computes for the side.
struct Apuracao {
    double receitaTotal = 0, despesaTotal = 0, resultadoI = 0;  // Brazil
    double resultadoIDolar = 0, resultadoIReais = 0;            // abroad
    double prejuizoAnterior = 0, aposCompensacao = 0, arbitramento = 0, tributavel = 0;
    double prejuizoCompensar = 0, receitaEntregaFutura = 0, adiantamento = 0, naoTributavel = 0;
};
Secao Resultado(const Apuracao& apuracao, bool exterior);
// Five species, kind 1 first; a kind missing prints empty.
Secao Rebanho(const std::vector<const RebanhoAR*>& especies);
Secao Bens(const std::vector<const BemAR*>& bens, bool exterior, const ListaElementosTabela& tabelaPaises);
Secao Dividas(const std::vector<const DividaAR*>& dividas);

}  // namespace SecoesAtividadeRural
