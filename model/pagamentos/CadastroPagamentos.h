#pragma once
// The payments registry: the sheet's forwards, the totals the full-model deductions read and
// the unlinking of the payments of a deleted dependant or alimentando. Totals are plain sums of
// ValorPago - ValorDedutivel, not cut to cents; only the group totals are floored at 0.

#include <array>
#include <cstdint>
#include <string>

#include "model/comum/CadastroLista.h"
#include "model/pagamentos/IRepositorioPagamento.h"

class CadastroPagamentos : public CadastroLista<IRepositorioPagamento> {
public:
    using CadastroLista::CadastroLista;

    // Over the payments whose code is exactly `codigo`; may be negative.
    double CalcularTotalPorCodigo(const IdDeclaracaoPtr& id, const std::string& codigo);

    // The groups of codes the deductions take, and every group's total from one walk of the
    // list, each as the function of the group below gives it.
    enum Grupo { InstrucaoTitular, DespesasMedicas, PensaoAlimenticia, PrevidenciaPrivada, FAPI, Codigo15, Codigo16, Codigo17,
                 QuantidadeGrupos };
    std::array<double, QuantidadeGrupos> CalcularTotaisGruposNaoNegativos(const IdDeclaracaoPtr& id);

    double CalcularTotalInstrucaoTitularNaoNegativo(const IdDeclaracaoPtr& id);   // 01, 02
    double CalcularTotalDespesasMedicasNaoNegativo(const IdDeclaracaoPtr& id);    // 07 to 11
    double CalcularTotalPensaoAlimenticiaNaoNegativo(const IdDeclaracaoPtr& id);  // 12
    double CalcularTotalPrevidenciaPrivadaNaoNegativo(const IdDeclaracaoPtr& id); // 13
    double CalcularTotalFAPINaoNegativo(const IdDeclaracaoPtr& id);               // 14
    double CalcularTotalCodigo15NaoNegativo(const IdDeclaracaoPtr& id);
    double CalcularTotalCodigo16NaoNegativo(const IdDeclaracaoPtr& id);
    double CalcularTotalCodigo17NaoNegativo(const IdDeclaracaoPtr& id);

    // Education of one dependant (codes 03, 04) or alimentando (05, 06), by its key.
    double CalcularTotalInstrucaoDependente(const IdDeclaracaoPtr& id, int32_t chave);
    double CalcularTotalInstrucaoAlimentando(const IdDeclaracaoPtr& id, int32_t chave);

    // The payments of the code that point to the key point to none afterwards; the list is
    // saved whether or not a payment changed.
    void LimparChaveDependente(const IdDeclaracaoPtr& id, int32_t chave, const std::string& codigo);

    void VerificarPendencias(const IdDeclaracaoPtr& id, ListaPendencias& lista);

private:
    template <typename Filtro>
    double SomarLiquido(const IdDeclaracaoPtr& id, Filtro&& filtro);
    double SomarInstrucao(const IdDeclaracaoPtr& id, int32_t chave, const std::string& codigo1, const std::string& codigo2);
};
