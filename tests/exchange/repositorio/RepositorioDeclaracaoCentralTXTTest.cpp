// Recording declarations filled through the facade: the delivery file, the backup copy and
// the values read back from them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "exchange/RepositorioDeclaracaoCentralTXT.h"
#include "exchange/records/SistemaOperacional.h"
#include "model/bens/Bem.h"
#include "model/declaracao/Declaracao.h"
#include "model/dependentes/Dependente.h"
#include "model/erros/Excecoes.h"
#include "model/fachada/FachadaKIRU.h"
#include "model/identificacao/Contribuinte.h"
#include "model/rendpj/RendPJ.h"
#include "store/fabrica/FabricaKIRU.h"
#include "tests/apoio/DeclaracaoDisco.h"
#include "tests/apoio/PastaDados.h"

namespace {

const std::string Cpf = "11144477735";

std::string LerArquivo(const std::string& caminho)
{
    std::ifstream f(caminho, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

std::vector<std::string> Linhas(const std::string& conteudo)
{
    std::vector<std::string> linhas;
    size_t inicio = 0;
    while (inicio < conteudo.size()) {
        const size_t fim = conteudo.find("\r\n", inicio);
        linhas.push_back(conteudo.substr(inicio, fim - inicio));
        inicio = fim + 2;
    }
    return linhas;
}

std::string Tipos(const std::vector<std::string>& linhas)
{
    std::string r;
    for (const std::string& l : linhas)
        r += (r.empty() ? "" : " ") + l.substr(0, 2);
    return r;
}

class Repositorio : public ::testing::Test {
protected:
    Repositorio() { SistemaOperacional::Fixar("", "61"); }
    ~Repositorio() override
    {
        fachada.reset();
        FachadaKIRU::LiberarInstancia();
        SistemaOperacional::Fixar("", "");
    }

    // A small declaration: address, one legal-entity income, one dependant, one asset.
    IdDeclaracaoPtr Preencher(bool completa)
    {
        IdDeclaracaoPtr id = DeclaracaoDisco::Chave(Cpf, "JOSÉ DA CONCEIÇÃO", completa);
        fachada->RecuperarDeclaracao(id);
        Contribuinte* c = fachada->RecuperarContribuinte(id);
        Endereco& e = c->GetEndereco();
        e.SetLogradouro("Avenida São João");
        e.SetNumero("100");
        e.SetUF(ElementoTabela("SP", "SAO PAULO"));
        e.SetMunicipio(ElementoTabela("7107", "SAO PAULO"));
        double nascimento = 0;
        Datas::Codificar(1960, 7, 15, nascimento);
        c->SetDataNascimento(nascimento);
        fachada->SalvarContribuinte(id);
        auto rend = std::make_unique<RendPJ>();
        rend->SetCGCCPF("12345678000195");
        rend->SetNomeFontePagadora("Padaria Pão Quente");
        rend->SetRendimentoPJ(24000.50);
        rend->SetImpostoRetidoFonte(300.25);
        fachada->IncluirRendimentoPJ(id, std::move(rend), false);
        fachada->SalvarRendimentosPJ(id, false);
        auto dependente = std::make_unique<Dependente>();
        dependente->SetNome("Maria");
        dependente->SetCodigo("21");
        fachada->IncluirDependente(id, std::move(dependente));
        fachada->SalvarDependentes(id);
        auto bem = std::make_unique<Bem>();
        bem->SetCodigo("11");
        bem->SetDiscriminacao("\"Casa\" na praia");
        bem->SetValorAnoAnterior(50000);
        bem->SetValorAnoAtual(50000);
        fachada->IncluirBem(id, std::move(bem));
        fachada->SalvarBens(id);
        return id;
    }

    std::string Caminho(const std::string& extensao) const
    {
        return pasta.Inicial() + "/" + Cpf + "-KIRU-2005-2004-ORIGI." + extensao;
    }

    PastaDados pasta;
    std::shared_ptr<IFachadaKIRU> fachada = FabricaKIRU::ObterFachada();
};

} // namespace

TEST_F(Repositorio, OrdemDosRegistrosEmCadaModelo)
{
    IdDeclaracaoPtr id = Preencher(false);
    RepositorioDeclaracaoCentralTXT(fachada, 1, nullptr, Caminho("DEC")).Gravar(id);
    EXPECT_EQ(Tipos(Linhas(LerArquivo(Caminho("DEC")))), "KI 16 17 18 25 27 31 T9 HR DR R9");
    EXPECT_TRUE(fachada->RecuperarDeclaracao(id)->GetGerada());
}

TEST_F(Repositorio, ModeloCompleto)
{
    IdDeclaracaoPtr id = Preencher(true);
    RepositorioDeclaracaoCentralTXT(fachada, 1, nullptr, Caminho("DEC")).Gravar(id);
    EXPECT_EQ(Tipos(Linhas(LerArquivo(Caminho("DEC")))), "KI 16 19 20 21 25 27 T9 HR DR R9");

    RepositorioDeclaracaoCentralTXT lido(fachada, 1, nullptr, Caminho("DEC"));
    IdDeclaracaoPtr chave = lido.RecuperarIdDeclaracao();
    EXPECT_EQ(chave->GetCPF(), Cpf);
    EXPECT_EQ(chave->GetNome(), "JOSE DA CONCEICAO");
    EXPECT_TRUE(chave->GetCompleta());
    EXPECT_TRUE(chave->GetGerada());
    EXPECT_NO_THROW(lido.Verificar());
    EXPECT_EQ(lido.GetNrHash(), lido.GetDocumento().GetLinhas()[0].substr(101, 10));
    ASSERT_TRUE(lido.ObterRegistroDR());
    EXPECT_EQ(lido.TemImpostoPagarGateway(), lido.ObterRegistroDR()->ObterCampo("VR_IMPPAGAR").GetComoDecimal() >= 10);
}

TEST_F(Repositorio, CopiaDeSegurancaMantemAcentosESemRecibo)
{
    IdDeclaracaoPtr id = Preencher(true);
    RepositorioDeclaracaoCentralTXT(fachada, 1, nullptr, Caminho("DEC")).Gravar(id);
    RepositorioDeclaracaoCentralTXT(fachada, 1, nullptr, Caminho("DBK")).GravarCopia(*fachada->RecuperarDeclaracao(id));
    const auto dec = Linhas(LerArquivo(Caminho("DEC")));
    const std::string dbkBytes = LerArquivo(Caminho("DBK"));
    const auto dbk = Linhas(dbkBytes);
    EXPECT_EQ(Tipos(dbk), "KI 16 19 20 21 25 27 T9");
    EXPECT_EQ(dbk[0].substr(101, 10), "0000000000");
    EXPECT_NE(dbkBytes.find("Avenida S\xE3o Jo\xE3o"), std::string::npos);
    EXPECT_NE(LerArquivo(Caminho("DEC")).find("AVENIDA SAO JOAO"), std::string::npos);
    // The quote of the asset became a blank in both.
    EXPECT_NE(dbkBytes.find(" Casa  na praia"), std::string::npos);

    RepositorioDeclaracaoCentralTXT copia(fachada, 1, nullptr, Caminho("DBK"));
    EXPECT_NO_THROW(copia.Verificar());
    EXPECT_EQ(copia.ObterRegistros("27").size(), 1u);
    EXPECT_EQ(copia.ObterRegistros("16").size(), 1u);
}

TEST_F(Repositorio, NumeroDoReciboGravadoNoCabecalho)
{
    IdDeclaracaoPtr id = Preencher(false);
    RepositorioDeclaracaoCentralTXT(fachada, 1, nullptr, Caminho("DEC")).Gravar(id);
    RepositorioDeclaracaoCentralTXT repositorio(fachada, 1, nullptr, Caminho("DEC"));
    const std::string hash = repositorio.GetNrHash();
    repositorio.GravarNumeroRecibo(hash);
    RepositorioDeclaracaoCentralTXT relido(fachada, 1, nullptr, Caminho("DEC"));
    EXPECT_EQ(relido.RecuperarIdDeclaracao()->GetRecibo(), hash);
    EXPECT_EQ(relido.GetNrHash(), hash);
    EXPECT_NO_THROW(relido.Verificar());
}

TEST_F(Repositorio, ArquivoIgualAoFixture)
{
    for (bool completa : {false, true}) {
        SCOPED_TRACE(completa ? "completa" : "simplificada");
        IdDeclaracaoPtr id = Preencher(completa);
        RepositorioDeclaracaoCentralTXT(fachada, 1, nullptr, Caminho("DEC")).Gravar(id);
        const std::string gravado = LerArquivo(Caminho("DEC"));
        const std::string fixture =
            std::string(KIRU_FIXTURES) + (completa ? "/exchange/completa.DEC" : "/exchange/simplificada.DEC");
        if (std::getenv("KIRU_ATUALIZAR_FIXTURES"))
            std::ofstream(fixture, std::ios::binary) << gravado;
        // The header (first line): "KIRU    " 2005 2004 1500, not amending "0", the CPF, 3 blanks,
        // TIPO_NI 1, version "100", the name folded to capitals, "SP", the file hash, "1", birth
        // date 15071960, "N" simplified or "S" complete, the tax-to-pay flag, "S" (recorded), ...
        // NR_CONTROLE. The legal-entity income: "31" (simplified) or "21" (complete), the CPF, the
        // payer 12345678000195, "PADARIA PAO QUENTE" in 60 columns, income 0000002400050, in the
        // complete model contribution and 13th salary 0000000000000 twice, tax 0000000030025,
        // then its control.
        EXPECT_EQ(gravado, LerArquivo(fixture));
        const auto linhas = Linhas(gravado);
        EXPECT_EQ(linhas[0].substr(0, 39), "KIRU    2005200415000" + Cpf + "   1100");
        EXPECT_EQ(linhas[0].substr(120, 1), completa ? "S" : "N");
        const std::string& rend = completa ? linhas[4] : linhas[6];
        const std::string valores = completa ? "0000002400050" + std::string(26, '0') + "0000000030025"
                                             : "0000002400050" "0000000030025";
        EXPECT_EQ(rend, std::string(completa ? "21" : "31") + Cpf + "12345678000195" + "PADARIA PAO QUENTE" +
                            std::string(42, ' ') + valores + rend.substr(rend.size() - 10));
        fachada.reset();
        FachadaKIRU::LiberarInstancia();
        fachada = FabricaKIRU::ObterFachada();
        fachada->ExcluirDeclaracao(id);
    }
}

TEST_F(Repositorio, CopiaParaTransmitidasSemBAKNemMudarOCaminho)
{
    IdDeclaracaoPtr id = Preencher(false);
    RepositorioDeclaracaoCentralTXT(fachada, 1, nullptr, Caminho("DEC")).Gravar(id);
    RepositorioDeclaracaoCentralTXT repositorio(fachada, 1, nullptr, Caminho("DEC"));
    const std::string transmitidas = pasta.Inicial() + "/TRANSMITIDAS/";
    // The folder is never created.
    EXPECT_THROW(repositorio.CopiarParaTransmitidas(), EInvalido);
    std::filesystem::create_directory(transmitidas);
    repositorio.CopiarParaTransmitidas();
    repositorio.CopiarParaTransmitidas();
    const std::string nome = Cpf + "-KIRU-2005-2004-ORIGI.";
    EXPECT_EQ(LerArquivo(transmitidas + nome + "DEC"), LerArquivo(Caminho("DEC")));
    EXPECT_FALSE(std::filesystem::exists(transmitidas + nome + "BAK"));
    EXPECT_EQ(repositorio.GetDocumento().GetCaminho(), Caminho("DEC"));
}
