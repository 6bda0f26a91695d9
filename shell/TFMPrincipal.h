#pragma once
// The program's main window: every command starts here (menus, tool bar, shortcuts), it holds
// the open declaration (at most one), the sheet area and the slots for the sheet tree and the
// pendency panel, the keyboard rules shared by all sheets and the application-wide exception
// handler.
//
// Commands live in one table (TFMPrincipalComandos.cpp): a command whose feature is not built
// yet is shown but stays disabled; each one is reached by its name through Acao(). The sheet
// area is in TFMPrincipalFichas.cpp, the exchange and print commands in
// TFMPrincipalIntercambio.cpp, the keyboard rules in TFMPrincipalTeclado.cpp.

#include <QMainWindow>
#include <QPointer>

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "forms/comum/IHospedeFicha.h"
#include "forms/comum/TFrameGenerico.h"
#include "forms/pendencias/IMostraCampos.h"
#include "model/comum/IdDeclaracao.h"
#include "widgets/TRotuloCortado.h"

class IFachadaKIRU;
class QAction;
class QMenu;
class QScrollArea;
class QSplitter;
class QToolButton;

class TArvoreFichas;
class TIni;
class TInstanciaUnica;

class TFMPrincipal : public QMainWindow, public IMostraCampos, public IHospedeFicha {
    Q_OBJECT

public:
    // The window reads and writes through the facade it is given and hands it to what it opens.
    explicit TFMPrincipal(std::shared_ptr<IFachadaKIRU> fachada, QWidget* parent = nullptr);
    ~TFMPrincipal() override;

    // ---- commands
    QAction* Acao(const QString& nome) const;
    const std::vector<QAction*>& Acoes() const { return acoes_; }
    // Whether the command's feature is built (a command not built is never enabled).
    static bool ComandoConstruido(const QString& nome);
    QMenu* MenuPreenchimento() const { return mnPreenchimento_; }
    QMenu* MenuFichas() const { return mnFichas_; }
    QToolButton* Botao(const QString& nome) const;

    // ---- the open declaration
    const IdDeclaracaoPtr& GetDeclaracaoAberta() const { return declaracaoAberta_; }
    // Closes the open declaration (leaving its sheet, which saves what changed) and opens the
    // given one; null leaves none open.
    void SetDeclaracaoAberta(const IdDeclaracaoPtr& id);
    void AtualizarEstado();
    void AtualizarMenusDeclaracoes();
    void AjustarMenus();
    // Width above 0 sets the tree's width and shows it, 0 shows it with its width, below 0 hides.
    void MostrarArvore(int largura);
    void MostrarPainelPendencias(int altura);

    // ---- slots for the sheet host
    QWidget* PainelArvore() const { return painelArvore_; }
    QWidget* PainelPendencias() const { return painelPendencias_; }
    QScrollArea* AreaFichas() const { return areaFichas_; }
    TRotuloCortado* PainelTitulo() const { return painelTitulo_; }
    TFrameGenerico* FichaAtual() const { return fichaAtual_; }
    // Leaves the sheet shown (when another) and shows the given one in the sheet area.
    void ColocarFicha(TFrameGenerico* ficha);

    // ---- the sheet tree and the pending items
    TArvoreFichas* Arvore() const { return arvore_; }
    // F5: the pending items of the open declaration, in their window or in the panel.
    void VerificarPendencias();
    // Opens the pending item's sheet at its field; another declaration's item opens nothing.
    void MostrarCampo(const IdDeclaracaoPtr& id, const Pendencia& pendencia) override;
    // ---- what the sheets ask of their host
    void AtualizarPendencias() override;
    bool LadoExterior() const override;
    void MostrarAjuda(int contexto) override;
    // Runs the action once the current event is over, inside the exception guard.
    void PedirAcaoAdiada(std::function<void()> acao) override;

    // ---- commands (also run by the menus and the tool bar)
    void Nova();
    void Abrir();
    void Fechar();
    void Excluir();
    void ConverterDeclaracao() override;
    void GravarEntrega();
    void TransmitirInternet();
    void ImportarAnterior();
    // The monthly-tax import, asked for even when the information screens are off.
    void ImportarCarneLeao();
    void GravarCopia();
    void RestaurarCopia();
    void AlternarArvore();
    // The close-first rule: true when no declaration is open or the user let it be closed.
    bool FecharPrimeiro(const std::string& acao);
    // The main window's activation: refreshes the sheet shown and the declaration commands.
    void AtualizarAtivacao();
    // Another start asked for the window: it comes to the front, a minimized one in the state it
    // had before (maximized or not).
    void TrazerAFrente();
    // Another start on the guard's data folder brings this window to the front while it lives.
    void AtenderOutrasPartidas(TInstanciaUnica& instancia);

    // The application-wide exception handler.
    void TratarExcecao(const std::exception& e);
    // Which large-balance question a balance asks: 1 tax to pay, -1 refund, 0 none.
    static int PerguntaSaldoElevado(double saldo);
    // What the window does on a screen of this (logical) size.
    struct RegraTela {
        bool mostrarArvore;
        bool maximizar;
        bool avisar;
    };
    static RegraTela RegraDaTela(const QSize& area);

    // True once a damaged table file has ended the run (the event loop is left or never entered).
    bool Terminando() const { return terminando_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    // Shows the sheet of the given title; false when there is none (the sheet host adds it).
    virtual bool IrParaFicha(const QString& titulo);
    // Builds the sheet tree of the declaration just opened.
    virtual void CriarFichas();
    // Frees the open declaration's sheets (the sheet host adds the tree's).
    virtual void LiberarFichas();

private:
    // Runs the action with the sheet left (saving what changed), then shows the sheet again so
    // that it shows what the action did; without a sheet it only runs the action.
    void ForaDaFicha(TFrameGenerico* ficha, const std::function<void()>& acao);
    void CriarComandos();
    void ConectarImpressao();
    void ConectarImportacoes();
    void CriarMenus();
    void CriarBarras();
    void CriarPaineis();
    void CriarArvore();
    // The command runs inside the exception guard, after the field being edited is written.
    void Conectar(const QString& nome, void (TFMPrincipal::*metodo)());
    void Conectar(const QString& nome, std::function<void()> comando);
    void Habilitar(const QString& nome, bool habilitado);
    void Exibir(const QString& nome, bool visivel);
    // Closes the open declaration without leaving (saving) its sheet: after a store failure.
    void FecharSemSalvar();
    void AplicarRegraTela();
    bool TeclaPrevia(QWidget* alvo, QKeyEvent* tecla);
    bool EhDestaJanela(const QObject* objeto) const;

    std::shared_ptr<IFachadaKIRU> fachada_;
    TIni* ini_ = nullptr;
    IdDeclaracaoPtr declaracaoAberta_;
    QPointer<TFrameGenerico> fichaAtual_;
    bool confirmarSaldo_ = true;
    bool tratando_ = false;
    bool terminando_ = false;

    std::vector<QAction*> acoes_;
    QMenu* mnPreenchimento_ = nullptr;
    QMenu* mnFichas_ = nullptr;
    QMenu* mnImprimir_ = nullptr;
    QMenu* popupImprimir_ = nullptr;

    QWidget* fundo_ = nullptr;
    QWidget* areaDeclaracao_ = nullptr;
    QSplitter* divisor_ = nullptr;
    QWidget* painelArvore_ = nullptr;
    TRotuloCortado* painelTitulo_ = nullptr;
    QScrollArea* areaFichas_ = nullptr;
    QWidget* painelPendencias_ = nullptr;
    TArvoreFichas* arvore_ = nullptr;
    int larguraArvore_ = 169;
};
