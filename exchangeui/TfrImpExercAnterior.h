#pragma once
// "Importação de dados da declaração do exercício de 2004": the question put before a new
// declaration is made, and the import of last year's files it leads to.

#include <QDialog>

#include "model/comum/IdDeclaracao.h"

#include <memory>

class IFachadaKIRU;

class QPushButton;

class TfrImpExercAnterior : public QDialog {
    Q_OBJECT
public:
    explicit TfrImpExercAnterior(QWidget* parent = nullptr);

    // Yes gives true, No false; any other way of closing raises EAbort.
    static bool Perguntar(QWidget* dono);

    QPushButton* bSim;
    QPushButton* bNao;
};

// The file dialog of last year's files, then their import; the key to open (see
// ImportaExercicioAnterior::Importar) or none.
IdDeclaracaoPtr ImportarExercicioAnterior(QWidget* dono, std::shared_ptr<IFachadaKIRU> fachada, bool mostrarMensagem);
