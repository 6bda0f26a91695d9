/*
 * Payments-and-donations sheet: TFichaRegistros pages through the declaration's Pagamento records,
 * and each field is bound to the current one through Atual(). Every setter also calls
 * AtualizarPagamento, so the record list passes the change on to the facade. The code drives the
 * rest: AplicarRegras enables the non-deductible value for some codes and shows the dependant or
 * alimentando field for others, a changed code drops the linked person, and value edits check the
 * complete declaration's totals against its limits. CarregarRegistros must run before anything is
 * edited, since it sets id_ and fills both code lists from the facade's table.
 */
#include "forms/pagamentos/TfmPagtos.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTimer>

#include "forms/comum/TCampos.h"
#include "forms/comum/TControlesRegistro.h"
#include "forms/dependentes/TfmDependentesAlimentandos.h"
#include "forms/pagamentos/TfrPagamentosQuadro.h"
#include "model/alimentandos/Alimentando.h"
#include "model/comum/Ordem.h"
#include "model/declaracao/DeclaracaoCompleta.h"
#include "model/dependentes/Dependente.h"
#include "model/erros/TMsgErro.h"
#include "model/fachada/IFachadaKIRU.h"
#include "model/util/TIni.h"
#include "widgets/TGUITools.h"
#include "widgets/TRegraLayout.h"
#include "widgets/TTratadorExcecoes.h"
#include "widgets/TLayoutFluido.h"

using namespace ControlesRegistro;

namespace {

// Shared by the code's display and its check, and also written into the description label when a
// typed code is refused.
const char* const kCodigoInvalido = "Código de pagamentos e doações em branco ou inválido";

// Exact match against a short list; an empty code matches none, so it disables the parcel field
// and hides the person field.
bool Entre(const std::string& codigo, std::initializer_list<const char*> codigos)
{
    for (const char* c : codigos)
        if (codigo == c)
            return true;
    return false;
}

// Codes that enable the non-deductible or reimbursed value; under any other code AplicarRegras
// zeroes it in both the record and the field.
bool TemParcela(const std::string& codigo)
{
    return Entre(codigo, {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "16"});
}

// Codes tied to a dependant's key; with 05 and 06 below they pick which chooser EscolherPessoa
// opens and which lookup ExibirPessoa uses.
bool DeDependente(const std::string& codigo)
{
    return Entre(codigo, {"03", "04"});
}

bool DeAlimentando(const std::string& codigo)
{
    return Entre(codigo, {"05", "06"});
}

} // namespace

// The ordering choice is kept in the ini; Ordenar reads ficha.id_ only when called, so it relies
// on CarregarRegistros having run.
TConfigRegistros TfmPagtos::Config(TfmPagtos& ficha)
{
    TConfigRegistros config;
    config.Cabecalho = "Dados do Pagamento de n° ";
    config.Dicas = {"Primeiro pagamento", "Pagamento anterior", "Próximo pagamento", "Último pagamento",
                    "Novo pagamento", "Excluir pagamento"};
    config.PerguntaExcluir = "Deseja excluir este pagamento?";
    config.RotuloOrdemCodigo = "Código do Pagamento";
    config.PesquisaItem = "N° do Item:";
    config.PesquisaCodigo = "código do pagamento:";
    config.LerOrdemItem = [] { return TIni::Referencia()->GetOrdPagamentoItem(); };
    config.GravarOrdemItem = [](bool porItem) { TIni::Referencia()->SetOrdPagamentoItem(porItem); };
    config.Ordenar = [&ficha](int ordem) { ficha.Fachada().OrdenarPagamentos(ficha.id_, ordem); };
    config.ValidarCodigo = &Pagamento::ValidarCodigo;
    return config;
}

TfmPagtos::TfmPagtos()
    : TFichaRegistros(Titulo, Config(*this)),
      lista_({
          .Criar = [this] { return std::make_unique<Pagamento>(id_->GetCPF()); },
          .Incluir = [this](std::unique_ptr<Pagamento> p) { Fachada().IncluirPagamento(id_, std::move(p)); },
          .Excluir = [this](Pagamento* p) { Fachada().ExcluirPagamento(id_, p); },
          .Salvar = [this] { Fachada().SalvarPagamentos(id_); },
          .EmBranco =
              [](const Pagamento& p) {
                  // Blank only when all six are empty or zero; any one set, even just a person
                  // key, makes the payment non-blank.
                  return p.GetCodigo().empty() && p.GetNome().empty() && p.GetNIBeneficiario().empty() &&
                         p.GetValorPago() == 0 && p.GetValorDedutivel() == 0 && p.GetChaveDependente() == 0;
              },
          .Atualizar = [this](Pagamento* p) { Fachada().AtualizarPagamento(id_, p); },
          .NovoRetido = true,
          .NumerarRetido = true,
      })
{
    setProperty("contextoAjuda", ContextoAjuda);
    gbTipopagto = Caixa(this, "gbTipopagto", 2);
    bvlTipopagto = Bevel(this, "bvlTipopagto");
    lNomeDependenteAlimentando = new QLabel("Nome do dependente / alimentando", this);
    leNomeDependenteAlimentando = new QLineEdit(this);
    leNomeDependenteAlimentando->setObjectName("leNomeDependenteAlimentando");
    leNomeDependenteAlimentando->setReadOnly(true);
    leNomebenef = Edit(this, "leNomebenef", 60);
    eCnpjcpf = Edit(this, "eCnpjcpf", 18);
    ceValorPago = Moeda(this, "ceValorPago");
    lValorDedutivel = new QLabel("Parcela não Dedutível / Valor Reembolsado", this);
    ceValorDedutivel = Moeda(this, "ceValorDedutivel");
    gbPesquisa->SetStyle(gsDropDownList);

    TRegraLayout::Valor(eCnpjcpf, "00.000.000/0000-00");
    auto* grade = new TGradeFluida;
    grade->addWidget(new QLabel("Código", this), 0, 0);
    grade->addLayout(LinhaCodigo(gbTipopagto, bvlTipopagto), 0, 1, 1, 3);
    grade->setColumnStretch(3, 1);
    grade->addWidget(lNomeDependenteAlimentando, 1, 0);
    grade->addWidget(leNomeDependenteAlimentando, 1, 1, 1, 3);
    grade->addWidget(new QLabel("Nome do Beneficiário", this), 2, 0);
    grade->addWidget(leNomebenef, 2, 1, 1, 3);
    grade->addWidget(new QLabel("CNPJ/CPF do Beneficiário", this), 3, 0);
    grade->addWidget(eCnpjcpf, 3, 1);
    grade->addWidget(new QLabel("Valor Pago", this), 4, 0);
    grade->addWidget(ceValorPago, 4, 1);
    grade->addWidget(lValorDedutivel, 5, 0);
    grade->addWidget(ceValorDedutivel, 5, 1);
    Corpo()->addLayout(grade);
    DefinirCampos({gbTipopagto, leNomeDependenteAlimentando, leNomebenef, eCnpjcpf, ceValorPago, ceValorDedutivel});

    // Leaving the box with code 15 tells its notice every time, before a changed code (which must
    // be a row of the table) is stored.
    VincularRegistro(TCampos::Escolha(
        gbTipopagto, [this] { return CodigoDigitado(*gbTipopagto); },
        [this](const std::string& codigo) {
            // Shows the code with its description, then applies the code's rules, so enabling and
            // visibility follow each record displayed.
            ExibirCodigo(*gbTipopagto, *bvlTipopagto, codigo, kCodigoInvalido);
            AplicarRegras(codigo);
        },
        [this] { return Atual().GetCodigo(); }, [this](const std::string& codigo) { NovoCodigo(codigo); },
        [this](const std::string& codigo) {
            // A code with no row in the table also puts the message in the description label, then
            // throws; ManterTexto leaves the typed code in the box.
            if (!ExibirCodigo(*gbTipopagto, *bvlTipopagto, codigo, kCodigoInvalido)) {
                bvlTipopagto->BLabel()->setText(kCodigoInvalido);
                throw EErroKiru(kCodigoInvalido);
            }
        },
        {.Rotulos = {"Código do Pagamento"}, .AoErrar = TAoErrar::ManterTexto, .AvisoAoSair = [this] { AvisarCodigo15(); }}));
    // Entering the person field opens the chooser; ExibirPessoa fills the read-only name from the
    // stored key.
    VincularRegistro(TCampos::AoEntrar(leNomeDependenteAlimentando, [this] { EscolherPessoa(); },
                                       {"Nome do Dependente / Alimentando"}, [this] { ExibirPessoa(); }));
    VincularRegistro(TCampos::Texto(
        leNomebenef, [this] { return Atual().GetNome(); },
        [this](const std::string& nome) {
            Atual().SetNome(nome);
            AtualizarPagamento();
        },
        &Pagamento::ValidarNome,
        {.Rotulos = {Pagamento::CampoNome}, .AoErrar = TAoErrar::ManterTexto, .GravarAntesDeChecar = true}));
    // A warning keeps the number; an error (the declarant's own CPF) leaves the stored one.
    VincularRegistro(TCampos::CpfCnpj(
        eCnpjcpf, [this] { return Atual().GetNIBeneficiario(); },
        [this](const std::string& ni) {
            Atual().SetNIBeneficiario(ni);
            AtualizarPagamento();
        },
        [this](const std::string& ni) { Atual().ValidarNIBeneficiario(ni); },
        {.Rotulos = {"CPF/CNPJ do Beneficiário"}, .AoErrar = TAoErrar::Restaurar,
         .Depois = [this] { Atual().ValidarBeneficiario(); }}));
    // After the paid value is stored both limits are checked; each check returns at once unless
    // the code is one of its own.
    VincularRegistro(TCampos::Valor(
        ceValorPago, [this] { return Atual().GetValorPago(); },
        [this](double valor) {
            Atual().SetValorPago(valor);
            AtualizarPagamento();
        },
        {.Rotulos = {"Valor do Pagamento ou Doação"}, .Depois = [this] {
             VerificarLimitePrevidencia();
             VerificarLimiteIncentivo();
         }}));
    // Stored before the record's check, then the incentive limit is checked for codes 15 to 17.
    VincularRegistro(TCampos::Valor(
        ceValorDedutivel, [this] { return Atual().GetValorDedutivel(); },
        [this](double valor) {
            Atual().SetValorDedutivel(valor);
            AtualizarPagamento();
        },
        {.Rotulos = {"Valor da parcela não dedutível ou reemboldada"}, .AoErrar = TAoErrar::ManterTexto,
         .Depois = [this] { VerificarLimiteIncentivo(); }, .GravarAntesDeChecar = true},
        [this](const double& valor) { Atual().ValidarValorDedutivel(valor); }));

    // Allows only digits and . / - up to 18 characters, the length of the CNPJ sample
    // 00.000.000/0000-00 set above.
    eCnpjcpf->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9./-]{0,18}"), eCnpjcpf));
    // A choice in the list goes through MudarCodigo as well as through the field binding.
    gbTipopagto->OnChange = [this] { MudarCodigo(); };
}

void TfmPagtos::CarregarRegistros(const IdDeclaracaoPtr& id)
{
    // id_ first: the list callbacks and the facade calls below use it.
    id_ = id;
    const auto tabela = Fachada().RecuperarTabelaTipoPagamentos();
    TGUITools::CarregarTabela(*gbTipopagto, {20, 420}, *tabela);
    TGUITools::CarregarTabela(*gbPesquisa, {30, 420}, *tabela);
    TRegraLayout::Descricao(bvlTipopagto, *gbTipopagto);
    lista_.Carregar(Fachada().RecuperarPagamentos(id, Ordem::Atual));
}

void TfmPagtos::AtualizarPagamento()
{
    lista_.Atualizar();
}

void TfmPagtos::MudarCodigo()
{
    // No current record, nothing to change.
    if (!lista_.Atual())
        return;
    Tentar([this] {
        // Only a complete code that differs from the stored one counts; choosing the same code
        // again changes nothing and marks nothing modified.
        if (const auto codigo = CodigoCompleto(*gbTipopagto, *bvlTipopagto, kCodigoInvalido);
            codigo && *codigo != Atual().GetCodigo()) {
            NovoCodigo(*codigo);
            SetModificado(true);
        }
    });
}

// A new code drops the dependant or alimentando the payment named.
void TfmPagtos::NovoCodigo(const std::string& codigo)
{
    // The person key is cleared even when the new code also links a person, e.g. 03 to 04.
    Atual().SetCodigo(codigo);
    Atual().SetChaveDependente(0);
    leNomeDependenteAlimentando->clear();
    AtualizarPagamento();
    AplicarRegras(codigo);
}

void TfmPagtos::AvisarCodigo15()
{
    // Reads the code as typed, not the stored one, so the notice comes on every leave while 15 is
    // in the box.
    if (CodigoDigitado(*gbTipopagto) != "15")
        return;
    // The second argument fills the %s after 6 with a percent sign.
    TMsgErro::MostrarAtencao(
        "Não é permitida dedução de doações efetuadas diretamente às entidades assistenciais. Somente aquelas "
        "contribuições feitas diretamente aos fundos controlados pelos Conselhos Municipais, Estaduais e Nacional "
        "dos Direitos da Criança e do Adolescente poderão ser deduzidas na Declaração de %s, observado o limite de "
        "6%s (para o total das deduções, incluindo também as doações de incentivo à cultura e de incentivo às "
        "atividades audiovisuais, se houver) do imposto apurado",
        {"KIRU", "%"});
}

void TfmPagtos::AplicarRegras(const std::string& codigo)
{
    const bool parcela = TemParcela(codigo);
    ceValorDedutivel->setEnabled(parcela);
    lValorDedutivel->setEnabled(parcela);
    // The record is touched only when it holds a nonzero value, so a rule pass on display stores
    // nothing for records already at zero; the field is zeroed regardless.
    if (!parcela && lista_.Atual() && Atual().GetValorDedutivel() != 0) {
        Atual().SetValorDedutivel(0);
        AtualizarPagamento();
    }
    if (!parcela)
        ceValorDedutivel->SetValue(0);
    // Codes 03 to 06 show the person field; any other code hides it and clears a stored key. E.g.
    // 01 keeps the parcel field and hides the person; 13 disables the parcel and hides the person.
    const bool pessoa = DeDependente(codigo) || DeAlimentando(codigo);
    lNomeDependenteAlimentando->setVisible(pessoa);
    leNomeDependenteAlimentando->setVisible(pessoa);
    if (!pessoa) {
        leNomeDependenteAlimentando->clear();
        if (lista_.Atual() && Atual().GetChaveDependente() != 0) {
            Atual().SetChaveDependente(0);
            AtualizarPagamento();
        }
    }
}

void TfmPagtos::ExibirPessoa()
{
    const int32_t chave = Atual().GetChaveDependente();
    std::string nome;
    // No key, or a code that links no person, shows an empty name; the code picks the list the key
    // is looked up in, and a key with no match also shows empty.
    if (chave != 0 && DeAlimentando(Atual().GetCodigo())) {
        if (const Alimentando* a = Fachada().RecuperarAlimentandoPorChave(id_, chave))
            nome = a->GetNome();
    } else if (chave != 0 && DeDependente(Atual().GetCodigo())) {
        if (const Dependente* d = Fachada().RecuperarDependentePorChave(id_, chave))
            nome = d->GetNome();
    }
    leNomeDependenteAlimentando->setText(Q(nome));
}

// Entering the person's field by the user opens its chooser once the event is over; a
// re-entry (the chooser closing gives the focus back) opens nothing.
void TfmPagtos::EscolherPessoa()
{
    // With no record, or a code that links no person, nothing opens.
    if (escolhendo_ || !lista_.Atual())
        return;
    const std::string codigo = Atual().GetCodigo();
    if (!DeDependente(codigo) && !DeAlimentando(codigo))
        return;
    escolhendo_ = true;
    const int32_t atual = Atual().GetChaveDependente();
    const int32_t chave = DeAlimentando(codigo)
                              ? TfmDependentesAlimentandos::SelecionarAlimentando(Fachada(), id_, atual, this)
                              : TfmDependentesAlimentandos::SelecionarDependente(Fachada(), id_, atual, this);
    // Checked again after the chooser closes, since the current record may be gone by then; the
    // returned key is stored as it comes.
    if (lista_.Atual()) {
        Atual().SetChaveDependente(chave);
        AtualizarPagamento();
        SetModificado(true);
        // Mostrar redisplays the record so the chosen name appears, and focus moves to the
        // beneficiary's name rather than back into the person field.
        Mostrar();
        FocarControle(leNomebenef);
    }
    escolhendo_ = false;
}

void TfmPagtos::VerificarLimitePrevidencia()
{
    // Only codes 13 and 14, and only in a complete declaration: for any other the dynamic_cast
    // gives null and nothing is shown.
    if (!Entre(Atual().GetCodigo(), {"13", "14"}))
        return;
    auto* declaracao = dynamic_cast<DeclaracaoCompleta*>(Fachada().RecuperarDeclaracao(id_));
    if (!declaracao)
        return;
    const double previdencia = declaracao->CalcularTotalPrevidenciaPrivada();
    const double fapi = declaracao->CalcularTotalFAPI();
    const double limite = declaracao->CalcularDeducaoPrevidenciaPrivada();
    // Private pension and FAPI totals are summed against one limit: e.g. 8000 + 3000 = 11000
    // against a 10000 limit shows the box, while a limit of 11000 or more shows nothing.
    if (previdencia + fapi > limite)
        TfrPagamentosQuadro::ExibirLimitePrevidencia(declaracao->CalcularTotalRendTributaveis(), limite, previdencia,
                                                     fapi, this);
}

void TfmPagtos::VerificarLimiteIncentivo()
{
    // Same pattern for codes 15 to 17: their three totals together against the declaration's
    // deduction limit, a sum equal to the limit being within it.
    if (!Entre(Atual().GetCodigo(), {"15", "16", "17"}))
        return;
    auto* declaracao = dynamic_cast<DeclaracaoCompleta*>(Fachada().RecuperarDeclaracao(id_));
    if (!declaracao)
        return;
    const double c15 = declaracao->CalcularTotalPagamentosCodigo15();
    const double c16 = declaracao->CalcularTotalPagamentosCodigo16();
    const double c17 = declaracao->CalcularTotalPagamentosCodigo17();
    const double limite = declaracao->CalcularDeducaoImposto();
    if (c15 + c16 + c17 > limite)
        TfrPagamentosQuadro::ExibirLimiteIncentivo(
            limite, declaracao->CalcularImpostoTabela(declaracao->CalcularBaseCalculo()), c17, c16, c15, this);
}
