#pragma once
// "Gravaçao de Declaração": the declaration and the place, then the recording chain of
// GravacaoDeclaracao with its windows (quotas, refund bank data, pending items).

#include <QDialog>

#include <memory>
#include <vector>

#include "exchangeui/TLocaisGravacao.h"

class GravacaoDeclaracao;
class IFachadaKIRU;
class IMostraCampos;
class QButtonGroup;
class QLabel;
class QPushButton;
class TfrListaIdDeclaracoes;

class TfmGravarDeclaracao : public QDialog {
    Q_OBJECT
public:
    TfmGravarDeclaracao(std::shared_ptr<IFachadaKIRU> fachada, IMostraCampos* mostraCampos, QWidget* parent = nullptr);
    ~TfmGravarDeclaracao() override;

    TfrListaIdDeclaracoes* Lista() const { return lista_; }
    QButtonGroup* rgGravar;
    QLabel* lSaiba;
    QPushButton* bGravar;
    QPushButton* bCancelar;

    // The place of the chosen item (the folder of "Outra pasta..." once chosen).
    LocalGravacao LocalEscolhido() const;

protected:
    void done(int resultado) override;

private:
    void SelecaoAlterada();
    void LocalAlterado(int indice);
    void Gravar();
    // Lists the declarations again (marks, model) and selects the key's row.
    void Recarregar(const std::string& identificador);

    std::shared_ptr<IFachadaKIRU> fachada_;
    std::unique_ptr<GravacaoDeclaracao> gravacao_;
    TfrListaIdDeclaracoes* lista_;
    std::vector<TLocal> locais_;
    int localAnterior_ = 0;
};

// The pending-warnings box of the recording: "&Gravar", "C&orrigir" or "&Cancelar".
EscolhaPendencias PerguntarPendenciasGravacao(QWidget* dono);
// "Informação": how to record for a transmission with a digital certificate.
void ExibirSaibaGravacao(QWidget* dono);
