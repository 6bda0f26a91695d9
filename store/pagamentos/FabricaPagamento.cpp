/*
 * Maps one payment to and from its XML element through a shared attribute table. Reading always
 * starts from a blank payment bound to the declaration's CPF, and a separate check spots blank
 * payments so a collection can leave them out.
 */
#include "store/pagamentos/FabricaPagamento.h"

const MapaXML<Pagamento>& FabricaPagamento::Atributos()
{
    using Mapa = MapaXML<Pagamento>;
    // Built once on first call and never deleted, so every caller shares the same table for the
    // whole run.
    static const Mapa& mapa = *new Mapa{
        Mapa::Texto("Nome", &Pagamento::GetNome, &Pagamento::SetNome),
        Mapa::InteiroObrigatorio("ChaveDependente", &Pagamento::GetChaveDependente, &Pagamento::SetChaveDependente),
        Mapa::Texto("Codigo", &Pagamento::GetCodigo, &Pagamento::SetCodigo),
        Mapa::Texto("NIBeneficiario", &Pagamento::GetNIBeneficiario, &Pagamento::SetNIBeneficiario),
        Mapa::Numero("ValorPago", &Pagamento::GetValorPago, &Pagamento::SetValorPago),
        Mapa::Numero("ValorDedutivel", &Pagamento::GetValorDedutivel, &Pagamento::SetValorDedutivel),
    };
    return mapa;
}

std::unique_ptr<Pagamento> FabricaPagamento::Ler(const pugi::xml_node& elemento, const IdDeclaracao& id)
{
    auto pagamento = std::make_unique<Pagamento>(id.GetCPF());
    // A null element skips reading and returns the payment with only the CPF set.
    if (elemento) Atributos().Ler(elemento, *pagamento);
    return pagamento;
}

bool FabricaPagamento::EhVazio(const Pagamento& pagamento)
{
    // ChaveDependente is not checked, so a payment holding only a dependent key still counts as
    // blank.
    return pagamento.GetCodigo().empty() && pagamento.GetNIBeneficiario().empty() && pagamento.GetNome().empty() &&
           pagamento.GetValorDedutivel() == 0 && pagamento.GetValorPago() == 0;
}
