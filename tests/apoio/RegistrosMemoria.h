#pragma once
// Every registry of a declaration over in-memory repositories, and the injection of them into a
// declaration object, as the store's root repository does. The repositories stay reachable so
// tests can fill them and read what was saved.
//
//   RegistrosMemoria registros;
//   DeclaracaoCompleta declaracao(id);
//   registros.Equipar(declaracao);

#include <memory>

#include "model/bens/CadastroBens.h"
#include "model/bens/ColecaoBens.h"
#include "model/conjuge/CadastroConjuges.h"
#include "model/dividas/CadastroDividas.h"
#include "model/dividas/ColecaoDividas.h"
#include "model/identificacao/CadastroContribuintes.h"
#include "model/inventariante/CadastroInventariantes.h"
#include "model/rendexclusiva/CadastroRendTribExclusiva.h"
#include "model/rendisentos/CadastroRendIsentosNaoTributaveis.h"
#include "tests/apoio/RepositorioConjugeMemoria.h"
#include "tests/apoio/RepositorioListaMemoria.h"
#include "tests/apoio/RepositorioRegistroMemoria.h"
#include "tests/apoio/RepositorioRendIsentosNaoTributaveisMemoria.h"
#include "tests/apoio/RepositorioRendTribExclusivaMemoria.h"

class Declaracao;

class RegistrosMemoria {
public:
    RegistrosMemoria();
    ~RegistrosMemoria();
    RegistrosMemoria(const RegistrosMemoria&) = delete;
    RegistrosMemoria& operator=(const RegistrosMemoria&) = delete;

    // Hands the declaration every registry its model uses.
    void Equipar(Declaracao& declaracao);

    std::shared_ptr<RepositorioRegistroMemoria<IRepositorioContribuinte>> repContribuintes;
    std::shared_ptr<RepositorioRegistroMemoria<IRepositorioInventariante>> repInventariantes;
    std::shared_ptr<RepositorioListaMemoria<IRepositorioBem, ColecaoBens>> repBens;
    std::shared_ptr<RepositorioListaMemoria<IRepositorioDivida, ColecaoDividas>> repDividas;
    std::shared_ptr<RepositorioRendIsentosNaoTributaveisMemoria> repIsentos;
    std::shared_ptr<RepositorioRendTribExclusivaMemoria> repExclusiva;

    CadastroContribuintes contribuintes;
    CadastroInventariantes inventariantes;
    CadastroConjuges conjuges;
    CadastroBens bens;
    CadastroDividas dividas;
    CadastroRendIsentosNaoTributaveis isentos;
    CadastroRendTribExclusiva exclusiva;
};
