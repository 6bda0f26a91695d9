#pragma once
// The line-to-record conversions shared by the export-file documents: each line parsed into a
// fresh record of type R, and records rendered back into lines.

#include <memory>
#include <string>

#include "exchange/records/DocumentoTXT.h"

namespace ConversaoRegistros {

template <class R>
ListaRegistros Ler(const ListaLinhas& linhas, int tipoArquivo, const std::string& tipoRegistro)
{
    ListaRegistros registros;
    for (const std::string& linha : linhas) {
        auto r = std::make_unique<R>(tipoArquivo, tipoRegistro);
        r->LerLinha(linha);
        registros.push_back(std::move(r));
    }
    return registros;
}

inline ListaLinhas Gerar(const ListaRegistros& registros)
{
    ListaLinhas linhas;
    for (const auto& r : registros)
        linhas.push_back(r->GerarLinha());
    return linhas;
}

} // namespace ConversaoRegistros
