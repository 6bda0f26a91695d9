#pragma once
// The alimentandos registry. It also holds the payments registry (not owned): deleting an
// alimentando unlinks the education payments that point to it.

#include <cstdint>

#include "model/alimentandos/IRepositorioAlimentando.h"
#include "model/comum/CadastroLista.h"
#include "model/pagamentos/CadastroPagamentos.h"

class CadastroAlimentandos : public CadastroLista<IRepositorioAlimentando> {
public:
    CadastroAlimentandos(std::shared_ptr<IRepositorioAlimentando> repositorio, CadastroPagamentos& pagamentos)
        : CadastroLista(std::move(repositorio)), pagamentos_(pagamentos)
    {
    }

    // The list in stored order.
    std::shared_ptr<IIteratorAlimentandos> Recuperar(const IdDeclaracaoPtr& id) { return CadastroLista::Recuperar(id, Ordem::Documento); }
    // Unlinks the alimentando's payments of codes 05 and 06 (saving the payments), then deletes it.
    void Excluir(const IdDeclaracaoPtr& id, Alimentando* alimentando);
    // The first alimentando in stored order with that key; none when no alimentando has it.
    Alimentando* RecuperarPorChave(const IdDeclaracaoPtr& id, int32_t chave);

private:
    CadastroPagamentos& pagamentos_;
};
