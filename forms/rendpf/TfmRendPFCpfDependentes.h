#pragma once
// The CPFs of the dependants with income from individuals or abroad: a CPF box, the list, and
// Add, Remove, Ok, Cancel. Ok adds a CPF still in the box first; an invalid one keeps the dialog
// open with "CPF do dependente inválido"; a CPF already listed is not added twice.

#include <string>
#include <vector>

#include <QDialog>

class QPushButton;
class QTableWidget;
class TEditMascara;

class TfmRendPFCpfDependentes : public QDialog {
    Q_OBJECT
public:
    TfmRendPFCpfDependentes(const std::vector<std::string>& cpfs, QWidget* pai = nullptr);

    // The CPFs (digits only) when the dialog was closed with Ok; the given ones otherwise.
    const std::vector<std::string>& Resultado() const { return resultado_; }

    TEditMascara* MEcpf;
    QTableWidget* SGCpf;
    QPushButton* btAdicionar;
    QPushButton* btExcluir;
    QPushButton* btOk;
    QPushButton* btCancelar;
    QPushButton* btAjuda;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    bool Adicionar();
    void Excluir();
    void Confirmar();
    void ListarCpf(const QString& cpf);

    std::vector<std::string> resultado_;
    int linhaSelecionada_ = -1;
};

// Shows the dialog over the list and returns the list it leaves.
std::vector<std::string> SolicitarCpfDependentes(const std::vector<std::string>& cpfs, QWidget* pai = nullptr);
