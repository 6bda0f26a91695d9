#pragma once
// A sheet that shows one record of a list at a time under a record navigator: the navigator
// and its hints, the delete question, the "Dados do … n°" heading, ordering by item number or
// code with its saved preference and the search that goes with it, Tab from the last field to
// the next record or a new one, and pending items that land on a record's field.
//
// A sheet supplies its list (TListaRegistros), its fields (VincularRegistro), its record
// display, its totals and its hooks. Every move first commits the field being edited and saves
// the list when something changed; leaving the sheet drops the untouched new record.

#include <functional>
#include <string>
#include <vector>

#include "forms/comum/TFicha.h"
#include "forms/comum/TListaRegistros.h"

class QLabel;
class QLineEdit;
class QRadioButton;
class QVBoxLayout;
class TGridBox;
class TKIRUNavigator;

// Where the navigator stands in the sheet's tab order.
enum class TLugarNavegador {
    Primeiro,    // before everything else
    AposOrdem,   // after the order buttons, before the fields
    AposCampos,  // after the record's fields (a Tab out of the last one still moves on)
};

struct TConfigRegistros {
    QString Cabecalho;  // "Dados do Bem de n° "
    TLugarNavegador LugarNavegador = TLugarNavegador::Primeiro;
    std::vector<std::string> Dicas;
    std::string PerguntaExcluir;
    // Ordering and search (a sheet without Ordenar has neither).
    QString RotuloOrdem = QStringLiteral("Ordenar por:");
    QString RotuloOrdemCodigo;  // "Código do Bem"
    QString PesquisaItem;       // "  N° do Item:"
    QString PesquisaCodigo;     // "código do bem:"
    std::function<bool()> LerOrdemItem;
    std::function<void(bool)> GravarOrdemItem;
    std::function<void(int)> Ordenar;
    std::function<void(const std::string&)> ValidarCodigo;
};

class TFichaRegistros : public TFicha {
    Q_OBJECT
public:
    TFichaRegistros(const QString& titulo, TConfigRegistros config);

    void CarregarPendencia(const IdDeclaracaoPtr& id, const Pendencia& pendencia) override;
    void Salvar() override;
    void Finalizar() override;
    // After the host moved the focus for a Tab: a Tab out of the last field goes to the next
    // record, or starts a new one, and focuses the first field.
    void ProcessarTab() override;

    TKIRUNavigator* KIRUNavigator1;
    QLabel* lCabecalho;
    QLabel* lNumero;
    QRadioButton* rbNroitem = nullptr;
    QRadioButton* rbCodigo = nullptr;
    QLabel* lPesquisar = nullptr;
    QLineEdit* ePesquisar = nullptr;
    TGridBox* gbPesquisa = nullptr;

protected:
    virtual IListaRegistros& Registros() = 0;
    // Fills the sheet's boxes and loads its list (TListaRegistros::Carregar).
    virtual void CarregarRegistros(const IdDeclaracaoPtr& id) = 0;
    // Shows the current record (there is one).
    virtual void ExibirRegistro() { ExibirCampos(); }
    virtual void ExibirTotais() {}
    // After a field of the current record was accepted (a held new record that is no longer
    // blank has joined the list by then).
    virtual void AposGravar() {}
    // Asked before every move; false keeps the current record.
    virtual bool PodeNavegar() { return true; }
    // The control of a pending label; by default an unknown label is refused, and an item of no
    // one box (a value only the delivery file's record holds) goes to the record's first field.
    virtual QWidget* ControlePendente(const std::string& rotulo);
    // The last field a Tab reaches: the last declared one that the record leaves enabled and shown.
    virtual QWidget* UltimoCampo() const;
    QWidget* PrimeiroCampo() const { return campos_.empty() ? nullptr : campos_.front(); }

    void CarregarFicha(const IdDeclaracaoPtr& id) final;
    // A field of the record: its exit only runs with a current record, and an accepted exit
    // runs AposGravar.
    TCampo& VincularRegistro(TCampo campo);
    // The record's fields in tab order, before the search; the navigator goes where the sheet
    // placed it.
    void DefinirCampos(const std::vector<QWidget*>& campos);
    // Where the sheet lays out its fields and totals.
    QVBoxLayout* Corpo() const { return corpo_; }
    // Shows the current record, its number and the totals.
    void Mostrar();
    // The number of the current record, the item search and the totals.
    void ExibirPosicao();
    // A move: commit the field being edited, save when modified, move, show.
    void Navegar(const std::function<void()>& mover);
    bool OrdemPorItem() const { return porItem_; }
    // Leaving a new record backwards, one refusal is told, not one per field left as it was.
    bool UmaRecusaAoVoltar() override { return Registros().EhNovo(); }

    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Aceitar();
    // A held new record that is no longer blank joins the list; its position and totals shown.
    void IncluirNovo();
    void Excluir();
    void AplicarOrdem(bool porItem, bool gravar);
    void PesquisarItem();
    void PesquisarCodigo(int linha);

    TConfigRegistros config_;
    QVBoxLayout* corpo_;
    std::vector<QWidget*> campos_;
    bool porItem_ = true;
    bool aceito_ = false;
    bool tabUltimo_ = false;
};
