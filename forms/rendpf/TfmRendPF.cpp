/*
 * A sheet that edits twelve months of seven amounts, either for the titular or for all dependants,
 * chosen by dependentes_, which is passed to every facade call. The kColunas table drives the
 * grid's captions and, through member pointers, how each cell is read, stored and totalled.
 * TGradeValores calls the Ler, Gravar and Calcular callbacks by column and row, and these resolve
 * the row to a month of the collection that Preencher fetches from the facade. Loading stores the
 * id, selects January, fills the grid and may defer an import offer. TfmRendPFDependente adds a
 * button that edits the dependants' CPF list held in the same collection.
 */
#include "forms/rendpf/TfmRendPF.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "forms/comum/IHospedeFicha.h"
#include "forms/comum/TCampos.h"
#include "forms/comum/TGradeValores.h"
#include "forms/importacao/OfertasImportacao.h"
#include "forms/rendpf/TfmRendPFCpfDependentes.h"
#include "model/erros/Excecoes.h"
#include "model/erros/TMsgErro.h"
#include "model/fachada/IFachadaKIRU.h"
#include "model/rendpf/ColecaoRendimentosPF.h"
#include "model/util/TIni.h"
#include "widgets/TGUITools.h"
#include "widgets/TTratadorExcecoes.h"
#include "widgets/TLayoutFluido.h"

namespace {

using Total = double (IFachadaKIRU::*)(const IdDeclaracaoPtr&, bool);

// One value column: caption, pending-item label, the month's field and the facade's total.
struct Coluna {
    const char* Cabecalho;
    const char* Pendencia;
    const double& (RendimentoPFExterior::*Ler)() const;
    void (RendimentoPFExterior::*Gravar)(const double&);
    // The facade total takes the declaration id and the dependants flag.
    Total Somar;
};

// The order matches grid columns 1 to 7, because column 0 holds the month; ColunaDe subtracts one
// to index this array.
const Coluna kColunas[] = {
    {"Pessoa Física", "RendPF", &RendimentoPFExterior::GetRendPF, &RendimentoPFExterior::SetRendPF,
     &IFachadaKIRU::CalcularTotalRendPF},
    {"Exterior", "RendExterior", &RendimentoPFExterior::GetRendExterior, &RendimentoPFExterior::SetRendExterior,
     &IFachadaKIRU::CalcularTotalRendExterior},
    {"Previdência Oficial", "PrevOficial", &RendimentoPFExterior::GetPrevidenciaOficial,
     &RendimentoPFExterior::SetPrevidenciaOficial, &IFachadaKIRU::CalcularTotalPrevidenciaOficialPF},
    {"Dependentes", "Dependentes", &RendimentoPFExterior::GetDeducaoDependentes,
     &RendimentoPFExterior::SetDeducaoDependentes, &IFachadaKIRU::CalcularTotalDeducaoDependentesPF},
    {"Pensão Alimentícia", "Pensao", &RendimentoPFExterior::GetPensaoAlimenticia,
     &RendimentoPFExterior::SetPensaoAlimenticia, &IFachadaKIRU::CalcularTotalPensaoAlimenticiaPF},
    {"Livro Caixa", "LivroCaixa", &RendimentoPFExterior::GetLivroCaixa, &RendimentoPFExterior::SetLivroCaixa,
     &IFachadaKIRU::CalcularTotalLivroCaixa},
    {"Darf pago cód. 0190", "CarneLeao", &RendimentoPFExterior::GetCarneLeao, &RendimentoPFExterior::SetCarneLeao,
     &IFachadaKIRU::CalcularTotalCarneLeao},
};
// "Dependentes" is the fourth entry: grid column 4 maps to kColunas[3].
constexpr int kColunaDependentes = 4;
// Equals the number of entries in kColunas, and the loops over columns stop here.
constexpr int kUltimaColuna = 7;

const Coluna& ColunaDe(int coluna)
{
    // Valid only for columns 1 to kUltimaColuna; column 0 has no entry.
    return kColunas[coluna - 1];
}

// The blue captions over the header: one over column 0, then over the income, the deductions
// and the monthly tax.
QWidget* NovosGrupos(const TGradeValores& grade, QWidget* pai)
{
    // Each group spans grid columns Primeira to Ultima: the empty caption covers the month column,
    // income covers 1 and 2, deductions 3 to 6, and the monthly tax 7.
    const struct {
        const char* Texto;
        int Primeira, Ultima;
    } grupos[] = {{"", 0, 0}, {"Rendimentos", 1, 2}, {"Deduções", 3, 6}, {"Carnê-Leão ", 7, 7}};
    auto* faixa = new QWidget(pai);
    auto* layout = new TLinhaFluida(faixa);
    // A left margin equal to the grid's frame lines the captions up with the cells.
    layout->setContentsMargins(grade.frameWidth(), 0, 0, 0);
    layout->setSpacing(0);
    for (const auto& g : grupos) {
        auto* rotulo = new QLabel(g.Texto, faixa);
        rotulo->setAlignment(Qt::AlignCenter);
        rotulo->setStyleSheet("background-color: blue; color: white; font-weight: bold;");
        int largura = 0;
        // Widths are summed from the grid's columns, so this must run after the column widths are
        // final. At 76 pixels each, "Deduções" gets 4 × 76 = 304.
        for (int c = g.Primeira; c <= g.Ultima; ++c) largura += grade.columnWidth(c);
        rotulo->setFixedWidth(largura);
        QFont fonte = rotulo->font();
        fonte.setBold(true);
        // The font is sized to fit the caption into the width less 4 pixels at the font's height.
        rotulo->setFont(TGUITools::FonteCabecalho(fonte, g.Texto, largura - 4, QFontMetrics(fonte).height()));
        layout->addWidget(rotulo);
    }
    layout->addStretch();
    return faixa;
}

} // namespace

TfmRendPF::TfmRendPF(bool dependentes) : TFicha(Titulo), dependentes_(dependentes)
{
    setProperty("contextoAjuda", 4001);
    auto* layout = new QVBoxLayout(this);
    topo_ = new QVBoxLayout;
    layout->addLayout(topo_);
    const char* const avisos[] = {
        "Devem ser relacionados nesta ficha todos os rendimentos recebidos de pessoas físicas e do exterior, "
        "mesmo aqueles com valores menores do que o limite mensal de isenção.",
        "Para que o dependente seja considerado como dedução dos rendimentos na declaração, deve ser relacionado "
        "na ficha \"Dependentes\".",
        "Para que o valor da pensão alimentícia seja considerado como dedução dos rendimentos na declaração, deve "
        "ter o respectivo valor e seus beneficiários relacionados na ficha \"Pagamentos e Doações Efetuados\".",
    };
    const char* const avisosDependentes[] = {
        "Devem ser relacionados nessa ficha os rendimentos mensais recebidos de pessoas físicas e do exterior  de "
        "todos os dependentes, mesmo aqueles com valores menores do que o limite mensal de isenção.",
        "Para os dependentes, não há importação de dados do programa MIRTA.",
    };
    // The dependants' sheet and the titular's sheet show different notices above the grid.
    if (dependentes)
        for (const char* aviso : avisosDependentes) topo_->addWidget(NovoAviso(aviso, this));
    else
        for (const char* aviso : avisos) topo_->addWidget(NovoAviso(aviso, this));

    // "Mês" comes first, then the seven captions in kColunas order.
    QStringList cabecalhos{"Mês"};
    for (const Coluna& coluna : kColunas) cabecalhos << coluna.Cabecalho;
    SGRendimentos = TGradeValores::Mensal(cabecalhos, "Total:", false, this);
    SGRendimentos->setObjectName("SGRendimentos");
    // Each row is at least 19 pixels high, or the font's height plus 4 when that is taller.
    const int altura = std::max(19, SGRendimentos->fontMetrics().height() + 4);
    // Rows 0 to 13 are sized: row 0 is the header, rows 1 to 12 the months, and row 13 the totals
    // (see Calcular).
    for (int r = 0; r < 14; ++r) SGRendimentos->setRowHeight(r, altura);
    // The header gets about two lines, for example max(2 × 19 − 8, 2 × 15 + 4) = 34 with a
    // 15-pixel font.
    SGRendimentos->setRowHeight(0, std::max(2 * altura - 8, 2 * SGRendimentos->fontMetrics().height() + 4));
    SGRendimentos->setColumnWidth(0, 52);
    // 76 pixels at least (the grid widens them to its widest amount in the font in use); the
    // headings' font fits their words.
    for (int c = 1; c <= kUltimaColuna; ++c) SGRendimentos->setColumnWidth(c, 76);
    // Sizing runs after the widths are set, and the group strip later reads those widths.
    SGRendimentos->AjustarTamanho();

    // Returns 0 when no collection is loaded yet or the row has no month.
    SGRendimentos->Ler = [this](int c, int r) {
        const RendimentoPFExterior* mes = Mes(r);
        return mes ? (mes->*ColunaDe(c).Ler)() : 0.0;
    };
    // Throws EErroKiru for a row without a month. A dependants deduction is validated before the
    // setter runs, so a rejected value is never stored.
    SGRendimentos->Gravar = [this](int c, int r, double valor) {
        RendimentoPFExterior* mes = Mes(r);
        if (!mes)
            throw EErroKiru("Mês inválido.");
        if (c == kColunaDependentes)
            RendimentoPFExterior::ValidarDeducaoDependentes(valor);
        (mes->*ColunaDe(c).Gravar)(valor);
    };
    // Only the totals row and the value columns get a computed value, and only once a declaration
    // id is set.
    SGRendimentos->Calcular = [this](int c, int r) -> std::optional<double> {
        if (r != 13 || c < 1 || !id_)
            return std::nullopt;
        return (Fachada().*ColunaDe(c).Somar)(id_, dependentes_);
    };
    // Each stored cell marks the sheet modified and refreshes the host's pending items.
    SGRendimentos->AposGravar = [this] {
        SetModificado(true);
        Hospede().AtualizarPendencias();
    };
    SGRendimentos->MostrarRecusa = [](const std::string& mensagem) { TMsgErro::MostrarAtencao(mensagem); };
    Vincular(TCampos::Grade(SGRendimentos));

    // The group strip is built here, after the grid's widths are fixed, and sits directly above
    // it.
    layout->addWidget(NovosGrupos(*SGRendimentos, this));
    layout->addWidget(SGRendimentos);
    layout->addStretch();
}

RendimentoPFExterior* TfmRendPF::Mes(int linha) const
{
    // Null until Preencher has fetched the collection.
    return colecao_ ? colecao_->RecuperarPorMes(linha) : nullptr;
}

void TfmRendPF::Preencher()
{
    colecao_ = Fachada().RecuperarRendimentosPF(id_, dependentes_);
    ExibirCampos();
}

void TfmRendPF::CarregarFicha(const IdDeclaracaoPtr& id)
{
    // The id is stored before Preencher, because the grid callbacks and the facade calls read id_.
    id_ = id;
    // The sheet is always saved when left.
    SetModificado(true);
    SetControleFoco(SGRendimentos);
    // Starts on January's first value column.
    SGRendimentos->Selecionar(1, 1);
    Preencher();
    // The import is offered only on the titular sheet, not while loading for a pending item, and
    // only when the facade reports no income from individuals.
    if (!dependentes_ && !CarregandoPendencia() && !Fachada().PossuiRendimentosPF(id, false))
        OferecerImportacao();
}

// Once the load is over: the import's first screen, then the months again.
void TfmRendPF::OferecerImportacao()
{
    // Deferred until the load is over. The id and the shared facade are captured by value and the
    // sheet through a QPointer, so the import still runs if the sheet is gone; the months are
    // reloaded only when the sheet still exists and is visible.
    DepoisDaCarga([ficha = QPointer<TfmRendPF>(this), id = id_, fachada = FachadaCompartilhada()] {
        ExibirImportacaoCarneLeao(fachada, id, false, false);
        if (ficha && ficha->isVisible())
            ficha->Preencher();
    });
}

void TfmRendPF::CarregarPendencia(const IdDeclaracaoPtr& id, const Pendencia& pendencia)
{
    CarregarParaPendencia(id);
    // Stays 0 when the pending item's field matches no column; when several match, the last one
    // wins.
    int coluna = 0;
    for (int c = 1; c <= kUltimaColuna; ++c)
        if (pendencia.GetCampo() == ColunaDe(c).Pendencia)
            coluna = c;
    FocarPendencia(*SGRendimentos, pendencia, coluna);
}

void TfmRendPF::Salvar()
{
    Fachada().SalvarRendimentosPF(id_, dependentes_);
}

void TfmRendPF::ExcluirLinha()
{
    if (TMsgErro::Confirmar("Confirma a exclusão da linha?") != mrYes)
        return;
    // Zeroes the current row and marks the sheet modified, but only after the user answers Yes.
    SGRendimentos->ZerarLinha(SGRendimentos->LinhaAtual());
    SetModificado(true);
}

void TfmRendPF::IrFim()
{
    // Row 12 is December, column 7 the monthly tax.
    SGRendimentos->IrPara(kUltimaColuna, 12);
}

void TfmRendPF::IrPrimeiraLinha()
{
    SGRendimentos->IrPara(SGRendimentos->ColunaAtual(), 1);
}

void TfmRendPF::IrUltimaLinha()
{
    SGRendimentos->IrPara(SGRendimentos->ColunaAtual(), 12);
}

// The dependants' sheet adds the CPF button on its own line below the notices in the top area.
TfmRendPFDependente::TfmRendPFDependente() : TfmRendPF(true)
{
    btCpfDependentes = new QPushButton("Informe CPF dos dependentes", this);
    btCpfDependentes->setObjectName("btCpfDependentes");
    auto* linha = new TLinhaFluida;
    linha->addStretch();
    linha->addWidget(btCpfDependentes);
    Topo()->addLayout(linha);
    connect(btCpfDependentes, &QPushButton::clicked, this,
            [this] { TTratadorExcecoes::Executar([this] { InformarCpfDependentes(); }); });
}

void TfmRendPFDependente::CarregarFicha(const IdDeclaracaoPtr& id)
{
    TfmRendPF::CarregarFicha(id);
    TIni::Referencia ini;
    // The guidance message appears after the base load, only when the settings allow message
    // screens.
    if (ini->GetMostraTelasMensagens())
        TMsgErro::MostrarInformacao(
            "Nesta ficha, devem ser informados os rendimentos tributáveis recebidos de Pessoas Físicas e/ou do "
            "Exterior de todos os dependentes. Após clicar no botão OK abaixo, selecione o botão \"Informe CPF dos "
            "dependentes\" na parte superior à direita do quadro. Digite os CPF dos dependentes que tiveram "
            "rendimentos de PF/Exterior. Em seguida, informe mensalmente os rendimentos de PF/Exterior, deduções e "
            "carnê-leão pago relativos a todos os dependentes.");
}

void TfmRendPFDependente::InformarCpfDependentes()
{
    // A cell still being edited is committed before the dialog takes over.
    SGRendimentos->ConfirmarCelula();
    // Colecao() dereferences the collection, so Preencher must have run. The dialog's result
    // replaces the list in place; on Cancel it returns the list it was given. The sheet is marked
    // modified either way.
    std::vector<std::string>& cpfs = Colecao().GetCPFDependentes();
    cpfs = SolicitarCpfDependentes(cpfs, window());
    SetModificado(true);
}
