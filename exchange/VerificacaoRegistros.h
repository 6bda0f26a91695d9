#pragma once
// The pending-item check of the delivery file itself: the records are built as the recording
// builds them, without writing them, and each field that refuses its value becomes an error on
// the sheet line its builder says the record stands for, at the field's box where the sheet has
// one. So no recording fails on a value the check let pass, whatever field the file gains later.
// A record no one sheet shows is named, with its field, in the message.

#include "model/pendencias/Pendencia.h"

class Declaracao;
class IFachadaKIRU;

namespace VerificacaoRegistros {

// Appends an error for each refused field, but not where the list already has an error for
// the same sheet and line, or for the same sheet when the record stands for the whole sheet
// (the named checks of the sheets say it better); and one for any other failure to build the
// records.
void Verificar(IFachadaKIRU& fachada, Declaracao& declaracao, ListaPendencias& lista);

} // namespace VerificacaoRegistros
