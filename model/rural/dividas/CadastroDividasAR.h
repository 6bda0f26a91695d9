/*
 * The debt registry: the two-list registry for DividaAR, stamping each debt with its side.
 */
#pragma once

#include "model/rural/CadastroListaAR.h"
#include "model/rural/dividas/IRepositorioDividasAR.h"

class CadastroDividasAR : public CadastroListaAR<IRepositorioDividasAR> {
public:
    using CadastroListaAR::CadastroListaAR;
};
