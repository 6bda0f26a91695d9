/*
 * Collects the CPF and name for a new declaration and checks each one as the user leaves its box,
 * then again on OK. It then lets the user choose the model and creates the declaration through the
 * facade. Executar first offers to import last year's declaration. Otherwise it runs this dialog
 * modally and, on Accepted, calls CriarDeclaracao and returns the shared key chave_, which the
 * validators fill in as they run. eventFilter and OK share Verificar. The verificando_ flag keeps
 * a check's message box, when it takes the focus, from starting another check.
 */
#include "shell/TfmNovaDeclaracao.h"

#include "exchangeui/TfrImpExercAnterior.h"
#include "widgets/TEditMascara.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "model/erros/Excecoes.h"
#include "model/erros/TMsgErro.h"
#include "model/fachada/IFachadaKIRU.h"
#include "model/util/TClasseStr.h"
#include "model/comum/Validador.h"
#include "widgets/TDialogos.h"
#include "shell/TfrOpcaoDeclaracao.h"
#include "widgets/TTratadorExcecoes.h"

TfmNovaDeclaracao::TfmNovaDeclaracao(std::shared_ptr<IFachadaKIRU> fachada, QWidget* parent)
    : QDialog(parent), fachada_(std::move(fachada)), chave_(std::make_shared<IdDeclaracao>())
{
    setObjectName("fmNovaDeclaracao");
    TDialogos::Preparar(this, QStringLiteral("Nova declaração"), 552, 225, 11505);
    auto* titulo = new QLabel(QStringLiteral("Contribuinte"), this);
    QFont fonte = titulo->font();
    fonte.setBold(true);
    titulo->setFont(fonte);

    edCPF_ = new TEditMascara(QStringLiteral("###.###.###-##"), this);
    edCPF_->setObjectName("edCPF");
    edNome_ = new QLineEdit(this);
    edNome_->setObjectName("edNome");
    edNome_->setMaxLength(60);
    edNome_->setToolTip(QStringLiteral("O nome deve ser digitado sem abreviações"));

    auto* campos = new QGridLayout();
    campos->addWidget(new QLabel(QStringLiteral("CPF"), this), 0, 0);
    campos->addWidget(edCPF_, 0, 1);
    campos->addWidget(new QLabel(QStringLiteral("Nome"), this), 1, 0);
    campos->addWidget(edNome_, 1, 1);

    btOK_ = TDialogos::Botao(this, QStringLiteral("&OK"), QStringLiteral("btOK"));
    btOK_->setDefault(true);
    QPushButton* cancelar = TDialogos::Botao(this, QStringLiteral("&Cancelar"), QStringLiteral("btCancelar"));
    QHBoxLayout* botoes = TDialogos::Linha({btOK_, cancelar, TDialogos::BotaoAjuda(this)});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titulo);
    layout->addLayout(campos);
    layout->addStretch(1);
    layout->addLayout(botoes);

    TDialogos::AoClicar(btOK_, [this] { OK(); });
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    // These filters are what run the checks when the user leaves a box.
    edCPF_->installEventFilter(this);
    edNome_->installEventFilter(this);
}

QLineEdit* TfmNovaDeclaracao::EdCPF() const
{
    return edCPF_;
}

IdDeclaracaoPtr TfmNovaDeclaracao::Executar(QWidget* dono, std::shared_ptr<IFachadaKIRU> fachada)
{
    // Last year's declaration can be the start: its import gives the key to open.
    if (TfrImpExercAnterior::Perguntar(dono))
        return ImportarExercicioAnterior(dono, fachada, false);
    TfmNovaDeclaracao dialogo(std::move(fachada), dono);
    if (dialogo.exec() != QDialog::Accepted)
        return nullptr;
    // Creation happens only after exec has returned Accepted, so cancelling at any earlier point
    // writes nothing.
    dialogo.CriarDeclaracao();
    return dialogo.chave_;
}

void TfmNovaDeclaracao::ValidarCPF()
{
    // The mask's dots and dash are removed, so the checks and the key see only the digits.
    const std::string cpf = TClasseStr::RemoverMascara(edCPF_->text().trimmed().toStdString());
    chave_->SetCPF(cpf);
    Validador::ValidarCPF(cpf);
    chave_->SetIDDeclaracao(cpf);
    // The index also counts: a stored declaration that cannot be read still owns its CPF.
    if (fachada_->RecuperarIdDeclaracao(cpf) || fachada_->ExisteDeclaracao(chave_))
        throw EErroKiru("Já existe Declaração para este CPF.\nUtilize a opção Abrir no Menu Declaração ou corrija o CPF.");
}

void TfmNovaDeclaracao::ValidarNome()
{
    chave_->SetNome(edNome_->text().toStdString());
    Validador::ValidarNome(chave_->GetNome());
}

bool TfmNovaDeclaracao::Verificar(QLineEdit* caixa, void (TfmNovaDeclaracao::*verificacao)())
{
    try {
        (this->*verificacao)();
        return true;
    } catch (const ENomeEspolioInvalido& e) {
        TMsgErro::MostrarAtencao(e.what());
    } catch (const ECpfInvalido& e) {
        TMsgErro::MostrarErro(e.what());
    } catch (const ENomeInvalido& e) {
        TMsgErro::MostrarErro(e.what());
    } catch (const std::exception& e) {
        // Any other std::exception from the name check is rethrown. For the CPF box it is shown as
        // attention and counts as a failed check; the existing-declaration error thrown by
        // ValidarCPF ends here if it derives from std::exception.
        if (caixa != edCPF_)
            throw;
        TMsgErro::MostrarAtencao(e.what());
    }
    if (caixa == edCPF_)
        edCPF_->Recusado();
    // Focus is given back on a zero-delay timer, after the current focus change has finished;
    // setting it during the focus-out handling would be undone by that change.
    QTimer::singleShot(0, caixa, [caixa] { caixa->setFocus(Qt::OtherFocusReason); });
    return false;
}

bool TfmNovaDeclaracao::eventFilter(QObject* objeto, QEvent* evento)
{
    // verificando_ is also true while OK runs its checks, so message boxes opened there do not
    // start checks here.
    if (evento->type() == QEvent::FocusOut && !verificando_) {
        const auto razao = static_cast<QFocusEvent*>(evento)->reason();
        QWidget* destino = QApplication::focusWidget();
        // Only a deliberate leave is checked: Tab, Shift+Tab or mouse, toward the other box or OK.
        // Moving to Cancelar or Ajuda, or losing focus to another window, skips the check so the
        // user can always get out.
        const bool saida = razao == Qt::TabFocusReason || razao == Qt::BacktabFocusReason || razao == Qt::MouseFocusReason;
        verificando_ = true;
        if (saida && objeto == edCPF_ && (destino == edNome_ || destino == btOK_))
            TTratadorExcecoes::Executar([this] { Verificar(edCPF_, &TfmNovaDeclaracao::ValidarCPF); });
        else if (saida && objeto == edNome_ && (destino == edCPF_ || destino == btOK_))
            TTratadorExcecoes::Executar([this] { Verificar(edNome_, &TfmNovaDeclaracao::ValidarNome); });
        verificando_ = false;
    }
    // The event is never consumed, so the box still handles its own focus-out.
    return QDialog::eventFilter(objeto, evento);
}

void TfmNovaDeclaracao::OK()
{
    verificando_ = true;
    // The && stops at the first failure: the name is checked only after the CPF passes, and at
    // most one message appears.
    const bool valido = Verificar(edCPF_, &TfmNovaDeclaracao::ValidarCPF) && Verificar(edNome_, &TfmNovaDeclaracao::ValidarNome);
    verificando_ = false;
    if (!valido)
        return;
    // A cancel in the model choice raises the silent abort and this dialog stays open.
    chave_->SetCompleta(TfrOpcaoDeclaracao::Executar(this));
    // Reached only when the model choice returned normally; accept makes exec in Executar return
    // Accepted.
    accept();
}

void TfmNovaDeclaracao::CriarDeclaracao()
{
    // Name and CPF are read again from the boxes. As in ValidarCPF, the ID is set to the unmasked
    // CPF.
    chave_->SetNome(edNome_->text().toStdString());
    chave_->SetCPF(TClasseStr::RemoverMascara(edCPF_->text().trimmed().toStdString()));
    chave_->SetGerada(false);
    chave_->SetRetificadora(TClasseStr::SemResposta);
    chave_->SetIDDeclaracao(chave_->GetCPF());
    // On the same key, RecuperarDeclaracao runs first and SalvarDeclaracao second.
    fachada_->RecuperarDeclaracao(chave_);
    fachada_->SalvarDeclaracao(chave_);
}
