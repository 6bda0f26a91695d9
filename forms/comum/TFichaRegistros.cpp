/*
 * Runs a sheet over a list of records: a navigator, an optional order line, the record number, a
 * body for the fields and a search line. Every move of the navigator, the search or a Tab out of
 * the last field goes through Navegar, which commits the field being edited, saves a modified
 * sheet, moves and shows the new current record. Field bindings made through VincularRegistro hold
 * the list while a value is written and then accept the record, so a held new record joins the
 * list only once the field's step is over. Tab out of the last field, when its exit is accepted,
 * moves on to the next record or inserts one.
 */
#include "forms/comum/TFichaRegistros.h"

#include <algorithm>

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "model/comum/Ordem.h"
#include "model/erros/Excecoes.h"
#include "model/erros/TMsgErro.h"
#include "widgets/TGridBox.h"
#include "widgets/TKIRUNavigator.h"
#include "widgets/TTratadorExcecoes.h"
#include "widgets/TLayoutFluido.h"

TFichaRegistros::TFichaRegistros(const QString& titulo, TConfigRegistros config)
    : TFicha(titulo), config_(std::move(config))
{
    // Rows top to bottom: navigator, order (only with config_.Ordenar), header with number, corpo_
    // for the sheet's own fields, search (only with config_.Ordenar).
    auto* layout = new QVBoxLayout(this);

    auto* topo = new TLinhaFluida;
    auto* rotuloNavegador = new QLabel("Consulta/Atualização", this);
    KIRUNavigator1 = new TKIRUNavigator(this);
    KIRUNavigator1->setObjectName("KIRUNavigator1");
    KIRUNavigator1->SetVisibleButtons({TKIRUNavigator::nbFirst, TKIRUNavigator::nbPrior, TKIRUNavigator::nbNext,
                                       TKIRUNavigator::nbLast, TKIRUNavigator::nbInsert, TKIRUNavigator::nbDelete});
    KIRUNavigator1->SetHints(config_.Dicas);
    KIRUNavigator1->setFixedWidth(198);
    KIRUNavigator1->SetTabStop(true);
    topo->addWidget(rotuloNavegador);
    topo->addWidget(KIRUNavigator1);
    topo->addStretch();
    layout->addLayout(topo);
    // The order has a line of its own: beside the navigator it does not fit the sheet's width.
    if (config_.Ordenar) {
        auto* ordem = new TLinhaFluida;
        auto* rotuloOrdem = new QLabel(config_.RotuloOrdem, this);
        rotuloOrdem->setObjectName("lOrdem");
        ordem->addWidget(rotuloOrdem);
        rbNroitem = new QRadioButton("N° do Item", this);
        rbNroitem->setObjectName("rbNroitem");
        rbNroitem->setChecked(true);
        rbCodigo = new QRadioButton(config_.RotuloOrdemCodigo, this);
        rbCodigo->setObjectName("rbCodigo");
        ordem->addWidget(rbNroitem);
        ordem->addWidget(rbCodigo);
        ordem->addStretch();
        layout->addLayout(ordem);
        // A click stores the order chosen (gravar true) as well as applying it.
        for (QRadioButton* botao : {rbNroitem, rbCodigo})
            connect(botao, &QRadioButton::clicked, this, [this, botao] {
                TTratadorExcecoes::Executar([&] { AplicarOrdem(botao == rbNroitem, true); });
            });
    }

    auto* cabecalho = new TLinhaFluida;
    lCabecalho = new QLabel(config_.Cabecalho, this);
    lNumero = new QLabel(this);
    lNumero->setObjectName("lNumero");
    cabecalho->addWidget(lCabecalho);
    cabecalho->addWidget(lNumero);
    cabecalho->addStretch();
    layout->addLayout(cabecalho);

    corpo_ = new QVBoxLayout;
    layout->addLayout(corpo_);

    if (config_.Ordenar) {
        auto* pesquisa = new TLinhaFluida;
        pesquisa->addWidget(new QLabel("Pesquisar por ", this));
        lPesquisar = new QLabel(config_.PesquisaItem, this);
        ePesquisar = new QLineEdit("1", this);
        ePesquisar->setObjectName("ePesquisar");
        ePesquisar->setFixedWidth(60);
        gbPesquisa = new TGridBox(this);
        gbPesquisa->setObjectName("gbPesquisa");
        gbPesquisa->SetStyle(gsDropDownList);
        gbPesquisa->setMaxLength(2);
        gbPesquisa->hide();
        pesquisa->addWidget(lPesquisar);
        pesquisa->addWidget(ePesquisar);
        pesquisa->addWidget(gbPesquisa);
        pesquisa->addStretch();
        layout->addLayout(pesquisa);
        // textEdited fires only for what the user types, so ExibirPosicao's setText does not start
        // a search.
        connect(ePesquisar, &QLineEdit::textEdited, this,
                [this] { TTratadorExcecoes::Executar([this] { PesquisarItem(); }); });
        gbPesquisa->OnClickItem = [this](int linha, int, bool&) { PesquisarCodigo(linha); };
    }
    layout->addStretch();

    // Turns a step of IListaRegistros into a navigator handler; each step runs inside Navegar, so
    // the current field is committed and a modified record saved before the move.
    auto mover = [this](void (IListaRegistros::*passo)()) {
        return [this, passo] { Navegar([this, passo] { (Registros().*passo)(); }); };
    };
    KIRUNavigator1->BeforeBtnFirst = mover(&IListaRegistros::Primeiro);
    KIRUNavigator1->BeforeBtnPrior = mover(&IListaRegistros::Anterior);
    KIRUNavigator1->BeforeBtnNext = mover(&IListaRegistros::Proximo);
    KIRUNavigator1->BeforeBtnLast = mover(&IListaRegistros::Ultimo);
    KIRUNavigator1->BeforeBtnInsert = mover(&IListaRegistros::Inserir);
    // Delete is not wrapped by mover: Excluir asks first and only then navigates.
    KIRUNavigator1->BeforeBtnDelete = [this] { TTratadorExcecoes::Executar([this] { Excluir(); }); };
}

// campos_ keeps the fields in order for UltimoCampo; the navigator joins the tab chain at the one
// place config_.LugarNavegador names.
void TFichaRegistros::DefinirCampos(const std::vector<QWidget*>& campos)
{
    campos_ = campos;
    std::vector<QWidget*> cadeia;
    const auto navegador = [&](TLugarNavegador lugar) {
        if (config_.LugarNavegador == lugar)
            cadeia.push_back(KIRUNavigator1);
    };
    navegador(TLugarNavegador::Primeiro);
    if (rbNroitem)
        cadeia.insert(cadeia.end(), {rbNroitem, rbCodigo});
    navegador(TLugarNavegador::AposOrdem);
    cadeia.insert(cadeia.end(), campos.begin(), campos.end());
    navegador(TLugarNavegador::AposCampos);
    if (ePesquisar)
        cadeia.insert(cadeia.end(), {ePesquisar, gbPesquisa});
    // Out of a window the sheet's focus chain closes on itself, and Qt takes "after the last
    // field" for "before the first" and leaves it: the chain is laid from the sheet itself, where
    // a window opens it.
    const Qt::FocusPolicy politica = focusPolicy();
    setFocusPolicy(Qt::TabFocus);
    cadeia.insert(cadeia.begin(), this);
    // Each widget is chained to the one before it: for the sheet, the navigator and two fields the
    // links are sheet→navigator, navigator→first field, first field→second field.
    for (size_t i = 1; i < cadeia.size(); ++i) QWidget::setTabOrder(cadeia[i - 1], cadeia[i]);
    setFocusPolicy(politica);
}

TCampo& TFichaRegistros::VincularRegistro(TCampo campo)
{
    // With no current record nothing is written; an unchanged value sets aceito_, so a Tab out of
    // the last field counts as accepted and moves on.
    if (campo.Mudou) {
        // An unchanged exit is accepted as it is (a Tab out of the last field moves on).
        campo.Mudou = [this, mudou = std::move(campo.Mudou)] {
            if (!Registros().TemAtual())
                return false;
            const bool resultado = mudou();
            if (!resultado)
                aceito_ = true;
            return resultado;
        };
    }
    // A field stored before its check is accepted once the check passes (a warning passes); a
    // field that does not save by itself never commits the record. A held new record joins the
    // list only once the field's step is over: accepted, or refused with the value kept; a value
    // refused and taken back leaves it held as it was, so nothing counts it.
    const bool checarDepois = static_cast<bool>(campo.Validar);
    const bool semSalvar = campo.SemSalvar;
    // A field that does not save by itself only flags acceptance; any other accepts the record
    // (Aceitar).
    auto aceitar = [this, semSalvar] {
        if (semSalvar)
            aceito_ = true;
        else
            Aceitar();
    };
    // Runs a step with the list held: a warning releases it, accepts and is raised again, so
    // Tentar shows it and keeps the exit accepted; any other failure releases it, includes a new
    // record unless the field does not save, and is raised again.
    auto passo = [this, aceitar, semSalvar](const std::function<void()>& acao, bool aceitarAoFim) {
        Registros().Reter(true);
        try {
            acao();
        } catch (const EAvisoKiru&) {
            Registros().Reter(false);
            aceitar();
            throw;
        } catch (...) {
            Registros().Reter(false);
            if (!semSalvar)
                IncluirNovo();  // what stays stored after the refusal is kept
            throw;
        }
        Registros().Reter(false);
        if (aceitarAoFim)
            aceitar();
    };
    if (campo.Validar)
        campo.Validar = [this, passo, validar = std::move(campo.Validar)] {
            if (Registros().TemAtual())
                passo(validar, true);
        };
    if (campo.Gravar)
        campo.Gravar = [this, passo, checarDepois, gravar = std::move(campo.Gravar)] {
            if (Registros().TemAtual())
                passo(gravar, !checarDepois);
        };
    return Vincular(std::move(campo));
}

// aceito_ lets the Tab out of the last field move on; AposGravar runs after the new record is
// included.
void TFichaRegistros::Aceitar()
{
    aceito_ = true;
    IncluirNovo();
    AposGravar();
}

void TFichaRegistros::IncluirNovo()
{
    // The position is shown again only when Confirmar reports that it joined a record.
    if (Registros().Confirmar())
        ExibirPosicao();
}

void TFichaRegistros::CarregarFicha(const IdDeclaracaoPtr& id)
{
    tabUltimo_ = false;
    // Runs before CarregarRegistros so the record typed is kept by the reload.
    Registros().Confirmar();  // a reload while shown keeps a typed new record
    SetControleFoco(PrimeiroCampo());
    CarregarRegistros(id);
    // A list with no current record opens on a blank new one, so the fields always have a record
    // to write to.
    if (!Registros().TemAtual())
        Registros().Inserir();
    if (config_.Ordenar)
        AplicarOrdem(config_.LerOrdemItem(), false);
    Mostrar();
}

// Pending items are numbered in the order of the document: the walk is made in that order and
// the sheet's order is restored after it (the record found stays the current one).
void TFichaRegistros::CarregarPendencia(const IdDeclaracaoPtr& id, const Pendencia& pendencia)
{
    Carregar(id);
    if (config_.Ordenar && !porItem_)
        config_.Ordenar(Ordem::Documento);
    // The item's kind is taken as its number in the document's order.
    Registros().IrParaNumero(pendencia.GetTipo());
    if (config_.Ordenar && !porItem_)
        config_.Ordenar(Ordem::Codigo);
    Mostrar();
    SetControleFoco(ControlePendente(pendencia.GetCampo()));
}

QWidget* TFichaRegistros::ControlePendente(const std::string& rotulo)
{
    // An item with no label focuses the first field; an unknown label reports
    // CampoPendenteNaoTratado and gives nullptr.
    if (rotulo.empty())
        return PrimeiroCampo();
    QWidget* controle = ControleDoRotulo(rotulo);
    if (!controle)
        CampoPendenteNaoTratado();
    return controle;
}

void TFichaRegistros::Mostrar()
{
    if (Registros().TemAtual())
        ExibirRegistro();
    ExibirPosicao();
}

void TFichaRegistros::ExibirPosicao()
{
    const int numero = Registros().Numero();
    // A number of 0 or less shows nothing.
    const QString texto = numero > 0 ? QString::number(numero) : QString();
    lNumero->setText(texto);
    // Not touched while the user types in it, so the text typed stays.
    if (ePesquisar && !ePesquisar->hasFocus()) {
        const QSignalBlocker bloqueio(ePesquisar);
        // The edit takes as many digits as the largest of the count, the number and 1: 125 records
        // give a maximum length of 3.
        const int maior = std::max({Registros().Quantidade(), numero, 1});
        ePesquisar->setMaxLength(static_cast<int>(QString::number(maior).size()));
        ePesquisar->setText(texto);
    }
    ExibirTotais();
}

void TFichaRegistros::Navegar(const std::function<void()>& mover)
{
    // Any exception ends the move and goes to the application handler.
    TTratadorExcecoes::Executar([&] {
        tabUltimo_ = false;
        // A refused commit or a sheet that may not navigate stops before anything is saved or
        // moved.
        if (!ConfirmarEdicao() || !PodeNavegar())
            return;
        if (GetModificado()) {
            Registros().Salvar();
            SetModificado(false);
        }
        mover();
        Mostrar();
    });
}

void TFichaRegistros::Excluir()
{
    // Nothing happens with no current record, or with an empty list whose current record is not
    // new.
    if (!Registros().TemAtual() || (Registros().Quantidade() == 0 && !Registros().EhNovo()))
        return;
    if (TMsgErro::Confirmar(config_.PerguntaExcluir) != mrYes)
        return;
    Navegar([this] {
        Registros().Excluir();
        // The sheet is marked modified after the delete; Navegar's save ran before the move, so
        // the deletion waits for the next navigation or save.
        SetModificado(true);
    });
}

// Uses the order and search widgets, which the constructor builds only when config_.Ordenar is
// set.
void TFichaRegistros::AplicarOrdem(bool porItem, bool gravar)
{
    if (gravar)
        config_.GravarOrdemItem(porItem);
    porItem_ = porItem;
    rbNroitem->setChecked(porItem);
    rbCodigo->setChecked(!porItem);
    config_.Ordenar(porItem ? Ordem::Documento : Ordem::Codigo);
    // By item the header, the number and the number edit show; by code only the code box does.
    lCabecalho->setVisible(porItem);
    lNumero->setVisible(porItem);
    ePesquisar->setVisible(porItem);
    gbPesquisa->setVisible(!porItem);
    lPesquisar->setText(porItem ? config_.PesquisaItem : config_.PesquisaCodigo);
    Mostrar();
}

void TFichaRegistros::PesquisarItem()
{
    bool ok = false;
    // The typed number is one-based: "3" goes to position 2; text that is not a number or is out
    // of range moves nothing.
    const int posicao = ePesquisar->text().trimmed().toInt(&ok) - 1;
    if (ok && posicao >= 0 && posicao < Registros().Quantidade())
        Navegar([&] { Registros().IrPara(posicao); });
}

void TFichaRegistros::PesquisarCodigo(int linha)
{
    // The code is the first two characters of the row's first column.
    const std::string codigo = gbPesquisa->ObterTextoCelula(linha, 0).substr(0, 2);
    Navegar([&] {
        try {
            config_.ValidarCodigo(codigo);
            Registros().Localizar(codigo);
        } catch (const Ekiru& e) {
            TMsgErro::MostrarAtencao(e.what());
            DevolverFoco(gbPesquisa);
        }
    });
}

void TFichaRegistros::Salvar()
{
    // While the sheet is being left, a new record not yet included is dropped before the save.
    if (GetDesativando())
        Registros().DescartarNovo();
    Registros().Salvar();
    SetModificado(false);
}

void TFichaRegistros::Finalizar()
{
    Registros().Finalizar();
}

void TFichaRegistros::ProcessarTab()
{
    // Only after a Tab out of the last field whose exit was accepted.
    if (!tabUltimo_)
        return;
    Navegar([this] {
        if (Registros().TemProximo())
            Registros().Proximo();
        else
            Registros().Inserir();
    });
    // The first field takes the focus once the move was tried.
    FocarControle(PrimeiroCampo());
}

QWidget* TFichaRegistros::UltimoCampo() const
{
    // The last field, in DefinirCampos order, that is enabled and visible within the sheet;
    // nullptr when none is.
    for (auto campo = campos_.rbegin(); campo != campos_.rend(); ++campo)
        if ((*campo)->isEnabled() && (*campo)->isVisibleTo(this))
            return *campo;
    return nullptr;
}

bool TFichaRegistros::eventFilter(QObject* objeto, QEvent* evento)
{
    // A Tab out of the last field clears aceito_, runs the exit, and keeps in tabUltimo_ whether
    // the exit accepted the value, which ProcessarTab reads.
    if (evento->type() == QEvent::FocusOut && objeto == UltimoCampo() &&
        static_cast<QFocusEvent*>(evento)->reason() == Qt::TabFocusReason) {
        aceito_ = false;
        const bool resultado = TFicha::eventFilter(objeto, evento);
        tabUltimo_ = aceito_;
        return resultado;
    }
    return TFicha::eventFilter(objeto, evento);
}
