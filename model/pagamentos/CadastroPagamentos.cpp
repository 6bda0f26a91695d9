/*
 * Computes payment totals for a declaration by walking its payment list in current order, adding
 * ValorPago minus ValorDedutivel for each accepted payment. Single-code and per-dependant totals
 * go through SomarLiquido with a filter. The group totals take one walk that buckets amounts by
 * two-digit code, then add each group's codes and floor the sum at zero. Each of the eight group
 * getters recomputes every group and picks one. LimparChaveDependente unlinks payments from a key
 * and saves the list.
 */
#include "model/pagamentos/CadastroPagamentos.h"

#include <vector>

// The running total of every net amount (ValorPago - ValorDedutivel) the filter accepts, walking
// the list in its current order.
template <typename Filtro>
double CadastroPagamentos::SomarLiquido(const IdDeclaracaoPtr& id, Filtro&& filtro)
{
    double total = 0;
    Percorrer(*Recuperar(id, Ordem::Atual), [&](const Pagamento* p) {
        if (filtro(*p)) total = total + p->GetValorPago() - p->GetValorDedutivel();
    });
    return total;
}

double CadastroPagamentos::CalcularTotalPorCodigo(const IdDeclaracaoPtr& id, const std::string& codigo)
{
    return SomarLiquido(id, [&](const Pagamento& p) { return p.GetCodigo() == codigo; });
}

std::array<double, CadastroPagamentos::QuantidadeGrupos> CadastroPagamentos::CalcularTotaisGruposNaoNegativos(
    const IdDeclaracaoPtr& id)
{
    // Each code's total summed in list order, as CalcularTotalPorCodigo sums it.
    std::array<double, 18> porCodigo{};
    Percorrer(*Recuperar(id, Ordem::Atual), [&](const Pagamento* p) {
        const std::string& c = p->GetCodigo();
        // Codes that are not exactly two digits, such as "7" or "A1", are skipped, as is any code
        // of 18 or above.
        if (c.size() != 2 || c[0] < '0' || c[0] > '9' || c[1] < '0' || c[1] > '9') return;
        // Example: "12" gives 1 * 10 + 2 = 12.
        const size_t codigo = static_cast<size_t>((c[0] - '0') * 10 + (c[1] - '0'));
        if (codigo >= porCodigo.size()) return;
        porCodigo[codigo] = porCodigo[codigo] + p->GetValorPago() - p->GetValorDedutivel();
    });
    static const std::vector<int> codigos[QuantidadeGrupos] = {{1, 2}, {7, 8, 9, 10, 11}, {12}, {13}, {14}, {15}, {16}, {17}};
    std::array<double, QuantidadeGrupos> totais{};
    for (size_t g = 0; g < totais.size(); ++g) {
        // A negative code total offsets the others; only the group's sum is floored.
        double total = 0;
        for (int codigo : codigos[g]) total += porCodigo[static_cast<size_t>(codigo)];
        // Example: code 07 summing 100 and code 08 summing -150 give -50, which is floored to 0.
        // Flooring each code first would have given 100.
        totais[g] = total >= 0 ? total : 0;
    }
    return totais;
}

double CadastroPagamentos::CalcularTotalInstrucaoTitularNaoNegativo(const IdDeclaracaoPtr& id)
{
    // Each group getter rebuilds all eight totals with a full walk; a caller needing several
    // groups can call CalcularTotaisGruposNaoNegativos once.
    return CalcularTotaisGruposNaoNegativos(id)[InstrucaoTitular];
}

double CadastroPagamentos::CalcularTotalDespesasMedicasNaoNegativo(const IdDeclaracaoPtr& id)
{
    return CalcularTotaisGruposNaoNegativos(id)[DespesasMedicas];
}

double CadastroPagamentos::CalcularTotalPensaoAlimenticiaNaoNegativo(const IdDeclaracaoPtr& id)
{
    return CalcularTotaisGruposNaoNegativos(id)[PensaoAlimenticia];
}

double CadastroPagamentos::CalcularTotalPrevidenciaPrivadaNaoNegativo(const IdDeclaracaoPtr& id)
{
    return CalcularTotaisGruposNaoNegativos(id)[PrevidenciaPrivada];
}

double CadastroPagamentos::CalcularTotalFAPINaoNegativo(const IdDeclaracaoPtr& id)
{
    return CalcularTotaisGruposNaoNegativos(id)[FAPI];
}

double CadastroPagamentos::CalcularTotalCodigo15NaoNegativo(const IdDeclaracaoPtr& id)
{
    return CalcularTotaisGruposNaoNegativos(id)[Codigo15];
}

double CadastroPagamentos::CalcularTotalCodigo16NaoNegativo(const IdDeclaracaoPtr& id)
{
    return CalcularTotaisGruposNaoNegativos(id)[Codigo16];
}

double CadastroPagamentos::CalcularTotalCodigo17NaoNegativo(const IdDeclaracaoPtr& id)
{
    return CalcularTotaisGruposNaoNegativos(id)[Codigo17];
}

double CadastroPagamentos::SomarInstrucao(const IdDeclaracaoPtr& id, int32_t chave, const std::string& codigo1,
                                          const std::string& codigo2)
{
    return SomarLiquido(id, [&](const Pagamento& p) {
        // A payment counts when it has that key and either code; key 0 sums the unlinked payments
        // of those codes.
        return p.GetChaveDependente() == chave && (p.GetCodigo() == codigo1 || p.GetCodigo() == codigo2);
    });
}

double CadastroPagamentos::CalcularTotalInstrucaoDependente(const IdDeclaracaoPtr& id, int32_t chave)
{
    return SomarInstrucao(id, chave, "03", "04");
}

double CadastroPagamentos::CalcularTotalInstrucaoAlimentando(const IdDeclaracaoPtr& id, int32_t chave)
{
    return SomarInstrucao(id, chave, "05", "06");
}

void CadastroPagamentos::LimparChaveDependente(const IdDeclaracaoPtr& id, int32_t chave, const std::string& codigo)
{
    const auto pagamentos = Recuperar(id, Ordem::Atual);
    // Only the key is changed and nothing is removed, so the walk's direction does not affect the
    // result.
    for (int i = pagamentos->Quantidade() - 1; i >= 0; --i) {
        Pagamento* p = pagamentos->Obter(i);
        if (p->GetChaveDependente() == chave && p->GetCodigo() == codigo) p->SetChaveDependente(0);
    }
    Salvar(id);
}

void CadastroPagamentos::VerificarPendencias(const IdDeclaracaoPtr& id, ListaPendencias& lista)
{
    // Delegates entirely to the base class's per-item sweep.
    VerificarPendenciasItens(id, lista);
}
