#pragma once
// The list from which an education payment picks its dependant or alimentando: names in a
// grid whose hidden first column holds each person's key. For alimentandos it is also where
// they are added, renamed and deleted.

#include <cstdint>
#include <memory>

#include <QDialog>

#include "model/comum/IdDeclaracao.h"

class IFachadaKIRU;
class IIteratorAlimentandos;
class QLabel;
class QPushButton;
class QTableWidget;

class TfmDependentesAlimentandos : public QDialog {
    Q_OBJECT
public:
    TfmDependentesAlimentandos(IFachadaKIRU& fachada, IdDeclaracaoPtr id, QWidget* pai = nullptr);

    // The key chosen, or `chave` when cancelled.
    static int32_t SelecionarDependente(IFachadaKIRU& fachada, const IdDeclaracaoPtr& id, int32_t chave,
                                        QWidget* pai = nullptr);
    // The key chosen, or `chave` when cancelled or the row chosen holds no key. The
    // alimentandos added or changed meanwhile are saved in every case.
    static int32_t SelecionarAlimentando(IFachadaKIRU& fachada, const IdDeclaracaoPtr& id, int32_t chave,
                                         QWidget* pai = nullptr);

    QLabel* labelTitulo;
    QTableWidget* gridDependentes;
    QPushButton* btAdicionar;
    QPushButton* btExcluir;
    QPushButton* btEditar;
    QPushButton* btOk;
    QPushButton* btCancelar;
    QPushButton* btAjuda;

private:
    void Acrescentar(int32_t chave, const std::string& nome, int32_t escolhida);
    void Terminar();
    // The key of the selected row; 0 when the row holds none.
    int32_t ChaveSelecionada() const;
    void HabilitarEscolha(bool habilitar);
    void Adicionar();
    void Editar();
    void Excluir();

    IFachadaKIRU& fachada_;
    IdDeclaracaoPtr id_;
    std::shared_ptr<IIteratorAlimentandos> alimentandos_;
};
