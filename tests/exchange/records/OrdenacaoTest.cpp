// The order of the capital-gain and currency-variation records.

#include <gtest/gtest.h>

#include "exchange/records/FabricaDeclaracaoCentralTXT.h"
#include "exchange/records/FabricaGanhoCapital.h"
#include "exchange/records/FabricaGravacaoVCambial.h"
#include "exchange/records/TRegistroVCTXT.h"

namespace {

// Builds a TRegistroVCTXT of the given type and sets each named field's text; fields not listed
// are left as the record was created.
std::unique_ptr<TRegistroTXT> VC(const char* tipo, std::initializer_list<std::pair<const char*, const char*>> campos)
{
    auto r = std::make_unique<TRegistroVCTXT>(1, tipo);
    for (const auto& [nome, valor] : campos)
        r->ObterCampo(nome).SetConteudo(valor);
    return r;
}

std::unique_ptr<TRegistroTXT> GC(const char* tipo, std::initializer_list<std::pair<const char*, const char*>> campos)
{
    // Same as VC, for records made by FabricaDeclaracaoCentralTXT::CriarRegistro.
    auto r = FabricaDeclaracaoCentralTXT::CriarRegistro(1, tipo);
    for (const auto& [nome, valor] : campos)
        r->ObterCampo(nome).SetConteudo(valor);
    return r;
}

} // namespace

TEST(Ordenacao, ParcelasPorDataComoDataEVendasPorPaisEMoeda)
{
    using F = FabricaGravacaoVCambial;
    // 15/01/2004 comes before 01/12/2004, although its text is greater.
    auto janeiro = VC("72", {{"CD_ORIGEM", "1"}, {"NR_ITEM", "9"}, {"DT_RECPARC", "15012004"}, {"NR_ORDEM", "1"}});
    auto dezembro = VC("72", {{"CD_ORIGEM", "1"}, {"NR_ITEM", "1"}, {"DT_RECPARC", "01122004"}, {"NR_ORDEM", "1"}});
    // janeiro sorts first although its NR_ITEM is 9 against 1, so the date decides here before the
    // item does.
    EXPECT_EQ(F::CompararRegistros(*janeiro, *dezembro), -1);
    EXPECT_EQ(F::CompararRegistros(*dezembro, *janeiro), 1);
    auto mista = VC("72", {{"CD_ORIGEM", "3"}, {"NR_ITEM", "1"}, {"DT_RECPARC", "01012004"}, {"NR_ORDEM", "1"}});
    // mista has the earliest date but CD_ORIGEM 3, and dezembro with origin 1 still comes first,
    // so the origin is compared before the date.
    EXPECT_EQ(F::CompararRegistros(*dezembro, *mista), -1);
    auto euro = VC("76", {{"PAIS", "ALEMANH"}, {"NM_MOEDA", "EURO"}, {"NR_ITEM", "2"}});
    auto dolar = VC("76", {{"PAIS", "ESTADOS"}, {"NM_MOEDA", "DOLAR"}, {"NR_ITEM", "1"}});
    // ALEMANH precedes ESTADOS even though euro's NR_ITEM 2 is the larger, so the country outranks
    // the item.
    EXPECT_EQ(F::CompararRegistros(*euro, *dolar), -1);
    EXPECT_EQ(F::CompararRegistros(*VC("78", {}), *VC("78", {})), 0);
    // Records of different types order by type: 71 against 70 gives 1.
    EXPECT_EQ(F::CompararRegistros(*VC("71", {}), *VC("70", {})), 1);
}

TEST(Ordenacao, GanhosDeCapitalPorTipoNaturezaItemEMes)
{
    using F = FabricaGanhoCapital;
    auto imovel2 = GC("63", {{"CD_NATUR", "1"}, {"NR_ITEM", "2"}});
    auto participacao1 = GC("63", {{"CD_NATUR", "3"}, {"NR_ITEM", "1"}});
    // Nature 1 sorts before nature 3 even with item 2 against item 1.
    EXPECT_EQ(F::CompararRegistros(*imovel2, *participacao1), -1);
    auto marco = GC("66", {{"CD_NATUR", "1"}, {"NR_ITEM", "1"}, {"NR_MES", "3"}});
    auto fevereiro = GC("66", {{"CD_NATUR", "1"}, {"NR_ITEM", "1"}, {"NR_MES", "2"}});
    // Nature and item are equal, so the month decides: March after February gives 1.
    EXPECT_EQ(F::CompararRegistros(*marco, *fevereiro), 1);
    // Rows of one item compare equal (the sort keeps their order).
    EXPECT_EQ(F::CompararRegistros(*GC("64", {{"NR_ITEM", "1"}}), *GC("64", {{"NR_ITEM", "1"}})), 0);
    EXPECT_EQ(F::CompararRegistros(*GC("67", {}), *GC("60", {})), 1);
}
