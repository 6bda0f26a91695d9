#pragma once
// "Bens e Direitos": one asset at a time; code, location in Brazil or abroad with the country,
// description and the values at the end of both years, with their totals.

#include "forms/comum/TFichaRegistros.h"
#include "model/bens/IIteratorBem.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class TBevelLabel;
class TCurrencyEdit;
class TGridBox;
class TGrupoOpcoes;

class TfmBens : public TFichaRegistros {
    Q_OBJECT
public:
    static constexpr const char* Titulo = "Bens e Direitos";
    static constexpr int ContextoAjuda = 7501;

    TfmBens();

    TGridBox* gbTipobem;
    TBevelLabel* bvlTipobem;
    TGrupoOpcoes* rbLocalizacao;
    TGridBox* gbPaises;
    TBevelLabel* bvPais;
    QPlainTextEdit* meDiscriminacao;
    TCurrencyEdit* ceValorAnoAnt;
    TCurrencyEdit* ceValorAnoBase;
    QPushButton* bRepetir;
    QLabel* lRepetir;
    TBevelLabel* bvlTotalanoant;
    TBevelLabel* bvlTotalanobase;

protected:
    IListaRegistros& Registros() override { return lista_; }
    void CarregarRegistros(const IdDeclaracaoPtr& id) override;
    void CarregarPendencia(const IdDeclaracaoPtr& id, const Pendencia& pendencia) override;
    void ExibirTotais() override;
    QWidget* UltimoCampo() const override;

private:
    static TConfigRegistros Config(TfmBens& ficha);
    Bem& Atual() const { return *lista_.Atual(); }
    // Marks the shown asset changed in the store's cache.
    void AtualizarBem();
    void MudarCodigo();
    void AjustarLocalizacao(const std::string& codigo);
    void Localizar(int localizacao, bool escolherPais);
    bool ExibirPais(const std::string& codigo);
    void Repetir();

    IdDeclaracaoPtr id_;
    TListaRegistros<IIteratorBem> lista_;
};
