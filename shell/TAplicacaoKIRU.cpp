/*
 * Builds the application object: Qt's own texts are loaded in Brazilian Portuguese, the icon theme
 * and the focus helpers are installed, and each event is delivered inside a guard that passes an
 * escaping exception to the shared handler.
 */
#include "shell/TAplicacaoKIRU.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <stdexcept>

#include "widgets/TIcones.h"
#include "widgets/TMarcaFoco.h"
#include "widgets/TRetornoFoco.h"
#include "widgets/TTratadorExcecoes.h"

namespace {

// Qt 6 names the kinds of the pickers' Type column ("Folder", "Drive") in the context
// QAbstractFileIconProvider; the Brazilian catalogue still has them where Qt 5 kept them, under
// QFileDialog.
class TTraducaoQt : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char* contexto, const char* texto, const char* desambiguacao, int n) const override
    {
        const QString traduzido = QTranslator::translate(contexto, texto, desambiguacao, n);
        // The retry under QFileDialog happens only when the Qt 6 icon-provider context found
        // nothing. A found text, or a miss in any other context, is returned as the first lookup
        // gave it.
        if (!traduzido.isEmpty() || qstrcmp(contexto, "QAbstractFileIconProvider") != 0)
            return traduzido;
        return QTranslator::translate("QFileDialog", texto, desambiguacao, n);
    }
};

} // namespace

TAplicacaoKIRU::TAplicacaoKIRU(int& argc, char** argv) : QApplication(argc, argv)
{
    CarregarTraducoesQt();
    TIcones::EscolherTema();
    TMarcaFoco::Instalar();
    TRetornoFoco::Instalar();
}

bool TAplicacaoKIRU::notify(QObject* destino, QEvent* evento)
{
    try {
        return QApplication::notify(destino, evento);
    } catch (const std::exception& e) {
        TTratadorExcecoes::Tratar(e);
    } catch (...) {
        // A non-standard exception is wrapped in a runtime_error, so the handler always receives a
        // std::exception.
        TTratadorExcecoes::Tratar(std::runtime_error("Erro desconhecido"));
    }
    // An event whose handler threw counts as not handled.
    return false;
}

void TAplicacaoKIRU::CarregarTraducoesQt()
{
    auto* traducao = new TTraducaoQt(this);
    // The translator is parented to the application, so it is freed with the application even when
    // the load fails and it is never installed.
    if (traducao->load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(traducao);
}
