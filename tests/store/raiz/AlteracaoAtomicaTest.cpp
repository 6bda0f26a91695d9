// A change of several sheets made atomically: nothing reaches the disk until it ends, then one
// write of each document it changed; a failure in it puts the declaration in memory back as it
// was, sheets included.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "model/bens/Bem.h"
#include "model/comum/Ordem.h"
#include "model/erros/Excecoes.h"
#include "model/fachada/FachadaKIRU.h"
#include "model/identificacao/Contribuinte.h"
#include "store/fabrica/FabricaKIRU.h"
#include "tests/apoio/ChamadasArquivo.h"
#include "tests/apoio/DeclaracaoDisco.h"
#include "tests/apoio/PastaDados.h"

namespace {

const std::string A = "11144477735";
const std::string B = "52998224725";

class AlteracaoAtomicaTeste : public ::testing::Test {
protected:
    AlteracaoAtomicaTeste()
    {
        fachada->RecuperarDeclaracao(DeclaracaoDisco::Chave(B));
        fachada->RecuperarDeclaracao(id);
        fachada->RecuperarBens(id, Ordem::Documento);
        IncluirBem("CASA");
        fachada->SalvarBens(id);
    }
    ~AlteracaoAtomicaTeste() override
    {
        fachada.reset();
        FachadaKIRU::LiberarInstancia();
    }

    void IncluirBem(const std::string& discriminacao)
    {
        auto bem = std::make_unique<Bem>();
        bem->SetCodigo("11");
        bem->SetDiscriminacao(discriminacao);
        fachada->IncluirBem(id, std::move(bem));
    }
    int Bens() { return fachada->RecuperarBens(id, Ordem::Documento)->Quantidade(); }
    std::string Dec() const { return pasta.Ler(DeclaracaoDisco::Arquivo("DEC", A)); }

    PastaDados pasta;
    std::shared_ptr<IFachadaKIRU> fachada = FabricaKIRU::ObterFachada();
    IdDeclaracaoPtr id = DeclaracaoDisco::Chave(A);
};

} // namespace

TEST_F(AlteracaoAtomicaTeste, UmaGravacaoNoFim)
{
    const std::string antes = Dec();
    ChamadasArquivo contar;
    fachada->AlterarAtomicamente(id, [&] {
        IncluirBem("SALA");
        fachada->SalvarBens(id);
        fachada->RecuperarContribuinte(id)->GetEndereco().SetNumero("77");
        fachada->SalvarContribuinte(id);
        EXPECT_EQ(Dec(), antes);
        EXPECT_EQ(ChamadasArquivo::Feitas(), 0);
    });
    // One file written whole: open, write, sync, close, rename, then its folder synced.
    EXPECT_EQ(ChamadasArquivo::Feitas(), 8);
    EXPECT_NE(Dec(), antes);
    fachada.reset();
    FachadaKIRU::LiberarInstancia();
    fachada = FabricaKIRU::ObterFachada();
    fachada->RecuperarDeclaracao(id);
    EXPECT_EQ(Bens(), 2);
    EXPECT_EQ(fachada->RecuperarContribuinte(id)->GetEndereco().GetNumero(), "77");
}

TEST_F(AlteracaoAtomicaTeste, FalhaNoMeioDeixaTudoComoEstava)
{
    // An unsaved change of a sheet made before is saved first: it is no part of the change.
    IncluirBem("SALA");
    EXPECT_THROW(fachada->AlterarAtomicamente(id,
                                              [&] {
                                                  IncluirBem("LOJA");
                                                  fachada->SalvarBens(id);
                                                  fachada->RecuperarContribuinte(id)->GetEndereco().SetNumero("77");
                                                  fachada->SalvarContribuinte(id);
                                                  throw std::runtime_error("falha");
                                              }),
                 std::runtime_error);
    EXPECT_NE(Dec().find("SALA"), std::string::npos);
    EXPECT_EQ(Dec().find("LOJA"), std::string::npos);
    EXPECT_EQ(Bens(), 2);
    EXPECT_EQ(fachada->RecuperarContribuinte(id)->GetEndereco().GetNumero(), "");
    fachada.reset();
    FachadaKIRU::LiberarInstancia();
    fachada = FabricaKIRU::ObterFachada();
    fachada->RecuperarDeclaracao(id);
    EXPECT_EQ(Bens(), 2);
}

TEST_F(AlteracaoAtomicaTeste, OutraDeclaracaoNaoPodeSerAbertaNoMeio)
{
    const std::string antes = Dec();
    EXPECT_THROW(fachada->AlterarAtomicamente(id,
                                              [&] {
                                                  IncluirBem("LOJA");
                                                  fachada->SalvarBens(id);
                                                  fachada->RecuperarBens(DeclaracaoDisco::Chave(B), Ordem::Documento);
                                              }),
                 ERepositorioXMLError);
    EXPECT_THROW(fachada->AlterarAtomicamente(id, [&] { fachada->AlterarAtomicamente(id, [] {}); }), ERepositorioXMLError);
    EXPECT_EQ(Dec(), antes);
    EXPECT_EQ(Bens(), 1);
}
