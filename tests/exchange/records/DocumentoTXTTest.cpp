// Loading and saving the lines of a fixed-width file.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "exchange/records/DocumentoAjusteTXT.h"
#include "model/erros/Excecoes.h"
#include "tests/apoio/ChamadasArquivo.h"
#include "tests/apoio/EsperarExcecao.h"
#include "tests/apoio/LimiteGravacao.h"
#include "tests/apoio/PastaTemporaria.h"
#include "tests/apoio/SemPrivilegios.h"

namespace {

// Builds a fresh document for the path with the given lines already added, so each step writes or
// loads through its own instance; the first two constructor arguments stay at 1 and nullptr in
// every call here.
std::unique_ptr<DocumentoAjusteTXT> Documento(const std::string& caminho, const ListaLinhas& linhas = {})
{
    auto doc = std::make_unique<DocumentoAjusteTXT>(1, nullptr, caminho);
    doc->AdicionarLinhas(linhas);
    return doc;
}

} // namespace

TEST(DocumentoTXT, GravaEmWindows1252ComCRLFELeCRLFOuLF)
{
    PastaTemporaria pasta;
    const std::string caminho = pasta.Arquivo("X.DEC");
    // Ç and Ã come out as the single bytes 0xC7 and 0xC3, and the last line ends with CRLF too, so
    // two lines give two CRLF pairs.
    Documento(caminho, {"AÇÃO", "B"})->Gravar();
    EXPECT_EQ(pasta.Ler("X.DEC"), "A\xC7\xC3O\r\nB\r\n");

    // The source mixes LF and CRLF endings and its last line has no terminator; each piece still
    // becomes one line, and the byte 0xC9 loads back as É.
    pasta.Gravar("Y.DEC", "UM\nDOIS\r\n\xC9\r\nFIM");
    auto doc = Documento(pasta.Arquivo("Y.DEC"), {"ANTES"});
    doc->Carregar();
    // Loading appends after the lines the document already holds, so "ANTES" stays first instead
    // of being replaced.
    EXPECT_EQ(doc->GetLinhas(), (ListaLinhas{"ANTES", "UM", "DOIS", "É", "FIM"}));
    // Of the five lines only "DOIS" matches "D", so the filter yields one entry.
    EXPECT_EQ(doc->FiltrarLinhas("D"), ListaLinhas{"DOIS"});

    pasta.Gravar("VAZIO.DEC", "");
    auto vazio = Documento(pasta.Arquivo("VAZIO.DEC"));
    vazio->Carregar();
    // An empty file loads as no lines at all, not as one empty line, and asking it for records of
    // type 16 gives an empty list.
    EXPECT_TRUE(vazio->GetLinhas().empty());
    EXPECT_TRUE(vazio->ObterRegistros("16").empty());

    // A file that does not exist makes Carregar throw EInvalido, and the message carries the full
    // path.
    EsperarExcecao<EInvalido>([&] { Documento(pasta.Arquivo("NAO.DEC"))->Carregar(); },
                              "Arquivo de leitura inválido - " + pasta.Arquivo("NAO.DEC"));
}

TEST(DocumentoTXT, GravarDuasVezesGuardaAPrimeiraNoBAK)
{
    PastaTemporaria pasta;
    const std::string caminho = pasta.Arquivo("X.DEC");
    // With no earlier X.DEC there is nothing to back up, so no X.BAK appears.
    Documento(caminho, {"PRIMEIRA"})->Gravar();
    EXPECT_FALSE(std::filesystem::exists(pasta.Arquivo("X.BAK")));
    Documento(caminho, {"SEGUNDA"})->Gravar();
    EXPECT_EQ(pasta.Ler("X.BAK"), "PRIMEIRA\r\n");
    EXPECT_EQ(pasta.Ler("X.DEC"), "SEGUNDA\r\n");
    // X.BAK keeps only the version just replaced: after the third write it holds SEGUNDA, no
    // longer PRIMEIRA.
    Documento(caminho, {"TERCEIRA"})->Gravar();
    EXPECT_EQ(pasta.Ler("X.BAK"), "SEGUNDA\r\n");

    auto semBackup = Documento(caminho, {"QUARTA"});
    // With the backup turned off, X.DEC is replaced while X.BAK keeps its old content.
    semBackup->DesativarBackup();
    semBackup->Gravar();
    EXPECT_EQ(pasta.Ler("X.BAK"), "SEGUNDA\r\n");
    EXPECT_EQ(pasta.Ler("X.DEC"), "QUARTA\r\n");
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pasta.Caminho()), {}), 2);
}

TEST(DocumentoTXT, GravacaoQueFalhaDeixaOArquivoAnteriorIntacto)
{
    PastaTemporaria pasta;
    const std::string caminho = pasta.Arquivo("X.DEC");
    Documento(caminho, {"ANTERIOR"})->Gravar();
    // The second write creates an X.BAK, so the checks below can see whether a failed write
    // touches it.
    Documento(caminho, {"ANTERIOR"})->Gravar();
    const std::string bak = pasta.Ler("X.BAK");
    {
        // While limite is in scope, the 100-character line cannot be written whole, so Gravar
        // throws with the path in its message.
        LimiteGravacao limite(8);
        EsperarExcecao<EInvalido>([&] { Documento(caminho, {std::string(100, 'N')})->Gravar(); },
                                  "Erro ao gravar arquivo - " + caminho);
    }
    // After the failure X.DEC and X.BAK are unchanged, and the folder still holds only those two
    // entries.
    EXPECT_EQ(pasta.Ler("X.DEC"), "ANTERIOR\r\n");
    EXPECT_EQ(pasta.Ler("X.BAK"), bak);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pasta.Caminho()), {}), 2);

    // A folder that does not exist, and a read-only one (written by a user without root's rights).
    EXPECT_THROW(Documento(pasta.Arquivo("FALTA/X.DEC"), {"N"})->Gravar(), EInvalido);
    ::chmod(pasta.Caminho().c_str(), 0555);
    // The folder is read-only while this runs; the lambda returns 1 for the expected error and
    // message, 2 for an EInvalido with another message, and 0 when Gravar does not throw.
    const int resultado = SemPrivilegios([&] {
        try {
            Documento(caminho, {"NOVA"})->Gravar();
        } catch (const EInvalido& e) {
            return std::string(e.what()) == "Erro ao gravar arquivo - " + caminho ? 1 : 2;
        }
        return 0;
    });
    ::chmod(pasta.Caminho().c_str(), 0700);
    EXPECT_EQ(resultado, 1);
    EXPECT_EQ(pasta.Ler("X.DEC"), "ANTERIOR\r\n");
    EXPECT_EQ(pasta.Ler("X.BAK"), bak);
}

// The new content reaches the disk whole under a temporary name, then takes the file's name,
// and the folder is synced after each rename. The new file stays locked until it has the file's
// name.
TEST(DocumentoTXT, PastaSincronizadaDepoisDoNomeFinal)
{
    PastaTemporaria pasta;
    const std::string caminho = pasta.Arquivo("X.DEC");
    // The first write creates X.DEC, so the recorded second write replaces an existing file.
    Documento(caminho, {"PRIMEIRA"})->Gravar();
    {
        // Only file calls made while registro is in scope are recorded, which leaves the first
        // write out of the sequence.
        ChamadasArquivo registro;
        Documento(caminho, {"SEGUNDA"})->Gravar();
    }
    // The temporary file is locked before it is written and synced before its first rename, and it
    // is closed only after the last rename, so the lock spans both renames.
    EXPECT_EQ(ChamadasArquivo::Sequencia(pasta.Caminho()),
              (std::vector<std::string>{"abrir X.DEC.novo.tmp", "travar X.DEC.novo.tmp", "escrever X.DEC.novo.tmp", "sincronizar X.DEC.novo.tmp",
                                        "renomear X.DEC.novo.tmp X.DEC.novo", "abrir pasta .",
                                        "sincronizar pasta .", "fechar pasta .", "renomear X.DEC.novo X.DEC",
                                        "abrir pasta .", "sincronizar pasta .", "fechar pasta .", "fechar X.DEC.novo.tmp"}));
    EXPECT_EQ(pasta.Ler("X.DEC"), "SEGUNDA\r\n");
}
