#pragma once
// The quota count shared by the summary of the simplified model and the instalments frame.

class QSpinBox;
class Declaracao;

namespace TQuotas {

// The SELIC notice, shown once after the first change of the count.
// aviso: 0 no change yet, 1 due, 2 shown.
void AvisarJuros(int& aviso, int contextoAjuda);

// Keeps the count asked for within 1..the declaration's maximum (the information box when it
// was above), shows it in the box and stores it in the declaration; the notice becomes due.
void Ajustar(QSpinBox& caixa, Declaracao& declaracao, int valor, int& aviso);

} // namespace TQuotas
