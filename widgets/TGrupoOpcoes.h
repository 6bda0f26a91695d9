#pragma once
// A radio group: options in columns, an index (-1 none), and a handler run only when the
// user really changes the answer. Setting the index from code runs nothing; entering the
// group with Tab never answers it.

#include <functional>

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

class TGrupoOpcoes : public QGroupBox {
    Q_OBJECT
public:
    TGrupoOpcoes(const QString& titulo, const QStringList& opcoes, int colunas = 2, QWidget* parent = nullptr);

    int ItemIndex() const { return indice_; }
    void SetItemIndex(int indice);
    QRadioButton* Botao(int indice) const;
    int Quantidade() const;

    // The option that takes the focus when Tab enters the group with none chosen (-1: the
    // first, as Tab goes); entering still answers nothing.
    void SetOpcaoDeEntrada(int indice) { entrada_ = indice; }

    std::function<void(int)> OnMudar;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Marcado(int indice, bool marcado);

    QButtonGroup* grupo_;
    int indice_ = -1;
    int entrada_ = -1;
};
