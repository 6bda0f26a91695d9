#include "store/xml/DocumentoXML.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "model/texto/Utf8.h"
#include "model/util/ArquivoAtomico.h"
#include "store/xml/EErroCargaXML.h"
#include "store/xml/EscritorXML.h"
#include "store/xml/NoXML.h"

void DocumentoXML::Novo(const std::string& nomeRaiz)
{
    documento_.reset();
    documento_.append_child(nomeRaiz.c_str()).append_attribute("xmlns") = Namespace;
    contagens_.clear();
    selado_ = false;
    ativo_ = true;
    alterado_ = true;
}

namespace {

// The whole file in a buffer of pugixml's allocator, for a document to take over; none when the
// file cannot be read in one go (it is empty, or changed meanwhile). `estado` is the file's
// state before the reading.
char* LerParaDocumento(const std::string& caminho, size_t& tamanho, struct stat& estado)
{
    const int fd = ::open(caminho.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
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

long long Nanossegundos(const timespec& t)
{
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

}  // namespace

bool DocumentoXML::Selo::operator==(const Selo& outro) const
{
    return dispositivo == outro.dispositivo && inode == outro.inode && tamanho == outro.tamanho &&
           Nanossegundos(modificado) == Nanossegundos(outro.modificado) &&
           Nanossegundos(alterado) == Nanossegundos(outro.alterado);
}

bool DocumentoXML::Selar(const struct stat& estado, const timespec& antes, Selo& selo)
{
    selo = {estado.st_dev, estado.st_ino, estado.st_size, estado.st_mtim, estado.st_ctim};
    // File times come from the coarse clock: a change within the tick of the last one (say,
    // while the file was read) could keep the same times, so the last one must be a whole tick
    // older than the moment before the reading.
    timespec passo{};
    if (::clock_getres(CLOCK_REALTIME_COARSE, &passo) != 0) return false;
    const long long ultima = std::max(Nanossegundos(selo.modificado), Nanossegundos(selo.alterado));
    return ultima + Nanossegundos(passo) < Nanossegundos(antes);
}

bool DocumentoXML::MesmoArquivo(const std::string& caminho) const
{
    if (!ativo_ || !selado_) return false;
    struct stat estado;
    if (::stat(caminho.c_str(), &estado) != 0) return false;
    const Selo agora{estado.st_dev, estado.st_ino, estado.st_size, estado.st_mtim, estado.st_ctim};
    return agora == selo_;
}

void DocumentoXML::Tomar(DocumentoXML& outro)
{
    documento_ = std::move(outro.documento_);
    selado_ = outro.selado_;
    selo_ = outro.selo_;
    ativo_ = outro.ativo_;
    alterado_ = outro.alterado_;
    contagens_ = std::move(outro.contagens_);
    outro.Esvaziar();
}

void DocumentoXML::Copiar(const DocumentoXML& outro)
{
    documento_.reset(outro.documento_);
    selado_ = outro.selado_;
    selo_ = outro.selo_;
    ativo_ = outro.ativo_;
    alterado_ = outro.alterado_;
    contagens_.clear();
}

void DocumentoXML::Carregar(const std::string& caminho)
{
    // Read straight into the document's own buffer and parsed in place: the text is not copied.
    // A file that fails goes the long way below, which gives the error its line and column.
    size_t tamanho = 0;
    struct stat estado;
    timespec antes{};
    const bool comRelogio = ::clock_gettime(CLOCK_REALTIME_COARSE, &antes) == 0;
    if (char* buffer = LerParaDocumento(caminho, tamanho, estado)) {
        documento_.reset();
        contagens_.clear();
        selado_ = false;
        ativo_ = false;
        alterado_ = false;
        if (documento_.load_buffer_inplace_own(buffer, tamanho)) {
            ExigirProfundidade();
            ativo_ = true;
            selado_ = comRelogio && Selar(estado, antes, selo_);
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
    contagens_.clear();
    selado_ = false;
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
    // pugixml's own walk, without recursion, stopped past the limit.
    struct Medidor : pugi::xml_tree_walker {
        Medidor(pugi::xml_node raiz, std::vector<Contagem>& contagens) : raiz(raiz), contagens(contagens) {}
        bool for_each(pugi::xml_node& no) override
        {
            const int nivel = depth();
            if (nivel >= ProfundidadeMaxima) {
                profunda = true;
                return false;
            }
            if (nivel == 0) {
                naRaiz = no == raiz;
            } else if (naRaiz && nivel <= 2) {
                // Parsed with the default options, a document holds only elements and texts,
                // and only elements have names.
                const char* nome = no.name();
                if (*nome == '\0') return true;
                if (nivel == 1)
                    contagens.push_back({nome, {}});
                else
                    Contar(contagens.back().itens, nome);
            }
            return true;
        }
        static void Contar(std::vector<std::pair<std::string, int>>& itens, const char* nome)
        {
            // Items usually share one name: the last one is tried first.
            for (auto item = itens.rbegin(); item != itens.rend(); ++item)
                if (NoXML::MesmoNome(nome, item->first.data(), item->first.size())) {
                    ++item->second;
                    return;
                }
            itens.emplace_back(nome, 1);
        }
        pugi::xml_node raiz;
        std::vector<Contagem>& contagens;
        bool naRaiz = false;  // within the root element
        bool profunda = false;
    } medidor(documento_.document_element(), contagens_);
    contagens_.clear();
    documento_.traverse(medidor);
    if (!medidor.profunda) return;
    documento_.reset();
    contagens_.clear();
    throw EErroCargaXML("Documento com elementos aninhados em mais de " + std::to_string(ProfundidadeMaxima) + " níveis",
                        false, 0, 0);
}

std::optional<int> DocumentoXML::TomarContagem(const std::string& container, const std::string& item)
{
    for (Contagem& contagem : contagens_) {
        if (!NoXML::MesmoNomeLocal(contagem.container.c_str(), container)) continue;
        if (contagem.tomada) return std::nullopt;
        contagem.tomada = true;
        int quantidade = 0;
        for (const auto& [nome, vezes] : contagem.itens)
            if (NoXML::MesmoNomeLocal(nome.c_str(), item)) quantidade += vezes;
        return quantidade;
    }
    return std::nullopt;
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
    contagens_.clear();
    selado_ = false;
    ativo_ = false;
    alterado_ = false;
}
