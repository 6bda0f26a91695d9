/*
 * Builds the web of in-memory registries and hands it to a declaration object. The constructor
 * ties the repositories that read other registries to those registries, and Equipar sets each
 * registry pointer on a declaration, picking the extra ones by the declaration's concrete type.
 * Every pointer handed out points at a member of this object, so the object must outlive what it
 * equips.
 */
#include "tests/apoio/RegistrosMemoria.h"

#include "model/declaracao/DeclaracaoCompleta.h"
#include "model/declaracao/DeclaracaoSimplificada.h"

RegistrosMemoria::RegistrosMemoria()
{
    // The links the store sets on the records it loads.
    repResultadoAR->SetCadastroReceitasDespesasAR(&receitasDespesasAR);
    repResultadoAR->SetCadastroReceitasDespesasExteriorAR(&receitasDespesasExteriorAR);
    // repIsentos and repExclusiva get pointers to the same ganhosCapital and variacaoCambial
    // registries, so both read one shared set of data.
    repIsentos->SetCadastroResultadoAR(&resultadoAR);
    repIsentos->SetCadastroGanhosCapital(&ganhosCapital);
    repIsentos->SetCadastroVariacaoCambial(&variacaoCambial);
    repExclusiva->SetCadastroRendPJ(&rendPJ);
    repExclusiva->SetCadastroRendaVariavel(&rendaVariavel);
    repExclusiva->SetCadastroGanhosCapital(&ganhosCapital);
    repExclusiva->SetCadastroVariacaoCambial(&variacaoCambial);
}

RegistrosMemoria::~RegistrosMemoria() = default;

// Sets the registries every declaration has first; a declaration that is neither Completa nor
// Simplificada gets only that common set.
void RegistrosMemoria::Equipar(Declaracao& declaracao)
{
    declaracao.SetCadastroContribuintes(&contribuintes);
    declaracao.SetCadastroConjuges(&conjuges);
    declaracao.SetCadastroBens(&bens);
    declaracao.SetCadastroDividas(&dividas);
    declaracao.SetCadastroRendaVariavel(&rendaVariavel);
    declaracao.SetCadastroGanhosCapital(&ganhosCapital);
    declaracao.SetCadastroVariacaoCambial(&variacaoCambial);
    declaracao.SetCadastroIdentificacaoAR(&identificacaoAR);
    declaracao.SetCadastroReceitasDespesasAR(&receitasDespesasAR);
    declaracao.SetCadastroReceitasDespesasExteriorAR(&receitasDespesasExteriorAR);
    declaracao.SetCadastroRebanhoAR(&rebanhoAR);
    declaracao.SetCadastroBensAR(&bensAR);
    declaracao.SetCadastroDividasAR(&dividasAR);
    declaracao.SetCadastroResultadoAR(&resultadoAR);
    declaracao.SetCadastroRendPJ(&rendPJ);
    declaracao.SetCadastroDependentes(&dependentes);
    declaracao.SetCadastroInventariantes(&inventariantes);
    // The casts pick the extra registries: a DeclaracaoCompleta gets five more, a
    // DeclaracaoSimplificada only rendImpostoPago.
    if (auto* completa = dynamic_cast<DeclaracaoCompleta*>(&declaracao)) {
        completa->SetCadastroAlimentandos(&alimentandos);
        completa->SetCadastroRendimentosPFExterior(&rendimentosPF);
        completa->SetCadastroPagamentos(&pagamentos);
        completa->SetCadastroRendIsentosNaoTributaveis(&isentos);
        completa->SetCadastroRendTribExclusiva(&exclusiva);
    }
    if (auto* simplificada = dynamic_cast<DeclaracaoSimplificada*>(&declaracao))
        simplificada->SetCadastroRendImpostoPago(&rendImpostoPago);
}
