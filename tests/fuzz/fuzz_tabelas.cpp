// Feeds arbitrary bytes to the reference-table reader. The first byte picks the table and the
// ignore-errors flag; the rest is the file's content.

#include "model/erros/Excecoes.h"
#include "model/tabelas/Cep.h"
#include "model/tabelas/ElementoTabela.h"
#include "model/tabelas/ElementoTabelaComposite.h"
#include "model/tabelas/Representacao.h"
#include "model/tabelas/arquivo/RepositorioTabelasArquivo.h"
#include "model/texto/Utf8.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

// Every table file holds the same bytes.
class RepositorioDeBytes : public RepositorioTabelasArquivo {
public:
    // The base folder is passed on, but ObterConteudo below never reads it. bytes_ is only a view,
    // so the bytes must outlive the repository; in the entry point they are the fuzzer's buffer
    // for the current call.
    explicit RepositorioDeBytes(std::string_view bytes) : RepositorioTabelasArquivo("fuzz/"), bytes_(bytes) {}

protected:
    // Ignores the table number and always reports success, so every table reader parses the same
    // content.
    bool ObterConteudo(int, std::string& conteudo) override
    {
        conteudo.assign(bytes_);
        return true;
    }

private:
    std::string_view bytes_;
};

// Traps if a field read from a table is not valid UTF-8 or holds a CR or LF. Readers must yield
// single-line text.
void Conferir(const std::string& texto)
{
    if (!Utf8::EhValido(texto) || texto.find('\n') != std::string::npos || texto.find('\r') != std::string::npos)
        __builtin_trap();
}

// Checks each element's code and description. With grupos set, each element must be a composite
// (dynamic_cast on a reference throws std::bad_cast otherwise), and its children are walked one
// level only.
void Percorrer(IIteratorTabela& tabela, bool grupos)
{
    while (tabela.TemProximo()) {
        const ElementoTabela* e = tabela.Proximo();
        Conferir(e->GetCodigo());
        Conferir(e->GetDescricao());
        if (grupos)
            Percorrer(dynamic_cast<const ElementoTabelaComposite&>(*e).GetFilhos(), false);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    if (tamanho == 0)
        return 0;
    const std::string_view conteudo(reinterpret_cast<const char*>(dados) + 1, tamanho - 1);
    RepositorioDeBytes repositorio(conteudo);
    // One byte drives two choices: bit 0x80 sets ignore-errors and the remainder modulo 6 picks
    // the table. For example, 0x83 is 131: the flag is on and 131 % 6 = 5, which reads the
    // municipalities.
    repositorio.SetIgnorarErros(dados[0] & 0x80);
    // The checksum is taken beforehand, on the same content, to decide whether a raise is allowed.
    const bool valido = RepositorioTabelasArquivo::ConferirSoma(conteudo);
    try {
        switch (dados[0] % 6) {
        case 0:
            Percorrer(*repositorio.RecuperarUFs(), false);
            break;
        case 1:
            Percorrer(*repositorio.RecuperarTipoLogradouros(), false);
            break;
        case 2:
            Percorrer(*repositorio.RecuperarOcupacaoPrincipal(), true);
            break;
        case 3: {
            // For representations and CEPs, the fields are joined so that a single check covers
            // them all.
            auto representacoes = repositorio.RecuperarRepresentacoes();
            while (representacoes->TemProximo()) {
                const Representacao* r = representacoes->Proximo();
                Conferir(r->GetCodigo() + r->GetCidade() + r->GetPais() + r->GetRepresentacao());
            }
            break;
        }
        case 4: {
            auto ceps = repositorio.RecuperarCeps();
            while (ceps->TemProximo()) {
                const Cep* c = ceps->Proximo();
                Conferir(c->GetCodigoMunicipio() + c->GetCepInicial() + c->GetCepFinal());
            }
            break;
        }
        default:
            Percorrer(*repositorio.RecuperarMunicipios(), false);
            break;
        }
    } catch (const EInOutBasesError&) {
        // Only a file that fails its check may raise, and only with the flag off.
        if (valido || (dados[0] & 0x80))
            __builtin_trap();
    }
    // Any outcome that did not trap counts as accepted, including a raise from a failing file read
    // with the flag off.
    return 0;
}
