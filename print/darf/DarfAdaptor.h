#pragma once
// The seventeen texts of the bar-code payment slip, in the order the slip library takes them,
// and the call that prints them. The library is our own (DarfPreto): the bar code's content
// rule is not known, so it lays the slip out with its texts and no bar code.

#include <array>
#include <string>

#include "print/relatorio/SaidaRelatorio.h"

class DarfAdaptor {
public:
    enum Texto {
        Nome, Telefone, Periodo, Cpf, Codigo, Referencia, Vencimento, Principal, Multa, Juros, Total,
        Descricao, Quota, Vencimento2, Livre1, Livre2, Via, Quantidade
    };
    using Textos = std::array<std::string, Quantidade>;

    void Set(Texto texto, std::string valor) { textos_[texto] = std::move(valor); }
    const Textos& GetTextos() const { return textos_; }
    void SetDestino(DestinoRelatorio destino) { destino_ = std::move(destino); }

    // The library's result: non-zero when the slip was printed.
    int Imprimir() const;

private:
    Textos textos_;
    DestinoRelatorio destino_;
};

// The slip library's entry: lays the slip out from the seventeen texts and prints it at once;
// 0 when it could not be printed (no printer, the device would not start).
int DarfPreto(const DarfAdaptor::Textos& textos, const DestinoRelatorio& destino);
