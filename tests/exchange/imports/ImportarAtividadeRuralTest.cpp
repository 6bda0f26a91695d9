// Rural cash-book export files written here are imported as the receipts sheets do it, through
// the facade; a bad file or a failed write leaves Brazil and abroad as they were.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "exchange/imports/ImportarAtividadeRural.h"
#include "model/erros/Excecoes.h"
#include "model/fachada/FachadaKIRU.h"
#include "model/rural/receitas/IIteratorReceitasDespesasAR.h"
#include "model/rural/receitas/IIteratorReceitasDespesasExteriorAR.h"
#include "model/rural/resultado/ResultadoAR.h"
#include "store/fabrica/FabricaKIRU.h"
#include "tests/exchange/imports/ArquivoExportacao.h"
#include "tests/apoio/ChamadasArquivo.h"
#include "tests/apoio/DeclaracaoDisco.h"
#include "tests/apoio/PastaDados.h"
#include "tests/apoio/PastaTemporaria.h"

namespace {

// NomeArquivo uses the first eight digits of this CPF.
const std::string Cpf = "11144477735";

// The arguments are country code, AR_ID, AR_MES and value, as the field names in the refusal
// messages show; code 105 feeds the Brazilian months and results and any other code feeds the
// abroad rows.
const auto Linha = ArquivoExportacao::LinhaAtividadeRural;

// Everything the import may touch, for comparing before and after.
struct Estado {
    // These are twelve pairs of receipt and expense, January at index 0; the defaulted == compares
    // every member, so any change to a month, a result or a country fails the comparison.
    std::vector<std::pair<double, double>> Meses;
    double Adiantamento = 0;
    double EntregaFutura = 0;
    std::map<int, std::pair<double, double>> Paises;
    bool operator==(const Estado&) const = default;
};

class ImportacaoAtividadeRural : public ::testing::Test {
protected:
    ImportacaoAtividadeRural()
    {
        fachada = FabricaKIRU::ObterFachada();
        id = DeclaracaoDisco::Chave(Cpf);
        fachada->RecuperarDeclaracao(id);
    }
    ~ImportacaoAtividadeRural() override
    {
        fachada.reset();
        FachadaKIRU::LiberarInstancia();
    }

    // The list is fetched again on each call and the month is looked up by number; the returned
    // reference changes the model in place, and only SalvarReceitasDespesasAR writes it to disk.
    ReceitaDespesaAR& Mes(int mes) { return *fachada->RecuperarReceitasDespesasAR(id)->Localizar(mes); }
    ResultadoAR& Brasil() { return *fachada->RecuperarResultadoAR(id, false); }
    // The row is saved at once, so a country 63 row exists on disk before any import.
    void IncluirPais(int pais, double receita, double despesa)
    {
        auto linha = std::make_unique<ReceitaDespesaExteriorAR>();
        linha->SetCodigoPais(pais);
        linha->SetReceitaBrutaTotal(receita);
        linha->SetDespesaCusteioInvestimento(despesa);
        fachada->IncluirReceitaDespesaExteriorAR(id, std::move(linha));
        fachada->SalvarReceitasDespesasExteriorAR(id);
    }

    Estado Atual()
    {
        Estado e;
        for (int m = 1; m <= 12; ++m)
            e.Meses.emplace_back(Mes(m).GetReceitaBrutaMensal(), Mes(m).GetDespesaCusteioInvestimento());
        e.Adiantamento = Brasil().GetValorAdiantamentoAteAnoAnterior();
        e.EntregaFutura = Brasil().GetReceitaRecebidaAnoAtualVendaEntregaFutura();
        auto paises = fachada->RecuperarReceitasDespesasExteriorAR(id);
        // The walk runs only when the list is non-empty; a country given twice would keep only the
        // last row in the map.
        if (paises->Quantidade() > 0)
            for (ReceitaDespesaExteriorAR* p = paises->Primeiro(); p; p = paises->Proximo(p))
                e.Paises[p->GetCodigoPais()] = {p->GetReceitaBrutaTotal(), p->GetDespesaCusteioInvestimento()};
        return e;
    }

    // Writes the lines as the export file and imports it as the selection screen does.
    void Importar(const std::vector<std::string>& linhas)
    {
        // The file is written under the name NomeArquivo gives, then imported through the same
        // entry point as ImportarArquivo.
        ImportarArquivo(ArquivoExportacao::Gravar(arquivos, ImportarAtividadeRural::NomeArquivo(Cpf), linhas));
    }
    void ImportarArquivo(const std::string& caminho) { ImportarAtividadeRural::ImportarArquivo(*fachada, id, caminho); }

    PastaDados pasta;
    PastaTemporaria arquivos;
    std::shared_ptr<IFachadaKIRU> fachada;
    IdDeclaracaoPtr id;
};

} // namespace

TEST(NomeArquivoAtividadeRural, OitoDigitosDoCPFEExtensaoDoAnoBase)
{
    // This is the first eight CPF digits followed by the ae4 extension.
    EXPECT_EQ(ImportarAtividadeRural::NomeArquivo(Cpf), "11144477.ae4");
}

TEST_F(ImportacaoAtividadeRural, BrasilEExterior)
{
    Mes(5).SetReceitaBrutaMensal(77);
    Mes(5).SetDespesaCusteioInvestimento(8);
    fachada->SalvarReceitasDespesasAR(id);
    // The 999 is set in memory only; the import's 150 must replace it.
    Brasil().SetValorAdiantamentoAteAnoAnterior(999);
    IncluirPais(63, 5, 5);
    // The first and last lines, 01 and 99, frame the records. For code 105, AR_ID 01 and 02 give a
    // month's receipt and expense, 03 adds to the advance (100 + 50 = 150) and 04 goes to future
    // delivery. For 249, receipts of months 1 and 2 sum to 10.00 + 5.50 = 15.5, its month-13 value
    // is not added, and AR_ID 02 gives the expense of 1.
    Importar({"01CABECALHO QUALQUER", Linha("105", "01", "03", "100.00"), Linha("105", "01", "03", "50.00"),
              Linha("105", "02", "03", "20.10"), Linha("105", "03", "01", "100.00"),
              Linha("105", "03", "02", "50.00"), Linha("105", "04", "04", "12.34"),
              Linha("105", "01", "13", "1.00"), Linha("105", "09", "06", "1.00"),
              Linha("249", "01", "01", "10.00"), Linha("249", "02", "01", "1.00"),
              Linha("158", "01", "02", "7.00"), Linha("249", "01", "02", "5.50"),
              Linha("249", "01", "13", "1000.00"), Linha("586", "02", "13", "1.00"), "99 RODAPE"});

    const Estado e = Atual();
    EXPECT_EQ(e.Meses[2], std::make_pair(50.0, 20.10)); // the later record replaces
    EXPECT_EQ(e.Meses[4], std::make_pair(77.0, 8.0));   // a month absent from the file keeps its values
    // January stays zero: the AR_ID 03 lines of months 1 and 2 go to the advance, not to the
    // months.
    EXPECT_EQ(e.Meses[0], std::make_pair(0.0, 0.0));
    EXPECT_EQ(e.Adiantamento, 150.0);
    EXPECT_DOUBLE_EQ(e.EntregaFutura, 12.34);
    // The old rows go; 249 sums both of its runs; a month-13 line still names its country.
    const std::map<int, std::pair<double, double>> paises = {{249, {15.5, 1}}, {158, {7, 0}}, {586, {0, 0}}};
    // Country 63 is gone because the import replaces the abroad rows; 586 appears only from a
    // month-13 line, with zeros.
    EXPECT_EQ(e.Paises, paises);

    // Saved: the next start reads the same.
    fachada.reset();
    FachadaKIRU::LiberarInstancia();
    fachada = FabricaKIRU::ObterFachada();
    EXPECT_EQ(Atual(), e);
}

TEST_F(ImportacaoAtividadeRural, ArquivoDefeituosoNaoMudaNada)
{
    Mes(1).SetReceitaBrutaMensal(11);
    fachada->SalvarReceitasDespesasAR(id);
    Brasil().SetValorAdiantamentoAteAnoAnterior(22);
    Brasil().SetReceitaRecebidaAnoAtualVendaEntregaFutura(33);
    fachada->SalvarResultadoAR(id, false);
    IncluirPais(63, 5, 6);
    const Estado antes = Atual();
    // Good records of both sides come first; none may reach the model.
    const std::vector<std::string> boas = {Linha("105", "01", "01", "1.00"), Linha("105", "03", "01", "1.00"),
                                           Linha("249", "01", "01", "1.00")};
    struct Caso {
        std::string Linha;
        std::string Mensagem;
    };
    const std::vector<Caso> casos = {
        {Linha("105", "01", "01", "1.00") + "  ", "Tamanho da linha (60) diferente do tamanho do registro 02105 (58)."},
        {Linha("249", "01", "01", "1.00").substr(0, 57), "Tamanho da linha (57) diferente do tamanho do registro 02 (58)."},
        {Linha("105", "01", "  ", "1.00"), "Campo numérico (AR_MES) em branco."},
        {Linha("249", "01", "M1", "1.00"), "Erro acessando campo \"C\" (AR_MES) como inteiro."},
        {Linha("105", "  ", "01", "1.00"), "Campo numérico (AR_ID) em branco."},
        {Linha("24X", "01", "01", "1.00"), "Erro acessando campo \"C\" (AR_COD_PAIS) como inteiro."},
    };
    // The bad line always comes last, after the good records of both sides.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Mensagem);
        std::vector<std::string> linhas = boas;
        linhas.push_back(c.Linha);
        EXPECT_EQ(ArquivoExportacao::Erro([&] { Importar(linhas); }), c.Mensagem);
        EXPECT_EQ(Atual(), antes);
    }

    const std::string ausente = arquivos.Arquivo("99999999.ae4");
    // A missing file is refused with its path, and nothing changes.
    EXPECT_EQ(ArquivoExportacao::Erro([&] { ImportarArquivo(ausente); }), "Arquivo de leitura inválido - " + ausente);
    EXPECT_EQ(Atual(), antes);
}

TEST_F(ImportacaoAtividadeRural, GravacaoQueFalhaDeixaBrasilEExteriorComoEstavam)
{
    Mes(1).SetReceitaBrutaMensal(11);
    fachada->SalvarReceitasDespesasAR(id);
    Brasil().SetValorAdiantamentoAteAnoAnterior(22);
    fachada->SalvarResultadoAR(id, false);
    IncluirPais(63, 5, 6);
    const Estado antes = Atual();
    const std::string dec = DeclaracaoDisco::Arquivo("DEC", Cpf);
    const std::string discoAntes = pasta.Ler(dec);
    const std::string caminho = ArquivoExportacao::Gravar(
        arquivos, ImportarAtividadeRural::NomeArquivo(Cpf),
        {Linha("105", "01", "01", "100.00"), Linha("105", "03", "01", "7.00"), Linha("249", "01", "01", "10.00"),
         Linha("158", "02", "02", "3.00")});

    // The counter lives only for this scope, so it counts the file calls of one successful import.
    int chamadas = 0;
    {
        ChamadasArquivo contar;
        ImportarArquivo(caminho);
        chamadas = ChamadasArquivo::Feitas();
    }
    const Estado depois = Atual();
    // The import must change something, or the later comparisons with antes would prove nothing.
    ASSERT_NE(depois, antes);
    const std::string discoDepois = pasta.Ler(dec);
    ASSERT_GE(chamadas, 5);

    // Back to the state before, then each file call of the import fails in turn.
    auto voltar = [&] {
        fachada.reset();
        FachadaKIRU::LiberarInstancia();
        pasta.Gravar(dec, discoAntes);
        fachada = FabricaKIRU::ObterFachada();
        fachada->RecuperarDeclaracao(id);
    };
    // For each errno and each index, the qual-th file call fails with that errno, giving 2 ×
    // chamadas runs.
    for (int erro : {EIO, ENOSPC})
        for (int qual = 0; qual < chamadas; ++qual) {
            SCOPED_TRACE(std::to_string(erro) + " " + ChamadasArquivo::Descrever(qual));
            voltar();
            ASSERT_EQ(Atual(), antes);
            std::string mensagem;
            {
                ChamadasArquivo falha(qual, erro);
                mensagem = ArquivoExportacao::Erro([&] { ImportarArquivo(caminho); });
            }
            // Only the folder's sync, after the file took its name, may fail unreported.
            EXPECT_TRUE(!mensagem.empty() || ChamadasArquivo::FalhaPodeSerCalada());
            if (mensagem.empty()) {
                // An unreported failure must still leave the import fully applied, on disk and in
                // memory.
                EXPECT_EQ(pasta.Ler(dec), discoDepois);
                EXPECT_EQ(Atual(), depois);
                continue;
            }
            // A reported failure must leave the DEC file byte for byte as before and the model
            // equal to antes.
            EXPECT_EQ(mensagem, "Repositório XML - Erro salvando o arquivo de Declaração!");
            EXPECT_EQ(pasta.Ler(dec), discoAntes);
            EXPECT_EQ(Atual(), antes);
            // Nothing of the import waits in memory for a later save either.
            fachada.reset();
            FachadaKIRU::LiberarInstancia();
            EXPECT_EQ(pasta.Ler(dec), discoAntes);
            fachada = FabricaKIRU::ObterFachada();
            EXPECT_EQ(Atual(), antes);
        }
}
