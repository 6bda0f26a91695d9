/*
 * A record-per-paying-source sheet of income from legal entities, for the titular or the
 * dependants, chosen by dependentes_. The list controller lista_ gets callbacks that create,
 * include, delete and save records through the facade with that flag, and a test for blank
 * records. Each field is bound through TCampos to the current record's getter and setter, and
 * storing the source number or any amount refreshes the totals. Loading hides the pension and
 * 13th-salary rows on declarations that are not complete. Navigation and finishing ask to confirm
 * tax withheld without income, an answer shared through a file-level flag.
 */
#include "forms/rendpj/TFMRendPJ.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "forms/comum/TCampos.h"
#include "forms/comum/TControlesRegistro.h"
#include "widgets/TEditMascara.h"
#include "model/erros/TMsgErro.h"
#include "model/fachada/IFachadaKIRU.h"
#include "model/rendpj/RendPJ.h"
#include "model/util/Formatador.h"
#include "model/util/TIni.h"
#include "widgets/TRegraLayout.h"
#include "widgets/TLayoutFluido.h"

using namespace ControlesRegistro;

namespace {

// Asked once until the sheet tree is built again, for the titular and the dependants alike.
bool impostoSemRendimentoConfirmado = false;

// The record controls' caption, navigator position, button hints and delete question.
TConfigRegistros Config()
{
    TConfigRegistros config;
    config.Cabecalho = "Dados da Fonte Pagadora de nº ";
    config.LugarNavegador = TLugarNavegador::AposCampos;
    config.Dicas = {"Primeira fonte pagadora", "Fonte pagadora anterior", "Próxima fonte pagadora",
                    "Última fonte pagadora", "Nova fonte pagadora", "Excluir fonte pagadora"};
    config.PerguntaExcluir = "Deseja excluir este rendimento?";
    return config;
}

} // namespace

TFMRendPJ::TFMRendPJ(bool dependentes)
    : TFichaRegistros(dependentes ? RendPJ::FichaDependentes : RendPJ::FichaTitular, Config()),
      dependentes_(dependentes),
      lista_({
          .Criar =
              [this] {
                  // New records carry the sheet's dependants flag.
                  auto rend = std::make_unique<RendPJ>();
                  rend->SetEhDependente(dependentes_);
                  return rend;
              },
          .Incluir = [this](std::unique_ptr<RendPJ> r) { Fachada().IncluirRendimentoPJ(id_, std::move(r), dependentes_); },
          .Excluir = [this](RendPJ* r) { Fachada().ExcluirRendimentoPJ(id_, r, dependentes_); },
          .Salvar = [this] { Fachada().SalvarRendimentosPJ(id_, dependentes_); },
          .EmBranco =
              [](const RendPJ& r) {
                  // A record is blank only when every text is empty and every amount is zero.
                  return r.GetNomeFontePagadora().empty() && r.GetCGCCPF().empty() && r.GetRendimentoPJ() == 0 &&
                         r.GetPrevidenciaOficial() == 0 && r.GetImpostoRetidoFonte() == 0 &&
                         r.GetDecimoTerceiro() == 0 && r.GetCpfBeneficiario().empty();
              },
          .Atualizar = {},
          .NovoRetido = true,
          .NumerarRetido = true,
      })
{
    // Each sheet built clears the shared confirmation, so the question can be asked again.
    impostoSemRendimentoConfirmado = false;
    if (dependentes_) {
        // Only the dependants' sheet has the dependant CPF box; later steps test it before using
        // it.
        leCpfDependente = new TEditMascara("!999.999.999-99;1;_", this);
        leCpfDependente->setObjectName("leCpfDependente");
    }
    leNomeFonte = new QLineEdit(this);
    leNomeFonte->setObjectName("leNomeFonte");
    leNomeFonte->setMaxLength(60);
    leNIFonte = new QLineEdit("00.000.000/0000-00", this);
    leNIFonte->setObjectName("leNIFonte");
    // 14 and 18 are the lengths of the punctuated CPF and CNPJ layouts used at the width rule
    // below.
    leNIFonte->setMaxLength(dependentes_ ? 14 : 18);
    leNIFonte->installEventFilter(this);
    eRendimentos = Moeda(this, "eRendimentos");
    ePrevidenciaOficial = Moeda(this, "ePrevidenciaOficial");
    eImpostoFonte = Moeda(this, "eImpostoFonte");
    eDecimoTerceiro = Moeda(this, "eDecimoTerceiro");
    bvlPrincipalFonte = Bevel(this, "bvlPrincipalFonte");
    bvlTotalRendimentos = Bevel(this, "bvlTotalRendimentos", Qt::AlignRight);
    bvlTotalPrevidencia = Bevel(this, "bvlTotalPrevidencia", Qt::AlignRight);
    bvlTotalImposto = Bevel(this, "bvlTotalImposto", Qt::AlignRight);
    bvlTotalDecimoTerceiro = Bevel(this, "bvlTotalDecimoTerceiro", Qt::AlignRight);

    // The number box and the principal-source label are sized to their longest expected text.
    TRegraLayout::Valor(leNIFonte, dependentes_ ? QStringLiteral("000.000.000-00") : QStringLiteral("00.000.000/0000-00"));
    TRegraLayout::Valor(bvlPrincipalFonte, QStringLiteral("00.000.000/0000-00"));
    auto* grade = new TGradeFluida;
    grade->Tabela();
    int linha = 0;
    // Places a label, a control and an optional total on the current row, moves to the next row,
    // and returns the label so that rows can be hidden later.
    auto campo = [&](const char* rotulo, QWidget* controle, TBevelLabel* total = nullptr) {
        auto* r = new QLabel(rotulo, this);
        grade->addWidget(r, linha, 0);
        grade->addWidget(controle, linha, 1);
        if (total)
            grade->addWidget(total, linha, 2);
        ++linha;
        return r;
    };
    if (leCpfDependente)
        campo("CPF do Dependente", leCpfDependente);
    campo("Nome da Fonte Pagadora", leNomeFonte);
    campo("CNPJ/CPF da Fonte Pagadora", leNIFonte);
    // The "Totais" heading takes its own row in column 2, above the amounts.
    grade->addWidget(new QLabel("Totais", this), linha++, 2);
    campo("Rendimentos Recebidos de Pessoa Jurídica", eRendimentos, bvlTotalRendimentos);
    QLabel* previdencia = campo("Contribuição Previdenciária Oficial", ePrevidenciaOficial, bvlTotalPrevidencia);
    campo("Imposto Retido na Fonte", eImpostoFonte, bvlTotalImposto);
    QLabel* decimo = campo("13º Salário", eDecimoTerceiro, bvlTotalDecimoTerceiro);
    campo("CNPJ/CPF da Principal Fonte Pagadora", bvlPrincipalFonte);
    Corpo()->addLayout(grade);
    // The label, box and total of the pension and 13th-salary rows, shown only on complete
    // declarations.
    soCompleta_ = {previdencia, ePrevidenciaOficial, bvlTotalPrevidencia, decimo, eDecimoTerceiro, bvlTotalDecimoTerceiro};

    std::vector<QWidget*> campos;
    if (leCpfDependente)
        campos.push_back(leCpfDependente);
    campos.insert(campos.end(), {leNomeFonte, leNIFonte, eRendimentos, ePrevidenciaOficial, eImpostoFonte, eDecimoTerceiro});
    // The field order, with the dependant CPF first when it exists.
    DefinirCampos(campos);

    const auto totais = [this] { ExibirTotais(); };
    if (leCpfDependente)
        VincularRegistro(TCampos::CpfCnpj(
            leCpfDependente, [this] { return Atual().GetCpfBeneficiario(); },
            [this](const std::string& cpf) { Atual().SetCpfBeneficiario(cpf); }, &RendPJ::ValidarCpfBeneficiario,
            {.Rotulos = {"CPF do dependente"}, .AoErrar = TAoErrar::ManterTexto, .GravarAntesDeChecar = true}));
    VincularRegistro(TCampos::Texto(
        leNomeFonte, [this] { return Atual().GetNomeFontePagadora(); },
        [this](const std::string& nome) { Atual().SetNomeFontePagadora(nome); }, {},
        {.Rotulos = {RendPJ::CampoNomeFonte}, .AoErrar = TAoErrar::ManterTexto}));
    // Any EErroKiru from the model's check is replaced by one fixed message.
    VincularRegistro(TCampos::CpfCnpj(
        leNIFonte, [this] { return Atual().GetCGCCPF(); }, [this](const std::string& numero) { Atual().SetCGCCPF(numero); },
        [](const std::string& numero) {
            try {
                RendPJ::ValidarCGCCPF(numero);
            } catch (const EErroKiru&) {
                throw EErroKiru("Número de inscrição no CNPJ/CPF inválido.");
            }
        },
        {.Rotulos = {"CNPJ/CPF da Principal Fonte Pagadora"}, .AoErrar = TAoErrar::ManterTexto, .Depois = totais,
         .GravarAntesDeChecar = true}));
    // Each lambda below captures its row by value, because this array ends with the constructor.
    const TMembro<RendPJ, TCurrencyEdit, double> valores[] = {
            {eRendimentos, "Rendimento Tributável recebido", &RendPJ::GetRendimentoPJ, &RendPJ::SetRendimentoPJ},
            {ePrevidenciaOficial, "Previdencia Oficial", &RendPJ::GetPrevidenciaOficial, &RendPJ::SetPrevidenciaOficial},
            {eImpostoFonte, "Imposto Retido na Fonte", &RendPJ::GetImpostoRetidoFonte, &RendPJ::SetImpostoRetidoFonte},
            {eDecimoTerceiro, "Décimo Terceiro", &RendPJ::GetDecimoTerceiro, &RendPJ::SetDecimoTerceiro},
        };
    for (const auto& v : valores)
        VincularRegistro(TCampos::Valor(
            v.Edit, [this, v] { return (Atual().*v.Ler)(); }, [this, v](double valor) { (Atual().*v.Gravar)(valor); },
            {.Rotulos = {v.Rotulo}, .Depois = totais}));
}

void TFMRendPJ::CarregarRegistros(const IdDeclaracaoPtr& id)
{
    // The notice appears once per sheet object and only when the settings allow message screens.
    if (avisoPendente_ && TIni::Referencia()->GetMostraTelasMensagens()) {
        avisoPendente_ = false;
        TMsgErro::MostrarInformacao(
            "Os dados dos comprovantes de rendimentos podem ser informados diretamente nas respectivas fichas OU por "
            "meio de \"Preencher via assistente Comprovante de Rendimentos\" do menu Preenchimento. Se utilizar esta "
            "última opção, os valores são digitados nos quadros e transportados para as fichas pelo próprio programa.");
    }
    id_ = id;
    completa_ = id->GetCompleta();
    // The help context depends on both the declaration type and the side.
    setProperty("contextoAjuda", completa_ ? (dependentes_ ? 3901 : 3902) : (dependentes_ ? 10504 : 10502));
    // The controls are hidden and disabled together, so a hidden field is never edited.
    for (QWidget* controle : soCompleta_) {
        controle->setVisible(completa_);
        controle->setEnabled(completa_);
    }
    // Records are loaded last, after the id and the visible rows are set.
    lista_.Carregar(Fachada().RecuperarRendimentosPJ(id, dependentes_));
}

void TFMRendPJ::ExibirTotais()
{
    // With no records the facade is not asked, and the principal-source label is cleared.
    const std::string principal = lista_.Quantidade() == 0 ? std::string()
                                                            : Fachada().RecuperarPrincipalFontePagadoraPJ(id_, dependentes_);
    bvlPrincipalFonte->BLabel()->setText(principal.empty() ? QString() : Q(Formatador::FormatarCpfCnpj(principal)));
    Total(bvlTotalRendimentos, Fachada().CalcularTotalRendimentosPJ(id_, dependentes_));
    Total(bvlTotalPrevidencia, Fachada().CalcularTotalPrevidenciaOficialPJ(id_, dependentes_));
    Total(bvlTotalImposto, Fachada().CalcularTotalImpostoRetidoFontePJ(id_, dependentes_));
    Total(bvlTotalDecimoTerceiro, Fachada().CalcularTotalDecimoTerceiroPJ(id_, dependentes_));
}

bool TFMRendPJ::PodeNavegar()
{
    return ConfirmarImpostoSemRendimento();
}

// Tax withheld without income: Yes confirms it once for both sheets, No goes back to the income.
bool TFMRendPJ::ConfirmarImpostoSemRendimento()
{
    // Nothing is asked once confirmed, with no current record, with no positive tax, or when
    // income is nonzero. With tax 100.00 and income 0 the question is asked.
    if (impostoSemRendimentoConfirmado || !lista_.Atual() || Atual().GetImpostoRetidoFonte() <= 0 ||
        Atual().GetRendimentoPJ() != 0)
        return true;
    if (TMsgErro::Confirmar("Foi informado Imposto Retido na Fonte sem valor de Rendimento Tributável."
                            "Confirma a informação ?") == mrYes) {
        impostoSemRendimentoConfirmado = true;
        return true;
    }
    // No returns the focus to the income box and blocks navigation.
    DevolverFoco(eRendimentos);
    return false;
}

void TFMRendPJ::Finalizar()
{
    // The base finish runs first; the answer here does not stop it.
    TFichaRegistros::Finalizar();
    ConfirmarImpostoSemRendimento();
}
