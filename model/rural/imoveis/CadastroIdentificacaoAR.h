/*
 * The property registry: the two-list registry for IdentificacaoAR, stamping each property with
 * its list's Pais.
 */
#pragma once

#include "model/rural/CadastroListaAR.h"
#include "model/rural/imoveis/IRepositorioIdentificacaoAR.h"

class CadastroIdentificacaoAR : public CadastroListaAR<IRepositorioIdentificacaoAR> {
public:
    using CadastroListaAR::CadastroListaAR;
};
