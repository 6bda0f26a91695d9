#pragma once
// Drives a value grid of a sheet as the user does: cells chosen, keys typed, a calculator value
// dragged over or let go over a cell.
//
//   GradeTeste g(ficha.SGRendimentos);
//   g.Ir(1, 1); g.Teclar("1.234,56"); g.Tecla(Qt::Key_Return);
//   EXPECT_EQ(g.Atual(), (Celula{2, 1}));

#include <ostream>

#include <QApplication>
#include <QDragMoveEvent>
#include <QMimeData>
#include <QTest>

#include "forms/comum/TGradeValores.h"
#include "widgets/TTransporteValor.h"

struct Celula {
    int Coluna;
    int Linha;
    bool operator==(const Celula&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Celula& c)
{
    return os << "(" << c.Coluna << "," << c.Linha << ")";
}

class GradeTeste {
public:
    explicit GradeTeste(TGradeValores* grade) : grade_(grade) {}

    Celula Atual() const { return {grade_->ColunaAtual(), grade_->LinhaAtual()}; }
    // Chooses the cell without the steps of leaving the current one; the grid takes the focus.
    void Ir(int coluna, int linha) const
    {
        grade_->setFocus(Qt::MouseFocusReason);
        grade_->Selecionar(coluna, linha);
    }
    void Teclar(const QString& texto) const { QTest::keyClicks(grade_, texto); }
    void Tecla(Qt::Key tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier) const
    {
        QTest::keyClick(grade_, tecla, modificadores);
    }
    // Chooses the cell, types the text and presses the key.
    void Digitar(int coluna, int linha, const QString& texto, Qt::Key tecla = Qt::Key_Tab) const
    {
        Ir(coluna, linha);
        Teclar(texto);
        Tecla(tecla);
    }
    QString Texto(int coluna, int linha) const { return grade_->Texto(coluna, linha); }
    QPoint Centro(int coluna, int linha) const
    {
        return grade_->visualRect(grade_->model()->index(linha, coluna)).center();
    }
    void Clicar(int coluna, int linha) const
    {
        QTest::mouseClick(grade_->viewport(), Qt::LeftButton, {}, Centro(coluna, linha));
    }
    // The calculator's value let go over a cell; true when the grid took it.
    bool Soltar(int coluna, int linha, const QString& valor) const
    {
        const QPoint global = grade_->viewport()->mapToGlobal(Centro(coluna, linha));
        const bool aceito = TTransporteValor::Entregar(grade_->viewport(), global, valor);
        QApplication::processEvents();
        return aceito;
    }
    // Dragged over a cell and away again; true when the cell would take it.
    bool Arrastar(int coluna, int linha, const QString& valor) const
    {
        QMimeData dados;
        dados.setText(valor);
        QDragEnterEvent entrada(Centro(coluna, linha), Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grade_->viewport(), &entrada);
        QDragMoveEvent sobre(Centro(coluna, linha), Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grade_->viewport(), &sobre);
        QDragLeaveEvent saida;
        QApplication::sendEvent(grade_->viewport(), &saida);
        return sobre.isAccepted();
    }

private:
    TGradeValores* grade_;
};
