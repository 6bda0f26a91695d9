// KIRU2005: one instance per data folder, the main window, the message loop.
#include <QApplication>
#include <QTimer>

#include <cstdlib>
#include <memory>

#include "model/erros/TMsgErro.h"
#include "model/fachada/Conversao.h"
#include "model/fachada/FachadaKIRU.h"
#include "model/util/TLog.h"
#include "model/util/TIni.h"
#include "store/fabrica/FabricaKIRU.h"
#include "shell/TAplicacaoKIRU.h"
#include "shell/TFMPrincipal.h"
#include "shell/TfmAvisoTeste.h"
#include "widgets/TIcones.h"
#include "shell/TInstanciaUnica.h"
#include "shell/TfrConfirmacaoConversao.h"
#include "widgets/TApresentadorMensagensQt.h"
#include "widgets/TRegraLayout.h"
#include "widgets/TRegraLocalidade.h"

namespace {

int Executar(QApplication& app)
{
    TIni::Referencia ini;
    TInstanciaUnica instancia(QString::fromStdString(ini->GetDirDados()));
    if (!instancia.VerificarInstanciaUnica())
        return 0;
    TLog::Inicializar();
    app.setWindowIcon(TIcones::Aplicacao(QCoreApplication::applicationDirPath()));
    TfrConfirmacaoConversao::Instalar();

    int resultado = 1;
    try {
        // What an interrupted run left is settled once its owner has ended, with the lock or
        // without it: the owner's own lock on what it left tells.
        FabricaKIRU::ArrumarPartida();
        // The opening window comes before the facade is made, and the facade is the one of the
        // run: the main window hands it to what it opens.
        TRegraLayout::Instalar(); // the opening window is laid out as every dialog
        if (ini->GetMostraAnimacaoAbertura())
            TfmAvisoTeste::ExibirAnimacaoAbertura();
        auto principal = std::make_unique<TFMPrincipal>(FabricaKIRU::ObterFachada());
        principal->AtenderOutrasPartidas(instancia);
        // A damaged table file read while the window was made ends the run here.
        if (!principal->Terminando()) {
            principal->show();
            // Start-up time measurements end as soon as the window is on the screen.
            if (qEnvironmentVariableIsSet("KIRU2005_SAIR_APOS_EXIBIR"))
                QTimer::singleShot(0, &app, [] { std::_Exit(0); });
            resultado = app.exec();
        }
    } catch (const std::exception& e) {
        TMsgErro::MostrarErro(e.what());
    }
    Conversao::DefinirConfirmacao(nullptr);
    TLog::Finalizar();
    FachadaKIRU::LiberarInstancia();
    instancia.Liberar();
    return resultado;
}

} // namespace

int main(int argc, char** argv)
{
    TAplicacaoKIRU app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KIRU2005"));
    TRegraLocalidade::Aplicar();
    TMsgErro::DefinirApresentador(std::make_shared<TApresentadorMensagensQt>());
    const int resultado = Executar(app);
    TMsgErro::DefinirApresentador(nullptr);
    return resultado;
}
