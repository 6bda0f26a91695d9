#pragma once
// "KIRU 2005 Impressão": prints declarations whole or in parts, their rural-activity and
// variable-income statements, or the payment slips of the tax to pay, with or without bar code.
// One or more declarations are chosen on the list; with one, the next page chooses what to print.
// Printing never changes a declaration: the quotas are the summary's (Declaracao::CalcularQuotas).
// Without a printer the documents can be saved as PDF files named after them.

#include <QDialog>

#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "model/comum/IdDeclaracao.h"
#include "print/declaracao/SrVisible.h"
#include "print/relatorio/DestinoImpressao.h"
#include "print/relatorio/SaidaRelatorio.h"

class IFachadaKIRU;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;

class TfrImpressao : public QDialog {
public:
    enum class Modo { Declaracao, Darf, DarfCodigoBarras };

    // The list of the list page, placed inside the panel given to its maker.
    struct ListaDeclaracoes {
        QWidget* quadro = nullptr;
        std::function<std::vector<IdDeclaracaoPtr>()> selecionadas;  // in list order
    };
    using CriarLista = std::function<ListaDeclaracoes(QWidget* painel)>;

    // Without a list maker, the multi-select list of the declarations stored (TfrListaIdDeclaracoes).
    TfrImpressao(QWidget* dono, std::shared_ptr<IFachadaKIRU> fachada, Modo modo, CriarLista criarLista = {});
    ~TfrImpressao() override;

    // The entry point of the main window: shown modally, on the list or, with the open
    // declaration, on the page that follows its choice.
    static void Exibir(QWidget* dono, std::shared_ptr<IFachadaKIRU> fachada, Modo modo, const IdDeclaracaoPtr& aberta);

    // The bar-code notice of the bar-code modes (before anything else).
    static void AvisarCodigoBarras();
    // The chosen-declaration step; false when there is no slip to print (the dialog closes).
    bool Escolher(const IdDeclaracaoPtr& id);
    // The printable quotas: the summary's number, 0 with nothing to pay.
    static int NumeroQuotas(IFachadaKIRU& fachada, const IdDeclaracaoPtr& id);

    // Where the documents go; the default printer unless set (or chosen when there is none).
    void SetDestino(DestinoRelatorio destino) { destino_ = destinoDado_ = std::move(destino); }

    // Widgets, for the tests.
    QStackedWidget* Paginas() const { return paginas_; }
    QPushButton* BtOK() const { return btOK_; }
    QPushButton* BtImprimir() const { return btImprimir_; }
    QLineEdit* EditCpf() const { return editCpf_; }
    QRadioButton* RbToda() const { return rbToda_; }
    QRadioButton* RbPartes() const { return rbPartes_; }
    QRadioButton* RbCarta() const { return rbCarta_; }
    QGroupBox* GrupoCompleta() const { return grupoCompleta_; }
    QGroupBox* GrupoSimplificada() const { return grupoSimplificada_; }
    // The box of the given caption inside the group (the first one found).
    static QCheckBox* Caixa(QWidget* grupo, const QString& rotulo);
    QCheckBox* CaixaResumo() const { return cbResumo_; }
    QGroupBox* GrupoDemonstrativos() const { return grupoDemonstrativos_; }
    QCheckBox* CaixaTodasQuotas() const { return cbTodasQuotas_; }
    QCheckBox* CaixaQuota(int n) const { return quotas_[n - 1]; }

    QWidget* PaginaLista() const { return paginaLista_; }
    QWidget* PaginaTodaOuPartes() const { return paginaTodaOuPartes_; }
    QWidget* PaginaPartes() const { return paginaPartes_; }
    QWidget* PaginaQuotas() const { return paginaQuotas_; }

private:
    void Montar(CriarLista criarLista);
    QWidget* MontarPaginaPartes();
    QWidget* MontarPaginaQuotas();

    // Runs a button's action; a failure while printing is shown and the dialog goes back to the
    // page it was on.
    void Executar(void (TfrImpressao::*acao)());
    void OK();
    void Imprimir();
    void MostrarPartes();
    void ImprimirPartes();
    void ImprimirQuotas();
    void Lote(const std::vector<IdDeclaracaoPtr>& declaracoes);
    // Prints the declaration (no flags: whole) and the statements the page asks; the pages printed.
    int ImprimirDeclaracao(const IdDeclaracaoPtr& id, const SrVisible* partes);
    // The slips of one declaration's quotas (ticked: the boxes; else every quota); false when
    // the bar-code slip was not printed.
    void ImprimirDarfs(const IdDeclaracaoPtr& id, int quotas, bool marcadas);
    void MostrarProgresso(const IdDeclaracaoPtr& id);
    // Without a printer, asks for a folder of PDF files; false when the user gave none.
    bool PrepararDestino();
    void AvisarJuros();
    void Terminar(const std::string& mensagem = "Fim da impressão.");
    bool Demonstrativo(QCheckBox* caixa) const;

    std::shared_ptr<IFachadaKIRU> fachada_;
    Modo modo_;
    IdDeclaracaoPtr declaracao_;
    int numeroPartes_ = 0;
    int numeroQuotas_ = 0;
    DestinoRelatorio destino_;
    DestinoRelatorio destinoDado_;  // as set; a PDF folder chosen here is asked again after a failure
    DestinoImpressao::Lote lote_;  // what the dialog prints is one batch
    ListaDeclaracoes lista_;

    QLabel* rotuloLista_ = nullptr;
    QLabel* rotuloCpf_ = nullptr;
    QLineEdit* editCpf_ = nullptr;
    QPushButton* btOK_ = nullptr;
    QPushButton* btImprimir_ = nullptr;
    QRadioButton* rbA4_ = nullptr;
    QRadioButton* rbCarta_ = nullptr;
    QStackedWidget* paginas_ = nullptr;
    QWidget* paginaLista_ = nullptr;
    QWidget* paginaTodaOuPartes_ = nullptr;
    QWidget* paginaPartes_ = nullptr;
    QWidget* paginaQuotas_ = nullptr;
    QWidget* paginaProgresso_ = nullptr;
    QRadioButton* rbToda_ = nullptr;
    QRadioButton* rbPartes_ = nullptr;
    QGroupBox* grupoCompleta_ = nullptr;
    QGroupBox* grupoSimplificada_ = nullptr;
    QCheckBox* cbResumo_ = nullptr;
    QCheckBox* cbEspolioCompleta_ = nullptr;
    QGroupBox* grupoDemonstrativos_ = nullptr;
    QCheckBox* cbRuralBrasil_ = nullptr;
    QCheckBox* cbRuralExterior_ = nullptr;
    QCheckBox* cbRendaVariavel_ = nullptr;
    QCheckBox* cbTodasQuotas_ = nullptr;
    std::array<QCheckBox*, 6> quotas_{};
    // The part boxes of each model with the flag each one clears when unticked.
    using LimparParte = void (*)(SrVisible&);
    std::vector<std::pair<QCheckBox*, LimparParte>> partesCompleta_;
    std::vector<std::pair<QCheckBox*, LimparParte>> partesSimplificada_;
};
