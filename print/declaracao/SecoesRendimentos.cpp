// Identification, income and tax paid.
#include <functional>

#include <QString>

#include "model/comum/IdDeclaracao.h"
#include "model/declaracao/DeclaracaoCompleta.h"
#include "model/identificacao/Contribuinte.h"
#include "model/rendexclusiva/RendTribExclusiva.h"
#include "model/rendimpostopago/RendImpostoPago.h"
#include "model/rendisentos/RendIsentosNaoTributaveis.h"
#include "model/rendpf/RendimentoPFExterior.h"
#include "model/rendpj/RendPJ.h"
#include "model/resumos/CalculosTransporte.h"
#include "model/texto/Utf8.h"
#include "model/util/Formatador.h"
#include "print/declaracao/SecoesDeclaracao.h"
#include "print/relatorio/Montagem.h"
#include "print/relatorio/TextosRelatorio.h"

using namespace Montagem;
using TextosRelatorio::Dinheiro;

namespace SecoesDeclaracao {

namespace {

// A caption at x followed by its values on the same line.
void Par(Bloco& linha, double x, const std::string& rotulo, std::initializer_list<std::string> valores)
{
    // The caption sits at x with width 0. Each value then follows the previous cell, so several
    // values print one after another on the line, as the phone's area code and number do.
    linha.celulas.push_back(Texto(rotulo, x, 0, EstiloTexto::Rotulo));
    for (const std::string& valor : valores) linha.celulas.push_back(Texto(valor, Celula::Seguir, 0, EstiloTexto::Valor));
}

// A caption, the table code and its description wrapping beside it.
Bloco LinhaTabela(const std::string& rotulo, const ElementoTabela& elemento)
{
    // The code sits in a 12-wide cell at x 40. The description starts at x 54, two units past the
    // code's end, and wraps by word.
    return Linha({Texto(rotulo, 0), Texto(elemento.GetCodigo(), 40, 12, EstiloTexto::Valor),
                  Texto(elemento.GetDescricao(), 54, 0, EstiloTexto::Valor, Alinhamento::Esquerda, Quebra::Palavra)});
}

// Lines of caption and value, a guard around each value.
struct LinhaGuardada {
    // The caption that prints is also the key passed to CamposEmBranco::Ler.
    std::string rotulo;
    // The value is produced only when this callback is called, so reading the model value is left
    // to Ler.
    std::function<double()> valor;
};

std::vector<Bloco> Guardadas(const std::vector<LinhaGuardada>& linhas, CamposEmBranco& campos)
{
    std::vector<Bloco> blocos;
    for (const LinhaGuardada& linha : linhas)
        blocos.push_back(LinhaValor(linha.rotulo, campos.Ler(linha.rotulo, [&] { return Dinheiro(linha.valor()); })));
    return blocos;
}

// Full PJ table: payer name wrapping by character, CPF/CNPJ, then four right-aligned amounts for
// income, official social security, withheld tax and 13th salary.
const std::vector<Coluna> kColunasPJ = {
    {0, 54, Alinhamento::Esquerda, Quebra::Caractere}, {55, 32},
    {88, 27, Alinhamento::Direita}, {116, 26, Alinhamento::Direita},
    {143, 27, Alinhamento::Direita}, {171, 26, Alinhamento::Direita},
};
// The simplified table keeps only income and withheld tax, so its columns are wider.
const std::vector<Coluna> kColunasPJSimplificada = {
    {0, 70, Alinhamento::Esquerda, Quebra::Caractere}, {72, 36},
    {112, 40, Alinhamento::Direita}, {156, 40, Alinhamento::Direita},
};
// Month, then seven right-aligned amount columns; the last one ends at 169 + 27 = 196.
const std::vector<Coluna> kColunasPF = {
    {0, 12}, {13, 26, Alinhamento::Direita}, {39, 26, Alinhamento::Direita}, {65, 26, Alinhamento::Direita},
    {91, 26, Alinhamento::Direita}, {117, 26, Alinhamento::Direita}, {143, 26, Alinhamento::Direita},
    {169, 27, Alinhamento::Direita},
};
// Row m of the monthly table is labelled kMeses[m], January first.
const char* const kMeses[] = {"JAN", "FEV", "MAR", "ABR", "MAI", "JUN", "JUL", "AGO", "SET", "OUT", "NOV", "DEZ"};

}  // namespace

std::string Capitalizar(const std::string& texto)
{
    // Lowercases the whole text, then uppercases only its first character, so "AVENIDA PAULISTA"
    // becomes "Avenida paulista". Working on QString handles accented letters too.
    QString t = QString::fromStdString(texto).toLower();
    if (!t.isEmpty()) t[0] = t[0].toUpper();
    return t.toStdString();
}

std::string FormatarCep(const std::string& cep)
{
    // An empty CEP stays empty, with no separators added.
    if (cep.empty()) return cep;
    // Positions count code points, not UTF-8 bytes.
    std::u32string t = Utf8::Codigos(cep);
    // The dash goes in first so the later dot, inserted lower in the string, is placed by the
    // original positions. "12345678" becomes "12345-678" and then "12.345-678". A shorter CEP
    // takes the dash at its end, so "123" gives "123-" and then "12.3-".
    t.insert(std::min<size_t>(5, t.size()), 1, U'-');
    t.insert(std::min<size_t>(2, t.size()), 1, U'.');
    return Utf8::DeCodigos(t);
}

Secao Identificacao(const IdDeclaracao& id, const Contribuinte& contribuinte, const std::string& reciboAnterior)
{
    const Endereco& endereco = contribuinte.GetEndereco();
    const bool exterior = endereco.EhExterior();
    std::vector<Bloco> blocos = {Titulo(TituloIdentificacao, false), Traco()};

    Bloco linha;
    // CPF and name share the first row, with the name at x 60.
    Par(linha, 0, "CPF: ", {id.GetCPFFormatado()});
    Par(linha, 60, "Nome: ", {id.GetNome()});
    blocos.push_back(linha);

    // linha is reset before each row because Par appends to whatever the line already holds.
    linha = {};
    Par(linha, 0, "Data de nascimento: ", {TextosRelatorio::Data(contribuinte.GetDataNascimento())});
    Par(linha, 60, "Título Eleitoral: ", {contribuinte.GetTituloEleitoral()});
    blocos.push_back(linha);

    linha = {};
    Par(linha, 0, "Endereço: ", {Capitalizar(endereco.GetTipoLogradouro()) + " " + endereco.GetLogradouro()});
    Par(linha, 122, "Número: ", {endereco.GetNumero()});
    Par(linha, 150, "Complemento: ", {endereco.GetComplemento()});
    blocos.push_back(linha);

    linha = {};
    Par(linha, 0, "Bairro/Distrito: ", {endereco.GetBairro()});
    // For an address abroad, the city text replaces the table municipality and the exterior code
    // replaces the UF. The country code is also added at x 168.
    Par(linha, 60, "Município: ", {exterior ? endereco.GetCidade() : endereco.GetMunicipio().GetDescricao()});
    Par(linha, 135, exterior ? "Cód. Ext.: " : "UF: ",
        {exterior ? endereco.GetCodigoExterior() : endereco.GetUF().GetCodigo()});
    if (exterior) Par(linha, 168, "País:", {endereco.GetCodigoPais()});
    blocos.push_back(linha);

    linha = {};
    // The same CEP formatting is applied to a foreign ZIP, so it also gets the dot and dash.
    Par(linha, 0, exterior ? "ZIP:" : "CEP: ", {FormatarCep(endereco.GetCEP())});
    // Area code and number print as two values, one after the other.
    Par(linha, 60, exterior ? "DDI/Telefone: " : "DDD/Telefone: ", {endereco.GetDDDFone(), endereco.GetNumeroFone()});
    Par(linha, 130, exterior ? "DDI/Fax: " : "DDD/Fax: ", {endereco.GetDDDFax(), endereco.GetNumeroFax()});
    blocos.push_back(linha);

    linha = {};
    Par(linha, 0, "Correio eletrônico(e-mail): ", {endereco.GetEmail()});
    blocos.push_back(linha);

    // Occupation nature and main occupation each print as a table code followed by its wrapped
    // description.
    blocos.push_back(LinhaTabela("Natureza da ocupação: ", contribuinte.GetNaturezaOcupacao()));
    blocos.push_back(LinhaTabela("Ocupação principal: ", contribuinte.GetOcupacaoPrincipal()));

    linha = {};
    const uint8_t retificadora = id.GetRetificadora();
    // A Retificadora value of 1 prints SIM, 0 prints NÃO, and any other value prints blank. The
    // previous receipt prints only for 1.
    Par(linha, 0, "Retificadora? ", {retificadora == 1 ? "SIM" : retificadora == 0 ? "NÃO" : ""});
    if (retificadora == 1) Par(linha, 60, "Número do recibo da declaração anterior: ", {reciboAnterior});
    blocos.push_back(linha);
    return Quadro(std::move(blocos));
}

Secao RendimentosPJ(const std::vector<const RendPJ*>& rendimentos, const TotaisPJ& totais, bool dependentes,
                    bool simplificada)
{
    const char* titulo = dependentes ? TituloRendJuridicaDep : TituloRendJuridica;
    if (rendimentos.empty()) return SemInformacoes(titulo, dependentes ? "Sem Informações" : "Sem informações");

    // The header, rows and totals below all choose between the two layouts on the same flag, so
    // their cell counts match the chosen columns.
    const std::vector<Coluna>& colunas = simplificada ? kColunasPJSimplificada : kColunasPJ;
    std::vector<Bloco> cabeca = {
        Titulo(titulo), Traco(),
        Linha({Texto("CNPJ/CPF da principal fonte pagadora: ", 0),
               Texto(Formatador::FormatarCpfCnpj(totais.principalFonte), Celula::Seguir, 0, EstiloTexto::Valor)}),
        simplificada ? Cabecas(colunas, {"NOME DA FONTE PAGADORA", "CNPJ/CPF", "RENDIMENTOS", "IMPOSTO NA FONTE"})
                     : Cabecas(colunas, {"NOME DA FONTE PAGADORA", "CNPJ/CPF", "REND. RECEBIDOS\nDE PES. JURÍDICA",
                                         "CONTR. PREVID.\nOFICIAL", "IMPOSTO NA FONTE", "13º SALÁRIO"}),
        Traco()};
    std::vector<Unidade> linhas;
    for (const RendPJ* r : rendimentos) {
        std::vector<Bloco> blocos;
        // A dependant's row opens with the beneficiary's CPF line, which keeps it in one unit with
        // that dependant's payer row.
        if (dependentes)
            blocos.push_back(Linha({Texto("CPF do dependente: ", 0),
                                    Texto(Formatador::FormatarCpfCnpj(r->GetCpfBeneficiario()), Celula::Seguir, 0,
                                          EstiloTexto::ValorLista)}));
        // Row cells follow the header order: payer name, the model's formatted CPF/CNPJ, then the
        // amounts.
        blocos.push_back(simplificada
                             ? Colunas(colunas, {r->GetNomeFontePagadora(), r->GetCGCCPFFormatado(),
                                                 Dinheiro(r->GetRendimentoPJ()), Dinheiro(r->GetImpostoRetidoFonte())})
                             : Colunas(colunas, {r->GetNomeFontePagadora(), r->GetCGCCPFFormatado(),
                                                 Dinheiro(r->GetRendimentoPJ()), Dinheiro(r->GetPrevidenciaOficial()),
                                                 Dinheiro(r->GetImpostoRetidoFonte()), Dinheiro(r->GetDecimoTerceiro())}));
        linhas.push_back(UmaUnidade(std::move(blocos)));
    }
    std::vector<Bloco> pe = {Traco()};
    // The totals come from TotaisPJ, not from the rows, and the CNPJ/CPF cell of the total row is
    // blank.
    pe.push_back(simplificada ? Colunas(colunas, {"TOTAL", "", Dinheiro(totais.rendimentos), Dinheiro(totais.retido)},
                                        EstiloTexto::Valor)
                              : Colunas(colunas, {"TOTAL", "", Dinheiro(totais.rendimentos), Dinheiro(totais.previdencia),
                                                  Dinheiro(totais.retido), Dinheiro(totais.decimoTerceiro)},
                                        EstiloTexto::Valor));
    return Lista(std::move(cabeca), std::move(linhas), std::move(pe), false);
}

Secao RendimentosPF(const std::vector<const RendimentoPFExterior*>& meses, const TotaisPF& totais, bool dependentes,
                    const std::vector<std::string>& cpfsDependentes)
{
    // Unlike the other lists, this box always prints, even with no months; it then shows twelve
    // rows holding only the month name.
    std::vector<Bloco> blocos = {
        Titulo(dependentes ? TituloRendFisicaDep : TituloRendFisica), Traco(),
        Cabecas(kColunasPF, {"MÊS", "PESSOA FÍSICA", "EXTERIOR", "PREVIDÊNCIA\nOFICIAL", "DEPENDENTES",
                             "PENSÃO\nALIMENTÍCIA", "LIVRO CAIXA", "CARNÊ-LEÃO\nDarf pago\ncód. 0190"}),
        Traco()};
    for (int m = 0; m < 12; ++m) {
        // meses is indexed by month. A shorter vector or a null entry leaves that month's amounts
        // blank, and entries past the twelfth are never read.
        const RendimentoPFExterior* r = m < static_cast<int>(meses.size()) ? meses[m] : nullptr;
        if (!r) {
            // Only the month cell is given, so the amount columns print nothing.
            blocos.push_back(Colunas(kColunasPF, {kMeses[m]}));
            continue;
        }
        blocos.push_back(Colunas(kColunasPF, {kMeses[m], Dinheiro(r->GetRendPF()), Dinheiro(r->GetRendExterior()),
                                              Dinheiro(r->GetPrevidenciaOficial()), Dinheiro(r->GetDeducaoDependentes()),
                                              Dinheiro(r->GetPensaoAlimenticia()), Dinheiro(r->GetLivroCaixa()),
                                              Dinheiro(r->GetCarneLeao())}));
    }
    blocos.push_back(Traco());
    // The totals are taken from TotaisPF and printed in value style.
    blocos.push_back(Colunas(kColunasPF,
                             {"TOTAL", Dinheiro(totais.pessoaFisica), Dinheiro(totais.exterior), Dinheiro(totais.previdencia),
                              Dinheiro(totais.dependentes), Dinheiro(totais.pensao), Dinheiro(totais.livroCaixa),
                              Dinheiro(totais.carneLeao)},
                             EstiloTexto::Valor));
    // Only the dependants' box lists the CPFs, one per line, after the totals.
    if (dependentes) {
        blocos.push_back(Cabeca("CPF dos dependentes"));
        for (const std::string& cpf : cpfsDependentes)
            blocos.push_back(Linha({Texto(Formatador::FormatarCpfCnpj(cpf), 0, 0, EstiloTexto::ValorLista)}));
    }
    return Quadro(std::move(blocos));
}

Secao Isentos(const RendIsentosNaoTributaveis& i, CamposEmBranco& campos)
{
    // A blank description for other exempt income prints as "Outros". That same text is also this
    // row's key for campos.
    const std::string outros = i.GetIsentoDescricao().empty() ? "Outros" : i.GetIsentoDescricao();
    std::vector<Bloco> blocos = {Titulo(TituloIsentos), Traco()};
    // The rows keep this fixed order, ending with CalcularTotal. Each caption is a campos key, and
    // each value is read from the model only through its callback.
    for (Bloco& bloco : Guardadas(
             {
                 {"Bolsa de Estudo e Pesquisa, desde que Não Represente Vantagem ao Doador e não Caracterize "
                  "Contraprestação de Serviço",
                  [&] { return i.GetIsentoBolsa(); }},
                 {"Capital das Apólices de Seguro ou Pecúlio Pago por Morte do Segurado, Prêmio de Seguro Restituído em "
                  "Qualquer Caso e \nPecúlio recebido de entidades de previdência privada em decorrência de morte ou "
                  "invalidez permanente",
                  [&] { return i.GetIsentoPeculio(); }},
                 {"Indenizações por rescisão de contrato de trabalho, inclusive a título de PDV, e por acidente de "
                  "trabalho e FGTS",
                  [&] { return i.GetIsentoIndenizacao(); }},
                 {"Lucro na alienação de bens e/ou direitos de pequeno valor ou do único imóvel e redução do ganho de "
                  "capital",
                  [&] { return i.CalcularGCIsento(); }},
                 {"Lucros e dividendos recebidos", [&] { return i.GetIsentoLucros(); }},
                 {"Parcela isenta correspondente à atividade rural", [&] { return i.CalcularResultadoNaoTributavelAR(); }},
                 {"Parcela isenta de proventos de aposentadoria, reserva remunerada, reforma e pensão de declarantes "
                  "com 65 anos ou mais",
                  [&] { return i.GetIsentoAposentadoria(); }},
                 {"Pensão, proventos de aposentadoria ou reforma por moléstia grave ou aposentadoria ou reforma por "
                  "acidente em serviço",
                  [&] { return i.GetIsentoPensao(); }},
                 {"Rendimentos de cadernetas de poupança e letras hipotecárias", [&] { return i.GetIsentoPoupanca(); }},
                 {"Rendimento de Sócio ou Titular de Microempresa ou Empresa de Pequeno Porte Optante pelo Simples, "
                  "Exceto Pro Labore,\nAluguéis e Serviços Prestados",
                  [&] { return i.GetIsentoSocio(); }},
                 {"Transferências patrimoniais - doações, heranças, meações e dissolução da sociedade conjugal ou "
                  "unidade familiar",
                  [&] { return i.GetIsentoPatrimonio(); }},
                 {outros, [&] { return i.GetIsentoOutros(); }},
                 {"Rendimentos isentos e não-tributáveis dos dependentes", [&] { return i.GetTotalIsentoDependentes(); }},
                 {"TOTAL", [&] { return i.CalcularTotal(); }},
             },
             campos))
        blocos.push_back(std::move(bloco));
    return Quadro(std::move(blocos));
}

Secao Exclusiva(double decimoTerceiroTitular, const RendTribExclusiva& e)
{
    // As in the exempt box, an empty description prints as "Outros".
    const std::string outros = e.GetDescricaoOutros().empty() ? "Outros" : e.GetDescricaoOutros();
    // These values print directly, without campos, so they always show the model values. The
    // holder's 13th salary comes from the caller, not from e.
    return Quadro({
        Titulo(TituloExclusiva), Traco(),
        LinhaValor("Décimo terceiro salário", Dinheiro(decimoTerceiroTitular)),
        LinhaValor("Ganhos de capital na alienação de bens e/ou direitos", Dinheiro(e.ObterGanhoCapital())),
        LinhaValor("Ganhos de capital na alienação de bens, direitos e aplicações financeiras adquiridos em moeda "
                   "estrangeira",
                   Dinheiro(e.ObterGanhoCapitalBensMoedaEstrangeira())),
        LinhaValor("Ganhos de capital na alienação de moeda estrangeira em espécie",
                   Dinheiro(e.ObterGanhoCapitalEspecieMoedaEstrangeira())),
        LinhaValor("Ganhos líquidos em renda variável (bolsas de valores, de mercadorias, de futuros e assemelhadas)",
                   Dinheiro(e.ObterGanhoLiquidoRendaVariavel())),
        LinhaValor("Rendimentos de aplicações financeiras", Dinheiro(e.GetRendAplicacoesFinanceiras())),
        LinhaValor(outros, Dinheiro(e.GetOutros())),
        LinhaValor("13º salário recebido pelos dependentes", Dinheiro(e.ObterDecimoTerceiroDependentes())),
        LinhaValor("Rendimentos sujeitos à tributação exclusiva/definitiva dos dependentes, exceto 13º salário",
                   Dinheiro(e.ObterRendDependentesExceto13())),
        LinhaValor("TOTAL", Dinheiro(e.CalcularTotal())),
    });
}

Secao ImpostoPago(DeclaracaoCompleta& declaracao, CamposEmBranco& campos)
{
    // Each campos key here is the exact caption that prints on the line below.
    const std::string complementar =
        campos.Ler("Imposto Complementar: ", [&] { return Dinheiro(declaracao.GetImpostoComplementar()); });
    const std::string exterior =
        campos.Ler("Imposto Pago no Exterior: ", [&] { return Dinheiro(declaracao.GetImpostoPagoExterior()); });
    // Both values sit on one line. The complementary tax is right-aligned in x 40 to 76, and the
    // tax paid abroad uses the shared value column XValor.
    return Quadro({Titulo(TituloImpostoPago), Traco(),
                   Linha({Texto("Imposto Complementar: ", 0), Texto(complementar, 40, 36, EstiloTexto::Valor, Alinhamento::Direita),
                          Texto("Imposto Pago no Exterior: ", 100),
                          Texto(exterior, XValor, LarguraValor, EstiloTexto::Valor, Alinhamento::Direita)})});
}

Secao DemaisRendimentos(const RendImpostoPago& r, bool dependentes, CamposEmBranco& campos)
{
    // The title, the captions and the getters all switch together on dependentes.
    std::vector<Bloco> blocos = {Titulo(dependentes ? TituloDemaisDependentes : TituloDemaisTitular), Traco()};
    // The captions are campos keys, so their exact text matters. The dependants' last caption ends
    // with a space that the holder's lacks, which keeps the two keys distinct.
    const std::vector<LinhaGuardada> linhas =
        dependentes
            ? std::vector<LinhaGuardada>{
                  {"Total dos rendimentos tributáveis recebidos de pessoa física/exterior",
                   [&] { return r.GetRendTribPFImpPagoDependentes(); }},
                  {"Carnê-leão e imposto complementar (mensalão)", [&] { return r.GetImpComplementarPFImpPagoDependentes(); }},
                  {"Rendimentos isentos e não-tributáveis", [&] { return r.GetRendTribIsenNTribDependentes(); }},
                  {"13º salário recebido (rendimento sujeito à tributação exclusiva/definitiva)",
                   [&] { return r.GetRendTribExcl13Dependentes(); }},
                  {"Rendimentos sujeitos à tributação exclusiva/definitiva exceto 13º salário ",
                   [&] { return r.GetRendTribExclDependentes(); }}}
            : std::vector<LinhaGuardada>{
                  {"Total dos rendimentos tributáveis recebidos de pessoa física/exterior",
                   [&] { return r.GetRendTribPFImpPago(); }},
                  {"Carnê-leão e imposto complementar (mensalão)", [&] { return r.GetImpComplementarPFImpPago(); }},
                  {"Rendimentos isentos e não-tributáveis", [&] { return r.GetRendTribIsenNTribPFImpPago(); }},
                  {"13º salário recebido (rendimento sujeito à tributação exclusiva/definitiva)",
                   [&] { return r.GetRendTribExcl13Titular(); }},
                  {"Rendimentos sujeitos à tributação exclusiva/definitiva exceto 13º salário",
                   [&] { return r.GetRendTribExclPFImpPago(); }}};
    // Guardadas returns one caption-and-value line per entry, in the order listed above.
    for (Bloco& bloco : Guardadas(linhas, campos)) blocos.push_back(std::move(bloco));
    return Quadro(std::move(blocos));
}

Secao Transportes(const CalculosTransporte& t)
{
    using TextosRelatorio::Valor;
    // Transport values are formatted with TextosRelatorio::Valor rather than Dinheiro and bypass
    // campos. The subtotals are read from the calculation object, not added here.
    return Quadro({
        Titulo(TituloTransportes), Traco(),
        Cabeca("RENDIMENTO TRIBUTÁVEL"),
        LinhaValor("Resultado tributável da atividade rural", Valor(t.GetResultadoTributavelAR())),
        Cabeca("RENDIMENTOS ISENTOS E NÃO-TRIBUTÁVEIS"),
        LinhaValor("Parcela isenta correspondente à atividade rural", Valor(t.GetResultadoNaoTributavelAR())),
        LinhaValor("Parcela isenta proveniente de ganhos de capital", Valor(t.GetGanhoCapitalIsento())),
        LinhaValor("Parcela isenta proveniente de ganhos de capital moeda estrangeira", Valor(t.GetVariacaoCambialIsentoBens())),
        LinhaValor("Subtotal", Valor(t.GetSubtotalIsentos())),
        Cabeca("RENDIMENTOS SUJEITOS À TRIBUTAÇÃO EXCLUSIVA/DEFINITIVA"),
        LinhaValor("Ganhos de capital na alienação de bens e/ou direitos ", Valor(t.GetGanhoCapitalExclusivo())),
        LinhaValor("Ganhos de capital na alienação de bens, direitos e aplicações financeiras adquiridos em moeda "
                   "estrangeira",
                   Valor(t.GetVariacaoCambialExclusivoBens())),
        LinhaValor("Ganhos de capital na alienação de moeda estrangeira em espécie",
                   Valor(t.GetVariacaoCambialExclusivoEspecie())),
        LinhaValor("Ganhos líquidos em renda variável", Valor(t.GetGanhoLiquidoRendaVariavel())),
        LinhaValor("Subtotal", Valor(t.GetSubtotalExclusivos())),
    });
}

}  // namespace SecoesDeclaracao
