/*
 * Builds the refund account block: a bank drop-down filled from the bank table and four text
 * fields capped in length, laid out in a grid. Carregar must run before the bindings from Campos
 * are used, because it points registro_ at the declaration's bank record, applies the refund rule
 * to that record and then copies it into the fields. The bindings dereference registro_ each time
 * they run, so they follow whichever record the latest load set.
 */
#include "forms/resumos/TBlocoBanco.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "forms/comum/TCampos.h"
#include "forms/comum/TFonteTabelasFachada.h"
#include "forms/comum/TLinhasValor.h"
#include "widgets/TTextoQt.h"
#include "model/declaracao/Declaracao.h"
#include "model/fachada/IFachadaKIRU.h"
#include "model/identificacao/Contribuinte.h"
#include "model/identificacao/InformacoesBancarias.h"
#include "widgets/TGUITools.h"
#include "widgets/TGridBox.h"
#include "widgets/TLayoutFluido.h"

namespace {

// Names the field and caps its text at maximo characters.
QLineEdit* Campo(QWidget* pai, const char* nome, int maximo)
{
    auto* campo = new QLineEdit(pai);
    campo->setObjectName(nome);
    campo->setMaxLength(maximo);
    return campo;
}

} // namespace

TBlocoBanco::TBlocoBanco(QWidget* pai) : QWidget(pai)
{
    gbBanco = new TGridBox(this);
    gbBanco->setObjectName("gbBanco");
    // Bank codes are three characters long, like the fixed "001" that Carregar writes.
    gbBanco->setMaxLength(3);
    gbBanco->SetStyle(gsDropDown);
    eAgencia = Campo(this, "eAgencia", 5);
    eDVAgencia = Campo(this, "eDVAgencia", 1);
    eConta = Campo(this, "eConta", 13);
    eDVConta = Campo(this, "eDVConta", 2);

    // Three rows of a label and its fields. Column 3 takes all spare width, so the fields keep
    // their size at the left.
    auto* grade = new TGradeFluida(this);
    grade->setContentsMargins(0, 0, 0, 0);
    grade->addWidget(TLinhasValor::NovoRotulo("Banco ", this), 0, 0);
    grade->addWidget(gbBanco, 0, 1);
    grade->addWidget(TLinhasValor::NovoRotulo("Agência    -   DV", this), 1, 0);
    grade->addWidget(eAgencia, 1, 1);
    grade->addWidget(eDVAgencia, 1, 2);
    grade->addWidget(TLinhasValor::NovoRotulo("Conta para Crédito    DV", this), 2, 0);
    grade->addWidget(eConta, 2, 1);
    grade->addWidget(eDVConta, 2, 2);
    grade->setColumnStretch(3, 1);
}

void TBlocoBanco::Carregar(IFachadaKIRU& fachada, const IdDeclaracaoPtr& id, double restituir)
{
    {
        // The source and the blocker live only inside this scope, so filling the list emits no
        // change signals. Both end before the record is fetched.
        TFonteTabelasFachada fonte(fachada);
        const QSignalBlocker bloqueio(gbBanco);
        TGUITools::CarregarBancos(*gbBanco, {30, 400}, fonte);
    }
    // registro_ keeps the record pointer returned for this declaration. Limpar and the setters
    // below change that record itself, not a copy.
    registro_ = fachada.RecuperarDeclaracao(id)->GetInformacoesBancarias();
    // Only a refund above zero opens the account. A refund of 0.00 disables the fields and empties
    // the record.
    if (restituir > 0) {
        // Address type 1 gets the fixed bank, branch and check digit written over whatever was
        // there. The fields are disabled so they cannot be changed, and the account stays empty
        // after Limpar.
        if (fachada.RecuperarContribuinte(id)->GetEndereco().GetTipoEndereco() == 1) {
            Habilitar(false);
            registro_->Limpar();
            registro_->SetCodigoBanco("001");
            registro_->SetCodigoAgencia("0686");
            registro_->SetDVAgencia("6");
        } else {
            Habilitar(true);
            // Only the fixed branch of an address abroad: a real account there is the user's.
            if (registro_->GetCodigoBanco() == "001" && registro_->GetCodigoAgencia() == "0686" &&
                registro_->GetContaCorrente().empty())
                registro_->Limpar();
        }
    } else {
        Habilitar(false);
        registro_->Limpar();
    }
    // Runs last so the fields show the record after the rule above has changed it.
    Exibir();
}

void TBlocoBanco::Exibir()
{
    // All five are blocked so that setText does not run the bound handlers, which would write the
    // same values back.
    const QSignalBlocker b1(gbBanco), b2(eAgencia), b3(eDVAgencia), b4(eConta), b5(eDVConta);
    gbBanco->setText(Q(registro_->GetCodigoBanco()));
    eAgencia->setText(Q(registro_->GetCodigoAgencia()));
    eDVAgencia->setText(Q(registro_->GetDVAgencia()));
    eConta->setText(Q(registro_->GetContaCorrente()));
    eDVConta->setText(Q(registro_->GetDVContaCorrente()));
}

// Each entry pairs a widget with the record's getter and setter. The label is empty in all five,
// and TCampos::Texto turns each entry into a binding.
std::vector<TCampo> TBlocoBanco::Campos()
{
    using I = InformacoesBancarias;
    const TMembro<I, QLineEdit, std::string> campos[] = {
        {gbBanco, "", &I::GetCodigoBanco, &I::SetCodigoBanco},
        {eAgencia, "", &I::GetCodigoAgencia, &I::SetCodigoAgencia},
        {eDVAgencia, "", &I::GetDVAgencia, &I::SetDVAgencia},
        {eConta, "", &I::GetContaCorrente, &I::SetContaCorrente},
        {eDVConta, "", &I::GetDVContaCorrente, &I::SetDVContaCorrente},
    };
    // registro_ is read when a binding runs, not now. A binding used before the first Carregar
    // therefore reaches a null record.
    const auto registro = [this]() -> InformacoesBancarias& { return *registro_; };
    std::vector<TCampo> vinculos;
    for (const auto& campo : campos)
        vinculos.push_back(TCampos::Texto(campo, registro));
    return vinculos;
}

void TBlocoBanco::Habilitar(bool habilitado)
{
    // gbBanco is upcast so the list has one element type, which needs TGridBox to derive from
    // QLineEdit.
    for (QLineEdit* campo : {static_cast<QLineEdit*>(gbBanco), eAgencia, eDVAgencia, eConta, eDVConta})
        TLinhasValor::Habilitar(*campo, habilitado);
}
