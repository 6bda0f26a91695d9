/*
 * Carries one income statement into a declaration by queuing steps, each pairing a sheet name with
 * a closure that writes it, and running them in order. New values are read from the sheets and
 * added to the statement's amounts while the steps are built, so the closures only store
 * precomputed numbers and save. Executar runs the queue and turns a failure after a successful
 * step into EErroKiru listing the sheets already written. Juntar merges description texts.
 */
#include "model/comprovante/ComprovanteRendimentos.h"

#include <memory>

#include "model/erros/Excecoes.h"
#include "model/fachada/IFachadaKIRU.h"
#include "model/pagamentos/Pagamento.h"
#include "model/rendexclusiva/RendTribExclusiva.h"
#include "model/rendexclusiva/RendimentoDependente.h"
#include "model/rendimpostopago/RendImpostoPago.h"
#include "model/rendisentos/RendIsentosNaoTributaveis.h"
#include "model/rendpj/RendPJ.h"
#include "model/texto/Utf8.h"
#include "model/util/TClasseStr.h"

namespace {

// The non-blank parts, trimmed, joined by the separator.
std::string Juntar(const std::vector<std::string>& partes, const std::string& separador)
{
    std::string texto;
    for (const auto& parte : partes) {
        const std::string_view aparada = Utf8::Aparar(parte);
        // Blank parts are skipped, so no leading or doubled separator appears; e.g. {"", " a ",
        // "b"} with ", " gives "a, b".
        if (aparada.empty()) continue;
        if (!texto.empty()) texto += separador;
        texto += aparada;
    }
    return texto;
}

}  // namespace

void ComprovanteRendimentos::Transportar(IFachadaKIRU& fachada, const IdDeclaracaoPtr& id) const
{
    // A null key returns before any sheet is read or written.
    if (!id) return;
    if (id->GetCompleta())
        TransportarCompleta(fachada, id);
    else
        TransportarSimplificada(fachada, id);
}

bool ComprovanteRendimentos::TemDadosFonte() const
{
    // A non-blank payer name is enough; otherwise a non-blank number or any of four non-zero
    // amounts counts, so a statement with only exempt values adds no company-income item.
    if (!Utf8::Aparar(NomeFonte_).empty()) return true;
    return !Utf8::Aparar(NIFonte_).empty() || TotalRendimentos_ != 0 || PrevidenciaOficial_ != 0 ||
           ImpostoRetido_ != 0 || DecimoTerceiro_ != 0;
}

std::string ComprovanteRendimentos::DescreverIsentos() const
{
    // The leading space is part of the returned text; Juntar trims it when it is merged into the
    // exempt description.
    return DiariasAjudaCusto_ != 0 ? " Diárias e ajuda de custo" : "";
}

double ComprovanteRendimentos::SomarIsentos() const
{
    // Private pension, alimony, exclusive amounts and the 13th salary are not part of this sum.
    return IsentoAposentadoria_ + DiariasAjudaCusto_ + PensaoMolestiaGrave_ + LucrosDividendos_ + ValoresMicroEmpresa_ +
           Indenizacoes_ + OutrosIsentos_;
}

bool ComprovanteRendimentos::FaltaTipoDeducao() const
{
    // Only a non-zero private pension with a blank type code counts; TransportarCompleta then
    // queues no payment for it.
    return PrevidenciaPrivada_ != 0 && Utf8::Aparar(CodigoPrevidenciaPrivada_).empty();
}

void ComprovanteRendimentos::IncluirRendimentoPJ(IFachadaKIRU& fachada, const IdDeclaracaoPtr& id, bool completa,
                                                 std::vector<Passo>& passos) const
{
    // Without payer data no step is added and the income list is not read.
    if (!TemDadosFonte()) return;
    const bool dependente = Dependente_;
    // The list is loaded while steps are built, so this read happens before any sheet is written.
    fachada.RecuperarRendimentosPJ(id, dependente);
    // The closure captures this and fachada by reference, so it must run while both live, which
    // Executar does within the same transfer call.
    passos.push_back({dependente ? RendPJ::FichaDependentes : RendPJ::FichaTitular, [this, &fachada, id, completa, dependente] {
                          auto rend = std::make_unique<RendPJ>();
                          rend->SetNomeFontePagadora(NomeFonte_);
                          rend->SetCGCCPF(NIFonte_);
                          rend->SetRendimentoPJ(TotalRendimentos_);
                          // Official pension and 13th salary are written only in the full model;
                          // the simplified model adds the 13th salary to the tax-paid record
                          // instead.
                          if (completa) rend->SetPrevidenciaOficial(PrevidenciaOficial_);
                          rend->SetImpostoRetidoFonte(ImpostoRetido_);
                          rend->SetCpfBeneficiario(CpfDependente_);
                          rend->SetEhDependente(dependente);
                          if (completa) rend->SetDecimoTerceiro(DecimoTerceiro_);
                          fachada.IncluirRendimentoPJ(id, std::move(rend), dependente);
                          fachada.SalvarRendimentosPJ(id, dependente);
                      }});
}

void ComprovanteRendimentos::TransportarCompleta(IFachadaKIRU& fachada, const IdDeclaracaoPtr& id) const
{
    // Both sheets are fetched once; their pointers are captured by the steps, and the new values
    // are computed now from what they hold.
    RendTribExclusiva* exclusiva = fachada.RecuperarRendTribExclusiva(id);
    RendIsentosNaoTributaveis* isentos = fachada.RecuperarRendIsentosNaoTributaveis(id);
    std::vector<Passo> passos;
    IncluirRendimentoPJ(fachada, id, true, passos);

    // A dependant's statement adds all seven exempt amounts to the single dependants' total; the
    // holder's spreads them over the sheet's fields.
    if (Dependente_) {
        // E.g. 1000 already held plus IsentoAposentadoria 500 and OutrosIsentos 200 gives 1700.
        const double dependentes = isentos->GetRendDependentes() + SomarIsentos();
        passos.push_back({RendIsentosNaoTributaveis::Ficha, [&fachada, id, isentos, dependentes] {
                              isentos->SetRendDependentes(dependentes);
                              fachada.SalvarRendIsentosNaoTributaveis(id);
                          }});
    } else {
        const double aposentadoria = isentos->GetIsentoAposentadoria() + IsentoAposentadoria_;
        // Per-diem allowances have no field of their own and go into the other-exempt total, and
        // DescreverIsentos adds their name to the description.
        const double outros = isentos->GetIsentoOutros() + DiariasAjudaCusto_ + OutrosIsentos_;
        const double pensao = isentos->GetIsentoPensao() + PensaoMolestiaGrave_;
        const double lucros = isentos->GetIsentoLucros() + LucrosDividendos_;
        const double socio = isentos->GetIsentoSocio() + ValoresMicroEmpresa_;
        const double indenizacao = isentos->GetIsentoIndenizacao() + Indenizacoes_;
        // E.g. sheet text "Bolsa", empty statement text and per-diems present give "Bolsa, Diárias
        // e ajuda de custo".
        const std::string descricao = Juntar({isentos->GetIsentoDescricao(), DescricaoIsentos_, DescreverIsentos()}, ", ");
        // Every computed value is captured by copy; only fachada is held by reference.
        passos.push_back({RendIsentosNaoTributaveis::Ficha, [=, &fachada] {
                              isentos->SetIsentoAposentadoria(aposentadoria);
                              isentos->SetIsentoOutros(outros);
                              isentos->SetIsentoPensao(pensao);
                              isentos->SetIsentoLucros(lucros);
                              isentos->SetIsentoSocio(socio);
                              isentos->SetIsentoIndenizacao(indenizacao);
                              isentos->SetIsentoDescricao(descricao);
                              fachada.SalvarRendIsentosNaoTributaveis(id);
                          }});
    }

    if (Dependente_) {
        const double dependentes = exclusiva->GetRendDependentes() + OutrosExclusivos_;
        const double valor = OutrosExclusivos_;
        const std::string cpf = CpfDependente_;
        passos.push_back({RendTribExclusiva::Ficha, [=, &fachada] {
                              exclusiva->SetRendDependentes(dependentes);
                              // A zero or negative amount still adds to the total but appends no
                              // line with the dependant's CPF.
                              if (valor > 0) {
                                  RendimentoDependente rendimento;
                                  rendimento.SetCPFDependente(cpf);
                                  rendimento.SetValor(valor);
                                  exclusiva->GetLista().push_back(rendimento);
                              }
                              fachada.SalvarRendTribExclusiva(id);
                          }});
    } else {
        const double outros = exclusiva->GetOutros() + OutrosExclusivos_;
        // Here the descriptions are joined with a space, not the comma used on the exempt sheet.
        const std::string descricao = Juntar({exclusiva->GetDescricaoOutros(), DescricaoExclusivos_}, " ");
        passos.push_back({RendTribExclusiva::Ficha, [=, &fachada] {
                              exclusiva->SetOutros(outros);
                              exclusiva->SetDescricaoOutros(descricao);
                              fachada.SalvarRendTribExclusiva(id);
                          }});
    }

    // Queues one payment step; the CPF is read from the key when the step is built and captured by
    // copy.
    auto pagar = [&](double valor, const std::string& codigo) {
        const std::string cpf = id->GetCPF();
        passos.push_back({Pagamento::Ficha, [=, &fachada] {
                              auto pagamento = std::make_unique<Pagamento>(cpf);
                              pagamento->SetValorPago(valor);
                              pagamento->SetCodigo(codigo);
                              fachada.IncluirPagamento(id, std::move(pagamento));
                              fachada.SalvarPagamentos(id);
                          }});
    };
    // The trimmed type code becomes the payment code; a positive amount with a blank code queues
    // nothing.
    if (PrevidenciaPrivada_ > 0 && !Utf8::Aparar(CodigoPrevidenciaPrivada_).empty())
        pagar(PrevidenciaPrivada_, std::string(Utf8::Aparar(CodigoPrevidenciaPrivada_)));
    // Alimony always uses the fixed payment code "12".
    if (PensaoAlimenticia_ > 0) pagar(PensaoAlimenticia_, "12");

    // Steps run in queued order: company income, exempt, exclusive, then up to two payments.
    Executar(passos);
}

void ComprovanteRendimentos::TransportarSimplificada(IFachadaKIRU& fachada, const IdDeclaracaoPtr& id) const
{
    std::vector<Passo> passos;
    IncluirRendimentoPJ(fachada, id, false, passos);

    // The simplified model changes only this record, plus the company-income list when payer data
    // exists.
    RendImpostoPago* pago = fachada.RecuperarRendImpostoPago(id);
    const double isentos = SomarIsentos();
    if (Dependente_) {
        const double isentosDependentes = pago->GetRendTribIsenNTribDependentes() + isentos;
        // E.g. a 13th salary of 800 over 1200 already held gives 2000.
        const double decimo = pago->GetRendTribExcl13Dependentes() + DecimoTerceiro_;
        const double exclusivos = pago->GetRendTribExclDependentes() + OutrosExclusivos_;
        passos.push_back({RendImpostoPago::FichaDependentes, [=, &fachada] {
                              pago->SetRendTribIsenNTribDependentes(isentosDependentes);
                              pago->SetRendTribExcl13Dependentes(decimo);
                              pago->SetRendTribExclDependentes(exclusivos);
                              fachada.SalvarRendImpostoPago(id);
                          }});
    } else {
        const double isentosTitular = pago->GetRendTribIsenNTribPFImpPago() + isentos;
        const double exclusivos = pago->GetRendTribExclPFImpPago() + OutrosExclusivos_;
        const double decimo = pago->GetRendTribExcl13Titular() + DecimoTerceiro_;
        passos.push_back({RendImpostoPago::FichaTitular, [=, &fachada] {
                              pago->SetRendTribIsenNTribPFImpPago(isentosTitular);
                              pago->SetRendTribExclPFImpPago(exclusivos);
                              pago->SetRendTribExcl13Titular(decimo);
                              fachada.SalvarRendImpostoPago(id);
                          }});
    }
    Executar(passos);
}

void ComprovanteRendimentos::Executar(const std::vector<Passo>& passos)
{
    // Sheets written so far, in order, with consecutive repeats collapsed.
    std::vector<std::string> alteradas;
    for (const auto& passo : passos) {
        try {
            passo.gravar();
        } catch (const std::exception&) {
            // A failure on the first step passes through unchanged; only one after a successful
            // step becomes EErroKiru.
            if (alteradas.empty()) throw;
            std::string lista;
            // E.g. a failure after the company-income and exempt steps gives MensagemIncompleto,
            // the two sheet names separated by ", ", and a final ".".
            for (const auto& ficha : alteradas) lista += (lista.empty() ? "" : ", ") + ficha;
            // The failing step's sheet is not listed; exceptions not derived from std::exception
            // are not caught and propagate as they are.
            throw EErroKiru(MensagemIncompleto + lista + ".");
        }
        // Two payment steps in a row share Pagamento::Ficha, so it is recorded once.
        if (alteradas.empty() || alteradas.back() != passo.ficha) alteradas.push_back(passo.ficha);
    }
}
