#pragma once
// "Informações do Cônjuge": the spouse's CPF and, when the declaration is not a joint one, the
// figures of the spouse's own declaration, which can be imported from the spouse's declaration
// stored in the data folder. What is enabled follows the joint answer of the identification,
// the spouse's CPF and the spouse's model.

#include "forms/comum/TFicha.h"

class Conjuge;
class Declaracao;
class QLabel;
class QWidget;
class TBevelLabel;
class TCurrencyEdit;
class TEditMascara;
class TGrupoOpcoes;

class TfmConjuge : public TFicha {
    Q_OBJECT
public:
    static constexpr const char* Titulo = "Informações do Cônjuge";

    TfmConjuge();

    void Salvar() override;

    TEditMascara* MEcpfConjuge;
    TGrupoOpcoes* rgPerguntaBens;
    QLabel* lAvisoPergunta;  // never visible; enabled with the common-assets question
    TGrupoOpcoes* rgPerguntaModelo;
    TCurrencyEdit* ceSimpBaseCalculo;
    TCurrencyEdit* ceSimpImpostoRetido;
    TCurrencyEdit* ceSimpCarneLeao;
    TCurrencyEdit* ceSimpRendIsento;
    TCurrencyEdit* ceSimpRendExclusiva;
    TBevelLabel* blResultado;
    QLabel* lbBase;
    QLabel* lbRetido;
    QLabel* lbIsento;
    QLabel* lbExclusiva;
    QWidget* pnCarneLeao;

protected:
    void CarregarFicha(const IdDeclaracaoPtr& id) override;

private:
    // Figures of the spouse's stored declaration, read as plain values.
    struct Importados {
        bool simplificada = false;
        double base = 0, pagoTotal = 0, retido = 0, isentos = 0, exclusivos = 0, carneLeao = 0;
    };

    void Buscar();
    void SairCPF();
    void Aplicar(bool cpfAceito);
    bool CpfAceito() const;
    bool Completa() const;
    void Zerar();
    void GravarRespostas();
    void ExibirValores();
    void Resultado();
    void Travar();
    void HabilitarValores(bool habilitar);
    void LayoutSimplificado(bool simplificado);
    void LogicaModelo();
    void LogicaBens();
    void ResponderBens(int indice);
    void OfertaImportacao();
    bool LerConjuge(const IdDeclaracaoPtr& outra, Importados& valores);
    void Gravar();

    IdDeclaracaoPtr id_;
    Conjuge* conjuge_ = nullptr;
    Declaracao* declaracao_ = nullptr;
    char marcador_ = 'x';
};
