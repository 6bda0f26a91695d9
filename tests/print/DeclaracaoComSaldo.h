#pragma once
// Declarations of known balance in a temporary data folder with the program's tables: a
// legal-entity income of 40.000,00 taxes 5.923,10 in the full model, and the tax withheld sets
// the balance.

#include <filesystem>
#include <memory>
#include <string>

#include "model/declaracao/Declaracao.h"
#include "model/fachada/FachadaKIRU.h"
#include "store/fabrica/FabricaKIRU.h"
#include "tests/apoio/DeclaracaoDisco.h"
#include "tests/apoio/PastaDados.h"
#include "tests/apoio/PastaTemporaria.h"

class DeclaracaoComSaldo {
public:
    DeclaracaoComSaldo()
    {
        std::filesystem::create_directory_symlink(KIRU_SOURCE_DIR "/TabelasBase", pasta.Inicial() + "/TabelasBase");
        fachada = FabricaKIRU::ObterFachada();
    }
    ~DeclaracaoComSaldo()
    {
        fachada.reset();
        FachadaKIRU::LiberarInstancia();
    }

    // A saved declaration whose balance is the given one (0: no income), with `quotas` chosen.
    IdDeclaracaoPtr Criar(const std::string& cpf, const std::string& nome, double saldo, int quotas)
    {
        IdDeclaracaoPtr id = DeclaracaoDisco::Chave(cpf, nome);
        Declaracao* declaracao = fachada->RecuperarDeclaracao(id);
        if (saldo != 0) {
            auto rendimento = std::make_unique<RendPJ>();
            rendimento->SetCGCCPF("33000167000101");
            rendimento->SetNomeFontePagadora("FONTE PAGADORA");
            rendimento->SetRendimentoPJ(40000);
            rendimento->SetImpostoRetidoFonte(5923.10 - saldo);
            fachada->IncluirRendimentoPJ(id, std::move(rendimento), false);
            fachada->SalvarRendimentosPJ(id, false);
        }
        Contribuinte* contribuinte = fachada->RecuperarContribuinte(id);
        contribuinte->GetEndereco().SetDDDFone("61");
        contribuinte->GetEndereco().SetNumeroFone("32221234");
        fachada->SalvarContribuinte(id);
        declaracao->SetNumeroQuotas(quotas);
        fachada->SalvarDeclaracao(id);
        return id;
    }

    PastaDados pasta;
    PastaTemporaria saida;
    std::shared_ptr<IFachadaKIRU> fachada;
};
