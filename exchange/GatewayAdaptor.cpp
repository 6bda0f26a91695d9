/*
 * Builds the coded parameter string of the online payment address from a recorded declaration file
 * and the receipt file beside it, then opens that address through a small local redirect page.
 * MontarParametros verifies the declaration, takes its hash and checks the receipt against the key
 * before it reads the quota count, state and tax in cents from the DR record. It fills a gateway
 * record (type 9) with these values and takes its CRC. Seven parts follow, each in hexadecimal or
 * as character codes, with a tag appended and the whole cut to 100 characters; the seventh is the
 * hexadecimal byte sum of the first six. EnderecoPagamento puts the service address in front,
 * Pagina wraps it in a redirecting page, and AbrirPagina writes that page as "url.htm" and hands
 * it to the caller's opener.
 */
#include "exchange/GatewayAdaptor.h"

#include <filesystem>

#include "exchange/records/FabricaDeclaracaoCentralTXT.h"
#include "exchange/records/HashAdaptor.h"
#include "exchange/RepositorioDeclaracaoCentralTXT.h"
#include "model/erros/Excecoes.h"
#include "model/util/ArquivoAtomico.h"

namespace {

constexpr int TipoDeclaracao = 1;
constexpr int TipoRecibo = 6;
constexpr int TipoGateway = 9;
constexpr size_t TamanhoParte = 100;


std::string Recibo(const std::string& declaracao)
{
    // The receipt sits beside the declaration under the same name with the last extension
    // replaced, e.g. "A/X.DEC" gives "A/X.REC".
    return std::filesystem::path(declaracao).replace_extension(".REC").string();
}

// The number written by a text of digits (at most 19 of them).
unsigned long long Numero(const std::string& digitos)
{
    // Digits are read left to right, so "0042" gives 42 and leading zeros are lost; an empty text
    // gives 0 and any non-digit throws EInvalido.
    unsigned long long valor = 0;
    for (char c : digitos) {
        if (c < '0' || c > '9')
            throw EInvalido("Valor inválido para o pagamento: " + digitos);
        valor = valor * 10 + static_cast<unsigned long long>(c - '0');
    }
    return valor;
}

std::string Parte(const std::string& texto, const char* etiqueta)
{
    // The tag is appended before the cut, so a text of 99 characters keeps only the tag's first
    // letter, and a text of 100 or more loses the tag entirely.
    return (texto + etiqueta).substr(0, TamanhoParte);
}

} // namespace

const char* const GatewayAdaptor::Constante = "31415926";
const char* const GatewayAdaptor::Etiquetas[6] = {"kq", "wd", "mz", "tb", "hx", "pj"};
const char* const GatewayAdaptor::EtiquetaFinal = "v";
const char* const GatewayAdaptor::TextoFixo = "2005";
const char* const GatewayAdaptor::PaginaKLT = "http://www.klt.gov.br";
const char* const GatewayAdaptor::ServicoPagamento = "https://pagamento.klt.gov.br/pir2005/grxpf2005.asp?parametros=";

std::string GatewayAdaptor::Hex(unsigned long long numero)
{
    static const char Digitos[] = "0123456789ABCDEF";
    std::string texto;
    // Each remainder is put in front of the earlier ones, so 255 gives "F" and then "FF".
    for (; numero > 0; numero /= 16)
        texto.insert(texto.begin(), Digitos[numero % 16]);
    return texto;
}

std::string GatewayAdaptor::Codigos(const std::string& texto)
{
    std::string codigos;
    // The byte is taken as unsigned, so "AB" gives "065066" and a byte above 127 gives four
    // characters, e.g. 195 gives "0195".
    for (unsigned char c : texto)
        codigos += "0" + std::to_string(static_cast<int>(c));
    return codigos;
}

std::string GatewayAdaptor::Pad13(const std::string& texto)
{
    // For example, "42" becomes eleven zeros followed by "42", and a text of 15 characters keeps
    // its first 13.
    return texto.size() >= 13 ? texto.substr(0, 13) : std::string(13 - texto.size(), '0') + texto;
}

int GatewayAdaptor::ObterGateway(const std::string& recibo)
{
    RepositorioDeclaracaoCentralTXT repositorio(nullptr, TipoRecibo, nullptr, recibo);
    const auto rc = repositorio.ObterRegistroRC();
    // A receipt file without an RC record is refused here, before any field is read.
    if (!rc)
        throw EInvalido("Registro com as informações do recibo de entrega não encontrado.\rO recibo não será impresso.");
    return static_cast<int>(rc->Inteiro("GATEWAY"));
}

std::string GatewayAdaptor::ObterNumeroRecibo(const std::string& declaracao)
{
    // This call is made for its exception: a receipt without an RC record stops the lookup before
    // the declaration's NR_HASH is read.
    ObterGateway(Recibo(declaracao));
    return RepositorioDeclaracaoCentralTXT(nullptr, TipoDeclaracao, nullptr, declaracao).GetNrHash();
}

std::string GatewayAdaptor::MontarParametros(const std::string& declaracao, const IdDeclaracao& id)
{
    RepositorioDeclaracaoCentralTXT arquivo(nullptr, TipoDeclaracao, nullptr, declaracao);
    // The file is verified before its hash is taken, and the receipt is checked against the key
    // before the DR record is read; a throw at any of these steps means no address is built.
    arquivo.Verificar();
    const std::string h = arquivo.CalcularHash();
    RepositorioDeclaracaoCentralTXT(nullptr, TipoRecibo, nullptr, Recibo(declaracao)).VerificarRecibo(id);

    const auto dr = arquivo.ObterRegistroDR();
    if (!dr)
        throw EInvalido("Arquivo de leitura inválido - " + declaracao);
    const std::string quotas = std::to_string(dr->Inteiro("NR_QUOTAS"));
    const std::string uf = dr->ObterCampo("SG_UF").GetConteudoFormatado();
    // The tax to pay in cents is the field's own digits (N13,2), never a product of a double.
    const std::string centavos = dr->ObterCampo("VR_IMPPAGAR").GetConteudoFormatado();

    // The record is created empty, and the CRC below is taken over the line it generates from the
    // six fields set here.
    auto gateway = FabricaDeclaracaoCentralTXT::CriarRegistro(TipoGateway, "");
    gateway->ObterCampo("NR_CPF").SetConteudo(id.GetCPF());
    gateway->ObterCampo("VR_IMP_PAGAR").SetConteudo(centavos);
    gateway->ObterCampo("NR_QUOTAS").SetConteudo(quotas);
    gateway->ObterCampo("CRC_DECL").SetConteudo(h);
    gateway->ObterCampo("UF").SetConteudo(uf);
    gateway->ObterCampo("A").SetConteudo(Constante);
    const std::string c = HashAdaptor::CalcularCRC(gateway->GerarLinha());

    const std::string cpf = id.GetCPF();
    // The parts below take the CPF's characters 0–3, 3–6, 6–9 and 9–11, so this length check must
    // come before any of them.
    if (cpf.size() != 11)
        throw EInvalido("CPF inválido: " + cpf);
    const std::string constante = Constante;
    std::string partes[7];
    // Numero requires the CRC text to be all digits; otherwise EInvalido stops the address.
    partes[0] = Parte(Hex(Numero(constante.substr(0, 5) + c)), Etiquetas[0]);
    partes[1] = Parte(Codigos(cpf.substr(6, 3) + h), Etiquetas[1]);
    // With CPF "12345678901" and centavos "000000012345", Numero gives 12345, Pad13 restores the
    // width to "0000000012345", and the text "01" plus those 13 digits is then read as a number
    // and written in hexadecimal.
    partes[2] = Parte(Hex(Numero(cpf.substr(9, 2) + Pad13(std::to_string(Numero(centavos))))), Etiquetas[2]);
    partes[3] = Parte(Codigos(quotas + cpf.substr(0, 3)), Etiquetas[3]);
    partes[4] = Parte(Hex(Numero(constante.substr(5, 3) + cpf.substr(3, 3))), Etiquetas[4]);
    partes[5] = Parte(Codigos(uf + TextoFixo), Etiquetas[5]);
    // The sum runs over every character of parts 0 to 5, tags included, so any change to a tag or
    // a part changes part 7.
    unsigned long long soma = 0;
    for (int i = 0; i < 6; ++i)
        for (unsigned char ch : partes[i])
            soma += ch;
    partes[6] = Parte(Hex(soma), EtiquetaFinal);

    std::string parametros;
    // The parts are joined in order with no separator.
    for (const std::string& parte : partes)
        parametros += parte;
    return parametros;
}

std::string GatewayAdaptor::EnderecoPagamento(const std::string& declaracao, const IdDeclaracao& id)
{
    return std::string(ServicoPagamento) + MontarParametros(declaracao, id);
}

std::string GatewayAdaptor::Pagina(const std::string& endereco)
{
    const char* const linhas[] = {
        "<html>",
        "<head>",
        "<title>Redireção ao Ambiente de Pagamentos</title>",
        "</head>",
        "<body bgcolor=\"#ffffff\">",
        "<script language=\"JavaScript\">",
    };
    std::string pagina;
    for (const char* linha : linhas)
        pagina += std::string(linha) + "\r\n";
    // The script sends the browser to the address at once, and a 5000 ms timer sends it to the
    // home page if it is still there.
    pagina += " location='" + endereco + "'\r\n";
    pagina += " setTimeout(\"window.location='" + std::string(PaginaKLT) + "'\", 5000)\r\n";
    pagina += "</script>\r\n</body>\r\n</html>\r\n";
    return pagina;
}

bool GatewayAdaptor::AbrirPagina(const std::string& endereco, const std::string& pastaPrograma, const Abridor& abrir)
{
    // Each call writes the same file in the program folder and replaces the previous page.
    const std::string pagina = (std::filesystem::path(pastaPrograma) / "url.htm").string();
    if (!ArquivoAtomico::Gravar(pagina, Pagina(endereco)))
        throw EInternetInvalido("Erro preparando arquivo de acesso à Internet. ");
    // When the opener is empty, the result is false without any attempt to open the page.
    return abrir && abrir(pagina);
}

void GatewayAdaptor::AbrirPagamento(const std::string& declaracao, const IdDeclaracao& id,
                                    const std::string& pastaPrograma, const Abridor& abrir)
{
    // Errors from building the address propagate unchanged; only a page that was not opened gets
    // this message.
    if (!AbrirPagina(EnderecoPagamento(declaracao, id), pastaPrograma, abrir))
        throw EInternetInvalido("Seu micro não está configurado conexão com a Internet.\r"
                                "O agendamento de pagamento via Internet não poderá ser realizado.");
}

void GatewayAdaptor::AbrirPaginaKLT(const std::string& pastaPrograma, const Abridor& abrir)
{
    if (!AbrirPagina(PaginaKLT, pastaPrograma, abrir))
        throw EInternetInvalido("Seu micro não está configurado conexão com a Internet.");
}
