#pragma once
// One XML document of the store (a declaration's DEC, GC or VC document, or the index), over
// pugixml. A document is active once it was loaded or created; loading a file that fails
// leaves it empty and inactive. Saving writes the whole text (EscritorXML) to a temporary file
// in the same folder and renames it over the old file, so a failed save leaves the old file
// intact. Elements are found by name only (NoXML); the namespace is declared once, as the
// default namespace of the root.
//
// A document knows whether it holds changes its file lacks: loading clears the mark, a new
// document has it, and the store marks every change it makes outside a read (an item included,
// a container rewritten) and clears it once the file is written. Elements a reader adds to a
// document that lacks them are no change: reading the file again adds them again.
//
// Loading also counts, for each child of the root, its child elements by name (in the same walk
// that checks the nesting), so a list whose container only it writes need not walk its items
// again to count them: each count is given once per loading, and none after a change is marked.
//
// A document loaded from a file remembers which file it read (path, device, inode, size and
// the times of its last change), so an unchanged file need not be parsed twice (MesmoArquivo).

#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <sys/stat.h>

#include <pugixml.hpp>

class DocumentoXML {
public:
    // The namespace of every document of the store.
    static constexpr const char* Namespace = "http://www.klt.gov.br/declaracao";

    // Replaces the content by an empty root element carrying the namespace declaration.
    void Novo(const std::string& nomeRaiz);
    // The store's documents nest a few levels; a text nested deeper than this is refused on
    // loading, so no deep document reaches the writer or the sheet readers.
    static constexpr int ProfundidadeMaxima = 64;

    // Raises EErroCargaXML; the document is then empty and inactive.
    void Carregar(const std::string& caminho);
    void CarregarTexto(std::string_view texto);
    // Raises ERepositorioXMLError when the file cannot be written; the old file stays.
    void Salvar(const std::string& caminho) const;
    std::string Texto() const;

    void Esvaziar();
    bool Ativo() const { return ativo_; }

    bool Alterado() const { return alterado_; }
    void MarcarAlterado()
    {
        alterado_ = true;
        contagens_.clear();
    }
    void MarcarGravado() { alterado_ = false; }
    pugi::xml_node Raiz() const { return documento_.document_element(); }

    // The document was loaded from the file at this path and the file has not changed since:
    // same device, inode, size and times (the caller kept the content as read). A file whose last change was not at least one clock tick
    // older than its reading never counts as unchanged (a change within the same tick would
    // keep its times).
    bool MesmoArquivo(const std::string& caminho) const;
    // Takes over the other document's content and file; the other one is left empty.
    void Tomar(DocumentoXML& outro);
    // A copy of the other document's content, file and marks (the counts are not copied).
    void Copiar(const DocumentoXML& outro);

    // The number of child elements named `item` of the root's first child named `container`
    // (names as NoXML::TemNome compares them), as counted when the document was loaded. None
    // when that container was not there, its count was already taken, or a change was marked
    // since the loading.
    std::optional<int> TomarContagem(const std::string& container, const std::string& item);

private:
    // Empties the document and raises EErroCargaXML when it nests deeper than the maximum (the
    // root element is level 1); counts the items of the root's children (contagens_) meanwhile.
    void ExigirProfundidade();

    // A child of the root and the number of its child elements of each name, in document order.
    struct Contagem {
        std::string container;
        std::vector<std::pair<std::string, int>> itens;
        bool tomada = false;
    };

    struct Selo {
        dev_t dispositivo = 0;
        ino_t inode = 0;
        off_t tamanho = 0;
        timespec modificado{};
        timespec alterado{};
        bool operator==(const Selo& outro) const;
    };
    // The file's stamp; false when it cannot be trusted, the file having changed less than a
    // clock tick before `antes`, the moment before it was read.
    static bool Selar(const struct stat& estado, const timespec& antes, Selo& selo);

    pugi::xml_document documento_;
    bool selado_ = false;  // loaded from a file whose stamp may be trusted
    Selo selo_;
    bool ativo_ = false;
    bool alterado_ = false;
    std::vector<Contagem> contagens_;
};
