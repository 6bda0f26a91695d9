#pragma once
// The calculator window: a four-function desk calculator with memory and a paper tape,
// kept on top while the user fills the sheets. Its numbers live for the whole run (a
// TCalculadora kept at program level); the window is created on demand and freed when
// closed. The display's value is carried to a money field or a monthly grid cell by
// "&Transportar" or by dragging the display.

#include <QDialog>
#include <QPointer>

#include "widgets/TCalculadora.h"

class QLabel;
class QPlainTextEdit;
class QRadioButton;
class QTableWidget;
class QToolButton;
class QFrame;
class TLCD;

class TfrmCalculadora : public QDialog {
    Q_OBJECT

public:
    // Creates the window when it does not exist (showing the current value as a result)
    // and shows it, not modal.
    static TfrmCalculadora* MostrarCalculadora(QWidget* dono = nullptr);
    static TfrmCalculadora* Janela();
    // The numbers kept for the whole run.
    static TCalculadora& Estado();

    // For the monthly grids' drag handlers: a drop is accepted only over a cell that is
    // not fixed; the drop selects the cell and writes the display's text into it.
    static bool StringGridDragOver(QTableWidget* grade, const QPoint& posicao);
    static void StringGridDragDrop(QTableWidget* grade, const QPoint& posicao, const QString& texto);

    TLCD* Display() const { return LlDisplay; }
    QToolButton* Botao(const QString& nome) const;
    QPlainTextEdit* Fita() const { return MeFita; }
    bool RotuloVisivel(const QString& nome) const;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void reject() override;
    void closeEvent(QCloseEvent* e) override;

private:
    explicit TfrmCalculadora(QWidget* dono);
    QToolButton* NovoBotao(const QString& nome, const QString& rotulo, void (TfrmCalculadora::*acao)());
    void Executar(const std::function<void(TCalculadora&)>& acao);
    void Atualizar();

    void NumeroClick();
    void VirgulaClick();
    void OperacaoClick();
    void ResultadoClick();
    void LimpaTudoClick();
    void LimpaClick();
    void TrocaSinalClick();
    void LimpaMemoriaClick();
    void RecuperaMemoriaClick();
    void OperacaoMemoriaClick();
    void CasasDecimaisClick();
    void BtTransportarClick();

    QPlainTextEdit* MeFita;
    QFrame* PaDisplay;
    TLCD* LlDisplay;
    QLabel *LbMemoria, *LbSom, *LbSub, *LbMult, *LbDiv;
    QRadioButton *RbFixa2, *RbFixa4, *RbLivre;
};
