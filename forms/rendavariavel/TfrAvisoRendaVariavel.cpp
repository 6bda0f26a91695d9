/*
 * A notice dialog telling who must fill in the variable-income statement. It shows a bold title, a
 * wrapped text and a wrapped list above a centred OK button, and TFMRendaVariavel runs it with
 * exec when a declaration is loaded and the saved setting asks for it.
 */
#include "forms/rendavariavel/TfrAvisoRendaVariavel.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrAvisoRendaVariavel::TfrAvisoRendaVariavel(QWidget* pai) : QDialog(pai)
{
    setWindowTitle("KIRU 2005");
    auto* titulo = new QLabel("DEMONSTRATIVO DE RENDA VARIÁVEL", this);
    QFont negrito = titulo->font();
    negrito.setBold(true);
    titulo->setFont(negrito);
    auto* texto = new QLabel("Este demonstrativo deve ser preenchido pelo contribuinte pessoa física,  residente ou "
                             "domiciliado no Brasil, que durante o ano-calendário de 2004 efetuou no Brasil:",
                             this);
    texto->setWordWrap(true);
    auto* lista = new QLabel(
        "a) alienação de ações no mercado à vista em bolsa de valores;\n\n"
        "b) alienação de ouro, ativo financeiro, no mercado disponível ou à vista em bolsa de mercadorias, de futuro "
        "ou diretamente junto a instituições financeiras;\n\n"
        "c) operações nos mercados a termo, de opções e futuro, realizadas em bolsa de valores, de mercadorias e de "
        "futuros, com qualquer ativo;\n\n"
        "d) operações realizadas em mercados de liquidação futura, fora de bolsa, inclusive com opções flexíveis.",
        this);
    lista->setWordWrap(true);
    auto* ok = new QPushButton("&OK", this);
    // OK is the default button, so Enter accepts the notice.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titulo);
    layout->addWidget(texto);
    layout->addWidget(lista);
    // Stretch 0 with AlignHCenter keeps OK at its own width, centred below the text.
    layout->addWidget(ok, 0, Qt::AlignHCenter);
}
