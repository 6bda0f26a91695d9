/*
 * Holds one in-memory repository for each kind of record of a declaration and, on top of them, the
 * registry objects the model talks to, wired as the store's root repository wires them.
 * Repositories are declared first and registries after, because each registry is built from
 * repositories and some from other registries, and C++ initialises members in declaration order.
 * The constructor links the registries that read others, and Equipar gives a declaration pointers
 * to the registries. Those pointers refer to members of this object, so it must outlive the
 * declarations it equips.
 */
#pragma once
// Every registry of a declaration over in-memory repositories, and the injection of them into a
// declaration object, as the store's root repository does. The repositories stay reachable so
// tests can fill them and read what was saved.
//
//   RegistrosMemoria registros;
//   DeclaracaoCompleta declaracao(id);
//   registros.Equipar(declaracao);

#include <memory>

#include "model/alimentandos/CadastroAlimentandos.h"
#include "model/alimentandos/ColecaoAlimentandos.h"
#include "model/bens/CadastroBens.h"
#include "model/bens/ColecaoBens.h"
#include "model/conjuge/CadastroConjuges.h"
#include "model/dependentes/CadastroDependentes.h"
#include "model/dependentes/ColecaoDependentes.h"
#include "model/dividas/CadastroDividas.h"
#include "model/dividas/ColecaoDividas.h"
#include "model/ganhocapital/CadastroGanhosCapital.h"
#include "model/identificacao/CadastroContribuintes.h"
#include "model/inventariante/CadastroInventariantes.h"
#include "model/pagamentos/CadastroPagamentos.h"
#include "model/pagamentos/ColecaoPagamentos.h"
#include "model/rendavariavel/CadastroRendaVariavel.h"
#include "model/rendexclusiva/CadastroRendTribExclusiva.h"
#include "model/rendimpostopago/CadastroRendImpostoPago.h"
#include "model/rendisentos/CadastroRendIsentosNaoTributaveis.h"
#include "model/rendpf/CadastroRendimentosPFExterior.h"
#include "model/rendpj/CadastroRendPJ.h"
#include "model/rural/bens/CadastroBensAR.h"
#include "model/rural/bens/ColecaoBensAR.h"
#include "model/rural/dividas/CadastroDividasAR.h"
#include "model/rural/dividas/ColecaoDividasAR.h"
#include "model/rural/imoveis/CadastroIdentificacaoAR.h"
#include "model/rural/imoveis/ColecaoIdentificacaoAR.h"
#include "model/rural/rebanho/CadastroRebanhoAR.h"
#include "model/rural/receitas/CadastroReceitasDespesasAR.h"
#include "model/rural/receitas/CadastroReceitasDespesasExteriorAR.h"
#include "model/rural/receitas/ColecaoReceitasDespesasExteriorAR.h"
#include "model/rural/resultado/CadastroResultadoAR.h"
#include "model/variacaocambial/CadastroVariacaoCambial.h"
#include "tests/apoio/RepositorioConjugeMemoria.h"
#include "tests/apoio/RepositorioGanhosCapitalMemoria.h"
#include "tests/apoio/RepositorioListaDuplaMemoria.h"
#include "tests/apoio/RepositorioListaMemoria.h"
#include "tests/apoio/RepositorioRebanhoARMemoria.h"
#include "tests/apoio/RepositorioReceitasDespesasARMemoria.h"
#include "tests/apoio/RepositorioRegistroMemoria.h"
#include "tests/apoio/RepositorioRendIsentosNaoTributaveisMemoria.h"
#include "tests/apoio/RepositorioRendPFMemoria.h"
#include "tests/apoio/RepositorioRendPJMemoria.h"
#include "tests/apoio/RepositorioRendTribExclusivaMemoria.h"
#include "tests/apoio/RepositorioRendaVariavelMemoria.h"
#include "tests/apoio/RepositorioResultadoARMemoria.h"
#include "tests/apoio/RepositorioVariacaoCambialMemoria.h"

// Equipar needs only the base class here; the .cpp includes the concrete declaration types for its
// casts.
class Declaracao;

// Owns every registry as a plain member and every repository through a shared_ptr, so a test and a
// registry can hold the same repository.
class RegistrosMemoria {
public:
    // Runs after every member is built, so the links it sets between repositories and registries
    // point at finished objects.
    RegistrosMemoria();
    ~RegistrosMemoria();
    // Copying is deleted: the links set in the constructor point at sibling members, and a copy
    // would still point at the source's members.
    RegistrosMemoria(const RegistrosMemoria&) = delete;
    RegistrosMemoria& operator=(const RegistrosMemoria&) = delete;

    // Hands the declaration every registry its model uses.
    void Equipar(Declaracao& declaracao);

    // A test fills or reads these repositories directly, e.g. repBens, while the matching registry
    // below works on the same object.
    std::shared_ptr<RepositorioRegistroMemoria<IRepositorioContribuinte>> repContribuintes =
        std::make_shared<RepositorioRegistroMemoria<IRepositorioContribuinte>>("Contribuinte");
    std::shared_ptr<RepositorioRegistroMemoria<IRepositorioInventariante>> repInventariantes =
        std::make_shared<RepositorioRegistroMemoria<IRepositorioInventariante>>("Inventariante");
    std::shared_ptr<RepositorioListaMemoria<IRepositorioBem, ColecaoBens>> repBens =
        std::make_shared<RepositorioListaMemoria<IRepositorioBem, ColecaoBens>>("Bens");
    std::shared_ptr<RepositorioListaMemoria<IRepositorioDivida, ColecaoDividas>> repDividas =
        std::make_shared<RepositorioListaMemoria<IRepositorioDivida, ColecaoDividas>>("Dividas");
    std::shared_ptr<RepositorioListaMemoria<IRepositorioPagamento, ColecaoPagamentos>> repPagamentos =
        std::make_shared<RepositorioListaMemoria<IRepositorioPagamento, ColecaoPagamentos>>("Pagamentos");
    std::shared_ptr<RepositorioListaMemoria<IRepositorioDependente, ColecaoDependentes>> repDependentes =
        std::make_shared<RepositorioListaMemoria<IRepositorioDependente, ColecaoDependentes>>("Dependentes");
    std::shared_ptr<RepositorioListaMemoria<IRepositorioAlimentando, ColecaoAlimentandos>> repAlimentandos =
        std::make_shared<RepositorioListaMemoria<IRepositorioAlimentando, ColecaoAlimentandos>>("Alimentandos");
    std::shared_ptr<RepositorioRendPJMemoria> repRendPJ = std::make_shared<RepositorioRendPJMemoria>();
    // The same in-memory template serves the titular and the dependents interfaces; both go to
    // rendimentosPF.
    std::shared_ptr<RepositorioRendPFMemoria<IRepositorioRendPF>> repRendPFTitular =
        std::make_shared<RepositorioRendPFMemoria<IRepositorioRendPF>>();
    std::shared_ptr<RepositorioRendPFMemoria<IRepositorioRendPFDependente>> repRendPFDependentes =
        std::make_shared<RepositorioRendPFMemoria<IRepositorioRendPFDependente>>();
    std::shared_ptr<RepositorioRegistroMemoria<IRepositorioRendImpostoPago>> repRendImpostoPago =
        std::make_shared<RepositorioRegistroMemoria<IRepositorioRendImpostoPago>>("RendImpostoPago");
    std::shared_ptr<RepositorioRendaVariavelMemoria> repRendaVariavel = std::make_shared<RepositorioRendaVariavelMemoria>();
    // Keeps, per declaration, the capital-gains lists and a log of each writing call, so a test
    // can check what reached it.
    std::shared_ptr<RepositorioGanhosCapitalMemoria> repGanhosCapital = std::make_shared<RepositorioGanhosCapitalMemoria>();
    std::shared_ptr<RepositorioVariacaoCambialMemoria> repVariacaoCambial = std::make_shared<RepositorioVariacaoCambialMemoria>();
    // The two names are the first and the second list's names in its error messages; the bool
    // segunda passed on each call picks the list.
    std::shared_ptr<RepositorioListaDuplaMemoria<IRepositorioIdentificacaoAR, ColecaoIdentificacaoAR>> repIdentificacaoAR =
        std::make_shared<RepositorioListaDuplaMemoria<IRepositorioIdentificacaoAR, ColecaoIdentificacaoAR>>(
            "Identificação de Imóvel Rural Brasil", "Identificação de Imóvel Rural Exterior");
    std::shared_ptr<RepositorioListaDuplaMemoria<IRepositorioBensAR, ColecaoBensAR>> repBensAR =
        std::make_shared<RepositorioListaDuplaMemoria<IRepositorioBensAR, ColecaoBensAR>>("Bens Rurais Brasil",
                                                                                        "Bens Rurais Exterior");
    std::shared_ptr<RepositorioListaDuplaMemoria<IRepositorioDividasAR, ColecaoDividasAR>> repDividasAR =
        std::make_shared<RepositorioListaDuplaMemoria<IRepositorioDividasAR, ColecaoDividasAR>>("Dívidas Rurais Brasil",
                                                                                              "Dívidas Rurais Exterior");
    std::shared_ptr<RepositorioRebanhoARMemoria> repRebanhoAR = std::make_shared<RepositorioRebanhoARMemoria>();
    std::shared_ptr<RepositorioReceitasDespesasARMemoria> repReceitasDespesasAR =
        std::make_shared<RepositorioReceitasDespesasARMemoria>();
    std::shared_ptr<RepositorioListaMemoria<IRepositorioReceitasDespesasExteriorAR, ColecaoReceitasDespesasExteriorAR>>
        repReceitasDespesasExteriorAR = std::make_shared<
            RepositorioListaMemoria<IRepositorioReceitasDespesasExteriorAR, ColecaoReceitasDespesasExteriorAR>>(
            "Receitas e Despesas Rurais Exterior");
    // repResultadoAR, repIsentos and repExclusiva read other registries; the constructor gives
    // them those links.
    std::shared_ptr<RepositorioResultadoARMemoria> repResultadoAR = std::make_shared<RepositorioResultadoARMemoria>();
    std::shared_ptr<RepositorioRendIsentosNaoTributaveisMemoria> repIsentos =
        std::make_shared<RepositorioRendIsentosNaoTributaveisMemoria>();
    std::shared_ptr<RepositorioRendTribExclusivaMemoria> repExclusiva = std::make_shared<RepositorioRendTribExclusivaMemoria>();

    // Registries come after all repositories: each is built from a pointer declared above, and
    // moving one above its repository would hand it a pointer that is not yet built.
    CadastroContribuintes contribuintes{repContribuintes};
    CadastroInventariantes inventariantes{repInventariantes};
    // Spouses have no repository of their own: RepositorioConjugeMemoria reads and saves the
    // spouse through repContribuintes, so spouse and taxpayer are one stored record.
    CadastroConjuges conjuges{std::make_shared<RepositorioConjugeMemoria>(repContribuintes)};
    CadastroBens bens{repBens};
    CadastroDividas dividas{repDividas};
    CadastroPagamentos pagamentos{repPagamentos};
    // Dependents and alimentandos take pagamentos, so pagamentos must stay declared before them.
    CadastroDependentes dependentes{repDependentes, pagamentos};
    CadastroAlimentandos alimentandos{repAlimentandos, pagamentos};
    CadastroRendPJ rendPJ{repRendPJ};
    // Reads the titular's income from one repository and the dependents' from the other.
    CadastroRendimentosPFExterior rendimentosPF{repRendPFTitular, repRendPFDependentes};
    CadastroRendImpostoPago rendImpostoPago{repRendImpostoPago};
    CadastroRendaVariavel rendaVariavel{repRendaVariavel};
    // ganhosCapital and variacaoCambial serve both the declaration and repIsentos and
    // repExclusiva, through the links the constructor sets.
    CadastroGanhosCapital ganhosCapital{repGanhosCapital};
    CadastroVariacaoCambial variacaoCambial{repVariacaoCambial};
    CadastroIdentificacaoAR identificacaoAR{repIdentificacaoAR};
    CadastroBensAR bensAR{repBensAR};
    CadastroDividasAR dividasAR{repDividasAR};
    CadastroRebanhoAR rebanhoAR{repRebanhoAR};
    CadastroReceitasDespesasAR receitasDespesasAR{repReceitasDespesasAR};
    CadastroReceitasDespesasExteriorAR receitasDespesasExteriorAR{repReceitasDespesasExteriorAR};
    // resultadoAR is also linked into repIsentos by the constructor, so it must be built before
    // the constructor body runs, as every member is.
    CadastroResultadoAR resultadoAR{repResultadoAR};
    CadastroRendIsentosNaoTributaveis isentos{repIsentos};
    CadastroRendTribExclusiva exclusiva{repExclusiva};
};
