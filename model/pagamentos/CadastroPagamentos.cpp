#include "model/pagamentos/CadastroPagamentos.h"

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

double CadastroPagamentos::SomarGrupoNaoNegativo(const IdDeclaracaoPtr& id, std::initializer_list<const char*> codigos)
{
    // A negative code total offsets the others; only the group's sum is floored.
    double total = 0;
    for (const char* codigo : codigos) total += CalcularTotalPorCodigo(id, codigo);
    return total >= 0 ? total : 0;
}

double CadastroPagamentos::CalcularTotalInstrucaoTitularNaoNegativo(const IdDeclaracaoPtr& id)
{
    return SomarGrupoNaoNegativo(id, {"01", "02"});
}

double CadastroPagamentos::CalcularTotalDespesasMedicasNaoNegativo(const IdDeclaracaoPtr& id)
{
    return SomarGrupoNaoNegativo(id, {"07", "08", "09", "10", "11"});
}

double CadastroPagamentos::CalcularTotalPensaoAlimenticiaNaoNegativo(const IdDeclaracaoPtr& id)
{
    return SomarGrupoNaoNegativo(id, {"12"});
}

double CadastroPagamentos::CalcularTotalPrevidenciaPrivadaNaoNegativo(const IdDeclaracaoPtr& id)
{
    return SomarGrupoNaoNegativo(id, {"13"});
}

double CadastroPagamentos::CalcularTotalFAPINaoNegativo(const IdDeclaracaoPtr& id)
{
    return SomarGrupoNaoNegativo(id, {"14"});
}

double CadastroPagamentos::CalcularTotalCodigo15NaoNegativo(const IdDeclaracaoPtr& id)
{
    return SomarGrupoNaoNegativo(id, {"15"});
}

double CadastroPagamentos::CalcularTotalCodigo16NaoNegativo(const IdDeclaracaoPtr& id)
{
    return SomarGrupoNaoNegativo(id, {"16"});
}

double CadastroPagamentos::CalcularTotalCodigo17NaoNegativo(const IdDeclaracaoPtr& id)
{
    return SomarGrupoNaoNegativo(id, {"17"});
}

double CadastroPagamentos::SomarInstrucao(const IdDeclaracaoPtr& id, int32_t chave, const std::string& codigo1,
                                          const std::string& codigo2)
{
    return SomarLiquido(id, [&](const Pagamento& p) {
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
    for (int i = pagamentos->Quantidade() - 1; i >= 0; --i) {
        Pagamento* p = pagamentos->Obter(i);
        if (p->GetChaveDependente() == chave && p->GetCodigo() == codigo) p->SetChaveDependente(0);
    }
    Salvar(id);
}

void CadastroPagamentos::VerificarPendencias(const IdDeclaracaoPtr& id, ListaPendencias& lista)
{
    VerificarPendenciasItens(id, lista);
}
