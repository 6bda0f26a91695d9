#pragma once
// Paths of the program's files and folders.

#include <string>

class TArqTools {
public:
    // The reference-table folder of the settings, the table's name and ".txt"
    // (tabela is one of the TDefRepositorios enumerators).
    static std::string ObterCaminhoTabela(int tabela);
};
