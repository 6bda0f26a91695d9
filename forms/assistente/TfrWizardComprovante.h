#pragma once
// "Assistente para preenchimento via Comprovante de Rendimentos": five pages that follow the
// printed income statement; "&Finalizar" carries it into the declaration's sheets through
// ComprovanteRendimentos. Nothing reaches the declaration before that.

#include <QDialog>

#include "model/comprovante/ComprovanteRendimentos.h"
#include "model/comum/IdDeclaracao.h"

#include <memory>

class IFachadaKIRU;

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class TCurrencyEdit;

class TfrWizardComprovante : public QDialog {
    Q_OBJECT
public:
    TfrWizardComprovante(std::shared_ptr<IFachadaKIRU> fachada, const IdDeclaracaoPtr& id, QWidget* pai = nullptr);

    void Voltar();
    void Avancar();
    void IrPrimeiraPagina();
    void IrUltimaPagina();
    void AjustarModelo(bool completa);
    // The statement as typed.
    ComprovanteRendimentos Comprovante() const;
    int Pagina() const;

    QPushButton *btnVoltar, *btnAvancar, *btnCancelar, *btnAjuda;
    QRadioButton *rbTitular, *rbDependente, *rbPrevPrivada, *rbFapi;
    QLineEdit *eCpfDependente, *eNomeFonte, *eNIFonte, *eDescricaoIsentos, *eDescricaoExclusivos;
    TCurrencyEdit *eTotalRendimentos, *ePrevOficial, *ePrevPrivada, *ePensao, *eImpostoRetido;
    TCurrencyEdit *eIsentos[7];
    TCurrencyEdit *eDecimoTerceiro, *eOutrosExclusivos;
    QLabel *lOutrosIsentos, *lOutrosExclusivos, *lAvisoSimplificada;

private:
    void Mostrar(int pagina);
    bool Finalizar();

    std::shared_ptr<IFachadaKIRU> fachada_;
    IdDeclaracaoPtr id_;
    QStackedWidget* paginas_;
};

// Runs the wizard modally for the declaration ("ID com valor nil." without one).
void ExibirAssistenteComprovante(std::shared_ptr<IFachadaKIRU> fachada, const IdDeclaracaoPtr& id, QWidget* pai = nullptr);
