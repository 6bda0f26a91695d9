#include "forms/inventariante/TfmInventariante.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "forms/comum/TEditMascara.h"
#include "widgets/TTextoQt.h"
#include "model/declaracao/Declaracao.h"
#include "model/erros/Excecoes.h"
#include "model/erros/TMsgErro.h"
#include "model/fachada/IFachadaKIRU.h"
#include "model/inventariante/Inventariante.h"
#include "model/util/TClasseStr.h"
#include "model/util/Utf8.h"

TfmInventariante::TfmInventariante() : TFicha(Titulo)
{
    setProperty("contextoAjuda", 12001); // the frame and its fields
    meCPFInventariante = new TEditMascara("!999.999.999-99;1;_", this);
    meCPFInventariante->setObjectName("meCPFInventariante");
    eNomeInventariante = new QLineEdit(this);
    eNomeInventariante->setObjectName("eNomeInventariante");
    eNomeInventariante->setMaxLength(60);
    eEnderecoInventariante = new QLineEdit(this);
    eEnderecoInventariante->setObjectName("eEnderecoInventariante");
    eEnderecoInventariante->setMaxLength(70);

    auto* layout = new QFormLayout(this);
    layout->addRow(new QLabel("Esta ficha deverá ser preenchida se a declaração for de espólio", this));
    layout->addRow("01. Nº do CPF do Inventariante", meCPFInventariante);
    layout->addRow("02. Nome do Inventariante", eNomeInventariante);
    layout->addRow("03. Endereço do Inventariante", eEnderecoInventariante);

    Vincular({meCPFInventariante, {"N.º do CPF do Inventariante"},
              [this] {
                  try {
                      meCPFInventariante->SetValor(inventariante_->GetCPFInventariante());
                  } catch (const std::exception&) {
                  }
              },
              [this] {
                  const std::string cpf(Utf8::Aparar(TClasseStr::RemoverMascara(meCPFInventariante->Valor())));
                  inventariante_->SetCPFInventariante(cpf);
                  if (!cpf.empty())
                      Tentar([&] { Inventariante::ValidarCPFInventariante(cpf); });
                  try {
                      declaracao_->ValidarCPFInventariante();
                  } catch (const EErroKiru&) {
                      meCPFInventariante->SetValor("");
                      inventariante_->SetCPFInventariante("");
                      throw;
                  }
              }});
    Vincular({eNomeInventariante, {"Nome do Inventariante"},
              [this] { eNomeInventariante->setText(Q(inventariante_->GetNomeInventariante())); },
              [this] {
                  const std::string nome = TClasseStr::NormalizarEspacos(S(eNomeInventariante->text()));
                  inventariante_->SetNomeInventariante(nome);
                  inventariante_->ValidarNomeInventariante(nome);
              },
              TAoErrar::Nada});
    Vincular({eEnderecoInventariante, {},
              [this] { eEnderecoInventariante->setText(Q(inventariante_->GetEndInventariante())); },
              [this] { inventariante_->SetEndInventariante(S(eEnderecoInventariante->text())); }, TAoErrar::Nada});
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
