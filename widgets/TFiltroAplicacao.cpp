/*
 * Passes each widget's event to Observar and never consumes any event.
 */
#include "widgets/TFiltroAplicacao.h"

#include <QWidget>

bool TFiltroAplicacao::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto->isWidgetType())
        Observar(static_cast<QWidget*>(objeto), evento);
    return false;
}
