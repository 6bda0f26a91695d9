/*
 * Shows and edits the spouse's CPF and five amounts from the spouse's own declaration, and saves
 * each change through the facade. Entering a CPF runs SairCPF and Aplicar: a joint or unanswered
 * declaration, or a refused CPF, goes to Travar, which zeroes and locks everything. Otherwise
 * LogicaBens and LogicaModelo enable the fields and pick the layout from the two answers, and
 * OfertaImportacao may copy the figures from the spouse's stored declaration. marcador_ ('x' or
 * 'y') is the only flag shared across these calls, and conjuge_ and declaracao_ must be fetched
 * again by Buscar after any call that clears the facade's caches.
 */
#include "forms/conjuge/TfmConjuge.h"

#include <QGridLayout>
#include <QLabel>

#include "forms/comum/TCampos.h"
#include "widgets/TEditMascara.h"
#include "widgets/TGrupoOpcoes.h"
#include "forms/comum/TLinhasValor.h"
#include "widgets/TTextoQt.h"
#include "model/declaracao/Declaracao.h"
#include "model/declaracao/DeclaracaoSimplificada.h"
#include "model/erros/Excecoes.h"
#include "model/erros/TMsgErro.h"
#include "model/fachada/IFachadaKIRU.h"
#include "model/identificacao/Contribuinte.h"
#include "model/util/Formatador.h"
#include "model/util/TClasseStr.h"
#include "widgets/TBevelLabel.h"
#include "widgets/TCurrencyEdit.h"
#include "widgets/TRegraLayout.h"
#include "widgets/TLayoutFluido.h"

namespace {

// A blank CPF and a CPF that fails validation both raise this same message.
const char* const kCpfInvalido = "Número de inscrição no CPF do cônjuge inválido.";

// Builds one money edit of the sheet, limited to 14 typed characters.
TCurrencyEdit* Valor(QWidget* pai, const char* nome)
{
    auto* edit = new TCurrencyEdit(pai);
    edit->setObjectName(nome);
    edit->SetDisplayFormat(",0.00;");
    edit->setMaxLength(14);
    return edit;
}

} // namespace

TfmConjuge::TfmConjuge() : TFicha(Titulo)
{
    setProperty("contextoAjuda", 8501);
    MEcpfConjuge = new TEditMascara("!999.999.999-99;1;_", this);
    MEcpfConjuge->setObjectName("MEcpfConjuge");
    MEcpfConjuge->setProperty("contextoAjuda", 8501);
    rgPerguntaBens = new TGrupoOpcoes("Os bens comuns do casal estão informados nesta declaração?", {"Sim", "Não"}, 2,
                                      this);
    rgPerguntaBens->setObjectName("rgPerguntaBens");
    rgPerguntaBens->hide();
    lAvisoPergunta = new QLabel("Para preencher esta ficha, responda primeiramente à pergunta abaixo:", this);
    lAvisoPergunta->setObjectName("lAvisoPergunta");
    lAvisoPergunta->hide();
    rgPerguntaModelo = new TGrupoOpcoes(
        "O cônjuge apresentou declaração de ajuste anual simplificada?\nSe dispensado de apresentação, pressione F1.",
        {"Sim", "Não"}, 2, this);
    rgPerguntaModelo->setObjectName("rgPerguntaModelo");
    ceSimpBaseCalculo = Valor(this, "ceSimpBaseCalculo");
    ceSimpImpostoRetido = Valor(this, "ceSimpImpostoRetido");
    // The carnê-leão edit sits on its own panel so that LayoutSimplificado can hide the label and
    // the edit as one row.
    pnCarneLeao = new QWidget(this);
    ceSimpCarneLeao = Valor(pnCarneLeao, "ceSimpCarneLeao");
    ceSimpRendIsento = Valor(this, "ceSimpRendIsento");
    ceSimpRendExclusiva = Valor(this, "ceSimpRendExclusiva");
    blResultado = new TBevelLabel(this);
    blResultado->setObjectName("blResultado");
    blResultado->setMinimumHeight(24);
    TRegraLayout::ValorMoeda(blResultado);

    auto* grade = new TGradeFluida(this);
    int linha = 0;
    QLabel* cabecalho = NovoAviso("Informe o CPF do cônjuge. Os demais dados desta ficha somente devem "
                                  "ser preenchidos se a declaração não for em conjunto com o cônjuge e se os "
                                  "bens comuns do casal estiverem informados nesta declaração.",
                                  this);
    // Rows are counted by `linha`, so inserting a widget here shifts every row below without
    // renumbering; two-column spans take the full width.
    grade->addWidget(cabecalho, linha++, 0, 1, 2);
    grade->addWidget(new QLabel("Número do CPF do Cônjuge", this), linha, 0);
    grade->addWidget(MEcpfConjuge, linha++, 1);
    grade->addWidget(lAvisoPergunta, linha++, 0, 1, 2);
    grade->addWidget(rgPerguntaBens, linha++, 0, 1, 2);
    grade->addWidget(rgPerguntaModelo, linha++, 0, 1, 2);
    lbBase = new QLabel(this);
    grade->addWidget(lbBase, linha, 0);
    grade->addWidget(ceSimpBaseCalculo, linha++, 1);
    lbRetido = new QLabel(this);
    grade->addWidget(lbRetido, linha, 0);
    grade->addWidget(ceSimpImpostoRetido, linha++, 1);
    auto* carne = new TLinhaFluida(pnCarneLeao);
    carne->setContentsMargins(0, 0, 0, 0);
    carne->addWidget(new QLabel("Carnê-leão e Imposto Complementar", pnCarneLeao), 1);
    carne->addWidget(ceSimpCarneLeao);
    grade->addWidget(pnCarneLeao, linha++, 0, 1, 2);
    lbIsento = new QLabel(this);
    grade->addWidget(lbIsento, linha, 0);
    grade->addWidget(ceSimpRendIsento, linha++, 1);
    lbExclusiva = new QLabel(this);
    grade->addWidget(lbExclusiva, linha, 0);
    grade->addWidget(ceSimpRendExclusiva, linha++, 1);
    grade->addWidget(new QLabel("RESULTADO", this), linha, 0);
    grade->addWidget(blResultado, linha++, 1);
    // The stretch on the row after the last keeps the fields packed at the top.
    grade->setRowStretch(linha, 1);
    // The sheet starts in the complete layout, with the carnê-leão row hidden, until a model
    // answer is applied.
    LayoutSimplificado(false);

    const auto resultado = [this] { Resultado(); };
    Vincular(TCampos::CpfCnpj(
        MEcpfConjuge, [this] { return conjuge_->GetCPF(); }, [this](const std::string& cpf) { conjuge_->SetCPF(cpf); },
        [](const std::string& cpf) {
            // Empty and malformed CPFs are both reported with kCpfInvalido; any Ekiru raised by
            // the validator is replaced by it.
            if (TClasseStr::RemoverEspacos(cpf).empty())
                throw EErroKiru(kCpfInvalido);
            try {
                Conjuge::ValidarCPF(cpf);
            } catch (const Ekiru&) {
                throw EErroKiru(kCpfInvalido);
            }
        },
        {.Rotulos = {"CPF do Cônjuge"}, .AoErrar = TAoErrar::ManterTexto, .Depois = [this] { SairCPF(); },
         .GravarAntesDeChecar = true, .SempreGravar = true}));
    // These four amounts are stored as typed; the withheld tax is bound separately below because
    // its shown value depends on the layout.
    const TMembro<Conjuge, TCurrencyEdit, double> valores[] = {
        {ceSimpBaseCalculo, "", &Conjuge::GetBaseCalculo, &Conjuge::SetBaseCalculo},
        {ceSimpCarneLeao, "", &Conjuge::GetCarneLeao, &Conjuge::SetCarneLeao},
        {ceSimpRendIsento, "", &Conjuge::GetRendIsentos, &Conjuge::SetRendIsentos},
        {ceSimpRendExclusiva, "", &Conjuge::GetRendTribExclusiva, &Conjuge::SetRendTribExclusiva},
    };
    // Leaving an amount, changed or not, stores it, saves the sheet and shows the result.
    const auto conjuge = [this]() -> Conjuge& { return *conjuge_; };
    for (const auto& valor : valores)
        Vincular(TCampos::Valor(valor, conjuge, {.Depois = resultado, .SempreGravar = true}));
    // In the complete layout the box shows the total paid: carnê-leão plus withheld.
    Vincular(TCampos::Valor(
        ceSimpImpostoRetido,
        [this] { return Completa() ? conjuge_->CalcularImpostoPago() : conjuge_->GetImpostoRetidoFonte(); },
        [this](double v) { conjuge_->SetImpostoRetidoFonte(v - (Completa() ? conjuge_->GetCarneLeao() : 0)); },
        {.Depois = resultado, .SempreGravar = true}));
    // Picking a model stores the answer and reruns LogicaModelo at once, so the layout, the
    // amounts and the result follow the click.
    rgPerguntaModelo->OnMudar = [this](int indice) {
        conjuge_->SetEhSimplificada(TClasseStr::ConverterIndiceParaSimNao(indice));
        LogicaModelo();
        SetModificado(true);
    };
}

bool TfmConjuge::Completa() const
{
    // Index 1 is "Não" to "simplified?", so the complete layout.
    return rgPerguntaModelo->ItemIndex() == 1;
}

void TfmConjuge::Buscar()
{
    declaracao_ = Fachada().RecuperarDeclaracao(id_);
    conjuge_ = Fachada().RecuperarConjuge(id_);
}

void TfmConjuge::CarregarFicha(const IdDeclaracaoPtr& id)
{
    // Resets the skip flag so that a stale 'y' left by an earlier load cannot swallow the next
    // common-assets answer.
    marcador_ = 'x';
    SetControleFoco(MEcpfConjuge);
    SetModificado(true);
    id_ = id;
    // Buscar must run before Exibir and Aplicar, which read conjuge_ and declaracao_.
    Buscar();
    Exibir(MEcpfConjuge);
    Aplicar(CpfAceito());
}

bool TfmConjuge::CpfAceito() const
{
    // Repeats the CPF field's check without throwing: blank or invalid gives false.
    if (TClasseStr::RemoverEspacos(conjuge_->GetCPF()).empty())
        return false;
    try {
        Conjuge::ValidarCPF(conjuge_->GetCPF());
    } catch (const Ekiru&) {
        return false;
    }
    return true;
}

// The state the joint answer and the CPF allow.
void TfmConjuge::Aplicar(bool cpfAceito)
{
    const uint8_t conjunta = declaracao_->GetDeclaracaoConjunta();
    // Any value other than 0, that is 1 (joint) or 255 (unanswered), locks the sheet just as a
    // refused CPF does.
    if (conjunta != 0 || !cpfAceito) {
        Travar();
        return;
    }
    HabilitarValores(true);
    rgPerguntaBens->setEnabled(true);
    lAvisoPergunta->setEnabled(true);
    const uint8_t bens = conjuge_->GetBensComunsInformados();
    // Stored 1 maps to index 0 ("Sim"), 0 to index 1 ("Não"), and anything else, such as 255, to
    // no selection.
    rgPerguntaBens->SetItemIndex(bens == 1 ? 0 : bens == 0 ? 1 : -1);
    LogicaBens();
    const uint8_t simplificada = conjuge_->GetEhSimplificada();
    rgPerguntaModelo->SetItemIndex(simplificada == 1 ? 0 : simplificada == 0 ? 1 : -1);
    LogicaModelo();
}

// After the CPF was stored and checked.
void TfmConjuge::SairCPF()
{
    // Leaving the CPF always sets the common-assets answer to "Sim", both in the group and in the
    // store, before the rules are applied again.
    rgPerguntaBens->SetItemIndex(0);
    conjuge_->SetBensComunsInformados(1);
    const uint8_t conjunta = declaracao_->GetDeclaracaoConjunta();
    if (conjunta == 255)
        TMsgErro::MostrarInformacao("Para o preenchimento dos demais campos desta ficha, deve ser primeiramente "
                                    "respondida a pergunta \"Esta declaração é em conjunto?\" na ficha "
                                    "\"Identificação\".");
    else if (conjunta == 1)
        TMsgErro::MostrarInformacao("Não há necessidade de preenchimento dos demais campos desta ficha, uma vez que a "
                                    "declaração é em conjunto, conforme informação dada na ficha \"Identificação\"");
    Aplicar(CpfAceito());
}

// The five amounts stored as zero and shown.
void TfmConjuge::Zerar()
{
    conjuge_->SetBaseCalculo(0);
    conjuge_->SetImpostoRetidoFonte(0);
    conjuge_->SetCarneLeao(0);
    conjuge_->SetRendIsentos(0);
    conjuge_->SetRendTribExclusiva(0);
    ExibirValores();
    // The result is set to zero directly rather than asked from the facade.
    blResultado->BLabel()->setText("0,00");
}

// The two answers as the groups show them.
void TfmConjuge::GravarRespostas()
{
    conjuge_->SetBensComunsInformados(TClasseStr::ConverterIndiceParaSimNao(rgPerguntaBens->ItemIndex()));
    conjuge_->SetEhSimplificada(TClasseStr::ConverterIndiceParaSimNao(rgPerguntaModelo->ItemIndex()));
}

void TfmConjuge::ExibirValores()
{
    for (TCurrencyEdit* edit : {ceSimpBaseCalculo, ceSimpImpostoRetido, ceSimpCarneLeao, ceSimpRendIsento, ceSimpRendExclusiva})
        Exibir(edit);
}

void TfmConjuge::Resultado()
{
    blResultado->BLabel()->setText(Q(Formatador::FormatarValor(Fachada().CalcularResultadoConjuge(id_))));
    // The result stays disabled unless common assets are answered "Sim".
    blResultado->setEnabled(rgPerguntaBens->ItemIndex() == 0);
}

void TfmConjuge::HabilitarValores(bool habilitar)
{
    for (TCurrencyEdit* edit : {ceSimpBaseCalculo, ceSimpImpostoRetido, ceSimpCarneLeao, ceSimpRendIsento, ceSimpRendExclusiva})
        TLinhasValor::Digitavel(*edit, habilitar);
    // Enabling the amounts leaves the result label as it is; callers enable it themselves when a
    // model is known.
    if (!habilitar)
        blResultado->setEnabled(false);
}

void TfmConjuge::LayoutSimplificado(bool simplificado)
{
    lbBase->setText(simplificado ? "Base de Cálculo do Imposto Devido" : "Base de Cálculo");
    lbRetido->setText(simplificado ? "Imposto Retido na Fonte" : "Total do Imposto Pago");
    // Only the simplified layout shows carnê-leão; in the complete layout the withheld field shows
    // the total paid instead.
    pnCarneLeao->setVisible(simplificado);
    pnCarneLeao->setEnabled(simplificado);
    lbIsento->setText(simplificado ? "Rendimentos Isentos e Não-tributáveis" : "Rendimentos Isentos e Não-Tributáveis");
    lbExclusiva->setText(simplificado ? "Rendimentos Sujeitos à Tributação Exclusiva (Inclusive 13° Salário)"
                                      : "Rendimentos Sujeitos à Tributação Exclusiva");
}

void TfmConjuge::Travar()
{
    blResultado->setEnabled(false);
    Zerar();
    rgPerguntaBens->SetItemIndex(-1);
    rgPerguntaModelo->SetItemIndex(-1);
    // The cleared answers are stored before Gravar, so the saved spouse has no answers and all
    // amounts at zero.
    GravarRespostas();
    rgPerguntaBens->setEnabled(false);
    lAvisoPergunta->setEnabled(false);
    rgPerguntaModelo->setEnabled(false);
    Gravar();
    HabilitarValores(false);
}

void TfmConjuge::LogicaModelo()
{
    const int indice = rgPerguntaModelo->ItemIndex();
    // With no model chosen, the amounts are zeroed and locked; the answers are still stored and
    // the result recomputed below.
    if (indice < 0) {
        HabilitarValores(false);
        Zerar();
    } else {
        HabilitarValores(true);
        LayoutSimplificado(indice == 0);
        ExibirValores();
        blResultado->setEnabled(true);
    }
    GravarRespostas();
    Resultado();
}

void TfmConjuge::LogicaBens()
{
    // A stored "Sim" overrides whatever the group showed before the switch reads it.
    if (conjuge_->GetBensComunsInformados() == 1)
        rgPerguntaBens->SetItemIndex(0);
    switch (rgPerguntaBens->ItemIndex()) {
    case 0:
        rgPerguntaModelo->setEnabled(true);
        // The amounts stay locked only while neither the group nor the store holds a model answer
        // (255).
        if (rgPerguntaModelo->ItemIndex() < 0 && conjuge_->GetEhSimplificada() == 255)
            HabilitarValores(false);
        OfertaImportacao();
        break;
    // "Não" and no answer both clear and lock the sheet; they differ only in whether Gravar runs
    // before or after the amounts are disabled.
    case 1:
        Zerar();
        rgPerguntaModelo->SetItemIndex(-1);
        rgPerguntaModelo->setEnabled(false);
        GravarRespostas();
        HabilitarValores(false);
        Gravar();
        break;
    default:
        Zerar();
        rgPerguntaModelo->SetItemIndex(-1);
        rgPerguntaModelo->setEnabled(false);
        GravarRespostas();
        Gravar();
        HabilitarValores(false);
        break;
    }
}

// The common-assets answer given by the sheet itself: stored and saved; the logic is skipped
// once after a declined import offer.
void TfmConjuge::ResponderBens(int indice)
{
    rgPerguntaBens->SetItemIndex(indice);
    conjuge_->SetBensComunsInformados(TClasseStr::ConverterIndiceParaSimNao(indice));
    Gravar();
    // The 'y' set by a declined import offer skips LogicaBens once. Without it, LogicaBens would
    // call OfertaImportacao again while the model is still unanswered and show the same offer
    // again.
    if (marcador_ == 'y') {
        marcador_ = 'x';
        return;
    }
    if (indice == 1)
        TMsgErro::MostrarInformacao("Não há necessidade de preenchimento desta ficha.");
    LogicaBens();
}

void TfmConjuge::OfertaImportacao()
{
    const std::string cpf = conjuge_->GetCPF();
    // There is nothing to offer for a blank CPF, for the declarant's own CPF, or for an identifier
    // that is not valid.
    if (cpf.empty() || cpf == id_->GetCPF() || !IdDeclaracao::EhIdentificadorValido(cpf))
        return;
    // Looking at another declaration replaces the store's caches: this one is saved first.
    Fachada().SalvarContribuinte(id_);
    Fachada().SalvarDeclaracao(id_);
    IdDeclaracaoPtr outra = Fachada().RecuperarIdDeclaracao(cpf);
    // Each early return fetches conjuge_ and declaracao_ again, since the lookup may have replaced
    // the cached objects they point to.
    if (!outra || !Fachada().ExisteDeclaracao(outra)) {
        Buscar();
        return;
    }
    // Once a model has been answered, no import is offered.
    if (conjuge_->GetEhSimplificada() != 255) {
        Buscar();
        return;
    }
    marcador_ = 'x';
    const int resposta = TMsgErro::ExibirDialogo(
        "Este programa detectou, no disco rígido, a existência de declaração do cônjuge. O programa pode fazer a "
        "importação dos dados diretamente para esta ficha, desde que a declaração do cônjuge esteja completamente "
        "preenchida. Deseja fazer a importação?",
        "Informação", TipoDialogo::Informacao, {BotaoDialogo::Sim, BotaoDialogo::Nao}, false, 0);
    if (resposta != mrYes) {
        LayoutSimplificado(false);
        Buscar();
        marcador_ = 'y';
        // Declining answers common assets "Sim" and saves; the 'y' keeps ResponderBens from
        // running LogicaBens.
        ResponderBens(0);
        return;
    }
    Importados valores;
    const bool lido = LerConjuge(outra, valores);
    // LerConjuge clears the caches whether or not it read anything, so the objects are fetched
    // again before any use.
    Buscar();
    if (!lido)
        return;
    conjuge_->SetEhSimplificada(valores.simplificada ? 1 : 0);
    conjuge_->SetBaseCalculo(valores.base);
    // A complete declaration has no carnê-leão here, so its total paid goes into the withheld
    // field, which is what the complete layout shows.
    conjuge_->SetImpostoRetidoFonte(valores.simplificada ? valores.retido : valores.pagoTotal);
    conjuge_->SetCarneLeao(valores.simplificada ? valores.carneLeao : 0);
    conjuge_->SetRendIsentos(valores.isentos);
    conjuge_->SetRendTribExclusiva(valores.exclusivos);
    conjuge_->SetBensComunsInformados(1);
    rgPerguntaBens->SetItemIndex(0);
    // Index 0 selects simplified and 1 complete, matching the layout chosen just below.
    rgPerguntaModelo->SetItemIndex(valores.simplificada ? 0 : 1);
    rgPerguntaModelo->setEnabled(true);
    HabilitarValores(true);
    LayoutSimplificado(valores.simplificada);
    ExibirValores();
    blResultado->setEnabled(true);
    GravarRespostas();
    Gravar();
    Resultado();
}

// Reads the spouse's figures into plain values; the caller fetches its own objects again.
bool TfmConjuge::LerConjuge(const IdDeclaracaoPtr& outra, Importados& valores)
{
    bool lido = false;
    // `lido` turns true only if every read in the lambda finishes; otherwise the caller keeps its
    // own figures.
    Tentar([&] {
        Declaracao* dela = Fachada().RecuperarDeclaracao(outra);
        valores.simplificada = !dela->GetCompleta();
        valores.base = dela->CalcularBaseCalculo();
        valores.pagoTotal = dela->CalcularImpostoPago();
        // The withheld figure is read only for a simplified declaration; for a complete one it
        // stays 0.
        if (valores.simplificada)
            valores.retido = dela->CalcularImpostoRetidoFonte();
        valores.isentos = dela->CalcularTotalIsentos();
        valores.exclusivos = dela->CalcularTotalExclusivos();
        // Only a DeclaracaoSimplificada object gives carnê-leão; for others the field keeps its
        // default 0.
        if (auto* simplificada = dynamic_cast<DeclaracaoSimplificada*>(dela))
            valores.carneLeao = simplificada->CalcularTotalCarneLeao();
        lido = true;
    });
    // Runs whether or not the read finished, so every pointer fetched before this call must be
    // fetched again.
    Fachada().LimparCaches(0);
    return lido;
}

void TfmConjuge::Gravar()
{
    Fachada().SalvarConjuge(id_);
}

void TfmConjuge::Salvar()
{
    Fachada().SalvarConjuge(id_);
}
