/*
 * Gives the two education counts by asking the stored declaration, which must be a
 * DeclaracaoCompleta; a declaration of any other kind gives 0.
 */
#include "model/declaracao/ControladorDependente.h"

#include "model/declaracao/DeclaracaoCompleta.h"
#include "model/erros/Excecoes.h"

namespace {

DeclaracaoCompleta* Completa(CadastroDeclaracoes* declaracoes, const IdDeclaracaoPtr& id)
{
    // A controller built without the declarations registry raises Ekiru here, so both counts need
    // that registry.
    if (!declaracoes) throw Ekiru("Controlador de dependentes sem o cadastro de declarações");
    // dynamic_cast yields null for another declaration type or a null result, which both callers
    // turn into 0.
    return dynamic_cast<DeclaracaoCompleta*>(declaracoes->Recuperar(id));
}

}  // namespace

int ControladorDependente::ContarDependentesDespesaInstrucao(const IdDeclaracaoPtr& id)
{
    DeclaracaoCompleta* declaracao = Completa(declaracoes_.get(), id);
    return declaracao ? declaracao->ContarDependentesDespesaInstrucao() : 0;
}

int ControladorDependente::ContarAlimentandosDespesaInstrucao(const IdDeclaracaoPtr& id)
{
    DeclaracaoCompleta* declaracao = Completa(declaracoes_.get(), id);
    return declaracao ? declaracao->ContarAlimentandosDespesaInstrucao() : 0;
}
