#pragma once
// The payments registry: the sheet's forwards, the totals the full-model deductions read and
// the unlinking of the payments of a deleted dependant or alimentando. Totals are plain sums of
// ValorPago - ValorDedutivel, not cut to cents; only the group totals are floored at 0.

#include <cstdint>
#include <initializer_list>
#include <string>

#include "model/comum/CadastroLista.h"
#include "model/pagamentos/IRepositorioPagamento.h"

class CadastroPagamentos : public CadastroLista<IRepositorioPagamento> {
public:
    using CadastroLista::CadastroLista;

    // Over the payments whose code is exactly `codigo`; may be negative.
    double CalcularTotalPorCodigo(const IdDeclaracaoPtr& id, const std::string& codigo);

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
    double SomarGrupoNaoNegativo(const IdDeclaracaoPtr& id, std::initializer_list<const char*> codigos);
    double SomarInstrucao(const IdDeclaracaoPtr& id, int32_t chave, const std::string& codigo1, const std::string& codigo2);
};
