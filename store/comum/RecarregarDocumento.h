#pragma once
// Undoing the changes made to a document in memory: its file's content replaces it. The file is
// read whole first, so when it is missing or cannot be read the document stays as it was and
// ERepositorioXMLError is raised with the given message.

#include <exception>
#include <string>

#include "model/erros/Excecoes.h"
#include "store/xml/DocumentoXML.h"

inline void RecarregarDocumento(DocumentoXML& documento, const std::string& caminho, const std::string& erro)
{
    if (caminho.empty()) throw ERepositorioXMLError(erro);
    DocumentoXML lido;
    try {
        lido.Carregar(caminho);
    } catch (const std::exception&) {
        throw ERepositorioXMLError(erro);
    }
    documento.CarregarTexto(lido.Texto());
}
