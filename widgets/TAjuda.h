#pragma once
// The program's help: topics are HTML files "Ajuda/<context>.html" in the application folder,
// shown in one help window; a context without a topic shows the contents, 501. A widget's help
// context is its property "contextoAjuda"; a widget without one takes its parent's. A window
// without one (a message box, a question, a picker) takes the context of the control or window
// that raised it.

#include <QDialog>
#include <QPointer>

class QPushButton;
class QTextBrowser;
class QWidget;

class TAjuda {
public:
    static constexpr int Conteudo = 501;

    static void DefinirContexto(QWidget* widget, int contexto);
    // The widget's own non-zero context, else its parent's, and so on up (a window without its
    // own goes on to the context of what raised it, then to its parent); 501 when none.
    static int ObterContextoAjuda(const QWidget* widget);
    // F1 pressed while `alvo` has the keyboard: the highlighted entry's context in an open menu
    // (when it has one), else the focused control's (else `alvo`'s).
    static int ContextoDaTecla(QObject* alvo);
    // The topic file of a context: its own when present, else the contents' (may not exist).
    static QString ArquivoTopico(int contexto);
    // Shows the topic in the help window (created on first use, then raised); while a modal
    // dialog runs, the help window is a window of that dialog.
    static void Exibir(int contexto);
    // The help window when it exists, and the context it shows.
    static class TfmAjuda* Janela();
    // From now on every window shown notes the context of what raised it: the control whose
    // exit raised it, else the focused control, else the active window, else the running modal
    // one.
    static void Instalar();

    // While it lives, a window raised over `janela` (from it or one of its controls, or when
    // nothing else is there to have raised it) takes `contexto` as the context of what raised
    // it: the boxes a command raises show the command's topic, not the field's that happened to
    // have the focus. 0 changes nothing.
    class Comando {
    public:
        Comando(QWidget* janela, int contexto);
        ~Comando();
        Comando(const Comando&) = delete;
        Comando& operator=(const Comando&) = delete;

    private:
        QPointer<QWidget> janelaAnterior_;
        int contextoAnterior_;
    };
};

class TfmAjuda : public QDialog {
    Q_OBJECT

public:
    explicit TfmAjuda(QWidget* parent = nullptr);
    void MostrarTopico(int contexto);
    // The context of the topic shown (also after going back or forward).
    int Contexto() const { return contexto_; }
    QTextBrowser* Navegador() const { return navegador_; }

private:
    QTextBrowser* navegador_;
    QPushButton* voltar_;
    QPushButton* avancar_;
    int contexto_ = 0;
};
