// Readers that turn records of a declaration file back into model objects.

#include "exchange/records/FabricaDeclaracaoCentralTXT.h"

#include <cctype>

#include "model/alimentandos/Alimentando.h"
#include "model/bens/Bem.h"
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
#include "model/util/Validador.h"

namespace {

const TRegistroTXT& Cabecalho(const ListaRegistros& registros)
{
    if (registros.empty())
        throw EInvalido("Registro de cabeçalho da declaração não encontrado.");
    return *registros.front();
}

IdDeclaracaoPtr NovaChave(const TRegistroTXT& r)
{
    const std::string cpf = r.ObterCampo("NR_CPF").GetConteudo();
    // The CPF names the declaration's folder: eleven digits with valid check digits only.
    bool valido = IdDeclaracao::EhIdentificadorValido(cpf);
    if (valido) {
        try {
            Validador::ValidarCPF(cpf);
        } catch (const EKiruExcecao&) {
            valido = false;
        }
    }
    if (!valido)
        throw EInvalido("O CPF do cabeçalho da declaração (" + cpf + ") é inválido.");
    auto id = std::make_shared<IdDeclaracao>(cpf);
    id->SetCPF(cpf);
    id->SetNome(r.ObterCampo("NM_NOME").GetConteudo());
    id->SetCompleta(r.ObterCampo("IN_COMPLETA").GetConteudo() == "S");
    return id;
}

} // namespace

IdDeclaracaoPtr FabricaDeclaracaoCentralTXT::LerIdDeclaracao(const ListaRegistros& registros)
{
    const TRegistroTXT& r = Cabecalho(registros);
    IdDeclaracaoPtr id = NovaChave(r);
    id->SetGerada(r.ObterCampo("IN_GERADA").GetConteudo() == "S");
    id->SetRecibo(r.ObterCampo("NR_RECIBO_ANT").GetConteudo());
    id->SetRetificadora(r.ObterCampo("IN_RETIFICADORA").GetConteudo() == "1" ? 1 : 0);
    return id;
}

IdDeclaracaoPtr FabricaDeclaracaoCentralTXT::LerIdDeclaracaoAnterior(const ListaRegistros& registros)
{
    IdDeclaracaoPtr id = NovaChave(Cabecalho(registros));
    id->SetGerada(false);
    return id;
}

// ---- Full restore ----

namespace {

std::string Texto(const TRegistroTXT& r, const char* campo) { return r.ObterCampo(campo).GetConteudo(); }
double Decimal(const TRegistroTXT& r, const char* campo) { return r.ObterCampo(campo).GetComoDecimal(); }
int64_t Inteiro(const TRegistroTXT& r, const char* campo) { return r.ObterCampo(campo).GetComoInteiro(); }
double Data(const TRegistroTXT& r, const char* campo) { return r.ObterCampo(campo).GetComoData(); }
uint8_t SimNao(const TRegistroTXT& r, const char* campo)
{
    const int v = r.ObterCampo(campo).GetSimNao();
    return v < 0 ? TClasseStr::SemResposta : static_cast<uint8_t>(v);
}
bool Lado(const TRegistroTXT& r, bool exterior) { return Texto(r, "IN_EXTERIOR") == (exterior ? "1" : "0"); }
const char* NomeLado(bool exterior) { return exterior ? "Exterior" : "Brasil"; }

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

void FabricaDeclaracaoCentralTXT::LerRegistro16(const ListaRegistros& registros, Contribuinte& c)
{
    const TRegistroTXT& r = *registros.front();
    // The identification proper is what last year's file also carries.
    LerRegistro16Anterior(registros, c);
    Endereco& e = c.GetEndereco();
    try {
        std::string uf = Texto(r, "SG_UF");
        for (char& ch : uf)
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        if (uf != "EX") {
            e.SetMunicipio(ElementoTabela(r.ObterCampo("CD_MUNICIP").GetConteudoFormatado(), Texto(r, "NM_MUNICIP")));
        } else {
            e.SetTipoEndereco(1);
            e.SetCodigoExterior(Texto(r, "CD_EX"));
            e.SetCodigoPais(Texto(r, "CD_PAIS"));
            e.SetCidade(Texto(r, "NM_MUNICIP"));
        }
    } catch (const EKiruExcecao&) {
        // The address block is read as far as it goes.
    }
    e.SetTipoLogradouro(Texto(r, "TIP_LOGRA"));
    e.SetLogradouro(Texto(r, "NM_LOGRA"));
    e.SetNumero(Texto(r, "NR_NUMERO"));
    e.SetBairro(Texto(r, "NM_BAIRRO"));
    e.SetComplemento(Texto(r, "NM_COMPLEM"));
    e.SetCEP(Texto(r, "NR_CEP"));
    e.SetUF(ElementoTabela(Texto(r, "SG_UF"), ""));
    e.SetDDDFone(Texto(r, "NR_DDD_TELEFONE"));
    e.SetNumeroFone(Texto(r, "NR_TELEFONE"));
    e.SetDDDFax(Texto(r, "NR_DDD_FAX"));
    e.SetNumeroFax(Texto(r, "NR_FAX"));
    e.SetEmail(Texto(r, "NM_EMAIL"));
}

void FabricaDeclaracaoCentralTXT::LerIndicadores16(const ListaRegistros& registros, Declaracao& d)
{
    const TRegistroTXT& r = *registros.front();
    d.SetMudancaEndereco(TClasseStr::Sim);
    d.SetDeclaracaoConjunta(TClasseStr::Nao);
    d.SetRetificadora(SimNao(r, "IN_RETIFICADORA"));
    d.SetNumeroQuotas(static_cast<int32_t>(Inteiro(r, "NR_QUOTAS")));
    if (d.GetRetificadora() == TClasseStr::Sim)
        d.SetNumeroReciboDeclaracaoAnterior(Texto(r, "NR_RECIBO_ORIG"));
}

void FabricaDeclaracaoCentralTXT::LerBanco16(const ListaRegistros& registros, InformacoesBancarias& banco)
{
    const TRegistroTXT& r = *registros.front();
    banco.SetCodigoBanco(Texto(r, "NR_BANCO"));
    banco.SetCodigoAgencia(Texto(r, "NR_AGENCIA"));
    banco.SetDVAgencia(Texto(r, "NR_DV_AGENCIA"));
    banco.SetContaCorrente(Texto(r, "NR_CONTA"));
    banco.SetDVContaCorrente(Texto(r, "NR_DV_CONTA"));
}

void FabricaDeclaracaoCentralTXT::LerRegistro17(const ListaRegistros& registros, RendImpostoPago& s)
{
    if (registros.empty())
        return;
    const TRegistroTXT& r = *registros.front();
    s.SetRendTribPFImpPago(Decimal(r, "VR_RENDPFEXT"));
    s.SetRendTribIsenNTribPFImpPago(Decimal(r, "VR_ISENTOS"));
    s.SetRendTribExclPFImpPago(Decimal(r, "VR_EXCLUSIVOS"));
    s.SetImpComplementarPFImpPago(Decimal(r, "VR_LEAO"));
    s.SetRendTribExcl13Dependentes(Decimal(r, "VR_TOTAL13DEPEND"));
    s.SetRendTribExcl13Titular(Decimal(r, "VR_TOTAL13"));
    s.SetRendTribPFImpPagoDependentes(Decimal(r, "VR_RENDPFEXTDEPEND"));
    s.SetImpComplementarPFImpPagoDependentes(Decimal(r, "VR_LEAODEPEND"));
    s.SetRendTribIsenNTribDependentes(Decimal(r, "VR_ISENTOSDEPEND"));
    s.SetRendTribExclDependentes(Decimal(r, "VR_EXCLUSIVOSDEPEND"));
}

void FabricaDeclaracaoCentralTXT::LerRegistro19(const ListaRegistros& registros, DeclaracaoCompleta& d)
{
    if (registros.empty())
        return;
    const TRegistroTXT& r = *registros.front();
    try {
        d.SetImpostoPagoExterior(Decimal(r, "VR_IMPEXT"));
    } catch (const EKiruExcecao&) {
    }
    try {
        d.SetImpostoComplementar(Decimal(r, "VR_IMPCOMP"));
    } catch (const EKiruExcecao&) {
    }
}

std::vector<std::unique_ptr<RendPJ>> FabricaDeclaracaoCentralTXT::LerRegistrosRendPJ(const ListaRegistros& registros)
{
    return Cada<RendPJ>(registros, [](const TRegistroTXT& r, RendPJ& rend) {
        const bool dependente = r.GetTipo() == "32";
        rend.SetCGCCPF(Texto(r, "NR_PAGADOR"));
        rend.SetNomeFontePagadora(Texto(r, "NM_PAGADOR"));
        rend.SetRendimentoPJ(Decimal(r, "VR_RENDTO"));
        rend.SetImpostoRetidoFonte(Decimal(r, "VR_IMPOSTO"));
        if (r.PossuiCampo("VR_CONTRIB")) {
            rend.SetPrevidenciaOficial(Decimal(r, "VR_CONTRIB"));
            rend.SetDecimoTerceiro(Decimal(r, "VR_DECTERC"));
        }
        if (dependente)
            rend.SetCpfBeneficiario(Texto(r, "CPF_BENEF"));
        rend.SetEhDependente(dependente);
        return true;
    });
}

void FabricaDeclaracaoCentralTXT::LerRegistros22(const ListaRegistros& registros, bool dependentes,
                                                 ColecaoRendimentosPF& meses)
{
    for (const auto& registro : registros) {
        const TRegistroTXT& r = *registro;
        if ((Texto(r, "E_DEPENDENTE") == "S") != dependentes)
            continue;
        const int32_t mes = static_cast<int32_t>(Inteiro(r, "NR_MES"));
        RendimentoPFExterior* m = meses.RecuperarPorMes(mes);
        if (!m)
            continue;
        m->SetMes(mes);
        m->SetRendPF(Decimal(r, "VR_RENDTO"));
        m->SetRendExterior(Decimal(r, "VR_EXTER"));
        m->SetPrevidenciaOficial(Decimal(r, "VR_PREVID"));
        m->SetDeducaoDependentes(Decimal(r, "VR_DEDUC"));
        m->SetPensaoAlimenticia(Decimal(r, "VR_ALIMENT"));
        m->SetLivroCaixa(Decimal(r, "VR_LIVCIAX"));
        m->SetCarneLeao(Decimal(r, "VR_IMPOSTO"));
    }
}

void FabricaDeclaracaoCentralTXT::LerRegistro23(const ListaRegistros& registros, RendIsentosNaoTributaveis& s)
{
    if (registros.empty())
        return;
    const TRegistroTXT& r = *registros.front();
    s.SetIsentoBolsa(Decimal(r, "VR_BOLSA"));
    s.SetIsentoPeculio(Decimal(r, "VR_PREVID"));
    s.SetIsentoIndenizacao(Decimal(r, "VR_FGTS"));
    s.SetIsentoLucros(Decimal(r, "VR_LUCROS"));
    s.SetIsentoAposentadoria(Decimal(r, "VR_65ANOS"));
    s.SetIsentoPensao(Decimal(r, "VR_INVALIDEZ"));
    s.SetIsentoPoupanca(Decimal(r, "VR_POUPANCA"));
    s.SetIsentoSocio(Decimal(r, "VR_SOCIO"));
    s.SetIsentoPatrimonio(Decimal(r, "VR_HERANCA"));
    s.SetIsentoOutros(Decimal(r, "VR_OUTROS"));
    s.SetIsentoDescricao(Texto(r, "C60"));
    s.SetAvisoPequeno(Decimal(r, "VR_PEQUENO"));
    s.SetAvisoUnico(Decimal(r, "VR_UNICO"));
    s.SetAvisoOutros(Decimal(r, "VR_REDUCAO"));
    s.SetAvisoMoeda(Decimal(r, "VR_GCMOEDAEST"));
    s.SetRendDependentes(Decimal(r, "VR_ISENTOSDEPENDENTES "));
}

void FabricaDeclaracaoCentralTXT::LerRegistro24(const ListaRegistros& registros, RendTribExclusiva& s)
{
    if (registros.empty())
        return;
    const TRegistroTXT& r = *registros.front();
    s.SetRendAplicacoesFinanceiras(Decimal(r, "VR_FINANCEIRAS"));
    s.SetOutros(Decimal(r, "VR_OUTROS"));
    s.SetDescricaoOutros(Texto(r, "TX_OUTROS"));
    s.SetRendDependentes(Decimal(r, "VR_EXCLUSIVAEXCETO13SALDEP"));
}

std::vector<std::unique_ptr<Dependente>> FabricaDeclaracaoCentralTXT::LerRegistros25(const ListaRegistros& registros)
{
    return Cada<Dependente>(registros, [](const TRegistroTXT& r, Dependente& d) {
        d.SetChaveBeneficiario(static_cast<int32_t>(Inteiro(r, "NR_CHAVE")));
        d.SetCodigo(Texto(r, "CD_DEPEND"));
        d.SetNome(Texto(r, "NM_DEPEND"));
        d.SetDataNascimento(Data(r, "DT_NASCIM"));
        d.SetCPF(Texto(r, "NI_DEPEND"));
        return true;
    });
}

std::vector<std::unique_ptr<Pagamento>> FabricaDeclaracaoCentralTXT::LerRegistros26(const ListaRegistros& registros)
{
    std::vector<std::unique_ptr<Pagamento>> lista;
    for (const auto& registro : registros) {
        const TRegistroTXT& r = *registro;
        auto pagamento = std::make_unique<Pagamento>(Texto(r, "NR_CPF"));
        Pagamento& p = *pagamento;
        p.SetNIBeneficiario(Texto(r, "NR_BENEF"));
        p.SetNome(Texto(r, "NM_BENEF"));
        p.SetCodigo(r.ObterCampo("CD_PAGTO").GetConteudoFormatado());
        p.SetChaveDependente(static_cast<int32_t>(Inteiro(r, "NR_CHAVEDEP")));
        p.SetValorPago(Decimal(r, "VR_PAGTO"));
        p.SetValorDedutivel(Decimal(r, "VR_REDUC"));
        lista.push_back(std::move(pagamento));
    }
    return lista;
}

std::vector<std::unique_ptr<Bem>> FabricaDeclaracaoCentralTXT::LerRegistros27(const ListaRegistros& registros)
{
    return Cada<Bem>(registros, [](const TRegistroTXT& r, Bem& b) {
        b.SetDiscriminacao(Texto(r, "TX_BEM"));
        b.SetCodigo(r.ObterCampo("CD_BEM").GetConteudoFormatado());
        b.SetValorAnoAnterior(Decimal(r, "VR_ANTER"));
        b.SetValorAnoAtual(Decimal(r, "VR_ATUAL"));
        b.SetLocalizacao(static_cast<int>(Inteiro(r, "IN_EXTERIOR")));
        if (b.GetLocalizacao() == 1)
            b.SetCodigoPais(static_cast<int>(Inteiro(r, "CD_PAIS")));
        return true;
    });
}

std::vector<std::unique_ptr<Divida>> FabricaDeclaracaoCentralTXT::LerRegistros28(const ListaRegistros& registros)
{
    return Cada<Divida>(registros, [](const TRegistroTXT& r, Divida& d) {
        d.SetCodigo(r.ObterCampo("CD_DIV").GetConteudoFormatado());
        d.SetDiscriminacao(Texto(r, "TX_DIV"));
        d.SetValorAnoAnterior(Decimal(r, "VR_ANTER"));
        d.SetValorAnoAtual(Decimal(r, "VR_ATUAL"));
        return true;
    });
}

void FabricaDeclaracaoCentralTXT::LerRegistro29(const ListaRegistros& registros, Conjuge& c)
{
    if (registros.empty())
        return;
    const TRegistroTXT& r = *registros.front();
    c.SetCPF(Texto(r, "NR_CONJ"));
    c.SetBaseCalculo(Decimal(r, "VR_BASE"));
    c.SetBensComunsInformados(TClasseStr::Sim);
    c.SetEhSimplificada(SimNao(r, "IN_TIPO"));
    if (c.GetEhSimplificada() == TClasseStr::Sim) {
        c.SetImpostoRetidoFonte(Decimal(r, "VR_RETIDO_S"));
        c.SetCarneLeao(Decimal(r, "VR_LEAO_S"));
    } else {
        c.SetImpostoRetidoFonte(Decimal(r, "VR_IMPOSTO_C"));
    }
    c.SetRendIsentos(Decimal(r, "VR_ISENTO_C"));
    c.SetRendTribExclusiva(Decimal(r, "VR_EXCLUSIVO_C"));
}

void FabricaDeclaracaoCentralTXT::LerRegistro30(const ListaRegistros& registros, Inventariante& i)
{
    if (registros.empty())
        return;
    const TRegistroTXT& r = *registros.front();
    i.SetNomeInventariante(Texto(r, "NM_INVENT"));
    i.SetEndInventariante(Texto(r, "END_INVENT"));
    const std::string cpf = r.ObterCampo("NR_INVENT").GetConteudoFormatado();
    i.SetCPFInventariante(cpf == std::string(11, '0') ? std::string() : cpf);
}

std::vector<std::unique_ptr<Alimentando>> FabricaDeclaracaoCentralTXT::LerRegistros35(const ListaRegistros& registros)
{
    return Cada<Alimentando>(registros, [](const TRegistroTXT& r, Alimentando& a) {
        a.SetNome(Texto(r, "ALIMENT_NM_NOME"));
        a.SetChave(static_cast<int32_t>(Inteiro(r, "ALIMENT_NR_CHAVE")));
        return true;
    });
}

std::vector<std::string> FabricaDeclaracaoCentralTXT::LerRegistros36(const ListaRegistros& registros)
{
    std::vector<std::string> cpfs;
    for (const auto& r : registros)
        cpfs.push_back(r->ObterCampo("NR_CPF_DEPEND").GetConteudoFormatado());
    return cpfs;
}

void FabricaDeclaracaoCentralTXT::LerRegistros40(const ListaRegistros& registros, ColecaoRendaVariavel& meses)
{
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
        RendaVariavel* mes = meses.RecuperarPorMes(static_cast<int>(Inteiro(r, "RV_MES")));
        if (!mes)
            continue;
        for (size_t i = 0; i < std::size(Linhas); ++i) {
            (mes->GetGCComuns().*Setters[i])(Decimal(r, ("COM_" + std::string(Linhas[i])).c_str()));
            (mes->GetGCDayTrade().*Setters[i])(Decimal(r, ("DTR_" + std::string(Linhas[i])).c_str()));
        }
        mes->SetResultNegAteMesAnteriorOpComuns(Decimal(r, "RV_VRRESULT_NEG_COMUM"));
        mes->SetImpostoPago(Decimal(r, "RV_VR_IMPOSTOPAGO"));
        mes->SetResultNegAteMesAnteriorOpDayTrade(Decimal(r, "RV_VRRESULT_NEG_DAYTR"));
        mes->SetIRFonteDayTradeMes(Decimal(r, "RV_VR_FONTE_DAYTRADE"));
        mes->SetIRFonteDayTradeAnteriorJaneiro(Decimal(r, "RV_VR_FONTE_DAYTRADEANTERIORJANEIRO"));
    }
}

std::vector<std::unique_ptr<IdentificacaoAR>> FabricaDeclaracaoCentralTXT::LerRegistros50(const ListaRegistros& registros,
                                                                                          bool exterior)
{
    return Cada<IdentificacaoAR>(registros, [&](const TRegistroTXT& r, IdentificacaoAR& i) {
        if (!Lado(r, exterior))
            return false;
        i.SetPais(NomeLado(exterior));
        i.SetCodigo(Texto(r, "CD_ATIV"));
        i.SetNomeImovel(Texto(r, "NM_IMOVEL"));
        i.SetLocalizacaoImovel(Texto(r, "NM_LOCAL"));
        i.SetArea(Decimal(r, "QT_AREA"));
        i.SetParticipacao(Decimal(r, "PC_PARTIC"));
        i.SetCondicaoExploracao(Texto(r, "CD_EXPLOR"));
        i.SetNumeroKLT(Texto(r, "NR_INCRA"));
        return true;
    });
}

void FabricaDeclaracaoCentralTXT::LerRegistros51(const ListaRegistros& registros, IIteratorReceitasDespesasAR& meses)
{
    for (const auto& r : registros)
        if (ReceitaDespesaAR* mes = meses.Localizar(static_cast<int32_t>(Inteiro(*r, "NR_MES")))) {
            mes->SetReceitaBrutaMensal(Decimal(*r, "VR_REC"));
            mes->SetDespesaCusteioInvestimento(Decimal(*r, "VR_DESP"));
        }
}

void FabricaDeclaracaoCentralTXT::LerRegistros52(const ListaRegistros& registros, bool exterior, ResultadoAR& s)
{
    for (const auto& r : registros) {
        if (!Lado(*r, exterior))
            continue;
        s.SetPais(NomeLado(exterior));
        s.SetPrejuizoExercicioAnterior(Decimal(*r, "VR_PREJEXERCANT"));
        s.SetReceitaRecebidaAnoAtualVendaEntregaFutura(Decimal(*r, "VR_RECVENDAFUTURA"));
        s.SetValorAdiantamentoAteAnoAnterior(Decimal(*r, "VR_ADIANT"));
        s.SetOpcaoArbitramento(Decimal(*r, "VR_OPCAO"));
        return;
    }
}

void FabricaDeclaracaoCentralTXT::LerRegistros53(const ListaRegistros& registros, bool exterior,
                                                 IIteratorRebanhoAR& rebanhos)
{
    for (const auto& r : registros) {
        if (!Lado(*r, exterior))
            continue;
        RebanhoAR* rebanho = rebanhos.Localizar(static_cast<int32_t>(Inteiro(*r, "CD_ESPEC")));
        if (!rebanho)
            continue;
        rebanho->SetPais(Texto(*r, "IN_EXTERIOR"));
        rebanho->SetEstoqueInicial(Decimal(*r, "QT_INIC"));
        rebanho->SetAquisicoes(Decimal(*r, "QT_COMPRA"));
        rebanho->SetNascidos(Decimal(*r, "QT_NASCIM "));
        rebanho->SetConsumosPerdas(Decimal(*r, "QT_PERDA"));
        rebanho->SetVendas(Decimal(*r, "QT_VENDA"));
    }
}

std::vector<std::unique_ptr<BemAR>> FabricaDeclaracaoCentralTXT::LerRegistros54(const ListaRegistros& registros,
                                                                               bool exterior)
{
    return Cada<BemAR>(registros, [&](const TRegistroTXT& r, BemAR& b) {
        if (!Lado(r, exterior))
            return false;
        b.SetDiscriminacao(Texto(r, "TX_BEM"));
        b.SetCodigo(r.ObterCampo("CD_BEMAR").GetConteudoFormatado());
        b.SetValorAnoAtual(Decimal(r, "VR_BEM"));
        b.SetPais(NomeLado(exterior));
        b.SetPaisBem(static_cast<int32_t>(Inteiro(r, "CD_PAIS")));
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
        d.SetDiscriminacao(Texto(r, "TX_DIVIDA"));
        d.SetContraidaAnoAnterior(Decimal(r, "VR_DIVATE"));
        d.SetContraidaAnoAtual(Decimal(r, "VR_DIVATU"));
        d.SetPagaAnoAtual(Decimal(r, "VR_DIVPAG"));
        return true;
    });
}

std::vector<std::unique_ptr<ReceitaDespesaExteriorAR>>
FabricaDeclaracaoCentralTXT::LerRegistros56(const ListaRegistros& registros)
{
    return Cada<ReceitaDespesaExteriorAR>(registros, [](const TRegistroTXT& r, ReceitaDespesaExteriorAR& p) {
        p.SetCodigoPais(static_cast<int32_t>(Inteiro(r, "CD_PAIS")));
        p.SetResultadoDolar(Decimal(r, "RESDOLAR"));
        p.SetReceitaBrutaTotal(Decimal(r, "RECEITABRUTA"));
        p.SetDespesaCusteioInvestimento(Decimal(r, "DESPCUSTEIO"));
        return true;
    });
}

// ---- Last year's file ----

void FabricaDeclaracaoCentralTXT::LerRegistro16Anterior(const ListaRegistros& registros, Contribuinte& c)
{
    const TRegistroTXT& r = *registros.front();
    c.SetTituloEleitoral(Texto(r, "NR_TITELEITOR"));
    c.SetDataNascimento(Data(r, "DT_NASCIM"));
    c.SetNaturezaOcupacao(ElementoTabela(Texto(r, "CD_NATUR"), ""));
    c.SetOcupacaoPrincipal(ElementoTabela(Texto(r, "CD_OCUP"), ""));
}

void FabricaDeclaracaoCentralTXT::LerRegistro29Anterior(const ListaRegistros& registros, Conjuge& conjuge)
{
    if (!registros.empty())
        conjuge.SetCPF(Texto(*registros.front(), "NR_CONJ"));
}

std::vector<std::unique_ptr<Bem>> FabricaDeclaracaoCentralTXT::LerRegistros27Anterior(const ListaRegistros& registros)
{
    // Country codes that do not carry over.
    constexpr int PaisesNaoLevados[] = {237, 263};
    return Cada<Bem>(registros, [&](const TRegistroTXT& r, Bem& b) {
        if (Decimal(r, "VR_ATUAL") <= 0)
            return false;
        b.SetDiscriminacao(Texto(r, "TX_BEM"));
        b.SetCodigo(r.ObterCampo("CD_BEM").GetConteudoFormatado());
        b.SetValorAnoAnterior(Decimal(r, "VR_ATUAL"));
        b.SetLocalizacao(static_cast<int>(Inteiro(r, "IN_EXTERIOR")));
        const int pais = static_cast<int>(Inteiro(r, "CD_PAIS"));
        if (pais != PaisesNaoLevados[0] && pais != PaisesNaoLevados[1])
            b.SetCodigoPais(pais);
        return true;
    });
}

std::vector<std::unique_ptr<Divida>> FabricaDeclaracaoCentralTXT::LerRegistros28Anterior(const ListaRegistros& registros)
{
    return Cada<Divida>(registros, [](const TRegistroTXT& r, Divida& d) {
        if (Decimal(r, "VR_ATUAL") <= 0)
            return false;
        d.SetCodigo(r.ObterCampo("CD_DIV").GetConteudoFormatado());
        d.SetDiscriminacao(Texto(r, "TX_DIV"));
        d.SetValorAnoAnterior(Decimal(r, "VR_ATUAL"));
        return true;
    });
}

std::vector<std::unique_ptr<Dependente>> FabricaDeclaracaoCentralTXT::LerRegistros25Anterior(const ListaRegistros& registros,
                                                                                            bool completa)
{
    int32_t chave = 0;
    return Cada<Dependente>(registros, [&](const TRegistroTXT& r, Dependente& d) {
        d.SetChaveBeneficiario(++chave);
        if (completa)
            d.SetCodigo(Texto(r, "CD_DEPEND"));
        d.SetNome(Texto(r, "NM_DEPEND"));
        d.SetDataNascimento(Data(r, "DT_NASCIM"));
        d.SetCPF(Texto(r, "NI_DEPEND"));
        return true;
    });
}

std::vector<std::unique_ptr<IdentificacaoAR>>
FabricaDeclaracaoCentralTXT::LerRegistros50Anterior(const ListaRegistros& registros, bool exterior)
{
    return Cada<IdentificacaoAR>(registros, [&](const TRegistroTXT& r, IdentificacaoAR& i) {
        if (!Lado(r, exterior))
            return false;
        i.SetPais(NomeLado(exterior));
        i.SetCodigo(r.ObterCampo("CD_ATIV").GetConteudoFormatado());
        i.SetNomeImovel(Texto(r, "NM_IMOVEL"));
        i.SetLocalizacaoImovel(Texto(r, "NM_LOCAL"));
        try {
            i.SetArea(Decimal(r, "QT_AREA"));
        } catch (const EKiruExcecao&) {
        }
        try {
            i.SetParticipacao(Decimal(r, "PC_PARTIC"));
        } catch (const EKiruExcecao&) {
        }
        i.SetCondicaoExploracao(Texto(r, "CD_EXPLOR"));
        i.SetNumeroKLT(Texto(r, "NR_INCRA"));
        return true;
    });
}

std::vector<std::unique_ptr<BemAR>> FabricaDeclaracaoCentralTXT::LerRegistros54Anterior(const ListaRegistros& registros,
                                                                                       bool exterior)
{
    return Cada<BemAR>(registros, [&](const TRegistroTXT& r, BemAR& b) {
        if (!Lado(r, exterior))
            return false;
        b.SetDiscriminacao(Texto(r, "TX_BEM"));
        b.SetCodigo(r.ObterCampo("CD_BEMAR").GetConteudoFormatado());
        b.SetPaisBem(static_cast<int32_t>(Inteiro(r, "CD_PAIS")));
        b.SetPais(NomeLado(exterior));
        return true;
    });
}

std::vector<std::unique_ptr<DividaAR>> FabricaDeclaracaoCentralTXT::LerRegistros55Anterior(const ListaRegistros& registros,
                                                                                          bool exterior)
{
    return Cada<DividaAR>(registros, [&](const TRegistroTXT& r, DividaAR& d) {
        const double atual = Decimal(r, "VR_DIVATU");
        if (!Lado(r, exterior) || atual <= 0 || Decimal(r, "VR_DIVPAG") >= atual)
            return false;
        d.SetPais(NomeLado(exterior));
        d.SetDiscriminacao(Texto(r, "TX_DIVIDA"));
        return true;
    });
}

void FabricaDeclaracaoCentralTXT::LerRegistros53Anterior(const ListaRegistros& registros, bool exterior,
                                                         IIteratorRebanhoAR& rebanhos)
{
    for (const auto& r : registros) {
        if (!Lado(*r, exterior) || Decimal(*r, "QT_ESTFINAL") <= 0)
            continue;
        if (RebanhoAR* rebanho = rebanhos.Localizar(static_cast<int32_t>(Inteiro(*r, "CD_ESPEC")))) {
            rebanho->SetPais(Texto(*r, "IN_EXTERIOR"));
            rebanho->SetEstoqueInicial(Decimal(*r, "QT_ESTFINAL"));
        }
    }
}
