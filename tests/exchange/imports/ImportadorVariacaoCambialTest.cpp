// Foreign-currency export files written here (the program's header over controlled records 70
// to 78) replace the declaration's currency-variation statement; a refused file leaves the
// statement, in memory and on disk, byte for byte as it was.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "exchange/imports/ImportadorVariacaoCambial.h"
#include "exchange/records/FabricaGravacaoVCambial.h"
#include "exchange/records/HashAdaptor.h"
#include "exchange/records/TRegistroKIRUTXT.h"
#include "model/fachada/FachadaKIRU.h"
#include "model/variacaocambial/Especie.h"
#include "model/variacaocambial/IIteratorVariacaoCambial.h"
#include "model/variacaocambial/TransportesVariacaoCambial.h"
#include "model/variacaocambial/VariacaoCambialMEstrangeira.h"
#include "model/variacaocambial/VariacaoCambialMista.h"
#include "model/variacaocambial/VariacaoCambialReais.h"
#include "store/fabrica/FabricaKIRU.h"
#include "tests/apoio/DeclaracaoDisco.h"
#include "tests/apoio/PastaDados.h"
#include "tests/apoio/PastaTemporaria.h"
#include "tests/apoio/VariacaoCambialTeste.h"
#include "tests/exchange/imports/ArquivoExportacao.h"

namespace {

// Every record, header and disk key in this file is built from this one CPF, so the fixture's
// declaration and each file's owner match unless a case passes another CPF to Cabecalho.
const std::string Cpf = "11144477735";
using Arquivo = ImportadorVariacaoCambial::Arquivo;
using Campos = std::function<void(PreenchedorRegistro&)>;

// tipo is the two-character record type; campos fills the named fields before the helper builds
// the line with its control, so every record here carries the fixture's CPF.
std::string Registro(const char* tipo, const Campos& campos) { return ArquivoExportacao::RegistroVC(Cpf, tipo, campos); }

// The defaults give a header the import accepts; the refusal test changes the program name or the
// CPF to reach the "not generated by" and "does not belong to CPF" messages.
std::string Cabecalho(const std::string& sistema = "DALK2004", const std::string& cpf = Cpf)
{
    return ArquivoExportacao::CabecalhoVC(cpf, sistema);
}

// Records sharing CD_ORIGEM and NR_ITEM are read as one operation, as the cases below check:
// origin 1 with 70 and 71 makes a reais operation, and origin 3 with 70, 71 and 73 makes a mixed
// one.
Campos Operacao(int origem, int item)
{
    return [=](PreenchedorRegistro& p) { p.Inteiro("CD_ORIGEM", origem).Inteiro("NR_ITEM", item); };
}

// Record 71 of the operation, with its two indicators.
std::string Reais(int origem, int item)
{
    return Registro("71", [&](PreenchedorRegistro& p) {
        Operacao(origem, item)(p);
        p.Flag("IN_PARCELA", false).Flag("IN_AJUSTEHABILITADA", true);
    });
}

// For origin 1 the last 70 of an operation replaces the earlier one ("segundo comprador" wins),
// but two 70s for origin 3, item 2 make the whole file invalid.
std::string Identificacao(int origem, int item, const std::string& adquirente)
{
    return Registro("70", [&](PreenchedorRegistro& p) {
        Operacao(origem, item)(p);
        p.Texto("NM_ADQUIR", adquirente).Flag("IN_PRESTACAO", false);
    });
}

// Record 77 creates a currency species; its NM_MOEDA is the key the sales records 76 are matched
// on, not its NR_ITEM.
std::string Moeda(int item, const std::string& moeda, double imposto)
{
    return Registro("77", [&](PreenchedorRegistro& p) { p.Inteiro("NR_ITEM", item).Texto("NM_MOEDA", moeda).Decimal("VR_IMPOSTO", imposto); });
}

// The sale's NR_ITEM need not match any 77: in the species case items 9, 1 and 8 attach to DOLAR
// and EURO by name, and the last PAIS given for a currency becomes that species' country.
std::string Venda(int item, const std::string& moeda, const std::string& pais, double valor)
{
    return Registro("76", [&](PreenchedorRegistro& p) {
        p.Inteiro("NR_ITEM", item).Texto("NM_MOEDA", moeda).Texto("PAIS", pais).Decimal("VR_ALIEN", valor);
    });
}

class ImportacaoVariacaoCambial : public ::testing::Test {
protected:
    ImportacaoVariacaoCambial()
    {
        // The declaration is loaded and saved at setup, so the documents that Estado reads from
        // disk start from a saved state.
        fachada = FabricaKIRU::ObterFachada();
        id = DeclaracaoDisco::Chave(Cpf);
        fachada->RecuperarDeclaracao(id);
        fachada->SalvarDeclaracao(id);
    }
    ~ImportacaoVariacaoCambial() override
    {
        // The shared pointer goes first, then the factory's instance; the tests use the same two
        // steps to simulate a restart that reads only what reached disk.
        fachada.reset();
        FachadaKIRU::LiberarInstancia();
    }

    // A statement with every kind of operation, saved.
    void Preencher()
    {
        // The totals and the four operation lists are loaded into the facade before the helper
        // writes a full statement into them.
        fachada->RecuperarTransportesVariacaoCambial(id);
        fachada->RecuperarVariacoesCambiaisReais(id);
        fachada->RecuperarVariacoesCambiaisMEstrangeira(id);
        fachada->RecuperarVariacoesCambiaisMistas(id);
        fachada->RecuperarVariacoesCambiaisEspecie(id);
        PreencherVariacaoCambial(*fachada, id);
    }

    // The statement as controlled records, the way recording writes it.
    std::vector<std::string> Registros()
    {
        std::vector<std::string> linhas;
        // Each record gets its control before its line is generated, so the vector equals what
        // recording writes and can be fed back to the import unchanged or compared with a later
        // call.
        for (const auto& r : FabricaGravacaoVCambial::GerarRegistros(*fachada, id)) {
            TRegistroKIRUTXT::CalcularControle(*r);
            linhas.push_back(r->GerarLinha());
        }
        return linhas;
    }

    // The statement in memory and the three documents on disk.
    std::vector<std::string> Estado()
    {
        std::vector<std::string> estado = Registros();
        // The raw text of the DEC, GC and VC documents is appended to the in-memory records, so a
        // before/after comparison also catches a partial write to disk.
        for (const char* documento : {"DEC", "GC", "VC"})
            estado.push_back(pasta.Ler(DeclaracaoDisco::Arquivo(documento, Cpf)));
        return estado;
    }

    std::string Gravar(const std::vector<std::string>& linhas)
    {
        // Every import writes to the same name in the temporary folder, overwriting the previous
        // case's file.
        return ArquivoExportacao::Gravar(arquivos, "11144477.me4", linhas);
    }
    // Exportacao expects the export program's header as its first line; Declaracao checks every
    // line as a record and skips only a first line starting with "KI", as the last test shows.
    void Importar(const std::vector<std::string>& linhas, Arquivo arquivo = Arquivo::Exportacao)
    {
        ImportadorVariacaoCambial::Importar(*fachada, id, Gravar(linhas), arquivo);
    }

    template <class T>
    T* Unica(const std::shared_ptr<IIteratorVariacaoCambial>& lista)
    {
        // A count other than one records a failure and yields nullptr, and so does an element of
        // another type through dynamic_cast; callers must ASSERT_TRUE before using it and keep the
        // list alive while they hold the pointer.
        EXPECT_EQ(lista->Quantidade(), 1);
        return lista->Quantidade() == 1 ? dynamic_cast<T*>(lista->Primeiro()) : nullptr;
    }

    PastaDados pasta;
    PastaTemporaria arquivos;
    std::shared_ptr<IFachadaKIRU> fachada;
    IdDeclaracaoPtr id;
};

} // namespace

TEST_F(ImportacaoVariacaoCambial, ArquivoExportadoSubstituiODemonstrativoInteiro)
{
    Preencher();
    std::vector<std::string> arquivo = Registros();
    // More than eight records makes the round trip cover a real statement rather than a near-empty
    // one.
    ASSERT_GT(arquivo.size(), 8u);
    const std::vector<std::string> esperado = arquivo;
    // Only the file gets the header; esperado stays without one because Registros never emits a
    // header.
    arquivo.insert(arquivo.begin(), Cabecalho());

    // Another statement in place: the import replaces all of it.
    fachada->ExcluirVariacaoCambial(id);
    fachada->RecuperarVariacoesCambiaisEspecie(id);
    // A lone EURO species with item 7 is saved first; an import that merged instead of replacing
    // would leave it beside the file's records and the comparison would fail.
    Especie euro;
    euro.SetNumeroItem(7);
    euro.SetNomeMoeda("EURO");
    fachada->IncluirVariacaoCambialEspecie(id, euro);
    fachada->SalvarArquivoVariacaoCambial(id);

    Importar(arquivo);
    EXPECT_EQ(Registros(), esperado);
    // Saved: the next start reads the same statement.
    fachada.reset();
    FachadaKIRU::LiberarInstancia();
    fachada = FabricaKIRU::ObterFachada();
    EXPECT_EQ(Registros(), esperado);
}

TEST_F(ImportacaoVariacaoCambial, CasosDoArquivo)
{
    Preencher();
    // Each case's file replaces the whole statement, so every check sees only that case's records,
    // even though all cases run on one fixture in order.
    struct Caso {
        const char* Nome;
        std::vector<std::string> Linhas;
        std::function<void()> Verificar;
    };
    const std::vector<Caso> casos = {
        {"sem registro 78 os totais ficam vazios",
         {Moeda(1, "IENE", 1)},
         [&] {
             const TransportesVariacaoCambial t = fachada->RecuperarTransportesVariacaoCambial(id);
             // With only a 77 in the file, the totals that come from record 78 read as zero, and
             // the reais and mixed lists are empty because the filled statement was replaced.
             EXPECT_EQ(t.GetImpostoBens(), 0);
             EXPECT_EQ(t.GetExclusivoEspecie(), 0);
             EXPECT_EQ(fachada->RecuperarVariacoesCambiaisReais(id)->Quantidade(), 0);
             EXPECT_EQ(fachada->RecuperarVariacoesCambiaisMistas(id)->Quantidade(), 0);
         }},
        {"um 71 de origem 3 sem 70 de origem 3 não é operação",
         {Reais(3, 1), Registro("78", [](PreenchedorRegistro& p) { p.Decimal("VR_BENSIMPOSTO", 9.5); })},
         [&] {
             // The 71 of origin 3 has no 70 of origin 3, so no operation is made, yet the 78's
             // VR_BENSIMPOSTO of 9.5 still reaches the totals.
             EXPECT_EQ(fachada->RecuperarVariacoesCambiaisReais(id)->Quantidade(), 0);
             EXPECT_EQ(fachada->RecuperarVariacoesCambiaisMistas(id)->Quantidade(), 0);
             EXPECT_EQ(fachada->RecuperarTransportesVariacaoCambial(id).GetImpostoBens(), 9.5);
         }},
        {"o último 70 da operação vale; minúsculas não mudam o controle",
         {Identificacao(1, 4, "PRIMEIRO"), Reais(1, 4), Identificacao(1, 4, "segundo comprador")},
         [&] {
             // The list lives as long as its iterator.
             auto reais = fachada->RecuperarVariacoesCambiaisReais(id);
             auto* o = Unica<VariacaoCambialReais>(reais);
             ASSERT_TRUE(o);
             EXPECT_EQ(o->GetNumeroItem(), 4);
             // The lowercase buyer name is kept as written and its line's control still verifies.
             EXPECT_EQ(o->GetIdentificacaoVC().GetNomeAdquirente(), "segundo comprador");
         }},
        {"mista: partes sem identificação, impostos do item",
         {Identificacao(3, 2, "MISTO"), Reais(3, 2), Registro("73", Operacao(3, 2)),
          Registro("75", [](PreenchedorRegistro& p) { p.Inteiro("NR_ITEM", 2).Decimal("VR_IMP_DEVIDO_1", 1); }),
          Registro("75", [](PreenchedorRegistro& p) { p.Inteiro("NR_ITEM", 3).Decimal("VR_IMP_DEVIDO_1", 2); }),
          Registro("75", [](PreenchedorRegistro& p) { p.Inteiro("NR_ITEM", 2).Decimal("VR_IMP_DEVIDO_1", 4); })},
         [&] {
             // Origin 3 with a 73 record becomes a mixed operation, not a reais or
             // foreign-currency one.
             EXPECT_EQ(fachada->RecuperarVariacoesCambiaisReais(id)->Quantidade(), 0);
             EXPECT_EQ(fachada->RecuperarVariacoesCambiaisMEstrangeira(id)->Quantidade(), 0);
             auto mistas = fachada->RecuperarVariacoesCambiaisMistas(id);
             auto* m = Unica<VariacaoCambialMista>(mistas);
             ASSERT_TRUE(m);
             EXPECT_EQ(m->GetIdentificacaoVC().GetNomeAdquirente(), "MISTO");
             EXPECT_EQ(m->GetApuracaoReal().GetNumeroItem(), 2);
             // Of the three 75 records, the two with NR_ITEM 2 (taxes 1 and 4) join the item-2
             // operation and the item-3 one does not, so the collection holds two and the last tax
             // is 4.
             ASSERT_EQ(m->GetColecaoICM().Quantidade(), 2);
             EXPECT_EQ(m->GetColecaoICM().Ultimo()->GetImposto1(), 4);
         }},
        {"vendas de espécie pelo nome da moeda, o último país vale",
         {Moeda(1, "DOLAR", 5), Moeda(2, "EURO", 6), Venda(9, "DOLAR", "EUA", 10), Venda(1, "EURO", "ALEMANH", 20),
          Venda(8, "DOLAR", "CANADA", 30)},
         [&] {
             auto especies = fachada->RecuperarVariacoesCambiaisEspecie(id);
             // DOLAR gets sales 9 and 8, so two entries and CANADA as the last country; EURO gets
             // only sale 1.
             ASSERT_EQ(especies->Quantidade(), 2);
             auto* dolar = dynamic_cast<Especie*>(especies->Primeiro());
             auto* euro = dynamic_cast<Especie*>(especies->Ultimo());
             ASSERT_TRUE(dolar && euro);
             EXPECT_EQ(dolar->GetColecaoCAE().Quantidade(), 2);
             EXPECT_EQ(dolar->GetNomePais(), "CANADA");
             EXPECT_EQ(euro->GetColecaoCAE().Quantidade(), 1);
             EXPECT_EQ(euro->GetNomePais(), "ALEMANH");
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        std::vector<std::string> linhas = c.Linhas;
        linhas.insert(linhas.begin(), Cabecalho());
        Importar(linhas);
        c.Verificar();
    }
}

TEST_F(ImportacaoVariacaoCambial, ArquivoRecusadoNaoMudaNada)
{
    Preencher();
    const std::vector<std::string> antes = Estado();
    // These are a 77, a 70 and a 71 of one operation, placed after the header in every case that
    // has one, so a refusal must also drop records already read.
    const std::vector<std::string> boas = {Moeda(1, "IENE", 1), Identificacao(1, 1, "X"), Reais(1, 1)};
    std::string corrompida = Moeda(2, "LIBRA", 2);
    // One letter is changed without recomputing the control, so the length stays the same and only
    // the control check refuses the line, naming record 77.
    corrompida.replace(corrompida.find("LIBRA"), 5, "LIBRE");
    // A line one character too long whose control is right.
    const std::string moeda = Moeda(2, "LIBRA", 2);
    // Adding one space before computing the CRC keeps the control valid, so it is the length
    // check, not the control check, that refuses the line.
    const std::string corpo = TRegistroKIRUTXT::LinhaSemControle(moeda) + " ";
    const std::string longa = corpo + HashAdaptor::CalcularCRC(corpo);
    const std::string tamanho = "Tamanho da linha (" + std::to_string(longa.size()) +
                                ") diferente do tamanho do registro 77 (" + std::to_string(moeda.size()) + ").";
    struct Caso {
        std::vector<std::string> Linhas;
        std::string Mensagem;
    };
    // The \r separates the two lines of the message.
    const std::string naoDALK = "Arquivo não foi gerado pelo Programa DALK 2004.\rOperação cancelada.";
    const std::string invalido = "Arquivo de leitura inválido - " + arquivos.Arquivo("11144477.me4");
    const std::vector<Caso> casos = {
        {boas, naoDALK},
        {{Cabecalho("VOLO2004")}, naoDALK},
        {{Cabecalho("DALK2004", "11144477700")}, "Declaração não pertence ao CPF 111.444.777-35.\rOperação cancelada."},
        {{Cabecalho(), corrompida}, "As informações da declaração foram corrompidas após sua gravação, no registro 77."},
        {{Cabecalho(), longa}, tamanho},
        // Two files joined, or an operation given twice.
        {{Cabecalho(), Cabecalho()}, invalido},
        {{Cabecalho(), Reais(1, 1)}, invalido},
        {{Cabecalho(), Registro("73", Operacao(2, 5)), Registro("73", Operacao(2, 5))}, invalido},
        {{Cabecalho(), Identificacao(3, 2, "M"), Identificacao(3, 2, "M")}, invalido},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Mensagem);
        std::vector<std::string> linhas = c.Linhas;
        // The first case is boas alone, with no header, so nothing is inserted and its 77 as the
        // first line gets the not-DALK message; every other case gets boas right after its first
        // line, so Reais(1, 1) there becomes a second 71 for operation 1, 1.
        if (linhas.front() != boas.front())
            linhas.insert(linhas.begin() + 1, boas.begin(), boas.end());
        EXPECT_EQ(ArquivoExportacao::Erro([&] { Importar(linhas); }), c.Mensagem);
        // Each case checks both the message and the full Estado, so memory and all three documents
        // must be exactly as before.
        EXPECT_EQ(Estado(), antes);
    }
    // An empty file has no header and gets the same invalid-file message as joined files.
    EXPECT_EQ(ArquivoExportacao::Erro([&] { Importar({}); }), invalido);
    EXPECT_EQ(Estado(), antes);
    const std::string ausente = arquivos.Arquivo("99999999.me4");
    // A name never written gets the same message with its own path, and the statement is still
    // untouched.
    EXPECT_EQ(ArquivoExportacao::Erro([&] {
                  ImportadorVariacaoCambial::Importar(*fachada, id, ausente, Arquivo::Exportacao);
              }),
              "Arquivo de leitura inválido - " + ausente);
    EXPECT_EQ(Estado(), antes);
}

TEST_F(ImportacaoVariacaoCambial, ArquivoDaDeclaracaoSoDispensaOCabecalhoKI)
{
    Preencher();
    const std::vector<std::string> registros = Registros();
    // Without any header every line is checked and the records are read.
    fachada->ExcluirVariacaoCambial(id);
    fachada->SalvarArquivoVariacaoCambial(id);
    // Without a header, the first line is a record and is checked like all the others.
    Importar(registros, Arquivo::Declaracao);
    EXPECT_EQ(Registros(), registros);

    // A damaged first record is refused: only a "KI" header is left unchecked.
    const std::vector<std::string> antes = Estado();
    std::vector<std::string> linhas = registros;
    // The fifth character always changes, since a 9 becomes 8 and anything else becomes 9; the
    // error names the record by the line's first two characters.
    linhas.front().replace(4, 1, linhas.front()[4] == '9' ? "8" : "9");
    EXPECT_EQ(ArquivoExportacao::Erro([&] { Importar(linhas, Arquivo::Declaracao); }),
              "As informações da declaração foram corrompidas após sua gravação, no registro " + linhas.front().substr(0, 2) + ".");
    EXPECT_EQ(Estado(), antes);
    // A first line starting with "KI" passes unchecked whatever follows it, so the damaged record
    // is skipped and the rest imports.
    linhas.front() = "KI" + std::string(20, 'x');
    Importar(linhas, Arquivo::Declaracao);
    // ...and the export program's header is not a declaration's.
    EXPECT_EQ(ArquivoExportacao::Erro([&] { Importar({Cabecalho()}, Arquivo::Declaracao); }),
              "As informações da declaração foram corrompidas após sua gravação, no registro DA.");
}
