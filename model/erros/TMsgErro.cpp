#include "model/erros/TMsgErro.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iostream>
#include <optional>

#include "model/texto/Numeros.h"
#include "model/texto/Utf8.h"

// Returned in place of the whole message, not appended to it.
const char* const TMsgErro::FalhaFormatacao = "Argumento de formatação da função FmtMsgErr inválido";

namespace {

// Null until DefinirApresentador installs one; every box in the program reads this same pointer.
std::shared_ptr<IApresentadorMensagens> apresentador;

bool EhDigito(char c) { return c >= '0' && c <= '9'; }

// Pads with spaces up to largura as measured by Utf8::Comprimento; a text already that long is
// returned unchanged, never cut. Example: "ab" at width 5 with aEsquerda true gives "ab" plus
// three spaces; with false the spaces go in front.
std::string Preencher(const std::string& texto, int largura, bool aEsquerda)
{
    const size_t n = Utf8::Comprimento(texto);
    if (largura <= 0 || n >= static_cast<size_t>(largura))
        return texto;
    const std::string brancos(static_cast<size_t>(largura) - n, ' ');
    return aEsquerda ? texto + brancos : brancos + texto;
}

// Scientific notation with precisao significant digits (one before the comma, precisao-1 after)
// and at least three exponent digits. Example: 1234.5 at precisao 3: to_chars gives "1.23e+03",
// returned as "1,23E+003".
std::string Cientifico(long double v, int precisao)
{
    char buf[80];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, precisao - 1);
    std::string t(buf, r.ptr);
    const size_t e = t.find('e');
    std::string mantissa = t.substr(0, e);
    for (char& c : mantissa)
        if (c == '.')
            c = ',';
    // In scientific form to_chars always writes a sign after the 'e', so e+1 is the sign and e+2
    // starts the digits.
    const char sinal = t[e + 1];
    std::string exp = t.substr(e + 2);
    if (exp.size() < 3)
        exp.insert(0, 3 - exp.size(), '0');
    return mantissa + "E" + sinal + exp;
}

// General notation with precisao significant digits; in exponent form the plus sign and the
// exponent's leading zeros are dropped. Example: 1e20 at precisao 15 gives "1e+20", returned as
// "1E20"; 1.5e-7 gives "1,5E-7"; 0.5 gives "0,5".
std::string Geral(long double v, int precisao)
{
    char buf[80];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, precisao);
    std::string t(buf, r.ptr);
    const size_t e = t.find('e');
    std::string mantissa = t.substr(0, e);
    for (char& c : mantissa)
        if (c == '.')
            c = ',';
    // Fixed notation has no exponent, and substr(0, npos) above already took the whole text.
    if (e == std::string::npos)
        return mantissa;
    const char sinal = t[e + 1];
    std::string exp = t.substr(e + 2);
    while (exp.size() > 1 && exp.front() == '0')
        exp.erase(0, 1);
    return mantissa + "E" + (sinal == '-' ? "-" : "") + exp;
}

// Fills the placeholders of formato with the arguments; nothing when they do not fit.
std::optional<std::string> Formatar(const std::string& formato, const ArgumentosMsg& argumentos)
{
    std::string saida;
    // Index of the next argument to consume; an "n:" index moves it, and later placeholders
    // without an index continue from there.
    size_t proximo = 0;
    const size_t n = formato.size();
    size_t i = 0;

    // Reads an optional number at i: "*" consumes the next argument, which must be an integer;
    // otherwise decimal digits, rejected above 100000 so the value cannot grow unbounded. No
    // digits leaves numero empty and still succeeds.
    const auto lerNumero = [&](std::optional<long long>& numero) -> bool {
        numero.reset();
        if (i < n && formato[i] == '*') {
            ++i;
            if (proximo >= argumentos.size() || !argumentos[proximo].Inteiro())
                return false;
            numero = *argumentos[proximo++].Inteiro();
            return true;
        }
        long long v = 0;
        bool algum = false;
        for (; i < n && EhDigito(formato[i]); ++i) {
            algum = true;
            v = v * 10 + (formato[i] - '0');
            if (v > 100000)
                return false;
        }
        if (algum)
            numero = v;
        return true;
    };

    while (i < n) {
        const char c = formato[i++];
        if (c != '%') {
            saida += c;
            continue;
        }
        // A lone "%" at the end of the format fails the whole format.
        if (i >= n)
            return std::nullopt;
        if (formato[i] == '%') {
            saida += '%';
            ++i;
            continue;
        }
        std::optional<long long> numero, largura, precisao;
        bool aEsquerda = false;
        // The first number is an argument index when a ":" follows, otherwise it is the width.
        // Example: "%1:s" uses argument 1; "%5s" pads to five.
        if (!lerNumero(numero))
            return std::nullopt;
        if (i < n && formato[i] == ':') {
            ++i;
            // An index without digits, as in "%:s", means index 0.
            proximo = static_cast<size_t>(numero.value_or(0));
            numero.reset();
        }
        // "-" and a width can follow only an index or an empty start; in "%5-s" the width is
        // already read, so "-" is taken as the type and the format fails.
        if (!numero) {
            if (i < n && formato[i] == '-') {
                aEsquerda = true;
                ++i;
            }
            if (!lerNumero(numero))
                return std::nullopt;
        }
        largura = numero;
        if (i < n && formato[i] == '.') {
            ++i;
            if (!lerNumero(precisao))
                return std::nullopt;
            // A bare "." means precision 0.
            if (!precisao)
                precisao = 0;
        }
        // Running out of arguments fails the format instead of printing the placeholder.
        if (i >= n || proximo >= argumentos.size())
            return std::nullopt;
        char tipo = formato[i++];
        // Type letters are case-insensitive.
        if (tipo >= 'A' && tipo <= 'Z')
            tipo = static_cast<char>(tipo - 'A' + 'a');
        const ArgumentoMsg& arg = argumentos[proximo++];
        std::string texto;
        switch (tipo) {
        case 'd':
        case 'u':
        case 'x': {
            if (!arg.Inteiro())
                return std::nullopt;
            const long long v = *arg.Inteiro();
            // %u and %x reject negatives; %d puts a minus before the zero-padded digits.
            if (tipo != 'd' && v < 0)
                return std::nullopt;
            // Negating in unsigned arithmetic keeps the magnitude of the most negative long long
            // representable.
            const unsigned long long absoluto =
                v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
            char buf[32];
            const auto r = std::to_chars(buf, buf + sizeof buf, absoluto, tipo == 'x' ? 16 : 10);
            std::string digitos(buf, r.ptr);
            if (tipo == 'x')
                for (char& d : digitos)
                    if (d >= 'a' && d <= 'f')
                        d = static_cast<char>(d - 'a' + 'A');
            // For integers the precision is a minimum digit count. Example: "%.4d" with -7 gives
            // "-0007"; "%x" with 255 gives "FF".
            if (precisao && digitos.size() < static_cast<size_t>(*precisao))
                digitos.insert(0, static_cast<size_t>(*precisao) - digitos.size(), '0');
            texto = (v < 0 ? "-" : "") + digitos;
            break;
        }
        case 'e':
        case 'f':
        case 'g':
        case 'n':
        case 'm': {
            if (!arg.Real())
                return std::nullopt;
            const long double v = *arg.Real();
            if (tipo == 'e' || tipo == 'g') {
                // For %e and %g precision counts significant digits, 15 by default, clamped to
                // 1..18; non-finite values go to Numeros::Formatar instead of to_chars.
                const int p = static_cast<int>(std::clamp<long long>(precisao.value_or(15), 1, 18));
                if (!std::isfinite(v))
                    texto = Numeros::Formatar(v, 0, false);
                else
                    texto = tipo == 'e' ? Cientifico(v, p) : Geral(v, p);
            } else {
                // For %f, %n and %m precision counts decimal places, 2 by default, clamped to
                // 0..18; only %n and %m pass true to Numeros::Formatar.
                const int casas = static_cast<int>(std::clamp<long long>(precisao.value_or(2), 0, 18));
                if (tipo == 'm') {
                    const std::string numero = Numeros::Formatar(std::fabs(v), casas, true);
                    // The minus goes before "R$ " and appears only when Numeros::Formatar itself
                    // puts one on the signed value at these places.
                    const bool negativo = v < 0 && Numeros::Formatar(v, casas, true).front() == '-';
                    texto = std::string(negativo ? "-" : "") + "R$ " + numero;
                } else {
                    texto = Numeros::Formatar(v, casas, tipo == 'n');
                }
            }
            break;
        }
        case 's':
            if (!arg.Texto())
                return std::nullopt;
            // For %s precision is the maximum length kept, cut through Utf8::Cortar.
            texto = precisao ? Utf8::Cortar(*arg.Texto(), static_cast<size_t>(*precisao)) : *arg.Texto();
            break;
        default:
            return std::nullopt;
        }
        // The width applies to every type after conversion; a zero or missing width leaves the
        // text as is.
        saida += Preencher(texto, static_cast<int>(largura.value_or(0)), aEsquerda);
    }
    return saida;
}

} // namespace

// The swap leaves the previous presenter in novo, which is returned so the caller can put it back
// later.
std::shared_ptr<IApresentadorMensagens> TMsgErro::DefinirApresentador(
    std::shared_ptr<IApresentadorMensagens> novo)
{
    std::swap(apresentador, novo);
    return novo;
}

std::string TMsgErro::FmtMsgErr(const std::string& formato, const ArgumentosMsg& argumentos)
{
    std::string texto = formato;
    // Runs before the format pass, so Formatar never sees "%l", whose 'l' would fail as a type.
    for (size_t pos; (pos = texto.find("%l")) != std::string::npos;)
        texto.replace(pos, 2, "\r");
    texto = std::string(Utf8::Aparar(texto));
    // Any mismatch returns FalhaFormatacao directly, skipping the final-punctuation step below.
    if (!argumentos.empty()) {
        const auto formatado = Formatar(texto, argumentos);
        if (!formatado)
            return FalhaFormatacao;
        texto = *formatado;
    }
    // An empty result stays empty with no full stop. Example: "Salvo" becomes "Salvo.", "Salvar?"
    // is kept, and "Fim^" becomes "Fim".
    if (!texto.empty()) {
        const char ultimo = texto.back();
        if (ultimo == '^')
            texto.pop_back();
        else if (ultimo != '!' && ultimo != '.' && ultimo != ':' && ultimo != '?')
            texto += '.';
    }
    return texto;
}

std::string TMsgErro::TituloDoTipo(TipoDialogo tipo)
{
    switch (tipo) {
    case TipoDialogo::Aviso: return "Aviso";
    case TipoDialogo::Erro: return "Erro";
    case TipoDialogo::Informacao: return "Informação";
    case TipoDialogo::Confirmacao: return "Confirmação";
    case TipoDialogo::Personalizado: break;
    }
    // Personalizado has no caption of its own and falls back to this fixed one.
    return "KIRU2005";
}

BotaoPedido TMsgErro::Botao(BotaoDialogo botao)
{
    switch (botao) {
    case BotaoDialogo::Sim: return {botao, "&Sim", mrYes};
    case BotaoDialogo::Nao: return {botao, "&Não", mrNo};
    case BotaoDialogo::Ok: return {botao, "Ok", mrOk};
    case BotaoDialogo::Cancelar: break;
    }
    return {BotaoDialogo::Cancelar, "Cancelar", mrCancel};
}

// Takes the Yes caption's length plus 2, but when that is below the Cancel caption's length, takes
// that length plus 2. Example: "Sim" (3) and "Cancelar" (8): 5 < 8, so 10; "Confirmar envio" (15)
// and "Voltar" (6) give 17.
int TMsgErro::AcrescimoLargura(const std::string& rotuloSim, const std::string& rotuloCancelar)
{
    const int sim = static_cast<int>(Utf8::Comprimento(rotuloSim));
    const int cancelar = static_cast<int>(Utf8::Comprimento(rotuloCancelar));
    int w = sim + 2;
    if (w < cancelar)
        w = cancelar + 2;
    return w;
}

PedidoDialogo TMsgErro::Montar(const std::string& texto, const std::string& titulo, TipoDialogo tipo,
                               const std::vector<BotaoDialogo>& botoes, bool focarProximo,
                               int contextoAjuda)
{
    PedidoDialogo p;
    p.Texto = texto;
    // An empty caption falls back to TituloDoTipo.
    p.Titulo = titulo.empty() ? TituloDoTipo(tipo) : titulo;
    p.Tipo = tipo;
    for (BotaoDialogo b : botoes)
        p.Botoes.push_back(Botao(b));
    // The default button is OK when there is one, otherwise Yes, otherwise the first.
    int padrao = -1;
    // OK is searched across all buttons before Yes is, so OK wins even when Yes comes earlier in
    // the list.
    for (BotaoDialogo preferido : {BotaoDialogo::Ok, BotaoDialogo::Sim})
        for (size_t i = 0; i < p.Botoes.size() && padrao < 0; ++i)
            if (p.Botoes[i].Botao == preferido)
                padrao = static_cast<int>(i);
    p.BotaoPadrao = padrao < 0 ? 0 : padrao;
    p.FocarProximo = focarProximo;
    p.ContextoAjuda = contextoAjuda;
    return p;
}

int TMsgErro::Mostrar(const PedidoDialogo& pedido)
{
    if (!apresentador) {
        std::cerr << pedido.Titulo << ": " << pedido.Texto << '\n';
        return mrNone;
    }
    return apresentador->Exibir(pedido);
}

int TMsgErro::ExibirDialogo(const std::string& texto, const std::string& titulo, TipoDialogo tipo,
                            const std::vector<BotaoDialogo>& botoes, bool focarProximo, int contextoAjuda)
{
    return Mostrar(Montar(texto, titulo, tipo, botoes, focarProximo, contextoAjuda));
}

void TMsgErro::MostrarErro(const std::string& mensagem, const ArgumentosMsg& argumentos)
{
    ExibirDialogo(FmtMsgErr(mensagem, argumentos), "", TipoDialogo::Erro, {BotaoDialogo::Ok}, false, 0);
}

void TMsgErro::MostrarAviso(const std::string& mensagem, const ArgumentosMsg& argumentos)
{
    ExibirDialogo(FmtMsgErr(mensagem, argumentos), "", TipoDialogo::Aviso, {BotaoDialogo::Ok}, false, 0);
}

void TMsgErro::MostrarInformacao(const std::string& mensagem, const ArgumentosMsg& argumentos)
{
    ExibirDialogo(FmtMsgErr(mensagem, argumentos), "", TipoDialogo::Informacao, {BotaoDialogo::Ok}, false,
                  0);
}

void TMsgErro::MostrarAtencao(const std::string& mensagem, const ArgumentosMsg& argumentos)
{
    // Differs from MostrarAviso only in its fixed caption.
    ExibirDialogo(FmtMsgErr(mensagem, argumentos), "Atenção", TipoDialogo::Aviso, {BotaoDialogo::Ok}, false,
                  0);
}

int TMsgErro::Confirmar(const std::string& mensagem, const ArgumentosMsg& argumentos)
{
    return ExibirDialogo(FmtMsgErr(mensagem, argumentos), "", TipoDialogo::Confirmacao,
                         {BotaoDialogo::Sim, BotaoDialogo::Nao}, false, 0);
}

int TMsgErro::ConfirmarOkCancelar(const std::string& mensagem, const ArgumentosMsg& argumentos)
{
    // Uses the Information type rather than Confirmacao; OK becomes the default button.
    return ExibirDialogo(FmtMsgErr(mensagem, argumentos), "", TipoDialogo::Informacao,
                         {BotaoDialogo::Ok, BotaoDialogo::Cancelar}, false, 0);
}

int TMsgErro::ConfirmarComRotulos(const std::string& mensagem, const ArgumentosMsg& argumentos,
                                  const std::string& titulo, bool focarProximo, int contextoAjuda,
                                  const std::string& rotuloSim, const std::string& rotuloCancelar)
{
    PedidoDialogo p = Montar(FmtMsgErr(mensagem, argumentos), titulo, TipoDialogo::Informacao,
                             {BotaoDialogo::Sim, BotaoDialogo::Cancelar}, focarProximo, contextoAjuda);
    // Montar kept the order given, so Yes is at 0 and Cancel at 1; only the captions change, and
    // the modal results stay mrYes and mrCancel.
    p.Botoes[0].Rotulo = rotuloSim;
    p.Botoes[1].Rotulo = rotuloCancelar;
    p.AcrescimoLargura = AcrescimoLargura(rotuloSim, rotuloCancelar);
    return Mostrar(p);
}
