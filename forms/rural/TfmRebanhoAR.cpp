/*
 * Shows one side's herd movement in a grid with five species rows and five typed columns, and
 * computes each species' closing stock. The grid reaches the model only through the callbacks set
 * in the constructor. Ler and Gravar go through the kColunas table of member pointers, Calcular
 * fills the closing-stock column, and AposGravar marks the form changed. Especie returns null
 * until CarregarFicha has retrieved rebanhos_, so before that reads give zero and writes throw.
 * Leaving the grid, or loading the other side, saves through the facade.
 */
#include "forms/rural/TfmRebanhoAR.h"

#include <algorithm>

#include <QPainter>
#include <QVBoxLayout>

#include "forms/comum/IHospedeFicha.h"
#include "forms/comum/TCampos.h"
#include "forms/comum/TGradeValores.h"
#include "widgets/TTextoQt.h"
#include "model/erros/Excecoes.h"
#include "model/erros/TMsgErro.h"
#include "model/fachada/IFachadaKIRU.h"
#include "model/rural/RegrasAR.h"
#include "model/rural/rebanho/IIteratorRebanhoAR.h"
#include "widgets/TClasseStrQt.h"

namespace {

// One typed column: caption (also its pending-item label), the field, its check.
struct Coluna {
    const char* Cabecalho;
    const double& (RebanhoAR::*Ler)() const;
    void (RebanhoAR::*Gravar)(const double&);
    void (RebanhoAR::*Validar)(double) const;
};

// The entries follow the grid columns from kPrimeiraColuna on. Entry 0 is column 2 and entry 4 is
// column 6, so reordering the entries moves the data to other columns.
const Coluna kColunas[] = {
    {"Estoque Inicial", &RebanhoAR::GetEstoqueInicial, &RebanhoAR::SetEstoqueInicial, &RebanhoAR::ValidarEstoqueInicial},
    {"Aquisições no Ano", &RebanhoAR::GetAquisicoes, &RebanhoAR::SetAquisicoes, &RebanhoAR::ValidarAquisicoes},
    {"Nascidos no Ano", &RebanhoAR::GetNascidos, &RebanhoAR::SetNascidos, &RebanhoAR::ValidarNascidos},
    {"Consumo e Perdas", &RebanhoAR::GetConsumosPerdas, &RebanhoAR::SetConsumosPerdas,
     &RebanhoAR::ValidarConsumosPerdas},
    {"Vendas no Ano", &RebanhoAR::GetVendas, &RebanhoAR::SetVendas, &RebanhoAR::ValidarVendas},
};
const char* const kEspecies[] = {"Bovinos e Bufalinos", "Suínos", "Caprinos e Ovinos", "Asininos, Equinos e Muares",
                                 "Outros"};
// Columns 0 and 1 hold the code and the species name, and column 7 holds the computed closing
// stock.
constexpr int kPrimeiraColuna = 2;
constexpr int kEstoqueFinal = 7;

// Valid only for columns 2 to 6. For example, column 4 gives entry 2, "Nascidos no Ano".
const Coluna& ColunaDe(int coluna)
{
    return kColunas[coluna - kPrimeiraColuna];
}

// The caption row and the code and species columns are fixed. Every other cell holds a figure.
bool Fixa(int coluna, int linha)
{
    return linha == 0 || coluna < kPrimeiraColuna;
}

// The cell style of TClasseStrQt: captions fixed, the final stock bold.
int Estilo(int coluna, int linha, bool selecionada)
{
    // The fixed test comes first, so the header of column 7 gets style 1 and not 4. Cell (7,3)
    // gets style 4, and a selected cell (3,2) gets style 2.
    return Fixa(coluna, linha) ? 1 : coluna == kEstoqueFinal ? 4 : selecionada ? 2 : 3;
}

} // namespace

TfmRebanhoAR::TfmRebanhoAR() : TFicha(Q(RegrasAR::Ficha(Ficha, RegrasAR::Brasil)))
{
    setProperty("contextoAjuda", 9505);
    // The loops below fill 8 columns and 6 rows: row 0 holds the captions and rows 1 to 5 hold one
    // species each.
    sgARRebanho = new TGradeValores(8, 6, {kPrimeiraColuna, 1, 6, 5}, this);
    sgARRebanho->setObjectName("sgARRebanho");
    const char* const cabecalhos[] = {"Cod", "Espécie", "Estoque Inicial", "Aquisições no Ano", "Nascidos no Ano",
                                      "Consumo e Perdas", "Vendas no Ano", "Estoque Final"};
    for (int c = 0; c < 8; ++c) sgARRebanho->SetTexto(c, 0, cabecalhos[c]);
    for (int r = 1; r <= 5; ++r) {
        // The row number is the species code that Gravar stamps on the record.
        sgARRebanho->SetTexto(0, r, QString::number(r));
        sgARRebanho->SetTexto(1, r, kEspecies[r - 1]);
    }
    // 615 x 170 at first: rows of a sixth of the height, columns of a ninth of the width.
    const int altura = static_cast<int>(170.0 / 6 + 1 + 0.5);
    // The column width is int(605/9 + 0.5) = 67. The row height above is int(28.33 + 1.5) = 29, so
    // the caption row is 87 tall.
    const int largura = static_cast<int>((615.0 - 10) / 9 + 0.5);
    for (int r = 0; r < 6; ++r) sgARRebanho->setRowHeight(r, altura);
    sgARRebanho->setRowHeight(0, 3 * altura);
    for (int c = 2; c < 8; ++c) sgARRebanho->setColumnWidth(c, largura);
    // Column 0 is int(30.15 + 0.5) = 30 wide and column 1 is int(157.45 + 0.5) = 157 wide.
    sgARRebanho->setColumnWidth(0, static_cast<int>(0.45 * largura + 0.5));
    sgARRebanho->setColumnWidth(1, static_cast<int>(2.35 * largura + 0.5));
    sgARRebanho->Pintar = [this](QPainter& painter, int c, int r, const QRect& area, bool selecionada) {
        const int alinhamento =
            Fixa(c, r) ? TClasseStrQt::DT_CENTER | TClasseStrQt::DT_WORDBREAK : TClasseStrQt::DT_RIGHT;
        // The text is centred vertically but kept at least 2 pixels from the top. A 29-pixel cell
        // with a 15-pixel font gives dy = 7.
        const int dy = std::max(2, (area.height() - painter.fontMetrics().height()) / 2);
        TClasseStrQt::DesenharCelula(painter, area, Estilo(c, r, selecionada), alinhamento, sgARRebanho->Texto(c, r),
                                     2, dy);
    };
    sgARRebanho->Fonte = [this](int c, int r) {
        // The font uses the unselected style, so selecting a cell changes its colours but not its
        // font.
        return TClasseStrQt::FonteDoEstilo(sgARRebanho->font(), Estilo(c, r, false));
    };
    sgARRebanho->AjustarTamanho();

    sgARRebanho->Ler = [this](int c, int r) {
        const RebanhoAR* especie = Especie(r);
        return especie ? (especie->*ColunaDe(c).Ler)() : 0.0;
    };
    // A missing store or an empty store makes Especie null, and typing is then refused with an
    // exception.
    sgARRebanho->Gravar = [this](int c, int r, double valor) {
        RebanhoAR* especie = Especie(r);
        if (!especie)
            throw EErroKiru("Espécie de rebanho inexistente.");
        // The country of the current side and the species code are set on the record before the
        // value, so the record is tagged even when it was created blank.
        especie->SetPais(RegrasAR::Pais(lado_.Exterior()));
        especie->SetCodigo(r);
        (especie->*ColunaDe(c).Validar)(valor);
        (especie->*ColunaDe(c).Gravar)(valor);
    };
    sgARRebanho->Calcular = [this](int c, int r) -> std::optional<double> {
        // Only the closing-stock column of the species rows is computed. Every other cell returns
        // nullopt.
        if (c != kEstoqueFinal || r < 1)
            return std::nullopt;
        const RebanhoAR* especie = Especie(r);
        return especie ? especie->CalcularEstoqueFinal() : 0.0;
    };
    sgARRebanho->AposGravar = [this] {
        SetModificado(true);
        Hospede().AtualizarPendencias();
    };
    sgARRebanho->MostrarRecusa = [](const std::string& mensagem) { TMsgErro::MostrarAtencao(mensagem); };
    // Leaving the grid stores its cells and saves the side.
    Vincular(TCampos::Grade(sgARRebanho, [this] {
        // Saving happens only when a cell was stored since the last save.
        if (GetModificado())
            Salvar();
    }));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sgARRebanho);
    layout->addStretch();
}

RebanhoAR* TfmRebanhoAR::Especie(int linha) const
{
    return rebanhos_ && rebanhos_->Quantidade() > 0 ? rebanhos_->Localizar(linha) : nullptr;
}

void TfmRebanhoAR::CarregarFicha(const IdDeclaracaoPtr& id)
{
    // The same frame on the other side: the side shown before is saved first.
    if (lado_.Ler(id, Hospede().LadoExterior()) && rebanhos_)
        Fachada().SalvarRebanhosAR(id_, lado_.Anterior());
    id_ = id;
    lado_.Aplicar(*this);
    rebanhos_ = Fachada().RecuperarRebanhosAR(id, lado_.Exterior());
    ExibirCampos();
    SetControleFoco(sgARRebanho);
}

void TfmRebanhoAR::CarregarPendencia(const IdDeclaracaoPtr& id, const Pendencia& pendencia)
{
    CarregarParaPendencia(id);
    // The flag is set so that leaving the grid after fixing the pending item saves the side.
    SetModificado(true);
    // When no caption matches the pending item's field, the focus goes to column 0 of the pending
    // row.
    int coluna = 0;
    for (int c = kPrimeiraColuna; c < kEstoqueFinal; ++c)
        if (pendencia.GetCampo() == ColunaDe(c).Cabecalho)
            coluna = c;
    FocarPendencia(*sgARRebanho, pendencia, coluna);
}

// Figures changed elsewhere are shown again; a value being typed is stored first.
void TfmRebanhoAR::Atualizar()
{
    if (!rebanhos_ || !Carregada())
        return;
    // The value being typed is stored into the old records before they are replaced by the
    // reloaded ones.
    sgARRebanho->GravarTodas();
    rebanhos_ = Fachada().RecuperarRebanhosAR(id_, lado_.Exterior());
    ExibirCampos();
}

void TfmRebanhoAR::Salvar()
{
    Fachada().SalvarRebanhosAR(id_, lado_.Exterior());
}
