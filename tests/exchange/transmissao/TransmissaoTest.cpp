// The hand-off to the transmission program with the test transmitter, the receipt steps after
// a recording and from a listed file, and the payment page.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "exchange/GatewayAdaptor.h"
#include "exchange/GeradorTXT.h"
#include "exchange/GravacaoDeclaracao.h"
#include "exchange/TransmissaoDeclaracao.h"
#include "exchange/TransmissorTXT.h"
#include "exchange/VextorAdaptor.h"
#include "exchange/records/HashAdaptor.h"
#include "exchange/RepositorioDeclaracaoCentralTXT.h"
#include "exchange/records/SistemaOperacional.h"
#include "exchange/records/TRegistroKIRUTXT.h"
#include "model/declaracao/Declaracao.h"
#include "model/erros/Excecoes.h"
#include "model/fachada/FachadaKIRU.h"
#include "model/rendpj/RendPJ.h"
#include "model/comum/ClasseNumeroRecibo.h"
#include "store/fabrica/FabricaKIRU.h"
#include "tests/apoio/ApresentadorGravador.h"
#include "tests/apoio/DeclaracaoDisco.h"
#include "tests/apoio/EsperarExcecao.h"
#include "tests/apoio/PastaDados.h"
#include "tests/apoio/TransmissorInstalado.h"

namespace fs = std::filesystem;

namespace {

const std::string Cpf = "11144477735";

std::string Ler(const std::string& caminho)
{
    std::ifstream arquivo(caminho, std::ios::binary);
    std::stringstream texto;
    texto << arquivo.rdbuf();
    return texto.str();
}

std::string PastaAtual()
{
    return fs::current_path().string();
}

class Transmissao : public ::testing::Test {
protected:
    Transmissao()
    {
        SistemaOperacional::Fixar("", "61");
        fs::create_directories(Gravadas());
        fs::create_directories(Transmitidas());
    }
    ~Transmissao() override
    {
        fachada.reset();
        FachadaKIRU::LiberarInstancia();
        SistemaOperacional::Fixar("", "");
    }

    std::string Gravadas() const { return pasta.Inicial() + "/GRAVADAS/"; }
    std::string Transmitidas() const { return pasta.Inicial() + "/TRANSMITIDAS/"; }
    std::string Nome() const { return Cpf + "-KIRU-2005-2004-ORIGI."; }
    std::string Arquivo() const { return Gravadas() + Nome() + "DEC"; }
    std::string Recibo() const { return Gravadas() + Nome() + "REC"; }

    // A simplified declaration whose balance to pay is `saldo` (income of R$ 60.000,00 and the
    // withheld tax that leaves that balance).
    IdDeclaracaoPtr Criar(double saldo)
    {
        IdDeclaracaoPtr id = DeclaracaoDisco::Chave(Cpf, "JOSE DA SILVA", false);
        Declaracao& declaracao = *fachada->RecuperarDeclaracao(id);
        auto rend = std::make_unique<RendPJ>();
        rend->SetCGCCPF("12345678000195");
        rend->SetNomeFontePagadora("PADARIA");
        rend->SetRendimentoPJ(60000);
        RendPJ* incluido = rend.get();
        fachada->IncluirRendimentoPJ(id, std::move(rend), false);
        const double devido = declaracao.CalcularImpostoDevido();
        incluido->SetImpostoRetidoFonte(std::round((devido - saldo) * 100) / 100);
        fachada->SalvarRendimentosPJ(id, false);
        fachada->SalvarDeclaracao(id);
        return fachada->RecuperarIdDeclaracao(Cpf);
    }

    GravacaoDeclaracao Fluxo()
    {
        PassosGravacao p;
        p.transmissao.imprimirRecibo = [this](const std::string& cpf, const std::string& caminho) {
            eventos += "recibo " + cpf + " " + caminho + "\n";
        };
        p.transmissao.oferecerPagamento = [this](const std::string& caminho, const IdDeclaracaoPtr& id) {
            eventos += "pagamento " + id->GetCPF() + " " + caminho + "\n";
        };
        return GravacaoDeclaracao(fachada, std::make_shared<GeradorTXT>(fachada), std::move(p));
    }

    // Records the declaration answering the offer to transmit; `imprimir` presses "&Imprimir Recibo".
    void GravarETransmitir(const IdDeclaracaoPtr& id, bool transmitir = true, bool imprimir = false)
    {
        caixas->Responder(mrOk);                        // "A declaração será gravada na pasta ..."
        caixas->Responder(transmitir ? mrYes : mrNo);  // the offer to transmit
        caixas->Responder(imprimir ? mrYes : mrCancel); // the receipt number
        ASSERT_EQ(Fluxo().Gravar(id, {"", false, true}), GravacaoDeclaracao::Resultado::Gravada);
    }

    std::unique_ptr<TRegistroTXT> Cabecalho() const
    {
        RepositorioDeclaracaoCentralTXT arquivo(nullptr, 1, nullptr, Arquivo());
        return std::move(arquivo.ObterRegistros("KI").front());
    }

    PastaDados pasta;
    TransmissorInstalado vextor{pasta.Inicial()};
    std::shared_ptr<IFachadaKIRU> fachada = FabricaKIRU::ObterFachada();
    ApresentadorGravador::Instalacao caixas;
    std::string eventos;
};

} // namespace

TEST_F(Transmissao, EntregueGuardaOReciboNaChaveNoCabecalhoEEmTransmitidas)
{
    const std::string antes = PastaAtual();
    GravarETransmitir(Criar(1000), true, true);

    // The number is the recorded file's hash; the key keeps it on disk.
    const std::string numero = Cabecalho()->ObterCampo("NR_HASH").GetConteudo();
    ASSERT_EQ(numero.size(), 10u);
    fachada->LimparCaches(0);
    EXPECT_EQ(fachada->RecuperarIdDeclaracao(Cpf)->GetRecibo(), numero);
    // The header holds it as previous receipt, under a valid control.
    EXPECT_EQ(Cabecalho()->ObterCampo("NR_RECIBO_ANT").GetConteudo(), numero);
    RepositorioDeclaracaoCentralTXT arquivo(nullptr, 1, nullptr, Arquivo());
    EXPECT_NO_THROW(arquivo.Verificar());
    // Both files in "TRANSMITIDAS/", as they are beside each other.
    EXPECT_EQ(Ler(Transmitidas() + Nome() + "DEC"), Ler(Arquivo()));
    EXPECT_EQ(Ler(Transmitidas() + Nome() + "REC"), Ler(Recibo()));
    // The receipt the test transmitter wrote passes every check of the receipt printing.
    const ArquivoTransmissao entrada{Arquivo(), {Recibo(), true}, arquivo.RecuperarIdDeclaracao()};
    EXPECT_NO_THROW(TransmissorTXT::Verificar(entrada, true));
    EXPECT_THROW(TransmissorTXT::Verificar(entrada, false), EAvisoKiru);
    RepositorioDeclaracaoCentralTXT recibo(nullptr, 6, nullptr, Recibo());
    EXPECT_NO_THROW(TRegistroKIRUTXT::VerificarAssinaturaRecibo(*recibo.ObterRegistroRC(), numero));

    // The number shown: five pairs, "-" and the two check digits.
    const std::string mostrado = ClasseNumeroRecibo::Formatar(numero);
    EXPECT_TRUE(std::regex_match(mostrado, std::regex(R"(\d\d\.\d\d\.\d\d\.\d\d\.\d\d-\d\d)"))) << mostrado;
    EXPECT_EQ(mostrado.substr(0, 14), numero.substr(0, 2) + "." + numero.substr(2, 2) + "." + numero.substr(4, 2) + "." +
                                          numero.substr(6, 2) + "." + numero.substr(8, 2));
    const PedidoDialogo& mensagem = caixas->Pedidos().at(2);
    EXPECT_EQ(mensagem.Texto, "Esta declaração foi transmitida com sucesso. É fundamental a impressão do recibo como prova "
                              "da entrega da declaração. Imprima-o, acionando o botão abaixo \"Imprimir Recibo\" ou por "
                              "meio do menu Declaração opção Imprimir Recibo.\rNº do Recibo: " + mostrado + ".");
    // "&Imprimir Recibo" prints this file's receipt; the tax to pay brings the payment offer.
    EXPECT_EQ(eventos, "recibo 111.444.777-35 " + Arquivo() + "\npagamento " + Cpf + " " + Arquivo() + "\n");
    EXPECT_EQ(PastaAtual(), antes);
}

TEST_F(Transmissao, RecusadaNaoGuardaNada)
{
    vextor.Responder(1, "1", "Servidor ocupado. Tente mais tarde.");
    GravarETransmitir(Criar(1000));
    EXPECT_EQ(caixas->Ultimo().Texto, "Servidor ocupado. Tente mais tarde.");
    EXPECT_EQ(caixas->Ultimo().Tipo, TipoDialogo::Erro);
    fachada->LimparCaches(0);
    EXPECT_EQ(fachada->RecuperarIdDeclaracao(Cpf)->GetRecibo(), "");
    EXPECT_EQ(Cabecalho()->ObterCampo("NR_RECIBO_ANT").GetConteudo(), "");
    EXPECT_FALSE(fs::exists(Recibo()));
    EXPECT_TRUE(fs::is_empty(Transmitidas()));
    EXPECT_EQ(eventos, "");
}

TEST_F(Transmissao, EntregaComMultaENaoInstaladoOuNao)
{
    // Late: the message names the CPF, the receipt carries the fine notice; a small balance
    // brings no payment offer.
    vextor.Responder(2);
    GravarETransmitir(Criar(5));
    EXPECT_EQ(caixas->Pedidos().at(2).Texto.rfind("Esta declaração (CPF 111.444.777-35) foi transmitida com sucesso; "
                                                  "no entanto, foi entregue fora do prazo e ensejou aplicação de multa.",
                                                  0),
              0u);
    EXPECT_NE(Ler(Recibo()).find("\r\nNC"), std::string::npos);
    EXPECT_EQ(eventos, "");

    // Declining the offer, then without the program.
    caixas->Limpar();
    caixas->Responder(mrYes); // record again
    GravarETransmitir(fachada->RecuperarIdDeclaracao(Cpf), false);
    EXPECT_EQ(caixas->Ultimo().Texto, std::string(GravacaoDeclaracao::TextoEntrega) + ".");
    vextor.Desinstalar();
    caixas->Limpar();
    caixas->Responder(mrYes);
    caixas->Responder(mrOk);
    ASSERT_EQ(Fluxo().Gravar(fachada->RecuperarIdDeclaracao(Cpf), {"", false, true}), GravacaoDeclaracao::Resultado::Gravada);
    EXPECT_EQ(caixas->Ultimo().Texto, std::string("Gravação concluída com sucesso. ") + GravacaoDeclaracao::TextoEntrega + ".");
}

TEST_F(Transmissao, VersaoBibliotecaENomeDoArquivo)
{
    GravarETransmitir(Criar(1000), false);
    const std::string antes = PastaAtual();
    const std::string naoInstalado =
        "O Vextor não está instalado no seu computador. Vá ao site da fiscora e faça um download do programa e instale-o";
    struct Caso {
        std::string versao, erro;
    } casos[] = {
        {"200501", "A versão do Vextor instalada em seu computador não transmite declarações de KIRU 2005.%l Vá ao site "
                   "da Fiscora e faça um download da nova versão do programa Vextor e instale-o."},
        {"200502", ""},
        {"2005.02", ""},
        {"", ""},
    };
    for (const Caso& caso : casos) {
        TransmissorInstalado instalado(pasta.Inicial(), caso.versao);
        std::string mensagem;
        try {
            EXPECT_EQ(VextorAdaptor::Transmitir(Arquivo(), mensagem, 0, nullptr), 0) << caso.versao;
            EXPECT_EQ(mensagem, "Declaração recebida pelo transmissor de teste.");
            EXPECT_EQ(caso.erro, "") << caso.versao;
        } catch (const Ekiru& e) {
            EXPECT_EQ(e.what(), caso.erro) << caso.versao;
        }
        EXPECT_EQ(PastaAtual(), antes);
    }

    // The library missing, a relative folder, no settings file: not installed.
    fs::remove(vextor.Pasta() + "/TORVA21.DLL");
    std::string mensagem;
    try {
        VextorAdaptor::Transmitir(Arquivo(), mensagem, 0, nullptr);
        ADD_FAILURE();
    } catch (const Ekiru& e) {
        EXPECT_EQ(e.what(), naoInstalado);
    }
    TransmissorInstalado instalado(pasta.Inicial());
    std::ofstream(pasta.Inicial() + "/vextor.ini") << "[Vextor]\nPath=Vextor\n";
    EsperarExcecao<Ekiru>([&] { VextorAdaptor::Transmitir(Arquivo(), mensagem, 0, nullptr); }, naoInstalado);
    vextor.Desinstalar();
    EXPECT_FALSE(VextorAdaptor::EstaInstalado());
    EsperarExcecao<Ekiru>([&] { VextorAdaptor::Transmitir(Arquivo(), mensagem, 0, nullptr); }, naoInstalado);

    // A name that does not fit the library's buffer is refused before the call.
    TransmissorInstalado outra(pasta.Inicial());
    const std::string longo = pasta.Inicial() + "/" + std::string(260, 'x') + ".DEC";
    EsperarExcecao<Ekiru>([&] { VextorAdaptor::Transmitir(longo, mensagem, 0, nullptr); },
                          "O caminho do arquivo da declaração é longo demais para a transmissão (até " +
                              std::to_string(VextorAdaptor::TamanhoArquivo - 1) + " caracteres): " + longo);

    // The settings name the folder where "vextor.ini" is looked for.
    const std::string sistema = pasta.Inicial() + "/Sistema";
    fs::create_directories(sistema);
    std::ofstream(pasta.Inicial() + "/KIRU2005.INI", std::ios::app) << "\r\n[DirSistema]\r\nDir=" << sistema << "\r\n";
    EXPECT_FALSE(VextorAdaptor::EstaInstalado());
    fs::copy_file(pasta.Inicial() + "/vextor.ini", sistema + "/vextor.ini");
    EXPECT_TRUE(VextorAdaptor::EstaInstalado());
    EXPECT_EQ(VextorAdaptor::Transmitir(Arquivo(), mensagem, 0, nullptr), 0);
}

TEST_F(Transmissao, ArquivoListadoGuardaONumeroAntesDasCopias)
{
    // Without "TRANSMITIDAS/" the copy fails after the number was stored and written in the header.
    GravarETransmitir(Criar(1000), false);
    fs::remove(Transmitidas());
    PassosTransmissao passos;
    TransmissaoDeclaracao transmissao(fachada, std::make_shared<GeradorTXT>(fachada), passos);
    IdDeclaracaoPtr chave;
    try {
        transmissao.TransmitirArquivo(Arquivo(), true, chave);
        ADD_FAILURE();
    } catch (const EInvalido& e) {
        EXPECT_EQ(e.what(), "Erro ao gravar arquivo - " + Transmitidas() + Nome() + "DEC");
    }
    const std::string numero = Cabecalho()->ObterCampo("NR_HASH").GetConteudo();
    EXPECT_EQ(Cabecalho()->ObterCampo("NR_RECIBO_ANT").GetConteudo(), numero);
    fachada->LimparCaches(0);
    EXPECT_EQ(fachada->RecuperarIdDeclaracao(Cpf)->GetRecibo(), numero);

    // With the folder: the library's text opens the message; the listing shows the number.
    fs::create_directories(Transmitidas());
    caixas->Limpar();
    ASSERT_TRUE(transmissao.TransmitirArquivo(Arquivo(), true, chave));
    ASSERT_TRUE(chave);
    EXPECT_EQ(caixas->Ultimo().Texto, "Declaração recebida pelo transmissor de teste. É fundamental a impressão do recibo "
                                      "como prova da entrega da declaração. O recibo também pode ser impresso por meio do "
                                      "Menu Declaração/Imprimir.\rNº do Recibo: " + ClasseNumeroRecibo::Formatar(numero) + ".");
    EXPECT_TRUE(fs::exists(Transmitidas() + Nome() + "REC"));
    TransmissorTXT transmissor;
    ASSERT_EQ(transmissor.ListarDeclaracoes(Gravadas()).size(), 1u);
    EXPECT_EQ(transmissor.Entradas().front().texto, Cpf + "O" + numero);
    EXPECT_THROW(transmissor.VerificarRecibo(0, false), EAvisoKiru);
    EXPECT_THROW(transmissor.Selecionar(1), Ekiru);
}

TEST_F(Transmissao, ParametrosDoPagamentoEPagina)
{
    // 19,99 to pay: the cents are 1999 (19.99 x 100 truncated would give 1998).
    GravarETransmitir(Criar(19.99), true);
    const IdDeclaracaoPtr id = fachada->RecuperarIdDeclaracao(Cpf);
    RepositorioDeclaracaoCentralTXT arquivo(nullptr, 1, nullptr, Arquivo());
    const std::string h = arquivo.CalcularHash();
    const auto dr = arquivo.ObterRegistroDR();
    const std::string uf = dr->ObterCampo("SG_UF").GetConteudoFormatado();
    const std::string quotas = std::to_string(dr->ObterCampo("NR_QUOTAS").GetComoInteiro());
    ASSERT_EQ(dr->ObterCampo("VR_IMPPAGAR").GetConteudoFormatado(), "0000000001999");

    // The file is the same on every run, so are its parameters: the hash of the control line
    // with the constant's first digits in hexadecimal + "kq"; the CPF's digits 7 to 9 and the
    // file's hash as character codes + "wd"; the cents after the CPF's last two digits,
    // 350000000001999, in hexadecimal + "mz"; the quotas and the CPF's first three digits as
    // character codes + "tb"; the constant's last digits and the CPF's middle ones, 926444, in
    // hexadecimal + "hx"; the state (none given) and "2005" as character codes + "pj"; the sum of
    // the characters before, 6720, in hexadecimal + "v".
    ASSERT_EQ(h, "2806584193");
    ASSERT_EQ(quotas + uf, "1  ");
    EXPECT_EQ(GatewayAdaptor::MontarParametros(Arquivo(), *id),
              "11DB8BF17BB65kq" "055055055050056048054053056052049057051wd" "13E52B9ABE7CFmz" "049049049049tb"
              "E22EChx" "032032050048048053pj" "1A40v");

    // The page opened is "url.htm" in the program folder, exactly.
    std::string aberta;
    GatewayAdaptor::AbrirPagamento(Arquivo(), *id, pasta.Inicial(), [&](const std::string& p) {
        aberta = p;
        return true;
    });
    EXPECT_EQ(aberta, pasta.Inicial() + "/url.htm");
    EXPECT_EQ(Ler(aberta), "<html>\r\n<head>\r\n<title>Redireção ao Ambiente de Pagamentos</title>\r\n</head>\r\n"
                           "<body bgcolor=\"#ffffff\">\r\n<script language=\"JavaScript\">\r\n"
                           " location='https://pagamento.klt.gov.br/pir2005/grxpf2005.asp?parametros=" +
                               GatewayAdaptor::MontarParametros(Arquivo(), *id) + "'\r\n"
                           " setTimeout(\"window.location='http://www.klt.gov.br'\", 5000)\r\n"
                           "</script>\r\n</body>\r\n</html>\r\n");
    // A browser that does not start, a folder that cannot take the page.
    try {
        GatewayAdaptor::AbrirPagamento(Arquivo(), *id, pasta.Inicial(), [](const std::string&) { return false; });
        ADD_FAILURE();
    } catch (const EInternetInvalido& e) {
        EXPECT_EQ(e.what(), std::string("Seu micro não está configurado conexão com a Internet.\r"
                                        "O agendamento de pagamento via Internet não poderá ser realizado."));
    }
    EXPECT_THROW(GatewayAdaptor::AbrirPaginaKLT(pasta.Inicial() + "/naoexiste", [](const std::string&) { return true; }),
                 EInternetInvalido);
    // The test transmitter's receipt offers the gateway.
    EXPECT_EQ(GatewayAdaptor::ObterGateway(Recibo()), 1);
    // A file changed after its recording gives no parameters.
    std::string alterado = Ler(Arquivo());
    const size_t valor = alterado.find("0000000001999");
    ASSERT_NE(valor, std::string::npos);
    alterado[valor + 10] = '2';
    std::ofstream(Arquivo(), std::ios::binary | std::ios::trunc) << alterado;
    EXPECT_THROW(GatewayAdaptor::MontarParametros(Arquivo(), *id), EInvalido);
}
