/*
 * Payment collection lookup by exact code, raising Ekiru with the code in its message when no
 * payment matches, plus a sort key derived from the code.
 */
#include "model/pagamentos/ColecaoPagamentos.h"

#include "model/comum/Ordem.h"

Pagamento* ColecaoPagamentos::Localizar(const std::string& codigo) const
{
    return LocalizarOuLancar<Ekiru>([&](const Pagamento& pagamento) { return pagamento.GetCodigo() == codigo; },
                                    "Pagamento com código " + codigo + " não encontrado.");
}

long long ColecaoPagamentos::ChaveOrdenacao(const Pagamento& pagamento)
{
    return Ordem::ChaveCodigo(pagamento.GetCodigo());
}
