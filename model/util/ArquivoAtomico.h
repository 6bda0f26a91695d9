#pragma once
// Whole-file writes that never leave half a file: the content goes to a temporary file
// in the same folder, is flushed to disk and then renamed over the target.

#include <string>
#include <string_view>

class ArquivoAtomico {
public:
    // False (and the old file untouched) when any step fails.
    static bool Gravar(const std::string& caminho, std::string_view conteudo);
    // The whole file; false when it cannot be read.
    static bool Ler(const std::string& caminho, std::string& conteudo);
};
