#pragma once
// The recorded declaration files of a folder as the transmission, receipt and fine-slip dialogs
// list them, and the checks made on one of them and on the receipt file beside it.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "model/comum/IdDeclaracao.h"

// The receipt file found for a declaration file ("" when none) and whether it was found under
// the declaration's own name, not only under the first eight characters of it. Both are given
// together: no one builds one and leaves out which name matched.
struct ReciboAchado {
    ReciboAchado(std::string caminho, bool nomeCompleto) : caminho(std::move(caminho)), nomeCompleto(nomeCompleto) {}
    std::string caminho;
    bool nomeCompleto;
};

// A recorded file, the receipt file found for it and the key of its header.
struct ArquivoTransmissao {
    std::string declaracao;
    ReciboAchado recibo;
    IdDeclaracaoPtr id; // unchecked
    // CPF, "R" (amending) or "O", and the receipt number.
    std::string texto{};  // may be left out of a brace list
};

class ITransmissao {
public:
    virtual ~ITransmissao() = default;
    // The folder's delivery files by name. Ekiru "Erro de acesso ao drive." when the folder cannot
    // be read, "Unidade não contém declaração." when it holds none.
    virtual const std::vector<ArquivoTransmissao>& ListarDeclaracoes(const std::string& pasta) = 0;
    // The entry's file verified and its key; Ekiru "Declaração selecionada inexistente." beyond the list.
    virtual IdDeclaracaoPtr Selecionar(size_t indice) = 0;
    // The entry's file verified and its receipt file, when there is one, checked: EInvalido when
    // the receipt is damaged; EAvisoKiru "Esta declaração já foi transmitida." when it is sound
    // and transmitted declarations are not accepted.
    virtual void VerificarRecibo(size_t indice, bool aceitarTransmitida) = 0;
};
