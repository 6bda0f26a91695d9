// A change of several sheets made atomically: nothing reaches the disk until it ends, then one
// write of the one document it changed; a change of two documents is refused; a failure in it
// puts the declaration in memory back as it was, sheets included.

#include <gtest/gtest.h>

#include <memory>
#include <sys/wait.h>
#include <unistd.h>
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
    // One file written whole: open, lock, write, sync, close, rename, then its folder synced.
    EXPECT_EQ(ChamadasArquivo::Feitas(), 9);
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

// An asset added and the capital-gains statement emptied in one change: two documents, whose two
// writes a failure or a kill could cut apart. The change is refused before any file call, so
// with a failure or a kill at any call the disk holds the declaration as it was, and memory
// goes back to it too.
TEST_F(AlteracaoAtomicaTeste, MudancaDeDoisDocumentosEhRecusada)
{
    fachada->RecuperarDeclaracao(id);
    fachada->RecuperarTransportesGanhoCapital(id);
    fachada->SalvarArquivoGanhosCapital(id);
    const std::string dec = Dec();
    const std::string gc = pasta.Ler(DeclaracaoDisco::Arquivo("GC", A));
    const auto mudar = [&] {
        IncluirBem("SALA");
        fachada->SalvarBens(id);
        fachada->ExcluirGanhosCapital(id);
        fachada->SalvarArquivoGanhosCapital(id);
    };
    for (const bool morrer : {false, true}) {
        for (int qual = 0; qual < 8; ++qual) {
            SCOPED_TRACE(std::to_string(qual) + (morrer ? " morte" : " falha"));
            const pid_t filho = ::fork();
            if (filho == 0) {
                ChamadasArquivo falha(qual, EIO, morrer);
                try {
                    fachada->AlterarAtomicamente(id, mudar);
                } catch (const ERepositorioXMLError&) {
                    ::_exit(ChamadasArquivo::Feitas() == 0 && Bens() == 1 ? 10 : 11);
                }
                ::_exit(12);
            }
            int estado = 0;
            ASSERT_EQ(::waitpid(filho, &estado, 0), filho);
            EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 10) << estado;
            EXPECT_EQ(Dec(), dec);
            EXPECT_EQ(pasta.Ler(DeclaracaoDisco::Arquivo("GC", A)), gc);
        }
    }
    EXPECT_THROW(fachada->AlterarAtomicamente(id, mudar), ERepositorioXMLError);
    EXPECT_EQ(Bens(), 1);
    fachada.reset();
    FachadaKIRU::LiberarInstancia();
    fachada = FabricaKIRU::ObterFachada();
    fachada->RecuperarDeclaracao(id);
    EXPECT_EQ(Bens(), 1);
}
