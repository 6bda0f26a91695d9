/*
 * Implements IGravacao over RepositorioDeclaracaoCentralTXT. Each operation opens a repository on
 * the declaration file (type 1) or on its receipt file (type 6, the same path with "REC" as
 * extension) and calls one action on it. MontarNomeArquivo is the first step of Gravar,
 * NaoPossuiRecibo and GravarCopia: it removes what SobrasGravacao finds, probes the folder with a
 * test file and validates the key's CPF. Any of these three operations can therefore throw
 * EErroKiru before a declaration file is touched.
 */
#include "exchange/GeradorTXT.h"

#include <filesystem>

#include "exchange/RepositorioDeclaracaoCentralTXT.h"
#include "exchange/records/SobrasGravacao.h"
#include "model/comum/TArqTools.h"
#include "model/comum/Validador.h"
#include "model/erros/Excecoes.h"
#include "model/erros/TMsgErro.h"
#include "model/fachada/IFachadaKIRU.h"
#include "model/util/TIni.h"

namespace {

constexpr int TipoDeclaracao = 1;
constexpr int TipoRecibo = 6;
constexpr int PastaNaoEncontrada = 3;

std::string TrocarExtensao(const std::string& caminho, const std::string& extensao)
{
    // The last three characters are replaced, so "X.DEC" becomes "X.REC"; this relies on the
    // three-letter extensions that NomeArquivo gives.
    return caminho.substr(0, caminho.size() - 3) + extensao;
}

} // namespace

GeradorTXT::GeradorTXT(std::shared_ptr<IFachadaKIRU> fachada) : fachada_(std::move(fachada)) {}

std::string GeradorTXT::ComBarra(const std::string& pasta)
{
    // An empty folder gives "/", and "C:/A" gives "C:/A/".
    return !pasta.empty() && pasta.back() == '/' ? pasta : pasta + "/";
}

std::string GeradorTXT::PastaGravadas()
{
    TIni::Referencia ini;
    return ComBarra(ini->GetDirAplicacao()) + "GRAVADAS/";
}

std::string GeradorTXT::NomeArquivo(const IdDeclaracao& id, bool copia)
{
    return id.GetCPF() + "-KIRU-2005-2004-" + (id.GetRetificadora() == 1 ? "RETIF." : "ORIGI.") + (copia ? "DBK" : "DEC");
}

std::string GeradorTXT::MontarNomeArquivo(const IdDeclaracaoPtr& id, bool copia, const std::string& pasta)
{
    id_ = id;
    const std::string destino = ComBarra(pasta);
    SobrasGravacao::Remover(destino);
    int codigo = 0;
    // A true result means the probe failed; code 3 names the missing folder, and every other code
    // gets the message about a faulty or protected medium.
    if (TArqTools::ErroTesteGravacao(destino + "TEste.tst", codigo)) {
        if (codigo == PastaNaoEncontrada)
            throw EErroKiru("Pasta de gravação não encontrada: " + destino + ".");
        throw EErroKiru("Meio magnético com defeito ou protegido contra gravação!");
    }
    // The CPF names the file: only a valid one (eleven digits) does.
    try {
        Validador::ValidarCPF(id->GetCPF());
    } catch (const EInvalido&) {
        throw EErroKiru("CPF da Identificacao da Declaracao inválido: " + id->GetCPF());
    }
    // Both CPF checks must pass, and both give the same message on failure.
    if (!IdDeclaracao::EhIdentificadorValido(id->GetCPF()))
        throw EErroKiru("CPF da Identificacao da Declaracao inválido: " + id->GetCPF());
    return destino + NomeArquivo(*id, copia);
}

void GeradorTXT::Gravar(const IdDeclaracaoPtr& id, const std::string& pasta, std::string& caminho)
{
    // The path is set before the write, so the caller still has it when the repository throws
    // after writing, as with EGravadaSemMarca.
    caminho = MontarNomeArquivo(id, false, pasta);
    RepositorioDeclaracaoCentralTXT(fachada_, TipoDeclaracao, nullptr, caminho).Gravar(id);
}

bool GeradorTXT::NaoPossuiRecibo(const IdDeclaracaoPtr& id, const std::string& pasta)
{
    const std::string caminho = MontarNomeArquivo(id, false, pasta);
    const std::string recibo = TrocarExtensao(caminho, "REC");
    std::error_code erro;
    // The error_code overloads do not throw, so a file that cannot be checked counts as missing,
    // and a missing declaration or receipt means "no receipt".
    if (!std::filesystem::is_regular_file(caminho, erro) || !std::filesystem::is_regular_file(recibo, erro))
        return true;
    try {
        RepositorioDeclaracaoCentralTXT declaracao(fachada_, TipoDeclaracao, nullptr, caminho);
        declaracao.CarregarDocumento();
        declaracao.Verificar();
        RepositorioDeclaracaoCentralTXT(fachada_, TipoRecibo, nullptr, recibo).VerificarRecibo(*id);
    } catch (const std::exception&) {
        return true;
    }
    return false;
}

bool GeradorTXT::GravarCopia(const IdDeclaracaoPtr& id, const std::string& pasta)
{
    const std::string caminho = MontarNomeArquivo(id, true, pasta);
    std::error_code erro;
    // The question is asked only when a copy already exists; any answer other than Yes returns
    // true with nothing written.
    if (std::filesystem::exists(caminho, erro)
        && TMsgErro::Confirmar("Já existe uma cópia de segurança para a declaração do contribuinte %s na seguinte pasta: "
                               "%s O prosseguimento desta cópia apagará o arquivo anterior. Deseja continuar? ",
                               {id->GetCPFFormatado(), ComBarra(pasta)})
               != mrYes)
        return true;
    RepositorioDeclaracaoCentralTXT(fachada_, TipoDeclaracao, nullptr, caminho).GravarCopia(*fachada_->RecuperarDeclaracao(id));
    return false;
}

void GeradorTXT::GravarNumeroRecibo(const std::string& caminho, const std::string& recibo)
{
    RepositorioDeclaracaoCentralTXT arquivo(fachada_, TipoDeclaracao, nullptr, caminho);
    // The file is verified before the receipt number is written into it.
    arquivo.Verificar();
    arquivo.GravarNumeroRecibo(recibo);
}

void GeradorTXT::CopiarParaTransmitidas(const std::string& caminho)
{
    // The declaration file is copied first, then its receipt.
    RepositorioDeclaracaoCentralTXT(fachada_, TipoDeclaracao, nullptr, caminho).CopiarParaTransmitidas();
    RepositorioDeclaracaoCentralTXT(fachada_, TipoRecibo, nullptr, TrocarExtensao(caminho, "REC")).CopiarParaTransmitidas();
}
