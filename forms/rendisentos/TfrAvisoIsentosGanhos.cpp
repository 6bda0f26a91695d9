/*
 * A dialog that edits four exempt capital-gain amounts (rows A to D) of a
 * RendIsentosNaoTributaveis held by reference, beside the amounts carried from the capital-gains
 * statement and three totals. The constructor builds the grid, then Exibir copies the model into
 * the widgets. Leaving any of the four boxes runs Gravar, which writes all four back through
 * member-pointer setters and refreshes the totals. OK, Esc and the close box all go through
 * Fechar, which closes only after Gravar succeeds. showEvent puts the focus on the row chosen by
 * the `linha` argument.
 */
#include "forms/rendisentos/TfrAvisoIsentosGanhos.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "forms/comum/TLinhasValor.h"
#include "model/erros/Excecoes.h"
#include "model/erros/TMsgErro.h"
#include "model/rendisentos/RendIsentosNaoTributaveis.h"
#include "widgets/TBevelLabel.h"
#include "widgets/TCurrencyEdit.h"
#include "widgets/TTratadorExcecoes.h"
#include "widgets/TfrmCalculadora.h"
#include "widgets/TLayoutFluido.h"

namespace {

using Definir = void (RendIsentosNaoTributaveis::*)(double);

// Pairs an edit box with the setter that stores its value, so Gravar can write the four rows in
// one loop.
struct Linha {
    TCurrencyEdit* Edit;
    Definir Gravar;
};

} // namespace

TfrAvisoIsentosGanhos::TfrAvisoIsentosGanhos(RendIsentosNaoTributaveis& rend, const std::string& linha, QWidget* pai)
    : QDialog(pai), rend_(rend)
{
    setWindowTitle("Rendimentos Isentos/Não-tributáveis de Ganhos de Capital");
    setProperty("contextoAjuda", 5503);
    auto* texto = new QLabel(
        "Caso não tenha preenchido o Demonstrativo de Ganhos de Capital por estar dispensado (veja Ajuda), e tenha "
        "rendimentos isentos e não-tributáveis na alienação de bens e/ou direitos, preencha abaixo a coluna da "
        "esquerda.\nInforme também os rendimentos isentos e não-tributáveis decorrentes de ganhos de capital - moeda "
        "estrangeira (veja Ajuda).\nA coluna da direita é preenchida pelo próprio programa com dados transportados do "
        "Demonstrativo de Ganhos de Capital.",
        this);
    texto->setWordWrap(true);

    // All four editable boxes share one display format for positive and negative amounts.
    const auto edit = [this](const char* nome) {
        return TLinhasValor::NovaEdicao(this, nome, ",0.00;-,0.00");
    };
    const auto rotulo = [this](const char* nome) { return TLinhasValor::NovoRotuloValor(this, nome); };
    ceAvisoPequeno = edit("ceAvisoPequeno");
    ceAvisoUnico = edit("ceAvisoUnico");
    ceAvisoOutros = edit("ceAvisoOutros");
    ceAvisoMoeda = edit("ceAvisoMoeda");
    blAvisoPequenoTransportado = rotulo("blAvisoPequenoTransportado");
    blAvisoUnicoTransportado = rotulo("blAvisoUnicoTransportado");
    blAvisoOutrosTransportado = rotulo("blAvisoOutrosTransportado");
    blAvisoTotalInformado = rotulo("blAvisoTotalInformado");
    blAvisoTotalTransportado = rotulo("blAvisoTotalTransportado");
    blAvisoTotalTransporte = rotulo("blAvisoTotalTransporte");

    auto* grade = new TGradeFluida;
    grade->addWidget(new QLabel("Ganhos de Capital", this), 0, 1, 1, 2, Qt::AlignHCenter);
    grade->addWidget(new QLabel("Informados pelo Contribuinte", this), 1, 1);
    grade->addWidget(new QLabel("Transportados pelo Programa", this), 1, 2);
    // Rows of the grid: row D has no carried cell, so its column 2 stays empty; Exibir shows D's
    // carried amount inside row C instead.
    const struct {
        const char* Rotulo;
        QWidget* Informado;
        QWidget* Transportado;
    } linhas[] = {
        {"A) Bens de pequeno valor", ceAvisoPequeno, blAvisoPequenoTransportado},
        {"B) Único imóvel", ceAvisoUnico, blAvisoUnicoTransportado},
        {"C) Outros bens imóveis (valor da redução)", ceAvisoOutros, blAvisoOutrosTransportado},
        {"D) Moeda estrangeira em espécie", ceAvisoMoeda, nullptr},
        {"TOTAIS", blAvisoTotalInformado, blAvisoTotalTransportado},
    };
    // Rows 0 and 1 hold the two headers, so the five rows run from 2 to 6 and the transport line
    // lands on row 7.
    int l = 2;
    for (const auto& linhaGrade : linhas) {
        grade->addWidget(new QLabel(linhaGrade.Rotulo, this), l, 0);
        grade->addWidget(linhaGrade.Informado, l, 1);
        if (linhaGrade.Transportado)
            grade->addWidget(linhaGrade.Transportado, l, 2);
        ++l;
    }
    grade->addWidget(new QLabel("Total a ser transportado para a linha 04", this), l, 0, 1, 2);
    grade->addWidget(blAvisoTotalTransporte, l, 2);

    auto* calculadora = new QPushButton("Calculadora", this);
    calculadora->setObjectName("sbCalculadora");
    // Clicking the calculator leaves the focus in the box being edited.
    calculadora->setFocusPolicy(Qt::NoFocus);
    auto* ok = new QPushButton("&OK", this);
    ok->setDefault(true);
    auto* ajuda = new QPushButton("&Ajuda", this);
    auto* botoes = new TLinhaFluida;
    botoes->addWidget(calculadora);
    botoes->addStretch();
    botoes->addWidget(ok);
    botoes->addWidget(ajuda);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(texto);
    layout->addLayout(grade);
    layout->addLayout(botoes);

    // Every exit from any box saves all four and refreshes the totals, so the totals follow typing
    // without OK being pressed.
    for (TCurrencyEdit* e : {ceAvisoPequeno, ceAvisoUnico, ceAvisoOutros, ceAvisoMoeda})
        e->OnExit = [this] { Gravar(); };
    connect(ok, &QPushButton::clicked, this, &TfrAvisoIsentosGanhos::Fechar);
    // An already open calculator is closed and shown again over this dialog, all inside
    // TTratadorExcecoes::Executar.
    connect(calculadora, &QPushButton::clicked, this, [this] {
        TTratadorExcecoes::Executar([this] {
            if (TfrmCalculadora* janela = TfrmCalculadora::Janela())
                janela->close();
            TfrmCalculadora::MostrarCalculadora(this);
        });
    });
    ajuda->hide();

    // Row A is the default; only these three exact texts choose another row, so any other text,
    // including empty, keeps A. For example, "Moeda Estrangeira em Espécie" focuses ceAvisoMoeda.
    inicial_ = ceAvisoPequeno;
    if (linha == "Único Imóvel")
        inicial_ = ceAvisoUnico;
    else if (linha == "Moeda Estrangeira em Espécie")
        inicial_ = ceAvisoMoeda;
    else if (linha == "Outros Bens Imóveis (Valor da Redução)")
        inicial_ = ceAvisoOutros;
    Exibir();
}

void TfrAvisoIsentosGanhos::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // The focus is set after the base show, so the chosen box takes it once the dialog is on
    // screen.
    inicial_->setFocus(Qt::OtherFocusReason);
}

void TfrAvisoIsentosGanhos::Exibir()
{
    ceAvisoPequeno->SetValue(rend_.GetAvisoPequeno());
    ceAvisoUnico->SetValue(rend_.GetAvisoUnico());
    ceAvisoOutros->SetValue(rend_.GetAvisoOutros());
    ceAvisoMoeda->SetValue(rend_.GetAvisoMoeda());
    TLinhasValor::ExibirValor(*blAvisoPequenoTransportado, rend_.GetAvisoPequenoTransportado());
    TLinhasValor::ExibirValor(*blAvisoUnicoTransportado, rend_.GetAvisoUnicoTransportado());
    // Row C's carried cell adds the reduction and the foreign-currency amounts, because row D has
    // no carried cell: 1,000.00 plus 250.00 shows 1,250.00.
    TLinhasValor::ExibirValor(*blAvisoOutrosTransportado,
                              rend_.GetReducaoTransportada() + rend_.GetAvisoMoedaTransportado());
    AtualizarTotais();
}

// Rows are written in order A to D. On the first EKiruExcecao from reading or storing a box, the
// message is shown, that box gets the focus and false is returned. Rows already written stay
// written, and the totals are refreshed only when all four succeed.
bool TfrAvisoIsentosGanhos::Gravar()
{
    const Linha linhas[] = {
        {ceAvisoPequeno, &RendIsentosNaoTributaveis::SetAvisoPequeno},
        {ceAvisoUnico, &RendIsentosNaoTributaveis::SetAvisoUnico},
        {ceAvisoOutros, &RendIsentosNaoTributaveis::SetAvisoOutros},
        {ceAvisoMoeda, &RendIsentosNaoTributaveis::SetAvisoMoeda},
    };
    for (const Linha& l : linhas) {
        try {
            (rend_.*l.Gravar)(TLinhasValor::LerValor(*l.Edit));
        } catch (const EKiruExcecao& e) {
            TMsgErro::MostrarErro(e.what());
            l.Edit->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    AtualizarTotais();
    return true;
}

void TfrAvisoIsentosGanhos::Fechar()
{
    // Since reject() also calls Fechar, Esc cannot close the dialog while a box holds an
    // unreadable value.
    if (Gravar())
        accept();
}

// The three totals come from the model's own calculations, not from summing the labels here.
void TfrAvisoIsentosGanhos::AtualizarTotais()
{
    TLinhasValor::ExibirValor(*blAvisoTotalInformado, rend_.CalcularGCTotalInformado());
    TLinhasValor::ExibirValor(*blAvisoTotalTransportado, rend_.CalcularGCTotalTransportado());
    TLinhasValor::ExibirValor(*blAvisoTotalTransporte, rend_.CalcularGCIsento());
}
