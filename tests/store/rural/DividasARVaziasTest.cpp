#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/comum/Ordem.h"
#include "tests/store/rural/LojaRural.h"

// Saving a side of the rural debts drops its blank debts from the sheet's list as well as from
// the file; the other side keeps what it has.
TEST(DividasARVazias, SalvarTiraAsEmBrancoDaListaDoLado)
{
    LojaRural loja;
    for (bool exterior : {false, true}) {
        for (const char* discriminacao : {"", "BANCO", "  ", "COOPERATIVA"}) {
            auto divida = std::make_unique<DividaAR>();
            divida->SetDiscriminacao(discriminacao);
            loja.dividas->Incluir(loja.a, std::move(divida), exterior);
        }
    }
    loja.dividas->Salvar(loja.a, false);

    std::vector<std::string> brasil;
    auto lista = loja.dividas->Recuperar(loja.a, false, Ordem::Documento);
    for (int i = 0; i < lista->Quantidade(); ++i) brasil.push_back(lista->Obter(i)->GetDiscriminacao());
    EXPECT_EQ(brasil, (std::vector<std::string>{"BANCO", "COOPERATIVA"}));
    EXPECT_EQ(loja.dividas->Recuperar(loja.a, true, Ordem::Documento)->Quantidade(), 4);
}
