/*
 * Deletes dependants after unlinking the payments that name them, and computes the dependants'
 * deduction.
 */
#include "model/dependentes/CadastroDependentes.h"

void CadastroDependentes::Excluir(const IdDeclaracaoPtr& id, Dependente* dependente)
{
    if (!dependente) return;
    // Done before CadastroLista::Excluir, while the dependant's key can still be read.
    pagamentos_.LimparChaveDependente(id, dependente->GetChaveBeneficiario(), "03");
    pagamentos_.LimparChaveDependente(id, dependente->GetChaveBeneficiario(), "04");
    CadastroLista::Excluir(id, dependente);
}

double CadastroDependentes::CalcularDeducaoDependentes(const IdDeclaracaoPtr& id)
{
    // For example, three dependants give 3 × 1,272.00 = 3,816.00.
    return Recuperar(id, Ordem::Atual)->Quantidade() * DeducaoPorDependente;
}

Dependente* CadastroDependentes::RecuperarPorChave(const IdDeclaracaoPtr& id, int32_t chave)
{
    return LocalizarPrimeiro(id, Ordem::Documento, [&](const Dependente& d) { return d.GetChaveBeneficiario() == chave; });
}

void CadastroDependentes::VerificarPendencias(const IdDeclaracaoPtr& id, ListaPendencias& lista)
{
    VerificarPendenciasItens(id, lista);
}
