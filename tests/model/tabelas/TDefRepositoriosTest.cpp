/*
 * Checks how TDefRepositorios reads a table definition, a comma-separated string whose first item
 * is the table's name and whose later items are field widths. It also checks how
 * RepositorioTabelasArquivo turns that definition into offsets that LerCampo uses to slice a
 * record line.
 */
#include "model/tabelas/TDefRepositorios.h"
#include "model/tabelas/arquivo/RepositorioTabelasArquivo.h"

#include <gtest/gtest.h>

namespace {

TEST(TDefRepositorios, PartesDaDefinicao)
{
    // The name is trimmed of surrounding spaces. With no comma, the whole string is the name.
    EXPECT_EQ(TDefRepositorios::GetNomeRepositorio(" UFs ,2,20"), "UFs");
    EXPECT_EQ(TDefRepositorios::GetNomeRepositorio("Ceps"), "Ceps");
    // The name counts as field 1, so "Representacoes,3,25,25,40" has 5 fields.
    EXPECT_EQ(TDefRepositorios::GetNumeroCampos("Representacoes,3,25,25,40"), 5);
    EXPECT_EQ(TDefRepositorios::GetNumeroCampos("Ceps"), 1);
    // Field 1 is the name and has width 0. A position past the list, such as 6, also gives 0.
    EXPECT_EQ(TDefRepositorios::GetTamanhoCampo("Representacoes,3,25,25,40", 1), 0);
    EXPECT_EQ(TDefRepositorios::GetTamanhoCampo("Representacoes,3,25,25,40", 2), 3);
    EXPECT_EQ(TDefRepositorios::GetTamanhoCampo("Representacoes,3,25,25,40", 5), 40);
    EXPECT_EQ(TDefRepositorios::GetTamanhoCampo("Representacoes,3,25,25,40", 6), 0);
    // A width that is not a number ("a") or is negative gives 0, while " 7 " reads as 7 despite
    // its spaces.
    EXPECT_EQ(TDefRepositorios::GetTamanhoCampo("X,3,a,-1, 7 ", 3), 0);
    EXPECT_EQ(TDefRepositorios::GetTamanhoCampo("X,3,a,-1, 7 ", 4), 0);
    EXPECT_EQ(TDefRepositorios::GetTamanhoCampo("X,3,a,-1, 7 ", 5), 7);
}

TEST(TDefRepositorios, AsDezesseteTabelasETamanhosDeLinha)
{
    const std::pair<int, const char*> nomes[] = {
        {TDefRepositorios::UFs, "UFs"}, {TDefRepositorios::OcupPrincipal2, "OcupPrincipal2"},
        {TDefRepositorios::TipoLogradouros, "TipoLogradouros"}, {TDefRepositorios::Ceps, "Ceps"}};
    for (const auto& [tabela, nome] : nomes)
        EXPECT_EQ(TDefRepositorios::GetNomeRepositorio(TDefRepositorios::GetDefinicao(tabela)), nome);

    std::vector<int> deslocamentos;
    // The widths 3, 25, 25 and 40 add up to 93, and each offset is the running sum: field 3 starts
    // at 3, field 4 at 28, field 5 at 53.
    EXPECT_EQ(RepositorioTabelasArquivo::MontarDeslocamentos(
                  TDefRepositorios::GetDefinicao(TDefRepositorios::Representacoes), deslocamentos),
              94);
    EXPECT_EQ(deslocamentos, (std::vector<int>{0, 0, 3, 28, 53, 93}));
    // Field 3 starts at offset 3 and is 25 wide, but the line ends first, so the slice stops at
    // "Lisboa".
    EXPECT_EQ(TDefRepositorios::LerCampo("123Lisboa", deslocamentos, 3), "Lisboa");
    // Field 4 starts at 28, past the line's end, so nothing is read; field 1 has width 0, and
    // field 6 does not exist.
    EXPECT_EQ(TDefRepositorios::LerCampo("123Lisboa", deslocamentos, 4), "");
    EXPECT_EQ(TDefRepositorios::LerCampo("123Lisboa", deslocamentos, 1), "");
    EXPECT_EQ(TDefRepositorios::LerCampo("123Lisboa", deslocamentos, 6), "");
}

} // namespace
