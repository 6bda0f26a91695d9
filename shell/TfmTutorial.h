#pragma once
// The tutorial window beside the main window and the fiscal-education box (Pumito). The
// tutorial shows "Tutorial/index.html" of the application folder when present.

#include <QDialog>

class QLabel;
class QTextBrowser;

class TfmTutorial : public QDialog {
    Q_OBJECT

public:
    explicit TfmTutorial(QWidget* parent = nullptr);
    ~TfmTutorial() override;
    // The window shown now, or null.
    static TfmTutorial* Atual();
    // The window's height on a screen of that size.
    static int Altura(const QSize& tela);
    QTextBrowser* Pagina() const { return pagina_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    QTextBrowser* pagina_;
};

// Shows the tutorial, not modal; the same window while it stays open.
void ExibirTutorial();

class TFmPumito : public QDialog {
    Q_OBJECT

public:
    explicit TFmPumito(QWidget* parent = nullptr);
    static void Exibir(QWidget* dono);
    static QString Endereco();
    QLabel* Link() const { return link_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QLabel* link_;
};
