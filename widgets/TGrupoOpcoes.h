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

    std::function<void(int)> OnMudar;

private:
    void Marcado(int indice, bool marcado);

    QButtonGroup* grupo_;
    int indice_ = -1;
};
