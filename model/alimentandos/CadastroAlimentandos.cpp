/*
 * Links the alimentandos registry to the payments registry, so deleting an alimentando first
 * clears the payment links to its key.
 */
#include "model/alimentandos/CadastroAlimentandos.h"

void CadastroAlimentandos::Excluir(const IdDeclaracaoPtr& id, Alimentando* alimentando)
{
    // A null alimentando leaves both the payments and the list untouched.
    if (!alimentando) return;
    pagamentos_.LimparChaveDependente(id, alimentando->GetChave(), "05");
    pagamentos_.LimparChaveDependente(id, alimentando->GetChave(), "06");
    CadastroLista::Excluir(id, alimentando);
}

Alimentando* CadastroAlimentandos::RecuperarPorChave(const IdDeclaracaoPtr& id, int32_t chave)
{
    return LocalizarPrimeiro(id, Ordem::Documento, [&](const Alimentando& a) { return a.GetChave() == chave; });
}
