#pragma once
// Value texts of the reports.

#include <string>

namespace TextosRelatorio {

// The report money text: thousands separators, two decimals, at most 15 significant digits.
std::string Dinheiro(double valor);
// The summaries' money text (Formatador::FormatarValor).
std::string Valor(double valor);
// The month's name in capitals, "JANEIRO" for 1.
const char* NomeMes(int mes);
// "dd/mm/yyyy" of an informed date, else empty.
std::string Data(double data);
// The document name: masked CPF, "-", the report's name, "-", then the suffix
// ("KIRU 2005" for the declaration, "KIRU2005" for the statements).
std::string NomeDocumento(const std::string& cpfFormatado, const std::string& relatorio, const std::string& sufixo);

}  // namespace TextosRelatorio
