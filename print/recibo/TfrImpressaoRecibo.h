#pragma once
// "Impressão do Recibo": choose a place (the program's, whose recorded-declarations folder is
// listed, the home folder, a removable volume or another folder), list its delivery files that
// have a receipt, check the chosen ones and print their receipts. TfrImpressaoDarfMulta is its
// twin for the fine slip.

#include <QDialog>

#include <memory>
#include <string>
#include <vector>

#include "print/recibo/ArquivosRecibo.h"
#include "print/relatorio/SaidaRelatorio.h"

class IFachadaKIRU;
class QLabel;
class QListWidget;
class QPushButton;

class TfrImpressaoRecibo : public QDialog {
public:
    TfrImpressaoRecibo(QWidget* dono, std::shared_ptr<IFachadaKIRU> fachada);
    ~TfrImpressaoRecibo() override;

    static void Exibir(QWidget* dono, std::shared_ptr<IFachadaKIRU> fachada);

    // Lists the folder's files that the dialog prints.
    void Listar(const std::string& pasta);
    // Checks one listed line; true when it can be printed.
    bool Preparar(int linha);
    void Imprimir();
    void SetDestino(DestinoRelatorio destino) { destino_ = std::move(destino); }

    QListWidget* Lista() const { return lista_; }
    QPushButton* BtImprimir() const { return btImprimir_; }
    QLabel* LabelCPF() const { return labelCpf_; }
    QLabel* LabelNome() const { return labelNome_; }
    QLabel* LabelRetifica() const { return labelRetifica_; }

protected:
    struct Textos {
        QString titulo;
        QString instrucao;
        std::string nenhum;  // the warning when nothing is listed
    };
    TfrImpressaoRecibo(QWidget* dono, std::shared_ptr<IFachadaKIRU> fachada, const Textos& textos);
    // Whether a listed pair belongs to this dialog's list.
    virtual bool Listavel(const ArquivosRecibo::Par& par) const;
    virtual void ImprimirPar(const std::string& cpfFormatado, const ArquivosRecibo::Par& par);
    const std::shared_ptr<IFachadaKIRU>& Fachada() const { return fachada_; }
    const DestinoRelatorio& Destino() const { return destino_; }

private:
    void Montar(const Textos& textos);
    void SelecaoAlterada();
    void LimparRotulos();

    std::shared_ptr<IFachadaKIRU> fachada_;
    std::string nenhum_;
    std::vector<ArquivosRecibo::Par> pares_;  // line k of the list is pair k
    DestinoRelatorio destino_;
    QListWidget* lista_ = nullptr;
    QLabel* legenda_ = nullptr;
    QLabel* labelCpf_ = nullptr;
    QLabel* labelNome_ = nullptr;
    QLabel* labelRetifica_ = nullptr;
    QPushButton* btImprimir_ = nullptr;
};

class TfrImpressaoDarfMulta : public TfrImpressaoRecibo {
public:
    TfrImpressaoDarfMulta(QWidget* dono, std::shared_ptr<IFachadaKIRU> fachada);
    static void Exibir(QWidget* dono, std::shared_ptr<IFachadaKIRU> fachada);

protected:
    bool Listavel(const ArquivosRecibo::Par& par) const override;
    void ImprimirPar(const std::string& cpfFormatado, const ArquivosRecibo::Par& par) override;
};
