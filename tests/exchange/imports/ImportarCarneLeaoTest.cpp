// Monthly-tax export files written here are imported into the titular's monthly amounts through
// the facade; a bad file leaves every amount as it was.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "exchange/imports/ImportarCarneLeao.h"
#include "model/erros/Excecoes.h"
#include "model/fachada/FachadaKIRU.h"
#include "model/rendpf/ColecaoRendimentosPF.h"
#include "model/rendpf/RendimentoPFExterior.h"
#include "store/fabrica/FabricaKIRU.h"
#include "tests/exchange/imports/ArquivoExportacao.h"
#include "tests/apoio/DeclaracaoDisco.h"
#include "tests/apoio/PastaDados.h"
#include "tests/apoio/PastaTemporaria.h"

namespace {

// The declaration key and the export file name both come from this CPF, and only its first eight
// digits appear in the file name (see the name test below).
const std::string Cpf = "11144477735";

// Builds one export line from a record identifier, a two-character month and an amount; a
// well-formed line is 55 characters long, which is why the 54- and 56-character variants below are
// the malformed cases.
const auto Linha = ArquivoExportacao::LinhaCarneLeao;

using Mes = std::array<double, 7>;

// Column order of a month: identifiers 0201 and 0202 fill index 0, then 0203 through 0207 fill
// indexes 1 to 5, and 0210 fills index 6.
Mes Valores(const RendimentoPFExterior& r)
{
    return {r.GetRendPF(), r.GetRendExterior(), r.GetPrevidenciaOficial(), r.GetDeducaoDependentes(),
            r.GetPensaoAlimenticia(), r.GetLivroCaixa(), r.GetCarneLeao()};
}

class ImportacaoCarneLeao : public ::testing::Test {
protected:
    // The members pasta and arquivos are built before this body runs, so the data folder and the
    // temporary folder already exist when the facade is obtained and the declaration for the CPF
    // is recovered.
    ImportacaoCarneLeao()
    {
        fachada = FabricaKIRU::ObterFachada();
        id = DeclaracaoDisco::Chave(Cpf);
        fachada->RecuperarDeclaracao(id);
    }
    // The shared pointer is dropped before the instance is released, so the next test obtains a
    // fresh facade.
    ~ImportacaoCarneLeao() override
    {
        fachada.reset();
        FachadaKIRU::LiberarInstancia();
    }

    // Goes through the facade on every call, so after the facade is replaced at the simulated
    // restart the same helpers read from the new instance.
    ColecaoRendimentosPF& Titular() { return *fachada->RecuperarRendimentosPF(id, false); }
    // The leading :: selects the namespace-scope function, which this member hides.
    Mes Valores(int mes) { return ::Valores(*Titular().RecuperarPorMes(mes)); }
    std::vector<Mes> Todos()
    {
        std::vector<Mes> todos;
        // Takes a snapshot of months 1 to 12 so a whole sheet can be compared before and after an
        // import.
        for (int m = 1; m <= 12; ++m)
            todos.push_back(Valores(m));
        return todos;
    }

    // Writes the lines (CR LF) as the export file and imports it as the selection screen does.
    void Importar(const std::vector<std::string>& linhas)
    {
        // The file is written under the name the importer derives from the CPF, so the test
        // exercises the same naming the selection screen relies on.
        ImportarArquivo(ArquivoExportacao::Gravar(arquivos, ImportarCarneLeao::NomeArquivo(Cpf), linhas));
    }
    void ImportarArquivo(const std::string& caminho) { ImportarCarneLeao::ImportarArquivo(*fachada, id, caminho); }

    PastaDados pasta;
    PastaTemporaria arquivos;
    std::shared_ptr<IFachadaKIRU> fachada;
    IdDeclaracaoPtr id;
};

} // namespace

TEST(NomeArquivoCarneLeao, OitoDigitosDoCPFEExtensaoDoAnoBase)
{
    EXPECT_EQ(ImportarCarneLeao::NomeArquivo(Cpf), "11144477.le4");
}

TEST_F(ImportacaoCarneLeao, CadaIdentificadorPreencheSuaColuna)
{
    // January receives 0201 1000.00 plus 0202 250.50, giving 1250.50 in index 0. The unknown
    // identifier 0300, the free text and the short 0300 line are all skipped without an error, so
    // month 7 stays zero.
    Importar({Linha("0201", "01", "1000.00"), Linha("0202", "01", "250.50"), Linha("0203", "02", "300.10"),
              Linha("0204", "03", "40.00"), Linha("0205", "04", "212.00"), Linha("0206", "05", "60.25"),
              Linha("0207", "06", "70.00"), Linha("0210", "12", "80.99"), Linha("0300", "07", "999.00"),
              "texto qualquer", Linha("0300", "07", "99").substr(0, 54)});
    EXPECT_EQ(Valores(1), (Mes{1250.50, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Valores(2), (Mes{0, 300.10, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Valores(3), (Mes{0, 0, 40, 0, 0, 0, 0}));
    EXPECT_EQ(Valores(4), (Mes{0, 0, 0, 212, 0, 0, 0}));
    EXPECT_EQ(Valores(5), (Mes{0, 0, 0, 0, 60.25, 0, 0}));
    EXPECT_EQ(Valores(6), (Mes{0, 0, 0, 0, 0, 70, 0}));
    EXPECT_EQ(Valores(7), (Mes{}));
    EXPECT_EQ(Valores(12), (Mes{0, 0, 0, 0, 0, 0, 80.99}));

    // Saved with the sheet: the next start reads the same amounts.
    fachada.reset();
    // Simulates a restart: the amounts checked next must come from what was saved, not from the
    // released instance.
    FachadaKIRU::LiberarInstancia();
    fachada = FabricaKIRU::ObterFachada();
    EXPECT_EQ(Valores(1), (Mes{1250.50, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Valores(12), (Mes{0, 0, 0, 0, 0, 0, 80.99}));
}

TEST_F(ImportacaoCarneLeao, OrdemDosRegistrosEMesesForaDoAno)
{
    // Month 3 starts at 100 with carne-leão 5 and month 4 at exterior 7. The cases below share
    // this sheet and run in order.
    Titular().RecuperarPorMes(3)->SetRendPF(100);
    Titular().RecuperarPorMes(3)->SetCarneLeao(5);
    Titular().RecuperarPorMes(4)->SetRendExterior(7);
    struct Caso {
        const char* Nome;
        std::vector<std::string> Linhas;
        int MesVisto;
        Mes Esperado;
    };
    const std::vector<Caso> casos = {
        {"o último do mesmo mês vale", {Linha("0203", "04", "1.00"), Linha("0203", "04", "2.50")}, 4,
         {0, 2.5, 0, 0, 0, 0, 0}},
        {"0202 soma ao 0201 mesmo vindo antes", {Linha("0202", "03", "10.00"), Linha("0201", "03", "20.00")}, 3,
         {30, 0, 0, 0, 0, 0, 5}},
        {"0202 sem 0201 soma ao valor do mês", {Linha("0202", "03", "0.50")}, 3, {30.5, 0, 0, 0, 0, 0, 5}},
        {"valor ilegível ou vazio vale zero", {Linha("0210", "03", "abc"), Linha("0204", "03", "")}, 3,
         {30.5, 0, 0, 0, 0, 0, 0}},
    };
    // Each case sees what the earlier ones left behind. Case two replaces 100 with 20+10=30 and
    // keeps the 5, case three adds 0.50 to reach 30.5, and case four clears the 5.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        Importar(c.Linhas);
        EXPECT_EQ(Valores(c.MesVisto), c.Esperado);
    }

    // Months 13, 0 and negative have no entry: nothing changes.
    const std::vector<Mes> antes = Todos();
    // Months outside 1 to 12 are ignored rather than rejected, unlike a blank or non-numeric
    // month.
    Importar({Linha("0201", "13", "1.00"), Linha("0203", "00", "1.00"), Linha("0210", "-1", "1.00")});
    EXPECT_EQ(Todos(), antes);
}

TEST_F(ImportacaoCarneLeao, ArquivoDefeituosoNaoMudaNada)
{
    Titular().RecuperarPorMes(1)->SetRendPF(123.45);
    Titular().RecuperarPorMes(2)->SetLivroCaixa(9);
    // The preset values are saved first, so a failed import is compared against a stored sheet.
    fachada->SalvarRendimentosPF(id, false);
    const std::vector<Mes> antes = Todos();
    // Each bad file starts with good records that must not reach the sheet.
    const std::vector<std::string> boas = {Linha("0201", "01", "1.00"), Linha("0207", "02", "2.00")};
    struct Caso {
        std::string Linha;
        std::string Mensagem;
    };
    const std::vector<Caso> casos = {
        {Linha("0203", "05", "1.00").substr(0, 54), "Tamanho da linha (54) diferente do tamanho do registro 0203 (55)."},
        {Linha("0210", "05", "1.00") + " ", "Tamanho da linha (56) diferente do tamanho do registro 0210 (55)."},
        {Linha("0210", "  ", "1.00"), "Campo numérico (CL_MES) em branco."},
        {Linha("0210", "X1", "1.00"), "Erro acessando campo \"C\" (CL_MES) como inteiro."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Mensagem);
        std::vector<std::string> linhas = boas;
        linhas.push_back(c.Linha);
        EXPECT_EQ(ArquivoExportacao::Erro([&] { Importar(linhas); }), c.Mensagem);
        EXPECT_EQ(Todos(), antes);
    }

    // This name is never written, so the import fails to open the file.
    const std::string ausente = arquivos.Arquivo("99999999.le4");
    EXPECT_EQ(ArquivoExportacao::Erro([&] { ImportarArquivo(ausente); }), "Arquivo de leitura inválido - " + ausente);
    EXPECT_EQ(Todos(), antes);
}
