// The typed fields of the kit, each driven with real keys and Tab through a change, an
// unchanged exit, a refusal and its error policy, over a plain record that counts its writes.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include "forms/comum/TCampos.h"
#include "forms/comum/TControlesRegistro.h"
#include "forms/comum/TGradeValores.h"
#include "widgets/TEditMascara.h"
#include "forms/comum/TLinhasValor.h"
#include "model/erros/Excecoes.h"
#include "model/util/Datas.h"
#include "model/comum/Validador.h"
#include "widgets/TBevelLabel.h"
#include "widgets/TCurrencyEdit.h"
#include "widgets/TDropDownGrid.h"
#include "widgets/TGridBox.h"
#include "tests/apoio/BancadaFicha.h"
#include "tests/apoio/GradeTeste.h"

namespace {

// The record FichaTipada binds its fields to. Escritas is raised only by the setters the sheet
// builds, so the tests can tell a real write from an unchanged exit. The starting values are what
// the sheet shows once loaded.
struct Registro {
    // Starts at 10, so the value field shows "10,00" and the read-only field, bound to 5 - Valor,
    // shows "-5,00" at load.
    double Valor = 10;
    // Starts empty, which the masked date box shows as its blank mask "__/__/____", the text the
    // refused-date test expects to see restored.
    double Data = DataVazia;
    // "01" is in the code box's table, so the description shows "Casa" at load.
    std::string Codigo = "01";
    std::string Numero;
    std::string Memo = "CASA";
    std::string Nome = "ANA";
    int Escritas = 0;
};

// A sheet holding one control of each kind TCampos binds, each bound to a member of registro.
// Counters for saves, after-actions and entries let the tests see what each binding ran.
class FichaTipada : public TFicha {
public:
    FichaTipada() : TFicha("Ficha Tipada")
    {
        // The tests' Tab moves (data to codigo, nome to entrada) follow the order these children
        // are created, which Qt uses as the default focus chain; reordering them changes those
        // tests.
        valor = TLinhasValor::NovaEdicao(this, "valor");
        data = new TEditMascara("!99/99/9999;1;_", this);
        codigo = ControlesRegistro::Caixa(this, "codigo", 2);
        descricao = ControlesRegistro::Bevel(this, "descricao");
        numero = new QLineEdit(this);
        memo = ControlesRegistro::Memo(this, "memo", 20);
        nome = new QLineEdit(this);
        entrada = new QLineEdit(this);
        leitura = ControlesRegistro::Bevel(this, "leitura");
        auto* layout = new QVBoxLayout(this);
        for (QWidget* w : std::initializer_list<QWidget*>{valor, data, codigo, descricao, numero, memo, nome, entrada, leitura})
            layout->addWidget(w);
        // Each table row is a quoted code and description; a typed code is looked up here, so "02"
        // shows "Apartamento" and "07", absent, is refused.
        for (const char* linha : {"\"01\",\"Casa\"", "\"02\",\"Apartamento\""})
            codigo->Items().Add(linha);

        // Takes a pointer to a Registro member and returns a setter that assigns it and counts the
        // write; the generic parameter lets one helper serve both the double and the string
        // members.
        auto escrever = [this](auto membro) {
            // membro is captured by value, so each binding keeps its own member after escrever
            // returns.
            return [this, membro](const auto& v) {
                registro.*membro = v;
                ++registro.Escritas;
            };
        };
        // Depois is expected to run once, after a changed value is written and saved, and not on
        // an unchanged exit.
        Vincular(TCampos::Valor(valor, [this] { return registro.Valor; }, escrever(&Registro::Valor),
                                {.Rotulos = {"Valor"}, .Depois = [this] { ++depois; }}));
        // The check receives the date as text; the blanked date is written without it, as the test
        // below expects.
        Vincular(TCampos::Data(data, [this] { return registro.Data; }, escrever(&Registro::Data),
                               [](const std::string& texto) {
                                   // From index 6 on is the year of a dd/mm/yyyy text; four-digit
                                   // years compare as strings in numeric order, so "2005" > "2004"
                                   // refuses and "1990" passes.
                                   if (texto.substr(6) > "2004")
                                       throw EErroKiru("Data posterior a 2004");
                               }));
        // The message given here is shown with a final period added, as the tests expect ("Código
        // inválido.").
        Vincular(TCampos::Codigo(codigo, descricao, [this] { return registro.Codigo; }, escrever(&Registro::Codigo),
                                 "Código inválido"));
        // Stored, then checked: the number stays as typed and the focus comes back to it.
        Vincular(TCampos::CpfCnpj(numero, [this] { return registro.Numero; }, escrever(&Registro::Numero),
                                  [](const std::string& n) {
                                      // The check sees the number without punctuation: the test
                                      // types the masked form "11.222.333/0001-82" and gets
                                      // ValidarCNPJ's own message, so 14 characters reached it.
                                      // Any other length is refused here.
                                      if (n.size() == 14)
                                          Validador::ValidarCNPJ(n);
                                      else
                                          throw EErroKiru("Número inválido");
                                  },
                                  {.AoErrar = TAoErrar::ManterTexto, .GravarAntesDeChecar = true}));
        Vincular(TCampos::Memo(memo, [this] { return registro.Memo; }, escrever(&Registro::Memo)));
        // The test expects the text trimmed and inner runs of spaces collapsed before it is
        // stored, so a blank name reaches this check as empty.
        Vincular(TCampos::Texto(nome, [this] { return registro.Nome; }, escrever(&Registro::Nome),
                                [](const std::string& n) {
                                    if (n.empty())
                                        throw EErroKiru("Falta nome");
                                }));
        // Per the tests, the action runs when the field is entered by Tab or by a click, and not
        // when the program sets the focus or Shift+Tab passes through.
        Vincular(TCampos::AoEntrar(entrada, [this] { ++entradas; }));
        // Read-only: shows a value computed from the record and writes nothing.
        Vincular(TCampos::Leitura(leitura, [this] { return 5 - registro.Valor; }));
    }

    // Pushes every bound value from registro into its control and names the field that gets the
    // focus when the sheet opens.
    void CarregarFicha(const IdDeclaracaoPtr&) override
    {
        ExibirCampos();
        SetControleFoco(valor);
    }
    // The tests expect one save per changed value and none after an unchanged or refused exit.
    void Salvar() override { ++gravacoes; }

    TCurrencyEdit* valor;
    TEditMascara* data;
    TGridBox* codigo;
    TBevelLabel* descricao;
    QLineEdit* numero;
    QPlainTextEdit* memo;
    QLineEdit* nome;
    QLineEdit* entrada;
    TBevelLabel* leitura;
    // The model every binding above reads and writes through its lambdas.
    Registro registro;
    int gravacoes = 0;
    int depois = 0;
    int entradas = 0;
};

class Campos : public ::testing::Test {
protected:
    // The members are built in declaration order, bench before sheet, before this body loads the
    // sheet; the sheet is destroyed first.
    Campos() { bancada.Ativar(ficha); }

    // Tab out of a field with nothing typed.
    void SairSemMudar(QWidget* campo)
    {
        // The field must already hold the focus for Tab to count as leaving it with nothing typed.
        BancadaFicha::Focar(campo);
        BancadaFicha::Tab(campo);
    }

    BancadaFicha bancada;
    FichaTipada ficha;
};

TEST_F(Campos, ValorMudadoGravaSalvaERodaODepoisInalteradoNaoEscreve)
{
    EXPECT_EQ(ficha.valor->TextoExibicao(), "10,00");
    EXPECT_EQ(ficha.leitura->BLabel()->text(), "-5,00");
    // Leaving untouched and retyping the same value "10,00" are both unchanged exits: no write, no
    // save, not modified.
    SairSemMudar(ficha.valor);
    BancadaFicha::Digitar(ficha.valor, "10,00");
    EXPECT_EQ(ficha.registro.Escritas, 0);
    EXPECT_EQ(ficha.gravacoes, 0);
    EXPECT_FALSE(ficha.GetModificado());

    // "1234,5" is read with the comma as decimal mark and shown again with grouping, "1.234,50".
    BancadaFicha::Digitar(ficha.valor, "1234,5");
    EXPECT_DOUBLE_EQ(ficha.registro.Valor, 1234.5);
    EXPECT_EQ(ficha.registro.Escritas, 1);
    EXPECT_EQ(ficha.gravacoes, 1);
    EXPECT_EQ(ficha.depois, 1);
    EXPECT_TRUE(ficha.GetModificado());
    EXPECT_EQ(ficha.valor->TextoExibicao(), "1.234,50");
    // A valid change asks for no message box.
    EXPECT_TRUE(bancada.caixas->Pedidos().empty());
}

TEST_F(Campos, DataRecusadaMostraAMensagemVoltaAoGuardadoEFicaNoCampo)
{
    // The eight digits fill the mask as 15/03/2005; the year is refused, the stored empty date is
    // shown again and the focus is held, with nothing written or saved.
    BancadaFicha::Digitar(ficha.data, "15032005");
    EXPECT_EQ(bancada.caixas->Textos(), std::vector<std::string>{"Data posterior a 2004."});
    EXPECT_DOUBLE_EQ(ficha.registro.Data, DataVazia);
    EXPECT_EQ(ficha.data->Valor(), "__/__/____");
    EXPECT_EQ(BancadaFicha::Foco(), ficha.data);
    EXPECT_EQ(ficha.gravacoes, 0);

    BancadaFicha::Digitar(ficha.data, "15031990");
    double esperada = 0;
    // The expected stored value is the date number Datas gives for the same text, not a literal.
    ASSERT_TRUE(Datas::LerTexto("15/03/1990", esperada));
    EXPECT_DOUBLE_EQ(ficha.registro.Data, esperada);
    EXPECT_EQ(ficha.registro.Escritas, 1);
    // An unchanged exit after an accepted date writes nothing more; Escritas stays at 1.
    SairSemMudar(ficha.data);
    EXPECT_EQ(ficha.registro.Escritas, 1);

    // Blanked: the empty date, without a check.
    BancadaFicha::Digitar(ficha.data, "");
    // The blanked box writes the empty date and counts as a second write.
    EXPECT_DOUBLE_EQ(ficha.registro.Data, DataVazia);
    EXPECT_EQ(ficha.registro.Escritas, 2);
}

// The refused date comes back with the cursor at its first position: the digits typed next land.
TEST_F(Campos, DataRecusadaVoltaProntaParaDigitar)
{
    BancadaFicha::Digitar(ficha.data, "15032005");
    ASSERT_EQ(BancadaFicha::Foco(), ficha.data);
    // These digits must land from the mask's start; Tab then commits 15/03/1990.
    QTest::keyClicks(ficha.data, "15031990");
    BancadaFicha::Tab(ficha.data);
    double esperada = 0;
    ASSERT_TRUE(Datas::LerTexto("15/03/1990", esperada));
    EXPECT_DOUBLE_EQ(ficha.registro.Data, esperada);
}

TEST_F(Campos, CodigoForaDaTabelaRecusadoCodigoDaTabelaMostraADescricao)
{
    // The description comes from the table row of the stored "01".
    EXPECT_EQ(ficha.descricao->BLabel()->text(), "Casa");
    // "07" is not in the table: refused, and both code and description keep what was stored.
    BancadaFicha::Digitar(ficha.codigo, "07");
    EXPECT_EQ(bancada.caixas->Textos(), std::vector<std::string>{"Código inválido."});
    EXPECT_EQ(ficha.registro.Codigo, "01");
    EXPECT_EQ(ficha.codigo->text(), "01");
    EXPECT_EQ(ficha.descricao->BLabel()->text(), "Casa");
    EXPECT_EQ(BancadaFicha::Foco(), ficha.codigo);

    // A code from the table is stored and its description follows.
    BancadaFicha::Digitar(ficha.codigo, "02");
    EXPECT_EQ(ficha.registro.Codigo, "02");
    EXPECT_EQ(ficha.descricao->BLabel()->text(), "Apartamento");
    SairSemMudar(ficha.codigo);
    EXPECT_EQ(ficha.registro.Escritas, 1);
}

TEST_F(Campos, CnpjSemMascaraNaEdicaoRecusadoACadaSaida)
{
    // Stored, checked, refused: the model gets back "" and the message is ValidarCNPJ's.
    BancadaFicha::Digitar(ficha.numero, "11.222.333/0001-82");
    EXPECT_EQ(bancada.caixas->Textos(), std::vector<std::string>{"Número de inscrição no CNPJ inválido."});
    EXPECT_EQ(ficha.registro.Numero, "");  // stored, checked, and the number held before put back
    // Back in the box: the digits alone; left again as they are: checked, told and kept again.
    EXPECT_EQ(BancadaFicha::Foco(), ficha.numero);
    // Kept as typed (ManterTexto), but shown as digits alone while the box is edited.
    EXPECT_EQ(ficha.numero->text(), "11222333000182");
    // Leaving again without a change is checked again: a second message is asked for and the focus
    // is held again.
    BancadaFicha::Tab(ficha.numero);
    EXPECT_EQ(bancada.caixas->Pedidos().size(), 2u);
    EXPECT_EQ(BancadaFicha::Foco(), ficha.numero);
    EXPECT_EQ(ficha.numero->text(), "11222333000182");
    EXPECT_EQ(ficha.registro.Numero, "");

    // A number ValidarCNPJ accepts is stored as digits and shown with punctuation once the box is
    // left; no new message.
    BancadaFicha::Digitar(ficha.numero, "11222333000181");
    EXPECT_EQ(ficha.registro.Numero, "11222333000181");
    EXPECT_EQ(ficha.numero->text(), "11.222.333/0001-81");
    EXPECT_EQ(bancada.caixas->Pedidos().size(), 2u);
}

TEST_F(Campos, MemoETextoGravamSoOQueMudouTextoVazioRecusado)
{
    BancadaFicha::Focar(ficha.memo);
    // The cursor is moved to the end so " NOVA" is appended to "CASA" and not typed at the
    // cursor's entry position.
    ficha.memo->moveCursor(QTextCursor::End);
    QTest::keyClicks(ficha.memo, " NOVA");
    BancadaFicha::Tab(ficha.memo);
    EXPECT_EQ(ficha.registro.Memo, "CASA NOVA");
    SairSemMudar(ficha.memo);
    EXPECT_EQ(ficha.registro.Escritas, 1);

    // Spaces at both ends are dropped and inner runs collapse to one, in the model and in the box.
    BancadaFicha::Digitar(ficha.nome, "  MARIA   DA  SILVA ");
    EXPECT_EQ(ficha.registro.Nome, "MARIA DA SILVA");
    EXPECT_EQ(ficha.nome->text(), "MARIA DA SILVA");
    // The blank name is refused: the stored name is shown again and the focus held; Escritas stays
    // at 2.
    BancadaFicha::Digitar(ficha.nome, "");
    EXPECT_EQ(bancada.caixas->Textos(), std::vector<std::string>{"Falta nome."});
    EXPECT_EQ(ficha.nome->text(), "MARIA DA SILVA");
    EXPECT_EQ(BancadaFicha::Foco(), ficha.nome);
    EXPECT_EQ(ficha.registro.Escritas, 2);
}

// The one commit before a command: a value typed without Tab is written once; a refused one
// refuses the command until the field is left.
TEST_F(Campos, ConfirmarUmaVezAntesDeUmComando)
{
    // Typed without leaving the field, so only ConfirmarEdicao commits it.
    BancadaFicha::Digitar(ficha.valor, "77", false);
    EXPECT_TRUE(ficha.ConfirmarEdicao());
    // A second confirm finds nothing changed and writes nothing: Escritas stays 1.
    EXPECT_TRUE(ficha.ConfirmarEdicao());
    EXPECT_DOUBLE_EQ(ficha.registro.Valor, 77);
    EXPECT_EQ(ficha.registro.Escritas, 1);

    BancadaFicha::Digitar(ficha.nome, "", false);
    // Each call refuses while the blank text stands, yet the test expects a single message for
    // both.
    EXPECT_FALSE(ficha.ConfirmarEdicao());
    EXPECT_FALSE(ficha.ConfirmarEdicao());
    EXPECT_EQ(bancada.caixas->Textos(), std::vector<std::string>{"Falta nome."});
    QApplication::processEvents();
    EXPECT_EQ(BancadaFicha::Foco(), ficha.nome);
    // After the pending events, with the focus on the name, the confirm passes.
    EXPECT_TRUE(ficha.ConfirmarEdicao());
}

// The focus coming back without the user entering the field (its drop-down closed, the window
// active again, a menu left) keeps what was changed: a commit that moves no focus writes it.
TEST_F(Campos, FocoQueVoltaSemEntrarNaoPerdeOValorAlterado)
{
    // Entered by Tab, a code picked with the mouse from the list its arrow opened.
    BancadaFicha::Focar(ficha.data);
    // Data to codigo by Tab, so the code box is entered as the user would.
    BancadaFicha::Tab(ficha.data);
    ASSERT_EQ(BancadaFicha::Foco(), ficha.codigo);
    // The box's tool button is the arrow that opens its list.
    QTest::mouseClick(ficha.codigo->findChild<QToolButton*>(), Qt::LeftButton);
    ASSERT_TRUE(ficha.codigo->ListaAberta());
    QTableWidget* grade = ficha.codigo->Lista()->Grade();
    // A click on the centre of row 1, the "02" row, picks it and closes the list.
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, grade->visualRect(grade->model()->index(1, 0)).center());
    QApplication::processEvents();
    ASSERT_FALSE(ficha.codigo->ListaAberta());
    // Offscreen nothing gives the window back its activation when the list closes.
    QApplication::setActiveWindow(&bancada.janela);
    QApplication::processEvents();
    ASSERT_EQ(BancadaFicha::Foco(), ficha.codigo);
    EXPECT_EQ(ficha.codigo->text(), "02");
    // The focus came back without the user entering, yet the confirm writes the picked code once.
    EXPECT_TRUE(ficha.ConfirmarEdicao());
    EXPECT_EQ(ficha.registro.Codigo, "02");
    EXPECT_EQ(ficha.registro.Escritas, 1);

    // Typed, then the focus leaves and comes back for a reason that is not the user entering.
    int escritas = ficha.registro.Escritas;
    // Each reason is a focus change the user did not make by entering the field.
    for (Qt::FocusReason razao : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason, Qt::MenuBarFocusReason}) {
        // The reason's number makes each name different, so every round is a real change.
        const std::string nome = "NOME " + std::to_string(razao);
        BancadaFicha::Digitar(ficha.nome, QString::fromStdString(nome), false);
        // Events sent directly: the widget sees the focus leave and return with that reason, while
        // the real focus does not move.
        QFocusEvent saida(QEvent::FocusOut, razao);
        QApplication::sendEvent(ficha.nome, &saida);
        QFocusEvent volta(QEvent::FocusIn, razao);
        QApplication::sendEvent(ficha.nome, &volta);
        EXPECT_TRUE(ficha.ConfirmarEdicao()) << razao;
        EXPECT_EQ(ficha.registro.Nome, nome) << razao;
        // One write per round.
        EXPECT_EQ(ficha.registro.Escritas, ++escritas) << razao;
    }

    // Another window activated and this one again, for real.
    BancadaFicha::Digitar(ficha.nome, "OUTRA JANELA", false);
    // A real second window, activated and then deactivated, so the focus returns through the
    // window system.
    QWidget outra;
    outra.show();
    QApplication::setActiveWindow(&outra);
    QApplication::processEvents();
    QApplication::setActiveWindow(&bancada.janela);
    QApplication::processEvents();
    ASSERT_EQ(BancadaFicha::Foco(), ficha.nome);
    EXPECT_TRUE(ficha.ConfirmarEdicao());
    EXPECT_EQ(ficha.registro.Nome, "OUTRA JANELA");
}

TEST_F(Campos, EntrarPorTabOuCliqueRodaAAcaoUmaVez)
{
    BancadaFicha::Focar(ficha.nome);
    // Tab from nome enters entrada, the next field in creation order.
    BancadaFicha::Tab(ficha.nome);
    ASSERT_EQ(BancadaFicha::Foco(), ficha.entrada);
    QApplication::processEvents();
    // The events are run first; the action ran once.
    EXPECT_EQ(ficha.entradas, 1);
    ficha.entrada->setFocus(Qt::OtherFocusReason);  // by program: nothing
    // Focus moved out so the click below is a real entry.
    bancada.fora->setFocus(Qt::OtherFocusReason);
    QTest::mouseClick(ficha.entrada, Qt::LeftButton);
    QApplication::processEvents();
    // The click runs the action a second time; the program focus did not.
    EXPECT_EQ(ficha.entradas, 2);
}

// Going back by Shift+Tab passes a field whose entering runs an action: the action does not run,
// and the next Shift+Tab goes on to the field before it.
TEST_F(Campos, ShiftTabPassaPeloCampoSemRodarSuaAcao)
{
    BancadaFicha::Focar(bancada.fora);
    // Shift+Tab from the outside control reaches entrada first.
    QTest::keyClick(bancada.fora, Qt::Key_Backtab, Qt::ShiftModifier);
    QApplication::processEvents();
    ASSERT_EQ(BancadaFicha::Foco(), ficha.entrada);
    QTest::keyClick(ficha.entrada, Qt::Key_Backtab, Qt::ShiftModifier);
    QApplication::processEvents();
    EXPECT_EQ(BancadaFicha::Foco(), ficha.nome);
    // Neither pass ran the action.
    EXPECT_EQ(ficha.entradas, 0);
}

// A click into an empty masked box puts the cursor at its first position: the digits typed
// next all land.
TEST_F(Campos, CliqueNaMascaraVaziaComecaDoInicio)
{
    // The click lands near the right end of the empty box, where a cursor left at the click would
    // lose the digits; all eight still fill the mask.
    QTest::mouseClick(ficha.data, Qt::LeftButton, {}, QPoint(ficha.data->width() - 4, ficha.data->height() / 2));
    QTest::keyClicks(ficha.data, "01021970");
    EXPECT_EQ(ficha.data->Valor(), "01/02/1970");
}

// Fields from a table line over the object a sheet holds by pointer: shown by the getter,
// written by the setter on Tab; the line's label points at its control.
struct Conta {
    // Getter and setter take and give const references, matching the member pointers TMembro is
    // given below.
    const double& GetSaldo() const { return saldo; }
    void SetSaldo(const double& v) { saldo = v; }
    const std::string& GetBanco() const { return banco; }
    void SetBanco(const std::string& v) { banco = v; }
    // Shown as "3,00" at load.
    double saldo = 3;
    std::string banco = "001";
};

// A sheet whose fields reach their object through a pointer that is set only when the sheet loads.
class FichaTabela : public TFicha {
public:
    FichaTabela() : TFicha("Ficha Tabela")
    {
        saldo = TLinhasValor::NovaEdicao(this, "saldo");
        banco = new QLineEdit(this);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(saldo);
        layout->addWidget(banco);
        // Dereferences conta_ at call time, so it may run only after CarregarFicha has set it; the
        // constructor only stores the lambda.
        const auto conta = [this]() -> Conta& { return *conta_; };
        // The label "Saldo" is what lets ControleDoRotulo("Saldo") return this control.
        Vincular(TCampos::Valor(TMembro<Conta, TCurrencyEdit, double>{saldo, "Saldo", &Conta::GetSaldo, &Conta::SetSaldo},
                                conta));
        // Empty label: no label points at banco.
        Vincular(TCampos::Texto(TMembro<Conta, QLineEdit, std::string>{banco, "", &Conta::GetBanco, &Conta::SetBanco},
                                conta));
    }
    void CarregarFicha(const IdDeclaracaoPtr&) override
    {
        // Set before ExibirCampos, which reads through the lambda.
        conta_ = &guardada;
        ExibirCampos();
    }
    void Salvar() override {}

    TCurrencyEdit* saldo;
    QLineEdit* banco;
    Conta guardada;

private:
    // Null until the sheet is loaded.
    Conta* conta_ = nullptr;
};

TEST(CamposDeTabela, GravamPeloSetterDoObjetoDaFicha)
{
    BancadaFicha bancada;
    FichaTabela ficha;
    bancada.Ativar(ficha);
    EXPECT_EQ(ficha.saldo->TextoExibicao(), "3,00");
    EXPECT_EQ(ficha.banco->text(), "001");
    EXPECT_EQ(ficha.ControleDoRotulo("Saldo"), ficha.saldo);
    // Each Tab writes through the setter into guardada, the object conta_ points at.
    BancadaFicha::Digitar(ficha.saldo, "42,5");
    BancadaFicha::Digitar(ficha.banco, "237");
    EXPECT_DOUBLE_EQ(ficha.guardada.saldo, 42.5);
    EXPECT_EQ(ficha.guardada.banco, "237");
}

// Options a field's own rule asks for: a text kept as typed, a masked text without its
// punctuation, an empty code accepted, a change that waits for the next save, a check run on
// every exit while a condition holds.
struct Cadastro {
    // The starting values let each case show a change: Rua and Codigo are replaced, the others are
    // filled.
    std::string Rua = "RUA A";
    std::string Cep;
    std::string Codigo = "01";
    std::string Cpf;
    std::string Nome;
    // Turns the name's check and its every-exit rule on; the test flips it directly.
    bool Exigir = false;
    int Escritas = 0;
};

class FichaOpcoes : public TFicha {
public:
    FichaOpcoes() : TFicha("Ficha Opcoes")
    {
        rua = new QLineEdit(this);
        // Masked, so its text holds punctuation that SemPontuacao strips before storing.
        cep = new TEditMascara("!99999-999;1;_", this);
        codigo = ControlesRegistro::Caixa(this, "codigo", 2);
        descricao = ControlesRegistro::Bevel(this, "descricao");
        cpf = new QLineEdit(this);
        nome = new QLineEdit(this);
        auto* layout = new QVBoxLayout(this);
        for (QWidget* w : std::initializer_list<QWidget*>{rua, cep, codigo, descricao, cpf, nome})
            layout->addWidget(w);
        // Only "01" is known; "07" is refused even with empty codes allowed.
        codigo->Items().Add("\"01\",\"Casa\"");
        // Only string members here, so the parameter type is spelled out.
        auto escrever = [this](std::string Cadastro::*membro) {
            return [this, membro](const std::string& v) {
                dados.*membro = v;
                ++dados.Escritas;
            };
        };
        // {} is an empty check; TextoInalterado stores the text untrimmed.
        Vincular(TCampos::Texto(rua, [this] { return dados.Rua; }, escrever(&Cadastro::Rua), {},
                                {.TextoInalterado = true}));
        Vincular(TCampos::Texto(cep, [this] { return dados.Cep; }, escrever(&Cadastro::Cep), {},
                                {.SemPontuacao = true}));
        // An empty code is accepted and blanks the description; unknown codes are still refused.
        Vincular(TCampos::Codigo(codigo, descricao, [this] { return dados.Codigo; }, escrever(&Cadastro::Codigo),
                                 "Código inválido", {.CodigoVazio = true}));
        // The change is written and the sheet marked modified, but Salvar is not called: gravacoes
        // stays at 3.
        Vincular(TCampos::CpfCnpj(cpf, [this] { return dados.Cpf; }, escrever(&Cadastro::Cpf), {},
                                  {.SemSalvar = true}));
        Vincular(TCampos::Texto(nome, [this] { return dados.Nome; }, escrever(&Cadastro::Nome),
                                [this](const std::string& n) {
                                    // Empty is refused only while Exigir holds.
                                    if (n.empty() && dados.Exigir)
                                        throw EErroKiru("Falta nome");
                                },
                                {.AoErrar = TAoErrar::ManterTexto, .GravarAntesDeChecar = true,
                                 .SempreQue = [this] { return dados.Exigir; }}));
    }
    void CarregarFicha(const IdDeclaracaoPtr&) override { ExibirCampos(); }
    void Salvar() override { ++gravacoes; }

    QLineEdit* rua;
    TEditMascara* cep;
    TGridBox* codigo;
    TBevelLabel* descricao;
    QLineEdit* cpf;
    QLineEdit* nome;
    Cadastro dados;
    int gravacoes = 0;
};

TEST(OpcoesDosCampos, CadaOpcaoMudaSoASuaRegra)
{
    BancadaFicha bancada;
    FichaOpcoes ficha;
    bancada.Ativar(ficha);
    const struct {
        const char* nome;
        QWidget* campo;
        const char* digitado;
        std::string Cadastro::*membro;
        const char* gravado;
        // Expected save count after each case, cumulative across the loop: 1, 2, 3, then still 3
        // for the case that does not save.
        int gravacoes;
    } casos[] = {
        {"texto como digitado", ficha.rua, "  RUA   B ", &Cadastro::Rua, "  RUA   B ", 1},
        {"máscara sem pontuação", ficha.cep, "01310100", &Cadastro::Cep, "01310100", 2},
        {"código vazio aceito", ficha.codigo, "", &Cadastro::Codigo, "", 3},
        {"mudança sem salvar", ficha.cpf, "11144477735", &Cadastro::Cpf, "11144477735", 3},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Cleared per case, so GetModificado proves this case's write marked the sheet.
        ficha.SetModificado(false);
        BancadaFicha::Digitar(caso.campo, caso.digitado);
        EXPECT_EQ(ficha.dados.*caso.membro, caso.gravado);
        EXPECT_EQ(ficha.gravacoes, caso.gravacoes);
        EXPECT_TRUE(ficha.GetModificado());
        EXPECT_TRUE(bancada.caixas->Textos().empty());
    }
    EXPECT_EQ(ficha.rua->text(), "  RUA   B ");
    EXPECT_EQ(ficha.descricao->BLabel()->text(), "");
    // One write per case.
    EXPECT_EQ(ficha.dados.Escritas, 4);

    // An unknown code is still refused; an unchanged exit checks nothing until the condition holds.
    BancadaFicha::Digitar(ficha.codigo, "07");
    EXPECT_EQ(bancada.caixas->Textos(), std::vector<std::string>{"Código inválido."});
    // The refused code leaves the empty code stored by the earlier case.
    EXPECT_EQ(ficha.dados.Codigo, "");
    // Clears the list of messages asked for, so the next checks start from none.
    bancada.caixas->Limpar();
    BancadaFicha::Focar(ficha.nome);
    // Unchanged exit with Exigir false: no check runs.
    BancadaFicha::Tab(ficha.nome);
    EXPECT_TRUE(bancada.caixas->Textos().empty());
    ficha.dados.Exigir = true;
    BancadaFicha::Focar(ficha.nome);
    // With Exigir true, the same unchanged exit runs the check and the empty name is told.
    BancadaFicha::Tab(ficha.nome);
    EXPECT_EQ(bancada.caixas->Textos(), std::vector<std::string>{"Falta nome."});
    EXPECT_NE(BancadaFicha::Foco(), ficha.nome);  // not typed: told, not held
}

// Fields with a check on leaving, each over a value its check refuses: a value stored before its
// check (a CPF, a date, an amount, a name shown again as stored), one checked before it is stored,
// and a grid cell.
struct Declarados {
    std::string Cpf;
    std::string Conjuge;
    double Data = DataVazia;
    double Nascimento = DataVazia;
    double Valor = 10;
    double Limite = 10;
    std::string Nome = "ANA";
    // Every grid cell reads and writes this one value.
    double Celula = 1;
};

class FichaRecusas : public TFicha {
public:
    // One field per refusal case below, each check refusing a value the test types.
    FichaRecusas() : TFicha("Ficha Recusas")
    {
        cpf = new TEditMascara("!999.999.999-99;1;_", this);
        conjuge = new TEditMascara("!999.999.999-99;1;_", this);
        data = new TEditMascara("!99/99/9999;1;_", this);
        nascimento = new TEditMascara("!99/99/9999;1;_", this);
        valor = TLinhasValor::NovaEdicao(this, "valor");
        limite = TLinhasValor::NovaEdicao(this, "limite");
        nome = new QLineEdit(this);
        grade = new TGradeValores(2, 2, {1, 1, 1, 1}, this);
        auto* layout = new QVBoxLayout(this);
        for (QWidget* w : std::initializer_list<QWidget*>{cpf, conjuge, data, nascimento, valor, limite, nome, grade})
            layout->addWidget(w);
        // Accepts exactly one number; any other, the empty one too, is refused.
        const auto cpfValido = [](const std::string& n) {
            if (n != "11144477735")
                throw EErroKiru("CPF inválido");
        };
        // Same year rule as in FichaTipada: the text from index 6 compared as a string.
        const auto ate2004 = [](const std::string& texto) {
            if (texto.substr(6) > "2004")
                throw EErroKiru("Data posterior a 2004");
        };
        // Refuses any amount over 1000.
        const auto ate1000 = [](const double& v) {
            if (v > 1000)
                throw EErroKiru("Valor acima do limite");
        };
        Vincular(TCampos::CpfCnpj(cpf, [this] { return dados.Cpf; }, [this](const std::string& v) { dados.Cpf = v; },
                                  cpfValido, {.AoErrar = TAoErrar::ManterTexto, .GravarAntesDeChecar = true}));
        // Checked on every exit, an empty number refused too (the spouse's CPF).
        Vincular(TCampos::CpfCnpj(conjuge, [this] { return dados.Conjuge; },
                                  [this](const std::string& v) { dados.Conjuge = v; }, cpfValido,
                                  {.AoErrar = TAoErrar::ManterTexto, .GravarAntesDeChecar = true, .SempreGravar = true}));
        Vincular(TCampos::Data(data, [this] { return dados.Data; }, [this](double v) { dados.Data = v; },
                               ate2004,
                               {.AoErrar = TAoErrar::ManterTexto, .GravarAntesDeChecar = true}));
        // Without GravarAntesDeChecar: checked before anything is stored.
        Vincular(TCampos::Data(nascimento, [this] { return dados.Nascimento; },
                               [this](double v) { dados.Nascimento = v; }, ate2004,
                               {.AoErrar = TAoErrar::ManterTexto}));
        // For amounts the options come before the check.
        Vincular(TCampos::Valor(valor, [this] { return dados.Valor; }, [this](double v) { dados.Valor = v; },
                                {.AoErrar = TAoErrar::ManterTexto, .GravarAntesDeChecar = true}, ate1000));
        Vincular(TCampos::Valor(limite, [this] { return dados.Limite; }, [this](double v) { dados.Limite = v; },
                                {.AoErrar = TAoErrar::ManterTexto}, ate1000));
        // Restaurar with storing first; the test expects the refused "AB" shown in the box while
        // the model keeps "ANA".
        Vincular(TCampos::Texto(nome, [this] { return dados.Nome; }, [this](const std::string& v) { dados.Nome = v; },
                                [](const std::string& n) {
                                    if (n.size() < 3)
                                        throw EErroKiru("Nome curto");
                                },
                                {.AoErrar = TAoErrar::Restaurar, .GravarAntesDeChecar = true}));
        // Row and column are ignored: every cell shows Celula.
        grade->Ler = [this](int, int) { return dados.Celula; };
        // The throw comes before the assignment, so a refused amount never reaches Celula.
        grade->Gravar = [this](int, int, double v) {
            if (v > 1000)
                throw EErroKiru("Valor acima do limite");
            dados.Celula = v;
        };
        Vincular(TCampos::Grade(grade));
    }
    void CarregarFicha(const IdDeclaracaoPtr&) override { ExibirCampos(); }
    // Copies the whole model, so the test can compare what a save keeps.
    void Salvar() override { salvo = dados; }

    TEditMascara* cpf;
    TEditMascara* conjuge;
    TEditMascara* data;
    TEditMascara* nascimento;
    TCurrencyEdit* valor;
    TCurrencyEdit* limite;
    QLineEdit* nome;
    TGradeValores* grade;
    Declarados dados;
    Declarados salvo;
};

// A refused value keeps its field every time it is typed, by Tab or by a click elsewhere, and is
// neither kept in the model nor saved; what the model held before lets the focus go.
TEST(CamposRecusados, ORecusadoPrendeOCampoACadaVez)
{
    BancadaFicha bancada;
    FichaRecusas ficha;
    bancada.Ativar(ficha);
    const GradeTeste g(ficha.grade);
    // Leaving by Tab from the field itself.
    const auto tab = [](QWidget* campo) { BancadaFicha::Tab(campo); };
    // Leaving by clicking the control outside the sheet.
    const auto clique = [&](QWidget*) {
        QTest::mouseClick(bancada.fora, Qt::LeftButton);
        QApplication::processEvents();
    };
    // Goes to cell (1,1) and types; with no exit given it leaves by Ctrl+Tab.
    const auto naGrade = [&](const QString& texto, const std::function<void(QWidget*)>& sair) {
        g.Ir(1, 1);
        g.Teclar(texto);
        if (sair)
            sair(ficha.grade);
        else
            g.Tecla(Qt::Key_Tab, Qt::ControlModifier);
        QApplication::processEvents();
    };
    // Dates compared as text, so every case compares strings.
    const auto datado = [](double data) { return Datas::ParaTexto(data); };
    const struct Caso {
        const char* nome;
        QWidget* campo;
        const char* recusado;
        const char* anterior;  // what the model holds, typed back
        std::function<std::string()> guardado;
        std::function<std::string()> salvo;
        const char* mensagem;
    } casos[] = {
        {"CPF com máscara", ficha.cpf, "12345678900", "", [&] { return ficha.dados.Cpf; },
         [&] { return ficha.salvo.Cpf; }, "CPF inválido."},
        {"CPF conferido a cada saída", ficha.conjuge, "12345678900", "", [&] { return ficha.dados.Conjuge; },
         [&] { return ficha.salvo.Conjuge; }, "CPF inválido."},
        {"data guardada antes de conferida", ficha.data, "15032005", "", [&] { return datado(ficha.dados.Data); },
         [&] { return datado(ficha.salvo.Data); }, "Data posterior a 2004."},
        {"data conferida antes", ficha.nascimento, "15032005", "", [&] { return datado(ficha.dados.Nascimento); },
         [&] { return datado(ficha.salvo.Nascimento); }, "Data posterior a 2004."},
        {"valor guardado antes de conferido", ficha.valor, "2000", "10,00",
         [&] { return std::to_string(ficha.dados.Valor); }, [&] { return std::to_string(ficha.salvo.Valor); },
         "Valor acima do limite."},
        {"valor conferido antes", ficha.limite, "2000", "10,00", [&] { return std::to_string(ficha.dados.Limite); },
         [&] { return std::to_string(ficha.salvo.Limite); }, "Valor acima do limite."},
        {"nome mostrado de novo como guardado", ficha.nome, "AB", "ANA", [&] { return ficha.dados.Nome; },
         [&] { return ficha.salvo.Nome; }, "Nome curto."},
        {"célula da grade", ficha.grade, "2000", "1", [&] { return std::to_string(ficha.dados.Celula); },
         [&] { return std::to_string(ficha.salvo.Celula); }, "Valor acima do limite."},
    };
    // Every case is run twice, once left by Tab and once by a click.
    for (const Caso& caso : casos) {
        for (const bool porClique : {false, true}) {
            SCOPED_TRACE(std::string(caso.nome) + (porClique ? ", left by a click" : ", left by Tab"));
            const std::function<void(QWidget*)> sair = porClique ? std::function<void(QWidget*)>(clique) : tab;
            const auto digitar = [&](const char* texto) {
                if (caso.campo == ficha.grade)
                    naGrade(texto, porClique ? sair : nullptr);
                else {
                    BancadaFicha::Digitar(caso.campo, texto, false);
                    sair(caso.campo);
                }
            };
            // What the model holds before any refusal; every check below compares with it.
            const std::string antes = caso.guardado();
            bancada.caixas->Limpar();
            for (int vez = 1; vez <= 3; ++vez) {
                SCOPED_TRACE(vez);
                digitar(caso.recusado);
                // Each refusal adds one message: after round 2 the list holds the message twice.
                EXPECT_EQ(bancada.caixas->Textos(), std::vector<std::string>(vez, caso.mensagem));
                // Waits up to 2000 ms for the focus to be back on the field.
                EXPECT_TRUE(QTest::qWaitFor([&] { return BancadaFicha::Foco() == caso.campo; }, 2000))
                    << "the focus is on "
                    << (BancadaFicha::Foco() ? BancadaFicha::Foco()->metaObject()->className() : "nothing");
                // Even the cases that store before checking end with the earlier value.
                EXPECT_EQ(caso.guardado(), antes);
                // A box that shows the stored value again shows the refused one, to be corrected.
                if (caso.campo == ficha.nome) {
                    EXPECT_EQ(ficha.nome->text(), caso.recusado);
                }
            }
            // Saved now, the sheet keeps what the model held.
            ficha.Salvar();
            // Saving after three refusals keeps the earlier value.
            EXPECT_EQ(caso.salvo(), antes);
            // What the model held, typed back, lets the focus go; a spouse-like empty number is still told.
            bancada.caixas->Limpar();
            // "" for the CPFs and dates, "10,00" for the amounts, "ANA" and "1": what each field
            // held at load.
            digitar(caso.anterior);
            QApplication::processEvents();
            // The focus leaves even for the spouse's CPF, whose empty number is refused with a
            // message.
            EXPECT_NE(BancadaFicha::Foco(), caso.campo);
            EXPECT_EQ(caso.guardado(), antes);
            if (caso.campo != ficha.conjuge) {
                EXPECT_TRUE(bancada.caixas->Textos().empty());
            }
        }
    }
}

// A refused value shown as typed is shown once: the sheet shown anew (reloaded, or over another
// record) shows what the model holds.
TEST(CamposRecusados, AFichaMostradaDeNovoMostraOGuardado)
{
    BancadaFicha bancada;
    FichaRecusas ficha;
    bancada.Ativar(ficha);
    // Two rounds: the model left as it was, then changed.
    for (const char* guardado : {"ANA", "BEATRIZ"}) {
        SCOPED_TRACE(guardado);
        // "AB" is refused but stays shown, while the model keeps "ANA".
        BancadaFicha::Digitar(ficha.nome, "AB");
        EXPECT_EQ(ficha.nome->text(), "AB");
        EXPECT_EQ(ficha.dados.Nome, "ANA");
        ficha.dados.Nome = guardado;
        // Reloading shows the model's name, no longer the refused text.
        bancada.Ativar(ficha);
        EXPECT_EQ(ficha.nome->text(), guardado);
        ficha.dados.Nome = "ANA";
        bancada.Ativar(ficha);
    }
}

} // namespace
