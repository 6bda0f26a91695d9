/*
 * Tests MapaXML, a table of named attributes each bound to a getter and setter of Registro, by
 * writing a record into an element and reading it back. IdaEVolta runs the round trip through
 * saved text, so a test sees both the written attributes and the values read. Other tests read
 * hand-written elements to show how each attribute kind treats bad, missing, repeated or reordered
 * input, and how a map for a derived class reuses the base's entries.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "model/comum/Campos.h"
#include "model/util/Datas.h"
#include "store/comum/MapaXML.h"
#include "store/xml/DocumentoXML.h"

namespace {

class Registro {
public:
    // Data and Resposta get a third KIRU_CAMPO argument; a fresh record writes Resposta as " ",
    // the text for 255, and writes no Data, the empty date.
    KIRU_CAMPO(std::string, Nome)
    KIRU_CAMPO(std::string, Apelido)
    KIRU_CAMPO(int32_t, Chave)
    KIRU_CAMPO(double, Valor)
    KIRU_CAMPO(double, Data, DataVazia)
    KIRU_CAMPO(bool, Ativo)
    KIRU_CAMPO(uint8_t, Resposta, 255)
};

using Mapa = MapaXML<Registro>;

// Adds a field the base map knows nothing about, so a map built for it from the base's entries can
// be checked to read the same.
class Derivado : public Registro {
public:
    KIRU_CAMPO(std::string, Extra)
};

const Mapa& Atributos()
{
    // Built once as a function-local static; the entry order is the order attributes are written,
    // as the expected text in TextoEscrito shows.
    static const Mapa mapa{
        Mapa::Texto("Nome", &Registro::GetNome, &Registro::SetNome),
        Mapa::TextoSePreenchido("Apelido", &Registro::GetApelido, &Registro::SetApelido),
        Mapa::Inteiro("Chave", &Registro::GetChave, &Registro::SetChave),
        Mapa::Numero("Valor", &Registro::GetValor, &Registro::SetValor),
        Mapa::Data("Data", &Registro::GetData, &Registro::SetData),
        Mapa::Booleano("Ativo", &Registro::GetAtivo, &Registro::SetAtivo),
        Mapa::SimNao("Resposta", &Registro::GetResposta, &Registro::SetResposta),
    };
    return mapa;
}

// Written into a document, saved as text and read back from it.
Registro IdaEVolta(const Registro& registro, std::string& texto)
{
    DocumentoXML documento;
    documento.Novo("Raiz");
    Atributos().Gravar(registro, documento.Raiz().append_child("Registro"));
    texto = documento.Texto();
    DocumentoXML relido;
    relido.CarregarTexto(texto);
    Registro lido;
    Atributos().Ler(NoXML::Filho(relido.Raiz(), "Registro"), lido);
    return lido;
}

}  // namespace

TEST(MapaXML, ValoresVoltamIguais)
{
    double data = 0;
    // Fills data with the encoded date 31/01/1970; the first and last cases use it.
    ASSERT_TRUE(Datas::Codificar(1970, 1, 31, data));
    const struct {
        std::string nome;
        double valor;
        double data;
        uint8_t resposta;
        bool ativo;
    } casos[] = {
        {"SIMPLES", 1500, data, 1, true},
        {"Ação \"x\" & <y> 'z'\tfim\r\n", 1500.5, DataVazia, 0, false},
        {"", -0.01, DataVazia - 1, 255, true},
        {"ÇÃO", 0.00001, data, 255, false},
    };
    for (const auto& caso : casos) {
        Registro registro;
        registro.SetNome(caso.nome);
        registro.SetChave(-7);
        registro.SetValor(caso.valor);
        registro.SetData(caso.data);
        registro.SetAtivo(caso.ativo);
        registro.SetResposta(caso.resposta);
        std::string texto;
        const Registro lido = IdaEVolta(registro, texto);
        EXPECT_EQ(lido.GetNome(), caso.nome);
        EXPECT_EQ(lido.GetChave(), -7);
        EXPECT_EQ(lido.GetValor(), caso.valor);
        // A date at or below DataVazia is written as nothing, so DataVazia - 1 in the third case
        // reads back as DataVazia.
        EXPECT_EQ(lido.GetData(), caso.data > DataVazia ? caso.data : DataVazia) << texto;
        EXPECT_EQ(lido.GetAtivo(), caso.ativo);
        EXPECT_EQ(lido.GetResposta(), caso.resposta);
        // An empty date and an empty text written "when filled" leave no attribute.
        EXPECT_EQ(texto.find("Data="), caso.data > DataVazia ? texto.find("Data=\"31/01/1970\"") : std::string::npos);
        EXPECT_EQ(texto.find("Apelido="), std::string::npos);
    }
}

TEST(MapaXML, TextoEscrito)
{
    Registro registro;
    registro.SetNome("A");
    registro.SetApelido("B");
    registro.SetValor(-1234.5);
    std::string texto;
    IdaEVolta(registro, texto);
    // Valor uses a comma as decimal separator, the untouched Chave writes 0, Ativo writes "false"
    // and the untouched Resposta of 255 writes a single space; Data is absent because it is empty.
    EXPECT_NE(texto.find("<Registro Nome=\"A\" Apelido=\"B\" Chave=\"0\" Valor=\"-1234,5\" Ativo=\"false\" Resposta=\" \"/>"),
              std::string::npos);
}

TEST(MapaXML, CadaAtributoNaSuaGuarda)
{
    DocumentoXML documento;
    // Each attribute is unreadable in its own way: a decimal for an integer, text for a number,
    // day 32, upper-case TRUE and "v" for an answer.
    documento.CarregarTexto(
        "<R Nome='X' Chave='1,5' Valor='abc' Data='32/01/2004' Ativo='TRUE' Resposta='v' Apelido=''/>");
    Registro lido;
    lido.SetValor(3);
    Atributos().Ler(documento.Raiz(), lido);
    EXPECT_EQ(lido.GetNome(), "X");
    EXPECT_EQ(lido.GetChave(), 0);
    // Valor held 3 before the read; the unreadable "abc" leaves it at 3 rather than zeroing it.
    EXPECT_EQ(lido.GetValor(), 3);
    EXPECT_EQ(lido.GetData(), DataVazia);
    EXPECT_FALSE(lido.GetAtivo());
    // "v" reads as 1, as ValorXML::LerSimNao does.
    EXPECT_EQ(lido.GetResposta(), 1);

    DocumentoXML vazio;
    vazio.CarregarTexto("<R/>");
    Registro padrao;
    Atributos().Ler(vazio.Raiz(), padrao);
    EXPECT_EQ(padrao.GetNome(), "");
    EXPECT_EQ(padrao.GetResposta(), 255);  // a missing answer reads as not answered
}

TEST(MapaXML, InteiroObrigatorioRuimFalhaALeituraDoElemento)
{
    // Unlike Inteiro, InteiroObrigatorio makes both Ler and Validar throw EConvertError for
    // element B (Chave "x") and element C (no Chave), while A's " 7 " reads as 7.
    static const Mapa mapa{
        Mapa::Texto("Nome", &Registro::GetNome, &Registro::SetNome),
        Mapa::InteiroObrigatorio("Chave", &Registro::GetChave, &Registro::SetChave),
        Mapa::Numero("Valor", &Registro::GetValor, &Registro::SetValor),
    };
    // A derived entity's map reads the inherited attributes as the base's map does.
    using MapaDerivado = MapaXML<Derivado>;
    // Juntar builds the derived map from the base map's entries through Herdados, and it must
    // report Verificavel like the base map.
    static const MapaDerivado derivado = MapaDerivado::Juntar({MapaDerivado::Herdados(mapa)});
    EXPECT_TRUE(derivado.Verificavel());
    DocumentoXML documento;
    documento.CarregarTexto("<Raiz><R Nome=\"A\" Chave=\" 7 \" Valor=\"x\"/><R Nome=\"B\" Chave=\"x\"/><R Nome=\"C\"/></Raiz>");
    const auto itens = NoXML::Filhos(documento.Raiz(), "R");
    // The record is taken by value so each map reads into its own object; decltype(lido){} gives a
    // fresh one of the same type for each failing element.
    const auto verificar = [&](const auto& m, auto lido) {
        m.Ler(itens[0], lido);
        EXPECT_EQ(lido.GetChave(), 7);
        EXPECT_EQ(lido.GetValor(), 0);  // the others keep their guard
        EXPECT_NO_THROW(m.Validar(itens[0]));
        for (int i : {1, 2}) {
            auto falho = decltype(lido){};
            EXPECT_THROW(m.Ler(itens[i], falho), EConvertError);
            EXPECT_THROW(m.Validar(itens[i]), EConvertError);
        }
    };
    verificar(mapa, Registro{});
    verificar(derivado, Derivado{});
}

TEST(MapaXML, LeituraNaoDependeDaOrdemDosAtributos)
{
    // Whatever the order, extra or repeated attributes, each field reads what the lookup by
    // name finds: the first attribute of its name.
    const struct {
        const char* elemento;
        const char* nome;
        const char* apelido;
        int32_t chave;
        double valor;
    } casos[] = {
        {R"(<Registro Nome="a" Apelido="b" Chave="1" Valor="2,5"/>)", "a", "b", 1, 2.5},
        {R"(<Registro Valor="2,5" Chave="1" Apelido="b" Nome="a"/>)", "a", "b", 1, 2.5},
        {R"(<Registro Nome="a" Chave="1" Valor="2,5"/>)", "a", "", 1, 2.5},
        {R"(<Registro Nome="a" Outro="x" Apelido="b" Chave="1"/>)", "a", "b", 1, 0},
        {R"(<Registro Nome="a" Nome="z" Apelido="b" Chave="1"/>)", "a", "b", 1, 0},
        {R"(<Registro Chave="7" Nome="a" Apelido="b" Chave="1"/>)", "a", "b", 7, 0},
        {R"(<Registro Nome="a" Valor="3" Apelido="b" Chave="1" Valor="4"/>)", "a", "b", 1, 3},
        {R"(<Registro Apelido="b"/>)", "", "b", 0, 0},
        {R"(<Registro/>)", "", "", 0, 0},
    };
    for (const auto& caso : casos) {
        DocumentoXML documento;
        documento.CarregarTexto(std::string("<Raiz>") + caso.elemento + "</Raiz>");
        Registro lido;
        Atributos().Ler(NoXML::Filho(documento.Raiz(), "Registro"), lido);
        EXPECT_EQ(lido.GetNome(), caso.nome) << caso.elemento;
        EXPECT_EQ(lido.GetApelido(), caso.apelido) << caso.elemento;
        // The first attribute of a name wins: in the sixth case Chave appears as 7 then 1 and 7 is
        // expected; in the seventh Valor 3 wins over 4.
        EXPECT_EQ(lido.GetChave(), caso.chave) << caso.elemento;
        EXPECT_EQ(lido.GetValor(), caso.valor) << caso.elemento;
    }
}
