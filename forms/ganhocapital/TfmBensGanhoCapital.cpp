/*
 * Read-only views of imported capital gains, one base class and three kinds of asset. The base
 * asks its recuperar_ callback for the items of a declaration and lists them. It keeps each item's
 * pointer at the index given to its row, so MostrarItem can hand the chosen item to the subclass's
 * PreencherItem. Shared builders create the buyer, apuração and tax-calculation labels on pages
 * the subclass adds. PreencherComum fills them and shows either the lump-sum panel or the
 * installment panel. Each subclass constructor adds its pages in a fixed order, and its
 * PreencherItem enables tabs by those same indexes.
 */
#include "forms/ganhocapital/TfmBensGanhoCapital.h"

#include <QFormLayout>
#include <QVBoxLayout>

#include "model/fachada/IFachadaKIRU.h"
#include "model/ganhocapital/BemImovelGanhoCapital.h"
#include "model/ganhocapital/BemMovelGanhoCapital.h"
#include "model/ganhocapital/BemParticipacaoSocietariaGanhoCapital.h"
#include "model/util/Formatador.h"
#include "widgets/TBevelLabel.h"
#include "widgets/TXStringGrid.h"

namespace {

// TfmBensImoveis::AntesDeListar shows this notice before its list is filled.
const char* kTituloAviso = "Importação do Demonstrativo de Ganhos de Capital";
const char* kTextoAviso =
    "O  Demonstrativo de Ganhos de Capital deve ser preenchido por meio do programa VOLO 2004 (VOLO2004) e, em "
    "seguida, feita a importação para esta declaração. O programa VOLO2004 pode ser obtido gratuitamente nas "
    "unidades da Fiscora e na Internet.\n\tAtenção: No caso de ganho de capital decorrente da alienação de bens ou "
    "direitos e da liquidação ou resgate de aplicações financeiras, adquiridos em moeda estrangeira, e alienação de "
    "moeda estrangeira em espécie, use a opção Ganhos de Capital - Moeda Estrangeira.";

}  // namespace

TfmBensGanhoCapital::TfmBensGanhoCapital(const QString& titulo, const QString& coluna, Recuperar recuperar)
    : TFrameExtrato(titulo, coluna, ImportacaoGanhoCapital), recuperar_(std::move(recuperar))
{
}

void TfmBensGanhoCapital::Listar(const IdDeclaracaoPtr& id)
{
    // A new listing replaces the iterator and empties itens_, so no pointer from an earlier
    // listing remains.
    iterador_ = recuperar_(Fachada(), id);
    itens_.clear();
    // A null or empty result leaves the list empty.
    if (!iterador_ || iterador_->Quantidade() == 0) return;
    for (BemGanhoCapital* bem = iterador_->Primeiro(); bem; bem = iterador_->Proximo(bem)) {
        // The row's index is the item's position before push_back. Example: the first item gets 0
        // and the second 1, matching itens_[0] and itens_[1].
        AdicionarLinha(bem->GetNumeroItem(), TextoLista(*bem), static_cast<int>(itens_.size()));
        itens_.push_back(bem);
    }
}

void TfmBensGanhoCapital::MostrarItem(int indice)
{
    // An index outside the list, such as -1, fills nothing.
    if (indice < 0 || indice >= static_cast<int>(itens_.size())) return;
    PreencherItem(*itens_[static_cast<size_t>(indice)]);
}

QFormLayout* TfmBensGanhoCapital::MontarAdquirente(QWidget* pagina)
{
    QFormLayout* grupo = Grupo(pagina, "Adquirente");
    lNome_ = Campo(grupo, "Nome");
    lCpfCnpj_ = Campo(grupo, "CPF/CNPJ");
    return grupo;
}

void TfmBensGanhoCapital::MontarApuracao(QWidget* pagina)
{
    QFormLayout* grupo = Grupo(pagina, "Apuração");
    lAlienacao_ = Campo(grupo, "Valor de Alienação (R$)");
    lCusto_ = Campo(grupo, "Custo de Aquisição");
    lApuracaoResultado1 = Campo(grupo, "Ganho de capital - Resultado 1");
}

void TfmBensGanhoCapital::MontarCalculo(QWidget* pagina)
{
    // pnUnico_ holds the lump-sum calculation and pnPrazo the installment one; PreencherComum
    // shows exactly one of them.
    pnUnico_ = Painel(pagina);
    QFormLayout* grupo = Grupo(pnUnico_, "Cálculo do Imposto");
    lGanho_ = Campo(grupo, "Ganho de Capital");
    lAliquota_ = Campo(grupo, "Alíquota");
    lDevido_ = Campo(grupo, "Imposto Devido em Reais");
    lPago_ = Campo(grupo, "Imposto Pago em Reais");
    lIsento_ = Campo(grupo, "Rendimento Isento e Não-Tributável");
    lExclusivo_ = Campo(grupo, "Rendimento Sujeito à Tributação Exclusiva");
    pnPrazo = Painel(pagina);
    pnPrazo->setObjectName("pnPrazo");
    QFormLayout* prazo = Grupo(pnPrazo, "Alienação a prazo");
    lIsentoPrazo_ = Campo(prazo, "Rendimento Isento e Não-Tributável");
    lExclusivoPrazo_ = Campo(prazo, "Rendimento Sujeito à Tributação Exclusiva");
    // One month column followed by five value columns, in the order PreencherGradeCalculoPrazo
    // writes them.
    sgCalculo = Grade(pnPrazo, 6,
                      {"Mês", "Valor Recebido em Reais", "Percentual de Diferimento (%)", "Ganho de Capital Resultado 3",
                       "Imposto Devido (Res. 3 x 15% )", "Imposto Pago em Reais"});
    sgCalculo->setObjectName("sgCalculo");
    // The grid is disabled, so it only displays values.
    sgCalculo->setEnabled(false);
}

void TfmBensGanhoCapital::PreencherComum(BemGanhoCapital& bem, const char* textoSim)
{
    // Tab 0 is always Identificação, the first page each subclass adds.
    HabilitarAba(0, bem.GetIndFichaIdentif());
    Mostrar(lNome_, Texto(bem.GetNomeAdquirente()));
    Mostrar(lCpfCnpj_, CpfCnpj(bem.GetCGCCPFAdquirente()));
    // The word used for yes comes from the caller: "Sim" for real estate and "SIM" for the others.
    Mostrar(lPrazo, SimNao(bem.GetIndAlienacaoPrazo(), textoSim));
    Mostrar(lAlienacao_, Valor(bem.GetAlienacao()));
    Mostrar(lCusto_, Valor(bem.GetCusto()));
    Mostrar(lApuracaoResultado1, Valor(bem.GetResultado1()));

    // With an installment sale the monthly grid and its own exempt and exclusive fields are shown;
    // otherwise the lump-sum figures are.
    const bool prazo = bem.GetIndFichaPrazo();
    pnPrazo->setVisible(prazo);
    pnUnico_->setVisible(!prazo);
    if (prazo) {
        Mostrar(lIsentoPrazo_, Valor(bem.GetIsento()));
        Mostrar(lExclusivoPrazo_, Valor(bem.GetExclusivo()));
        PreencherGradeCalculoPrazo(bem);
    } else {
        Mostrar(lGanho_, Valor(bem.GetGanhoCapital()));
        // The rate is shown as fixed text, not read from the item.
        Mostrar(lAliquota_, "15%");
        Mostrar(lDevido_, Valor(bem.GetImpostoDevido()));
        Mostrar(lPago_, Valor(bem.GetImpostoPago()));
        Mostrar(lIsento_, Valor(bem.GetIsento()));
        Mostrar(lExclusivo_, Valor(bem.GetExclusivo()));
    }
}

void TfmBensGanhoCapital::PreencherGradeCalculoPrazo(BemGanhoCapital& bem)
{
    TXStringGrid& grade = *sgCalculo;
    // 14 rows: the header in row 0, months 1 to 12 in rows 1 to 12 and totals in row 13.
    grade.SetRowCount(14);
    const auto& meses = bem.GetColecaoCPGC();
    for (int mes = 1; mes <= 12; ++mes) {
        const auto& m = meses.RecuperarPorMes(mes);
        grade.SetCells(0, mes, NomeMesAbreviado(mes));
        const double valores[] = {m.GetRecebido(), m.GetPercentDiferimento(), m.GetGanhoCapital(), m.GetImpostoDevido(),
                                  m.GetImpostoPago()};
        // Column c + 1 takes valores[c]: received in column 1 through tax paid in column 5.
        for (int c = 0; c < 5; ++c) grade.SetCells(c + 1, mes, Valor(valores[c]));
    }
    // In the totals row the deferral percentage column 2 is left unwritten; columns 1, 3, 4 and 5
    // are filled.
    grade.SetCells(0, 13, "Totais");
    grade.SetCells(1, 13, Valor(bem.GetTotalRecebidoPrazo()));
    grade.SetCells(4, 13, Valor(bem.GetImpostoDevido()));
    grade.SetCells(5, 13, Valor(bem.GetImpostoPago()));
    auto* imovel = dynamic_cast<BemImovelGanhoCapital*>(&bem);
    // Only real estate has a Resultado 3 total; for any other item the cast gives null and the
    // capital gain is shown instead.
    grade.SetCells(3, 13, Valor(imovel ? imovel->GetResultado3() : bem.GetGanhoCapital()));
}

// ---- Real estate: Identificação, Apuração, Redução, Cálculo do Imposto.

TfmBensImoveis::TfmBensImoveis()
    : TfmBensGanhoCapital("Ganhos de Capital - Bens Imóveis", "Relação de bens imóveis alienados",
                          [](IFachadaKIRU& f, const IdDeclaracaoPtr& id) { return f.RecuperarBensImoveisGanhoCapital(id); })
{
    // Pages are Identificação 0, Apuração 1, Redução 2 and Cálculo do Imposto 3, the indexes
    // PreencherItem enables.
    QWidget* identificacao = AdicionarPagina("Identificação");
    MontarAdquirente(identificacao);
    QFormLayout* imovel = Grupo(identificacao, "Dados do Imóvel");
    lEspecificacao_ = Campo(imovel, "Especificação");
    lLogradouro_ = Campo(imovel, "Rua, Avenida, Praça, etc.");
    lNumero_ = Campo(imovel, "Número");
    lComplemento_ = Campo(imovel, "Complemento");
    lBairro_ = Campo(imovel, "Bairro");
    lCEP_ = Campo(imovel, "CEP");
    lMunicipio_ = Campo(imovel, "Município");
    lUF_ = Campo(imovel, "UF");
    QFormLayout* operacao = Grupo(identificacao, "Dados da Operação");
    lDescricao_ = Campo(operacao, "Descrição");
    lAquisicao_ = Campo(operacao, "Data de Aquisição");
    lDataAlienacao_ = Campo(operacao, "Data de Alienação");
    lValorAlienacao_ = Campo(operacao, "Valor de Alienação (R$)");
    lPrazo = Campo(operacao, "A alienação foi a prazo?");

    QWidget* apuracao = AdicionarPagina("Apuração");
    MontarApuracao(apuracao);
    // This panel is shown only for exchange operations; PreencherItem decides it from the
    // operation's description.
    pnPermuta = Painel(apuracao);
    pnPermuta->setObjectName("pnPermuta");
    lCustoPermuta_ = Campo(Grupo(pnPermuta, "Custo de Aquisição da Torna"), "Custo de Aquisição da Torna");

    QWidget* reducao = AdicionarPagina("Redução");
    QFormLayout* unica = Grupo(reducao, "Redução");
    lPassivel_ = Campo(unica, "Valor Passível de Redução - Resultado 1");
    lPercentual_ = Campo(unica, "Percentual de Redução");
    pnReducaoDiferida = Painel(reducao);
    sgReducaoDiferida = Grade(pnReducaoDiferida, 4,
                              {"Coeficiente custo / total (%)", "Valor passível de redução", "Percentual de redução (%)",
                               "Valor de redução"});
    sgReducaoDiferida->setObjectName("sgReducaoDiferida");
    // This untitled group sits below both reduction layouts and is filled in either case.
    QFormLayout* resultado = Grupo(reducao, QString());
    lValorReducao_ = Campo(resultado, "Valor de Redução");
    lResultado2_ = Campo(resultado, "Ganho de Capital - Resultado 2");

    MontarCalculo(AdicionarPagina("Cálculo do Imposto"));
}

void TfmBensImoveis::AntesDeListar() { ExibirAviso(this, kTituloAviso, kTextoAviso); }

void TfmBensImoveis::PreencherItem(BemGanhoCapital& item)
{
    // The static cast holds because this class's recuperar_ lists real-estate items.
    auto& bem = static_cast<BemImovelGanhoCapital&>(item);
    PreencherComum(bem, "Sim");
    HabilitarAba(1, bem.GetIndFichaApuracao());
    HabilitarAba(2, bem.GetIndFichaReducao());
    // The calculation tab opens for an installment sale even when the calculation flag is off.
    HabilitarAba(3, bem.GetIndFichaPrazo() || bem.GetIndFichaCalculo());
    Mostrar(lEspecificacao_, Texto(bem.GetDescricaoBem()));
    Mostrar(lLogradouro_, Texto(bem.GetEnderecoLogradouro()));
    Mostrar(lNumero_, Texto(bem.GetEnderecoNumero()));
    Mostrar(lComplemento_, Texto(bem.GetEnderecoComplemento()));
    Mostrar(lBairro_, Texto(bem.GetEnderecoBairro()));
    Mostrar(lCEP_, Texto(bem.GetEnderecoCEP()));
    Mostrar(lMunicipio_, Texto(bem.GetEnderecoMunicipio()));
    Mostrar(lUF_, Texto(bem.GetEnderecoUF()));
    Mostrar(lDescricao_, Texto(bem.GetDescricaoOperacao()));
    Mostrar(lAquisicao_, Data(bem.GetDataAquisicao()));
    Mostrar(lDataAlienacao_, Data(bem.GetDataAlienacao()));
    Mostrar(lValorAlienacao_, Valor(bem.GetAlienacao()));
    // The match ignores case because the text is upper-cased first. Example: "Permuta com torna"
    // contains "PERMUTA", so the panel is shown.
    pnPermuta->setVisible(Texto(bem.GetDescricaoOperacao()).toUpper().contains("PERMUTA"));
    Mostrar(lCustoPermuta_, Valor(bem.GetCustoPermuta()));

    const auto& reducoes = bem.GetColecaoReducao();
    const bool unica = bem.GetIndReducaoUnica();
    pnReducaoDiferida->setVisible(!unica);
    // A single reduction shows the form group that holds lPassivel_; several reductions show the
    // grid instead.
    lPassivel_->parentWidget()->setVisible(unica);
    if (reducoes.Quantidade() > 0) {
        if (unica) {
            const auto* primeira = reducoes.Obter(0);
            // For a single reduction the amount open to reduction is the item's Resultado 1, and
            // the percentage and value come from the first entry only.
            Mostrar(lPassivel_, Valor(bem.GetResultado1()));
            Mostrar(lPercentual_, Valor(primeira->GetPercentualReducao()) + "%");
            Mostrar(lValorReducao_, Valor(primeira->GetReducao()));
        } else {
            // One extra row for the header: entry i goes in row i + 1, so three reductions make
            // four rows.
            sgReducaoDiferida->SetRowCount(reducoes.Quantidade() + 1);
            for (int i = 0; i < reducoes.Quantidade(); ++i) {
                const auto* r = reducoes.Obter(i);
                sgReducaoDiferida->SetCells(0, i + 1, Valor(r->GetCoeficienteCusto()) + "%");
                sgReducaoDiferida->SetCells(1, i + 1, Valor(r->GetPassivelReducao()));
                sgReducaoDiferida->SetCells(2, i + 1, Valor(r->GetPercentualReducao()) + "%");
                sgReducaoDiferida->SetCells(3, i + 1, Valor(r->GetReducao()));
            }
            // The total reduction comes from the item, not from adding up the grid.
            Mostrar(lValorReducao_, Valor(bem.GetTotalReducaoDiferida()));
        }
        Mostrar(lResultado2_, Valor(bem.GetResultado2()));
    }
    // Without an installment sale Resultado 2 is written even when the item has no reductions.
    if (!bem.GetIndFichaPrazo()) Mostrar(lResultado2_, Valor(bem.GetResultado2()));
}

// ---- Movable assets: Identificação, Apuração, Cálculo do Imposto.

TfmBensMoveis::TfmBensMoveis()
    : TfmBensGanhoCapital("Ganhos de Capital - Bens Móveis", "Relação de bens móveis alienados",
                          [](IFachadaKIRU& f, const IdDeclaracaoPtr& id) { return f.RecuperarBensMoveisGanhoCapital(id); })
{
    // Pages are Identificação 0, Apuração 1 and Cálculo do Imposto 2; there is no Redução page, so
    // the calculation tab is index 2 here.
    QWidget* identificacao = AdicionarPagina("Identificação");
    MontarAdquirente(identificacao);
    QFormLayout* movel = Grupo(identificacao, "Especificação do móvel e dados da operação");
    lEspecificacao_ = Campo(movel, "Especificação");
    lDescricao_ = Campo(movel, "Descrição");
    lAquisicao_ = Campo(movel, "Data de Aquisição");
    lDataAlienacao_ = Campo(movel, "Data de Alienação");
    lValorAlienacao_ = Campo(movel, "Valor de Alienação (R$)");
    lPrazo = Campo(movel, "A alienação foi a prazo?");
    MontarApuracao(AdicionarPagina("Apuração"));
    MontarCalculo(AdicionarPagina("Cálculo do Imposto"));
}

void TfmBensMoveis::PreencherItem(BemGanhoCapital& item)
{
    // Movable items are read through the type they share with real estate, which holds the
    // description, dates and sale value.
    auto& bem = static_cast<BemComumImovelMovelGanhoCapital&>(item);
    PreencherComum(bem, "SIM");
    HabilitarAba(1, bem.GetIndFichaApuracao());
    // The calculation tab opens for an installment sale or when the calculation flag is set.
    HabilitarAba(2, bem.GetIndFichaPrazo() || bem.GetIndFichaCalculo());
    Mostrar(lEspecificacao_, Texto(bem.GetDescricaoBem()));
    Mostrar(lDescricao_, Texto(bem.GetDescricaoOperacao()));
    Mostrar(lAquisicao_, Data(bem.GetDataAquisicao()));
    Mostrar(lDataAlienacao_, Data(bem.GetDataAlienacao()));
    Mostrar(lValorAlienacao_, Valor(bem.GetAlienacao()));
}

// ---- Shareholdings: Identificação, Custo de Aquisição, Apuração, Cálculo do Imposto.

TfmBensParticipacoes::TfmBensParticipacoes()
    : TfmBensGanhoCapital("Ganhos de Capital - Participações Societárias",
                          "Relação de participações societárias alienadas",
                          [](IFachadaKIRU& f, const IdDeclaracaoPtr& id) {
                              return f.RecuperarBensParticipacaoSocietariaGanhoCapital(id);
                          })
{
    // Pages are Identificação 0, Custo de Aquisição 1, Apuração 2 and Cálculo do Imposto 3.
    QWidget* identificacao = AdicionarPagina("Identificação");
    MontarAdquirente(identificacao);
    QFormLayout* sociedade = Grupo(identificacao, "Especificação da participação societária");
    lSociedade_ = Campo(sociedade, "Nome da sociedade");
    lCNPJ_ = Campo(sociedade, "CNPJ da sociedade");
    lCidade_ = Campo(sociedade, "Município");
    lUF_ = Campo(sociedade, "UF");
    QFormLayout* operacao = Grupo(identificacao, "Dados da Operação");
    lDataAlienacao_ = Campo(operacao, "Data de Alienação");
    lValorAlienacao_ = Campo(operacao, "Valor de Alienação (R$)");
    lPrazo = Campo(operacao, "A alienação foi a prazo?");

    QWidget* custo = AdicionarPagina("Custo de Aquisição");
    sgCustoAquisicao = Grade(custo, 4,
                             {"Espécie de Participação Societária", "Quantidade de quotas/ ações alienadas",
                              "Custo médio pond. unitário em Reais", "Custo total de aquisição em Reais"});
    sgCustoAquisicao->setObjectName("sgCustoAquisicao");
    // The total sits in an untitled group below the cost grid.
    lTotalCusto_ = Campo(Grupo(custo, QString()), "Total do custo de aquisição em Reais");

    MontarApuracao(AdicionarPagina("Apuração"));
    MontarCalculo(AdicionarPagina("Cálculo do Imposto"));
}

// Shareholdings are listed by company name.
QString TfmBensParticipacoes::TextoLista(BemGanhoCapital& bem) const
{
    return Texto(static_cast<BemParticipacaoSocietariaGanhoCapital&>(bem).GetNomeSociedade());
}

void TfmBensParticipacoes::PreencherItem(BemGanhoCapital& item)
{
    auto& bem = static_cast<BemParticipacaoSocietariaGanhoCapital&>(item);
    PreencherComum(bem, "SIM");
    HabilitarAba(1, bem.GetIndFichaCusto());
    HabilitarAba(2, bem.GetIndFichaApuracao());
    HabilitarAba(3, bem.GetIndFichaPrazo() || bem.GetIndFichaCalculo());
    Mostrar(lSociedade_, Texto(bem.GetNomeSociedade()));
    // The company's CNPJ is shown through Formatador rather than as plain text.
    Mostrar(lCNPJ_, QString::fromStdString(Formatador::FormatarCnpj(bem.GetCNPJSociedade())));
    Mostrar(lCidade_, Texto(bem.GetCidadeSociedade()));
    Mostrar(lUF_, Texto(bem.GetSiglaUF()));
    Mostrar(lDataAlienacao_, Data(bem.GetDataAlienacao()));
    Mostrar(lValorAlienacao_, Valor(bem.GetAlienacao()));

    const auto& custos = bem.GetColecaoCAGC();
    if (custos.Quantidade() > 0) {
        // One extra row for the header: entry i goes in row i + 1.
        sgCustoAquisicao->SetRowCount(custos.Quantidade() + 1);
        for (int i = 0; i < custos.Quantidade(); ++i) {
            const auto* c = custos.Obter(i);
            sgCustoAquisicao->SetCells(0, i + 1, Texto(c->GetDescricaoEspecie()));
            sgCustoAquisicao->SetCells(1, i + 1, QString::number(c->GetQuantidadeAlienada()));
            // The weighted unit cost is shown through Valor4 after conversion to double.
            sgCustoAquisicao->SetCells(2, i + 1, Valor4(static_cast<double>(c->GetValorPonderado())));
            sgCustoAquisicao->SetCells(3, i + 1, Valor(c->GetValorCusto()));
        }
        // The total cost shown is the item's GetCusto, the same value the Apuração page shows as
        // cost of acquisition.
        Mostrar(lTotalCusto_, Valor(bem.GetCusto()));
    }
}
