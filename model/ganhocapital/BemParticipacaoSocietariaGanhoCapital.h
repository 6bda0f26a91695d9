/*
 * A sold share-holding. It adds to the common asset fields the company it belongs to, its
 * cost-sheet lines and its acquisition costs per share species (two owned collections), and the
 * IndFichaCusto flag.
 */
#pragma once
// A share-holding of the capital-gains statement.

#include <string>

#include "model/ganhocapital/BemGanhoCapital.h"
#include "model/ganhocapital/ColecaoCustoAquisicaoGanhoCapital.h"
#include "model/ganhocapital/ColecaoPlanilhaApuracaoCustoGanhoCapital.h"

class BemParticipacaoSocietariaGanhoCapital : public BemGanhoCapital {
public:
    KIRU_PARTE(ColecaoPlanilhaApuracaoCustoGanhoCapital, ColecaoPACGC)
    KIRU_PARTE(ColecaoCustoAquisicaoGanhoCapital, ColecaoCAGC)
    KIRU_CAMPO(std::string, CNPJSociedade)
    KIRU_CAMPO(std::string, NomeSociedade)
    KIRU_CAMPO(std::string, CidadeSociedade)
    KIRU_CAMPO(std::string, SiglaUF)
    KIRU_CAMPO(bool, IndFichaCusto)
};
