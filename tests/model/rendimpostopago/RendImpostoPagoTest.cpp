/*
 * Tests the record of other income and tax paid for the holder and dependants: defaults, the check
 * applied to each value, the order of the resulting items, derived totals, and the registry and
 * controller flow over a generic in-memory repository. Cases set one value through a pointer to a
 * setter and compare the full item list built by Erro with the labels below.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/rendimpostopago/ControladorRendImpostoPago.h"
#include "tests/apoio/EsperarExcecao.h"
#include "tests/apoio/PendenciaTeste.h"
#include "tests/apoio/RepositorioRegistroMemoria.h"

namespace {

using Setter = void (RendImpostoPago::*)(const double&);

// Sheet and field labels as they appear in the items, with the holder and dependants sheets
// sharing field labels.
const char* const Titular = "Demais Rendimentos e Imposto Pago do Titular";
const char* const Dependentes = "Demais Rendimentos e Imposto Pago dos Dependentes";
const char* const Total = "Total dos Rendimentos Tributáveis Recebidos de Pessoa Física/Exterior";
const char* const Decimo = "13o. salário recebido por dependentes";

}  // namespace

TEST(RendImpostoPago, NovoNaoTemValoresNemPendencias)
{
    RendImpostoPago r;
    EXPECT_EQ(r.GetRendTribPFImpPago(), 0);
    EXPECT_EQ(r.GetRendTribIsenNTribDependentes(), 0);
    EXPECT_EQ(r.CalcularTotalExclusivosTitular(), 0);
    ListaPendencias lista;
    r.VerificarPendencias(lista);
    EXPECT_TRUE(lista.empty());
}

TEST(RendImpostoPago, VerificacaoDeCadaValor)
{
    // Each row sets one value on a fresh record. The holder's 13th salary is reported under the
    // holder sheet but with the dependants' 13th label. 1234.567 and -0.001 raise no item, 1e11
    // exceeds the field size, and the remaining dependants' lines raise nothing when negative.
    const struct {
        const char* caso;
        Setter setter;
        double valor;
        std::vector<Pendencia> esperadas;
    } casos[] = {
        {"13º do titular negativo, rótulo dos dependentes", &RendImpostoPago::SetRendTribExcl13Titular, -10,
         {Erro(Titular, Decimo, "Valor negativo", 0)}},
        {"13º dos dependentes negativo", &RendImpostoPago::SetRendTribExcl13Dependentes, -0.01,
         {Erro(Dependentes, Decimo, "Valor negativo", 0)}},
        {"rendimentos cortados aos centavos", &RendImpostoPago::SetRendTribPFImpPago, 1234.567, {}},
        {"imposto longo demais", &RendImpostoPago::SetImpComplementarPFImpPago, 1e11,
         {Erro(Titular, Total, "Valor informado excede o tamanho do campo", 0)}},
        {"isentos negativos", &RendImpostoPago::SetRendTribIsenNTribPFImpPago, -1, {Erro(Titular, Total, "Valor negativo", 0)}},
        {"exclusivos negativos", &RendImpostoPago::SetRendTribExclPFImpPago, -1, {Erro(Titular, Total, "Valor negativo", 0)}},
        {"menos de um centavo negativo vira zero", &RendImpostoPago::SetRendTribPFImpPago, -0.001, {}},
        // The dependants' lines 01, 02, 03 and 05 are not checked.
        {"dependentes linha 01", &RendImpostoPago::SetRendTribPFImpPagoDependentes, -1, {}},
        {"dependentes linha 02", &RendImpostoPago::SetImpComplementarPFImpPagoDependentes, -1, {}},
        {"dependentes linha 03", &RendImpostoPago::SetRendTribIsenNTribDependentes, -1, {}},
        {"dependentes linha 05", &RendImpostoPago::SetRendTribExclDependentes, -1, {}},
    };
    for (const auto& caso : casos) {
        RendImpostoPago r;
        (r.*caso.setter)(caso.valor);
        ListaPendencias lista;
        r.VerificarPendencias(lista);
        EXPECT_EQ(lista, caso.esperadas) << caso.caso;
    }
}

TEST(RendImpostoPago, OrdemDasVerificacoes)
{
    RendImpostoPago r;
    // All six checked setters get -5. The items come out as four holder totals, then the
    // dependants' 13th, then the holder's 13th, which differs from the setter order.
    for (Setter setter : {&RendImpostoPago::SetRendTribPFImpPago, &RendImpostoPago::SetImpComplementarPFImpPago,
                          &RendImpostoPago::SetRendTribIsenNTribPFImpPago, &RendImpostoPago::SetRendTribExclPFImpPago,
                          &RendImpostoPago::SetRendTribExcl13Titular, &RendImpostoPago::SetRendTribExcl13Dependentes})
        (r.*setter)(-5);
    ListaPendencias lista;
    r.VerificarPendencias(lista);
    const std::vector<Pendencia> esperadas = {
        Erro(Titular, Total, "Valor negativo", 0),       Erro(Titular, Total, "Valor negativo", 0),
        Erro(Titular, Total, "Valor negativo", 0),       Erro(Titular, Total, "Valor negativo", 0),
        Erro(Dependentes, Decimo, "Valor negativo", 0), Erro(Titular, Decimo, "Valor negativo", 0),
    };
    EXPECT_EQ(lista, esperadas);
}

TEST(RendImpostoPago, ValoresDerivados)
{
    RendImpostoPago r;
    // The holder's exclusive total adds the line and the 13th, 100 + 50 = 150. For dependants, the
    // Obter getters return the stored values 0.004 and 7, while the total also adds the 13th.
    r.SetRendTribExclPFImpPago(100);
    r.SetRendTribExcl13Titular(50);
    r.SetRendTribExclDependentes(0.004);
    r.SetRendTribExcl13Dependentes(0.003);
    r.SetRendTribIsenNTribDependentes(7);
    EXPECT_DOUBLE_EQ(r.CalcularTotalExclusivosTitular(), 150);
    EXPECT_DOUBLE_EQ(r.CalcularTotalExclusivosDependentes(), 0.007);  // not cut to cents
    EXPECT_DOUBLE_EQ(r.ObterExclusivosDependentes(), 0.004);
    EXPECT_DOUBLE_EQ(r.ObterIsentosDependentes(), 7);
}

TEST(CadastroRendImpostoPago, RecuperarEditarSalvarEVerificar)
{
    auto repositorio = std::make_shared<RepositorioRegistroMemoria<IRepositorioRendImpostoPago>>("Rendimentos e Imposto Pago");
    // The controller takes ownership of the registry, while the test keeps the raw pointer to call
    // Selecionar, Recuperar and VerificarPendencias; that pointer is valid only while controlador
    // lives.
    auto* cadastro = new CadastroRendImpostoPago(repositorio);
    ControladorRendImpostoPago controlador{std::unique_ptr<CadastroRendImpostoPago>(cadastro)};
    auto id = std::make_shared<IdDeclaracao>("11144477735");

    // Saving before any retrieval throws, with the repository name in both halves of the message.
    EsperarExcecao<ERepositorioXMLError>(
        [&] { controlador.SalvarRendImpostoPago(id); },
        "Repositório XML - Salvar Rendimentos e Imposto Pago antes de Recuperar Rendimentos e Imposto Pago");

    // Selecionar reports true for this id, and retrieval through the controller returns the object
    // the registry holds.
    EXPECT_TRUE(cadastro->Selecionar(id));
    RendImpostoPago* r = controlador.RecuperarRendImpostoPago(id);
    EXPECT_EQ(cadastro->Recuperar(id), r);  // the same cached record
    r->SetRendTribExcl13Titular(-10);
    controlador.SalvarRendImpostoPago(id);
    // The saved copy keeps the negative value, and the item for it comes from VerificarPendencias,
    // not from saving.
    EXPECT_EQ(repositorio->Salvo(id->IDDeclaracao()).GetRendTribExcl13Titular(), -10);

    ListaPendencias lista;
    cadastro->VerificarPendencias(id, lista);
    EXPECT_EQ(lista, (ListaPendencias{Erro(Titular, Decimo, "Valor negativo", 0)}));
}
