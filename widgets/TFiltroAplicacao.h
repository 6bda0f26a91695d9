#pragma once
// An observer of every widget's events, installed once on the application: the base of the
// program-wide rules that follow windows and controls (the help's origins, the layout rule). It
// sees each event on its way to a widget and never stops one.

#include <QCoreApplication>
#include <QObject>
#include <QPointer>

class QEvent;
class QWidget;

class TFiltroAplicacao : public QObject {
public:
    explicit TFiltroAplicacao(QObject* dono) : QObject(dono) {}

    // One `Filtro` on the running application, made on the first call (and again for an
    // application made later); nothing while there is none.
    template <class Filtro>
    static void Instalar()
    {
        static QPointer<Filtro> filtro;
        if (!filtro && QCoreApplication::instance()) {
            filtro = new Filtro(QCoreApplication::instance());
            QCoreApplication::instance()->installEventFilter(filtro);
        }
    }

protected:
    // An event on its way to `widget`.
    virtual void Observar(QWidget* widget, QEvent* evento) = 0;

private:
    bool eventFilter(QObject* objeto, QEvent* evento) final;
};
