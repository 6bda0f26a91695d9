#pragma once
// The chooser of the Brazilian representation abroad nearest to a residence abroad.

#include <string>

#include <QDialog>

class IFachadaKIRU;
class QTreeWidget;

class TfrEnderecoExterior : public QDialog {
    Q_OBJECT
public:
    explicit TfrEnderecoExterior(IFachadaKIRU& fachada, QWidget* parent = nullptr);

    QTreeWidget* Lista() const { return ListView1_; }
    // The code of the selected row; empty when the list has no selected row.
    std::string Escolhido() const;

protected:
    void showEvent(QShowEvent* evento) override;
    void reject() override {}

private:
    QTreeWidget* ListView1_;
};

// The code of the chosen representation; empty when there was nothing to choose.
std::string SelecionarRepresentacao(IFachadaKIRU& fachada);
