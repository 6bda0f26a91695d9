/*
 * Lays out the delivery receipt as framed sections: the title block, the declarant's
 * identification, the values with either restitution or installment details, the receipt number
 * with the transmission stamp and, for a late delivery, the fine notification. The field readers
 * turn missing fields into blanks or zero, so a record without a field still prints. Par and
 * Pares2 fix the caption and value columns that every section shares. Which parts appear depends
 * on whether rc and nc are present and on reciboNomeCompleto, which withholds the signature line
 * and the notification's values.
 */
#include "print/recibo/SecoesRecibo.h"

#include <algorithm>

#include "exchange/records/TRegistroTXT.h"
#include "model/comum/ClasseNumeroRecibo.h"
#include "model/texto/Utf8.h"
#include "model/util/Formatador.h"
#include "model/util/TClasseStr.h"
#include "print/declaracao/SecoesDeclaracao.h"
#include "print/relatorio/Montagem.h"

namespace SecoesRecibo {

namespace {

using namespace Montagem;

std::string Campo(const TRegistroTXT& registro, const std::string& nome)
{
    // A missing field reads as an empty string and a present one is trimmed, so callers never test
    // for presence.
    return registro.PossuiCampo(nome) ? std::string(Utf8::Aparar(registro.ObterCampo(nome).GetConteudo())) : "";
}

double Decimal(const TRegistroTXT& registro, const std::string& nome)
{
    // A missing field counts as zero, and Valor formats that as an amount, so absent amounts print
    // as zero rather than blank.
    return registro.PossuiCampo(nome) ? registro.ObterCampo(nome).GetComoDecimal() : 0;
}

std::string Valor(const TRegistroTXT& registro, const std::string& nome)
{
    return Formatador::FormatarValor(Decimal(registro, nome));
}

// Pairs of digits separated by ".".
Bloco Par(const std::string& rotulo, const std::string& valor, double x = 0, double largura = 46)
{
    // Caption at x with the given width, and the value starting one unit past it, wrapping by
    // word. With the defaults the value starts at 47, the same column Pares2 uses for its first
    // value.
    return Linha({Texto(rotulo, x, largura), Texto(valor, x + largura + 1, 0, EstiloTexto::Valor, Alinhamento::Esquerda,
                                                   Quebra::Palavra)});
}

// Two caption/value pairs on one line.
Bloco Pares2(const std::string& r1, const std::string& v1, const std::string& r2, const std::string& v2)
{
    // Columns: the first caption at 0 with width 46, the first value from 47 for 52, the second
    // caption from 100 for 40, and the second value from 141.
    return Linha({Texto(r1, 0, 46), Texto(v1, 47, 52, EstiloTexto::Valor), Texto(r2, 100, 40),
                  Texto(v2, 141, 0, EstiloTexto::Valor)});
}

std::string DataHora(const TRegistroTXT& rc, bool comHora)
{
    // Joins day, month and year as stored, without padding; the time is appended only when comHora
    // is set.
    std::string texto = Campo(rc, "DIAREC") + "/" + Campo(rc, "MESREC") + "/" + Campo(rc, "ANOREC");
    if (comHora) texto += " " + Campo(rc, "HORAREC") + ":" + Campo(rc, "MINREC") + ":" + Campo(rc, "SEGREC");
    return texto;
}

std::vector<std::string> Carimbo(const TRegistroTXT& rc)
{
    const std::string aplicacao = Campo(rc, "IN_APLIC_TRANSM");
    const std::string agente = Campo(rc, "COD_AG_TRANSMISSOR");
    std::string primeira;
    // The first stamp line depends on IN_APLIC_TRANSM and, for value 2, on whether the agent code
    // is 999. Any other value leaves that line empty, while the other three lines still print.
    if (aplicacao == "1")
        primeira = "    Declaração recebida via Internet ";
    else if (aplicacao == "2" && agente == "999")
        primeira = "  Declaração recebida via Internet " + Campo(rc, "APLIC_TRANSMISSAO");
    else if (aplicacao == "2")
        primeira = "Declaração recebida via Internet " + Campo(rc, "APLIC_TRANSMISSAO") + agente;
    // The fourth line is the RC signature, indented by 18 blanks.
    return {primeira, "     pelo Agente Receptor ZELNOR", "       em " + DataHora(rc, false) + " às " + Campo(rc, "HORAREC") + ":" +
                                                        Campo(rc, "MINREC") + ":" + Campo(rc, "SEGREC"),
            std::string(18, ' ') + Campo(rc, "ASSINATURA")};
}

std::string Assinatura(const TRegistroTXT& rc)
{
    const std::string ni = Campo(rc, "NI_ASSINATURA_DECL");
    // Eleven or fourteen characters are punctuated as a CPF or CNPJ inside the sentence. Any other
    // value prints as it is, and an empty one is skipped by Recibo.
    if (ni.size() == 11 || ni.size() == 14)
        return "ESTA DECLARAÇÃO FOI ASSINADA COM O CERTIFICADO DIGITAL DO NI " + TClasseStr::PontuarCpfCnpj(ni);
    return ni;
}

std::string TextoLegal(const std::string& multa)
{
    return "A entrega da Declaração de Ajuste Anual do Imposto de Renda de Pessoa Física fora do prazo enseja a "
           "aplicação da multa de um por cento ao mês ou fração de atraso, sobre o imposto de renda devido, ainda que "
           "integralmente pago, ressalvados os valores mínimo (R$165,74) e máximo (20% do imposto devido), fixados em "
           "lei.\n\nFica o contribuinte acima identificado, com base nos arts. 790 e 964 do Decreto nº 3.000, de 26 de "
           "março de 1999 (Regulamento do Imposto de Renda - RIR/99), e nos arts. 9º, caput, 11 e 23, caput, III e § "
           "2º, III, do Decreto nº 70.235, de 6 de março de 1972, com as alterações dadas pelos art. 1º da Lei nº "
           "8.748, de 9 de dezembro de 1993, e art. 67 da Lei nº 9532, de 10 de dezembro de 1997, e art. 10 da Medida "
           "Provisória nº 232, de 30 de dezembro de 2004, notificado a recolher, no prazo de trinta dias, contado do "
           "recebimento desta notificação (data da entrega da declaração), a importância de " +
           multa +
           ", correspondente à multa por atraso na entrega da Declaração de Rendimentos do exercício de 2005, "
           "ano-calendário de 2004.\n\nCaso o contribuinte não concorde com o presente lançamento, poderá impugná-lo "
           "no prazo de trinta dias, contado do recebimento desta notificação, em petição dirigida ao Delegado da "
           "Fiscora de Julgamento, protocolizada na unidade da Secretaria da Fiscora de sua jurisdição (arts. 14 a 16 "
           "do do Decreto nº 70.235, de 1972, com as alterações dadas pelos art. 1º da Lei nº 8.748, de 1993, art. 67 "
           "da Lei nº 9.532, de 1997, e art. 10 da Medida Provisória nº 232, de 2004).";
}

// The notification's captions, and its values when `nc` is given (else the values are blank
// and the legal text and the officer are left out).
Secao Notificacao(const TRegistroTXT& dr, const TRegistroTXT& rc, const TRegistroTXT* nc, const std::string& cpf,
                  const std::string& recibo)
{
    // The generator runs only when nc is set, so the lambdas below that dereference nc never run
    // on a null pointer. Without nc every value is an empty string.
    auto valor = [&](auto&& gerar) { return nc ? std::string(gerar()) : std::string(); };
    // The months come from QT_MESES, truncated to an int, and are 0 without nc.
    const int meses = nc ? static_cast<int>(Decimal(*nc, "QT_MESES")) : 0;
    const std::string multa = valor([&] { return "R$" + Valor(*nc, "VR_MULTA"); });
    std::vector<Bloco> blocos{
        Titulo("NOTIFICAÇÃO DE LANÇAMENTO", false),
        Traco(),
        Par("Nome do declarante", valor([&] { return Campo(dr, "NM_NOME "); })),
        Pares2("CPF do declarante", valor([&] { return cpf; }), "EXERC", valor([] { return "2005"; })),
        Pares2("LOCAL/MUNICÍPIO", valor([&] { return Campo(dr, "NM_MUNICIP"); }), "A.-CALEND.", valor([] { return "2004"; })),
        Pares2("DATA/HORA ENTREGA DEC.", valor([&] { return DataHora(rc, true); }), "Nº RECIBO ENTREGA DEC.",
               valor([&] { return recibo; })),
        Par("CÓD. NOTIFICAÇÃO", valor([&] { return CodigoNotificacao(Campo(*nc, "NR_DISTRIBUICAO")); })),
        Traco(),
        Linha({Texto("DEMONSTRATIVO DE APURAÇÃO DA MULTA POR ATRASO NA ENTREGA (ressalvados os valores mínimo e máximo "
                     "fixado em lei)",
                     0, 0, EstiloTexto::Titulo, Alinhamento::Esquerda, Quebra::Palavra)}),
        Par("Data da entrega da Declaração", valor([&] { return DataHora(rc, false); }), 0, 80),
        Par("Quantidade de meses/fração de atraso", valor([&] { return std::to_string(meses); }), 0, 80),
        Par("Imposto Devido", valor([&] { return "R$" + Valor(dr, "VR_IMPDEV"); }), 0, 80),
        Par("Multa", valor([&] { return DemonstracaoMulta(Decimal(dr, "VR_IMPDEV"), meses); }), 0, 80),
        Par("Multa por Atraso na Entrega da Declaração a pagar", multa, 0, 80),
        Traco(),
        Titulo("CRÉDITO TRIBUTÁRIO APURADO", false),
        Par("VALORES EM REAIS", ""),
        Par("Multa por Atraso na Entrega da Declaração", multa, 0, 80),
        Traco(),
    };
    // The legal text and the officer's three lines need the NC fields, so they are added only when
    // nc is set.
    if (nc) {
        // NR_CARGO equal to 1 selects the auditor caption; any other value, including a missing
        // field, selects the technician caption.
        const std::string cargo = Campo(*nc, "NR_CARGO") == "1" ? "AUDITOR FISCAL DA FISCORA - MATRÍCULA Nº"
                                                                : "TÉCNICO DA FISCORA - MATRÍCULA Nº";
        blocos.push_back(Linha({Texto(TextoLegal(multa), 0, 0, EstiloTexto::Rotulo, Alinhamento::Esquerda, Quebra::Palavra)}));
        blocos.push_back(Linha({Texto(Campo(*nc, "NM_DELEGADO"), 0)}));
        blocos.push_back(Linha({Texto(cargo + " " + Campo(*nc, "NM_MATRIC_DELEGADO"), 0)}));
        blocos.push_back(Linha({Texto(Campo(*nc, "TP_DELEGACIA") + " " + Campo(*nc, "NM_UA"), 0)}));
    }
    Secao secao = Quadro(std::move(blocos));
    // The frame is set on the first unit after Quadro has built the section; the receipt's other
    // sections leave that flag as Quadro sets it.
    secao.unidades.front().moldura = true;
    return secao;
}

}  // namespace

std::string NumeroRecibo(const std::string& hash)
{
    return ClasseNumeroRecibo::Formatar(hash);
}

std::string NumeroReciboSemDV(const std::string& hash)
{
    return ClasseNumeroRecibo::EmPares(hash);
}

std::string DemonstracaoMulta(double impostoDevido, int meses)
{
    // Months above 20 are capped, so the rate never exceeds 20%. A tax of 600 with 25 months gives
    // 600 x 20% and a fine of 600 * 20 / 100 = 120.
    const int limitado = std::min(meses, 20);
    return Formatador::FormatarValor(impostoDevido) + " x " + std::to_string(limitado) +
           "% = R$" + Formatador::FormatarValor(limitado * impostoDevido / 100);
}

std::string CodigoNotificacao(const std::string& distribuicao)
{
    // Only codes longer than twelve characters are split: 12345678901234 becomes 123456789012-34,
    // and shorter codes print as they are.
    return distribuicao.size() > 12 ? distribuicao.substr(0, 12) + "-" + distribuicao.substr(12) : distribuicao;
}

DocumentoRelatorio Recibo(const RegistrosRecibo& r, const std::string& cpfFormatado)
{
    // r.dr must be set, since it is dereferenced here. rc and nc may be null and only drop the
    // parts that need them.
    const TRegistroTXT& dr = *r.dr;
    DocumentoRelatorio documento;
    documento.nome = cpfFormatado + "-Recibo-KIRU 2005";
    documento.numerarPaginas = false;
    // IN_COMPLETA chooses between the complete and the simplified title of the header's last line.
    const bool completa = dr.ObterCampo("IN_COMPLETA").GetComoBooleano();

    std::vector<Bloco> cabecalho{
        Linha({Texto("IMPOSTO DE RENDA - PESSOA FÍSICA", 0, 0, EstiloTexto::Titulo, Alinhamento::Centro)}),
        Linha({Texto("MINISTÉRIO KALVOR", 0, 0, EstiloTexto::Titulo, Alinhamento::Centro)}),
        Linha({Texto("SECRETARIA DA FISCORA", 0, 0, EstiloTexto::Titulo, Alinhamento::Centro)}),
        Linha({Texto("EXERCÍCIO 2005", 0, 0, EstiloTexto::Titulo, Alinhamento::Centro)}),
        Linha({Texto("Ano-Calendário 2004", 0, 0, EstiloTexto::Rotulo, Alinhamento::Centro)}),
        Linha({Texto(std::string("RECIBO DE ENTREGA DA DECLARAÇÃO DE ") +
                         (completa ? "AJUSTE ANUAL COMPLETA" : "AJUSTE ANUAL SIMPLIFICADA"),
                     0, 0, EstiloTexto::Titulo, Alinhamento::Centro)}),
    };
    documento.secoes.push_back(Quadro(std::move(cabecalho)));

    documento.secoes.push_back(Quadro({
        Titulo("IDENTIFICAÇÃO DO DECLARANTE", false),
        Traco(),
        Pares2("CPF do declarante", cpfFormatado, "Declaração é retificadora?",
               dr.ObterCampo("IN_RETIFICADORA").GetComoBooleano() ? "SIM" : "NÃO"),
        Par("Nome do declarante", Campo(dr, "NM_NOME ")),
        Par("Endereço", r.tipoLogradouro + " " + Campo(dr, "NM_LOGRA")),
        Pares2("Número", Campo(dr, "NR_NUMERO"), "Complemento", Campo(dr, "NM_COMPLEM")),
        Pares2("Bairro/Distrito", Campo(dr, "NM_BAIRRO"), "CEP", SecoesDeclaracao::FormatarCep(Campo(dr, "NR_CEP"))),
        Pares2("Município", Campo(dr, "NM_MUNICIP"), "UF", Campo(dr, "SG_UF")),
        Pares2("Telefone", Campo(dr, "NR_DDD_TELEFONE") + " " + Campo(dr, "NR_TELEFONE"), "FAX",
               Campo(dr, "NR_DDD_FAX") + " " + Campo(dr, "NR_FAX")),
        Par("Correio Eletrônico", Campo(dr, "NM_EMAIL")),
    }));

    // The values block has an empty title line. The totals always print, and a missing field
    // prints as zero.
    std::vector<Bloco> valores{
        Titulo(""),  // the block has no title, only "(Valores em Reais)"
        Traco(),
        LinhaValor("TOTAL RENDIMENTOS TRIBUTÁVEIS", Valor(dr, "VR_TOTTRIB")),
        LinhaValor("IMPOSTO DEVIDO", Valor(dr, "VR_IMPDEV")),
        LinhaValor("IMPOSTO A RESTITUIR", Valor(dr, "VR_IMPREST")),
        LinhaValor("SALDO DO IMPOSTO A PAGAR", Valor(dr, "VR_IMPPAGAR")),
        LinhaValor("GANHO DE CAPITAL - MOEDA EM ESPÉCIE", Valor(dr, "VR_VCMOEDAEST")),
    };
    // Restitution details take precedence: the installment block prints only when there is nothing
    // to restitute and there are at least two quotas.
    if (Decimal(dr, "VR_IMPREST") > 0) {
        valores.push_back(Traco());
        valores.push_back(Cabeca("RESTITUIÇÃO"));
        valores.push_back(Pares2("CÓDIGO DO BANCO", Campo(dr, "NR_BANCO"), "AGÊNCIA BANCÁRIA", Campo(dr, "NR_AGENCIA ")));
    } else if (Decimal(dr, "NR_QUOTAS") >= 2) {
        valores.push_back(Traco());
        valores.push_back(Cabeca("PARCELAMENTO  (Vencimento da 1ª quota em 29/04/2005)"));
        valores.push_back(Pares2("NÚMERO DE QUOTAS", Campo(dr, "NR_QUOTAS"), "VALOR DA QUOTA", Valor(dr, "VR_QUOTA")));
    }
    // The signature sentence needs the RC record and a receipt found under the full name.
    if (r.rc && r.reciboNomeCompleto) {
        const std::string assinatura = Assinatura(*r.rc);
        if (!assinatura.empty()) valores.push_back(Linha({Texto(assinatura, 0, 0, EstiloTexto::Titulo)}));
    }
    documento.secoes.push_back(Quadro(std::move(valores)));

    // The number is printed twice, once with its check digits and once in pairs without them, both
    // derived from the header's hash.
    std::vector<Bloco> numero{Linha({Texto("Número do Recibo:  ", 0, 40, EstiloTexto::Titulo),
                                     Texto(NumeroRecibo(r.hash), 41, 60, EstiloTexto::Valor),
                                     Texto(NumeroReciboSemDV(r.hash), 110, 0, EstiloTexto::Valor)}),
                              Linha({Texto("Este número deve ser informado para retificar a declaração e para acompanhar "
                                           "o seu processamento na página da Secretaria da Fiscora.",
                                           0, 0, EstiloTexto::Rotulo, Alinhamento::Esquerda, Quebra::Palavra)})};
    // The four stamp lines print only when an RC record was read.
    if (r.rc)
        for (const std::string& linha : Carimbo(*r.rc)) numero.push_back(Linha({Texto(linha, 0, 0, EstiloTexto::Valor)}));
    documento.secoes.push_back(Quadro(std::move(numero)));

    // The notification needs both records. With a receipt found only under the short name, nc is
    // passed as null, so the code line stays blank and the notification prints its captions alone.
    if (r.rc && r.nc) {
        const TRegistroTXT* nc = r.reciboNomeCompleto ? r.nc : nullptr;
        const std::string codigo = nc ? CodigoNotificacao(Campo(*nc, "NR_DISTRIBUICAO")) : "";
        documento.secoes.push_back(Quadro({Traco(),
                                           Par("CÓDIGO DA NOTIFICAÇÃO DE MULTA POR ATRASO NA ENTREGA DA DECLARAÇÃO", codigo, 0, 120),
                                           Traco()}));
        // The notification takes the receipt number with check digits, the same text shown in the
        // number section.
        documento.secoes.push_back(Notificacao(dr, *r.rc, nc, cpfFormatado, NumeroRecibo(r.hash)));
    }
    return documento;
}

}  // namespace SecoesRecibo
