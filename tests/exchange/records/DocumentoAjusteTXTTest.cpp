// The declaration document: numbering, trailer counters, hash chain, header binding, receipt
// section and the receipt file, each checked against a recomputation made here with zlib.

#include <gtest/gtest.h>

#include <filesystem>
#include <zlib.h>

#include "exchange/records/DocumentoAjusteTXT.h"
#include "exchange/records/FabricaDeclaracaoCentralTXT.h"
#include "exchange/records/HashAdaptor.h"
#include "model/comum/IdDeclaracao.h"
#include "model/erros/Excecoes.h"
#include "tests/apoio/EsperarExcecao.h"
#include "tests/apoio/PastaTemporaria.h"

namespace fs = std::filesystem;

namespace {

const std::string Cpf = "11144477735";
// The header control is tied to the first eight CPF digits plus this extension, for example
// "11144477.DEC".
const std::string Nome = "11144477735-KIRU-2005-2004-ORIGI.DEC";

// Lines in these tests are plain ASCII after normalisation, so bytes are characters.
uint32_t Crc(uint32_t inicial, const std::string& texto)
{
    // Continues zlib's crc32 from inicial, so chained calls give one checksum over several lines.
    return static_cast<uint32_t>(crc32(inicial, reinterpret_cast<const Bytef*>(texto.data()),
                                       static_cast<uInt>(texto.size())));
}

// The last ten characters of a line are its control number, in decimal.
std::string SemControle(const std::string& linha) { return linha.substr(0, linha.size() - 10); }
uint32_t Controle(const std::string& linha) { return static_cast<uint32_t>(std::stoul(linha.substr(linha.size() - 10))); }

std::unique_ptr<TRegistroTXT> Registro(const std::string& tipo, bool opcional = false)
{
    // Each record that has an NR_CPF field gets the test CPF, so header and body agree.
    auto r = FabricaDeclaracaoCentralTXT::CriarRegistroOpcional(1, tipo, opcional);
    if (r->PossuiCampo("NR_CPF"))
        r->ObterCampo("NR_CPF").SetConteudo(Cpf);
    return r;
}

ListaRegistros Lista(std::unique_ptr<TRegistroTXT> a, std::unique_ptr<TRegistroTXT> b = nullptr)
{
    ListaRegistros lista;
    lista.push_back(std::move(a));
    if (b)
        lista.push_back(std::move(b));
    return lista;
}

// Writes a small delivery file the way the repository does.
void GravarDeclaracao(const std::string& caminho, const std::string& sistema = "KIRU", bool recibo = true)
{
    DocumentoAjusteTXT doc(1, nullptr, caminho);
    auto ki = Registro("KI");
    ki->ObterCampo("SISTEMA").SetConteudo(sistema);
    // The accents and apostrophe come out as "JOSE D AVILA" in the header once lines are
    // normalised.
    ki->ObterCampo("NM_NOME").SetConteudo("José D'Ávila");
    doc.AdicionarRegistros(Lista(std::move(ki)));

    auto r16 = Registro("16");
    r16->ObterCampo("NM_NOME").SetConteudo("\"Aspas\" na frente");
    doc.AdicionarRegistros(Lista(std::move(r16)));

    auto bem = Registro("27", true);
    bem->ObterCampo("TX_BEM").SetConteudo("Apartamento à beira-mar");
    bem->ObterCampo("VR_ATUAL").SetComoDecimal(150000.5);
    // This optional 27 holds only IN_EXTERIOR 0. It is dropped on writing, so the loaded file has
    // one 27.
    auto vazio = Registro("27", true);
    vazio->ObterCampo("IN_EXTERIOR").SetComoInteiro(0);
    doc.AdicionarRegistros(Lista(std::move(bem), std::move(vazio)));

    auto dependente = Registro("25", true);
    dependente->ObterCampo("NM_DEPEND").SetConteudo("Maria");
    doc.AdicionarRegistros(Lista(std::move(dependente)));

    doc.AdicionarTrailer(Cpf);
    // The hash is computed after normalisation because the test recomputes it from the stored
    // lines. The header is updated last because it holds that hash.
    doc.NormalizarLinhas();
    const std::string hash = doc.CalcularHash();
    doc.AtualizarNumeroRecibo(" ");
    doc.AtualizarHeader(hash);
    // A backup copy (.DBK) is written without the receipt section.
    if (recibo) {
        ListaRegistros secao;
        secao.push_back(Registro("HR"));
        auto dr = Registro("DR");
        // In DR the name field is the one whose name ends in a blank.
        dr->ObterCampo("NM_NOME ").SetConteudo("José");
        dr->ObterCampo("VR_IMPDEV").SetComoDecimal(10.5);
        secao.push_back(std::move(dr));
        secao.push_back(Registro("R9"));
        // The receipt section continues the hash chain that starts from the declaration hash.
        doc.AdicionarRecibo(std::move(secao), hash);
    }
    doc.Gravar();
}

std::unique_ptr<DocumentoAjusteTXT> Carregar(const std::string& caminho, int tipoArquivo = 1)
{
    auto doc = std::make_unique<DocumentoAjusteTXT>(tipoArquivo, nullptr, caminho);
    doc->Carregar();
    return doc;
}

IdDeclaracao Id(const std::string& cpf = Cpf)
{
    IdDeclaracao id(cpf);
    id.SetCPF(cpf);
    return id;
}

} // namespace

TEST(DocumentoAjusteTXT, ArquivoDeEntregaConfereComRecalculoIndependente)
{
    PastaTemporaria pasta;
    GravarDeclaracao(pasta.Arquivo(Nome));
    const auto doc = Carregar(pasta.Arquivo(Nome));
    const ListaLinhas& l = doc->GetLinhas();
    ASSERT_EQ(l.size(), 8u); // KI 16 27 25 T9 HR DR R9: the empty optional 27 is dropped
    EXPECT_EQ(l[1].substr(0, 2), "16");
    EXPECT_EQ(l[3].substr(0, 2), "25");
    EXPECT_EQ(l[4].substr(0, 2), "T9");

    // Every line after the header ends with the code of the rest of it.
    for (size_t i = 1; i < l.size(); ++i)
        EXPECT_EQ(Controle(l[i]), Crc(0, SemControle(l[i]))) << l[i].substr(0, 2);
    // Trailer: total 000004, then QT_R16 = 1, QT_R25 = 1, QT_R27 = 1, the rest zero.
    const std::string t9 = l[4];
    EXPECT_EQ(t9.substr(13, 6), "000004");
    EXPECT_EQ(t9.substr(19, 5), "00001");      // QT_R16
    EXPECT_EQ(t9.substr(19 + 9 * 5, 5), "00001"); // QT_R25
    EXPECT_EQ(t9.substr(19 + 11 * 5, 5), "00001"); // QT_R27
    EXPECT_EQ(t9.substr(19 + 1 * 5, 5), "00000"); // QT_R17

    // The hash runs over the lines after the header up to the trailer; the header holds it
    // (columns 102-111) and its control is bound to "11144477.DEC".
    uint32_t hash = 0;
    // The chain skips the header (index 0) and includes the trailer (index 4).
    for (size_t i = 1; i <= 4; ++i)
        hash = Crc(hash, l[i]);
    // substr(101, 10) is columns 102 to 111 counted from 1.
    EXPECT_EQ(l[0].substr(101, 10), HashAdaptor::FormatarControle(hash));
    // Renaming the file to another CPF or extension changes this control, which is what the next
    // test relies on.
    EXPECT_EQ(Controle(l[0]), Crc(0, "11144477.DEC" + SemControle(l[0])));
    EXPECT_EQ(l[0].substr(39, 60), "JOSE D AVILA" + std::string(48, ' '));

    // The receipt section continues the chain over HR and DR; R9 holds the result.
    uint32_t secao = Crc(Crc(hash, l[5]), l[6]);
    // R9 holds the chain after HR and DR at offset 16.
    EXPECT_EQ(l[7].substr(16, 10), HashAdaptor::FormatarControle(secao));

    EXPECT_NO_THROW(doc->VerificarHeader(Id()));
    EXPECT_NO_THROW(doc->VerificarLinhas());
    // The quote became a blank in the stored line; the record still passes its control.
    const ListaRegistros r16 = doc->ObterRegistros("16");
    ASSERT_EQ(r16.size(), 1u);
    EXPECT_EQ(r16[0]->ObterCampo("NM_NOME").GetConteudo(), "ASPAS  NA FRENTE");
    EXPECT_DOUBLE_EQ(doc->ObterRegistros("27")[0]->ObterCampo("VR_ATUAL").GetComoDecimal(), 150000.5);
}

TEST(DocumentoAjusteTXT, CabecalhoLigadoAoNomeDoArquivo)
{
    PastaTemporaria pasta;
    GravarDeclaracao(pasta.Arquivo(Nome));
    const std::string minusculo = pasta.Arquivo("11144477735-kiru-2005-2004-origi.dec");
    fs::copy_file(pasta.Arquivo(Nome), minusculo);
    // The lowercase copy still verifies, so the letter case of the name does not affect the
    // binding here.
    EXPECT_NO_THROW(Carregar(minusculo)->VerificarHeader(Id()));

    // Rewriting the header of the renamed file keeps it valid.
    auto doc = Carregar(minusculo);
    doc->AtualizarNumeroRecibo("1234567890");
    // Reuses the hash already stored in the header, so only the receipt number changes and the
    // control is recomputed.
    doc->AtualizarHeader(doc->GetLinhas()[0].substr(101, 10));
    EXPECT_NO_THROW(doc->VerificarHeader(Id()));

    const char* const corrompido = "As informações do Header da declaração foram corrompidas após sua gravação.";
    // A name with another CPF or with the .DBK extension breaks the header control.
    for (const char* outro : {"21144477735-KIRU-2005-2004-ORIGI.DEC", "11144477735-KIRU-2005-2004-ORIGI.DBK"}) {
        fs::copy_file(pasta.Arquivo(Nome), pasta.Arquivo(outro));
        EsperarExcecao<EInvalido>([&] { Carregar(pasta.Arquivo(outro))->VerificarHeader(Id()); }, corrompido);
    }
    EsperarExcecao<EInvalido>([&] { Carregar(pasta.Arquivo(Nome))->VerificarHeader(Id("22233344405")); },
                              "Declaração não pertence ao CPF 22233344405.\rOperação cancelada.");

    // A SISTEMA other than KIRU is reported as a foreign file, not as corruption.
    GravarDeclaracao(pasta.Arquivo("11144477735-OUTRO.DEC"), "OUTRO");
    EsperarExcecao<EInvalido>([&] { Carregar(pasta.Arquivo("11144477735-OUTRO.DEC"))->VerificarHeader(Id()); },
                              "Arquivo não é declaração KIRU.\rOperação cancelada.");
}

TEST(DocumentoAjusteTXT, LinhaEditadaAMaoFalhaNasVerificacoes)
{
    PastaTemporaria pasta;
    GravarDeclaracao(pasta.Arquivo(Nome));
    std::string conteudo = pasta.Ler(Nome);
    const size_t pos = conteudo.find("APARTAMENTO");
    ASSERT_NE(pos, std::string::npos);
    // Changing one letter of the 27 line invalidates that line's own control.
    conteudo[pos] = 'E';
    pasta.Gravar("EDITADO.DEC", conteudo);
    const auto doc = Carregar(pasta.Arquivo("EDITADO.DEC"));
    EsperarExcecao<EInvalido>([&] { doc->VerificarLinhas(); },
                              "As informações da declaração foram corrompidas após sua gravação, no registro 27.");
    // ObterRegistros checks controls only for the type it reads, so reading 16 still works.
    EsperarExcecao<EInvalido>([&] { doc->ObterRegistros("27"); }, "Número de controle inválido no registro 27");
    EXPECT_NO_THROW(doc->ObterRegistros("16"));
}

TEST(DocumentoAjusteTXT, CopiaDeSegurancaSemSecaoDeRecibo)
{
    PastaTemporaria pasta;
    const std::string dbk = pasta.Arquivo("11144477735-KIRU-2005-2004-ORIGI.DBK");
    GravarDeclaracao(dbk, "KIRU", false);
    const auto doc = Carregar(dbk);
    EXPECT_EQ(doc->GetLinhas().back().substr(0, 2), "T9");
    // The backup binds its header to ".DBK" instead of ".DEC".
    EXPECT_EQ(Controle(doc->GetLinhas()[0]), Crc(0, "11144477.DBK" + SemControle(doc->GetLinhas()[0])));
    EXPECT_NO_THROW(doc->VerificarHeader(Id()));
}

namespace {

// A receipt file chained the way the transmission program writes it.
ListaLinhas LinhasRecibo(bool multa, const std::string& hashDeclaracao)
{
    ListaLinhas linhas;
    uint32_t cadeia = 0;
    auto acrescentar = [&](std::unique_ptr<TRegistroTXT> r) {
        const std::string linha = r->GerarLinha();
        // Unlike the declaration, each receipt line's control is the running crc over every
        // earlier line without its control.
        cadeia = Crc(cadeia, SemControle(linha));
        linhas.push_back(SemControle(linha) + HashAdaptor::FormatarControle(cadeia));
    };
    auto registro = [&](const char* tipo) {
        auto r = FabricaDeclaracaoCentralTXT::CriarRegistro(6, tipo);
        // NR_REG starts blank in a receipt layout, so the type is written into it.
        r->ObterCampo("NR_REG").SetConteudo(tipo);
        if (r->PossuiCampo("NR_CPF"))
            r->ObterCampo("NR_CPF").SetConteudo(Cpf);
        return r;
    };
    acrescentar(registro("HC"));
    auto rc = registro("RC");
    const int data[] = {28, 4, 2005, 13, 5, 59};
    const char* campos[] = {"DIAREC", "MESREC", "ANOREC", "HORAREC", "MINREC", "SEGREC"};
    for (int i = 0; i < 6; ++i)
        rc->ObterCampo(campos[i]).SetComoInteiro(data[i]);
    rc->ObterCampo("ASSINATURA").SetConteudo(
        HashAdaptor::AssinarRecibo("000" + Cpf, hashDeclaracao, 28, 4, 2005, 13, 5, 59));
    acrescentar(std::move(rc));
    if (multa) {
        auto nc = registro("NC");
        nc->ObterCampo("NM_DELEGADO").SetConteudo("Delegado");
        acrescentar(std::move(nc));
    }
    acrescentar(registro("TC"));
    return linhas;
}

} // namespace

TEST(DocumentoAjusteTXT, ArquivoDeReciboEncadeadoEAssinatura)
{
    for (bool multa : {false, true}) {
        SCOPED_TRACE(multa ? "com NC" : "sem NC");
        DocumentoAjusteTXT doc(6, nullptr, "X.REC");
        doc.AdicionarLinhas(LinhasRecibo(multa, "0123456789"));
        // HC, RC and TC, plus NC when a fine is present.
        EXPECT_EQ(doc.GetLinhas().size(), multa ? 4u : 3u);
        EXPECT_NO_THROW(doc.VerificarRecibo(Id()));
        EsperarExcecao<EInvalido>([&] { doc.VerificarRecibo(Id("22233344405")); },
                                  "Recibo não pertence ao CPF 22233344405.\rOperação cancelada.");

        const ListaRegistros rc = doc.ObterRegistros("RC");
        ASSERT_EQ(rc.size(), 1u);
        EXPECT_NO_THROW(TRegistroKIRUTXT::VerificarAssinaturaRecibo(*rc[0], "0123456789"));
        EsperarExcecao<EInvalido>([&] { TRegistroKIRUTXT::VerificarAssinaturaRecibo(*rc[0], "0123456788"); },
                                  "As informações do recibo de entrega/darf de multa não correspondem à "
                                  "declaração selecionada.\rO recibo/darf não será impresso.");
        // Only an RC record carries a signature. Passing HC reports that the receipt record is
        // missing.
        EsperarExcecao<EInvalido>(
            [&] { TRegistroKIRUTXT::VerificarAssinaturaRecibo(*doc.ObterRegistros("HC")[0], "0123456789"); },
            "Registro com as informações do recibo de entrega não encontrado.\rO recibo não será impresso.");

        // A changed line breaks the chain from there on.
        DocumentoAjusteTXT alterado(6, nullptr, "X.REC");
        ListaLinhas linhas = LinhasRecibo(multa, "0123456789");
        // One character changed in RC makes its chained control fail, and every later line fails
        // with it.
        linhas[1][35] = 'X'; // inside LOCALREC
        alterado.AdicionarLinhas(linhas);
        EsperarExcecao<EInvalido>([&] { alterado.VerificarRecibo(Id()); }, "Número de controle inválido no registro RC");
    }
}
