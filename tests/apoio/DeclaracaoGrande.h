/*
 * Preencher loads the declaration, adds each kind of record through the facade in the counts given
 * by Quantidades, then saves each list and finally the declaration. Descriptions, names and values
 * carry the index, so records differ from one another.
 */
#pragma once
// The large declaration of the benchmarks, filled through the facade and saved: 5,000 assets,
// 2,000 payments, 1,000 incomes from legal entities and 200 dependants (other counts give
// smaller declarations of the same shape).

#include <memory>
#include <string>

#include "model/fachada/IFachadaKIRU.h"

namespace DeclaracaoGrande {

struct Quantidades {
    int bens = 5000;
    int dependentes = 200;
    int pagamentos = 2000;
    int rendimentosPJ = 1000;
};

inline void Preencher(IFachadaKIRU& fachada, const IdDeclaracaoPtr& id, Quantidades q = {})
{
    fachada.RecuperarDeclaracao(id);
    for (int i = 0; i < q.bens; ++i) {
        auto bem = std::make_unique<Bem>();
        // Odd indices take code 11 and even ones 12; values grow by one per record, so record 3
        // has 1003 and 1103.55.
        bem->SetCodigo(i % 2 ? "11" : "12");
        bem->SetDiscriminacao("IMOVEL NUMERO " + std::to_string(i) + " RUA DAS FLORES");
        bem->SetValorAnoAnterior(1000 + i);
        bem->SetValorAnoAtual(1100.55 + i);
        fachada.IncluirBem(id, std::move(bem));
    }
    for (int i = 0; i < q.dependentes; ++i) {
        auto dependente = std::make_unique<Dependente>();
        dependente->SetCodigo("11");
        dependente->SetNome("FILHO NUMERO " + std::to_string(i));
        fachada.IncluirDependente(id, std::move(dependente));
    }
    for (int i = 0; i < q.pagamentos; ++i) {
        auto pagamento = std::make_unique<Pagamento>(id->GetCPF());
        // Every third payment (i = 0, 3, 6, ...) takes code 10 and the rest take 01.
        pagamento->SetCodigo(i % 3 == 0 ? "10" : "01");
        pagamento->SetNome("CLINICA " + std::to_string(i));
        pagamento->SetNIBeneficiario("11222333000181");
        pagamento->SetValorPago(100 + i);
        fachada.IncluirPagamento(id, std::move(pagamento));
    }
    for (int i = 0; i < q.rendimentosPJ; ++i) {
        auto rendimento = std::make_unique<RendPJ>();
        rendimento->SetCGCCPF("11222333000181");
        rendimento->SetNomeFontePagadora("EMPRESA " + std::to_string(i));
        rendimento->SetRendimentoPJ(1000 + i);
        rendimento->SetImpostoRetidoFonte(50);
        fachada.IncluirRendimentoPJ(id, std::move(rendimento), false);
    }
    // Lists are saved only after all their records are added, and the declaration itself is saved
    // last.
    fachada.SalvarBens(id);
    fachada.SalvarDependentes(id);
    fachada.SalvarPagamentos(id);
    fachada.SalvarRendimentosPJ(id, false);
    fachada.SalvarDeclaracao(id);
}

}  // namespace DeclaracaoGrande
