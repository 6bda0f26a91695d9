/*
 * Finds the transmission library through an ini file in the system folder, loads it by absolute
 * path with dlopen, and calls its EnviarDeclaracaoEx entry with fixed-size zeroed buffers. Before
 * loading, Transmitir checks the installation, the minimum version, the library path and the path
 * length; each failure raises Ekiru. The library handle is closed when Transmitir returns.
 */
#include "exchange/VextorAdaptor.h"

#include <dlfcn.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "model/erros/Excecoes.h"
#include "model/texto/Cp1252.h"
#include "model/texto/Numeros.h"
#include "model/texto/Utf8.h"
#include "model/util/LeituraIni.h"
#include "model/util/TIni.h"

namespace {

const char* const kSecao = "Vextor";
const char* const kBiblioteca = "TORVA21.DLL";

[[noreturn]] void NaoInstalado()
{
    throw Ekiru("O Vextor não está instalado no seu computador. Vá ao site da fiscora e faça um download do programa e "
                "instale-o");
}

struct Fechar {
    void operator()(void* biblioteca) const { dlclose(biblioteca); }
};

} // namespace

std::string VextorAdaptor::ArquivoIni()
{
    TIni::Referencia ini;
    std::string pasta = TIni::ResolverPasta(ini->LerTexto("Dir", "DirSistema"));
    // An empty system folder setting falls back to the program's initial folder.
    if (pasta.empty())
        pasta = TIni::PastaInicial();
    return (std::filesystem::path(pasta) / "vextor.ini").string();
}

bool VextorAdaptor::EstaInstalado()
{
    std::error_code erro;
    return std::filesystem::is_regular_file(ArquivoIni(), erro);
}

bool VextorAdaptor::OrigemGateway()
{
    // A missing ini or any origin other than "A" means no payment offer.
    return EstaInstalado() && LeituraIni::LerTexto(ArquivoIni(), "Origem", kSecao) == "A";
}

int VextorAdaptor::Transmitir(const std::string& caminho, std::string& mensagem, int modo, void* janela)
{
    mensagem.clear();
    if (!EstaInstalado())
        NaoInstalado();
    const std::string ini = ArquivoIni();
    long long versao = 0;
    // A version that does not read as an integer skips the check; only a readable version below
    // VersaoMinima, for example 200501, is refused.
    if (Numeros::LerInteiro(LeituraIni::LerTexto(ini, "versao", kSecao), versao) && versao < VersaoMinima)
        throw Ekiru("A versão do Vextor instalada em seu computador não transmite declarações de KIRU 2005.%l Vá ao site "
                    "da Fiscora e faça um download da nova versão do programa Vextor e instale-o.");

    // The library is named by an absolute path: a relative one would be looked for elsewhere.
    const std::filesystem::path pasta(LeituraIni::LerTexto(ini, "Path", kSecao));
    const std::filesystem::path biblioteca = pasta / kBiblioteca;
    std::error_code erro;
    if (!pasta.is_absolute() || !std::filesystem::is_regular_file(biblioteca, erro))
        NaoInstalado();
    // The file name must fit its buffer with the final zero.
    if (caminho.size() >= TamanhoArquivo)
        throw Ekiru("O caminho do arquivo da declaração é longo demais para a transmissão (até " +
                    std::to_string(TamanhoArquivo - 1) + " caracteres): " + caminho);

    // RTLD_NOW resolves every symbol at load, so a broken library fails here and not during the
    // call. The deleter calls dlclose on every exit, including throws.
    std::unique_ptr<void, Fechar> modulo(dlopen(biblioteca.c_str(), RTLD_NOW | RTLD_LOCAL));
    if (!modulo)
        NaoInstalado();
    auto enviar = reinterpret_cast<EnviarDeclaracaoEx>(dlsym(modulo.get(), "EnviarDeclaracaoEx"));
    if (!enviar)
        NaoInstalado();

    // The buffer is zero-filled, so the copied path is always terminated: a path of 259 characters
    // leaves the last byte as 0.
    std::vector<char> arquivo(TamanhoArquivo, '\0');
    std::memcpy(arquivo.data(), caminho.data(), caminho.size());
    std::vector<char> texto(TamanhoMensagem, '\0');
    std::vector<char> extra(TamanhoExtra, '\0');
    const int resultado = enviar(janela, arquivo.data(), modo, texto.data(), extra.data());
    // Whatever the library wrote, the text ends inside its buffer.
    texto.back() = '\0';
    const std::string bruto(texto.data(), std::strlen(texto.data()));
    // Text that is not valid UTF-8 is read as CP1252 and converted.
    mensagem = Utf8::EhValido(bruto) ? bruto : Cp1252::ParaUtf8(bruto);
    return resultado;
}
