#pragma once
// A test over a temporary data folder and the store the program makes on it, with what the
// tests of kept states do on it: start the program again, make a declaration, add a good and
// read the first good back.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/bens/Bem.h"
#include "model/comum/Ordem.h"
#include "model/fachada/FachadaKIRU.h"
#include "store/fabrica/FabricaKIRU.h"
#include "tests/apoio/DeclaracaoDisco.h"
#include "tests/apoio/PastaDados.h"

class ProgramaSobreDados : public ::testing::Test {
protected:
    ~ProgramaSobreDados() override
    {
        fachada.reset();
        FachadaKIRU::LiberarInstancia();
    }

    // A new start of the program: the start-up clean-up, then a new store.
    void Reiniciar()
    {
        fachada.reset();
        FachadaKIRU::LiberarInstancia();
        FabricaKIRU::ArrumarPartida();
        fachada = FabricaKIRU::ObterFachada();
    }

    void Criar(const std::string& cpf)
    {
        IdDeclaracaoPtr id = DeclaracaoDisco::Chave(cpf);
        fachada->RecuperarDeclaracao(id);
        fachada->SalvarDeclaracao(id);
    }

    void IncluirBem(const std::string& cpf, const std::string& discriminacao)
    {
        IdDeclaracaoPtr id = fachada->RecuperarIdDeclaracao(cpf);
        fachada->RecuperarBens(id, Ordem::Documento);
        auto bem = std::make_unique<Bem>();
        bem->SetCodigo("11");
        bem->SetDiscriminacao(discriminacao);
        fachada->IncluirBem(id, std::move(bem));
        fachada->SalvarBens(id);
    }

    // The description of the first good of `cpf`'s declaration as the store reads it; "" when
    // it is not listed, the store's message when it cannot be read.
    std::string PrimeiroBem(const std::string& cpf)
    {
        try {
            IdDeclaracaoPtr id = fachada->RecuperarIdDeclaracao(cpf);
            if (!id) return "";
            auto bens = fachada->RecuperarBens(id, Ordem::Documento);
            return bens->Quantidade() > 0 ? bens->Obter(0)->GetDiscriminacao() : "";
        } catch (const std::exception& e) {
            return e.what();
        }
    }

    PastaDados pasta;
    std::shared_ptr<IFachadaKIRU> fachada = FabricaKIRU::ObterFachada();
};
