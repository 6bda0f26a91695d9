/*
 * Imports last year's declaration files into the store, one file at a time. For each file, it
 * checks the extension, reads the key, asks before replacing a declaration already in the store,
 * and runs the import inside SubstituicaoDeclaracao. An invalid file is reported and skipped, and
 * any other error ends the whole run with no key. The result is the key to open: none after a
 * batch with successes or after a success message, and otherwise the last key imported, or the
 * last key the user declined to replace.
 */
#include "exchange/ImportaExercicioAnterior.h"

#include <filesystem>

#include "exchange/IImportacao.h"
#include "exchange/SubstituicaoDeclaracao.h"
#include "model/erros/Excecoes.h"
#include "model/erros/TMsgErro.h"
#include "model/fachada/IFachadaKIRU.h"
#include "model/texto/Utf8.h"

namespace fs = std::filesystem;

ImportaExercicioAnterior::ImportaExercicioAnterior(std::shared_ptr<IFachadaKIRU> fachada, std::shared_ptr<IImportacao> importacao)
    : fachada_(std::move(fachada)), importacao_(std::move(importacao))
{
}

IdDeclaracaoPtr ImportaExercicioAnterior::Importar(const std::vector<std::string>& arquivos, bool mostrarMensagem)
{
    // The member ocupado is optional; the lambda skips it when it is empty.
    auto Ocupado = [this](bool sim) {
        if (ocupado)
            ocupado(sim);
    };
    IdDeclaracaoPtr ultimo;
    IdDeclaracaoPtr importado;
    int importados = 0;
    for (const std::string& arquivo : arquivos) {
        const std::string extensao = fs::path(arquivo).extension().string();
        // Only the upper-case extensions pass, so "x.dec" is reported as not a declaration.
        if (extensao != ".DEC" && extensao != ".DBK") {
            TMsgErro::MostrarInformacao("O arquivo %s não é uma declaração!", {fs::path(arquivo).filename().string()});
            continue;
        }
        try {
            Ocupado(true);
            IdDeclaracaoPtr id = importacao_->LerIdDeclaracaoAnterior(arquivo);
            const bool existe = fachada_->ExisteDeclaracao(id);
            if (existe) {
                Ocupado(false);
                // After a refusal, this key stays the one to open, and Limpar discards what
                // reading the key loaded.
                ultimo = id;
                if (TMsgErro::Confirmar("Já existe a declaração %s para o CPF %s no seu microcomputador. Se importar os "
                                        "dados %s, as informações existentes serão substituídas.%lDeseja importar os "
                                        "dados %s e perder os %sjá digitados ?",
                                        {"do exercício de 2005", id->GetCPFFormatado(), "de 2004", "da declaração de 2004",
                                         "dados "})
                    != mrYes) {
                    importacao_->Limpar();
                    continue;
                }
                Ocupado(true);
            }
            // A failed import leaves the store as it was and gives no key to open.
            ultimo.reset();
            SubstituicaoDeclaracao::Executar(*fachada_, id, existe,
                                             [&] { importacao_->ImportarDeclaracaoAnterior(arquivo, id); });
            // Only a completed import sets the key again and counts toward the result.
            ultimo = id;
            importado = id;
            ++importados;
            Ocupado(false);
        } catch (const EInvalido& e) {
            Ocupado(false);
            importacao_->Limpar();
            TMsgErro::MostrarErro("Erro: %s na importação da declaração do arquivo %s", {std::string(e.what()), arquivo});
        } catch (const std::exception& e) {
            Ocupado(false);
            importacao_->Limpar();
            fachada_->LimparCaches(0);
            TMsgErro::MostrarErro("%s", {std::string(e.what())});
            return nullptr;
        }
    }
    fachada_->LimparCaches(0);
    if (importados > 0) {
        // With several files, a single summary message is shown and no key is returned.
        if (arquivos.size() > 1) {
            TMsgErro::MostrarInformacao("Importação de declarações realizada com sucesso.");
            return nullptr;
        }
        if (mostrarMensagem) {
            TMsgErro::MostrarInformacao("Importação da declaração de %s, CPF: %s, realizada com sucesso.",
                                        {std::string(Utf8::Aparar(importado->GetNome())), importado->GetCPFFormatado()});
            return nullptr;
        }
    }
    return ultimo;
}
