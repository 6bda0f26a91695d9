#include "forms/rendisentos/TfmRendimentoIsento.h"

#include <functional>

#include <QLineEdit>
#include <QToolButton>

#include "widgets/TBotaoQuadroAuxiliar.h"
#include "forms/comum/TCampos.h"
#include "widgets/TTextoQt.h"
#include "forms/comum/TfmAuxiliarRendimentosTribExclusiva.h"
#include "forms/rendisentos/TfrAvisoIsentosGanhos.h"
#include "model/erros/TMsgErro.h"
#include "model/fachada/IFachadaKIRU.h"
#include "model/rendespecificacao/RendEspecificacao.h"
#include "model/rendisentos/RendIsentosNaoTributaveis.h"
#include "model/texto/Numeros.h"
#include "widgets/TBevelLabel.h"
#include "widgets/TCurrencyEdit.h"
#include "widgets/TTratadorExcecoes.h"

namespace {

using Obter = const double& (RendIsentosNaoTributaveis::*)() const;
using Definir = void (RendIsentosNaoTributaveis::*)(double);

// One plain line: its number text, caption, object name, help context, accessor pair, and the
// model's pending-item label for it.
struct Linha {
    const char* Numero;
    const char* Rotulo;
    const char* Nome;
    int Ajuda;
    Obter Ler;
    Definir Gravar;
    const char* Pendencia;
};

using R = RendIsentosNaoTributaveis;

// The typed lines other than 07, 12 and 13, whose exits have rules of their own.
const Linha kSimples[] = {
    {"01.",
     "Bolsa de Estudo e Pesquisa, desde que Não Represente Vantagem ao Doador e não Caracterize "
     "Contraprestação de Serviço",
     "ceIsentoBolsa", 5501, &R::GetIsentoBolsa, &R::SetIsentoBolsa,
     "Bolsa de Estudo e Pesquisa, desde que Não Represente Vantagem ao Doador e não Caracterize Contraprestação de "
     "Serviço"},
    {"02.",
     "Capital das Apólices de Seguro ou Pecúlio Pago por Morte do Segurado, Prêmio de Seguro Restituído em Qualquer "
     "Caso e Pecúlio Recebido de Entidades de Previdência Privada em Decorrência de Morte ou Invalidez Permanente",
     "ceIsentoPeculio", 5502, &R::GetIsentoPeculio, &R::SetIsentoPeculio,
     "Pecúlio Recebido de Entidades de Previdência Privada em Decorrência de Morte ou Invalidez Permanente"},
    {"03.",
     "Indenizações por Rescisão de Contrato de Trabalho, Inclusive a Título de PDV, e por Acidente de Trabalho; e "
     "FGTS ",
     "ceIsentoIndenizacao", 5505, &R::GetIsentoIndenizacao, &R::SetIsentoIndenizacao,
     "Indenizações por Rescisão de Contrato de Trabalho, Inclusive a Título de PDV, e por Acidente de Trabalho; e "
     "FGTS "},
    {"05.", "Lucros e Dividendos Recebidos", "ceIsentoLucros", 5504, &R::GetIsentoLucros, &R::SetIsentoLucros,
     "Lucros e Dividendos Recebidos"},
    {"08.",
     "Pensão, Proventos de Aposentadoria ou Reforma por Moléstia Grave e Aposentadoria ou Reforma por Acidente em "
     "Serviço",
     "ceIsentoPensao", 5508, &R::GetIsentoPensao, &R::SetIsentoPensao,
     "Pensão, Proventos de Aposentadoria ou Reforma por Moléstia Grave e Aposentadoria ou Reforma por Acidente em "
     "Serviço"},
    {"09.", "Rendimentos de Cadernetas de Poupança e Letras Hipotecárias", "ceIsentoPoupanca", 5509,
     &R::GetIsentoPoupanca, &R::SetIsentoPoupanca, "Rendimentos de Cadernetas de Poupança e Letras Hipotecárias"},
    {"10.",
     "Rendimento de Sócio ou Titular de Microempresa ou Empresa de Pequeno Porte Optante pelo Simples, exceto Pro "
     "Labore, Aluguéis e Serviços Prestados",
     "ceIsentoSocio", 5510, &R::GetIsentoSocio, &R::SetIsentoSocio,
     "Rendimento de Sócio ou Titular de Microempresa ou Empresa de Pequeno Porte Optante pelo Simples, exceto Pro "
     "Labore, Aluguéis e Serviços Prestados"},
    {"11.",
     "Transferências Patrimoniais - Doações, Heranças, Meações, e Dissolução da Sociedade Conjugal ou da Unidade "
     "Familiar",
     "ceIsentoPatrimonio", 5513, &R::GetIsentoPatrimonio, &R::SetIsentoPatrimonio,
     "Transferências Patrimoniais - Doações, Heranças, Meações, e Dissolução da Sociedade Conjugal ou da Unidade "
     "Familiar"},
};

const char* const kAposentadoria =
    "Parcela  Isenta de Proventos de Aposentadoria, Reserva Remunerada, Reforma e Pensão de Declarante com 65 Anos ou "
    "mais";

// The pending items of the capital-gains dialog's rows.
const char* const kLinhasGanhos[] = {"Único Imóvel", "Moeda Estrangeira em Espécie", "Bens de Pequeno Valor",
                                     "Outros Bens Imóveis (Valor da Redução)"};

} // namespace

TfmRendimentoIsento::TfmRendimentoIsento() : TFicha(Titulo), linhas_(this, [this](TCampo c) { Vincular(std::move(c)); })
{
    setProperty("contextoAjuda", 5501);
    LinhaSimples(0);
    LinhaSimples(1);
    LinhaSimples(2);

    // Line 04 is never typed nor dropped on: entering it opens the capital-gains dialog.
    ceIsentoGanhos = TLinhasValor::NovaEdicao(this, "", ",0.00;-,0.00");
    // Read-only and closed to drops, so its value comes only from the model. The background takes
    // the Midlight colour of the palette.
    ceIsentoGanhos->setReadOnly(true);
    ceIsentoGanhos->setAcceptDrops(false);
    QPalette paleta = ceIsentoGanhos->palette();
    paleta.setColor(QPalette::Base, paleta.color(QPalette::Midlight));
    ceIsentoGanhos->setPalette(paleta);
    linhas_.Controle({"04.",
                      "Lucro na Alienação de Bens e/ou Direitos de Pequeno Valor ou do Único Imóvel e Redução do Ganho "
                      "de Capital",
                      "ceIsentoGanhos", 5503},
                     ceIsentoGanhos);
    // The binding runs AbrirGanhosCapital with an empty row and lists the dialog's four
    // pending-item labels as this field's own.
    Vincular(TCampos::AoEntrar(ceIsentoGanhos, [this] { AbrirGanhosCapital(); },
                               std::vector<std::string>(std::begin(kLinhasGanhos), std::end(kLinhasGanhos))));

    LinhaSimples(3);
    BtQuadroAuxiliarLucros = new TBotaoQuadroAuxiliar(this, "BtQuadroAuxiliarLucros");
    linhas_.AoLado(BtQuadroAuxiliarLucros);
    blIsentoRural = linhas_.Calculado({"06.", "Parcela  Isenta Correspondente à Atividade Rural", "blIsentoRural", 4505},
                                      [this] { return rend_->CalcularResultadoNaoTributavelAR(); });
    ceIsentoAposentadoria = linhas_.Valor(
        {"07.",
         "Parcela  Isenta de Proventos de Aposentadoria, Reserva Remunerada, Reforma e Pensão de Declarante com 65 "
         "anos ou mais",
         "ceIsentoAposentadoria", 5506},
        [this] { return rend_->GetIsentoAposentadoria(); }, [this](double v) { GravarAposentadoria(v); },
        {kAposentadoria}, ",0.00;-,0.00");
    Linhas[6] = ceIsentoAposentadoria;
    LinhaSimples(4);
    LinhaSimples(5);
    BtQuadroAuxiliarPoupanca = new TBotaoQuadroAuxiliar(this, "BtQuadroAuxiliarPoupanca");
    linhas_.AoLado(BtQuadroAuxiliarPoupanca);
    LinhaSimples(6);
    LinhaSimples(7);

    eIsentoDescricao = new QLineEdit(this);
    eIsentoDescricao->setMaxLength(60);
    eIsentoDescricao->setMinimumWidth(260);
    linhas_.Controle({"12.", "Outros (Especifique)", "eIsentoDescricao", 5511}, eIsentoDescricao);
    Vincular(TCampos::Texto(
        eIsentoDescricao, [this] { return rend_->GetIsentoDescricao(); },
        [this](const std::string& descricao) {
            rend_->SetIsentoDescricao(descricao);
            linhas_.AtualizarCalculados();
        }));
    Linhas[11] = linhas_.Valor({"", "", "ceIsentoOutros", 5511}, [this] { return rend_->GetIsentoOutros(); },
                               [this](double v) {
                                   rend_->SetIsentoOutros(v);
                                   linhas_.AtualizarCalculados();
                               },
                               {"Outros - Especifique"}, ",0.00;-,0.00");
    BtQuadroAuxiliarOutros = new TBotaoQuadroAuxiliar(this, "BtQuadroAuxiliarOutros");
    linhas_.AoLado(BtQuadroAuxiliarOutros);
    Linhas[12] = linhas_.Valor({"13.", "Rendimentos Isentos e Não-Trib. dos Dependentes", "ceIsentosLucrosDependentes", 4502},
                               [this] { return rend_->GetTotalIsentoDependentes(); },
                               [this](double v) {
                                   rend_->SetRendDependentes(v);
                                   linhas_.AtualizarCalculados();
                               },
                               {"Rendimento Isento Recebidos pelos Dependentes"}, ",0.00;-,0.00");
    BtQuadroAuxiliarDepend = new TBotaoQuadroAuxiliar(this, "BtQuadroAuxiliarDepend");
    linhas_.AoLado(BtQuadroAuxiliarDepend);
    blIsentoTotal = linhas_.Calculado({"", "TOTAL", "blIsentoTotal"}, [this] { return rend_->CalcularTotal(); });
    linhas_.Fechar();

    // Each button runs Transportar inside TTratadorExcecoes::Executar. The slot copies lista, edit
    // and descricao, and the inner lambda refers to those copies while it runs.
    const auto botao = [this](QToolButton* b, const char* lista, TCurrencyEdit* edit, QLineEdit* descricao) {
        connect(b, &QToolButton::clicked, this, [=, this] {
            TTratadorExcecoes::Executar([&] { Transportar(lista, edit, descricao); });
        });
    };
    botao(BtQuadroAuxiliarLucros, RendEspecificacao::RendIsenLucros, Linhas[4], nullptr);
    botao(BtQuadroAuxiliarPoupanca, RendEspecificacao::RendIsenPoupan, Linhas[8], nullptr);
    botao(BtQuadroAuxiliarOutros, RendEspecificacao::RendIsenOutros, Linhas[11], eIsentoDescricao);
    botao(BtQuadroAuxiliarDepend, RendEspecificacao::RendIsenDepend, Linhas[12], nullptr);
    setTabOrder(Linhas[2], ceIsentoGanhos);
    setTabOrder(ceIsentoGanhos, Linhas[4]);
}

void TfmRendimentoIsento::LinhaSimples(int indice)
{
    const Linha& l = kSimples[indice];
    // The first two characters of the number text give the line. For example, "08." gives 8 and is
    // stored at Linhas[7].
    const int numero = QString(l.Numero).left(2).toInt();
    Linhas[numero - 1] = linhas_.Valor(
        {l.Numero, l.Rotulo, l.Nome, l.Ajuda}, [this, indice] { return (rend_->*kSimples[indice].Ler)(); },
        [this, indice](double v) { GravarSimples(indice, v); }, {l.Pendencia}, ",0.00;-,0.00");
}

void TfmRendimentoIsento::GravarSimples(int indice, double valor)
{
    // The setter is called through the member pointer. The computed lines are then refreshed so
    // that the total follows the new value.
    std::invoke(kSimples[indice].Gravar, rend_, valor);
    linhas_.AtualizarCalculados();
}

void TfmRendimentoIsento::CarregarFicha(const IdDeclaracaoPtr& id)
{
    id_ = id;
    // Unlike TfmRendImpPago, which clears the flag at load, this sheet marks itself modified on
    // load.
    SetModificado(true);
    SetControleFoco(Linhas[0]);
    rend_ = Fachada().RecuperarRendIsentosNaoTributaveis(id);
    ExibirCampos();
    try {
        ceIsentoGanhos->SetValue(rend_->CalcularGCIsento());
    } catch (const std::exception&) {
    }
    linhas_.AtualizarCalculados();
}

void TfmRendimentoIsento::CarregarPendencia(const IdDeclaracaoPtr& id, const Pendencia& pendencia)
{
    // After the usual load, a pending item naming one of the capital-gains rows opens the dialog
    // at that row.
    TFicha::CarregarPendencia(id, pendencia);
    for (const char* rotulo : kLinhasGanhos)
        if (pendencia.GetCampo() == rotulo)
            AbrirGanhosCapital(rotulo);
}

// The capital-gains dialog opens when line 04 is entered by the user (Tab, a click);
// the focus coming back when the dialog closes does not open it again.
void TfmRendimentoIsento::AbrirGanhosCapital(const std::string& linha)
{
    // The flag stays set for the whole call, including exec, so an entry event raised while the
    // dialog is open returns here.
    if (abrindoGanhos_)
        return;
    abrindoGanhos_ = true;
    try {
        // The sheet is saved before the dialog is shown.
        Salvar();
        {
            TfrAvisoIsentosGanhos dialogo(*rend_, linha, window());
            dialogo.exec();
        }
        ceIsentoGanhos->SetValue(rend_->CalcularGCIsento());
        SetModificado(true);
        linhas_.AtualizarCalculados();
    } catch (const std::exception& e) {
        TMsgErro::MostrarInformacao(e.what());
    }
    abrindoGanhos_ = false;
}

// Above the limit the value stays stored (the pending check lists it) and the focus returns.
void TfmRendimentoIsento::GravarAposentadoria(double valor)
{
    rend_->SetIsentoAposentadoria(valor);
    linhas_.AtualizarCalculados();
    if (valor > RendIsentosNaoTributaveis::LimiteAposentadoria) {
        TMsgErro::ExibirDialogo("O valor da linha 7 não pode ser superior a R$" +
                                    Numeros::Formatar(RendIsentosNaoTributaveis::LimiteAposentadoria, 2, true) + ".",
                                "", TipoDialogo::Erro, {BotaoDialogo::Ok}, false, 5506);
        DevolverFoco(ceIsentoAposentadoria);
    }
}

void TfmRendimentoIsento::Transportar(const char* lista, TCurrencyEdit* edit, QLineEdit* descricao)
{
    // The auxiliary table opens only when the current edit is confirmed. SairDoCampo is passed as
    // the exit to run on the field that receives the carried value.
    if (ConfirmarEdicao())
        TfmAuxiliarRendimentosTribExclusiva::TransportarParaLinha(Fachada(), id_, lista, *edit, descricao,
                                                                  [this](QWidget* c) { SairDoCampo(c); }, window());
}

void TfmRendimentoIsento::Salvar()
{
    Fachada().SalvarRendIsentosNaoTributaveis(id_);
}
