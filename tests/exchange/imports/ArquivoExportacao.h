#pragma once
// Helpers of the export-file import tests.

#include <functional>
#include <string>
#include <vector>

#include "tests/apoio/PastaTemporaria.h"

namespace ArquivoExportacao {

// Writes the lines, each ended by CR LF, as the file `nome` of the folder; returns its path.
inline std::string Gravar(const PastaTemporaria& pasta, const std::string& nome, const std::vector<std::string>& linhas)
{
    std::string conteudo;
    for (const std::string& l : linhas)
        conteudo += l + "\r\n";
    pasta.Gravar(nome, conteudo);
    return pasta.Arquivo(nome);
}

// The message of the error the action raises; "" when it raises none.
inline std::string Erro(const std::function<void()>& acao)
{
    try {
        acao();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

} // namespace ArquivoExportacao
