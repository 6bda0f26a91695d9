/*
 * Holds the record layouts of the file kinds that records are built from, and hands them out by
 * record type. Each layout is an array of fields, each with a name, a spec string and an optional
 * key flag. Each kind with several record types has a table of type and layout pairs. The Corpo
 * functions search one kind's table, the Layout functions return the one body of kinds with a
 * single layout, and the Tipos functions list a kind's types in table order. One type number can
 * map to different bodies in different kinds, so callers must use the table of the file they hold.
 */
#include "exchange/records/CatalogoLayouts.h"

#include <array>

namespace {

// Written as a field's third entry to mark it as a key; fields without it leave the flag at the
// structure's default. Only declaration-kind tables and the reception layout use it.
constexpr bool K = true; // key field

// ---- Declaration file (kind 1) ----

constexpr CampoLayout Cabecalho[] = {
    {"SISTEMA", "C8"}, {"EXERCICIO", "N4"}, {"ANO_BASE", "N4"}, {"CODIGO_VEXTOR", "N4"},
    {"IN_RETIFICADORA", "C1"}, {"NR_CPF", "C11"}, {"FILLER1", "C3"}, {"TIPO_NI", "N1"},
    {"NR_VERSAO", "N3"}, {"NM_NOME", "C60"}, {"SG_UF", "C2"}, {"NR_HASH", "N10"},
    {"IN_CERTIFICAVEL", "N1"}, {"DT_NASCIM", "N8"}, {"IN_COMPLETA", "C1"}, {"IN_IAP", "C1"},
    {"IN_GERADA", "C1"}, {"NR_RECIBO_ORIG", "C10"}, {"IN_PLATAFORMAGRX ", "C1"}, {"NOME_SO", "C20"},
    {"VERSAO_SO", "C10"}, {"NR_RECIBO_ANT", "C10"}, {"CD_MUNICIPIO", "N4"}, {"IN_CONJUGE", "C1"},
    {"NR_CONJ", "C11"}, {"NR_BASE_FONTE_PRINCIPAL", "C9"}, {"OBRIGAT_ENTREGA", "C1"},
    {"VR_IMPDEVIDO", "N13,2"}, {"FILLER2", "C22"}, {"VERSAOTESTEGRX", "C3"},
};

// Record 16 of the declaration kind; the previous-year kind and the capital-gains export kind each
// have their own, different record 16 below.
constexpr CampoLayout Reg16[] = {
    {"NM_NOME", "C60"}, {"TIP_LOGRA", "C15"}, {"NM_LOGRA", "C40"}, {"NR_NUMERO", "C6"},
    {"NM_COMPLEM", "C21"}, {"NM_BAIRRO", "C19"}, {"NR_CEP", "C9"}, {"CD_MUNICIP", "N4"},
    {"NM_MUNICIP", "C40"}, {"SG_UF", "C2"}, {"CD_EX", "C3"}, {"CD_PAIS", "C3"},
    {"NM_EMAIL", "C100"}, {"NR_DDD_FAX", "C4"}, {"NR_FAX", "C8"}, {"NR_DDD_TELEFONE", "C4"},
    {"NR_TELEFONE", "C8"}, {"DT_NASCIM", "C8"}, {"NR_TITELEITOR", "C13"}, {"CD_OCUP", "C3"},
    {"CD_NATUR", "C2"}, {"NR_QUOTAS", "N1"}, {"IN_COMPLETA", "C1"}, {"IN_RETIFICADORA", "C1"},
    {"IN_CONJUGE", "C1"}, {"IN_GERADO", "C1"}, {"IN_ENDERECO", "C1"}, {"NR_RECIBO_ORIG", "C12"},
    {"NR_BANCO", "C3"}, {"NR_AGENCIA", "C5"}, {"NR_DV_AGENCIA", "C1"}, {"NR_CONTA", "C13"},
    {"NR_DV_CONTA", "C2"}, {"IN_CONTACTARVIAEMAIL", "C1"}, {"NR_FONTE_PRINCIPAL", "C14"},
};

// Amounts only, all N13,2; record 18 also has a field named VR_RENDPFEXT as its last, which is a
// separate record, so the names do not clash.
constexpr CampoLayout Reg17[] = {
    {"VR_RENDPFEXT", "N13,2"}, {"VR_LEAO", "N13,2"}, {"VR_ISENTOS", "N13,2"},
    {"VR_EXCLUSIVOS", "N13,2"}, {"VR_TOTAL13", "N13,2"}, {"VR_TOTAL13DEPEND", "N13,2"},
    {"VR_ISENTOSDEPEND", "N13,2"}, {"VR_EXCLUSIVOSDEPEND", "N13,2"}, {"VR_RENDPFEXTDEPEND", "N13,2"},
    {"VR_LEAODEPEND", "N13,2"},
};

// Amounts except NR_QUOTAS N1, placed between VR_IMPPAGAR and VR_QUOTA; record 20 has the same
// pair in the same order.
constexpr CampoLayout Reg18[] = {
    {"VR_RENDTRIB", "N13,2"}, {"VR_DESCSIMP", "N13,2"}, {"VR_BASECALC", "N13,2"},
    {"VR_IMPDEVIDO", "N13,2"}, {"VR_IMPOSTO", "N13,2"}, {"VR_LEAO", "N13,2"},
    {"VR_IMPRESTIT", "N13,2"}, {"VR_IMPPAGAR", "N13,2"}, {"NR_QUOTAS", "N1"},
    {"VR_QUOTA", "N13,2"}, {"VR_TOTISENTO", "N13,2"}, {"VR_TOTEXCLUSIVO", "N13,2"},
    {"VR_CONJUGE", "N13,2"}, {"VR_RENDTRIBDEPENDENTE", "N13,2"}, {"VR_IMPOSTODEPENDENTE", "N13,2"},
    {"VR_IMPPAGOESPECIE", "N13,2"}, {"VR_RENDPJTITULAR", "N13,2"}, {"VR_RENDTRIBAR", "N13,2"},
    {"VR_IMPFONTETITILAR", "N13,2"}, {"VR_TOTBENSANOBASEANT", "N13,2"}, {"VR_TOTBENSANOBASE", "N13,2"},
    {"VR_RENDISENTITULAR", "N13,2"}, {"VR_RENDISENDEPEND", "N13,2"}, {"VR_EXCLUSIVOSTITULAR", "N13,2"},
    {"VR_EXCLUSIVOSDEPENDENTES", "N13,2"}, {"VR_RESNAOTIBAR", "N13,2"},
    {"VR_TOTDIVIDAANOBASEANTERIOR", "N13,2"}, {"VR_TOTDIVIDAANOBASE", "N13,2"},
    {"VR_SUBTOTALISENTOTRANSPORTE", "N13,2"}, {"VR_SUBTOTALEXCLUSIVOTRANSPORTE", "N13,2"},
    {"VR_GANHOLIQUIDORVTRANSPORTE", "N13,2"}, {"VR_RENDISENTOGCTRANSPORTE", "N13,2"},
    {"VR_RENDPFEXT", "N13,2"},
};

// Starts with NR_FONTE C14 and ends with two N5 counts; every field between them is an amount.
constexpr CampoLayout Reg19[] = {
    {"NR_FONTE", "C14"}, {"VR_IMPEXT", "N13,2"}, {"VR_IMPCOMP", "N13,2"},
    {"VR_RECEX_TIT", "N13,2"}, {"VR_LIVCAIX_TIT", "N13,2"}, {"VR_CARNELEAO_TIT", "N13,2"},
    {"VR_RECEX_DEP", "N13,2"}, {"VR_LIVCAIX_DEP", "N13,2"}, {"VR_CARNELEAO_DEP", "N13,2"},
    {"VR_PREVPRIV", "N13,2"}, {"VR_FAPI", "N13,2"}, {"VR_PREVOFTITULAR", "N13,2"},
    {"VR_PREVOFDEPENDENTE", "N13,2"}, {"VR_TOTAL13SALARIOTITULAR", "N13,2"},
    {"VR_TOTAL13SALARIODEPENDENTE", "N13,2"}, {"NR_DEPENDENTE_DESP_INSTRUCAO", "N5"},
    {"NR_ALIMENTANDO_DESP_INSTRUCAO", "N5"},
};

// N13,2 amounts apart from NR_QUOTAS N1; no key field.
constexpr CampoLayout Reg20[] = {
    {"VR_RENDJUR", "N13,2"}, {"VR_RENDFISIC_TIT", "N13,2"}, {"VR_RENDFISIC_DEP", "N13,2"},
    {"VR_RECEX", "N13,2"}, {"VR_RESAR", "N13,2"}, {"VR_TOTTRIB", "N13,2"},
    {"VR_PREVOF", "N13,2"}, {"VR_TOTPRIVADA", "N13,2"}, {"VR_DEPEN", "N13,2"},
    {"VR_DESPINST", "N13,2"}, {"VR_DESPMEDIC", "N13,2"}, {"VR_PENSAO", "N13,2"},
    {"VR_LIVCAIX", "N13,2"}, {"VR_DEDUC", "N13,2"}, {"VR_BASECALC", "N13,2"},
    {"VR_IMPOSTO", "N13,2"}, {"VR_DEDIMPOSTO", "N13,2"}, {"VR_IMPDEV", "N13,2"},
    {"VR_IMPFONTE", "N13,2"}, {"VR_CARNELEAO", "N13,2"}, {"VR_IMPCOMPL", "N13,2"},
    {"VR_IMPEXT", "N13,2"}, {"VR_TOTIMPPAGO", "N13,2"}, {"VR_IMPREST", "N13,2"},
    {"VR_IMPPAGAR", "N13,2"}, {"NR_QUOTAS", "N1"}, {"VR_QUOTA", "N13,2"},
    {"VR_BENSANT", "N13,2"}, {"VR_BENSATUAL", "N13,2"}, {"VR_DIVIDAANT", "N13,2"},
    {"VR_DIVIDAATUAL", "N13,2"}, {"VR_CONJUGE", "N13,2"}, {"VR_TOTISENTOS", "N13,2"},
    {"VR_TOTEXCLUS", "N13,2"}, {"VR_IMPGC", "N13,2"}, {"VR_IMPRV", "N13,2"},
    {"VR_RENDJURDEPENDENTE", "N13,2"}, {"VR_IMPFONTEDEPENDENTE", "N13,2"},
    {"VR_IMPPAGOVCBENS", "N13,2"}, {"VR_IMPPAGOVCESPECIE", "N13,2"}, {"VR_ISENTOTITULAR", "N13,2"},
    {"VR_ISENTODEPENDENTE", "N13,2"}, {"VR_TOTRENDEXCLTITULAR", "N13,2"},
    {"VR_TOTRENDEXCLDEPENDENTE", "N13,2"},
};

// A C14 NR_PAGADOR and a C60 NM_PAGADOR, then four amounts. Record 32 puts CPF_BENEF in front of
// these same fields, and record 31 keeps two of the four amounts.
constexpr CampoLayout Reg21[] = {
    {"NR_PAGADOR", "C14"}, {"NM_PAGADOR", "C60"}, {"VR_RENDTO", "N13,2"},
    {"VR_CONTRIB", "N13,2"}, {"VR_DECTERC", "N13,2"}, {"VR_IMPOSTO", "N13,2"},
};

// NR_MES is the only key field; E_DEPENDENTE, an I1, comes before it.
constexpr CampoLayout Reg22[] = {
    {"E_DEPENDENTE", "I1"}, {"NR_MES", "N2", K}, {"VR_RENDTO", "N13,2"}, {"VR_EXTER", "N13,2"},
    {"VR_LIVCIAX", "N13,2"}, {"VR_ALIMENT", "N13,2"}, {"VR_DEDUC", "N13,2"}, {"VR_PREVID", "N13,2"},
    {"VR_BASECALCULO", "N13,2"}, {"VR_IMPOSTO", "N13,2"},
};

// All N13,2 except the field named C60, spec C60, which follows VR_OUTROS.
constexpr CampoLayout Reg23[] = {
    {"VR_BOLSA", "N13,2"}, {"VR_PREVID", "N13,2"}, {"VR_FGTS", "N13,2"}, {"VR_GCISENTO", "N13,2"},
    {"VR_LUCROS", "N13,2"}, {"VR_RURAL", "N13,2"}, {"VR_65ANOS", "N13,2"}, {"VR_INVALIDEZ", "N13,2"},
    {"VR_POUPANCA", "N13,2"}, {"VR_SOCIO", "N13,2"}, {"VR_HERANCA", "N13,2"}, {"VR_OUTROS", "N13,2"},
    {"C60", "C60"}, {"VR_ISENTOSDEPENDENTES ", "N13,2"}, {"VR_PEQUENO", "N13,2"},
    {"VR_UNICO", "N13,2"}, {"VR_REDUCAO", "N13,2"}, {"VR_PEQTRANSP", "N13,2"},
    {"VR_UNITRANSP", "N13,2"}, {"VR_REDTRANSP", "N13,2"}, {"VR_GCMOEDAEST", "N13,2"},
    {"VR_GCMOEDAESTTRANSP", "N13,2"}, {"VR_GCTOTALINFORMADO", "N13,2"},
    {"VR_GCTOTALTRANSPORTADO ", "N13,2"},
};

// Amounts with a single C60 text, TX_OUTROS, right after VR_OUTROS.
constexpr CampoLayout Reg24[] = {
    {"VR_13SAL", "N13,2"}, {"VR_GC", "N13,2"}, {"VR_RENDAVAR", "N13,2"},
    {"VR_FINANCEIRAS", "N13,2"}, {"VR_OUTROS", "N13,2"}, {"TX_OUTROS", "C60"},
    {"VR_GCBENSMOEDAEST", "N13,2"}, {"VR_GCALIENMOEDAEST", "N13,2"},
    {"VR_13SALDEPENDENTES", "N13,2"}, {"VR_EXCLUSIVAEXCETO13SALDEP", "N13,2"},
};

// Used unchanged by the previous-year kind as well.
constexpr CampoLayout Reg25[] = {
    {"NR_CHAVE", "N5"}, {"CD_DEPEND", "C2"}, {"NM_DEPEND", "C60"}, {"DT_NASCIM", "N8"},
    {"NI_DEPEND", "C11"},
};

// Starts with CD_PAGTO N2 and NR_CHAVEDEP N5, then a C14 number, a C60 name and two amounts.
constexpr CampoLayout Reg26[] = {
    {"CD_PAGTO", "N2"}, {"NR_CHAVEDEP", "N5"}, {"NR_BENEF", "C14"}, {"NM_BENEF", "C60"},
    {"VR_PAGTO", "N13,2"}, {"VR_REDUC", "N13,2"},
};

// Used unchanged by the previous-year kind; TX_BEM is C512, as in record 54 of both kinds.
constexpr CampoLayout Reg27[] = {
    {"CD_BEM", "N2"}, {"IN_EXTERIOR", "N1"}, {"CD_PAIS", "N3"}, {"TX_BEM", "C512"},
    {"VR_ANTER", "N13,2"}, {"VR_ATUAL", "N13,2"},
};

// Used unchanged by the previous-year kind.
constexpr CampoLayout Reg28[] = {
    {"CD_DIV", "N2"}, {"TX_DIV", "C250"}, {"VR_ANTER", "N13,2"}, {"VR_ATUAL", "N13,2"},
};

// Used unchanged by the previous-year kind; BENS_COMUNS and IN_TIPO are C1 fields at the end.
constexpr CampoLayout Reg29[] = {
    {"NR_CONJ", "C11"}, {"VR_BASE", "N13,2"}, {"VR_RETIDO_S", "N13,2"}, {"VR_LEAO_S", "N13,2"},
    {"VR_IMPOSTO_C", "N13,2"}, {"VR_ISENTO_C", "N13,2"}, {"VR_EXCLUSIVO_C", "N13,2"},
    {"VR_TOTALCONJ", "N13,2"}, {"BENS_COMUNS", "C1"}, {"IN_TIPO", "C1"},
};

constexpr CampoLayout Reg30[] = {
    {"NR_INVENT", "N11"}, {"NM_INVENT", "C60"}, {"END_INVENT", "C70"},
};

constexpr CampoLayout Reg31[] = {
    {"NR_PAGADOR", "C14"}, {"NM_PAGADOR", "C60"}, {"VR_RENDTO", "N13,2"}, {"VR_IMPOSTO", "N13,2"},
};

constexpr CampoLayout Reg32[] = {
    {"CPF_BENEF", "C11"}, {"NR_PAGADOR", "C14"}, {"NM_PAGADOR", "C60"}, {"VR_RENDTO", "N13,2"},
    {"VR_CONTRIB", "N13,2"}, {"VR_DECTERC", "N13,2"}, {"VR_IMPOSTO", "N13,2"},
};

constexpr CampoLayout Reg35[] = {
    {"ALIMENT_NR_CHAVE", "N5"}, {"ALIMENT_NM_NOME", "C60"},
};

constexpr CampoLayout Reg36[] = {
    {"NR_CPF_DEPEND", "N11"},
};

// RV_MES is the key. After it come thirteen COM_ amounts and thirteen DTR_ amounts with the same
// suffixes in the same order, then the RV_ fields, where RV_ALIQUOTA_IMPOSTO N3 is the only one
// that is not N13,2.
constexpr CampoLayout Reg40[] = {
    {"RV_MES", "N2", K},
    {"COM_MV_ACOES", "N13,2"}, {"COM_MV_OURO", "N13,2"}, {"COM_MV_OUROFORA", "N13,2"},
    {"COM_MO_ACOES", "N13,2"}, {"COM_MO_OURO", "N13,2"}, {"COM_MO_OUROFORA", "N13,2"},
    {"COM_MO_OUTROS", "N13,2"}, {"COM_MF_DOLAR", "N13,2"}, {"COM_MF_INDICES", "N13,2"},
    {"COM_MF_JUROS", "N13,2"}, {"COM_MF_OUTROS", "N13,2"}, {"COM_MV_ACOESOURO", "N13,2"},
    {"COM_MV_OUTROS", "N13,2"},
    {"DTR_MV_ACOES", "N13,2"}, {"DTR_MV_OURO", "N13,2"}, {"DTR_MV_OUROFORA", "N13,2"},
    {"DTR_MO_ACOES", "N13,2"}, {"DTR_MO_OURO", "N13,2"}, {"DTR_MO_OUROFORA", "N13,2"},
    {"DTR_MO_OUTROS", "N13,2"}, {"DTR_MF_DOLAR", "N13,2"}, {"DTR_MF_INDICES", "N13,2"},
    {"DTR_MF_JUROS", "N13,2"}, {"DTR_MF_OUTROS", "N13,2"}, {"DTR_MV_ACOESOURO", "N13,2"},
    {"DTR_MV_OUTROS", "N13,2"},
    {"RV_VR_FONTE_DAYTRADE", "N13,2"}, {"RV_VR_IMPOSTOPAGO", "N13,2"},
    {"RV_VRRESULT_NEG_COMUM", "N13,2"}, {"RV_VRRESULT_NEG_DAYTR", "N13,2"},
    {"RV_VR_FONTE_DAYTRADEANTERIORJANEIRO", "N13,2"}, {"RV_VR_RESULTADO_MES_OPCOMUNS", "N13,2"},
    {"RV_VR_RESULTADO_MES_DAYTRADE", "N13,2"}, {"RV_VR_BASECALCULOIMP_MES_OPCOMUNS", "N13,2"},
    {"RV_VR_BASECALCULOIMP_MES_DAYTRADE", "N13,2"}, {"RV_VR_PREJACOMPENSAR_MES_OPCOMUNS", "N13,2"},
    {"RV_VR_PREJACOMPENSAR_MES_DAYTRADE", "N13,2"}, {"RV_ALIQUOTA_IMPOSTO", "N3"},
    {"RV_IMPOSTODEVIDO_MES_OPCOMUNS", "N13,2"}, {"RV_IMPOSTODEVIDO_MES_DAYTRADE", "N13,2"},
    {"RV_TOTAL_IMPOSTODEVIDO", "N13,2"}, {"RV_IRFONTE_MESESANTERIORES_DAYTRADE", "N13,2"},
    {"RV_IRFONTE_DAYTRADE_ACOMPENSAR", "N13,2"}, {"RV_IMPOSTOAPAGAR", "N13,2"},
};

// Nine annual N13,2 totals, no key.
constexpr CampoLayout Reg41[] = {
    {"RV_VR_TOTALANUALRESULTADOLIQUIDOSRENDAVARIAVEL_COMUNSDT", "N13,2"},
    {"RV_VR_TOTALANUALRESULTADONEGATIVOMESANTERIOR_COMUNSDT", "N13,2"},
    {"RV_VR_TOTALANUALBASECALCULOIMPOSTO_COMUNSDT", "N13,2"},
    {"RV_VR_TOTALANUALPREJUIZOCOMPENSAR_COMUNSDT", "N13,2"},
    {"RV_VR_TOTALANUALIMPOSTODEVIDO_CCOMUNSDT", "N13,2"},
    {"RV_VR_TOTALANUALIMPOSTODEVIDOCONSOLIDACAO", "N13,2"},
    {"RV_VR_TOTALANUALFONTEDAYTRADEMESESANTERIOR", "N13,2"},
    {"RV_VR_TOTALANUALFONTEDAYTRADECOMPENSAR", "N13,2"},
    {"RV_VR_TOTALANUALIMPOSTOPAGAR", "N13,2"},
};

// IN_EXTERIOR is a key in each record 50 to 55, alone or with a second key: NR_MES in 51 and
// CD_ESPEC in 53.
constexpr CampoLayout Reg50[] = {
    {"IN_EXTERIOR", "N1", K}, {"NR_INCRA", "C8"}, {"NM_IMOVEL", "C60"}, {"NM_LOCAL", "C55"},
    {"QT_AREA", "N10,1"}, {"PC_PARTIC", "N5,2"}, {"CD_EXPLOR", "C1"}, {"CD_ATIV", "C2"},
};

constexpr CampoLayout Reg51[] = {
    {"IN_EXTERIOR", "N1", K}, {"NR_MES", "N2", K}, {"VR_DESP", "N13,2"}, {"VR_REC", "N13,2"},
};

constexpr CampoLayout Reg52[] = {
    {"IN_EXTERIOR", "N1", K}, {"VR_RECTOTAL", "N13,2"}, {"VR_DESPTOTAL", "N13,2"},
    {"VR_RES1REAL", "N13,2"}, {"VR_PREJEXERCANT", "N13,2"}, {"VR_RESAPOS", "N13,2"},
    {"VR_OPCAO", "N13,2"}, {"VR_RESTRIB", "N13,2"}, {"VR_PREJUIZO", "N13,2"},
    {"VR_RECVENDAFUTURA", "N13,2"}, {"VR_ADIANT", "N13,2"}, {"VR_RESNAOTRIBAR", "N13,2"},
    {"VR_RES1DOLAR", "N13,2"},
};

constexpr CampoLayout Reg53[] = {
    {"IN_EXTERIOR", "N1", K}, {"CD_ESPEC", "N1", K}, {"QT_INIC", "N10,2"}, {"QT_COMPRA", "N10,2"},
    {"QT_NASCIM ", "N10,2"}, {"QT_PERDA", "N10,2"}, {"QT_VENDA", "N10,2"}, {"QT_ESTFINAL", "N10,2"},
};

constexpr CampoLayout Reg54[] = {
    {"IN_EXTERIOR", "N1", K}, {"CD_PAIS", "N3"}, {"CD_BEMAR", "N2"}, {"TX_BEM", "C512"},
    {"VR_BEM", "N13,2"},
};

constexpr CampoLayout Reg55[] = {
    {"IN_EXTERIOR", "N1", K}, {"TX_DIVIDA", "C250"}, {"VR_DIVATE", "N13,2"}, {"VR_DIVATU", "N13,2"},
    {"VR_DIVPAG", "N13,2"},
};

// Keyed by CD_PAIS, unlike 50 to 55, which are keyed by IN_EXTERIOR.
constexpr CampoLayout Reg56[] = {
    {"CD_PAIS", "N3", K}, {"RECEITABRUTA", "N13,2"}, {"DESPCUSTEIO", "N13,2"},
    {"RESORIGINAL", "N13,2"}, {"RESDOLAR", "N13,2"},
};

// Declaration-kind record 60 with I1 indicators; the capital-gains import reads the export kind's
// record 60 further down, whose fields differ.
constexpr CampoLayout Reg60[] = {
    {"NR_ITEM", "N2"}, {"TX_BEM", "C152"}, {"DT_AQUIS", "N8"}, {"TX_OPER", "C43"},
    {"NM_LOGRA", "C40"}, {"NR_NUMERO", "C6"}, {"NM_COMPLEM", "C21"}, {"NM_BAIRRO", "C20"},
    {"NR_CEP", "C8"}, {"NM_MUNICIP", "C40"}, {"SG_UF", "C2"}, {"VR_CUSTPERMUTA", "N13,2"},
    {"VR_RESULTADO2", "N13,2"}, {"VR_RESULTADO3", "N13,2"}, {"TOTAL_REDUCAO", "N13,2"},
    {"IN_PERCENTUNICO", "I1"}, {"IN_AMPLREFORMA", "I1"}, {"IN_AQUISPARC", "I1"},
    {"IN_PROPOUTROIMOV", "I1"}, {"IN_OUTRAALIEN", "I1"}, {"IN_UNICO", "I1"}, {"IN_FICHAREDUCAO", "I1"},
};

constexpr CampoLayout Reg61[] = {
    {"NR_ITEM", "N2"}, {"TX_BEM", "C152"}, {"DT_AQUIS", "N8"}, {"TX_OPER", "C43"},
};

constexpr CampoLayout Reg62[] = {
    {"NR_ITEM", "N2"}, {"NM_SOC", "C60"}, {"NR_SOC", "C14"}, {"NM_CIDADE", "C20"}, {"SG_UF", "C2"},
    {"IN_CUSTO", "I1"},
};

// Declaration-kind record 63; the export kind's record 63 read by the capital-gains import holds
// only sale data and a few amounts.
constexpr CampoLayout Reg63[] = {
    {"CD_NATUR", "N1"}, {"NR_ITEM", "N2"}, {"NM_ADQUIR", "C60"}, {"NR_ADQUIR", "C14"},
    {"DT_ALIEN", "N8"}, {"IN_PRAZO", "I1"}, {"VR_ALIEN", "N13,2"}, {"VR_CUSTO", "N13,2"},
    {"VR_RESULTADO1", "N13,2"}, {"VR_GANHODECAPITAL", "N13,2"}, {"VR_IMPOSTODEVIDO", "N13,2"},
    {"VR_IMPOSTOPAGO", "N13,2"}, {"VR_ISENTO", "N13,2"}, {"VR_EXCLUSIVO", "N13,2"},
    {"VR_TOTRECPRAZO", "N13,2"}, {"IN_FICHAIDENT", "I1"}, {"IN_FICHACALCULO", "I1"},
    {"IN_FICHAPRAZO", "I1"}, {"IN_FICHAAPURACAO", "I1"}, {"IN_CONJBENSBAIXOVALOR", "I1"},
    {"IN_BEMISENTOPEQVLR", "I1"},
};

// In this kind, 64 holds reduction fields and 66 monthly ones. The capital-gains export kind has
// them the other way round, with 64 monthly and 66 reductions, so a field name must be checked in
// the table of the file being read.
constexpr CampoLayout Reg64[] = {
    {"NR_ITEM", "N2"}, {"PC_REDUCAO", "N5,2"}, {"VR_REDUCAO", "N13,2"}, {"NR_ANO", "C4"},
    {"VR_PARCELA", "N13,2"}, {"PC_COEF", "N5,2"}, {"VR_PASRED", "N13,2"},
};

// Unlike the export kind's record 65, this one carries TX_ESPECIE C60 after CD_ESPECIE.
constexpr CampoLayout Reg65[] = {
    {"NR_ITEM", "N2"}, {"CD_ESPECIE", "N1"}, {"TX_ESPECIE", "C60"}, {"QT_ALIEN", "N10"},
    {"VR_PONDER", "N13,4"}, {"VR_CUSTO", "N13,2"},
};

constexpr CampoLayout Reg66[] = {
    {"CD_NATUR", "N1"}, {"NR_ITEM", "N2"}, {"NR_MES", "N2"}, {"VR_RECEB", "N13,2"},
    {"PC_DIFER", "N5,2"}, {"VR_GANHO", "N13,2"}, {"VR_IMPDEV", "N13,2"}, {"VR_IMPPAGO", "N13,2"},
};

// Seven totals; the export kind's record 16 holds five of these names, VR_EXCLUSIVO to
// VR_IMPOSTOPAGO.
constexpr CampoLayout Reg67[] = {
    {"VR_EXCLUSIVO", "N13,2"}, {"VR_PEQUENO", "N13,2"}, {"VR_UNICOIMOVEL", "N13,2"},
    {"VR_REDUCAO", "N13,2"}, {"VR_IMPOSTOPAGO", "N13,2"}, {"VR_IMPOSTODEVIDO", "N13,2"},
    {"VR_ISENTRIB", "N13,2"},
};

// QT_TOTAL N6, then one N5 count for each numbered record type of the declaration table and for
// each type 70 to 78, in numeric order: 45 counts.
constexpr CampoLayout RegT9[] = {
    {"QT_TOTAL", "N6"},
    {"QT_R16", "N5"}, {"QT_R17", "N5"}, {"QT_R18", "N5"}, {"QT_R19", "N5"}, {"QT_R20", "N5"},
    {"QT_R21", "N5"}, {"QT_R22", "N5"}, {"QT_R23", "N5"}, {"QT_R24", "N5"}, {"QT_R25", "N5"},
    {"QT_R26", "N5"}, {"QT_R27", "N5"}, {"QT_R28", "N5"}, {"QT_R29", "N5"}, {"QT_R30", "N5"},
    {"QT_R31", "N5"}, {"QT_R32", "N5"}, {"QT_R35", "N5"}, {"QT_R36", "N5"}, {"QT_R40", "N5"},
    {"QT_R41", "N5"}, {"QT_R50", "N5"}, {"QT_R51", "N5"}, {"QT_R52", "N5"}, {"QT_R53", "N5"},
    {"QT_R54", "N5"}, {"QT_R55", "N5"}, {"QT_R56", "N5"}, {"QT_R60", "N5"}, {"QT_R61", "N5"},
    {"QT_R62", "N5"}, {"QT_R63", "N5"}, {"QT_R64", "N5"}, {"QT_R65", "N5"}, {"QT_R66", "N5"},
    {"QT_R67", "N5"}, {"QT_R70", "N5"}, {"QT_R71", "N5"}, {"QT_R72", "N5"}, {"QT_R73", "N5"},
    {"QT_R74", "N5"}, {"QT_R75", "N5"}, {"QT_R76", "N5"}, {"QT_R77", "N5"}, {"QT_R78", "N5"},
};

// HR, DR and R9 each start with a FILLER C3.
constexpr CampoLayout RegHR[] = {
    {"FILLER", "C3"},
};

constexpr CampoLayout RegDR[] = {
    {"FILLER", "C3"}, {"IN_COMPLETA", "I1"}, {"NM_NOME ", "C60"}, {"NM_LOGRA", "C40"},
    {"NR_NUMERO", "C6"}, {"NM_COMPLEM", "C21"}, {"NM_BAIRRO", "C19"}, {"NR_CEP", "C9"},
    {"NM_MUNICIP", "C40"}, {"SG_UF", "C2"}, {"NM_EMAIL", "C100"}, {"NR_DDD_FAX", "C4"},
    {"NR_FAX", "C8"}, {"NR_DDD_TELEFONE", "C4"}, {"NR_TELEFONE", "C8"}, {"IN_RETIFICADORA", "I1"},
    {"VR_TOTTRIB", "N13,2"}, {"VR_IMPDEV", "N13,2"}, {"VR_IMPREST", "N13,2"}, {"VR_IMPPAGAR", "N13,2"},
    {"NR_QUOTAS", "N1"}, {"VR_QUOTA", "N13,2"}, {"NR_BANCO", "C3"}, {"NR_AGENCIA ", "C5"},
    {"NR_DV_AGENCIA", "C1"}, {"VR_GCIMPOSTOPAGO", "N13,2"}, {"NR_CONTA", "C13"}, {"NR_DV_CONTA", "C2"},
    {"VR_VCMOEDAEST", "N13,2"},
};

// NR_HASH is N10, the same spec as NR_HASH in the header KI.
constexpr CampoLayout RegR9[] = {
    {"FILLER", "C3"}, {"NR_HASH", "N10"},
};

// ---- Previous-year declaration file (kind 5) ----

constexpr CampoLayout CabecalhoAnterior[] = {
    {"SISTEMA", "C8"}, {"EXERCICIO", "N4"}, {"ANO", "N4"}, {"CODIGO_VEXTOR", "N4"},
    {"IN_RETIFICADORA", "C1"}, {"NR_CPF", "C11"}, {"FILLER1", "C3"}, {"TIPO_NI", "N1"},
    {"NR_VERSAO", "N3"}, {"NM_NOME", "C60"}, {"SG_UF", "C2"}, {"NR_HASH", "N10"},
    {"DT_NASCIM", "N8"}, {"IN_COMPLETA", "C1"}, {"IN_IAP", "C1"}, {"IN_GERADA", "C1"},
    {"NR_RECIBO_ORIG", "C10"}, {"FILLER2", "C106"},
};

// Previous-year record 16: it lacks TIP_LOGRA and NR_FONTE_PRINCIPAL, has NR_QUOTAS as C1 instead
// of N1, and has IN_COMPLETA to IN_ENDERECO as I1 where the declaration kind has C1.
constexpr CampoLayout Anterior16[] = {
    {"NM_NOME", "C60"}, {"NM_LOGRA", "C40"}, {"NR_NUMERO", "C6"}, {"NM_COMPLEM", "C21"},
    {"NM_BAIRRO", "C19"}, {"NR_CEP", "C9"}, {"NM_MUNICIP", "C40"}, {"SG_UF", "C2"},
    {"CD_EX", "C3"}, {"CD_PAIS", "C3"}, {"NM_EMAIL", "C100"}, {"NR_DDD_FAX", "C4"},
    {"NR_FAX", "C8"}, {"NR_DDD_TELEFONE", "C4"}, {"NR_TELEFONE", "C8"}, {"DT_NASCIM", "C8"},
    {"NR_TITELEITOR", "C13"}, {"CD_OCUP", "C3"}, {"CD_NATUR", "C2"}, {"NR_QUOTAS", "C1"},
    {"IN_COMPLETA", "I1"}, {"IN_RETIFICADORA", "I1"}, {"IN_CONJUGE", "I1"}, {"IN_GERADO", "I1"},
    {"IN_ENDERECO", "I1"}, {"NR_RECIBO_ORIG", "C12"}, {"NR_BANCO", "C3"}, {"NR_AGENCIA", "C5"},
    {"NR_DV_AGENCIA", "C1"}, {"NR_CONTA", "C13"}, {"NR_DV_CONTA", "C2"}, {"IN_CONTACTARVIAEMAIL", "C1"},
};

// Differs from record 50 of the declaration kind: IN_EXTERIOR is C1 and not a key, and CD_ATIV is
// N2 instead of C2.
constexpr CampoLayout Anterior50[] = {
    {"IN_EXTERIOR", "C1"}, {"NR_INCRA", "C8"}, {"NM_IMOVEL", "C60"}, {"NM_LOCAL", "C55"},
    {"QT_AREA", "N10,1"}, {"PC_PARTIC", "N5,2"}, {"CD_EXPLOR", "C1"}, {"CD_ATIV", "N2"},
};

// The same fields and specs as record 53 of the declaration kind, with no key.
constexpr CampoLayout Anterior53[] = {
    {"IN_EXTERIOR", "N1"}, {"CD_ESPEC", "N1"}, {"QT_INIC", "N10,2"}, {"QT_COMPRA", "N10,2"},
    {"QT_NASCIM ", "N10,2"}, {"QT_PERDA", "N10,2"}, {"QT_VENDA", "N10,2"}, {"QT_ESTFINAL", "N10,2"},
};

// The same fields as record 54 of the declaration kind, except that IN_EXTERIOR is C1 and not a
// key.
constexpr CampoLayout Anterior54[] = {
    {"IN_EXTERIOR", "C1"}, {"CD_PAIS", "N3"}, {"CD_BEMAR", "N2"}, {"TX_BEM", "C512"},
    {"VR_BEM", "N13,2"},
};

// ---- Receipt file (kind 6) ----

constexpr CampoLayout ReciboHC[] = {
    {"FILLER", "C3"},
};

// Six numeric fields, DIAREC to SEGREC, all N2 except ANOREC N4, come before the C25 LOCALREC.
constexpr CampoLayout ReciboRC[] = {
    {"FILLER1", "C3"}, {"DIAREC", "N2"}, {"MESREC", "N2"}, {"ANOREC", "N4"}, {"HORAREC", "N2"},
    {"MINREC", "N2"}, {"SEGREC", "N2"}, {"LOCALREC", "C25"}, {"NR_REMESSA", "C4"},
    {"ASSINATURA", "C10"}, {"GATEWAY", "C1"}, {"FILLER2", "C1"}, {"IN_APLIC_TRANSM", "N1"},
    {"APLIC_TRANSMISSAO", "C2"}, {"COD_AG_TRANSMISSOR", "C3"}, {"NI_ASSINATURA_DECL", "C14"},
    {"FILLER3", "C30"},
};

constexpr CampoLayout ReciboNC[] = {
    {"NM_DELEGADO", "C40"}, {"NM_MATRIC_DELEGADO", "C8"}, {"NR_CARGO", "N1"}, {"NR_UA", "C7"},
    {"NM_UA", "C50"}, {"DT_VENCIMENTO", "N8"}, {"QT_MESES", "N2"}, {"VR_MULTA", "N13,2"},
    {"NR_DISTRIBUICAO", "C14"}, {"IN_OBRIGATORIEDADE", "C1"}, {"TP_DELEGACIA", "C31"},
    {"FILLER", "C75"},
};

// TC closes the receipt types with a FILLER C3 and the C32 MD5.
constexpr CampoLayout ReciboTC[] = {
    {"FILLER", "C3"}, {"MD5", "C32"},
};

// ---- Gateway (kind 9) and reception (kind 10) ----

constexpr CampoLayout GatewayLayout[] = {
    {"NR_CPF", "C11"}, {"VR_IMP_PAGAR", "N13,2"}, {"NR_QUOTAS", "N1"}, {"CRC_DECL", "C10"},
    {"UF", "C2"}, {"A", "C8"},
};

// NR_CONTROLE is the only key in any layout outside the declaration kind.
constexpr CampoLayout RecepcaoLayout[] = {
    {"RECEPTOR", "C8"}, {"NR_LOTE", "C28"}, {"DATA_RECEPCAO", "C10"}, {"HORA_RECEPCAO", "C8"},
    {"ASSINATURA", "C10"}, {"NR_CONTROLE", "N10", K},
};

// ---- Currency-variation records (70 to 78) and the export header ----

constexpr CampoLayout VC70[] = {
    {"CD_ORIGEM", "N1"}, {"NR_ITEM", "N2"}, {"NM_ADQUIR", "C60"}, {"NR_ADQUIR", "C14"},
    {"NM_DESCRICAO", "C250"}, {"NM_ENDERECO", "C250"}, {"TX_OPER", "C43"}, {"DT_AQUIS", "N8"},
    {"DT_ALIEN", "N8"}, {"IN_PRESTACAO", "I1"},
};

// 71 holds the _BR amounts of an item, and 73 holds the _US counterparts of its acquisition and
// sale amounts; IN_AJUSTEHABILITADA I1 is the last field.
constexpr CampoLayout VC71[] = {
    {"CD_ORIGEM", "N1"}, {"NR_ITEM", "N2"}, {"IN_PARCELA", "I1"}, {"DT_ULTPARCELA", "N8"},
    {"VR_AQUIS_BR", "N13,2"}, {"VR_ALIEN_BR", "N13,2"}, {"VR_RECTOTPARCEL_BR", "N13,2"},
    {"VR_CUSTOTPARCEL_BR", "N13,2"}, {"VR_GANHO1_BR", "N13,2"}, {"VR_TOTREDUCAO_BR", "N13,2"},
    {"VR_GANHO2_BR", "N13,2"}, {"VR_TOTIMPDEV_BR", "N13,2"}, {"VR_TOTIMPPAGO_BR", "N13,2"},
    {"VR_GANHO3AJ_BR", "N13,2"}, {"VR_REDUCAOAJ_BR", "N13,2"}, {"VR_GANHO4AJ_BR", "N13,2"},
    {"VR_IMPTOTALAJ_BR", "N13,2"}, {"VR_SALDOIMPAJ_BR", "N13,2"}, {"VR_TOTIMPPGAJ_BR", "N13,2"},
    {"IN_AJUSTEHABILITADA", "I1"},
};

// 72 and 74 share a shape: CD_ORIGEM, NR_ITEM, DT_RECPARC and NR_ORDEM, then amounts; 74 adds
// VR_COTACAO_US N13,4 among them.
constexpr CampoLayout VC72[] = {
    {"CD_ORIGEM", "N1"}, {"NR_ITEM", "N2"}, {"DT_RECPARC", "N8"}, {"NR_ORDEM", "N3"},
    {"VR_RECPARC_BR", "N13,2"}, {"VR_CUSTPARC_BR", "N13,2"}, {"VR_GC1PARC_BR", "N13,2"},
    {"VR_REDPARC_BR", "N13,2"}, {"VR_GC2PARC_BR", "N13,2"}, {"VR_IMPDEVPARC_BR", "N13,2"},
    {"VR_IMPPAGPARC_BR", "N13,2"},
};

// Besides the _US amounts, it carries VR_COTACAOVISTA_US N13,4 and an N13,2 field named
// APURACAO_FILLER.
constexpr CampoLayout VC73[] = {
    {"CD_ORIGEM", "N1"}, {"NR_ITEM", "N2"}, {"VR_AQUIS_US", "N13,2"}, {"VR_ALIEN_US", "N13,2"},
    {"VR_RECTOTPARCEL_US", "N13,2"}, {"VR_CUSTOTPARCEL_US", "N13,2"}, {"VR_GANHO1_US", "N13,2"},
    {"VR_COTACAOVISTA_US", "N13,4"}, {"VR_GANHO1REAL_US", "N13,2"}, {"VR_GANHO2_US", "N13,2"},
    {"VR_TOTREDUCAO_US", "N13,2"}, {"APURACAO_FILLER", "N13,2"}, {"VR_TOTIMPDEV_US", "N13,2"},
    {"VR_TOTIMPPAGO_US", "N13,2"},
};

constexpr CampoLayout VC74[] = {
    {"CD_ORIGEM", "N1"}, {"NR_ITEM", "N2"}, {"DT_RECPARC", "N8"}, {"NR_ORDEM", "N3"},
    {"VR_RECPARC_US", "N13,2"}, {"VR_CUSTPARC_US", "N13,2"}, {"VR_GC1USPARC_US", "N13,2"},
    {"VR_COTACAO_US", "N13,4"}, {"VR_GC1BRPARC_US", "N13,2"}, {"VR_REDPARC_US", "N13,2"},
    {"VR_GC2PARC_US", "N13,2"}, {"VR_IMPDEVPARC_US", "N13,2"}, {"VR_IMPPAGPARC_US", "N13,2"},
};

constexpr CampoLayout VC75[] = {
    {"NR_ITEM", "N2"}, {"DT_DATA", "N8"}, {"VR_IMP_DEVIDO_1", "N13,2"}, {"VR_IMP_DEVIDO_2", "N13,2"},
    {"VR_IMP_CONSOLID", "N13,2"},
};

// PAIS and NM_MOEDA come before NR_ITEM here; in 70 to 74 CD_ORIGEM leads, and in 75 and 77
// NR_ITEM does.
constexpr CampoLayout VC76[] = {
    {"PAIS", "C7"}, {"NM_MOEDA", "C40"}, {"NR_ITEM", "N2"}, {"NM_ADQUIR", "C60"},
    {"NR_ADQUIR", "C14"}, {"DTA_ALIEN", "N8"}, {"VR_ALIEN", "N13,2"}, {"NR_QUANTIDADE", "N13,2"},
    {"VR_CUSTO", "N13,2"}, {"VR_CUSTOTOTAQUIS", "N13,2"}, {"VR_GANHOCAPITAL", "N13,2"},
};

constexpr CampoLayout VC77[] = {
    {"NR_ITEM", "N2"}, {"NM_MOEDA", "C40"}, {"VR_GANHOCAPITAL", "N13,2"}, {"VR_IMPOSTO", "N13,2"},
};

// The only record of this group with neither an item nor an origin field.
constexpr CampoLayout VC78[] = {
    {"VR_BENSISENTO", "N13,2"}, {"VR_BENSIMPOSTO", "N13,2"}, {"VR_BENSEXCLUSIVO", "N13,2"},
    {"VR_ESPECIEIMPOSTO", "N13,2"}, {"VR_ESPECIEEXCLUSIVO", "N13,2"},
};

// Header of the currency-variation kind, type "DA", which is listed last in its table, so
// TiposVariacaoCambial returns it after 78.
constexpr CampoLayout CabecalhoVC[] = {
    {"SISTEMA", "C8"}, {"ANO", "N4"}, {"IN_COMPLETA", "C1"}, {"IN_RETIFICADORA", "C1"},
    {"CD_SITESP", "C1"}, {"NR_CPF", "N11"}, {"FILLER1", "C3"}, {"NM_NOME", "C60"},
    {"FILLER2", "C4"}, {"CGC_SW", "N14"}, {"NR_VERSAO", "N3"}, {"NR_INSTALACAO", "C28"},
    {"IN_MULT_VOL", "C1"}, {"IN_MIDIA", "C1"}, {"IN_TIPO_CONT", "C1"}, {"NR_HASH", "N10"},
    {"FILLER3", "C6"}, {"VERSAO_WINDOWS", "N1"}, {"FILLER4", "C53"},
};

// One row of a kind's table: a record type and the body of that type.
struct Entrada {
    // Compared by content with the requested std::string in Procurar.
    const char* Tipo;
    // Built from one of the constexpr field arrays above.
    Layout Corpo;
};

// Table order is what TiposDeclaracao returns: header KI first, then 16, 19 to 26, then 17 and 18,
// so a caller walking the types meets 17 and 18 after 26. 41 entries.
constexpr Entrada TabelaDeclaracao[] = {
    {"KI", Cabecalho}, {"16", Reg16}, {"19", Reg19}, {"20", Reg20}, {"21", Reg21},
    {"22", Reg22}, {"23", Reg23}, {"24", Reg24}, {"25", Reg25}, {"26", Reg26},
    {"17", Reg17}, {"18", Reg18}, {"27", Reg27}, {"28", Reg28}, {"29", Reg29},
    {"30", Reg30}, {"31", Reg31}, {"32", Reg32}, {"35", Reg35}, {"36", Reg36},
    {"40", Reg40}, {"41", Reg41}, {"50", Reg50}, {"51", Reg51}, {"52", Reg52},
    {"53", Reg53}, {"54", Reg54}, {"55", Reg55}, {"56", Reg56}, {"60", Reg60},
    {"61", Reg61}, {"62", Reg62}, {"63", Reg63}, {"64", Reg64}, {"65", Reg65},
    {"66", Reg66}, {"67", Reg67}, {"T9", RegT9}, {"HR", RegHR}, {"DR", RegDR},
    {"R9", RegR9},
};

// Mixes its own bodies, for KI, 16, 50, 53 and 54, with declaration-kind bodies reused for 25, 27,
// 28, 29 and 55.
constexpr Entrada TabelaAnoAnterior[] = {
    {"KI", CabecalhoAnterior}, {"16", Anterior16}, {"25", Reg25}, {"27", Reg27}, {"28", Reg28},
    {"29", Reg29}, {"50", Anterior50}, {"53", Anterior53}, {"54", Anterior54}, {"55", Reg55},
};

// Four receipt types, header HC first and TC last.
constexpr Entrada TabelaRecibo[] = {
    {"HC", ReciboHC}, {"RC", ReciboRC}, {"NC", ReciboNC}, {"TC", ReciboTC},
};

// ---- Monthly-tax export file (kind 2) ----

constexpr CampoLayout CarneLeaoLayout[] = {
    {"CL_ID", "C4"}, {"CL_MES", "C2"}, {"CL_DESCR", "C30"}, {"CL_VALOR", "C14"}, {"CL_HASH", "C5"},
};

// ---- Rural cash-book export file (kind 8) ----

constexpr CampoLayout AtividadeRuralLayout[] = {
    {"AR_REG", "C2"}, {"AR_COD_PAIS", "C3"}, {"AR_ID", "C2"}, {"AR_MES", "C2"},
    {"AR_DESCR", "C30"}, {"AR_VALOR", "C14"}, {"AR_HASH", "C5"},
};

// ---- Capital-gains program's export file (kind 4) ----
// Indicators are C1: the program writes "S"/"N" or "1"/"0", read by GetComoBooleano.

constexpr CampoLayout CabecalhoVolo[] = {
    {"SISTEMA", "C8"}, {"ANO", "C4"}, {"FILLER1", "C2"}, {"SITESP", "N1"}, {"NR_CPF", "N11"},
    {"FILLER2", "C3"}, {"NM_NOME", "C60"}, {"CGCSW", "N14"}, {"NR_VERSAO", "N3"},
    {"NR_INSTALACAO", "C28"}, {"CD_FINALIDADE", "C2"}, {"NR_ERROS", "N3"}, {"NR_AVISOS", "N3"},
    {"FILLER3", "C67"},
};

// Ler copies all five amounts into the statement's Transportes; NM_NOME is not read there.
constexpr CampoLayout Volo16[] = {
    {"NM_NOME", "C60"}, {"VR_EXCLUSIVO", "N13,2"}, {"VR_PEQUENO", "N13,2"}, {"VR_UNICOIMOVEL", "N13,2"},
    {"VR_REDUCAO", "N13,2"}, {"VR_IMPOSTOPAGO", "N13,2"},
};

// The fields are read by name in Leitor::Bem and Leitor::Imovel, so renaming one here needs the
// same name there. IN_BAIXO goes through FlagOuBranco, so a blank field counts as false.
constexpr CampoLayout Volo60[] = {
    {"NR_ITEM", "N2"}, {"NR_ADQUIR", "C14"}, {"NM_ADQUIR", "C60"}, {"TX_BEM", "C152"}, {"TX_OPER", "C43"},
    {"NM_LOGRA", "C40"}, {"NR_NUMERO", "C6"}, {"NM_COMPLEM", "C21"}, {"NM_BAIRRO", "C20"}, {"NR_CEP", "C8"},
    {"NM_MUNICIP", "C20"}, {"SG_UF", "C2"}, {"VR_CUSTO", "N13,2"}, {"VR_RESULTVISTA", "N13,2"},
    {"IN_PERCENTUNICO", "C1"}, {"VR_REDUNICO", "N5,2"}, {"VR_REDUCAO", "N13,2"},
    {"VR_RESULTREDUZIDO", "N13,2"}, {"IN_PRAZO", "C1"}, {"VR_RESULTPRAZO", "N13,2"},
    {"VR_GANHODECAPITAL", "N13,2"}, {"VR_IMPOSTODEVIDO", "N13,2"}, {"VR_ISENTO", "N13,2"},
    {"VR_EXCLUSIVO", "N13,2"}, {"VR_IMPOSTOPAGO", "N13,2"}, {"IN_P1", "C1"}, {"IN_P2", "C1"},
    {"IN_BAIXO", "C1"}, {"IN_OUTRIMO", "C1"}, {"IN_OUTRALI", "C1"}, {"IN_PEQUENOVALOR", "C1"},
    {"IN_UNICOIMOVEL", "C1"}, {"IN_FICHAIDENT", "C1"}, {"IN_FICHAAPURACAO", "C1"},
    {"IN_FICHAREDUCAO", "C1"}, {"IN_FICHAPRAZO", "C1"}, {"IN_FICHACALCULO", "C1"},
};

// Read by Leitor::Bem and Leitor::Movel; there are no address or reduction fields, and the sale
// data come from records 63.
constexpr CampoLayout Volo61[] = {
    {"NR_ITEM", "N2"}, {"NR_ADQUIR", "C14"}, {"NM_ADQUIR", "C60"}, {"TX_BEM", "C152"}, {"TX_OPER", "C20"},
    {"VR_CUSTO", "N13,2"}, {"VR_RESULTVISTA", "N13,2"}, {"IN_PRAZO", "C1"}, {"VR_RESULTPRAZO", "N13,2"},
    {"VR_GANHODECAPITAL", "N13,2"}, {"VR_IMPOSTODEVIDO", "N13,2"}, {"VR_ISENTO", "N13,2"},
    {"VR_EXCLUSIVO", "N13,2"}, {"VR_IMPOSTOPAGO", "N13,2"}, {"IN_BAIXO", "C1"}, {"IN_PEQUENOVALOR", "C1"},
    {"IN_FICHAIDENT", "C1"}, {"IN_FICHAAPURACAO", "C1"}, {"IN_FICHAPRAZO", "C1"}, {"IN_FICHACALCULO", "C1"},
};

// Unlike 60 and 61, this record carries DT_ALIEN and VR_ALIEN, which Leitor::Participacao reads
// directly; IN_BAIXO and IN_PEQUENOVALOR count as true only for "S" or "1".
constexpr CampoLayout Volo62[] = {
    {"NR_ITEM", "N2"}, {"NR_ADQUIR", "C14"}, {"NM_ADQUIR", "C60"}, {"NR_SOC", "N14"}, {"NM_SOC", "C60"},
    {"NM_CIDADE", "C20"}, {"SG_UF", "C2"}, {"DT_ALIEN", "N8"}, {"VR_ALIEN", "N13,2"},
    {"VR_IMPOSTO", "N13,2"}, {"VR_CUSTO", "N13,2"}, {"VR_RESULTVISTA", "N13,2"}, {"IN_PRAZO", "C1"},
    {"VR_RESULTPRAZO", "N13,2"}, {"VR_GANHODECAPITAL", "N13,2"}, {"VR_IMPOSTODEVIDO", "N13,2"},
    {"VR_ISENTO", "N13,2"}, {"VR_EXCLUSIVO", "N13,2"}, {"VR_IMPOSTOPAGO", "N13,2"}, {"IN_BAIXO", "C1"},
    {"IN_PEQUENOVALOR", "C1"}, {"IN_FICHAIDENT", "C1"}, {"IN_FICHACUSTO", "C1"}, {"IN_FICHAAPURACAO", "C1"},
    {"IN_FICHAPRAZO", "C1"}, {"IN_FICHACALCULO", "C1"},
};

// CD_NATUR and NR_ITEM pick the asset. VR_IMPOSTO replaces the asset's tax paid only when
// positive, and VR_CUSTPERMUTA is read for real estate only.
constexpr CampoLayout Volo63[] = {
    {"CD_NATUR", "N1"}, {"NR_ITEM", "N2"}, {"DT_AQUIS", "N8"}, {"DT_ALIEN", "N8"}, {"VR_ALIEN", "N13,2"},
    {"VR_PAGO", "N13,2"}, {"VR_IMPOSTO", "N13,2"}, {"VR_CUSTPERMUTA", "N13,2"},
};

// CD_NATUR and NR_ITEM pick the asset, and NR_MES gives the month in its new collection.
constexpr CampoLayout Volo64[] = {
    {"CD_NATUR", "N1"}, {"NR_ITEM", "N2"}, {"NR_MES", "N2"}, {"VR_RECEB", "N13,2"}, {"PC_DIFER", "N5,2"},
    {"VR_GANHO", "N13,2"}, {"VR_IMPDEV", "N13,2"}, {"VR_IMPPAGO", "N13,2"},
};

// No TX_ESPECIE: the importer takes the text from its own list by CD_ESPECIE 1 to 4 and divides
// the VR_PONDER integer by 10000.
constexpr CampoLayout Volo65[] = {
    {"NR_ITEM", "N2"}, {"CD_ESPECIE", "N1"}, {"QT_ALIEN", "N10"}, {"VR_PONDER", "N13,4"}, {"VR_CUSTO", "N13,2"},
};

// No CD_NATUR: rows are matched by NR_ITEM alone and read only for real estate without the
// single-rate flag.
constexpr CampoLayout Volo66[] = {
    {"NR_ITEM", "N2"}, {"NR_ANO", "N4"}, {"VR_PARCELA", "N13,2"}, {"PC_COEF", "N5,2"}, {"VR_PASRED", "N13,2"},
    {"PC_REDUC", "N5,2"}, {"VR_REDUC", "N13,2"},
};

constexpr Entrada TabelaVariacaoCambial[] = {
    {"70", VC70}, {"71", VC71}, {"72", VC72}, {"73", VC73}, {"74", VC74}, {"75", VC75},
    {"76", VC76}, {"77", VC77}, {"78", VC78}, {"DA", CabecalhoVC},
};

// The types TRegistroVoloTXT can lay out; the capital-gains reader asks for 16 and 60 to 66.
constexpr Entrada TabelaVolo[] = {
    {"VO", CabecalhoVolo}, {"16", Volo16}, {"60", Volo60}, {"61", Volo61}, {"62", Volo62},
    {"63", Volo63}, {"64", Volo64}, {"65", Volo65}, {"66", Volo66},
};

// Linear search by text. The first entry whose Tipo equals the type wins and its body is written
// to corpo; with no match, corpo is left as the caller passed it and false is returned.
// CorpoVolo("63", c) finds Volo63, while CorpoVolo("67", c) returns false, since 67 exists only in
// the declaration table.
template <size_t N>
bool Procurar(const Entrada (&tabela)[N], const std::string& tipo, Layout& corpo)
{
    for (const Entrada& e : tabela)
        if (tipo == e.Tipo) {
            corpo = e.Corpo;
            return true;
        }
    return false;
}

// One static array per table, filled on the first call with each entry's Tipo in table order; the
// returned span points into it and stays valid for the rest of the program. TiposRecibo() gives
// HC, RC, NC, TC.
template <const auto& tabela>
std::span<const char* const> Tipos()
{
    static const auto tipos = [] {
        // Sized from the table itself, so adding an entry needs no count changed here.
        std::array<const char*, std::size(tabela)> r{};
        for (size_t i = 0; i < r.size(); ++i)
            r[i] = tabela[i].Tipo;
        return r;
    }();
    return tipos;
}

} // namespace

// Each Corpo function searches only its own kind's table; the same type, such as 16, gives a
// different body in the declaration, previous-year and capital-gains export kinds.
bool CatalogoLayouts::CorpoDeclaracao(const std::string& tipo, Layout& corpo)
{
    return Procurar(TabelaDeclaracao, tipo, corpo);
}

bool CatalogoLayouts::CorpoAnoAnterior(const std::string& tipo, Layout& corpo)
{
    return Procurar(TabelaAnoAnterior, tipo, corpo);
}

bool CatalogoLayouts::CorpoRecibo(const std::string& tipo, Layout& corpo)
{
    return Procurar(TabelaRecibo, tipo, corpo);
}

bool CatalogoLayouts::CorpoVariacaoCambial(const std::string& tipo, Layout& corpo)
{
    return Procurar(TabelaVariacaoCambial, tipo, corpo);
}

bool CatalogoLayouts::CorpoVolo(const std::string& tipo, Layout& corpo)
{
    return Procurar(TabelaVolo, tipo, corpo);
}

// Kinds with a single record layout have no type table; these functions return that one body.
Layout CatalogoLayouts::LayoutGateway() { return GatewayLayout; }
Layout CatalogoLayouts::LayoutRecepcao() { return RecepcaoLayout; }
// All five fields are C text; the monthly-tax importer reads CL_MES with Inteiro and converts
// CL_VALOR's text itself. TRegistroCarneLeaoTXT adds these fields only for the monthly-tax kind.
Layout CatalogoLayouts::LayoutCarneLeao() { return CarneLeaoLayout; }
// TRegistroAtividadeRuralTXT adds these fields only for the rural kind; every one is C text.
Layout CatalogoLayouts::LayoutAtividadeRural() { return AtividadeRuralLayout; }

// Each list follows its table's order rather than numeric order; the declaration list has 41
// types, with 17 and 18 after 26.
std::span<const char* const> CatalogoLayouts::TiposDeclaracao() { return Tipos<TabelaDeclaracao>(); }
std::span<const char* const> CatalogoLayouts::TiposAnoAnterior() { return Tipos<TabelaAnoAnterior>(); }
std::span<const char* const> CatalogoLayouts::TiposRecibo() { return Tipos<TabelaRecibo>(); }
std::span<const char* const> CatalogoLayouts::TiposVariacaoCambial() { return Tipos<TabelaVariacaoCambial>(); }
std::span<const char* const> CatalogoLayouts::TiposVolo() { return Tipos<TabelaVolo>(); }
