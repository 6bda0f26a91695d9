#include "exchange/RecuperarCopia.h"

#include <filesystem>

#include "exchange/IImportacao.h"
#include "exchange/SubstituicaoDeclaracao.h"
#include "model/erros/TMsgErro.h"
#include "model/fachada/IFachadaKIRU.h"

RecuperarCopia::RecuperarCopia(std::shared_ptr<IFachadaKIRU> fachada, std::shared_ptr<IImportacao> importacao)
    : fachada_(std::move(fachada)), importacao_(std::move(importacao))
{
}

int RecuperarCopia::Restaurar(const std::vector<std::string>& arquivos)
{
    int restaurados = 0;
    std::vector<std::string> problemas;
    std::string ultimoErro;
    for (const std::string& arquivo : arquivos) {
        std::string quem = std::filesystem::path(arquivo).filename().string();
        try {
            IdDeclaracaoPtr id = importacao_->LerIdDeclaracao(arquivo);
            quem = "CPF " + id->GetCPFFormatado();
            importacao_->VerificarCopia(arquivo);
            const bool existe = fachada_->ExisteDeclaracao(id);
            if (existe
                && TMsgErro::Confirmar("Já existe declaração para o CPF %s em sua base de dados. Estas informações serão "
                                       "apagadas caso se opte por restaurar a cópia de segurança. Deseja continuar?",
                                       {id->GetCPFFormatado()})
                       != mrYes) {
                importacao_->Limpar();
                continue;
            }
            SubstituicaoDeclaracao::Executar(*fachada_, id, existe, [&] { importacao_->RestaurarCopia(arquivo, id); });
            ++restaurados;
        } catch (const std::exception& e) {
            importacao_->Limpar();
            ultimoErro = e.what();
            problemas.push_back(quem + ": " + e.what());
        }
    }
    fachada_->LimparCaches(0);
    if (problemas.empty()) {
        if (restaurados > 0)
            TMsgErro::MostrarInformacao("Restauração realizada com sucesso.");
    } else if (arquivos.size() == 1) {
        TMsgErro::MostrarErro("%s", {ultimoErro});
    } else {
        std::string texto = "Restauração concluída com problemas:";
        for (const std::string& problema : problemas)
            texto += "\n" + problema;
        TMsgErro::MostrarErro("%s", {texto});
    }
    return restaurados;
}
