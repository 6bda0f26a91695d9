#pragma once
// The recorded declaration files of a folder and the receipt files beside them, for the
// receipt and fine-slip dialogs: listing, the checks made before printing, and the records
// both reports read.

#include <memory>
#include <string>
#include <vector>

#include "exchange/ITransmissao.h"
#include "exchange/records/TRegistroTXT.h"
#include "model/comum/IdDeclaracao.h"

class IFachadaKIRU;

namespace ArquivosRecibo {

// A declaration file and the receipt file found for it ("" when none), as the transmission
// lists them.
using Par = ArquivoTransmissao;

ReciboAchado CaminhoRecibo(const std::string& declaracao);

// The delivery files of the folder, by name, each with its receipt file and key (TransmissorTXT).
std::vector<Par> Listar(IFachadaKIRU& fachada, const std::string& pasta);

// Whether the receipt file holds a fine notice (an "NC" record).
bool TemMulta(const std::string& recibo);

// The checks before printing: the declaration file, the receipt file (its chain and CPF) and
// the receipt's signature against the declaration's hash. Raises EInvalido with the text to show.
void Verificar(IFachadaKIRU& fachada, const Par& par);

// The records the reports read, from a checked pair.
struct Registros {
    std::unique_ptr<TRegistroTXT> cabecalho;  // KI
    std::unique_ptr<TRegistroTXT> r16;
    std::unique_ptr<TRegistroTXT> dr;
    std::unique_ptr<TRegistroTXT> rc;
    std::unique_ptr<TRegistroTXT> nc;  // null when the delivery was on time
};
Registros Ler(IFachadaKIRU& fachada, const Par& par);

}  // namespace ArquivosRecibo
