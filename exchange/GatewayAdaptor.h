#pragma once
// The online payment of a transmitted declaration: its address is built from the recorded file,
// its receipt file and the key as a coded parameter string, written into a small page "url.htm"
// that redirects to it, and the page is opened with the desktop's browser (an opener given by the
// caller, since this layer has no windows).

#include <functional>
#include <string>

#include "model/comum/IdDeclaracao.h"

class GatewayAdaptor {
public:
    // Opens a local page in the browser; false when it could not.
    using Abridor = std::function<bool(const std::string& pagina)>;

    // The authority's home page and the payment service's address (before the parameters).
    static const char* const PaginaKLT;
    static const char* const ServicoPagamento;
    // The fixed values of the coding: the eight-digit constant, the tags closing parts 1 to 6 and
    // part 7, and the four digits that follow the state code.
    static const char* const Constante;
    static const char* const Etiquetas[6];
    static const char* const EtiquetaFinal;
    static const char* const TextoFixo;

    // The receipt's GATEWAY flag (1: the coded address is allowed).
    static int ObterGateway(const std::string& recibo);
    // The receipt number of a recorded file whose receipt file is beside it: the file's NR_HASH.
    static std::string ObterNumeroRecibo(const std::string& declaracao);

    // The seven coded parts joined, from the checked declaration and receipt files.
    static std::string MontarParametros(const std::string& declaracao, const IdDeclaracao& id);
    static std::string EnderecoPagamento(const std::string& declaracao, const IdDeclaracao& id);
    // The redirecting page's text, lines ended by CR LF.
    static std::string Pagina(const std::string& endereco);

    // Writes "url.htm" into the program folder and opens it; false when the browser did not
    // open it. EInternetInvalido when the page cannot be written.
    static bool AbrirPagina(const std::string& endereco, const std::string& pastaPrograma, const Abridor& abrir);
    // The payment page, or the authority's home page; EInternetInvalido when not opened.
    static void AbrirPagamento(const std::string& declaracao, const IdDeclaracao& id, const std::string& pastaPrograma,
                               const Abridor& abrir);
    static void AbrirPaginaKLT(const std::string& pastaPrograma, const Abridor& abrir);

    // The coding helpers: upper-case hexadecimal without leading zeros ("" for 0); each character
    // as "0" and its decimal code; cut or padded with "0" on the left to 13 characters.
    static std::string Hex(unsigned long long numero);
    static std::string Codigos(const std::string& texto);
    static std::string Pad13(const std::string& texto);
};
