/*
 * Validates the declarant's identification fields and gathers their pending items. Each static
 * Validar method checks one value against the shared validator or a reference table, raising a
 * model exception with a sheet-specific message. VerificarPendencias runs these on the record's
 * own values through VerificarCampo, then adds the address's items. Nature 81 is handled apart
 * from the table: it is rejected as a nature, and it forces the main occupation to be blank.
 */
#include "model/identificacao/Contribuinte.h"

#include "model/comum/Conversao.h"
#include "model/comum/Validador.h"
#include "model/tabelas/CadastroTabelas.h"
#include "model/texto/Utf8.h"

namespace {

const char* const kMensagemEspolio =
    "Código de Ocupação Principal não é permitido quando a natureza da ocupação é Espólio (código 81 )";

// Natures whose main occupation is not looked at.
bool NaturezaSemOcupacao(const std::string& natureza)
{
    // For these natures any main occupation, blank or not, is accepted without a table lookup.
    return natureza == "13" || natureza == "61" || natureza == "62" || natureza == "71" || natureza == "72";
}

}  // namespace

void Contribuinte::ValidarDataNascimento(const std::string& data)
{
    ConverterErro<EDataInvalida>([&] { Validador::ValidarData(data); });
}

void Contribuinte::ValidarTituloEleitoral(const std::string& titulo)
{
    ConverterErro<ETituloEleitorInvalido, EAvisoKiru>([&] { Validador::ValidarTituloEleitoral(titulo); });
}

void Contribuinte::ValidarNaturezaOcupacao(const std::string& codigo)
{
    // Checked before the table lookup, so 81 raises its own exception whether or not the table
    // holds it.
    if (codigo == NaturezaEspolio) throw ENaturezaOcupacaoEspolio(kMensagemEspolio);
    ConverterErroTabela("Código de Natureza da Ocupação em branco ou inválido",
                        [&] { Validador::ValidarNaturezaOcupacao(codigo); });
}

void Contribuinte::ValidarOcupacaoPrincipal(const std::string& ocupacao, const std::string& natureza)
{
    if (natureza == NaturezaEspolio) {
        // Only an occupation that is blank after trimming passes. Here the same message comes as a
        // plain EErroKiru, not as the informational exception.
        if (!Utf8::Aparar(ocupacao).empty()) throw EErroKiru(kMensagemEspolio);
        return;
    }
    if (NaturezaSemOcupacao(natureza)) return;
    ConverterErroTabela("Código de Ocupação Principal em branco ou inválido",
                        [&] { Validador::ValidarOcupacaoPrincipal(ocupacao); });
}

void Contribuinte::ValidarCodigoPaisEndereco(const std::string& codigo)
{
    // Example: 7 becomes 007 and 12 becomes 012; a code of three or more characters is looked up
    // unchanged.
    std::string pais = codigo;
    while (Utf8::Comprimento(pais) < 3) pais = "0" + pais;
    ConverterErroTabela("Endereço inválido. Código do país em branco ou inválido", [&] {
        CadastroTabelas& tabelas = CadastroTabelas::ObterInstancia();
        tabelas.VerificarElemento(ElementoTabela(pais, ""), *tabelas.RecuperarPaises());
    });
}

void Contribuinte::VerificarPendencias(ListaPendencias& lista) const
{
    VerificarCampo(lista, Ficha, "Data de Nascimento", 0, [&] {
        // A date at or below DataVazia counts as blank and is reported before any format check.
        if (GetDataNascimento() <= DataVazia) throw EErroKiru("Data de nascimento em branco");
        ValidarDataNascimento(Datas::ParaTexto(GetDataNascimento()));
    });
    VerificarCampo(lista, Ficha, "Código de Ocupação Principal", 0,
                   [&] { ValidarOcupacaoPrincipal(GetOcupacaoPrincipal().GetCodigo(), GetNaturezaOcupacao().GetCodigo()); });
    VerificarCampo(lista, Ficha, "Título Eleitoral", 0, [&] { ValidarTituloEleitoral(GetTituloEleitoral()); });
    // In the next two checks only the model's own exceptions become pending items; the estate
    // nature and anything else is passed over.
    try {
        if (GetEndereco().EhExterior())
            VerificarCampo(lista, Ficha, "Código do País", 0, [&] { ValidarCodigoPaisEndereco(GetEndereco().GetCodigoPais()); });
    } catch (const std::exception&) {
    }
    try {
        VerificarCampo(lista, Ficha, "Código de Natureza da Ocupação", 0,
                       [&] { ValidarNaturezaOcupacao(GetNaturezaOcupacao().GetCodigo()); });
    } catch (const std::exception&) {
    }
    VerificarCampo(lista, Conjuge::Ficha, "CPF do Cônjuge", 0, [&] { Conjuge::ValidarCPF(GetConjuge().GetCPF()); });
    GetEndereco().VerificarPendencias(lista);
}
