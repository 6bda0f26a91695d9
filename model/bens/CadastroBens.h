/*
 * Asset registry: the generic list registry over IRepositorioBem, with its constructor and
 * operations inherited, plus two yearly totals and pending checks.
 */
#pragma once

#include "model/bens/IRepositorioBem.h"
#include "model/comum/CadastroLista.h"

class CadastroBens : public CadastroLista<IRepositorioBem> {
public:
    using CadastroLista::CadastroLista;

    double CalcularTotalAnoAnterior(const IdDeclaracaoPtr& id);
    double CalcularTotalAnoAtual(const IdDeclaracaoPtr& id);
    void VerificarPendencias(const IdDeclaracaoPtr& id, ListaPendencias& lista);
};
