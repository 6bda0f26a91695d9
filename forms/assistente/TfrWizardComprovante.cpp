/*
 * A five-page wizard that collects one income statement and, on "&Finalizar", carries it into the
 * declaration. The pages sit in a QStackedWidget in the order they are built (0 to 4), and that
 * index drives kAjuda, the focus table in Mostrar and the page-2 deduction check. Voltar and
 * Avancar move between pages, and only IrUltimaPagina renames the forward button to "&Finalizar";
 * the click handler decides by that text whether to move on or finish. For a simplified
 * declaration AjustarModelo disables the deduction fields, and Comprovante leaves them out of the
 * statement it builds, which Finalizar then transports through the facade.
 */
#include "forms/assistente/TfrWizardComprovante.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <exception>

#include "forms/comum/TCampos.h"
#include "widgets/TEditMascara.h"
#include "model/erros/Excecoes.h"
#include "model/erros/TMsgErro.h"
#include "model/fachada/IFachadaKIRU.h"
#include "model/rendpj/RendPJ.h"
#include "model/util/Formatador.h"
#include "model/util/TClasseStr.h"
#include "widgets/TCurrencyEdit.h"

namespace {

// One help context per page, indexed by page number with no bounds check, so it must have as many
// entries as there are pages.
const int kAjuda[] = {14010, 14011, 14012, 14013, 14003};

QWidget* NovaPagina(QStackedWidget* pilha, const QString& titulo, QFormLayout*& form)
{
    auto* pagina = new QWidget(pilha);
    auto* layout = new QVBoxLayout(pagina);
    auto* cabecalho = new QLabel(titulo, pagina);
    cabecalho->setStyleSheet("font-weight: bold;");
    layout->addWidget(cabecalho);
    form = new QFormLayout;
    layout->addLayout(form);
    layout->addStretch();
    pilha->addWidget(pagina);
    return pagina;
}

TCurrencyEdit* Valor(QFormLayout* form, const QString& rotulo)
{
    auto* edit = new TCurrencyEdit(form->parentWidget());
    edit->SetMaxLength(14);
    auto* texto = new QLabel(rotulo, form->parentWidget());
    // A form row is as high as its field: a caption too long for one line wraps at a fixed
    // width and asks for the height its lines need.
    constexpr int kLarguraRotulo = 330;
    // A caption measuring, say, 500 px wraps at 330 px and gets the minimum height heightForWidth
    // reports for that width; a shorter caption stays on one line.
    if (texto->fontMetrics().horizontalAdvance(rotulo) > kLarguraRotulo) {
        texto->setWordWrap(true);
        texto->setFixedWidth(kLarguraRotulo);
        texto->setMinimumHeight(texto->heightForWidth(kLarguraRotulo));
    }
    form->addRow(texto, edit);
    return edit;
}

// Trims the text, then strips the mask characters.
std::string SemMascara(const QLineEdit* e) { return TClasseStr::RemoverMascara(e->text().trimmed().toStdString()); }

}  // namespace

TfrWizardComprovante::TfrWizardComprovante(std::shared_ptr<IFachadaKIRU> fachada, const IdDeclaracaoPtr& id, QWidget* pai)
    : QDialog(pai), fachada_(std::move(fachada)), id_(id)
{
    setWindowTitle("Assistente para preenchimento via Comprovante de Rendimentos");
    resize(653, 453);
    auto* layout = new QVBoxLayout(this);
    paginas_ = new QStackedWidget(this);
    layout->addWidget(paginas_, 1);
    QFormLayout* f = nullptr;

    // Page 0: who received the income.
    NovaPagina(paginas_, "COMPROVANTE DE RENDIMENTOS - FONTE PAGADORA", f);
    auto* texto = new QLabel("Os dados dos comprovantes de rendimentos podem ser informados diretamente nas respectivas "
                             "fichas OU por meio dos quadros a seguir. Se utilizar esta última opção, os valores são "
                             "digitados nos quadros e transportados para as fichas pelo próprio programa.",
                             f->parentWidget());
    texto->setWordWrap(true);
    f->addRow(texto);
    auto* grupo = new QHBoxLayout;
    rbTitular = new QRadioButton("Titular", f->parentWidget());
    rbDependente = new QRadioButton("Dependente", f->parentWidget());
    grupo->addWidget(rbTitular);
    grupo->addWidget(rbDependente);
    f->addRow("Rendimentos", grupo);
    eCpfDependente = new TEditMascara("!999.999.999-99;1;_", f->parentWidget());
    f->addRow("CPF do Dependente", eCpfDependente);

    NovaPagina(paginas_, "2. DADOS DA FONTE PAGADORA", f);
    eNomeFonte = new QLineEdit(f->parentWidget());
    eNomeFonte->setMaxLength(60);
    f->addRow("01. Nome da Fonte Pagadora", eNomeFonte);
    eNIFonte = new QLineEdit(f->parentWidget());
    eNIFonte->setMaxLength(18);
    f->addRow("02. CNPJ/CPF da Fonte Pagadora", eNIFonte);

    // Page 2; Avancar and Finalizar refer to this page by index 2.
    NovaPagina(paginas_, "3. RENDIMENTOS TRIBUTÁVEIS, DEDUÇÕES E IMPOSTO RETIDO NA FONTE", f);
    f->addRow(new QLabel("Valores em reais", f->parentWidget()));
    eTotalRendimentos = Valor(f, "01. Total dos Rendimentos (inclusive férias)");
    ePrevOficial = Valor(f, "02. Contribuição Previdenciária Oficial");
    ePrevPrivada = Valor(f, "03. Contribuição à Previdência Privada e ao Fundo de Aposentadoria Programada Individual - "
                            "FAPI (informe o beneficiário na ficha de Pagamentos e Doações)");
    auto* tipo = new QHBoxLayout;
    rbPrevPrivada = new QRadioButton("Previd. Priv.", f->parentWidget());
    rbFapi = new QRadioButton("FAPI", f->parentWidget());
    tipo->addWidget(rbPrevPrivada);
    tipo->addWidget(rbFapi);
    f->addRow("Tipo de Dedução", tipo);
    ePensao = Valor(f, "04. Pensão Alimentícia (informe o beneficiário na ficha de Pagamentos e Doações)");
    eImpostoRetido = Valor(f, "05. Imposto de Renda Retido");
    lAvisoSimplificada = new QLabel("Na Declaração Simplificada, as linhas 02, 03 e 04 estão inibidas, porque o desconto "
                                    "simplificado substitui as deduções.",
                                    f->parentWidget());
    lAvisoSimplificada->setWordWrap(true);
    f->addRow(lAvisoSimplificada);

    NovaPagina(paginas_, "4. RENDIMENTOS ISENTOS E NÃO-TRIBUTÁVEIS", f);
    f->addRow(new QLabel("Valores em Reais", f->parentWidget()));
    const char* isentos[] = {
        "01. Parcela  Isenta de Proventos de Aposentadoria, Reserva, Reforma e Pensão (65 Anos ou Mais)",
        "02. Diárias e Ajuda de Custo",
        "03. Pensão, Proventos de Aposentadoria ou Reforma por Moléstia Grave e Aposentadoria ou Reforma por Acidente em "
        "Serviço",
        "04. Lucros e Dividendos Apurados a Partir de 1996 Pagos por PJ (Lucro Real, Presumido ou Arbitrado)",
        "05. Valores Pagos ao Titular ou Sócio de Microempresa ou Empresa de Pequeno Porte, Exceto Pro Labore, Aluguéis e "
        "Serviços Prestados",
        "06. Indenizações por Rescisão de Contrato de Trabalho, Inclusive a Título de PDV e Acidente de Trabalho",
        "07. Outros (Especifique)"};
    // The bound 7 matches both the caption array and eIsentos.
    for (int i = 0; i < 7; ++i) eIsentos[i] = Valor(f, isentos[i]);
    // Takes back the label Valor made for the last field, so AjustarModelo can change its caption.
    lOutrosIsentos = qobject_cast<QLabel*>(f->labelForField(eIsentos[6]));
    eDescricaoIsentos = new QLineEdit(f->parentWidget());
    eDescricaoIsentos->setMaxLength(60);
    eDescricaoIsentos->setProperty("contextoAjuda", 5511);
    // An empty caption places the description under the "Outros" row.
    f->addRow(QString(), eDescricaoIsentos);

    NovaPagina(paginas_, "5. RENDIMENTOS SUJEITOS À TRIBUTAÇÃO EXCLUSIVA\n    (RENDIMENTO LÍQUIDO)", f);
    eDecimoTerceiro = Valor(f, "01. Décimo Terceiro Salário");
    eOutrosExclusivos = Valor(f, "02. Outros (Especifique)");
    lOutrosExclusivos = qobject_cast<QLabel*>(f->labelForField(eOutrosExclusivos));
    eDescricaoExclusivos = new QLineEdit(f->parentWidget());
    eDescricaoExclusivos->setMaxLength(40);
    eDescricaoExclusivos->setProperty("contextoAjuda", 6001);
    f->addRow(QString(), eDescricaoExclusivos);
    auto* info = new QLabel("6. INFORMAÇÕES COMPLEMENTARES\nSe, neste campo do comprovante de rendimentos, constar valor, "
                            "verifique se o mesmo é  passível de ser considerado dedução. Se for e se declaração completa, "
                            "informe o valor e outras informações na ficha Pagamentos e Doações Efetuados.",
                            f->parentWidget());
    info->setWordWrap(true);
    f->addRow(info);

    auto* botoes = new QHBoxLayout;
    btnVoltar = new QPushButton("< &Voltar", this);
    btnAvancar = new QPushButton("Ava&nçar >", this);
    btnCancelar = new QPushButton("&Cancelar", this);
    btnAjuda = new QPushButton("&Ajuda", this);
    botoes->addStretch();
    for (auto* b : {btnVoltar, btnAvancar, btnCancelar, btnAjuda}) botoes->addWidget(b);
    layout->addLayout(botoes);

    // Both radios call this on toggle, so switching runs it once per radio; the CPF field is shown
    // and enabled only for a dependent.
    auto dependente = [this] {
        const bool sim = rbDependente->isChecked();
        eCpfDependente->setVisible(sim);
        eCpfDependente->setEnabled(sim);
        if (sim) eCpfDependente->setFocus();
    };
    connect(rbTitular, &QRadioButton::toggled, this, dependente);
    connect(rbDependente, &QRadioButton::toggled, this, dependente);
    connect(rbPrevPrivada, &QRadioButton::clicked, this, [this] { ePrevPrivada->setFocus(); });
    connect(rbFapi, &QRadioButton::clicked, this, [this] { ePrevPrivada->setFocus(); });
    connect(btnVoltar, &QPushButton::clicked, this, [this] { Voltar(); });
    connect(btnAvancar, &QPushButton::clicked, this, [this] {
        // The button's text acts as state: only IrUltimaPagina sets "&Finalizar", and the other
        // moves put back "Ava&nçar >". When Finalizar returns false, the dialog stays open.
        if (btnAvancar->text() != "&Finalizar")
            Avancar();
        else if (Finalizar())
            accept();
    });
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnAjuda, &QPushButton::clicked, this, [this] {
        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        // Sends a synthetic F1 key press to the button, so F1 handling sees the button and the
        // contextoAjuda that Mostrar gave it for the current page.
        QApplication::sendEvent(btnAjuda, &f1);
    });
    // Checks that tell and let the user go on; the number is edited without its mask.
    TCampos::AoSair(eCpfDependente, [this] { RendPJ::ValidarCpfBeneficiario(SemMascara(eCpfDependente)); });
    TCampos::SemMascaraAoEditar(eNIFonte);
    TCampos::AoSair(eNIFonte, [this] {
        const std::string numero = SemMascara(eNIFonte);
        // An empty number is left as it is and not checked.
        if (numero.empty())
            return;
        // The formatted number is shown before validation, so an invalid number keeps its
        // formatting while the warning is raised.
        eNIFonte->setText(QString::fromStdString(Formatador::FormatarCpfCnpj(numero)));
        try {
            RendPJ::ValidarCGCCPF(numero);
        } catch (const Ekiru&) {
            throw EAvisoKiru("Número de inscrição no CNPJ/CPF inválido.");
        }
    });
    rbTitular->setChecked(true);
    // Called directly so the CPF field's state is set whether or not setChecked emitted a toggle.
    dependente();
    // A null id is treated as a complete declaration, the same rule Comprovante applies.
    AjustarModelo(!id_ || id_->GetCompleta());
    IrPrimeiraPagina();
}

int TfrWizardComprovante::Pagina() const { return paginas_->currentIndex(); }

void TfrWizardComprovante::Mostrar(int pagina)
{
    paginas_->setCurrentIndex(pagina);
    // The dialog and the Ajuda button carry the page's help context, which the Ajuda click relies
    // on.
    setProperty("contextoAjuda", kAjuda[pagina]);
    btnAjuda->setProperty("contextoAjuda", kAjuda[pagina]);
    // The field to focus on each page, by index; page 0 has none.
    QWidget* foco[] = {nullptr, eNomeFonte, eTotalRendimentos, eIsentos[0], eDecimoTerceiro};
    if (foco[pagina]) foco[pagina]->setFocus();
}

void TfrWizardComprovante::IrPrimeiraPagina()
{
    Mostrar(0);
    btnVoltar->setEnabled(false);
    btnAvancar->setText("Ava&nçar >");
}

void TfrWizardComprovante::IrUltimaPagina()
{
    Mostrar(paginas_->count() - 1);
    btnVoltar->setEnabled(true);
    btnAvancar->setText("&Finalizar");
}

void TfrWizardComprovante::Voltar()
{
    // From page 1 the result is 0, which goes through IrPrimeiraPagina and disables Voltar; from
    // page 3 it shows page 2.
    const int anterior = paginas_->currentIndex() - 1;
    if (anterior <= 0) {
        IrPrimeiraPagina();
        return;
    }
    Mostrar(anterior);
    btnVoltar->setEnabled(true);
    btnAvancar->setText("Ava&nçar >");
}

void TfrWizardComprovante::Avancar()
{
    // On page 2 a missing deduction type only informs the user; the move forward still happens,
    // and Finalizar enforces it later.
    if (paginas_->currentIndex() == 2 && Comprovante().FaltaTipoDeducao()) TMsgErro::MostrarInformacao("Informe o Tipo de Dedução.");
    const int proxima = paginas_->currentIndex() + 1;
    // Reaching the last page goes through IrUltimaPagina to rename the button: with 5 pages, from
    // page 3 proxima is 4, which is at least 4, while from page 1 proxima is 2 and Mostrar(2) is
    // used.
    if (proxima >= paginas_->count() - 1) {
        IrUltimaPagina();
        return;
    }
    Mostrar(proxima);
    btnVoltar->setEnabled(true);
    btnAvancar->setText("Ava&nçar >");
}

void TfrWizardComprovante::AjustarModelo(bool completa)
{
    for (QWidget* w : std::initializer_list<QWidget*>{ePrevOficial, ePrevPrivada, rbPrevPrivada, rbFapi, ePensao,
                                                      eDescricaoIsentos, eDescricaoExclusivos}) {
        w->setEnabled(completa);
        w->setFocusPolicy(completa ? Qt::StrongFocus : Qt::NoFocus);
    }
    eDescricaoIsentos->setVisible(completa);
    eDescricaoExclusivos->setVisible(completa);
    // The "(Especifique)" captions are kept only while the description fields are visible.
    lOutrosIsentos->setText(completa ? "07. Outros (Especifique)" : "07. Outros");
    lOutrosExclusivos->setText(completa ? "02. Outros (Especifique)" : "02. Outros");
    lAvisoSimplificada->setVisible(!completa);
}

ComprovanteRendimentos TfrWizardComprovante::Comprovante() const
{
    ComprovanteRendimentos c;
    const bool completa = !id_ || id_->GetCompleta();
    c.SetDependente(rbDependente->isChecked());
    c.SetNomeFonte(eNomeFonte->text().toStdString());
    c.SetNIFonte(SemMascara(eNIFonte));
    // The dependent's CPF is sent only when Dependente is chosen; otherwise it is empty, whatever
    // the field holds.
    c.SetCpfDependente(rbDependente->isChecked() ? SemMascara(eCpfDependente) : std::string());
    c.SetTotalRendimentos(eTotalRendimentos->Value());
    c.SetImpostoRetido(eImpostoRetido->Value());
    // For a simplified declaration the deductions and descriptions are not set, whatever was typed
    // before the model changed.
    if (completa) {
        c.SetPrevidenciaOficial(ePrevOficial->Value());
        c.SetPrevidenciaPrivada(ePrevPrivada->Value());
        // "13" for Previd. Priv., "14" for FAPI, and empty when neither is chosen.
        c.SetCodigoPrevidenciaPrivada(rbPrevPrivada->isChecked() ? "13" : rbFapi->isChecked() ? "14" : "");
        c.SetPensaoAlimenticia(ePensao->Value());
        c.SetDescricaoIsentos(eDescricaoIsentos->text().toStdString());
        c.SetDescricaoExclusivos(eDescricaoExclusivos->text().toStdString());
    }
    c.SetIsentoAposentadoria(eIsentos[0]->Value());
    c.SetDiariasAjudaCusto(eIsentos[1]->Value());
    c.SetPensaoMolestiaGrave(eIsentos[2]->Value());
    c.SetLucrosDividendos(eIsentos[3]->Value());
    c.SetValoresMicroEmpresa(eIsentos[4]->Value());
    c.SetIndenizacoes(eIsentos[5]->Value());
    c.SetOutrosIsentos(eIsentos[6]->Value());
    c.SetDecimoTerceiro(eDecimoTerceiro->Value());
    c.SetOutrosExclusivos(eOutrosExclusivos->Value());
    return c;
}

// A private pension without its type sends the user back to page 3; a failure part-way is
// shown with the sheets already changed and ends the wizard.
bool TfrWizardComprovante::Finalizar()
{
    const ComprovanteRendimentos comprovante = Comprovante();
    // Goes back to page 2 with the forward button renamed and the focus on the type radio; false
    // keeps the wizard open.
    if (comprovante.FaltaTipoDeducao()) {
        TMsgErro::MostrarErro("Informe o Tipo de Dedução.");
        Mostrar(2);
        btnAvancar->setText("Ava&nçar >");
        rbPrevPrivada->setFocus();
        return false;
    }
    try {
        comprovante.Transportar(*fachada_, id_);
    } catch (const std::exception& e) {
        TMsgErro::MostrarErro(e.what());
        return true;
    }
    TMsgErro::MostrarInformacao("Os dados foram transportados com sucesso.");
    return true;
}

void ExibirAssistenteComprovante(std::shared_ptr<IFachadaKIRU> fachada, const IdDeclaracaoPtr& id, QWidget* pai)
{
    // A null id throws before any widget is built.
    if (!id) throw EErroKiru("ID com valor nil.");
    TfrWizardComprovante assistente(std::move(fachada), id, pai);
    assistente.exec();
}
