#pragma once
// The list of stored declarations that the open, delete, recording, backup, print and
// transmission dialogs embed: receipt number, CPF and name, an image of the declaration's state
// and a legend. It belongs to no declaration (hosts activate it with a null key). The sort
// column and direction are remembered in the settings.

#include <QString>

#include <vector>

#include "forms/comum/TFrameGenerico.h"

class QFrame;
class QTreeWidget;
class QTreeWidgetItem;
class TIni;

class TfrListaIdDeclaracoes : public TFrameGenerico {
    Q_OBJECT

public:
    TfrListaIdDeclaracoes();
    ~TfrListaIdDeclaracoes() override;

    void Carregar(const IdDeclaracaoPtr& id) override;
    void Salvar() override {}

    void SetMostrarIcones(bool mostrar);
    void SetMultiSelect(bool multi);
    void Preencher();
    void AdicionarItem(const IdDeclaracaoPtr& id);
    // Sorts by CPF when the caption holds "CPF", otherwise by name.
    void Ordenar(const QString& coluna);
    void Recarregar();

    // State code of a key (recorded 1, receipt 8, plus 2 complete or 4 simplified) and its image.
    static int CodigoEstado(const IdDeclaracao& id);
    static int ImagemEstado(int codigo);
    // The receipt as listed: ten digits, "-" and the two check digits; empty without a receipt.
    static std::string TextoRecibo(const std::string& recibo);

    QTreeWidget* ListView() const { return lista_; }
    QFrame* PanLegenda() const { return legenda_; }
    // The keys of the selected rows, in list order, and of one row.
    std::vector<IdDeclaracaoPtr> Selecionadas() const;
    static IdDeclaracaoPtr Chave(const QTreeWidgetItem* item);
    int ColunaOrdem() const { return colunaOrdem_; }
    bool OrdDescendente() const { return ordDescendente_; }

signals:
    void SelecaoAlterada();
    void ItemEscolhido();

private:
    void ColunaClicada(int coluna);

    QTreeWidget* lista_;
    QFrame* legenda_;
    TIni* ini_;
    bool mostrarIcones_ = true;
    bool multiSelect_ = false;
    int colunaOrdem_ = -1;
    bool ordPorCPF_ = false;
    bool ordDescendente_ = false;
};
