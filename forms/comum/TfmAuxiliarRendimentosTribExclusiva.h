#pragma once
// "Quadro auxiliar para transporte de valor": the optional detail list behind one money line.
// Its lines (key hidden, name, value) are saved at once on every add, edit and delete; the
// sheet's line changes only when the dialog closes with "&Transportar", which carries the total
// (and, for lines with a description, the names joined).

#include <functional>
#include <memory>
#include <string>

#include <QDialog>

#include "model/comum/IdDeclaracao.h"

class IFachadaKIRU;
class RendEspecificacao;
class QLabel;
class QLineEdit;
class TCurrencyEdit;
class QPushButton;
class QTableWidget;

class TfmAuxiliarRendimentosTribExclusiva : public QDialog {
    Q_OBJECT
public:
    static constexpr int MaximoLinhas = 256;

    TfmAuxiliarRendimentosTribExclusiva(IFachadaKIRU& fachada, IdDeclaracaoPtr id, std::string lista,
                                        QWidget* pai = nullptr);

    // The entry point of the sheets: shows the list; returns the value to put on the line and
    // updates the description. Cancelling, or refusing to carry a zero total over a value
    // above zero, keeps both as they were.
    static double Transportar(IFachadaKIRU& fachada, const IdDeclaracaoPtr& id, const std::string& lista,
                              std::string& descricao, double valor, QWidget* pai = nullptr);

    // The same for a sheet's line: the value goes into the edit and the description (when the
    // line has one) into its edit, each followed by the field's exit `sair`.
    static void TransportarParaLinha(IFachadaKIRU& fachada, const IdDeclaracaoPtr& id, const std::string& lista,
                                     TCurrencyEdit& valor, QLineEdit* descricao,
                                     const std::function<void(QWidget*)>& sair, QWidget* pai = nullptr);

    double Total() const;
    // The names of the lines joined by ", ", cut to 60 characters.
    std::string Descricao() const;

    QTableWidget* gridEspecificacao;
    QLabel* PanTotal;
    QPushButton* btAdicionar;
    QPushButton* btExcluir;
    QPushButton* btEditar;
    QPushButton* bOk;
    QPushButton* btCancelar;

private:
    void Preencher();
    void EscreverLinha(int linha, int32_t chave, const std::string& nome, double valor);
    // The key of the current row; false when no row with a key is current.
    bool ChaveAtual(int32_t& chave) const;
    // The line of the current row; none when the row holds no key.
    RendEspecificacao* LinhaAtual() const;
    void Adicionar();
    void Editar();
    void Excluir();
    void AtualizarTotal();

    IFachadaKIRU& fachada_;
    IdDeclaracaoPtr id_;
    std::string lista_;
};
