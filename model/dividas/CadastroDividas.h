#pragma once

#include "model/comum/CadastroLista.h"
#include "model/dividas/IRepositorioDivida.h"

class CadastroDividas : public CadastroLista<IRepositorioDivida> {
public:
    using CadastroLista::CadastroLista;

    // Plain sums over the debts, not cut to cents; 0 for none.
    double CalcularTotalAnoAnterior(const IdDeclaracaoPtr& id);
    double CalcularTotalAnoAtual(const IdDeclaracaoPtr& id);
    void VerificarPendencias(const IdDeclaracaoPtr& id, ListaPendencias& lista);
};
