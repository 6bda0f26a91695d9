#pragma once
// Recording a stored declaration into its files: the delivery file, the check that a recorded
// file was delivered from a folder, the backup copy, and the receipt steps of the transmission.

#include <string>

#include "model/comum/IdDeclaracao.h"

class IGravacao {
public:
    virtual ~IGravacao() = default;
    // Writes the delivery file into the folder and returns its path (also when the file was
    // written and only the recorded mark failed: EGravadaSemMarca).
    virtual void Gravar(const IdDeclaracaoPtr& id, const std::string& pasta, std::string& caminho) = 0;
    // False only when the folder holds the key's delivery file and its receipt, both checked.
    virtual bool NaoPossuiRecibo(const IdDeclaracaoPtr& id, const std::string& pasta) = 0;
    // Writes the backup copy into the folder; true when the user declined to replace an
    // existing copy (nothing written).
    virtual bool GravarCopia(const IdDeclaracaoPtr& id, const std::string& pasta) = 0;
    // The recorded file, verified, gets the receipt number in its header.
    virtual void GravarNumeroRecibo(const std::string& caminho, const std::string& recibo) = 0;
    // The recorded file and then its receipt file are written into "TRANSMITIDAS/".
    virtual void CopiarParaTransmitidas(const std::string& caminho) = 0;
};
