/*
 * Formats the values and names the reports print, mostly by delegating to the model's number and
 * date formatting.
 */
#include "print/relatorio/TextosRelatorio.h"

#include "model/comum/Validador.h"
#include "model/texto/Numeros.h"
#include "model/util/Datas.h"
#include "model/util/Formatador.h"

namespace TextosRelatorio {

std::string Dinheiro(double valor)
{
    return Numeros::Formatar(valor, 2, true, 15);
}

std::string Valor(double valor)
{
    return Formatador::FormatarValor(valor);
}

const char* NomeMes(int mes)
{
    static const char* const nomes[] = {"JANEIRO", "FEVEREIRO", "MARÇO",    "ABRIL",   "MAIO",     "JUNHO",
                                        "JULHO",   "AGOSTO",    "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};
    // Expects mes from 1 to 12; month 1 reads the first entry.
    return nomes[mes - 1];
}

std::string Data(double data)
{
    // A date the validator does not treat as filled prints as empty text.
    return Validador::EhDataPreenchida(data) ? Datas::ParaTexto(data) : std::string();
}

std::string NomeDocumento(const std::string& cpfFormatado, const std::string& relatorio, const std::string& sufixo)
{
    // With relatorio "Renda Variável" and sufixo "KIRU2005", the CPF text is followed by "-Renda
    // Variável-KIRU2005".
    return cpfFormatado + "-" + relatorio + "-" + sufixo;
}

}  // namespace TextosRelatorio
