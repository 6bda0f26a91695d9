/*
 * Restores each file in turn: it reads the file's key, checks the whole file through
 * VerificarCopia, asks before touching a declaration that already exists, and then hands the
 * restore to SubstituicaoDeclaracao::Executar. It returns how many files were restored, and the
 * caches are cleared on both the normal and the error ending.
 */
#include "exchange/RecuperarCopia.h"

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
    for (const std::string& arquivo : arquivos) {
        try {
            IdDeclaracaoPtr id = importacao_->LerIdDeclaracao(arquivo);
            // A bad record throws here, into the catch, before the user is asked anything.
            importacao_->VerificarCopia(arquivo);
            const bool existe = fachada_->ExisteDeclaracao(id);
            if (existe
                && TMsgErro::Confirmar("Já existe declaração para o CPF %s em sua base de dados. Estas informações serão "
                                       "apagadas caso se opte por restaurar a cópia de segurança. Deseja continuar?",
                                       {id->GetCPFFormatado()})
                       != mrYes) {
                // A refusal releases the importer's file and skips the file uncounted; the later
                // files are still read.
                importacao_->Limpar();
                continue;
            }
            SubstituicaoDeclaracao::Executar(*fachada_, id, existe, [&] { importacao_->RestaurarCopia(arquivo, id); });
            // Counted only once Executar returns without throwing.
            ++restaurados;
        } catch (const std::exception& e) {
            // The files restored so far stay; the rest are not read.
            importacao_->Limpar();
            fachada_->LimparCaches(0);
            TMsgErro::MostrarErro("%s", {e.what()});
            return restaurados;
        }
    }
    fachada_->LimparCaches(0);
    // For example, three files that are all declined return 0 and show no success message.
    if (restaurados > 0)
        TMsgErro::MostrarInformacao("Restauração realizada com sucesso.");
    return restaurados;
}
