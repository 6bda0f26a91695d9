/*
 * Builds a sheet showing only a centred notice that it is not yet available, under the given
 * title.
 */
#include "forms/navegacao/TFichaEmConstrucao.h"

#include <QLabel>
#include <QVBoxLayout>

TFichaEmConstrucao::TFichaEmConstrucao(const QString& titulo) : TFrameGenerico(titulo)
{
    auto* layout = new QVBoxLayout(this);
    auto* aviso = new QLabel("Esta ficha ainda não está disponível nesta versão do programa.", this);
    aviso->setAlignment(Qt::AlignCenter);
    layout->addWidget(aviso);
}
