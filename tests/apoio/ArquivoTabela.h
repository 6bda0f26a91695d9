#pragma once
// Table files for the tests: their bytes built from lines (already Windows-1252), each ended
// by CR LF, then the control line with the byte sum; and a file repository whose files are
// held in memory.

#include "model/tabelas/arquivo/RepositorioTabelasArquivo.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

inline std::string LinhaControle(unsigned long soma)
{
    char texto[32];
    std::snprintf(texto, sizeof texto, "\x10\x0c%010lu", soma);
    return texto;
}

inline unsigned long SomaBytes(const std::string& linha)
{
    unsigned long soma = 0;
    for (unsigned char c : linha)
        soma += c;
    return soma;
}

inline std::string ArquivoTabela(const std::vector<std::string>& linhas)
{
    std::string conteudo;
    unsigned long soma = 0;
    for (const std::string& linha : linhas) {
        conteudo += linha + "\r\n";
        soma += SomaBytes(linha);
    }
    return conteudo + LinhaControle(soma) + "\r\n";
}

// A line of fixed-width fields, each padded with blanks to its width.
inline std::string Campos(const std::vector<std::pair<std::string, size_t>>& campos)
{
    std::string linha;
    for (const auto& [valor, largura] : campos) {
        std::string campo = valor.substr(0, largura);
        campo.resize(largura, ' ');
        linha += campo;
    }
    return linha;
}

// The file repository over files held in memory, counting how often each file is read.
class RepositorioEmMemoria : public RepositorioTabelasArquivo {
public:
    RepositorioEmMemoria() : RepositorioTabelasArquivo("tabelas/") {}

    std::map<int, std::string> arquivos;
    std::map<int, int> leituras;

protected:
    bool ObterConteudo(int tabela, std::string& conteudo) override
    {
        ++leituras[tabela];
        auto it = arquivos.find(tabela);
        if (it == arquivos.end())
            return false;
        conteudo = it->second;
        return true;
    }
};
