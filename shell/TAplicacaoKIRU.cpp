#include "shell/TAplicacaoKIRU.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <stdexcept>

#include "widgets/TIcones.h"
#include "widgets/TTratadorExcecoes.h"

TAplicacaoKIRU::TAplicacaoKIRU(int& argc, char** argv) : QApplication(argc, argv)
{
    CarregarTraducoesQt();
    TIcones::EscolherTema();
}

bool TAplicacaoKIRU::notify(QObject* destino, QEvent* evento)
{
    try {
        return QApplication::notify(destino, evento);
    } catch (const std::exception& e) {
        TTratadorExcecoes::Tratar(e);
    } catch (...) {
        TTratadorExcecoes::Tratar(std::runtime_error("Erro desconhecido"));
    }
    return false;
}

void TAplicacaoKIRU::CarregarTraducoesQt()
{
    auto* traducao = new QTranslator(this);
    if (traducao->load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(traducao);
}
