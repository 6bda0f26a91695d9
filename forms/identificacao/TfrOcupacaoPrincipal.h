#pragma once
// The main-occupation chooser: the two-level occupation table as a tree; a click on an
// occupation chooses it and closes, a click on a group does nothing.

#include <map>
#include <string>

#include <QDialog>

class IFachadaKIRU;
class QTreeWidget;
class QTreeWidgetItem;

class TfrOcupacaoPrincipal : public QDialog {
    Q_OBJECT
public:
    explicit TfrOcupacaoPrincipal(IFachadaKIRU& fachada, QWidget* parent = nullptr);

    QTreeWidget* Arvore() const { return tvOcupacaoPrincipal_; }
    const std::string& Resultado() const { return resultado_; }

private:
    void Preencher(IFachadaKIRU& fachada);
    void Clicar(QTreeWidgetItem* item);

    QTreeWidget* tvOcupacaoPrincipal_;
    std::map<QTreeWidgetItem*, std::string> codigos_;
    std::string resultado_ = "-1";
};

// The chosen occupation's code, or "-1" when the dialog was closed without a choice.
std::string SelecionarOcupacaoPrincipal(IFachadaKIRU& fachada);
