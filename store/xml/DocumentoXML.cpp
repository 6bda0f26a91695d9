#include "store/xml/DocumentoXML.h"

#include <algorithm>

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

void DocumentoXML::Carregar(const std::string& caminho)
{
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
        if (Profundidade(ProfundidadeMaxima + 1) > ProfundidadeMaxima) {
            documento_.reset();
            throw EErroCargaXML("Documento com elementos aninhados em mais de " + std::to_string(ProfundidadeMaxima) +
                                    " níveis",
                                false, 0, 0);
        }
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
