/*
 * Tests the estate executor record: its pending items, its CPF mask removal, and its path through
 * the controller to an in-memory repository. Items are all errors under the "Espólio" ficha. An
 * empty record yields none, and once any field is filled, blank CPF or name is reported.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/inventariante/ControladorInventariante.h"
#include "tests/apoio/RepositorioRegistroMemoria.h"

namespace {

Inventariante Registro(const std::string& cpf, const std::string& nome, const std::string& endereco)
{
    // Only CPF, name and address are set; every other field keeps its default.
    Inventariante inventariante;
    inventariante.SetCPFInventariante(cpf);
    inventariante.SetNomeInventariante(nome);
    inventariante.SetEndInventariante(endereco);
    return inventariante;
}

}  // namespace

TEST(Inventariante, Pendencias)
{
    const char* const kCPF = "N.º do CPF do Inventariante";
    const char* const kNome = "Nome do Inventariante";
    const struct {
        const char* caso;
        Inventariante registro;
        std::vector<std::pair<const char*, const char*>> esperado;  // field, message (all errors)
    } casos[] = {
        {"vazio", Registro("", "", ""), {}},
        {"só endereço", Registro("", "", "RUA X"), {{kCPF, "Número de inscrição no CPF em branco"}}},
        {"CPF sem nome", Registro("111.444.777-35", "", ""), {{kNome, "Falta nome do inventariante"}}},
        {"completo", Registro("11144477735", "BELTRANO DE TAL", "RUA X"), {}},
        {"nome de espólio", Registro("11144477735", "ESPOLIO DE FULANO", ""),
         {{kNome, "Na declaração de espólio, deve ser informado o nome do contribuinte, sem a palavra ESPÓLIO"}}},
        {"CPF errado e nome de uma parte", Registro("11144477736", "BELTRANO", ""),
         {{kCPF, "Número de inscrição no CPF inválido"}, {kNome, "Nome tem menos de 2 partes"}}},
    };
    for (const auto& caso : casos) {
        ListaPendencias lista;
        caso.registro.VerificarPendencias(lista);
        ASSERT_EQ(lista.size(), caso.esperado.size()) << caso.caso;
        for (size_t i = 0; i < lista.size(); ++i) {
            EXPECT_TRUE(lista[i].EhErro) << caso.caso;
            EXPECT_EQ(lista[i].Campo, caso.esperado[i].first) << caso.caso;
            EXPECT_EQ(lista[i].Mensagem, caso.esperado[i].second) << caso.caso;
            EXPECT_EQ(lista[i].Ficha, "Espólio");
            EXPECT_EQ(lista[i].Item, 0);
        }
    }
}

TEST(Inventariante, CPFComMascaraGuardaOnzeDigitos)
{
    Inventariante inventariante;
    inventariante.SetCPFInventariante("111.444.777-35");
    EXPECT_EQ(inventariante.GetCPFInventariante(), "11144477735");
}

TEST(Inventariante, RegistroDaDeclaracao)
{
    auto repositorio = std::make_shared<RepositorioRegistroMemoria<IRepositorioInventariante>>("Inventariante");
    auto cadastro = std::make_unique<CadastroInventariantes>(repositorio);
    // The raw pointer is kept before the cadastro moves into the controller, so the test can still
    // call VerificarPendencias on it.
    CadastroInventariantes* registro = cadastro.get();
    ControladorInventariante controlador(std::move(cadastro));
    auto id = std::make_shared<IdDeclaracao>("11144477735");
    controlador.RecuperarInventariante(id)->SetEndInventariante("RUA X");
    ListaPendencias lista;
    registro->VerificarPendencias(id, lista);
    // With only the address filled, the single item is the blank CPF.
    EXPECT_EQ(lista.size(), 1u);
    controlador.SalvarInventariante(id);
    // The saved copy in the repository carries the address set through the controller's retrieved
    // record.
    EXPECT_EQ(repositorio->Salvo("11144477735").GetEndInventariante(), "RUA X");
}
