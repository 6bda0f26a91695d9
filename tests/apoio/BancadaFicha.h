#pragma once
// The test bench of the sheets: a temporary start-up folder whose settings point at the
// committed reference tables, a declaration of either model created through the real facade
// and store, a shown and active window to host the sheet, a message recorder and a host
// double. Typing goes through real key events; leaving a field is a real Tab.
//
//   BancadaFicha bancada(true);
//   TFMContribuinte ficha;
//   bancada.Ativar(ficha);
//   bancada.Digitar(campo, "JOSE DA SILVA");   // keys, then Tab
//   bancada.Reabrir(ficha);                    // leave, release the facade, reopen from disk

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include "forms/comum/TFrameGenerico.h"
#include "forms/importacao/OfertasImportacao.h"
#include "model/declaracao/Declaracao.h"
#include "model/fachada/FachadaKIRU.h"
#include "store/fabrica/FabricaKIRU.h"
#include "tests/apoio/ApresentadorGravador.h"
#include "tests/apoio/HospedeFichaGravador.h"
#include "tests/apoio/PastaDados.h"

class BancadaFicha {
public:
    explicit BancadaFicha(bool completa = true, const std::string& cpf = "11144477735",
                          const std::string& nome = "FULANO DE TAL")
        : cpf_(cpf)
    {
        GravarIni();
        // The sheets' import offers are recorded, not shown; a test of the screens puts them back.
        OfertasImportacao::Definir({[this](const IdDeclaracaoPtr&, bool preenchida, bool forcada) {
                                        ofertas.push_back({"CarneLeao", preenchida, forcada});
                                    },
                                    [this](const IdDeclaracaoPtr&, bool preenchida, bool exterior) {
                                        ofertas.push_back({"AtividadeRural", preenchida, exterior});
                                    }});
        fachada = FabricaKIRU::ObterFachada();
        id = NovaChave(cpf, nome, completa);
        fachada->RecuperarDeclaracao(id);
        fachada->SalvarDeclaracao(id);
        // Something outside the sheet takes the focus on Tab, as the tree does in the program.
        auto* layout = new QVBoxLayout(&janela);
        fora = new QLineEdit(&janela);
        fora->setObjectName("fora");
        layout->addWidget(fora);
        janela.resize(900, 760);
        janela.show();
        janela.activateWindow();
        QApplication::setActiveWindow(&janela);
    }

    ~BancadaFicha()
    {
        OfertasImportacao::Definir({});
        fachada.reset();
        FachadaKIRU::LiberarInstancia();
    }

    static IdDeclaracaoPtr NovaChave(const std::string& cpf, const std::string& nome, bool completa)
    {
        auto chave = std::make_shared<IdDeclaracao>(cpf);
        chave->SetCPF(cpf);
        chave->SetNome(nome);
        chave->SetCompleta(completa);
        return chave;
    }

    // Another declaration stored in the same data folder (a spouse's, say).
    IdDeclaracaoPtr CriarOutra(const std::string& cpf, const std::string& nome, bool completa)
    {
        IdDeclaracaoPtr outra = NovaChave(cpf, nome, completa);
        fachada->RecuperarDeclaracao(outra);
        fachada->SalvarDeclaracao(outra);
        fachada->LimparCaches(0);
        return outra;
    }

    void Ativar(TFrameGenerico& ficha)
    {
        ficha.SetFachada(fachada);
        ficha.SetHospede(&hospede);
        ficha.Ativar(&janela, id);
        QApplication::processEvents();
    }
    void AtivarPendencia(TFrameGenerico& ficha, const std::string& campo, int32_t item = 0)
    {
        Pendencia pendencia;
        pendencia.SetCampo(campo);
        pendencia.SetItem(item);
        pendencia.SetFicha(ficha.GetTitulo().toStdString());
        ficha.SetFachada(fachada);
        ficha.SetHospede(&hospede);
        ficha.AtivarPendencia(&janela, id, pendencia);
        QApplication::processEvents();
    }

    // Leaves the sheet, drops every cache and the facade, then opens the declaration from
    // disk again and shows the sheet.
    void Reabrir(TFrameGenerico& ficha)
    {
        ficha.Desativar();
        ReabrirDoDisco();
        Ativar(ficha);
    }

    void ReabrirDoDisco()
    {
        fachada->LimparCaches(0);
        fachada.reset();
        FachadaKIRU::LiberarInstancia();
        fachada = FabricaKIRU::ObterFachada();
        id = fachada->RecuperarIdDeclaracao(cpf_);
    }

    // Focuses the control, selects all, types the text with real keys; then Tab.
    static void Digitar(QWidget* controle, const QString& texto, bool tab = true)
    {
        Focar(controle);
        if (auto* edit = qobject_cast<QLineEdit*>(controle)) {
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Delete);
            edit->setCursorPosition(0);
        }
        QTest::keyClicks(controle, texto);
        if (tab)
            Tab(controle);
    }

    static void Focar(QWidget* controle)
    {
        controle->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
    }

    static void Tab(QWidget* controle)
    {
        QTest::keyClick(controle, Qt::Key_Tab);
        QApplication::processEvents();
    }

    // A click where a radio button or a check box reacts (its indicator), or a button's centre.
    static void Clicar(QAbstractButton* botao)
    {
        const bool indicador = qobject_cast<QRadioButton*>(botao) || qobject_cast<QCheckBox*>(botao);
        QTest::mouseClick(botao, Qt::LeftButton, {}, indicador ? QPoint(6, botao->height() / 2) : QPoint());
        QApplication::processEvents();
    }

    // Runs `acao` on the first visible dialog of the class once the event loop turns (a modal
    // dialog about to be shown by the code under test).
    template <class Dialogo>
    static void QuandoAbrir(std::function<void(Dialogo&)> acao)
    {
        QTimer::singleShot(0, [acao] {
            for (QWidget* janela : QApplication::topLevelWidgets())
                if (auto* dialogo = qobject_cast<Dialogo*>(janela); dialogo && dialogo->isVisible()) {
                    acao(*dialogo);
                    return;
                }
            ADD_FAILURE() << "dialog not shown";
        });
    }

    static QWidget* Foco() { return QApplication::focusWidget(); }

    Declaracao& Decl() { return *fachada->RecuperarDeclaracao(id); }

    // An import offer of a sheet: which import, the filled flag, and the forced or abroad flag.
    struct Oferta {
        std::string Importacao;
        bool Preenchida;
        bool Opcao;
        bool operator==(const Oferta&) const = default;
    };
    std::vector<Oferta> ofertas;

    PastaDados pasta;
    ApresentadorGravador::Instalacao caixas;
    HospedeFichaGravador hospede;
    std::shared_ptr<IFachadaKIRU> fachada;
    IdDeclaracaoPtr id;
    QWidget janela;
    QLineEdit* fora = nullptr;

private:
    void GravarIni() const
    {
        const std::string ini = "[DirTabBases]\nDir=" KIRU_SOURCE_DIR "/TabelasBase/\n";
        std::FILE* f = std::fopen((pasta.Inicial() + "/KIRU2005.INI").c_str(), "wb");
        if (f) {
            std::fwrite(ini.data(), 1, ini.size(), f);
            std::fclose(f);
        }
    }

    std::string cpf_;
};
