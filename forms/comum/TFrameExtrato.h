#pragma once
// The base of the sheets that show an imported statement (capital gains, foreign currency):
// a list page and an item page on a stack. The list is a TXStringGrid whose rows keep the
// index of their own item; "Abrir", Enter or a double click on a filled row shows that item
// over tab pages that can be disabled; "Sair" returns to the list; "Importar" runs the import
// of the statement's kind and reloads. Nothing is edited: Salvar writes nothing.
//
// A sheet declares its pages once (AdicionarPagina, Grupo, Campo, Grade) and fills them in
// MostrarItem; every value box and grid is cleared before an item is shown.

#include <functional>
#include <vector>

#include <QString>

#include "forms/comum/TFrameGenerico.h"

class QFormLayout;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTabBar;
class QVBoxLayout;
class TBevelLabel;
class TXStringGrid;

class TFrameExtrato : public TFrameGenerico {
    Q_OBJECT
public:
    // Import kinds of the import screens.
    enum TipoImportacao { ImportacaoGanhoCapital = 0, ImportacaoMoedaEstrangeira = 1 };

    TFrameExtrato(const QString& titulo, const QString& colunaLista, int tipoImportacao);

    void Carregar(const IdDeclaracaoPtr& id) override;
    void Salvar() override {}

    // Shows the item of the list row; a row without an item shows nothing.
    void AbrirLinha(int linha);
    void Sair();
    void Importar();
    bool MostrandoItem() const;
    // The tab shown; a disabled tab refuses the switch.
    bool IrParaAba(int aba);
    int AbaAtual() const;

    TXStringGrid* sgRelacao;
    QPushButton* btnImportar;
    QPushButton* btnAbrir;
    QPushButton* btnAjuda;
    QPushButton* btnSair;
    QLabel* lNumItem;
    QLabel* lDescItem;
    QTabBar* TabSet1;

    // Money as "1.234,56"; four decimals; a filled date as "dd/mm/yyyy", else blank.
    static QString Valor(double valor);
    static QString Valor4(double valor);
    static QString Data(double data);
    static QString CpfCnpj(const std::string& numero);
    static QString Texto(const std::string& texto);
    static QString SimNao(bool sim, const char* textoSim = "SIM");
    // The month's three letters (1 to 12).
    static QString NomeMesAbreviado(int mes);
    // The notice a statement sheet shows when it loads, only with the notices preference set.
    static void ExibirAviso(QWidget* pai, const QString& titulo, const QString& texto);

protected:
    // Notices shown before the list is loaded.
    virtual void AntesDeListar() {}
    // Adds one row per item, through AdicionarLinha, in the list's order.
    virtual void Listar(const IdDeclaracaoPtr& id) = 0;
    // Fills the pages with the item of the index given to AdicionarLinha.
    virtual void MostrarItem(int indice) = 0;

    void AdicionarLinha(int numero, const QString& texto, int indice);

    // Page building: a page per tab, titled groups of value boxes, panels that can hide, grids.
    QWidget* AdicionarPagina(const QString& aba);
    QWidget* Painel(QWidget* pai);
    QFormLayout* Grupo(QWidget* pai, const QString& titulo);
    TBevelLabel* Campo(QFormLayout* grupo, const QString& rotulo);
    TXStringGrid* Grade(QWidget* pai, int colunas, const QStringList& titulos);
    void HabilitarAba(int aba, bool habilitada);
    static void Mostrar(TBevelLabel* campo, const QString& texto);

    // The instalment grids of the foreign-currency statement.
    struct LinhaPrazo {
        double data;
        std::vector<double> valores;
    };
    static void PreencherPrazo(TXStringGrid& grade, const std::vector<LinhaPrazo>& linhas,
                               const std::vector<QString>& total, int colunasEmBrancoUltima);

private:
    void Limpar();

    int tipoImportacao_;
    QStackedWidget* paginas_;
    QStackedWidget* paginasItem_;
    std::vector<int> itemDaLinha_;
    std::vector<bool> abaHabilitada_;
    std::vector<TBevelLabel*> campos_;
    std::vector<TXStringGrid*> grades_;
};
