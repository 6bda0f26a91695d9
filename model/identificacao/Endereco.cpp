/*
 * Validates and normalises the taxpayer's address, then sweeps the whole record into pending items
 * on sheet kFicha. The setters trim or clamp values as they are stored. The static Validar methods
 * turn validator or table failures into model exceptions, and VerificarPendencias runs them so
 * that each failure becomes one item. The postcode's length limit follows the address type current
 * when SetCEP is called. Addresses abroad check the foreign code and the city; Brazilian ones
 * check the state, the postcode, the postcode against the municipality, and the municipality name.
 */
#include "model/identificacao/Endereco.h"

#include "model/comum/Conversao.h"
#include "model/comum/Validador.h"
#include "model/tabelas/CadastroTabelas.h"
#include "model/texto/Utf8.h"
#include "model/util/TClasseStr.h"

namespace {

const char* const kFicha = "Identificação do Contribuinte";

bool VazioSemEspacos(const std::string& texto)
{
    return TClasseStr::RemoverEspacos(texto).empty();
}

void Erro(ListaPendencias& lista, const std::string& campo, const std::string& mensagem)
{
    lista.push_back(Pendencia::CreateComMensagem(true, kFicha, campo, mensagem, 0));
}

}  // namespace

void Endereco::SetCEP(const std::string& cep)
{
    // The cut uses the type at the moment of the call. A CEP of "123456789" set while the type is
    // Brazil is stored as "12345678" and stays cut even if the type later becomes abroad.
    CEP_ = Utf8::Cortar(cep, EhExterior() ? 9 : 8);
}

void Endereco::SetEmail(const std::string& email)
{
    Email_ = email;
    // Only clearing the address clears the consent; setting a non-empty address leaves
    // ContactarViaEmail as it was.
    if (email.empty()) ContactarViaEmail_ = false;
}

void Endereco::SetTipoEndereco(int tipo)
{
    // Only values above 1 are changed: 5 is stored as 0, while -1 is stored as -1. EhExterior is
    // true only for 1.
    TipoEndereco_ = tipo > 1 ? 0 : tipo;
}

void Endereco::ValidarCEP(const std::string& cep)
{
    ConverterErro<ECepInvalido>([&] { Validador::ValidarCEP(cep); });
}

void Endereco::ValidarCEPMunicipio(const std::string& cep, const std::string& codigoMunicipio)
{
    if (cep.empty()) return;
    ConverterErro<ECepInvalido>([&] { Validador::ValidarCEPMunicipio(cep, codigoMunicipio); });
}

void Endereco::ValidarDDDFone(const std::string& codigo) const
{
    ConverterErro<EDDDInvalido, EAvisoKiru>([&] {
        // The choice between DDI and DDD follows the current address type, so the same code can
        // pass for one type and fail for the other.
        if (EhExterior())
            Validador::ValidarDDI(codigo);
        else
            Validador::ValidarDDD(codigo);
    });
}

void Endereco::ValidarDDDFax(const std::string& codigo) const
{
    // The fax code follows the phone code's rule: DDI abroad, DDD in Brazil.
    ValidarDDDFone(codigo);
}

void Endereco::ValidarEmail(const std::string& email)
{
    if (email.empty()) return;
    ConverterErro<EEmail>([&] { Validador::ValidarEmail(email); });
}

void Endereco::ValidarUF(const std::string& codigo)
{
    ConverterErroTabela("UF em branco ou sigla inválida", [&] { Validador::ValidarUF(codigo); });
}

void Endereco::ValidarCodigoExterior(const std::string& codigo)
{
    ConverterErroTabela("Código do exterior em branco/inválido", [&] { Validador::ValidarCodigoExterior(codigo); });
}

void Endereco::ValidarCodigoPais(const std::string& codigo)
{
    std::string pais(Utf8::Aparar(codigo));
    while (Utf8::Comprimento(pais) < 3) pais = "0" + pais;
    ConverterErroTabela("Código do país em branco ou inválido", [&] {
        CadastroTabelas& tabelas = CadastroTabelas::ObterInstancia();
        tabelas.VerificarElemento(ElementoTabela(pais, ""), *tabelas.RecuperarPaises());
    });
}

bool Endereco::TemCaracteresRepetidos(const std::string& texto)
{
    const std::u32string codigos = Utf8::Codigos(texto);
    size_t repeticoes = 0;
    for (size_t i = 0; i < codigos.size(); ++i) {
        const bool digito = codigos[i] >= U'0' && codigos[i] <= U'9';
        // A digit, a different character or the first character resets the count to 1. For "AAAA"
        // the count goes 1, 2, 3, 4 and returns true at the fourth A; "1111" never counts.
        repeticoes = (!digito && i > 0 && codigos[i] == codigos[i - 1]) ? repeticoes + 1 : 1;
        if (!digito && repeticoes >= 4) return true;
    }
    return false;
}

void Endereco::VerificarPendencias(ListaPendencias& lista) const
{
    const bool exterior = EhExterior();
    if (!exterior && VazioSemEspacos(GetTipoLogradouro())) Erro(lista, "Tipo do Logradouro", " Tipo do logradouro em branco");
    // A blank street name is accepted when the complement carries the address; only both blank is
    // an error.
    if (VazioSemEspacos(GetLogradouro()) && VazioSemEspacos(GetComplemento()))
        Erro(lista, "Nome do Logradouro", "Endereço inválido");

    // Runs of blanks are reduced to one first, so that blanks never count as repeated
    // characters while still breaking a run ("RUA AAA" is a street name, "RUA AAAA" is not).
    const struct {
        const std::string& texto;
        const char* campo;
        const char* mensagem;
    } repetidos[] = {
        {GetLogradouro(), "Nome do Logradouro", "Logradouro inválido"},
        {GetComplemento(), "Complemento do Logradouro", "Complemento inválido"},
        {GetBairro(), "Bairro", "Bairro inválido"},
        {GetNumero(), "Número", "Número inválido"},
    };
    // Each field is checked on its own, so one record can yield up to four of these items.
    for (const auto& campo : repetidos)
        if (TemCaracteresRepetidos(TClasseStr::NormalizarEspacos(campo.texto))) Erro(lista, campo.campo, campo.mensagem);

    if (exterior) {
        VerificarCampo(lista, kFicha, "Cod. EX", 0, [&] { ValidarCodigoExterior(GetCodigoExterior()); });
    } else {
        VerificarCampo(lista, kFicha, "UF", 0, [&] { ValidarUF(GetUF().GetCodigo()); });
        VerificarCampo(lista, kFicha, "CEP", 0, [&] { ValidarCEP(GetCEP()); });
        // The municipality match is caught here rather than through VerificarCampo, so it is
        // always reported as a warning with a fixed text, whatever exception was raised.
        try {
            ValidarCEPMunicipio(GetCEP(), GetMunicipio().GetCodigo());
        } catch (const Ekiru&) {
            lista.push_back(Pendencia::CreateComMensagem(false, kFicha, "CEP", "CEP não pertence ao município.", 0));
        }
    }
    // The city is required abroad and the municipality description in Brazil; both are judged
    // after trimming.
    if (exterior && Utf8::Aparar(GetCidade()).empty()) Erro(lista, "Cidade", "Endereço inválido. Falta nome da cidade");
    if (!exterior && Utf8::Aparar(GetMunicipio().GetDescricao()).empty())
        Erro(lista, "Município", "Endereço inválido. Falta nome do município");
    // This runs for both address types; an empty e-mail adds nothing.
    VerificarCampo(lista, kFicha, "Correio Eletrônico", 0, [&] { ValidarEmail(GetEmail()); });
}
