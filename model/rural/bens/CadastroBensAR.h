/*
 * The rural-asset registry: the two-list registry for BemAR, stamping each asset with its side.
 */
#pragma once

#include "model/rural/CadastroListaAR.h"
#include "model/rural/bens/IRepositorioBensAR.h"

class CadastroBensAR : public CadastroListaAR<IRepositorioBensAR> {
public:
    using CadastroListaAR::CadastroListaAR;
};
