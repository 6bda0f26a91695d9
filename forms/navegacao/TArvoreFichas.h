#pragma once
// The tree of the open declaration's sheets and the moves between them: a click or Enter on a
// node shows its sheet (moving the selection with the keyboard only highlights), previous and
// next with their drop-down lists, the "&Fichas" menu of the current group, lookups by caption
// and by a pending item's sheet, and showing a sheet at a pending field.
//
// Each sheet class is created once per opening and released once at the close; the rural
// sheets of the "Exterior" group are the instances of the "Brasil" group, except the receipts
// and expenses. Menu items carry their node, so a caption that occurs twice ("pelo Titular")
// leads to the node it was made from.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QPointer>
#include <QTreeWidget>

#include "forms/comum/TFrameGenerico.h"

class IFachadaKIRU;
class IHospedeFicha;
class QAction;
class QMenu;

class TArvoreFichas : public QTreeWidget {
    Q_OBJECT
public:
    // What the window around the tree lends it.
    struct Hospedagem {
        QWidget* AreaFichas = nullptr;
        QMenu* MenuFichas = nullptr;
        QAction* Anterior = nullptr;
        QAction* Proxima = nullptr;
        std::function<void(const QString&)> SetTituloFicha;
        // The facade the sheets are shown over and the window they ask things of.
        std::shared_ptr<IFachadaKIRU> Fachada;
        IHospedeFicha* Hospede = nullptr;
    };

    explicit TArvoreFichas(QWidget* parent = nullptr);
    ~TArvoreFichas() override;

    void SetHospedagem(Hospedagem hospedagem) { hospedagem_ = std::move(hospedagem); }

    // Builds the tree of the key's model (creating its sheets), expands the model's group
    // (and the complete model's summary) and selects the model's group.
    void Montar(const IdDeclaracaoPtr& id);
    // Leaves the sheet shown (saving what changed), then Liberar.
    void Fechar();
    // Releases every sheet once and clears, without leaving the sheet shown.
    void Liberar();
    bool Aberta() const { return static_cast<bool>(id_); }

    TFrameGenerico* FichaAtual() const { return fichaAtual_; }
    TFrameGenerico* FichaDoNo(const QTreeWidgetItem* no) const;
    // Nodes in tree order (absolute index).
    std::vector<QTreeWidgetItem*> Nos() const;

    // Makes the node's sheet current and shows it; a group shows its first child.
    void MostrarNo(QTreeWidgetItem* no);
    void Anterior();
    void Proxima();
    void IrParaNo(QTreeWidgetItem* no);
    void IrParaFicha(const QString& rotulo);
    QTreeWidgetItem* LocalizarNo(const QString& rotulo) const;
    QTreeWidgetItem* LocalizarFichaPendencia(const QString& titulo) const;
    // Opens the pending item's sheet at its field; false when no node has that sheet.
    bool MostrarCampo(const Pendencia& pendencia);
    // The drop-down lists of the two buttons.
    void PreencherAnteriores(QMenu& menu);
    void PreencherProximas(QMenu& menu);
    // Whether the selected node belongs to the rural "Exterior" group.
    bool LadoExterior() const;

signals:
    void FichaMostrada(TFrameGenerico* ficha);

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    // The node pressed is shown on the release: until then the tree stays on the sheet shown.
    void mousePressEvent(QMouseEvent* evento) override;

private:
    struct Classe;
    TFrameGenerico* Criar(const std::string& classe, const QString& titulo);
    void Exibir(QTreeWidgetItem* no, TFrameGenerico* ficha, const Pendencia* pendencia);
    void AtualizarMenuFichas(QTreeWidgetItem* no);
    void AtualizarBotoes(QTreeWidgetItem* no);
    void TituloFicha(const QString& titulo);
    static void AdicionarItem(QMenu& menu, TArvoreFichas* arvore, QTreeWidgetItem* no);

    Hospedagem hospedagem_;
    IdDeclaracaoPtr id_;
    QPointer<TFrameGenerico> fichaAtual_;
    QTreeWidgetItem* noAtual_ = nullptr;  // the node of the sheet shown
    QTreeWidgetItem* pressionado_ = nullptr;  // the node the last press tried to show
    QTreeWidgetItem* grupoAtual_ = nullptr;
    bool grupoDefinido_ = false;
    // Sheets of this opening by class, each released once at the close.
    std::map<std::string, TFrameGenerico*> fichas_;
    std::map<std::string, std::function<void()>> liberar_;
};
