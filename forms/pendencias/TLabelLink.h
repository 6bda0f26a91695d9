#pragma once
// One line of the pending-item list: a sheet heading (bold, no image) or a pending item with its
// image (0 warning, 1 error), underlined in blue under the mouse, highlighted while it is the
// keyboard's current line. The line keeps its own copy of the item.

#include <optional>

#include <QWidget>

#include "model/pendencias/Pendencia.h"

class TLabelLink : public QWidget {
    Q_OBJECT
public:
    explicit TLabelLink(QWidget* parent);

    void SetPendencia(const Pendencia* pendencia);
    bool Ligado() const { return pendencia_.has_value(); }
    const Pendencia* GetPendencia() const { return pendencia_ ? &*pendencia_ : nullptr; }
    void SetImagem(int indice) { imagem_ = indice; }
    int Imagem() const { return imagem_; }
    void SetTexto(const QString& texto);
    const QString& Texto() const { return texto_; }
    bool MouseSobre() const { return sobre_; }
    // The keyboard's current line of the list, drawn highlighted.
    void SetAtual(bool atual);
    bool Atual() const { return atual_; }

signals:
    void Clicado(TLabelLink* linha);

protected:
    void paintEvent(QPaintEvent* evento) override;
    void enterEvent(QEnterEvent* evento) override;
    void leaveEvent(QEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;

private:
    std::optional<Pendencia> pendencia_;
    QString texto_;
    int imagem_ = -1;
    bool sobre_ = false;
    bool atual_ = false;
};
