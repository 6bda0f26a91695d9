/*
 * A state machine over entrada_ (the characters typed), valor_ (their value), and acumulador_ with
 * operador_ (the pending operation). novaEntrada_ tells the next digit or comma to start a fresh
 * number. Almost every key ends by rebuilding visor_ through MostrarValor as a right-aligned text
 * of 12 digits with '.' grouping and ',' decimals. The only other texts it takes are the error
 * texts and the cleared zero. Calcular applies the pending operator and resets all state on an
 * error. Steps append lines to fita_, which RetirarLinhasFita hands over and empties.
 */
#include "widgets/TCalculadora.h"

#include "model/texto/Numeros.h"
#include "widgets/TFormatoNumerico.h"

#include <cfloat>
#include <cmath>

const char* const TCalculadora::VisorErro = "        Erro";
const char* const TCalculadora::VisorErroDivisao = "      Erro/0";
const char* const TCalculadora::VisorOverflow = "    Overflow";
const char* const TCalculadora::VisorUnderflow = "   Underflow";

namespace {

const size_t kDigitosVisor = 12;

std::string Agrupar(const std::string& inteiros)
{
    std::string r = inteiros;
    // Dots go in every three digits from the right: "1234567" becomes "1.234.567".
    for (int i = static_cast<int>(r.size()) - 3; i > 0; i -= 3)
        r.insert(static_cast<size_t>(i), ".");
    return r;
}

std::string SemZerosFinais(std::string decimais)
{
    while (!decimais.empty() && decimais.back() == '0')
        decimais.pop_back();
    return decimais;
}

} // namespace

TCalculadora::TCalculadora()
{
    MostrarResultado();
}

std::vector<std::string> TCalculadora::RetirarLinhasFita()
{
    std::vector<std::string> r;
    // Swapping leaves the tape empty, so each line is handed over once.
    r.swap(fita_);
    return r;
}

void TCalculadora::MostrarResultado()
{
    MostrarValor(false);
}

void TCalculadora::MostrarValor(bool digitando)
{
    // Only the magnitude is formatted; the minus sign is put back at the end.
    const std::string fixo = Numeros::Formatar(std::fabs(valor_), 9, false, 18);
    const size_t ponto = fixo.find(',');
    const std::string inteiros = fixo.substr(0, ponto);
    // Eleven or more integer digits, or an exponent form, cannot fit: the error text shows and the
    // next digit starts a new number.
    if (inteiros.size() >= 11 || fixo.find('E') != std::string::npos) {
        visor_ = VisorErro;
        visorNegativo_ = false;
        novaEntrada_ = true;
        return;
    }
    // Decimals allowed: 12 less the integer digits once there are 3 or more, else 9. So 1234 keeps
    // 8 decimals and 12 keeps 9.
    const size_t permitidas = inteiros.size() >= 3 ? kDigitosVisor - inteiros.size() : 9;
    std::string decimais = fixo.substr(ponto + 1, permitidas);
    bool virgula;
    // While typing, exactly the decimals typed after the comma show, trailing zeros included
    // ("3,10" keeps two); with no comma typed, none show.
    if (digitando) {
        const size_t pv = entrada_.find(',');
        virgula = pv != std::string::npos;
        if (virgula)
            decimais = decimais.substr(0, entrada_.size() - pv - 1);
        else
            decimais.clear();
    } else {
        // Results: Livre drops trailing zeros, Fixa2 keeps 2, Nenhuma and Fixa4 keep 4; no
        // decimals left means no comma.
        if (casas_ == TCasas::Livre)
            decimais = SemZerosFinais(decimais);
        else
            decimais = decimais.substr(0, casas_ == TCasas::Fixa2 ? 2 : 4);
        virgula = !decimais.empty();
    }
    std::string texto = Agrupar(inteiros);
    if (virgula)
        texto += "," + decimais;
    size_t separadores = 0;
    for (char c : texto)
        if (c == '.' || c == ',')
            ++separadores;
    // The width is 12 digit columns plus one per separator. A longer text keeps its rightmost
    // characters, and a shorter one is padded with spaces on the left.
    const size_t largura = kDigitosVisor + separadores;
    if (texto.size() > largura)
        texto = texto.substr(texto.size() - largura);
    texto.insert(0, largura - texto.size(), ' ');
    visorNegativo_ = valor_ < 0;
    // The minus takes the first padding space; when the text fills the width, it is put in front
    // and the last character is dropped to keep the width.
    if (visorNegativo_) {
        if (texto[0] == ' ')
            texto[0] = '-';
        else
            texto = "-" + texto.substr(0, texto.size() - 1);
    }
    visor_ = texto;
}

void TCalculadora::ValorDaEntrada()
{
    std::string s;
    for (char c : entrada_)
        if ((c >= '0' && c <= '9') || c == '-' || c == ',')
            s += c;
    // Only digits, '-' and ',' reach the conversion; a failed conversion makes the value 0.
    long double v = 0;
    valor_ = TFormatoNumerico::Converter(s, v) ? v : 0;
}

void TCalculadora::Digito(int digito)
{
    const bool virgula = entrada_.find(',') != std::string::npos;
    // A number being typed is limited to 10 characters without a comma, or 14 with one (the comma
    // counted).
    if (!novaEntrada_ && ((!virgula && entrada_.size() >= 10) || (virgula && entrada_.size() >= 14)))
        return;
    // The first digit after an operator, a result or an error discards the previous entry.
    if (novaEntrada_) {
        entrada_.clear();
        valor_ = 0;
        novaEntrada_ = false;
    }
    entrada_ += static_cast<char>('0' + digito);
    ValorDaEntrada();
    MostrarValor(true);
}

void TCalculadora::Virgula()
{
    // A second comma, or a comma after 11 characters, is refused.
    if (!novaEntrada_ && (entrada_.size() >= 11 || entrada_.find(',') != std::string::npos))
        return;
    if (novaEntrada_) {
        // A comma that starts a number writes "0,".
        entrada_ = "0";
        valor_ = 0;
        novaEntrada_ = false;
    }
    entrada_ += ',';
    MostrarValor(true);
}

bool TCalculadora::Calcular()
{
    const char* erro = nullptr;
    long double r = 0;
    switch (operador_) {
    case '+': r = acumulador_ + valor_; break;
    case '-': r = acumulador_ - valor_; break;
    case 'x': r = acumulador_ * valor_; break;
    case '/':
        if (valor_ == 0)
            erro = VisorErroDivisao;
        else
            r = acumulador_ / valor_;
        break;
    default: erro = VisorErro; break;
    }
    // An infinite result shows Overflow, NaN shows Erro, and a non-zero result below LDBL_MIN
    // shows Underflow.
    if (!erro) {
        if (std::isinf(r))
            erro = VisorOverflow;
        else if (std::isnan(r))
            erro = VisorErro;
        else if (r != 0 && std::fabs(r) < LDBL_MIN)
            erro = VisorUnderflow;
    }
    rotuloOperador_ = 0;
    // An error clears entry, value, accumulator and pending operator, but not memory, so the next
    // key starts from nothing.
    if (erro) {
        visor_ = erro;
        visorNegativo_ = false;
        novaEntrada_ = true;
        entrada_.clear();
        valor_ = 0;
        acumulador_ = 0;
        operador_ = 0;
        Fita("** Erro **");
        return false;
    }
    valor_ = r;
    entrada_ = TFormatoNumerico::FormatarGeral(valor_);
    MostrarValor(false);
    return true;
}

void TCalculadora::Operacao(char operador)
{
    // Chaining: with a new number typed, the pending operation runs first, so "2 + 3 +" leaves 5
    // in the accumulator. An operator pressed twice in a row only replaces the pending one.
    if (operador_ && !novaEntrada_) {
        Fita(visor_ + " " + operador_);
        const bool ok = Calcular();
        Fita(visor_ + " =");
        if (!ok)
            return;
    }
    acumulador_ = valor_;
    operador_ = operador;
    Fita(visor_ + " " + operador);
    rotuloOperador_ = operador;
    novaEntrada_ = true;
    MostrarValor(false);
}

void TCalculadora::Resultado()
{
    // With no pending operator, "=" just ends the entry as a result.
    if (operador_) {
        Fita(visor_ + " ");
        const bool ok = Calcular();
        Fita(visor_ + " =");
        if (!ok)
            return;
    }
    operador_ = 0;
    novaEntrada_ = true;
    MostrarValor(false);
}

void TCalculadora::LimpaTudo()
{
    // AC on an already cleared calculator also clears memory, so a second AC does MC.
    if (entrada_.empty() && acumulador_ == 0 && !operador_) {
        memoria_ = 0;
        memoriaEmUso_ = false;
    }
    entrada_.clear();
    valor_ = 0;
    acumulador_ = 0;
    operador_ = 0;
    novaEntrada_ = false;
    rotuloOperador_ = 0;
    visor_ = "           0";
    visorNegativo_ = false;
    Fita("0C");
}

void TCalculadora::Limpa()
{
    // CE after an operator drops only the operator and keeps the accumulator and value; CE with
    // nothing pending acts as AC.
    if (novaEntrada_) {
        if (operador_) {
            operador_ = 0;
            rotuloOperador_ = 0;
        } else {
            LimpaTudo();
        }
        return;
    }
    // While typing, CE removes the last character and recomputes the value.
    if (!entrada_.empty()) {
        entrada_.pop_back();
        ValorDaEntrada();
        MostrarValor(false);
    }
}

void TCalculadora::TrocaSinal()
{
    valor_ = -valor_;
    entrada_ = TFormatoNumerico::FormatarGeral(valor_);
    MostrarValor(true);
    Fita(visor_ + " =");
}

void TCalculadora::LimpaMemoria()
{
    memoria_ = 0;
    memoriaEmUso_ = false;
}

void TCalculadora::OperacaoMemoria(char sinal)
{
    memoria_ += sinal == '-' ? -valor_ : valor_;
    memoriaEmUso_ = true;
    Fita(visor_ + " M");
}

void TCalculadora::RecuperaMemoria()
{
    // MR when the value already equals memory clears memory instead, so MR pressed twice acts as
    // MC.
    if (valor_ != memoria_) {
        valor_ = memoria_;
        entrada_ = TFormatoNumerico::FormatarGeral(valor_);
        novaEntrada_ = true;
        MostrarValor(false);
    } else {
        LimpaMemoria();
    }
    Fita(visor_ + " M");
}

void TCalculadora::SetCasasDecimais(TCasas casas)
{
    casas_ = casas;
    MostrarValor(false);
}

bool TCalculadora::Tecla(char tecla)
{
    // Lower-case letters are folded so "c", "s" and "m" work too.
    if (tecla >= 'a' && tecla <= 'z')
        tecla = static_cast<char>(tecla - 'a' + 'A');
    // After "M", only the next key is read as a memory command; any other key is refused, and the
    // prefix ends either way.
    if (prefixoM_) {
        prefixoM_ = false;
        switch (tecla) {
        case '+': OperacaoMemoria('+'); return true;
        case '-': OperacaoMemoria('-'); return true;
        case 'C': LimpaMemoria(); return true;
        case 'R': RecuperaMemoria(); return true;
        default: return false;
        }
    }
    switch (tecla) {
    case 8: Limpa(); return true;
    case 13:
    case '=': Resultado(); return true;
    // '*' becomes 'x', the operator Calcular multiplies with.
    case '*': Operacao('x'); return true;
    case '+':
    case '-':
    case '/': Operacao(tecla); return true;
    case ',':
    case '.': Virgula(); return true;
    case 'C': LimpaTudo(); return true;
    case 'S': TrocaSinal(); return true;
    case 'M': prefixoM_ = true; return true;
    default:
        if (tecla >= '0' && tecla <= '9') {
            Digito(tecla - '0');
            return true;
        }
        return false;
    }
}
