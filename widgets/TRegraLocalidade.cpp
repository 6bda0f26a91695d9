#include "widgets/TRegraLocalidade.h"

#include <QLocale>

#include <clocale>

void TRegraLocalidade::Aplicar()
{
    // Undoes QCoreApplication's setlocale(LC_ALL, "") for numbers only.
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
}
