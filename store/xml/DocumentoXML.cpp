#include "store/xml/DocumentoXML.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "model/util/ArquivoAtomico.h"
#include "model/util/Utf8.h"
#include "store/xml/EErroCargaXML.h"
#include "store/xml/EscritorXML.h"

void DocumentoXML::Novo(const std::string& nomeRaiz)
{
    documento_.reset();
    documento_.append_child(nomeRaiz.c_str()).append_attribute("xmlns") = Namespace;
    ativo_ = true;
    alterado_ = true;
}

namespace {

// The whole file in a buffer of pugixml's allocator, for a document to take over; none when the
// file cannot be read in one go (it is empty, or changed meanwhile).
char* LerParaDocumento(const std::string& caminho, size_t& tamanho)
{
    const int fd = ::open(caminho.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat estado;
    char* buffer = nullptr;
    if (::fstat(fd, &estado) == 0 && S_ISREG(estado.st_mode) && estado.st_size > 0) {
        tamanho = static_cast<size_t>(estado.st_size);
        buffer = static_cast<char*>(pugi::get_memory_allocation_function()(tamanho + 1));
        size_t lidos = 0;
        while (buffer && lidos <= tamanho) {
            const ssize_t n = ::read(fd, buffer + lidos, tamanho + 1 - lidos);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            lidos += static_cast<size_t>(n);
        }
        if (buffer && lidos != tamanho) {
            pugi::get_memory_deallocation_function()(buffer);
            buffer = nullptr;
        }
    }
    ::close(fd);
    return buffer;
}

}  // namespace

void DocumentoXML::Carregar(const std::string& caminho)
{
    // Read straight into the document's own buffer and parsed in place: the text is not copied.
    // A file that fails goes the long way below, which gives the error its line and column.
    size_t tamanho = 0;
    if (char* buffer = LerParaDocumento(caminho, tamanho)) {
        documento_.reset();
        ativo_ = false;
        alterado_ = false;
        if (documento_.load_buffer_inplace_own(buffer, tamanho)) {
            ExigirProfundidade();
            ativo_ = true;
            return;
        }
        documento_.reset();
    }
    std::string texto;
    if (!ArquivoAtomico::Ler(caminho, texto)) {
        Esvaziar();
        throw EErroCargaXML("Arquivo não pode ser lido: " + caminho, false, 0, 0);
    }
    CarregarTexto(texto);
}

void DocumentoXML::CarregarTexto(std::string_view texto)
{
    documento_.reset();
    ativo_ = false;
    alterado_ = false;
    const pugi::xml_parse_result resultado = documento_.load_buffer(texto.data(), texto.size());
    if (resultado) {
        ExigirProfundidade();
        ativo_ = true;
        return;
    }
    documento_.reset();
    // Line and column (in characters) of the byte where parsing stopped.
    const size_t deslocamento = std::min(static_cast<size_t>(std::max<ptrdiff_t>(resultado.offset, 0)), texto.size());
    const std::string_view antes = texto.substr(0, deslocamento);
    const size_t inicioLinha = antes.rfind('\n') == std::string_view::npos ? 0 : antes.rfind('\n') + 1;
    int linha = 1;
    for (char c : antes)
        if (c == '\n') ++linha;
    const int coluna = static_cast<int>(Utf8::Comprimento(antes.substr(inicioLinha))) + 1;
    throw EErroCargaXML(std::string(resultado.description()) + " (linha " + std::to_string(linha) + ", coluna " +
                            std::to_string(coluna) + ")",
                        true, linha, coluna);
}

void DocumentoXML::ExigirProfundidade()
{
    if (Profundidade(ProfundidadeMaxima + 1) <= ProfundidadeMaxima) return;
    documento_.reset();
    throw EErroCargaXML("Documento com elementos aninhados em mais de " + std::to_string(ProfundidadeMaxima) + " níveis",
                        false, 0, 0);
}

int DocumentoXML::Profundidade(int limite) const
{
    // Walked without recursion, and only down to the limit.
    int nivel = 0;
    int maior = 0;
    for (pugi::xml_node no = documento_.first_child(); no;) {
        if (no.first_child()) {
            no = no.first_child();
            maior = std::max(maior, ++nivel + 1);
            if (maior >= limite) return maior;
            continue;
        }
        maior = std::max(maior, nivel + 1);
        while (no && !no.next_sibling()) {
            no = no.parent();
            --nivel;
        }
        if (no) no = no.next_sibling();
    }
    return maior;
}

void DocumentoXML::Salvar(const std::string& caminho) const
{
    if (!ArquivoAtomico::Gravar(caminho, Texto()))
        throw ERepositorioXMLError("Arquivo não pode ser gravado: " + caminho);
}

std::string DocumentoXML::Texto() const
{
    return EscritorXML::Escrever(documento_);
}

void DocumentoXML::Esvaziar()
{
    documento_.reset();
    ativo_ = false;
    alterado_ = false;
}
