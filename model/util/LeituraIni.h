#pragma once
// Reading a key of any ini file with the settings file's rules (sections and keys compared
// without case, quotes dropped, Windows-1252 text taken as such); "" when the file, the
// section or the key is missing.

#include <string>

namespace LeituraIni {

std::string LerTexto(const std::string& caminho, const std::string& chave, const std::string& secao);

} // namespace LeituraIni
