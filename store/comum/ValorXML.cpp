#include "store/comum/ValorXML.h"

#include <charconv>
#include <cmath>

#include "model/util/Datas.h"
#include "model/util/TClasseStr.h"

namespace {

bool IgualSemCaixa(std::string_view texto, std::string_view minusculo)
{
    if (texto.size() != minusculo.size()) return false;
    for (size_t i = 0; i < texto.size(); ++i) {
        const char c = (texto[i] >= 'A' && texto[i] <= 'Z') ? static_cast<char>(texto[i] - 'A' + 'a') : texto[i];
        if (c != minusculo[i]) return false;
    }
    return true;
}

}  // namespace

std::string_view ValorXML::Aparar(std::string_view texto)
{
    while (!texto.empty() && texto.front() == ' ') texto.remove_prefix(1);
    while (!texto.empty() && texto.back() == ' ') texto.remove_suffix(1);
    return texto;
}

std::string ValorXML::Numero(double valor)
{
    if (!std::isfinite(valor) || valor == 0) return "0";
    // Fifteen significant digits: d.dddddddddddddde±x
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(valor), std::chars_format::scientific, 14);
    const std::string_view texto(buf, static_cast<size_t>(r.ptr - buf));
    const size_t e = texto.find('e');
    std::string digitos;
    for (char c : texto.substr(0, e))
        if (c != '.') digitos += c;
    while (digitos.size() > 1 && digitos.back() == '0') digitos.pop_back();
    std::string_view textoExpoente = texto.substr(e + 1);
    if (!textoExpoente.empty() && textoExpoente.front() == '+') textoExpoente.remove_prefix(1);
    int expoente = 0;
    std::from_chars(textoExpoente.data(), textoExpoente.data() + textoExpoente.size(), expoente);

    std::string saida = valor < 0 ? "-" : "";
    if (expoente < -5 || expoente >= 15) {
        saida += digitos.substr(0, 1);
        if (digitos.size() > 1) saida += "," + digitos.substr(1);
        return saida + "E" + std::to_string(expoente);
    }
    if (expoente < 0) return saida + "0," + std::string(static_cast<size_t>(-expoente - 1), '0') + digitos;
    const size_t inteiros = static_cast<size_t>(expoente) + 1;
    if (digitos.size() <= inteiros) return saida + digitos + std::string(inteiros - digitos.size(), '0');
    return saida + digitos.substr(0, inteiros) + "," + digitos.substr(inteiros);
}

bool ValorXML::LerNumero(std::string_view texto, double& valor)
{
    // One decimal separator, "," or "."; a text holding both is not a number of ours.
    std::string comVirgula(texto);
    const size_t ponto = comVirgula.find('.');
    if (ponto != std::string::npos) {
        if (comVirgula.find(',') != std::string::npos) return false;
        comVirgula[ponto] = ',';
    }
    double lido = 0;
    if (!Numeros::Ler(comVirgula, lido) || !std::isfinite(lido)) return false;
    valor = lido;
    return true;
}

std::string ValorXML::Data(double data)
{
    return Datas::ParaTexto(data);
}

bool ValorXML::LerData(std::string_view texto, double& data)
{
    return !Aparar(texto).empty() && Datas::LerTexto(texto, data);
}

bool ValorXML::LerBooleanoSemCaixa(std::string_view texto, bool& valor)
{
    if (IgualSemCaixa(texto, "true")) {
        valor = true;
        return true;
    }
    if (IgualSemCaixa(texto, "false")) {
        valor = false;
        return true;
    }
    return false;
}

std::string ValorXML::SimNao(uint8_t valor)
{
    return TClasseStr::ConverterSimNaoParaTexto(valor);
}

uint8_t ValorXML::LerSimNao(const std::string& texto)
{
    return TClasseStr::ConverterTextoParaSimNao(texto);
}
