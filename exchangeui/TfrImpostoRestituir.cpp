/*
 * Edits a declaration's refund bank data in place: a bank code picked or typed in a grid of banks,
 * then branch, account and their check digits. The bank code is looked up on each change and when
 * focus leaves the grid; a code found in the list is stored, its name shown and OK enabled,
 * otherwise OK stays disabled and the name is cleared. The four text edits are stored when left by
 * Tab, Shift+Tab or mouse, and again on OK and on cancel. ObterDadosRestituicao decides whether
 * the dialog is needed and saves the declaration after it whatever the answer.
 */
#include "exchangeui/TfrImpostoRestituir.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "forms/comum/TFonteTabelasFachada.h"
#include "widgets/TTextoQt.h"
#include "model/declaracao/Declaracao.h"
#include "model/erros/TMsgErro.h"
#include "model/fachada/IFachadaKIRU.h"
#include "model/identificacao/Contribuinte.h"
#include "model/texto/Utf8.h"
#include "widgets/TAjuda.h"
#include "widgets/TBevelLabel.h"
#include "widgets/TGUITools.h"
#include "widgets/TGridBox.h"

namespace {

// Builds a named line edit holding the stored value and limited to maximo characters.
QLineEdit* Edit(QWidget* pai, const char* nome, int maximo, const std::string& valor)
{
    auto* edit = new QLineEdit(Q(valor), pai);
    edit->setObjectName(nome);
    edit->setMaxLength(maximo);
    return edit;
}

} // namespace

TfrImpostoRestituir::TfrImpostoRestituir(IFachadaKIRU& fachada, InformacoesBancarias& dados, QWidget* parent)
    : QDialog(parent ? parent : QApplication::activeWindow()), dados_(dados)
{
    setWindowTitle("Dados da Restituição");
    TAjuda::DefinirContexto(this, 7006);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    gbNumBanco = new TGridBox(this);
    gbNumBanco->setObjectName("gbNumBanco");
    gbNumBanco->setMaxLength(3);
    bvlNomeBanco = new TBevelLabel(this);
    bvlNomeBanco->setObjectName("bvlNomeBanco");
    bvlNomeBanco->setMinimumSize(300, 24);
    eNumAgencia = Edit(this, "eNumAgencia", 5, dados.GetCodigoAgencia());
    eDVAgencia = Edit(this, "eDVAgencia", 1, dados.GetDVAgencia());
    eNumConta = Edit(this, "eNumConta", 13, dados.GetContaCorrente());
    eDVConta = Edit(this, "eDVConta", 2, dados.GetDVContaCorrente());
    bOK = new QPushButton("&OK", this);
    bOK->setObjectName("bOK");
    // OK starts disabled; only a bank code found in the list enables it.
    bOK->setEnabled(false);
    bCancelar = new QPushButton("&Cancelar", this);
    bCancelar->setObjectName("bCancelar");
    auto* ajuda = new QPushButton("&Ajuda", this);
    ajuda->setObjectName("BitBtn1");

    auto* grade = new QGridLayout(this);
    int linha = 0;
    grade->addWidget(new QLabel("Informe o código do banco (3 algarismos)", this), linha++, 0, 1, 4);
    grade->addWidget(gbNumBanco, linha, 0);
    grade->addWidget(bvlNomeBanco, linha++, 1, 1, 3);
    auto* agencia = new QLabel(
        "Informe o código da agência onde deseja receber sua restituição. Indique também o dígito verificador (DV), "
        "se houver.\n\nExemplo : 123-4, sendo 123 o código da agência e 4 o  dígito  verificador. Neste caso, "
        "informe, no campo agência 123 e, no campo DV, 4.",
        this);
    agencia->setWordWrap(true);
    grade->addWidget(agencia, linha++, 0, 1, 4);
    grade->addWidget(new QLabel("Agência", this), linha, 0);
    grade->addWidget(eNumAgencia, linha, 1);
    grade->addWidget(new QLabel("DV", this), linha, 2);
    grade->addWidget(eDVAgencia, linha++, 3);
    auto* conta = new QLabel("Para autorizar o crédito automático na conta bancária, informe o n° da conta para "
                             "crédito, inclusive o DV, se houver.",
                             this);
    conta->setWordWrap(true);
    grade->addWidget(conta, linha++, 0, 1, 4);
    grade->addWidget(new QLabel("N° da Conta", this), linha, 0);
    grade->addWidget(eNumConta, linha, 1);
    grade->addWidget(new QLabel("DV", this), linha, 2);
    grade->addWidget(eDVConta, linha++, 3);
    grade->addWidget(bOK, linha, 1);
    grade->addWidget(bCancelar, linha, 2);
    grade->addWidget(ajuda, linha, 3);

    TFonteTabelasFachada fonte(fachada);
    TGUITools::CarregarBancos(*gbNumBanco, {30, 400}, fonte);
    {
        // The grid's signals are blocked while the stored code is put in, so this first fill emits
        // no change.
        const QSignalBlocker bloqueio(gbNumBanco);
        const int banco = gbNumBanco->LocalizarItem(0, dados.GetCodigoBanco());
        gbNumBanco->SetItemIndex(banco);
        // A stored code not in the list is still shown as typed; VerificarBanco then fails on it
        // and leaves OK disabled.
        if (banco < 0)
            gbNumBanco->setText(Q(dados.GetCodigoBanco()));
    }
    // Sets the bank name and the state of OK from the stored code.
    VerificarBanco();

    gbNumBanco->OnChange = [this] {
        // At three characters after trimming, an unknown code warns; below three the check runs
        // silently, which clears the name and disables OK when nothing matches, e.g. after
        // deleting one digit of a valid code.
        if (Utf8::Aparar(S(gbNumBanco->text())).size() == 3 && !VerificarBanco())
            TMsgErro::MostrarAviso("Código de Banco Inválido");
        else if (gbNumBanco->text().trimmed().size() < 3)
            VerificarBanco();
    };
    // Clicking a row stores its first-column code and shows its second-column name, enabling OK
    // without typing.
    gbNumBanco->OnClickItem = [this](int indice, int, bool&) {
        dados_.SetCodigoBanco(gbNumBanco->ObterTextoCelula(indice, 0));
        bvlNomeBanco->BLabel()->setText(Q(gbNumBanco->ObterTextoCelula(indice, 1)));
        bOK->setEnabled(true);
    };
    for (QWidget* campo : std::initializer_list<QWidget*>{gbNumBanco, eNumAgencia, eDVAgencia, eNumConta, eDVConta})
        campo->installEventFilter(this);
    connect(bOK, &QPushButton::clicked, this, [this] {
        GuardarDigitado();
        accept();
    });
    connect(bCancelar, &QPushButton::clicked, this, &TfrImpostoRestituir::reject);
    connect(ajuda, &QPushButton::clicked, this, [] { TAjuda::Exibir(3506); }); // the topic by its keyword
}

bool TfrImpostoRestituir::VerificarBanco()
{
    const std::string codigo(Utf8::Aparar(S(gbNumBanco->text())));
    // An empty code skips the lookup and counts as not found.
    const int linha = codigo.empty() ? -1 : gbNumBanco->LocalizarItem(0, codigo);
    if (linha < 0) {
        bOK->setEnabled(false);
        bvlNomeBanco->BLabel()->clear();
        return false;
    }
    // The selection moves only when it differs, with signals blocked so the move does not trigger
    // the change handlers again.
    if (linha != gbNumBanco->ItemIndex()) {
        const QSignalBlocker bloqueio(gbNumBanco);
        gbNumBanco->SetItemIndex(linha);
    }
    bvlNomeBanco->BLabel()->setText(Q(gbNumBanco->ObterTextoCelula(linha, 1)));
    // The stored code is the trimmed text.
    dados_.SetCodigoBanco(codigo);
    bOK->setEnabled(true);
    return true;
}

void TfrImpostoRestituir::SairBanco()
{
    const std::string codigo(Utf8::Aparar(S(gbNumBanco->text())));
    // On leaving the grid, an empty code gets its own message and disables OK; a code equal to the
    // stored one is not checked again.
    if (codigo.empty()) {
        TMsgErro::ExibirDialogo(TMsgErro::FmtMsgErr("O código do banco deve ter 3 dígitos"), "Atenção",
                                TipoDialogo::Aviso, {BotaoDialogo::Ok}, false, 0);
        bOK->setEnabled(false);
    } else if (codigo != dados_.GetCodigoBanco() && !VerificarBanco()) {
        TMsgErro::MostrarAviso("Código de Banco Inválido");
    }
}

bool TfrImpostoRestituir::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::FocusOut) {
        const Qt::FocusReason razao = static_cast<QFocusEvent*>(evento)->reason();
        // Only Tab, Shift+Tab and a mouse click count as leaving a field; other focus losses, such
        // as the window losing activation, store nothing.
        const bool saida = razao == Qt::TabFocusReason || razao == Qt::BacktabFocusReason || razao == Qt::MouseFocusReason;
        if (saida && objeto == gbNumBanco)
            SairBanco();
        else if (saida && objeto == eNumAgencia)
            dados_.SetCodigoAgencia(S(eNumAgencia->text()));
        else if (saida && objeto == eDVAgencia)
            dados_.SetDVAgencia(S(eDVAgencia->text()));
        else if (saida && objeto == eNumConta)
            dados_.SetContaCorrente(S(eNumConta->text()));
        else if (saida && objeto == eDVConta)
            dados_.SetDVContaCorrente(S(eDVConta->text()));
    }
    // The filter never consumes the event; every event goes on to the normal handling.
    return QDialog::eventFilter(objeto, evento);
}

void TfrImpostoRestituir::GuardarDigitado()
{
    // Stores all four edits at once, whichever was left last, without checking them.
    dados_.SetCodigoAgencia(S(eNumAgencia->text()));
    dados_.SetDVAgencia(S(eDVAgencia->text()));
    dados_.SetContaCorrente(S(eNumConta->text()));
    dados_.SetDVContaCorrente(S(eDVConta->text()));
}

// A cancel stops the recording only: what was typed stays, the edit being typed in too.
void TfrImpostoRestituir::reject()
{
    GuardarDigitado();
    QDialog::reject();
}

bool ObterDadosRestituicao(IFachadaKIRU& fachada, Declaracao& declaracao)
{
    const IdDeclaracaoPtr& id = declaracao.GetIdDeclaracao();
    InformacoesBancarias* dados = declaracao.GetInformacoesBancarias();
    // An address of type 1 gets fixed data without the dialog: the data are cleared first so no
    // earlier account remains, then bank, branch and DV are set, saved and reported as settled.
    if (fachada.RecuperarContribuinte(id)->GetEndereco().GetTipoEndereco() == 1) {
        TMsgErro::MostrarInformacao("Os declarantes no exterior receberão sua restituição por meio da Agência Nova "
                                    "York do Banco do Brasil.%lBanco 001%lAgência 0686 DV 6");
        dados->Limpar();
        dados->SetCodigoBanco("001");
        dados->SetCodigoAgencia("0686");
        dados->SetDVAgencia("6");
        fachada.SalvarDeclaracao(id);
        return true;
    }
    TfrImpostoRestituir dialogo(fachada, *dados);
    const bool aceito = dialogo.exec() == QDialog::Accepted;
    // Saved even after a cancel, since a cancel keeps what was typed.
    fachada.SalvarDeclaracao(id);
    return aceito;
}
