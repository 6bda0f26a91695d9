/*
 * Shows the items of the imported foreign-currency statement, read-only. The base's Listar gets an
 * iterator from the Recuperar callback that each subclass passes to its constructor. It adds one
 * list row per item and keeps the item pointers in the same order, so MostrarItem can pass the
 * selected row's item to the subclass's PreencherItem. Each subclass builds its pages once in its
 * constructor with the Montar* helpers and keeps the returned label and grid pointers in structs;
 * each selection refills them with the matching Preencher* helper. The foreign-cash sheet instead
 * pages through one currency's sales with four buttons.
 */
#include "forms/variacaocambial/TfmVarCambial.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>

#include "model/fachada/IFachadaKIRU.h"
#include "model/variacaocambial/Especie.h"
#include "model/variacaocambial/VariacaoCambialMEstrangeira.h"
#include "model/variacaocambial/VariacaoCambialMista.h"
#include "model/variacaocambial/VariacaoCambialReais.h"
#include "widgets/TBevelLabel.h"
#include "widgets/TXStringGrid.h"
#include "widgets/TLayoutFluido.h"

namespace {

// The three operation sheets share kTitulo and kColuna; the foreign-cash sheet passes its own
// texts.
const char* kTitulo = "Moeda Estrangeira - Bens, Direitos e Aplicações Financeiras";
const char* kColuna = "Relação de bens, direitos ou aplicações financeiras";

// Eight titles for the eight-column grid of MontarApuracaoReais: the date, then the seven parcel
// values in the order PreencherApuracaoReais fills them.
const QStringList kTitulosReais = {"Data do recebimento, liquid. ou resgate", "Valor da parcela recebida",
                                   "Custo de aquisição ou valor original", "\nGanho de capital 1",
                                   "Valor da redução (apurado à parte se houver)", "\nGanho de capital 2",
                                   "\nImposto devido", "\nImposto pago"};
// Ten titles for the ten-column grid of MontarApuracaoDolar: the date, then nine parcel values;
// the fifth title heads column 4, the quotation column that PreencherApuracaoDolar rewrites.
const QStringList kTitulosDolar = {"Data do recebimento, liquid. ou resgate", "\nValor da parcela recebida US$",
                                   "Custo de aquisição ou valor original US$", "\nGanho de capital 1 US$",
                                   "\nCotação US$/R$", "\nGanho de capital 1 R$",
                                   "Valor da redução (apurado à parte se houver)R$", "\nGanho de capital 2 R$",
                                   "\nImposto devido R$", "\nImposto pago R$"};

}  // namespace

// The callback is stored and called on every Listar, so the sheet reads whatever declaration it is
// given each time.
TfmVarCambial::TfmVarCambial(const QString& titulo, const QString& coluna, Recuperar recuperar)
    : TFrameExtrato(titulo, coluna, ImportacaoMoedaEstrangeira), recuperar_(std::move(recuperar))
{
}

void TfmVarCambial::Listar(const IdDeclaracaoPtr& id)
{
    iterador_ = recuperar_(Fachada(), id);
    itens_.clear();
    // A null iterator or one with zero items leaves itens_ empty, so every later MostrarItem index
    // is ignored.
    if (!iterador_ || iterador_->Quantidade() == 0) return;
    for (VariacaoCambial* item = iterador_->Primeiro(); item; item = iterador_->Proximo(item)) {
        // posicao is read before push_back, so it is the index the item will take in itens_.
        // NumeroLista gets posicao + 1, so the first item is passed 1.
        const int posicao = static_cast<int>(itens_.size());
        AdicionarLinha(NumeroLista(*item, posicao + 1), TextoLista(*item), posicao);
        itens_.push_back(item);
    }
}

// The position is ignored here; the item's own number is shown, so rows need not be numbered 1, 2,
// 3.
int TfmVarCambial::NumeroLista(VariacaoCambial& item, int) const { return item.GetNumeroItem(); }

void TfmVarCambial::MostrarItem(int indice)
{
    // A negative or too-large index does nothing, and the pages keep what the previous item
    // showed.
    if (indice < 0 || indice >= static_cast<int>(itens_.size())) return;
    PreencherItem(*itens_[static_cast<size_t>(indice)]);
}

TfmVarCambial::Identificacao TfmVarCambial::MontarIdentificacao(
    QWidget* pagina, const std::vector<std::pair<QString, QStringList>>& grupos, const QString& pergunta)
{
    // Value-initialised, so every label pointer starts null before its field is created.
    Identificacao c{};
    QFormLayout* adquirente = Grupo(pagina, "Adquirente");
    c.nome = Campo(adquirente, "Nome");
    c.numero = Campo(adquirente, "CPF/CNPJ");
    QFormLayout* bem = Grupo(pagina, "Dados do Bem, Direito ou Aplicação Financeira");
    c.especificacao = Campo(bem, "Especificação");
    c.endereco = Campo(bem, "Endereço do imóvel");
    QFormLayout* operacao = Grupo(pagina, "Dados da Operação");
    c.descricao = Campo(operacao, "Descrição");
    c.aquisicao = Campo(operacao, "Data de Aquisição");
    c.alienacao = Campo(operacao, "Data de Alienação");
    // The prestação question text differs between the sheets, so the caller supplies it.
    c.prestacao = Campo(operacao, pergunta);
    // Each group becomes one titled form, and its labels are appended to c.valores in order. With
    // {{"A",{x,y}},{"B",{z,w}}}, valores holds x, y, z, w, and PreencherIdentificacao must receive
    // its values in that same order.
    for (const auto& [titulo, rotulos] : grupos) {
        QFormLayout* grupo = Grupo(pagina, titulo);
        for (const QString& rotulo : rotulos) c.valores.push_back(Campo(grupo, rotulo));
    }
    return c;
}

void TfmVarCambial::PreencherIdentificacao(const Identificacao& c, const IdentificacaoVC& id,
                                           const std::vector<double>& valores)
{
    Mostrar(c.nome, Texto(id.GetNomeAdquirente()));
    // The adquirente number goes through CpfCnpj, the dates through Data, and the prestação flag
    // through SimNao.
    Mostrar(c.numero, CpfCnpj(id.GetNumeroAdquirente()));
    Mostrar(c.especificacao, Texto(id.GetDescricaoBem()));
    Mostrar(c.endereco, Texto(id.GetEnderecoBem()));
    Mostrar(c.descricao, Texto(id.GetDescricaoOperacao()));
    Mostrar(c.aquisicao, Data(id.GetDataAquisicao()));
    Mostrar(c.alienacao, Data(id.GetDataAlienacao()));
    Mostrar(c.prestacao, SimNao(id.GetIndicadorPrestacao()));
    // Values pair with c.valores by position and the loop stops at the shorter list: a missing
    // value leaves its label untouched and an extra value is dropped.
    for (size_t i = 0; i < valores.size() && i < c.valores.size(); ++i) Mostrar(c.valores[i], Valor(valores[i]));
}

TfmVarCambial::ApuracaoReais TfmVarCambial::MontarApuracaoReais(QWidget* pagina)
{
    ApuracaoReais a{};
    // Two panels share the page: pnUnico holds one set of totals and pnPrazo a parcel grid;
    // PreencherApuracaoReais makes exactly one of them visible.
    a.pnUnico = Painel(pagina);
    QFormLayout* grupo = Grupo(a.pnUnico, QString());
    // Seven labels, in the order of the values array in PreencherApuracaoReais.
    for (const char* rotulo : {"Valor da Alienação, Liquidação ou Resgate (R$)", "Custo de Aquisição ou Valor Original (R$)",
                               "Ganho de capital 1 em Reais", "Valor da Redução (R$)", "Ganho de capital 2 em Reais",
                               "Imposto devido (R$)", "Imposto pago (R$)"})
        a.campos.push_back(Campo(grupo, rotulo));
    a.pnPrazo = Painel(pagina);
    // Eight columns, the date plus seven values, titled by kTitulosReais.
    a.grade = Grade(a.pnPrazo, 8, kTitulosReais);
    return a;
}

void TfmVarCambial::PreencherApuracaoReais(const ApuracaoReais& a, const ApuracaoVCReal& ap, bool prestacao)
{
    // A true prestacao shows the parcel grid; false shows the single totals panel.
    a.pnPrazo->setVisible(prestacao);
    a.pnUnico->setVisible(!prestacao);
    if (!prestacao) {
        const double valores[] = {ap.GetAlienacao(),    ap.GetAquisicao(),          ap.GetGanhoCapital1(),
                                  ap.GetTotalReducao(), ap.GetGanhoCapital2(),      ap.GetTotalImpostoDevido(),
                                  ap.GetTotalImpostoPago()};
        // The array has seven entries and MontarApuracaoReais makes seven labels; the loop relies
        // on these counts matching.
        for (size_t i = 0; i < a.campos.size(); ++i) Mostrar(a.campos[i], Valor(valores[i]));
        return;
    }
    const auto& prazos = ap.GetColecaoPrazoVCReal();
    // One LinhaPrazo per parcel: its receipt date and seven values, in the order of grid columns 1
    // to 7.
    std::vector<LinhaPrazo> linhas;
    for (int i = 0; i < prazos.Quantidade(); ++i) {
        const PrazoVC* p = prazos.Obter(i);
        linhas.push_back({p->GetDataRecebimentoParcela(),
                          {p->GetRecebidoParcela(), p->GetCustoParcela(), p->GetGanhoCapital1Parcela(),
                           p->GetReducaoParcela(), p->GetGanhoCapital2Parcela(), p->GetImpostoDevidoParcela(),
                           p->GetImpostoPagoParcela()}});
    }
    // The totals row uses the statement's sums for received, cost, reduction and tax, plus the
    // item's own capital gains 1 and 2, in column order.
    PreencherPrazo(*a.grade, linhas,
                   {Valor(ap.GetTotalRecebidoParcelas()), Valor(ap.GetTotalCustoParcelas()), Valor(ap.GetGanhoCapital1()),
                    Valor(ap.GetTotalReducao()), Valor(ap.GetGanhoCapital2()), Valor(ap.GetTotalImpostoDevido()),
                    Valor(ap.GetTotalImpostoPago())},
                   ap.GetIndFichaAjuste() ? 3 : 0);
}

std::vector<TBevelLabel*> TfmVarCambial::MontarAjuste(QWidget* pagina)
{
    std::vector<TBevelLabel*> campos;
    // The Ajuste page holds one untitled group of nine labels, in the order of PreencherAjuste's
    // values.
    QFormLayout* grupo = Grupo(pagina, QString());
    for (const char* rotulo : {"Valor total da alienação", "Custo total de aquisição", "Ganho de Capital 3",
                               "Valor total da redução", "Ganho de Capital 4", "Imposto total devido",
                               "Imposto devido relativo às parcelas anteriores", "Saldo de imposto devido",
                               "Imposto pago relativo ao ajuste"})
        campos.push_back(Campo(grupo, rotulo));
    return campos;
}

void TfmVarCambial::PreencherAjuste(const std::vector<TBevelLabel*>& campos, const ApuracaoVCReal& ap)
{
    // Without an adjustment sheet nothing is written and the labels keep an earlier item's text;
    // the callers disable this page in the same case.
    if (!ap.GetIndFichaAjuste()) return;
    // Nine values for nine labels. The first two reuse the parcel totals, and the seventh is the
    // total tax due, shown as the tax on earlier parcels.
    const double valores[] = {ap.GetTotalRecebidoParcelas(), ap.GetTotalCustoParcelas(), ap.GetGanhoCapital3(),
                              ap.GetReducaoAjuste(),         ap.GetGanhoCapital4(),      ap.GetImpostoAjuste(),
                              ap.GetTotalImpostoDevido(),    ap.GetSaldoImpostoAjuste(), ap.GetImpostoPagoAjuste()};
    for (size_t i = 0; i < campos.size(); ++i) Mostrar(campos[i], Valor(valores[i]));
}

TfmVarCambial::ApuracaoDolar TfmVarCambial::MontarApuracaoDolar(QWidget* pagina)
{
    ApuracaoDolar a{};
    a.pnUnico = Painel(pagina);
    QFormLayout* grupo = Grupo(a.pnUnico, QString());
    // Nine labels, in the order of the textos array in PreencherApuracaoDolar.
    for (const char* rotulo : {"Valor da Alienação, Liquidação ou Resgate em US$", "Custo de Aquisição ou Valor Original em US$",
                               "Ganho de capital 1 (US$)", "Cotação US$ / R$", "Ganho de capital 1 (R$)",
                               "Valor da Redução (R$)", "Ganho de capital 2 (R$)", "Imposto devido (R$)", "Imposto pago (R$)"})
        a.campos.push_back(Campo(grupo, rotulo));
    a.pnPrazo = Painel(pagina);
    // Ten columns, the date plus nine values, titled by kTitulosDolar.
    a.grade = Grade(a.pnPrazo, 10, kTitulosDolar);
    return a;
}

void TfmVarCambial::PreencherApuracaoDolar(const ApuracaoDolar& a, const ApuracaoVCEstrangeira& ap, bool prestacao)
{
    a.pnPrazo->setVisible(prestacao);
    a.pnUnico->setVisible(!prestacao);
    if (!prestacao) {
        // This array holds texts, not values, because the quotation goes through Valor4 while
        // every other field uses Valor.
        const QString textos[] = {Valor(ap.GetAlienacao()),          Valor(ap.GetAquisicao()),
                                  Valor(ap.GetGanhoCapital1()),      Valor4(ap.GetCotacaoVista()),
                                  Valor(ap.GetGanhoCapital1Reais()), Valor(ap.GetTotalReducao()),
                                  Valor(ap.GetGanhoCapital2()),      Valor(ap.GetTotalImpostoDevido()),
                                  Valor(ap.GetTotalImpostoPago())};
        for (size_t i = 0; i < a.campos.size(); ++i) Mostrar(a.campos[i], textos[i]);
        return;
    }
    const auto& prazos = ap.GetColecaoPrazoVCE();
    std::vector<LinhaPrazo> linhas;
    for (int i = 0; i < prazos.Quantidade(); ++i) {
        const PrazoVCEstrangeira* p = prazos.Obter(i);
        linhas.push_back({p->GetDataRecebimentoParcela(),
                          {p->GetRecebidoParcela(), p->GetCustoParcela(), p->GetGanhoCapital1Parcela(), p->GetCotacaoDolar(),
                           p->GetGanhoCapital1Real(), p->GetReducaoParcela(), p->GetGanhoCapital2Parcela(),
                           p->GetImpostoDevidoParcela(), p->GetImpostoPagoParcela()}});
    }
    // The totals row has an empty string for the quotation, the fourth value and grid column 4.
    PreencherPrazo(*a.grade, linhas,
                   {Valor(ap.GetTotalRecebidoParcelas()), Valor(ap.GetTotalCustoParcelas()), Valor(ap.GetGanhoCapital1()),
                    QString(), Valor(ap.GetGanhoCapital1Reais()), Valor(ap.GetTotalReducao()),
                    Valor(ap.GetGanhoCapital2()), Valor(ap.GetTotalImpostoDevido()), Valor(ap.GetTotalImpostoPago())},
                   0);
    // After PreencherPrazo, column 4 of each parcel row is overwritten with Valor4 of that
    // parcel's quotation, as on the single panel. Row i + 1 holds parcel i, since row 0 has the
    // titles.
    for (int i = 0; i < prazos.Quantidade(); ++i) a.grade->SetCells(4, i + 1, Valor4(prazos.Obter(i)->GetCotacaoDolar()));
}

// ---- Operations received in reais: Identificação, Apuração, Ajuste.

TfmVarCambialAlienacaoReais::TfmVarCambialAlienacaoReais()
    : TfmVarCambial(kTitulo, kColuna,
                    [](IFachadaKIRU& f, const IdDeclaracaoPtr& id) { return f.RecuperarVariacoesCambiaisReais(id); })
{
    // Pages are added as Identificação, Apuração, Ajuste, so Ajuste is the third page, the one
    // PreencherItem toggles with HabilitarAba(2, ...).
    identificacao_ = MontarIdentificacao(AdicionarPagina("Identificação"),
                                         {{"Valores", {"Valor de Alienação (R$)", "Valor de Aquisição (R$)"}}},
                                         "A alienação foi a prestação?");
    apuracao_ = MontarApuracaoReais(AdicionarPagina("Apuração"));
    ajuste_ = MontarAjuste(AdicionarPagina("Ajuste"));
}

void TfmVarCambialAlienacaoReais::AntesDeListar()
{
    // Only this sheet overrides AntesDeListar, showing the import notice through that hook.
    ExibirAviso(this, "Importação do Demonstrativo de Moeda Estrangeira",
                "Os dados do Demonstrativo de Ganhos de Capital Moeda Estrangeira devem ser preenchidos por meio do "
                "programa DALK 2004 e, em seguida, feita a importação para esta declaração. Este programa pode ser obtido "
                "gratuitamente nas unidades da Fiscora e na Internet.");
}

QString TfmVarCambialAlienacaoReais::TextoLista(VariacaoCambial& item) const
{
    // The static_cast relies on this sheet's callback returning only VariacaoCambialReais items;
    // the other sheets cast the same way to their own types.
    return Texto(static_cast<VariacaoCambialReais&>(item).GetIdentificacaoVC().GetDescricaoBem());
}

void TfmVarCambialAlienacaoReais::PreencherItem(VariacaoCambial& item)
{
    auto& op = static_cast<VariacaoCambialReais&>(item);
    // The prestação flag from the identification decides which apuração panel is shown.
    const bool prestacao = op.GetIdentificacaoVC().GetIndicadorPrestacao();
    // The Ajuste page is usable only when the item has an adjustment sheet, the same flag that
    // makes PreencherAjuste write anything.
    HabilitarAba(2, op.GetIndFichaAjuste());
    // Alienação comes before Aquisição, matching the label order given to MontarIdentificacao.
    PreencherIdentificacao(identificacao_, op.GetIdentificacaoVC(), {op.GetAlienacao(), op.GetAquisicao()});
    PreencherApuracaoReais(apuracao_, op, prestacao);
    PreencherAjuste(ajuste_, op);
}

// ---- Operations received in foreign currency: Identificação, Apuração.

TfmVarCambialAlienacaoMoedaEstrangeira::TfmVarCambialAlienacaoMoedaEstrangeira()
    : TfmVarCambial(kTitulo, kColuna,
                    [](IFachadaKIRU& f, const IdDeclaracaoPtr& id) { return f.RecuperarVariacoesCambiaisMEstrangeira(id); })
{
    // This sheet has no Ajuste page, so its PreencherItem never calls HabilitarAba.
    identificacao_ = MontarIdentificacao(
        AdicionarPagina("Identificação"),
        {{"Aquisição - Rend. em Moeda Estrangeira", {"Valor de Aquisição (US$)", "Valor de Alienação (US$)"}}},
        "A alienação a prestação?");
    apuracao_ = MontarApuracaoDolar(AdicionarPagina("Apuração"));
}

QString TfmVarCambialAlienacaoMoedaEstrangeira::TextoLista(VariacaoCambial& item) const
{
    return Texto(static_cast<VariacaoCambialMEstrangeira&>(item).GetIdentificacaoVC().GetDescricaoBem());
}

void TfmVarCambialAlienacaoMoedaEstrangeira::PreencherItem(VariacaoCambial& item)
{
    auto& op = static_cast<VariacaoCambialMEstrangeira&>(item);
    // Here Aquisição comes before Alienação, matching this sheet's labels, the reverse of the
    // reais sheet.
    PreencherIdentificacao(identificacao_, op.GetIdentificacaoVC(), {op.GetAquisicao(), op.GetAlienacao()});
    PreencherApuracaoDolar(apuracao_, op, op.GetIdentificacaoVC().GetIndicadorPrestacao());
}

// ---- Mixed operations: Identificação, Apuração-Reais, Ajuste-Reais, Apuração-M. estrang., Imp. consolidado.

TfmVarCambialAmbasMoedas::TfmVarCambialAmbasMoedas()
    : TfmVarCambial(kTitulo, kColuna,
                    [](IFachadaKIRU& f, const IdDeclaracaoPtr& id) { return f.RecuperarVariacoesCambiaisMistas(id); })
{
    // Two value groups give four labels: aquisição and alienação in reais, then aquisição and
    // alienação in US$. PreencherItem passes its values in that order.
    identificacao_ = MontarIdentificacao(
        AdicionarPagina("Identificação"),
        {{"Aquisição - Rendimentos em reais", {"Valor de Aquisição (R$)", "Valor de Alienação (R$)"}},
         {"Aquisição - Rendimentos em moeda estrangeira", {"Valor de Aquisição (US$)", "Valor de Alienação (US$)"}}},
        "A alienação foi a prestação?");
    // Page order is Identificação, Apuração-Reais, Ajuste-Reais, so index 2 is again the
    // adjustment page.
    reais_ = MontarApuracaoReais(AdicionarPagina("Apuração-Reais"));
    ajuste_ = MontarAjuste(AdicionarPagina("Ajuste-Reais"));
    dolar_ = MontarApuracaoDolar(AdicionarPagina("Apuração-M. estrang."));
    QWidget* consolidado = AdicionarPagina("Imp. consolidado");
    pnConsolidado_ = Painel(consolidado);
    // Four columns: the date, tax 1, tax 2 and the consolidated tax.
    sgConsolidado = Grade(pnConsolidado_, 4,
                          {"\nData", "\nImp. devido 1 (R$)(A)", "\nImp. devido 2 (R$)(B)", "Imp. consolidado devido (C=A+B)"});
    // The same page also has a label panel, shown instead of the grid when the operation is not a
    // prestação.
    pnConsolidadoUnico_ = Painel(consolidado);
    QFormLayout* grupo = Grupo(pnConsolidadoUnico_, QString());
    lImposto1_ = Campo(grupo, "Imposto devido 1");
    lImposto2_ = Campo(grupo, "Imposto devido 2");
    lConsolidado_ = Campo(grupo, "Imposto consolidado devido");
}

QString TfmVarCambialAmbasMoedas::TextoLista(VariacaoCambial& item) const
{
    return Texto(static_cast<VariacaoCambialMista&>(item).GetIdentificacaoVC().GetDescricaoBem());
}

void TfmVarCambialAmbasMoedas::PreencherItem(VariacaoCambial& item)
{
    auto& op = static_cast<VariacaoCambialMista&>(item);
    const bool prestacao = op.GetIdentificacaoVC().GetIndicadorPrestacao();
    // Only the reais part's adjustment flag decides whether the adjustment page is enabled.
    HabilitarAba(2, op.GetApuracaoReal().GetIndFichaAjuste());
    PreencherIdentificacao(identificacao_, op.GetIdentificacaoVC(),
                           {op.GetApuracaoReal().GetAquisicao(), op.GetApuracaoReal().GetAlienacao(),
                            op.GetApuracaoEstrangeira().GetAquisicao(), op.GetApuracaoEstrangeira().GetAlienacao()});
    // Both apurações and the consolidated page follow the one prestação flag from the
    // identification.
    PreencherApuracaoReais(reais_, op.GetApuracaoReal(), prestacao);
    PreencherAjuste(ajuste_, op.GetApuracaoReal());
    PreencherApuracaoDolar(dolar_, op.GetApuracaoEstrangeira(), prestacao);

    const auto& linhas = op.GetColecaoICM();
    pnConsolidado_->setVisible(prestacao);
    pnConsolidadoUnico_->setVisible(!prestacao);
    if (prestacao) {
        // One row per ICM line, plus row 0 for the titles; data rows start at 1.
        sgConsolidado->SetRowCount(linhas.Quantidade() + 1);
        for (int i = 0; i < linhas.Quantidade(); ++i) {
            const auto* l = linhas.Obter(i);
            sgConsolidado->SetCells(0, i + 1, Data(l->GetData()));
            sgConsolidado->SetCells(1, i + 1, Valor(l->GetImposto1()));
            sgConsolidado->SetCells(2, i + 1, Valor(l->GetImposto2()));
            sgConsolidado->SetCells(3, i + 1, Valor(l->GetImpostoConsolidado()));
        }
    } else if (linhas.Quantidade() > 0) {
        Mostrar(lImposto1_, Valor(linhas.Obter(0)->GetImposto1()));
        Mostrar(lImposto2_, Valor(linhas.Obter(0)->GetImposto2()));
        Mostrar(lConsolidado_, Valor(linhas.Obter(0)->GetImpostoConsolidado()));
    }
}

// ---- Foreign cash: Custo/Alienação (one sale at a time), Consolidação da moeda.

TfmVarCambialAlienacaoEspecie::TfmVarCambialAlienacaoEspecie()
    : TfmVarCambial("Moeda Estrangeira - Espécie", "Relação de moedas alienadas",
                    [](IFachadaKIRU& f, const IdDeclaracaoPtr& id) { return f.RecuperarVariacoesCambiaisEspecie(id); })
{
    // The Custo/Alienação page has the navigation buttons above the sale fields; a second page
    // holds the currency's totals.
    QWidget* custo = AdicionarPagina("Custo/Alienação");
    auto* consulta = Grupo(custo, "Consulta");
    auto* botoes = new TLinhaFluida;
    // The buttons are parented to the group's widget and placed together in one row of the form.
    btnPrimeiro = new QPushButton("|<", consulta->parentWidget());
    btnAnterior = new QPushButton("<", consulta->parentWidget());
    btnProximo = new QPushButton(">", consulta->parentWidget());
    btnUltimo = new QPushButton(">|", consulta->parentWidget());
    const std::pair<QPushButton*, const char*> dicas[] = {
        {btnPrimeiro, "primeiro"}, {btnAnterior, "anterior"}, {btnProximo, "posterior"}, {btnUltimo, "último"}};
    for (auto [botao, dica] : dicas) {
        botao->setToolTip(dica);
        botoes->addWidget(botao);
    }
    consulta->addRow(botoes);
    // Eight labels, in the order of the textos array in MostrarVenda.
    for (const char* rotulo : {"Nome", "CPF/CNPJ", "Data de Alienação", "Valor de Alienação (R$)",
                               "Quant. da moeda alienada", "Custo médio (R$)", "Custo total de aquisição (R$)",
                               "Ganho de capital (R$)"})
        venda_.push_back(Campo(consulta, rotulo));
    QFormLayout* moeda = Grupo(AdicionarPagina("Consolidação da moeda"), "Valores em Reais");
    lGanho_ = Campo(moeda, "Ganho de capital ");
    lImposto_ = Campo(moeda, "Imposto devido ");
    connect(btnPrimeiro, &QPushButton::clicked, this, [this] { MostrarVenda(0); });
    // Previous stops at 0. Next passes one past the current sale, which MostrarVenda ignores at
    // the last sale.
    connect(btnAnterior, &QPushButton::clicked, this, [this] { MostrarVenda(venda_atual_ > 0 ? venda_atual_ - 1 : 0); });
    connect(btnProximo, &QPushButton::clicked, this, [this] { MostrarVenda(venda_atual_ + 1); });
    // Last passes Quantidade() - 1, which is -1 when there are no sales. With no currency chosen
    // it passes 0; MostrarVenda ignores both cases.
    connect(btnUltimo, &QPushButton::clicked, this,
            [this] { MostrarVenda(moeda_ ? moeda_->GetColecaoCAE().Quantidade() - 1 : 0); });
}

QString TfmVarCambialAlienacaoEspecie::TextoLista(VariacaoCambial& item) const
{
    return Texto(static_cast<Especie&>(item).GetNomeMoeda());
}

// Listar passes posicao + 1, so the rows are numbered 1, 2, 3 in list order.
int TfmVarCambialAlienacaoEspecie::NumeroLista(VariacaoCambial&, int posicao) const { return posicao; }

void TfmVarCambialAlienacaoEspecie::PreencherItem(VariacaoCambial& item)
{
    // The pointer is kept for the navigation buttons; it is the same pointer the base holds in its
    // item list.
    moeda_ = &static_cast<Especie&>(item);
    Mostrar(lGanho_, Valor(moeda_->GetGanhoCapital()));
    Mostrar(lImposto_, Valor(moeda_->GetImposto()));
    // Reset here because MostrarVenda leaves venda_atual_ unchanged when the currency has no
    // sales, which would keep the previous currency's position.
    venda_atual_ = 0;
    MostrarVenda(0);
}

// A position past either end shows the same sale again.
void TfmVarCambialAlienacaoEspecie::MostrarVenda(int posicao)
{
    // Before any item is selected, nothing happens.
    if (!moeda_) return;
    const auto& vendas = moeda_->GetColecaoCAE();
    if (posicao < 0 || posicao >= vendas.Quantidade()) return;
    venda_atual_ = posicao;
    const CustoAlienacaoEspecie* v = vendas.Obter(posicao);
    // Eight texts for the eight venda_ labels.
    const QString textos[] = {Texto(v->GetNomeAdquirente()), CpfCnpj(v->GetAdquirente()),   Data(v->GetDataAlienacao()),
                              Valor(v->GetAlienacao()),      Valor(v->GetQuantidadeAlienada()), Valor(v->GetCusto()),
                              Valor(v->GetCustoTotal()),     Valor(v->GetGanhoCapital())};
    for (size_t i = 0; i < venda_.size(); ++i) Mostrar(venda_[i], textos[i]);
}
