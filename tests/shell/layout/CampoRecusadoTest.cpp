// A refused value keeps the user in its field: on every sheet of both models, in the main window
// from the sheet tree (walking back with Shift+Tab), each box is given values a field's check may
// refuse, left by Tab and by Shift+Tab; where an error box was shown, once it closed the focus is
// back in the box, and a masked box takes the same digits typed again from its first position;
// where the sheet's rule lets the focus move on, the text typed stays in the box.
// The walk ends where a sheet keeps the keyboard (a field holding a refused value).
#include <set>
#include <string>
#include <vector>

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "tests/apoio/ParadasTab.h"
#include "tests/shell/layout/TodasFichas.h"

namespace {

// Where the sheet's rule lets the focus move on after a refused value (the text typed stays):
// boxes by the name of the box or of the control that holds it, on the sheets named.
struct Seguem {
    const char* ficha;
    std::set<QString> nomes;  // empty: every box but those of `exceto`
    std::set<QString> exceto;
    std::set<QString> limpam = {};  // boxes the rule empties instead (a UF that is no row)
};
const Seguem kSeguem[] = {
    {"Bens e Direitos", {"gbTipobem", "gbPaises", "meDiscriminacao"}, {}},
    {"Dívidas e Ônus Reais", {"gbTipoDivida", "meDiscriminacao"}, {}},
    {"Identificação do Contribuinte", {}, {"LBLEDTContribuinte", "LBLEDTDataNascimento"}, {"GBuf"}},
};

QString NomeDaCaixa(const QWidget* caixa)
{
    return caixa->objectName().isEmpty() && caixa->parentWidget() ? caixa->parentWidget()->objectName()
                                                                  : caixa->objectName();
}

const Seguem* FocoSegue(const std::string& ficha, const QWidget* caixa)
{
    const QString nome = NomeDaCaixa(caixa);
    for (const Seguem& s : kSeguem)
        if (ficha == s.ficha && (s.nomes.empty() ? !s.exceto.count(nome) : s.nomes.count(nome) > 0))
            return &s;
    return nullptr;
}

// A CPF boxes accept (to leave them with), then values some field's check refuses: a date that
// does not exist, a CPF with wrong check digits, a code of no table, letters, an empty box.
const char* const kCandidatos[] = {"52998224725", "31021990", "11111111111", "999", "ZZ", ""};

// The text of a box of one line or of several.
QString Texto(const QWidget* caixa)
{
    if (const auto* linha = qobject_cast<const QLineEdit*>(caixa))
        return linha->text();
    return static_cast<const QPlainTextEdit*>(caixa)->toPlainText();
}

void PorTexto(QWidget* caixa, const QString& texto)
{
    if (auto* linha = qobject_cast<QLineEdit*>(caixa))
        linha->setText(texto);
    else
        static_cast<QPlainTextEdit*>(caixa)->setPlainText(texto);
}

// A box the user types in.
bool Digitavel(const QWidget* w)
{
    if (const auto* linha = qobject_cast<const QLineEdit*>(w))
        return !linha->isReadOnly();
    const auto* varias = qobject_cast<const QPlainTextEdit*>(w);
    return varias && !varias->isReadOnly();
}

bool ErroMostrado(const ApresentadorGravador& caixas)
{
    for (const PedidoDialogo& pedido : caixas.Pedidos())
        if (pedido.Tipo == TipoDialogo::Erro)
            return true;
    return false;
}

// Moves the focus back from a control that keeps Shift+Tab, as Shift+Tab does from one that does not.
void Anterior(QWidget* atual)
{
    struct Acesso : QWidget {
        using QWidget::focusNextPrevChild;
    };
    bool (QWidget::*seguinte)(bool) = &Acesso::focusNextPrevChild;
    if (QWidget* pai = atual->isWindow() ? nullptr : atual->parentWidget())
        (pai->*seguinte)(false);
}

class CampoRecusado : public ShellTeste::Fixture, public ::testing::WithParamInterface<bool> {
protected:
    // Tries the values on the box until one is refused; true when one was. Then leaves the box by
    // Shift+Tab with the first value it accepted (no record left blank, which a save drops), or
    // its first text.
    bool Conferir(QWidget* caixa, const std::string& ficha)
    {
        const QString original = Texto(caixa);
        std::vector<QString> aceitos;
        bool recusado = false;
        for (const char* candidato : kCandidatos) {
            for (const Qt::Key tecla : {Qt::Key_Tab, Qt::Key_Backtab}) {
                const std::string onde = ficha + ": " + ParadasTab::Nome(caixa) + ", \"" + candidato + "\" and " +
                                         (tecla == Qt::Key_Tab ? "Tab" : "Shift+Tab");
                if (!Digitar(caixa, candidato, tecla)) {
                    if (tecla == Qt::Key_Tab) {
                        aceitos.push_back(candidato);
                        break;  // accepted: the next value
                    }
                    continue;
                }
                recusado = true;
                if (const Seguem* segue = FocoSegue(ficha, caixa)) {
                    QApplication::processEvents();
                    EXPECT_NE(QApplication::focusWidget(), caixa) << onde << ": the focus moves on";
                    EXPECT_EQ(Texto(caixa), segue->limpam.count(NomeDaCaixa(caixa)) ? QString() : digitado_)
                        << onde << ": the text typed stays";
                    seguiram.push_back(ficha + ": " + ParadasTab::Nome(caixa));
                    continue;
                }
                EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == caixa; }))
                    << onde << ": the focus is on "
                    << (QApplication::focusWidget() ? ParadasTab::Nome(QApplication::focusWidget()) : "nothing");
                const auto* linha = qobject_cast<QLineEdit*>(caixa);
                if (linha && !linha->inputMask().isEmpty() && QApplication::focusWidget() == caixa) {
                    QTest::keyClicks(caixa, candidato);
                    EXPECT_EQ(linha->text(), digitado_) << onde << ": typed again";
                }
            }
            if (recusado)
                break;
        }
        bool recusada = true;
        for (auto aceito = aceitos.begin(); aceito != aceitos.end() && recusada; ++aceito)
            recusada = Digitar(caixa, *aceito, Qt::Key_Backtab);
        if (recusada) {
            caixa->setFocus(Qt::OtherFocusReason);
            PorTexto(caixa, original);
            caixas->Limpar();
            QTest::keyClick(caixa, Qt::Key_Backtab, Qt::ShiftModifier);
            QApplication::processEvents();
        }
        caixas->Limpar();
        return recusado;
    }

    // Types `texto` over the box's text and leaves it by `tecla`; true when an error box told of
    // the exit (what typing itself tells is no refusal of the exit).
    bool Digitar(QWidget* caixa, const QString& texto, Qt::Key tecla)
    {
        if (QApplication::focusWidget() != caixa)
            caixa->setFocus(Qt::OtherFocusReason);
        PorTexto(caixa, "");
        if (auto* linha = qobject_cast<QLineEdit*>(caixa))
            linha->setCursorPosition(0);
        QTest::keyClick(caixa, Qt::Key_Delete);  // the user's own keys, an empty value too
        QTest::keyClicks(caixa, texto);
        digitado_ = Texto(caixa);
        caixas->Limpar();
        QTest::keyClick(caixa, tecla, tecla == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        QApplication::processEvents();
        return ErroMostrado(*caixas);
    }

    QString digitado_;
    std::vector<std::string> recusados;
    std::vector<std::string> seguiram;
};

TEST_P(CampoRecusado, FocoVoltaAoCampoDepoisDaCaixaDeErro)
{
    int caixasConferidas = 0;
    QWidget* anterior = nullptr;
    int fichasPercorridas = 0;
    TodasFichas(GetParam(), [&](TFMPrincipal& janela, QTreeWidgetItem* no) {
        const std::string ficha = no->text(0).toStdString();
        QWidget* frame = janela.FichaAtual();
        // A sheet whose field holds a refused value keeps the keyboard: the tree shows no other.
        if (frame == anterior)
            return;
        anterior = frame;
        ++fichasPercorridas;
        int abertas = 0;
        ParadasTab::Vigia vigia(&janela, abertas);
        // Backwards from the tree, so no Tab past a record's last field starts a new record.
        janela.Arvore()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QApplication::processEvents();
        std::set<QWidget*> vistas;
        for (int passo = 0; passo < 200; ++passo) {
            QWidget* atual = QApplication::focusWidget();
            if (!atual || !frame->isAncestorOf(atual) || !vistas.insert(atual).second)
                break;
            if (Digitavel(atual)) {
                ++caixasConferidas;
                if (Conferir(atual, ficha))  // leaves by Shift+Tab
                    recusados.push_back(ficha + ": " + ParadasTab::Nome(atual));
            } else {
                QTest::keyClick(atual, Qt::Key_Backtab, Qt::ShiftModifier);
                QApplication::processEvents();
            }
            if (QApplication::focusWidget() == atual) {  // it keeps Shift+Tab
                Anterior(atual);
                QApplication::processEvents();
            }
        }
    });
    EXPECT_GE(fichasPercorridas, 12);
    EXPECT_GT(caixasConferidas, 40);
    EXPECT_GT(recusados.size(), 10u);
    EXPECT_FALSE(seguiram.empty()) << "no box whose rule lets the focus move on was refused";
    if (GetParam()) {
        bool data = false;
        for (const std::string& r : recusados) data = data || r.find("Dependentes: QLineEdit meData") == 0;
        EXPECT_TRUE(data) << "the dependant's birth date was never refused";
    }
}

INSTANTIATE_TEST_SUITE_P(Modelos, CampoRecusado, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Completa" : "Simplificada"; });

} // namespace
