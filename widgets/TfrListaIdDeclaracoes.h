#pragma once
// The list of stored declarations that the open, delete, recording, backup, print and
// transmission dialogs embed: receipt number, CPF and name, an image of the declaration's state
// and a legend. Its host gives it the keys to list (the facade's declaration index); the sort
// column and direction are remembered in the settings.

#include <QFrame>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include "model/comum/IdDeclaracao.h"

class QFrame;
class QTreeWidget;
class QTreeWidgetItem;
class TIni;

class IIteratorIdDeclaracao;

class TfrListaIdDeclaracoes : public QFrame {
    Q_OBJECT

public:
    // The stored declarations' keys, read anew on every filling.
    using Fonte = std::function<std::shared_ptr<IIteratorIdDeclaracao>()>;

    TfrListaIdDeclaracoes();
    ~TfrListaIdDeclaracoes() override;

    // Places the list in the panel, takes the panel's help context and fills it from the source.
    void Ativar(QWidget* pai, Fonte fonte);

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
    Fonte fonte_;
    bool mostrarIcones_ = true;
    bool multiSelect_ = false;
    int colunaOrdem_ = -1;
    bool ordPorCPF_ = false;
    bool ordDescendente_ = false;
};
