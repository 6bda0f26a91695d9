#include "tests/apoio/RegistrosMemoria.h"

#include "model/declaracao/Declaracao.h"

RegistrosMemoria::RegistrosMemoria()
    : repContribuintes(std::make_shared<RepositorioRegistroMemoria<IRepositorioContribuinte>>("Contribuinte")),
      repInventariantes(std::make_shared<RepositorioRegistroMemoria<IRepositorioInventariante>>("Inventariante")),
      repBens(std::make_shared<RepositorioListaMemoria<IRepositorioBem, ColecaoBens>>("Bens")),
      repDividas(std::make_shared<RepositorioListaMemoria<IRepositorioDivida, ColecaoDividas>>("Dividas")),
      repIsentos(std::make_shared<RepositorioRendIsentosNaoTributaveisMemoria>()),
      repExclusiva(std::make_shared<RepositorioRendTribExclusivaMemoria>()),
      contribuintes(repContribuintes),
      inventariantes(repInventariantes),
      conjuges(std::make_shared<RepositorioConjugeMemoria>(repContribuintes)),
      bens(repBens),
      dividas(repDividas),
      isentos(repIsentos),
      exclusiva(repExclusiva)
{
}

RegistrosMemoria::~RegistrosMemoria() = default;

void RegistrosMemoria::Equipar(Declaracao& declaracao)
{
    declaracao.SetCadastroContribuintes(&contribuintes);
    declaracao.SetCadastroConjuges(&conjuges);
    declaracao.SetCadastroBens(&bens);
    declaracao.SetCadastroDividas(&dividas);
    declaracao.SetCadastroInventariantes(&inventariantes);
}
