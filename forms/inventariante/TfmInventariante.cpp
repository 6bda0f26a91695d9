/*
 * Sheet for the estate administrator's CPF, name and address. Each field is bound to a getter, a
 * setter and, for two of them, a check on the Inventariante record that CarregarFicha fetches from
 * the facade along with the Declaracao. The bindings dereference inventariante_ and declaracao_,
 * so no field may be shown or stored before CarregarFicha has run, which is why ExibirCampos comes
 * last there. Salvar hands persistence to the facade under the key kept at load.
 */
#include "forms/inventariante/TfmInventariante.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "forms/comum/TCampos.h"
#include "widgets/TEditMascara.h"
#include "widgets/TTextoQt.h"
#include "model/declaracao/Declaracao.h"
#include "model/erros/Excecoes.h"
#include "model/erros/TMsgErro.h"
#include "model/fachada/IFachadaKIRU.h"
#include "model/inventariante/Inventariante.h"
#include "model/util/TClasseStr.h"
#include "model/texto/Utf8.h"

TfmInventariante::TfmInventariante() : TFicha(Titulo)
{
    setProperty("contextoAjuda", 12001); // the frame and its fields
    meCPFInventariante = new TEditMascara("!999.999.999-99;1;_", this);
    meCPFInventariante->setObjectName("meCPFInventariante");
    eNomeInventariante = new QLineEdit(this);
    eNomeInventariante->setObjectName("eNomeInventariante");
    // Caps the name at 60 characters as typed, and the address below at 70.
    eNomeInventariante->setMaxLength(60);
    eEnderecoInventariante = new QLineEdit(this);
    eEnderecoInventariante->setObjectName("eEnderecoInventariante");
    eEnderecoInventariante->setMaxLength(70);

    auto* layout = new QFormLayout(this);
    layout->addRow(new QLabel("Esta ficha deverá ser preenchida se a declaração for de espólio", this));
    layout->addRow("01. Nº do CPF do Inventariante", meCPFInventariante);
    layout->addRow("02. Nome do Inventariante", eNomeInventariante);
    layout->addRow("03. Endereço do Inventariante", eEnderecoInventariante);

    // Stored, then checked: an invalid CPF is refused and stays; the declarant's own CPF is refused
    // and the field emptied. Either keeps the focus.
    Vincular(TCampos::CpfCnpj(
        meCPFInventariante, [this] { return inventariante_->GetCPFInventariante(); },
        [this](const std::string& cpf) { inventariante_->SetCPFInventariante(cpf); },
        [this](const std::string& cpf) {
            // An empty CPF skips the record's own format check but still goes through the
            // declaration's check below.
            if (!cpf.empty())
                Inventariante::ValidarCPFInventariante(cpf);
            try {
                // The value was stored before this check, so a refusal has to clear it here, or
                // the record would keep the CPF just refused.
                declaracao_->ValidarCPFInventariante();
            } catch (const EErroKiru&) {
                inventariante_->SetCPFInventariante("");
                throw;
            }
        },
        {.Rotulos = {"N.º do CPF do Inventariante"}, .GravarAntesDeChecar = true}));
    Vincular(TCampos::Texto(
        eNomeInventariante, [this] { return inventariante_->GetNomeInventariante(); },
        [this](const std::string& nome) { inventariante_->SetNomeInventariante(nome); },
        [this](const std::string& nome) { inventariante_->ValidarNomeInventariante(nome); },
        {.Rotulos = {"Nome do Inventariante"}, .AoErrar = TAoErrar::ManterTexto, .GravarAntesDeChecar = true,
         .SempreGravar = true}));
    // The address has no check: whatever is typed, within 70 characters, is stored.
    Vincular(TCampos::Texto(
        eEnderecoInventariante, [this] { return inventariante_->GetEndInventariante(); },
        [this](const std::string& endereco) { inventariante_->SetEndInventariante(endereco); }));
}

void TfmInventariante::CarregarFicha(const IdDeclaracaoPtr& id)
{
    SetModificado(true);
    SetControleFoco(meCPFInventariante);
    id_ = id;
    inventariante_ = Fachada().RecuperarInventariante(id);
    declaracao_ = Fachada().RecuperarDeclaracao(id);
    ExibirCampos();
}

void TfmInventariante::Salvar()
{
    Fachada().SalvarInventariante(id_);
}
