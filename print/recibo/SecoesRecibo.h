#pragma once
// The delivery receipt laid out from the records of the recorded declaration file (the DR
// record of its receipt section, the street type of record 16 and the header's hash) and of
// the receipt file (RC, and NC when the delivery was late).

#include <string>

#include "print/relatorio/Bloco.h"

class TRegistroTXT;

namespace SecoesRecibo {

struct RegistrosRecibo {
    explicit RegistrosRecibo(bool reciboNomeCompleto) : reciboNomeCompleto(reciboNomeCompleto) {}
    const TRegistroTXT* dr = nullptr;
    std::string tipoLogradouro;
    std::string hash;                 // NR_HASH of the header
    const TRegistroTXT* rc = nullptr;
    const TRegistroTXT* nc = nullptr;  // the first NC record, when there is one
    // A receipt file found only under the first eight characters of the name gives the stamp and
    // shows the notification without its values; the signature line is left out.
    bool reciboNomeCompleto;
};

// The receipt number with its check digits, "NN.NN.NN.NN.NN-DD", and without them.
std::string NumeroRecibo(const std::string& hash);
std::string NumeroReciboSemDV(const std::string& hash);
// "600,00 x 1% = R$6,00": the tax due times the months late, at most 20.
std::string DemonstracaoMulta(double impostoDevido, int meses);
// The notification code with "-" before its 13th character.
std::string CodigoNotificacao(const std::string& distribuicao);

DocumentoRelatorio Recibo(const RegistrosRecibo& registros, const std::string& cpfFormatado);

}  // namespace SecoesRecibo
