#include "forms/dependentes/TFMDependentes.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "forms/comum/TCampos.h"
#include "forms/comum/TControlesRegistro.h"
#include "widgets/TEditMascara.h"
#include "model/comum/Ordem.h"
#include "model/comum/Validador.h"
#include "model/dependentes/Dependente.h"
#include "model/fachada/IFachadaKIRU.h"
#include "model/util/Datas.h"
#include "model/texto/Utf8.h"
#include "model/util/Formatador.h"
#include "widgets/TGUITools.h"
#include "widgets/TRegraLayout.h"
#include "widgets/TLayoutFluido.h"

using namespace ControlesRegistro;

namespace {

const char* const kCodigoInvalido = "Código de dependente em branco ou inválido";

TConfigRegistros Config()
{
    TConfigRegistros config;
    config.Cabecalho = "Dados do Dependente n° ";
    config.Dicas = {"Primeiro dependente", "Dependente anterior", "Próximo dependente", "Último dependente",
                    "Novo dependente", "Excluir dependente"};
    config.PerguntaExcluir = "Deseja excluir este dependente?";
    return config;
}

} // namespace

TFMDependentes::TFMDependentes()
    : TFichaRegistros(Titulo, Config()),
      lista_({
          .Criar =
              [this] {
                  auto dependente = std::make_unique<Dependente>();
                  dependente->SetChaveBeneficiario(iterador_->RecuperarProximoNumeroOrdem());
                  return dependente;
              },
          .Incluir = [this](std::unique_ptr<Dependente> d) { Fachada().IncluirDependente(id_, std::move(d)); },
          .Excluir = [this](Dependente* d) { Fachada().ExcluirDependente(id_, d); },
          .Salvar = [this] { Fachada().SalvarDependentes(id_); },
          .EmBranco =
              [](const Dependente& d) {
                  return d.GetCodigo().empty() && d.GetNome().empty() && d.GetCPF().empty() &&
                         !Validador::EhDataPreenchida(d.GetDataNascimento());
              },
          .Atualizar = {},
          .NovoRetido = true,
      })
{
    gbTipoDep = Caixa(this, "gbTipoDep", 2);
    bvlTipoDep = Bevel(this, "bvlTipoDep");
    edNome = Edit(this, "edNome", 60);
    meCPF = new TEditMascara("!999.999.999-99;1;_", this);
    meCPF->setObjectName("meCPF");
    meData = new TEditMascara("!99/99/9999;1;_", this);
    meData->setObjectName("meData");
    lbTotalRotulo = new QLabel("Total de dedução com dependentes:", this);
    lbTotal = new QLabel(this);
    lbTotal->setObjectName("lbTotal");
    lbAviso = NovoAviso("Os dados desta ficha são informativos. O desconto simplificado de 20%, limitado a "
                        "R$9.400,00, substitui todas as deduções legais.",
                        this);

    auto* grade = new TGradeFluida;
    grade->addWidget(new QLabel("Código", this), 0, 0);
    grade->addLayout(LinhaCodigo(gbTipoDep, bvlTipoDep), 0, 1, 1, 3);
    grade->addWidget(new QLabel("Nome", this), 1, 0);
    grade->addWidget(edNome, 1, 1, 1, 3);
    grade->addWidget(new QLabel("CPF  (se houver)", this), 2, 0);
    grade->addWidget(meCPF, 2, 1);
    // The date below the CPF: side by side they were wider than a narrow view, which then cut one.
    grade->addWidget(new QLabel("Data de Nascimento", this), 3, 0);
    grade->addWidget(meData, 3, 1);
    grade->addWidget(lbTotalRotulo, 4, 0, 1, 2);
    grade->addWidget(lbTotal, 4, 2);
    grade->addWidget(lbAviso, 5, 0, 1, 4);
    Corpo()->addLayout(grade);
    DefinirCampos({gbTipoDep, edNome, meCPF, meData});

    // A complete code is stored as it is typed (MudarCodigo); leaving the box with another text
    // that is no row refuses it: it stays in the box, the focus comes back, nothing is stored.
    VincularRegistro(TCampos::Codigo(
        gbTipoDep, bvlTipoDep, [this] { return Atual().GetCodigo(); },
        [this](const std::string& codigo) { Atual().SetCodigo(codigo); }, kCodigoInvalido,
        {.Rotulos = {"Código do Dependente"}, .AoErrar = TAoErrar::ManterTexto}, [this](const std::string& codigo) {
            const bool valido = ExibirCodigo(*gbTipoDep, *bvlTipoDep, codigo, kCodigoInvalido);
            bvlTipoDep->setToolTip(bvlTipoDep->BLabel()->text());
            return valido;
        }));
    // The name is stored, then checked: a refused name is taken back, and the dependant is not committed.
    VincularRegistro(TCampos::Texto(
        edNome, [this] { return Atual().GetNome(); }, [this](const std::string& nome) { Atual().SetNome(nome); },
        &Dependente::ValidarNome, {.Rotulos = {Dependente::CampoNome}, .AoErrar = TAoErrar::ManterTexto, .GravarAntesDeChecar = true}));
    // The CPF is stored, then checked; it reaches the disk with the next accepted field, a move or
    // the save on leaving, never by itself.
    VincularRegistro(TCampos::CpfCnpj(
        meCPF, [this] { return Atual().GetCPF(); }, [this](const std::string& cpf) { Atual().SetCPF(cpf); },
        [](const std::string& cpf) {
            if (!cpf.empty())
                Dependente::ValidarCPF(cpf);
        },
        {.Rotulos = {"CPF do Dependente"}, .AoErrar = TAoErrar::ManterTexto, .GravarAntesDeChecar = true, .SemSalvar = true}));
    // A refused date is told and the stored one shown again.
    VincularRegistro(TCampos::Data(
        meData, [this] { return Atual().GetDataNascimento(); }, [this](double data) { Atual().SetDataNascimento(data); },
        &Dependente::ValidarDataNascimento, {.Rotulos = {"Data de Nascimento"}, .AoErrar = TAoErrar::Restaurar}));

    gbTipoDep->OnChange = [this] { MudarCodigo(); };
}

void TFMDependentes::CarregarRegistros(const IdDeclaracaoPtr& id)
{
    id_ = id;
    TGUITools::CarregarTabela(*gbTipoDep, {20, 580}, *Fachada().RecuperarTabelaDependencias());
    TRegraLayout::Descricao(bvlTipoDep, *gbTipoDep);
    iterador_ = Fachada().RecuperarDependentes(id, Ordem::Atual);
    lista_.Carregar(iterador_);
    const bool completa = id->GetCompleta();
    lbTotalRotulo->setVisible(completa);
    lbTotal->setVisible(completa);
    lbAviso->setVisible(!completa);
    setProperty("contextoAjuda", completa ? 6501 : 6500);
}

void TFMDependentes::ExibirTotais()
{
    lbTotal->setText(Q(Formatador::FormatarValor(Fachada().CalcularDeducaoDependentes(id_))));
}

// Every accepted field adds a new dependant that is no longer blank and saves the list.
void TFMDependentes::AposGravar()
{
    lista_.Salvar();
    SetModificado(false);
    ExibirPosicao();
}

QWidget* TFMDependentes::ControlePendente(const std::string& rotulo)
{
    QWidget* controle = ControleDoRotulo(rotulo);
    return controle ? controle : gbTipoDep;
}

// A complete code typed or chosen is stored, valid or not, and the dependant kept: an invalid
// one is told here and again by the pending items.
void TFMDependentes::MudarCodigo()
{
    const std::string codigo = CodigoDigitado(*gbTipoDep);
    if (!lista_.Atual() || Utf8::Comprimento(codigo) != 2)
        return;
    Tentar([this] { CodigoCompleto(*gbTipoDep, *bvlTipoDep, kCodigoInvalido); });
    bvlTipoDep->setToolTip(bvlTipoDep->BLabel()->text());
    Atual().SetCodigo(codigo);
    AposGravar();
}
