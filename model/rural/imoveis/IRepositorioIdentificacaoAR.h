#pragma once

#include "model/comum/IRepositorioListaDupla.h"
#include "model/rural/imoveis/IIteratorIdentificacaoAR.h"

class IRepositorioIdentificacaoAR : public IRepositorioListaDupla<IdentificacaoAR, IIteratorIdentificacaoAR> {};
