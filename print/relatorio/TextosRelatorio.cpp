#include "print/relatorio/TextosRelatorio.h"

#include "model/util/Datas.h"
#include "model/util/Formatador.h"
#include "model/util/Numeros.h"
#include "model/util/Validador.h"

namespace TextosRelatorio {

std::string Dinheiro(double valor)
{
    return Numeros::Formatar(valor, 2, true, 15);
}

std::string Valor(double valor)
{
    return Formatador::FormatarValor(valor);
}

std::string Data(double data)
{
    return Validador::EhDataPreenchida(data) ? Datas::ParaTexto(data) : std::string();
}

std::string NomeDocumento(const std::string& cpfFormatado, const std::string& relatorio, const std::string& sufixo)
{
    return cpfFormatado + "-" + relatorio + "-" + sufixo;
}

}  // namespace TextosRelatorio
