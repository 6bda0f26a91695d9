#pragma once
// Carries a text (the calculator's display) to the field the user points at next. Two
// ways start it: a button, after which the next left click chooses the field, and a
// mouse press on the display, after which the release chooses it. The field receives
// Qt's ordinary drag-enter, drag-move and drop events, so any widget that accepts text
// drops (the money boxes, the monthly grids) takes it by its own rule. Esc or a right
// click cancels.

#include <QObject>
#include <QPointer>
#include <QPoint>
#include <QString>

class QWidget;

class TTransporteValor : public QObject {
    Q_OBJECT

public:
    enum class TModo { AteOProximoClique, AteSoltarOBotao };

    // origem: the widget the drag starts from, which never receives the text.
    static void Iniciar(const QString& texto, TModo modo, QWidget* origem = nullptr);
    static void Cancelar();
    static bool Ativo();
    // Delivers the text to the widget under the point as a drop; true when taken.
    static bool Entregar(QWidget* alvo, const QPoint& posicaoGlobal, const QString& texto);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    TTransporteValor() = default;
    static TTransporteValor*& Instancia();

    QString texto_;
    TModo modo_ = TModo::AteOProximoClique;
    QPointer<QWidget> origem_;
};
