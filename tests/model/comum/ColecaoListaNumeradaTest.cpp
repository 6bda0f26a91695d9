/*
 * Tests the order-number counter of ColecaoListaNumerada and how the in-memory repository keeps
 * one counter per declaration. The counter starts at 0, each request returns the next value, and
 * it refuses to go past the int32 maximum. The repository stores the counter only on Salvar and
 * restores it on Recuperar.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "model/comum/ColecaoListaNumerada.h"
#include "model/comum/IRepositorioLista.h"
#include "tests/apoio/RepositorioListaMemoria.h"

namespace {

struct Linha {
    int32_t Chave = 0;
};

using ColecaoLinhas = ColecaoListaNumerada<Linha*>;
class IRepositorioLinhas : public IRepositorioLista<Linha, IIteratorListaNumerada<Linha*>> {};
using RepositorioLinhas = RepositorioListaMemoria<IRepositorioLinhas, ColecaoLinhas>;

}  // namespace

TEST(ColecaoListaNumerada, ContadorSoCresce)
{
    ColecaoLinhas colecao(std::make_shared<std::vector<Linha*>>());
    // A new counter is 0; each RecuperarProximoNumeroOrdem increments it and returns the new
    // value.
    EXPECT_EQ(colecao.GetUltimoNroOrdem(), 0);
    EXPECT_EQ(colecao.RecuperarProximoNumeroOrdem(), 1);
    EXPECT_EQ(colecao.RecuperarProximoNumeroOrdem(), 2);
    EXPECT_EQ(colecao.GetUltimoNroOrdem(), 2);
    // SetUltimoNroOrdem sets the last number issued, so the next one is 42.
    colecao.SetUltimoNroOrdem(41);
    EXPECT_EQ(colecao.RecuperarProximoNumeroOrdem(), 42);

    // A counter read at the top of the range gives no further number.
    colecao.SetUltimoNroOrdem(std::numeric_limits<int32_t>::max());
    // At the int32 maximum the request throws instead of wrapping, and the counter keeps its
    // value.
    EXPECT_THROW(colecao.RecuperarProximoNumeroOrdem(), EIndiceInvalido);
    EXPECT_EQ(colecao.GetUltimoNroOrdem(), std::numeric_limits<int32_t>::max());
}

TEST(ColecaoListaNumerada, RepositorioEmMemoriaGuardaOContadorAoSalvar)
{
    RepositorioLinhas repositorio("Linhas");
    auto a = std::make_shared<IdDeclaracao>("11144477735");
    auto b = std::make_shared<IdDeclaracao>("52998224725");

    auto iterador = repositorio.Recuperar(a, Ordem::Documento);
    iterador->RecuperarProximoNumeroOrdem();
    iterador->RecuperarProximoNumeroOrdem();
    repositorio.Salvar(a);
    iterador->RecuperarProximoNumeroOrdem();  // not saved

    // Another declaration starts from its own (never saved: 0) counter; coming back reloads the saved one.
    EXPECT_EQ(repositorio.Recuperar(b, Ordem::Documento)->GetUltimoNroOrdem(), 0);
    EXPECT_EQ(repositorio.Recuperar(a, Ordem::Documento)->GetUltimoNroOrdem(), 2);
    // ContadorSalvo reads the stored value by identifier text.
    EXPECT_EQ(repositorio.ContadorSalvo("11144477735"), 2);
}
