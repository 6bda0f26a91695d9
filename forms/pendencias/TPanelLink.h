#pragma once
// The scrolling list of pending items, grouped under a heading per sheet, with the counts of
// errors and warnings of the last fill. Clicking a linked line calls OnClicarPendencia. The list
// is one stop of Tab: the arrows move its current line among the linked ones, Enter or Space
// open it as a click does.

#include <functional>
#include <utility>
#include <vector>

#include <QScrollArea>

#include "model/pendencias/Pendencia.h"

class TLabelLink;

class TPanelLink : public QScrollArea {
    Q_OBJECT
public:
    explicit TPanelLink(QWidget* parent = nullptr);

    void AdicionarLinha(const QString& texto, int imagem, const Pendencia* pendencia);
    void Limpar();
    void Preencher(const ListaPendencias& pendencias);
    void ClicarLinha(TLabelLink* linha);
    // The keyboard's current line (none before the list first takes the focus).
    TLabelLink* LinhaAtual() const;

    const std::vector<std::pair<QString, TLabelLink*>>& Linhas() const { return linhas_; }
    int Erros() const { return erros_; }
    int Avisos() const { return avisos_; }

    std::function<void(TLabelLink*)> OnClicarPendencia;

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    // Makes the line at the index current (a linked line, or none for -1) and scrolls to it.
    void TornarAtual(int indice);
    // The linked line after (passo 1) or before (passo -1) the index, or -1.
    int LigadaApos(int indice, int passo) const;

    QWidget* conteudo_;
    std::vector<std::pair<QString, TLabelLink*>> linhas_;
    int erros_ = 0;
    int avisos_ = 0;
    int proximaPosicao_ = 18;
    int atual_ = -1;
};
