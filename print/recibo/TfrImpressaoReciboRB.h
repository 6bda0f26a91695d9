#pragma once
// The delivery receipt of a recorded declaration file, from that file and the receipt file
// beside it; with the late-filing notification when the receipt carries one. Never printed
// without the receipt's data.

#include <string>

#include "print/recibo/ArquivosRecibo.h"
#include "print/relatorio/TRelatorioKIRU.h"

class TfrImpressaoReciboRB : public TRelatorioKIRU {
public:
    using TRelatorioKIRU::TRelatorioKIRU;

    // `caminho` is the full path of the recorded ".DEC"; its receipt file is found beside it.
    void Imprimir(const std::string& cpfFormatado, const std::string& caminho);
    void Imprimir(const std::string& cpfFormatado, const ArquivosRecibo::Par& par);
};
