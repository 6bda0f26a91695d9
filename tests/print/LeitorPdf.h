#pragma once
// Reads a printed PDF back with poppler-utils: the text of each page (pdftotext -layout) and
// the page count, size and title (pdfinfo).

#include <string>
#include <vector>

#include <QProcess>
#include <QString>
#include <QStringList>

namespace LeitorPdf {

inline std::string Executar(const QString& programa, const QStringList& argumentos)
{
    QProcess processo;
    processo.start(programa, argumentos);
    if (!processo.waitForFinished(60000) || processo.exitCode() != 0) return "";
    return processo.readAllStandardOutput().toStdString();
}

// The text of every page, in order.
inline std::vector<std::string> Paginas(const std::string& arquivo)
{
    const std::string texto = Executar("pdftotext", {"-layout", "-enc", "UTF-8", QString::fromStdString(arquivo), "-"});
    std::vector<std::string> paginas;
    size_t inicio = 0;
    for (size_t fim; (fim = texto.find('\f', inicio)) != std::string::npos; inicio = fim + 1)
        paginas.push_back(texto.substr(inicio, fim - inicio));
    return paginas;
}

inline std::string Texto(const std::string& arquivo)
{
    std::string texto;
    for (const std::string& pagina : Paginas(arquivo)) texto += pagina;
    return texto;
}

// The value of one pdfinfo line ("Pages", "Title", "Page size").
inline std::string Info(const std::string& arquivo, const std::string& chave)
{
    const std::string texto = Executar("pdfinfo", {QString::fromStdString(arquivo)});
    const std::string procura = chave + ":";
    const size_t pos = texto.find(procura);
    if (pos == std::string::npos) return "";
    const size_t inicio = texto.find_first_not_of(' ', pos + procura.size());
    return texto.substr(inicio, texto.find('\n', inicio) - inicio);
}

// How many times the text occurs.
inline int Contar(const std::string& texto, const std::string& procura)
{
    int n = 0;
    for (size_t pos = texto.find(procura); pos != std::string::npos; pos = texto.find(procura, pos + procura.size())) ++n;
    return n;
}

// The text on the line of the first occurrence of the caption, after it, without leading blanks.
inline std::string AposRotulo(const std::string& texto, const std::string& rotulo)
{
    const size_t pos = texto.find(rotulo);
    if (pos == std::string::npos) return "<ausente: " + rotulo + ">";
    const size_t inicio = pos + rotulo.size();
    std::string resto = texto.substr(inicio, texto.find('\n', inicio) - inicio);
    resto.erase(0, resto.find_first_not_of(' '));
    return resto;
}

// The first word after the caption on its line.
inline std::string ValorApos(const std::string& texto, const std::string& rotulo)
{
    const std::string resto = AposRotulo(texto, rotulo);
    return resto.substr(0, resto.find(' '));
}

}  // namespace LeitorPdf
