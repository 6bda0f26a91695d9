#pragma once
// Fixture of the shell's window tests: a start-up folder with an empty data folder (the
// settings file's folder for the test), a recorder for the message boxes, a fresh facade, and
// a way to answer the modal dialogs the code under test opens.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "forms/importacao/OfertasImportacao.h"
#include "model/fachada/FachadaKIRU.h"
#include "model/fachada/IFachadaKIRU.h"
#include "store/fabrica/FabricaKIRU.h"
#include "tests/apoio/ApresentadorGravador.h"
#include "tests/apoio/DeclaracaoDisco.h"
#include "tests/apoio/PastaDados.h"

namespace ShellTeste {

// Runs `acao` on the modal dialog named `nome` as soon as it is shown (within five seconds).
inline void QuandoModal(const QString& nome, std::function<void(QDialog*)> acao)
{
    auto* timer = new QTimer();
    auto relogio = std::make_shared<QElapsedTimer>();
    relogio->start();
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, relogio, nome, acao = std::move(acao)] {
        auto* dialogo = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialogo && dialogo->isVisible() && dialogo->objectName() == nome) {
            timer->stop();
            timer->deleteLater();
            QApplication::setActiveWindow(dialogo);
            acao(dialogo);
        } else if (relogio->elapsed() > 5000) {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "the dialog " << nome.toStdString() << " was not shown";
            if (dialogo)
                dialogo->reject();
        }
    });
    timer->start();
}

inline void Clicar(QDialog* dialogo, const QString& botao)
{
    auto* b = dialogo->findChild<QPushButton*>(botao);
    ASSERT_NE(b, nullptr) << botao.toStdString();
    b->click();
}

inline void CriarDeclaracao(const std::string& cpf, const std::string& nome, bool completa = true)
{
    auto fachada = FabricaKIRU::ObterFachada();
    IdDeclaracaoPtr id = DeclaracaoDisco::Chave(cpf, nome, completa);
    fachada->RecuperarDeclaracao(id);
    fachada->SalvarDeclaracao(id);
}

class Fixture : public ::testing::Test {
protected:
    // Opening a declaration shows its identification sheet, which reads the reference tables.
    Fixture()
    {
        std::filesystem::create_directory_symlink(KIRU_SOURCE_DIR "/TabelasBase", pasta.Inicial() + "/TabelasBase");
        // The sheets' own import offers show nothing here; a test of an import puts them back.
        OfertasImportacao::Definir({[](const IdDeclaracaoPtr&, bool, bool) {}, [](const IdDeclaracaoPtr&, bool, bool) {}});
    }
    ~Fixture() override
    {
        OfertasImportacao::Definir({});
        FachadaKIRU::LiberarInstancia();
    }

    // Drops the facade as the program does at its end, so the next use reads the disk again.
    static void Reiniciar() { FachadaKIRU::LiberarInstancia(); }

    PastaDados pasta;
    ApresentadorGravador::Instalacao caixas;
};

} // namespace ShellTeste
