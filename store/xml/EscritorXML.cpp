#include "store/xml/EscritorXML.h"

#include <algorithm>
#include <vector>

#include "model/texto/Utf8.h"
#include "store/xml/DocumentoXML.h"

namespace {

// The bytes written as they are: printable ASCII that needs no reference, in attribute values
// ([1]) and in text ([0]).
struct TabelaSimples {
    bool simples[2][256] = {};
    constexpr TabelaSimples()
    {
        for (int atributo = 0; atributo < 2; ++atributo)
            for (int c = 0x20; c < 0x80; ++c)
                simples[atributo][c] = c != '&' && c != '<' && c != '>' && !(atributo && (c == '"' || c == '\''));
    }
};
constexpr TabelaSimples kTabelaSimples;

// "&#38;" and the like, for a character below 100.
void AcrescentarReferencia(char c, std::string& saida)
{
    const int codigo = static_cast<unsigned char>(c);
    saida += "&#";
    if (codigo >= 10) saida += static_cast<char>('0' + codigo / 10);
    saida += static_cast<char>('0' + codigo % 10);
    saida += ';';
}

bool EhTexto(const pugi::xml_node& no)
{
    return no.type() == pugi::node_pcdata || no.type() == pugi::node_cdata;
}

// The text as written; empty when nothing of it would be read back (a reader drops text made
// only of blanks and line breaks), so such a node is not written at all.
std::string TextoEscrito(const pugi::xml_node& no)
{
    const std::string texto = EscritorXML::Escapar(no.value(), false);
    return texto.find_first_not_of(" \t\n") == std::string::npos ? std::string() : texto;
}

bool SeraEscrito(const pugi::xml_node& no)
{
    return no.type() == pugi::node_element || no.type() == pugi::node_comment || (EhTexto(no) && !TextoEscrito(no).empty());
}

// One node of the writing: an element to open (or, `fechar`, to close) or another node.
struct Passo {
    pugi::xml_node no;
    int nivel;
    bool indentar;             // the node stands on its own indented line
    bool fechar = false;
    bool filhosIndentados = false;
};

// Writes the node and everything below it, without recursion: a document may nest deeply.
void EscreverNo(const pugi::xml_node& raiz, bool indentar, std::string& saida)
{
    std::vector<Passo> pendentes{{raiz, 0, indentar}};
    while (!pendentes.empty()) {
        const Passo passo = pendentes.back();
        pendentes.pop_back();
        const pugi::xml_node no = passo.no;
        // Two blanks a level, no deeper than a loaded document can nest.
        const size_t recuo = passo.indentar ? static_cast<size_t>(std::min(passo.nivel, DocumentoXML::ProfundidadeMaxima)) * 2 : 0;
        if (passo.fechar) {
            if (passo.filhosIndentados) saida.append(recuo, ' ');
            saida += "</";
            saida += no.name();
            saida += '>';
            if (passo.indentar) saida += "\n";
            continue;
        }
        switch (no.type()) {
        case pugi::node_element: {
            saida.append(recuo, ' ');
            saida += '<';
            saida += no.name();
            for (const pugi::xml_attribute& atributo : no.attributes()) {
                saida += ' ';
                saida += atributo.name();
                saida += "=\"";
                EscritorXML::EscaparEm(atributo.value(), true, saida);
                saida += '"';
            }
            if (!no.find_child(SeraEscrito)) {
                saida += "/>";
                break;
            }
            // An element holding text keeps its content exactly as it is, without added blanks.
            const bool filhosIndentados =
                passo.indentar && !no.find_child([](const pugi::xml_node& f) { return EhTexto(f) && SeraEscrito(f); });
            saida += ">";
            if (filhosIndentados) saida += "\n";
            pendentes.push_back({no, passo.nivel, passo.indentar, true, filhosIndentados});
            for (pugi::xml_node filho = no.last_child(); filho; filho = filho.previous_sibling())
                pendentes.push_back({filho, passo.nivel + 1, filhosIndentados});
            continue;
        }
        case pugi::node_pcdata:
        case pugi::node_cdata:
            saida += TextoEscrito(no);
            continue;
        case pugi::node_comment:
            saida.append(recuo, ' ');
            saida += "<!--";
            saida += no.value();
            saida += "-->";
            break;
        default:
            continue;  // declarations, doctypes and processing instructions are not kept
        }
        if (passo.indentar) saida += "\n";
    }
}

}  // namespace

std::string EscritorXML::Escapar(const std::string& texto, bool atributo)
{
    std::string saida;
    saida.reserve(texto.size());
    EscaparEm(texto, atributo, saida);
    return saida;
}

void EscritorXML::EscaparEm(std::string_view texto, bool atributo, std::string& saida)
{
    for (size_t pos = 0; pos < texto.size();) {
        // A run of plain ASCII characters is copied whole.
        const bool* simples = kTabelaSimples.simples[atributo ? 1 : 0];
        size_t fim = pos;
        while (fim < texto.size() && simples[static_cast<unsigned char>(texto[fim])]) ++fim;
        if (fim > pos) {
            saida.append(texto.data() + pos, fim - pos);
            pos = fim;
            if (pos == texto.size()) break;
        }
        size_t tamanho = 1;
        const char32_t codigo = Utf8::Decodificar(texto, pos, tamanho);
        const char c = texto[pos];
        if (codigo < 0x20) {
            // Tab and line breaks are kept as references; other control characters cannot be
            // written in XML and are left out.
            const bool quebra = c == '\t' || c == '\n' || c == '\r';
            if (quebra && (atributo || c == '\r'))
                AcrescentarReferencia(c, saida);
            else if (quebra)
                saida += c;
        } else if (c == '&' || c == '<' || c == '>' || (atributo && (c == '"' || c == '\''))) {
            AcrescentarReferencia(c, saida);
        } else if (codigo == 0xFFFE || codigo == 0xFFFF) {
            // not characters of XML
        } else if (codigo == 0xFFFD) {
            Utf8::Acrescentar(saida, codigo);  // an invalid byte becomes the replacement character
        } else {
            saida.append(texto.data() + pos, tamanho);
        }
        pos += tamanho;
    }
}

std::string EscritorXML::Escrever(const pugi::xml_document& documento)
{
    std::string saida = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    for (const pugi::xml_node& no : documento.children())
        if (no.type() == pugi::node_element) EscreverNo(no, true, saida);
    return saida;
}
