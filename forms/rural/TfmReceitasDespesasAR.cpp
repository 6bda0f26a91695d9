/*
 * Shows and edits the twelve months of gross revenue and expenses of the rural activity in Brazil,
 * with a computed total row. The grid callbacks map row r to month r and columns 1 and 2 to the
 * two amounts. Preencher re-reads the months from the facade and redraws, after a load and after
 * every import. When a declaration has no such data, each ordinary load offers the import dialog
 * after the load finishes. A pending-item load skips this offer.
 */
#include "forms/rural/TfmReceitasDespesasAR.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "forms/comum/IHospedeFicha.h"
#include "forms/comum/TCampos.h"
#include "forms/comum/TGradeValores.h"
#include "forms/importacao/OfertasImportacao.h"
#include "model/erros/Excecoes.h"
#include "model/fachada/IFachadaKIRU.h"
#include "model/rural/receitas/IIteratorReceitasDespesasAR.h"
#include "widgets/TTratadorExcecoes.h"
#include "widgets/TLayoutFluido.h"

namespace {

// The grid has row 0 for captions, rows 1 to 12 for the months and row kTotal for the sums.
constexpr int kReceitas = 1;
constexpr int kDespesas = 2;
constexpr int kTotal = 13;

double Valor(const ReceitaDespesaAR& mes, int coluna)
{
    // Any column other than kReceitas reads the expense figure.
    return coluna == kReceitas ? mes.GetReceitaBrutaMensal() : mes.GetDespesaCusteioInvestimento();
}

} // namespace

TfmReceitasDespesasAR::TfmReceitasDespesasAR() : TFicha(Titulo)
{
    setProperty("contextoAjuda", 17503);
    sgARRecDesp = TGradeValores::Mensal({"Mês", "Receita Bruta Mensal", "Despesas de Custeio/Investimento"}, "Total",
                                        false, this);
    sgARRecDesp->setObjectName("sgARRecDesp");
    // 505 x 323 at first: rows of a fourteenth of the height, column 0 a fifth of the width.
    const int altura = static_cast<int>(323.0 / 14 + 3 + 0.5);
    for (int r = 0; r < 14; ++r) sgARRecDesp->setRowHeight(r, altura);
    sgARRecDesp->setRowHeight(0, 3 * altura);
    sgARRecDesp->setColumnWidth(0, 101);
    sgARRecDesp->setColumnWidth(1, 202);
    sgARRecDesp->setColumnWidth(2, 202);
    sgARRecDesp->AjustarTamanho();

    sgARRecDesp->Ler = [this](int c, int r) {
        const ReceitaDespesaAR* mes = Mes(r);
        return mes ? Valor(*mes, c) : 0.0;
    };
    // A missing month means the store is not loaded or holds fewer months. The edit is refused
    // naming this form's title.
    sgARRecDesp->Gravar = [this](int c, int r, double valor) {
        ReceitaDespesaAR* mes = Mes(r);
        if (!mes)
            throw EErroKiru("Mês inválido. Dados podem estar corrompidos em " + GetTitulo().toStdString());
        // The month and the value are both checked before either setter runs, so a refused value
        // leaves the month untouched.
        ReceitaDespesaAR::ValidarMes(r);
        ReceitaDespesaAR::ValidarValor(valor);
        if (c == kReceitas)
            mes->SetReceitaBrutaMensal(valor);
        else
            mes->SetDespesaCusteioInvestimento(valor);
    };
    sgARRecDesp->Calcular = [this](int c, int r) -> std::optional<double> {
        // Only the total row of the two amount columns is computed, and nothing is computed
        // without a loaded store.
        if (r != kTotal || c < kReceitas || !meses_)
            return std::nullopt;
        double soma = 0;
        // Missing months are skipped. With 1000 in January and 500 in March, the revenue total is
        // 1500.
        for (int m = 1; m <= 12; ++m)
            if (const ReceitaDespesaAR* mes = Mes(m))
                soma += Valor(*mes, c);
        return soma;
    };
    sgARRecDesp->AposGravar = [this] {
        SetModificado(true);
        Hospede().AtualizarPendencias();
    };
    Vincular(TCampos::Grade(sgARRecDesp));

    Button1 = new QPushButton("&Importar", this);
    Button1->setObjectName("Button1");
    // Exceptions raised by the import are passed to TTratadorExcecoes rather than escaping the
    // slot.
    connect(Button1, &QPushButton::clicked, this, [this] { TTratadorExcecoes::Executar([this] { Importar(); }); });

    auto* layout = new QVBoxLayout(this);
    auto* botoes = new TLinhaFluida;
    botoes->addWidget(Button1);
    botoes->addStretch();
    layout->addLayout(botoes);
    layout->addWidget(sgARRecDesp);
    layout->addStretch();
}

ReceitaDespesaAR* TfmReceitasDespesasAR::Mes(int linha) const
{
    return meses_ && meses_->Quantidade() > 0 ? meses_->Localizar(linha) : nullptr;
}

void TfmReceitasDespesasAR::Preencher()
{
    meses_ = Fachada().RecuperarReceitasDespesasAR(id_);
    ExibirCampos();
}

void TfmReceitasDespesasAR::CarregarFicha(const IdDeclaracaoPtr& id)
{
    id_ = id;
    SetControleFoco(sgARRecDesp);
    Preencher();
    // The offer runs only once the load is over. The QPointer drops the refill if the form was
    // destroyed meanwhile, and the refill is skipped when the form is no longer visible.
    if (!CarregandoPendencia() && !Fachada().PossuiReceitasDespesasAR(id))
        DepoisDaCarga([ficha = QPointer<TfmReceitasDespesasAR>(this), id, fachada = FachadaCompartilhada()] {
            ExibirImportacaoAtividadeRural(fachada, id, false, false);
            if (ficha && ficha->isVisible())
                ficha->Preencher();
        });
}

void TfmReceitasDespesasAR::Importar()
{
    // The value being typed must be accepted first. Otherwise the import is not started.
    if (!ConfirmarEdicao())
        return;
    // The dialog is told whether the declaration already holds revenue or expenses.
    ExibirImportacaoAtividadeRural(FachadaCompartilhada(), id_, Fachada().PossuiReceitasDespesasAR(id_), false);
    // The months are re-read because the import may have replaced them.
    Preencher();
}

void TfmReceitasDespesasAR::CarregarPendencia(const IdDeclaracaoPtr& id, const Pendencia& pendencia)
{
    CarregarParaPendencia(id);
    // Column 0 is used when the field names neither amount.
    int coluna = 0;
    // A pending item on the month itself cannot be fixed in the grid, so it is reported as corrupt
    // data.
    if (pendencia.GetCampo() == "Mês")
        throw EErroKiru("Mês inválido. Dados podem estar corrompidos em " + GetTitulo().toStdString());
    if (pendencia.GetCampo() == ReceitaDespesaAR::CampoReceitas)
        coluna = kReceitas;
    else if (pendencia.GetCampo() == ReceitaDespesaAR::CampoDespesas)
        coluna = kDespesas;
    FocarPendencia(*sgARRecDesp, pendencia, coluna);
}

void TfmReceitasDespesasAR::Salvar()
{
    Fachada().SalvarReceitasDespesasAR(id_);
}
