// Readers that turn records of a declaration file back into model objects.

#include "exchange/records/FabricaDeclaracaoCentralTXT.h"

#include <cctype>

#include "model/alimentandos/Alimentando.h"
#include "model/bens/Bem.h"
#include "model/comum/Validador.h"
#include "model/conjuge/Conjuge.h"
#include "model/declaracao/DeclaracaoCompleta.h"
#include "model/dependentes/Dependente.h"
#include "model/dividas/Divida.h"
#include "model/erros/Excecoes.h"
#include "model/identificacao/Contribuinte.h"
#include "model/inventariante/Inventariante.h"
#include "model/pagamentos/Pagamento.h"
#include "model/rendavariavel/ColecaoRendaVariavel.h"
#include "model/rendavariavel/RendaVariavel.h"
#include "model/rendexclusiva/RendTribExclusiva.h"
#include "model/rendimpostopago/RendImpostoPago.h"
#include "model/rendisentos/RendIsentosNaoTributaveis.h"
#include "model/rendpf/ColecaoRendimentosPF.h"
#include "model/rendpf/RendimentoPFExterior.h"
#include "model/rendpj/RendPJ.h"
#include "model/rural/bens/BemAR.h"
#include "model/rural/dividas/DividaAR.h"
#include "model/rural/imoveis/IdentificacaoAR.h"
#include "model/rural/rebanho/IIteratorRebanhoAR.h"
#include "model/rural/rebanho/RebanhoAR.h"
#include "model/rural/receitas/IIteratorReceitasDespesasAR.h"
#include "model/rural/receitas/ReceitaDespesaAR.h"
#include "model/rural/receitas/ReceitaDespesaExteriorAR.h"
#include "model/rural/resultado/ResultadoAR.h"
#include "model/util/TClasseStr.h"

namespace {

// Returns the first record of the list, which the readers treat as the declaration header. An
// empty list has no header, so it raises EInvalido instead of dereferencing front().
const TRegistroTXT& Cabecalho(const ListaRegistros& registros)
{
    if (registros.empty())
        throw EInvalido("Registro de cabeçalho da declaração não encontrado.");
    return *registros.front();
}

// Builds the key that both identifier readers share, from the header's NR_CPF, NM_NOME and
// IN_COMPLETA fields. IN_COMPLETA counts as complete only when it is exactly "S", so any other
// text, including blank, gives false.
IdDeclaracaoPtr NovaChave(const TRegistroTXT& r)
{
    const std::string cpf = r.Texto("NR_CPF");
    // The CPF names the declaration's folder: eleven digits with valid check digits only.
    bool valido = IdDeclaracao::EhIdentificadorValido(cpf);
    // The format check runs first, so ValidarCPF only sees text shaped like an identifier. A
    // validator exception is folded into the same failure, so the caller always gets one EInvalido
    // message that quotes the CPF read.
    if (valido) {
        try {
            Validador::ValidarCPF(cpf);
        } catch (const EKiruExcecao&) {
            valido = false;
        }
    }
    if (!valido)
        throw EInvalido("O CPF do cabeçalho da declaração (" + cpf + ") é inválido.");
    // The CPF is passed to the constructor and is also stored again as the key's CPF field.
    auto id = std::make_shared<IdDeclaracao>(cpf);
    id->SetCPF(cpf);
    id->SetNome(r.Texto("NM_NOME"));
    id->SetCompleta(r.Texto("IN_COMPLETA") == "S");
    return id;
}

} // namespace

// Reads the key of the current declaration with the header rules of NovaChave. It adds IN_GERADA
// (true only for "S"), the earlier receipt number and the rectifying flag, which maps "1" to 1 and
// every other text, blank included, to 0.
IdDeclaracaoPtr FabricaDeclaracaoCentralTXT::LerIdDeclaracao(const ListaRegistros& registros)
{
    const TRegistroTXT& r = Cabecalho(registros);
    IdDeclaracaoPtr id = NovaChave(r);
    id->SetGerada(r.Texto("IN_GERADA") == "S");
    id->SetRecibo(r.Texto("NR_RECIBO_ANT"));
    id->SetRetificadora(r.Texto("IN_RETIFICADORA") == "1" ? 1 : 0);
    return id;
}

// Builds the key of last year's declaration from CPF, name and IN_COMPLETA only. It is always
// marked as not generated, whatever IN_GERADA says, and the receipt and rectifying fields are not
// read.
IdDeclaracaoPtr FabricaDeclaracaoCentralTXT::LerIdDeclaracaoAnterior(const ListaRegistros& registros)
{
    IdDeclaracaoPtr id = NovaChave(Cabecalho(registros));
    id->SetGerada(false);
    return id;
}

// ---- Full restore ----

namespace {
// Converts a yes/no field to the model's three-way value. A negative GetSimNao result becomes
// TClasseStr::SemResposta, and non-negative results are narrowed to uint8_t unchanged.
uint8_t SimNao(const TRegistroTXT& r, const char* campo)
{
    const int v = r.ObterCampo(campo).GetSimNao();
    return v < 0 ? TClasseStr::SemResposta : static_cast<uint8_t>(v);
}
// True when IN_EXTERIOR is exactly "1" for the foreign side or exactly "0" for the domestic side.
// Any other text, such as blank, matches neither, so such a record is skipped on both passes.
bool Lado(const TRegistroTXT& r, bool exterior) { return r.Texto("IN_EXTERIOR") == (exterior ? "1" : "0"); }
// Country label stored on rural entities. It is chosen by the same flag that filtered the record,
// so the Brasil and Exterior passes never mix.
const char* NomeLado(bool exterior) { return exterior ? "Exterior" : "Brasil"; }

// Generic list reader that makes one fresh default-constructed entity per record and lets the
// callback fill it. If the callback returns false, the entity is discarded, so filters live inside
// the callbacks and no partly filled entity is kept. An exception from the callback leaves Cada
// and loses the whole list.
template <typename Entidade, typename Ler>
std::vector<std::unique_ptr<Entidade>> Cada(const ListaRegistros& registros, Ler ler)
{
    std::vector<std::unique_ptr<Entidade>> lista;
    for (const auto& r : registros) {
        auto e = std::make_unique<Entidade>();
        if (ler(*r, *e))
            lista.push_back(std::move(e));
    }
    return lista;
}

} // namespace

// Restores the taxpayer's identification and address from the first record, so the list must not
// be empty. Errors in the locality branch are contained, but a failing field read after the catch
// still propagates.
void FabricaDeclaracaoCentralTXT::LerRegistro16(const ListaRegistros& registros, Contribuinte& c)
{
    const TRegistroTXT& r = *registros.front();
    // The identification proper is what last year's file also carries.
    LerRegistro16Anterior(registros, c);
    Endereco& e = c.GetEndereco();
    // Only the locality branch is guarded. The street, CEP, state, phone and e-mail fields after
    // the catch are still written even when this part fails.
    try {
        // The state code is upper-cased only for this comparison, so "ex" or "Ex" also selects the
        // foreign branch.
        std::string uf = r.Texto("SG_UF");
        for (char& ch : uf)
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        if (uf != "EX") {
            // A domestic address stores its municipality as a table element that pairs the
            // formatted code with the name.
            e.SetMunicipio(ElementoTabela(r.ObterCampo("CD_MUNICIP").GetConteudoFormatado(), r.Texto("NM_MUNICIP")));
        } else {
            // A foreign address switches the address type to 1 and keeps NM_MUNICIP as a free-text
            // city instead of a table element.
            e.SetTipoEndereco(1);
            e.SetCodigoExterior(r.Texto("CD_EX"));
            e.SetCodigoPais(r.Texto("CD_PAIS"));
            e.SetCidade(r.Texto("NM_MUNICIP"));
        }
    } catch (const EKiruExcecao&) {
        // The address block is read as far as it goes.
    }
    e.SetTipoLogradouro(r.Texto("TIP_LOGRA"));
    e.SetLogradouro(r.Texto("NM_LOGRA"));
    e.SetNumero(r.Texto("NR_NUMERO"));
    e.SetBairro(r.Texto("NM_BAIRRO"));
    e.SetComplemento(r.Texto("NM_COMPLEM"));
    e.SetCEP(r.Texto("NR_CEP"));
    e.SetUF(ElementoTabela(r.Texto("SG_UF"), ""));
    e.SetDDDFone(r.Texto("NR_DDD_TELEFONE"));
    e.SetNumeroFone(r.Texto("NR_TELEFONE"));
    e.SetDDDFax(r.Texto("NR_DDD_FAX"));
    e.SetNumeroFax(r.Texto("NR_FAX"));
    e.SetEmail(r.Texto("NM_EMAIL"));
}

// Address change is always set to Sim and joint filing always to Nao, whatever the record says.
// Only the rectifying flag and the number of quotas come from the record.
void FabricaDeclaracaoCentralTXT::LerIndicadores16(const ListaRegistros& registros, Declaracao& d)
{
    const TRegistroTXT& r = *registros.front();
    d.SetMudancaEndereco(TClasseStr::Sim);
    d.SetDeclaracaoConjunta(TClasseStr::Nao);
    d.SetRetificadora(SimNao(r, "IN_RETIFICADORA"));
    d.SetNumeroQuotas(static_cast<int32_t>(r.Inteiro("NR_QUOTAS")));
    // The original receipt number is read only when the rectifying flag came out as Sim. Otherwise
    // the stored number is left as it was.
    if (d.GetRetificadora() == TClasseStr::Sim)
        d.SetNumeroReciboDeclaracaoAnterior(r.Texto("NR_RECIBO_ORIG"));
}

// Copies the bank, branch and account fields with their check digits as plain text from the first
// record. Requires a non-empty list.
void FabricaDeclaracaoCentralTXT::LerBanco16(const ListaRegistros& registros, InformacoesBancarias& banco)
{
    const TRegistroTXT& r = *registros.front();
    banco.SetCodigoBanco(r.Texto("NR_BANCO"));
    banco.SetCodigoAgencia(r.Texto("NR_AGENCIA"));
    banco.SetDVAgencia(r.Texto("NR_DV_AGENCIA"));
    banco.SetContaCorrente(r.Texto("NR_CONTA"));
    banco.SetDVContaCorrente(r.Texto("NR_DV_CONTA"));
}

// An empty list leaves the summary untouched. Otherwise only the first record is read, with the
// holder's and the dependants' amounts going to separate setters.
void FabricaDeclaracaoCentralTXT::LerRegistro17(const ListaRegistros& registros, RendImpostoPago& s)
{
    if (registros.empty())
        return;
    const TRegistroTXT& r = *registros.front();
    s.SetRendTribPFImpPago(r.Decimal("VR_RENDPFEXT"));
    s.SetRendTribIsenNTribPFImpPago(r.Decimal("VR_ISENTOS"));
    s.SetRendTribExclPFImpPago(r.Decimal("VR_EXCLUSIVOS"));
    s.SetImpComplementarPFImpPago(r.Decimal("VR_LEAO"));
    s.SetRendTribExcl13Dependentes(r.Decimal("VR_TOTAL13DEPEND"));
    s.SetRendTribExcl13Titular(r.Decimal("VR_TOTAL13"));
    s.SetRendTribPFImpPagoDependentes(r.Decimal("VR_RENDPFEXTDEPEND"));
    s.SetImpComplementarPFImpPagoDependentes(r.Decimal("VR_LEAODEPEND"));
    s.SetRendTribIsenNTribDependentes(r.Decimal("VR_ISENTOSDEPEND"));
    s.SetRendTribExclDependentes(r.Decimal("VR_EXCLUSIVOSDEPEND"));
}

// Each amount has its own try block, so a failing read of one still lets the other be applied.
// Failures are dropped without any message.
void FabricaDeclaracaoCentralTXT::LerRegistro19(const ListaRegistros& registros, DeclaracaoCompleta& d)
{
    if (registros.empty())
        return;
    const TRegistroTXT& r = *registros.front();
    try {
        d.SetImpostoPagoExterior(r.Decimal("VR_IMPEXT"));
    } catch (const EKiruExcecao&) {
    }
    try {
        d.SetImpostoComplementar(r.Decimal("VR_IMPCOMP"));
    } catch (const EKiruExcecao&) {
    }
}

// Record type "32" marks a dependant's income, and only those records read the beneficiary CPF.
// Contribution and thirteenth-salary amounts are read only when VR_CONTRIB exists, so layouts
// without it skip both. No record is filtered out.
std::vector<std::unique_ptr<RendPJ>> FabricaDeclaracaoCentralTXT::LerRegistrosRendPJ(const ListaRegistros& registros)
{
    return Cada<RendPJ>(registros, [](const TRegistroTXT& r, RendPJ& rend) {
        const bool dependente = r.GetTipo() == "32";
        rend.SetCGCCPF(r.Texto("NR_PAGADOR"));
        rend.SetNomeFontePagadora(r.Texto("NM_PAGADOR"));
        rend.SetRendimentoPJ(r.Decimal("VR_RENDTO"));
        rend.SetImpostoRetidoFonte(r.Decimal("VR_IMPOSTO"));
        if (r.PossuiCampo("VR_CONTRIB")) {
            rend.SetPrevidenciaOficial(r.Decimal("VR_CONTRIB"));
            rend.SetDecimoTerceiro(r.Decimal("VR_DECTERC"));
        }
        if (dependente)
            rend.SetCpfBeneficiario(r.Texto("CPF_BENEF"));
        rend.SetEhDependente(dependente);
        return true;
    });
}

// Fills an existing month collection in place. Records whose E_DEPENDENTE flag ("S" means
// dependant) differs from the requested side are skipped. A month that RecuperarPorMes does not
// return is also skipped, and a later record for the same month overwrites an earlier one.
void FabricaDeclaracaoCentralTXT::LerRegistros22(const ListaRegistros& registros, bool dependentes,
                                                 ColecaoRendimentosPF& meses)
{
    for (const auto& registro : registros) {
        const TRegistroTXT& r = *registro;
        if ((r.Texto("E_DEPENDENTE") == "S") != dependentes)
            continue;
        const int32_t mes = static_cast<int32_t>(r.Inteiro("NR_MES"));
        RendimentoPFExterior* m = meses.RecuperarPorMes(mes);
        if (!m)
            continue;
        m->SetMes(mes);
        m->SetRendPF(r.Decimal("VR_RENDTO"));
        m->SetRendExterior(r.Decimal("VR_EXTER"));
        m->SetPrevidenciaOficial(r.Decimal("VR_PREVID"));
        m->SetDeducaoDependentes(r.Decimal("VR_DEDUC"));
        m->SetPensaoAlimenticia(r.Decimal("VR_ALIMENT"));
        m->SetLivroCaixa(r.Decimal("VR_LIVCIAX"));
        m->SetCarneLeao(r.Decimal("VR_IMPOSTO"));
    }
}

// An empty list is a no-op, and only the first record is read. The free-text description comes
// from the field C60.
void FabricaDeclaracaoCentralTXT::LerRegistro23(const ListaRegistros& registros, RendIsentosNaoTributaveis& s)
{
    if (registros.empty())
        return;
    const TRegistroTXT& r = *registros.front();
    s.SetIsentoBolsa(r.Decimal("VR_BOLSA"));
    s.SetIsentoPeculio(r.Decimal("VR_PREVID"));
    s.SetIsentoIndenizacao(r.Decimal("VR_FGTS"));
    s.SetIsentoLucros(r.Decimal("VR_LUCROS"));
    s.SetIsentoAposentadoria(r.Decimal("VR_65ANOS"));
    s.SetIsentoPensao(r.Decimal("VR_INVALIDEZ"));
    s.SetIsentoPoupanca(r.Decimal("VR_POUPANCA"));
    s.SetIsentoSocio(r.Decimal("VR_SOCIO"));
    s.SetIsentoPatrimonio(r.Decimal("VR_HERANCA"));
    s.SetIsentoOutros(r.Decimal("VR_OUTROS"));
    s.SetIsentoDescricao(r.Texto("C60"));
    s.SetAvisoPequeno(r.Decimal("VR_PEQUENO"));
    s.SetAvisoUnico(r.Decimal("VR_UNICO"));
    s.SetAvisoOutros(r.Decimal("VR_REDUCAO"));
    s.SetAvisoMoeda(r.Decimal("VR_GCMOEDAEST"));
    s.SetRendDependentes(r.Decimal("VR_ISENTOSDEPENDENTES "));
}

// Same pattern: an empty list changes nothing, and only the first record's financial, other and
// dependants' amounts are copied.
void FabricaDeclaracaoCentralTXT::LerRegistro24(const ListaRegistros& registros, RendTribExclusiva& s)
{
    if (registros.empty())
        return;
    const TRegistroTXT& r = *registros.front();
    s.SetRendAplicacoesFinanceiras(r.Decimal("VR_FINANCEIRAS"));
    s.SetOutros(r.Decimal("VR_OUTROS"));
    s.SetDescricaoOutros(r.Texto("TX_OUTROS"));
    s.SetRendDependentes(r.Decimal("VR_EXCLUSIVAEXCETO13SALDEP"));
}

// Each dependant keeps the NR_CHAVE key from the file, which payments refer to through
// NR_CHAVEDEP. LerRegistros25Anterior renumbers its dependants instead.
std::vector<std::unique_ptr<Dependente>> FabricaDeclaracaoCentralTXT::LerRegistros25(const ListaRegistros& registros)
{
    return Cada<Dependente>(registros, [](const TRegistroTXT& r, Dependente& d) {
        d.SetChaveBeneficiario(static_cast<int32_t>(r.Inteiro("NR_CHAVE")));
        d.SetCodigo(r.Texto("CD_DEPEND"));
        d.SetNome(r.Texto("NM_DEPEND"));
        d.SetDataNascimento(r.Data("DT_NASCIM"));
        d.SetCPF(r.Texto("NI_DEPEND"));
        return true;
    });
}

// Cada is not used here because Pagamento is constructed from the record's NR_CPF. Every record
// yields exactly one payment.
std::vector<std::unique_ptr<Pagamento>> FabricaDeclaracaoCentralTXT::LerRegistros26(const ListaRegistros& registros)
{
    std::vector<std::unique_ptr<Pagamento>> lista;
    for (const auto& registro : registros) {
        const TRegistroTXT& r = *registro;
        auto pagamento = std::make_unique<Pagamento>(r.Texto("NR_CPF"));
        Pagamento& p = *pagamento;
        p.SetNIBeneficiario(r.Texto("NR_BENEF"));
        p.SetNome(r.Texto("NM_BENEF"));
        p.SetCodigo(r.ObterCampo("CD_PAGTO").GetConteudoFormatado());
        p.SetChaveDependente(static_cast<int32_t>(r.Inteiro("NR_CHAVEDEP")));
        p.SetValorPago(r.Decimal("VR_PAGTO"));
        p.SetValorDedutivel(r.Decimal("VR_REDUC"));
        lista.push_back(std::move(pagamento));
    }
    return lista;
}

std::vector<std::unique_ptr<Bem>> FabricaDeclaracaoCentralTXT::LerRegistros27(const ListaRegistros& registros)
{
    return Cada<Bem>(registros, [](const TRegistroTXT& r, Bem& b) {
        b.SetDiscriminacao(r.Texto("TX_BEM"));
        b.SetCodigo(r.ObterCampo("CD_BEM").GetConteudoFormatado());
        b.SetValorAnoAnterior(r.Decimal("VR_ANTER"));
        b.SetValorAnoAtual(r.Decimal("VR_ATUAL"));
        b.SetLocalizacao(static_cast<int>(r.Inteiro("IN_EXTERIOR")));
        // Only a location of 1 reads CD_PAIS. Any other location keeps whatever country code a new
        // Bem starts with.
        if (b.GetLocalizacao() == 1)
            b.SetCodigoPais(static_cast<int>(r.Inteiro("CD_PAIS")));
        return true;
    });
}

std::vector<std::unique_ptr<Divida>> FabricaDeclaracaoCentralTXT::LerRegistros28(const ListaRegistros& registros)
{
    return Cada<Divida>(registros, [](const TRegistroTXT& r, Divida& d) {
        d.SetCodigo(r.ObterCampo("CD_DIV").GetConteudoFormatado());
        d.SetDiscriminacao(r.Texto("TX_DIV"));
        d.SetValorAnoAnterior(r.Decimal("VR_ANTER"));
        d.SetValorAnoAtual(r.Decimal("VR_ATUAL"));
        return true;
    });
}

// BensComunsInformados is always set to Sim. A simplified spouse reads withheld tax and carnê-leão
// from the _S fields, while any other answer reads withheld tax from VR_IMPOSTO_C and leaves
// carnê-leão alone. Exempt and exclusive income are read in both cases.
void FabricaDeclaracaoCentralTXT::LerRegistro29(const ListaRegistros& registros, Conjuge& c)
{
    if (registros.empty())
        return;
    const TRegistroTXT& r = *registros.front();
    c.SetCPF(r.Texto("NR_CONJ"));
    c.SetBaseCalculo(r.Decimal("VR_BASE"));
    c.SetBensComunsInformados(TClasseStr::Sim);
    c.SetEhSimplificada(SimNao(r, "IN_TIPO"));
    if (c.GetEhSimplificada() == TClasseStr::Sim) {
        c.SetImpostoRetidoFonte(r.Decimal("VR_RETIDO_S"));
        c.SetCarneLeao(r.Decimal("VR_LEAO_S"));
    } else {
        c.SetImpostoRetidoFonte(r.Decimal("VR_IMPOSTO_C"));
    }
    c.SetRendIsentos(r.Decimal("VR_ISENTO_C"));
    c.SetRendTribExclusiva(r.Decimal("VR_EXCLUSIVO_C"));
}

void FabricaDeclaracaoCentralTXT::LerRegistro30(const ListaRegistros& registros, Inventariante& i)
{
    if (registros.empty())
        return;
    const TRegistroTXT& r = *registros.front();
    i.SetNomeInventariante(r.Texto("NM_INVENT"));
    i.SetEndInventariante(r.Texto("END_INVENT"));
    const std::string cpf = r.ObterCampo("NR_INVENT").GetConteudoFormatado();
    // A formatted CPF of eleven zeros is stored as an empty string, and any other text is kept as
    // read. GerarRegistro30 then leaves NR_INVENT out when the stored CPF is blank.
    i.SetCPFInventariante(cpf == std::string(11, '0') ? std::string() : cpf);
}

std::vector<std::unique_ptr<Alimentando>> FabricaDeclaracaoCentralTXT::LerRegistros35(const ListaRegistros& registros)
{
    return Cada<Alimentando>(registros, [](const TRegistroTXT& r, Alimentando& a) {
        a.SetNome(r.Texto("ALIMENT_NM_NOME"));
        a.SetChave(static_cast<int32_t>(r.Inteiro("ALIMENT_NR_CHAVE")));
        return true;
    });
}

// Returns the formatted dependant CPFs in record order, with duplicates kept.
std::vector<std::string> FabricaDeclaracaoCentralTXT::LerRegistros36(const ListaRegistros& registros)
{
    std::vector<std::string> cpfs;
    for (const auto& r : registros)
        cpfs.push_back(r->ObterCampo("NR_CPF_DEPEND").GetConteudoFormatado());
    return cpfs;
}

void FabricaDeclaracaoCentralTXT::LerRegistros40(const ListaRegistros& registros, ColecaoRendaVariavel& meses)
{
    // Linhas and Setters are parallel arrays, so entry i's field suffix feeds setter i for both
    // the "COM_" and the "DTR_" block. For example, i = 0 reads COM_MV_ACOES into the common
    // gains' SetMercVistaAcoes. Reordering or resizing one array without the other sends amounts
    // to the wrong market.
    static const char* const Linhas[] = {"MV_ACOES", "MV_OURO",  "MV_OUROFORA", "MO_ACOES",  "MO_OURO",
                                         "MO_OUROFORA", "MO_OUTROS", "MF_DOLAR",  "MF_INDICES", "MF_JUROS",
                                         "MF_OUTROS", "MV_ACOESOURO", "MV_OUTROS"};
    using Setter = void (GanhosLiquidosPerdas::*)(const double&);
    static const Setter Setters[] = {
        &GanhosLiquidosPerdas::SetMercVistaAcoes,   &GanhosLiquidosPerdas::SetMercVistaOuro,
        &GanhosLiquidosPerdas::SetMercVistaOuroFora, &GanhosLiquidosPerdas::SetMercOpcoesAcoes,
        &GanhosLiquidosPerdas::SetMercOpcoesOuro,   &GanhosLiquidosPerdas::SetMercOpcoesForaBolsa,
        &GanhosLiquidosPerdas::SetMercOpcoesOutros, &GanhosLiquidosPerdas::SetMercFuturoDolarEUA,
        &GanhosLiquidosPerdas::SetMercFuturoIndices, &GanhosLiquidosPerdas::SetMercFuturoJuros,
        &GanhosLiquidosPerdas::SetMercFuturoOutros, &GanhosLiquidosPerdas::SetMercTermoAcoesOuro,
        &GanhosLiquidosPerdas::SetMercTermoOutros,
    };
    for (const auto& registro : registros) {
        const TRegistroTXT& r = *registro;
        // A record whose RV_MES is not returned by the collection is skipped. A repeated month
        // overwrites the earlier values.
        RendaVariavel* mes = meses.RecuperarPorMes(static_cast<int>(r.Inteiro("RV_MES")));
        if (!mes)
            continue;
        for (size_t i = 0; i < std::size(Linhas); ++i) {
            (mes->GetGCComuns().*Setters[i])(r.Decimal("COM_" + std::string(Linhas[i])));
            (mes->GetGCDayTrade().*Setters[i])(r.Decimal("DTR_" + std::string(Linhas[i])));
        }
        // These scalar fields are stored as read. The writer fills the matching negative-result
        // fields from Declaracao's calculations, not from these stored values.
        mes->SetResultNegAteMesAnteriorOpComuns(r.Decimal("RV_VRRESULT_NEG_COMUM"));
        mes->SetImpostoPago(r.Decimal("RV_VR_IMPOSTOPAGO"));
        mes->SetResultNegAteMesAnteriorOpDayTrade(r.Decimal("RV_VRRESULT_NEG_DAYTR"));
        mes->SetIRFonteDayTradeMes(r.Decimal("RV_VR_FONTE_DAYTRADE"));
        mes->SetIRFonteDayTradeAnteriorJaneiro(r.Decimal("RV_VR_FONTE_DAYTRADEANTERIORJANEIRO"));
    }
}

// Only records on the requested side become identifications. Each one is tagged "Brasil" or
// "Exterior", so calling once per side yields two separate lists.
std::vector<std::unique_ptr<IdentificacaoAR>> FabricaDeclaracaoCentralTXT::LerRegistros50(const ListaRegistros& registros,
                                                                                          bool exterior)
{
    return Cada<IdentificacaoAR>(registros, [&](const TRegistroTXT& r, IdentificacaoAR& i) {
        if (!Lado(r, exterior))
            return false;
        i.SetPais(NomeLado(exterior));
        i.SetCodigo(r.Texto("CD_ATIV"));
        i.SetNomeImovel(r.Texto("NM_IMOVEL"));
        i.SetLocalizacaoImovel(r.Texto("NM_LOCAL"));
        i.SetArea(r.Decimal("QT_AREA"));
        i.SetParticipacao(r.Decimal("PC_PARTIC"));
        i.SetCondicaoExploracao(r.Texto("CD_EXPLOR"));
        i.SetNumeroKLT(r.Texto("NR_INCRA"));
        return true;
    });
}

// Revenue and expense go to the month in NR_MES. There is no side filter, and unknown months are
// skipped.
void FabricaDeclaracaoCentralTXT::LerRegistros51(const ListaRegistros& registros, IIteratorReceitasDespesasAR& meses)
{
    for (const auto& r : registros)
        if (ReceitaDespesaAR* mes = meses.Localizar(static_cast<int32_t>(r->Inteiro("NR_MES")))) {
            mes->SetReceitaBrutaMensal(r->Decimal("VR_REC"));
            mes->SetDespesaCusteioInvestimento(r->Decimal("VR_DESP"));
        }
}

// Only the first record on the requested side is read before returning, and later matches are
// ignored. With no match the result keeps its earlier values.
void FabricaDeclaracaoCentralTXT::LerRegistros52(const ListaRegistros& registros, bool exterior, ResultadoAR& s)
{
    for (const auto& r : registros) {
        if (!Lado(*r, exterior))
            continue;
        s.SetPais(NomeLado(exterior));
        s.SetPrejuizoExercicioAnterior(r->Decimal("VR_PREJEXERCANT"));
        s.SetReceitaRecebidaAnoAtualVendaEntregaFutura(r->Decimal("VR_RECVENDAFUTURA"));
        s.SetValorAdiantamentoAteAnoAnterior(r->Decimal("VR_ADIANT"));
        s.SetOpcaoArbitramento(r->Decimal("VR_OPCAO"));
        return;
    }
}

// Herds are looked up by species code CD_ESPEC, and records on the other side or with an unknown
// species are skipped. SetPais receives the raw IN_EXTERIOR text, not the Brasil/Exterior label
// used by the other rural readers.
void FabricaDeclaracaoCentralTXT::LerRegistros53(const ListaRegistros& registros, bool exterior,
                                                 IIteratorRebanhoAR& rebanhos)
{
    for (const auto& r : registros) {
        if (!Lado(*r, exterior))
            continue;
        RebanhoAR* rebanho = rebanhos.Localizar(static_cast<int32_t>(r->Inteiro("CD_ESPEC")));
        if (!rebanho)
            continue;
        rebanho->SetPais(r->Texto("IN_EXTERIOR"));
        rebanho->SetEstoqueInicial(r->Decimal("QT_INIC"));
        rebanho->SetAquisicoes(r->Decimal("QT_COMPRA"));
        rebanho->SetNascidos(r->Decimal("QT_NASCIM "));
        rebanho->SetConsumosPerdas(r->Decimal("QT_PERDA"));
        rebanho->SetVendas(r->Decimal("QT_VENDA"));
    }
}

// The asset's own country (CD_PAIS) is stored apart from the side label taken from the filter.
std::vector<std::unique_ptr<BemAR>> FabricaDeclaracaoCentralTXT::LerRegistros54(const ListaRegistros& registros,
                                                                               bool exterior)
{
    return Cada<BemAR>(registros, [&](const TRegistroTXT& r, BemAR& b) {
        if (!Lado(r, exterior))
            return false;
        b.SetDiscriminacao(r.Texto("TX_BEM"));
        b.SetCodigo(r.ObterCampo("CD_BEMAR").GetConteudoFormatado());
        b.SetValorAnoAtual(r.Decimal("VR_BEM"));
        b.SetPais(NomeLado(exterior));
        b.SetPaisBem(static_cast<int32_t>(r.Inteiro("CD_PAIS")));
        return true;
    });
}

std::vector<std::unique_ptr<DividaAR>> FabricaDeclaracaoCentralTXT::LerRegistros55(const ListaRegistros& registros,
                                                                                   bool exterior)
{
    return Cada<DividaAR>(registros, [&](const TRegistroTXT& r, DividaAR& d) {
        if (!Lado(r, exterior))
            return false;
        d.SetPais(NomeLado(exterior));
        d.SetDiscriminacao(r.Texto("TX_DIVIDA"));
        d.SetContraidaAnoAnterior(r.Decimal("VR_DIVATE"));
        d.SetContraidaAnoAtual(r.Decimal("VR_DIVATU"));
        d.SetPagaAnoAtual(r.Decimal("VR_DIVPAG"));
        return true;
    });
}

// There is no side filter here: every record becomes a foreign revenue entry keyed by its country
// code.
std::vector<std::unique_ptr<ReceitaDespesaExteriorAR>>
FabricaDeclaracaoCentralTXT::LerRegistros56(const ListaRegistros& registros)
{
    return Cada<ReceitaDespesaExteriorAR>(registros, [](const TRegistroTXT& r, ReceitaDespesaExteriorAR& p) {
        p.SetCodigoPais(static_cast<int32_t>(r.Inteiro("CD_PAIS")));
        p.SetResultadoDolar(r.Decimal("RESDOLAR"));
        p.SetReceitaBrutaTotal(r.Decimal("RECEITABRUTA"));
        p.SetDespesaCusteioInvestimento(r.Decimal("DESPCUSTEIO"));
        return true;
    });
}

// ---- Last year's file ----

void FabricaDeclaracaoCentralTXT::LerRegistro16Anterior(const ListaRegistros& registros, Contribuinte& c)
{
    // Reads only the identification fields that carry over from year to year. Nature and
    // occupation become table elements with empty descriptions. LerRegistro16 calls this first and
    // then adds the address.
    const TRegistroTXT& r = *registros.front();
    c.SetTituloEleitoral(r.Texto("NR_TITELEITOR"));
    c.SetDataNascimento(r.Data("DT_NASCIM"));
    c.SetNaturezaOcupacao(ElementoTabela(r.Texto("CD_NATUR"), ""));
    c.SetOcupacaoPrincipal(ElementoTabela(r.Texto("CD_OCUP"), ""));
}

// Only the spouse's CPF carries over. An empty list leaves the spouse unchanged.
void FabricaDeclaracaoCentralTXT::LerRegistro29Anterior(const ListaRegistros& registros, Conjuge& conjuge)
{
    if (!registros.empty())
        conjuge.SetCPF(registros.front()->Texto("NR_CONJ"));
}

// Only assets with a positive current value carry over, and that value becomes the new
// previous-year value. For example, VR_ATUAL 1500.00 becomes ValorAnoAnterior 1500.00, and the
// current value is left unset. Codes listed in PaisesNaoLevados are not copied, so those assets
// keep the default country.
std::vector<std::unique_ptr<Bem>> FabricaDeclaracaoCentralTXT::LerRegistros27Anterior(const ListaRegistros& registros)
{
    // Country codes that do not carry over.
    constexpr int PaisesNaoLevados[] = {237, 263};
    return Cada<Bem>(registros, [&](const TRegistroTXT& r, Bem& b) {
        if (r.Decimal("VR_ATUAL") <= 0)
            return false;
        b.SetDiscriminacao(r.Texto("TX_BEM"));
        b.SetCodigo(r.ObterCampo("CD_BEM").GetConteudoFormatado());
        b.SetValorAnoAnterior(r.Decimal("VR_ATUAL"));
        b.SetLocalizacao(static_cast<int>(r.Inteiro("IN_EXTERIOR")));
        const int pais = static_cast<int>(r.Inteiro("CD_PAIS"));
        if (pais != PaisesNaoLevados[0] && pais != PaisesNaoLevados[1])
            b.SetCodigoPais(pais);
        return true;
    });
}

// Debts carry over under the same rule: a positive current value becomes the previous-year value,
// and zero or negative balances are dropped.
std::vector<std::unique_ptr<Divida>> FabricaDeclaracaoCentralTXT::LerRegistros28Anterior(const ListaRegistros& registros)
{
    return Cada<Divida>(registros, [](const TRegistroTXT& r, Divida& d) {
        if (r.Decimal("VR_ATUAL") <= 0)
            return false;
        d.SetCodigo(r.ObterCampo("CD_DIV").GetConteudoFormatado());
        d.SetDiscriminacao(r.Texto("TX_DIV"));
        d.SetValorAnoAnterior(r.Decimal("VR_ATUAL"));
        return true;
    });
}

// Keys are renumbered 1, 2, 3 in record order through the captured counter, and NR_CHAVE is
// ignored. The counter is local, so numbering restarts on each call. The dependant code is read
// only for a complete declaration.
std::vector<std::unique_ptr<Dependente>> FabricaDeclaracaoCentralTXT::LerRegistros25Anterior(const ListaRegistros& registros,
                                                                                            bool completa)
{
    int32_t chave = 0;
    return Cada<Dependente>(registros, [&](const TRegistroTXT& r, Dependente& d) {
        d.SetChaveBeneficiario(++chave);
        if (completa)
            d.SetCodigo(r.Texto("CD_DEPEND"));
        d.SetNome(r.Texto("NM_DEPEND"));
        d.SetDataNascimento(r.Data("DT_NASCIM"));
        d.SetCPF(r.Texto("NI_DEPEND"));
        return true;
    });
}

// Like LerRegistros50, except that the activity code is taken formatted. Area and participation
// are each guarded, so a failing value leaves that field at its default and the identification is
// still kept.
std::vector<std::unique_ptr<IdentificacaoAR>>
FabricaDeclaracaoCentralTXT::LerRegistros50Anterior(const ListaRegistros& registros, bool exterior)
{
    return Cada<IdentificacaoAR>(registros, [&](const TRegistroTXT& r, IdentificacaoAR& i) {
        if (!Lado(r, exterior))
            return false;
        i.SetPais(NomeLado(exterior));
        i.SetCodigo(r.ObterCampo("CD_ATIV").GetConteudoFormatado());
        i.SetNomeImovel(r.Texto("NM_IMOVEL"));
        i.SetLocalizacaoImovel(r.Texto("NM_LOCAL"));
        try {
            i.SetArea(r.Decimal("QT_AREA"));
        } catch (const EKiruExcecao&) {
        }
        try {
            i.SetParticipacao(r.Decimal("PC_PARTIC"));
        } catch (const EKiruExcecao&) {
        }
        i.SetCondicaoExploracao(r.Texto("CD_EXPLOR"));
        i.SetNumeroKLT(r.Texto("NR_INCRA"));
        return true;
    });
}

// Only the description, code and countries carry over. The current value is not copied.
std::vector<std::unique_ptr<BemAR>> FabricaDeclaracaoCentralTXT::LerRegistros54Anterior(const ListaRegistros& registros,
                                                                                       bool exterior)
{
    return Cada<BemAR>(registros, [&](const TRegistroTXT& r, BemAR& b) {
        if (!Lado(r, exterior))
            return false;
        b.SetDiscriminacao(r.Texto("TX_BEM"));
        b.SetCodigo(r.ObterCampo("CD_BEMAR").GetConteudoFormatado());
        b.SetPaisBem(static_cast<int32_t>(r.Inteiro("CD_PAIS")));
        b.SetPais(NomeLado(exterior));
        return true;
    });
}

// Keeps debts on the requested side whose current balance is positive and not fully paid this
// year. For example, VR_DIVATU 1000 with VR_DIVPAG 400 is kept, while VR_DIVPAG 1000 drops it.
// Only the side label and the description are copied.
std::vector<std::unique_ptr<DividaAR>> FabricaDeclaracaoCentralTXT::LerRegistros55Anterior(const ListaRegistros& registros,
                                                                                          bool exterior)
{
    return Cada<DividaAR>(registros, [&](const TRegistroTXT& r, DividaAR& d) {
        const double atual = r.Decimal("VR_DIVATU");
        if (!Lado(r, exterior) || atual <= 0 || r.Decimal("VR_DIVPAG") >= atual)
            return false;
        d.SetPais(NomeLado(exterior));
        d.SetDiscriminacao(r.Texto("TX_DIVIDA"));
        return true;
    });
}

// A herd carries over only when its final stock is positive, and that final stock becomes this
// year's initial stock.
void FabricaDeclaracaoCentralTXT::LerRegistros53Anterior(const ListaRegistros& registros, bool exterior,
                                                         IIteratorRebanhoAR& rebanhos)
{
    for (const auto& r : registros) {
        if (!Lado(*r, exterior) || r->Decimal("QT_ESTFINAL") <= 0)
            continue;
        if (RebanhoAR* rebanho = rebanhos.Localizar(static_cast<int32_t>(r->Inteiro("CD_ESPEC")))) {
            rebanho->SetPais(r->Texto("IN_EXTERIOR"));
            rebanho->SetEstoqueInicial(r->Decimal("QT_ESTFINAL"));
        }
    }
}
