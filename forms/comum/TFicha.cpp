#include "forms/comum/TFicha.h"

#include <QEvent>
#include <QFocusEvent>
#include <QPointer>
#include <QSignalBlocker>
#include <QTimer>

#include "forms/comum/IHospedeFicha.h"
#include "forms/comum/TGradeValores.h"
#include "model/erros/Excecoes.h"
#include "model/erros/TMsgErro.h"
#include "widgets/TEditMascara.h"
#include "widgets/TTratadorExcecoes.h"

TFicha::TFicha(const QString& titulo) : TFrameGenerico(titulo) {}

// The fields outlive this part of the object: their focus moves while the frame is destroyed
// must not reach the bindings.
TFicha::~TFicha()
{
    for (const TCampo& campo : campos_) {
        campo.Controle->removeEventFilter(this);
        for (QWidget* parte : campo.Controle->findChildren<QWidget*>()) parte->removeEventFilter(this);
    }
    campos_.clear();
}

void TFicha::Carregar(const IdDeclaracaoPtr& id)
{
    carregada_ = false;
    for (QWidget* controle : desabilitadosPelaFalha_) controle->setEnabled(true);
    desabilitadosPelaFalha_.clear();
    carregando_ = true;
    try {
        for (const TCampo& campo : campos_)
            if (campo.AoCarregar)
                campo.AoCarregar();
        CarregarFicha(id);
        carregando_ = false;
    } catch (...) {
        carregando_ = false;
        for (const TCampo& campo : campos_) {
            if (campo.Controle->isEnabled()) {
                campo.Controle->setEnabled(false);
                desabilitadosPelaFalha_.push_back(campo.Controle);
            }
        }
        throw;
    }
    carregada_ = true;
}

void TFicha::CarregarParaPendencia(const IdDeclaracaoPtr& id)
{
    pendencia_ = true;
    try {
        Carregar(id);
    } catch (...) {
        pendencia_ = false;
        throw;
    }
    pendencia_ = false;
}

void TFicha::CarregarPendencia(const IdDeclaracaoPtr& id, const Pendencia& pendencia)
{
    CarregarParaPendencia(id);
    FocarPendencia(pendencia.GetCampo());
}

void TFicha::FocarPendencia(const std::string& rotulo)
{
    if (rotulo.empty())
        return;
    for (const auto& [r, controle] : rotulos_) {
        if (r == rotulo) {
            SetControleFoco(controle());
            return;
        }
    }
    CampoPendenteNaoTratado();
}

void TFicha::FocarPendencia(TGradeValores& grade, const Pendencia& pendencia, int coluna)
{
    if (coluna == 0) {
        if (!pendencia.GetCampo().empty())
            CampoPendenteNaoTratado();
        coluna = grade.Area().PrimeiraColuna;
    }
    grade.Selecionar(coluna, pendencia.GetTipo());
    SetControleFoco(&grade);
}

QWidget* TFicha::ControleDoRotulo(const std::string& rotulo) const
{
    for (const auto& [r, controle] : rotulos_)
        if (r == rotulo)
            return controle();
    return nullptr;
}

void TFicha::Ativar(QWidget* pai, const IdDeclaracaoPtr& id)
{
    Reativar();
    TFrameGenerico::Ativar(pai, id);
}

void TFicha::AtivarPendencia(QWidget* pai, const IdDeclaracaoPtr& id, const Pendencia& pendencia)
{
    Reativar();
    TFrameGenerico::AtivarPendencia(pai, id, pendencia);
}

void TFicha::Reativar()
{
    ++geracao_;
    focoPendente_ = false;
    recusouAoVoltar_ = false;
    campoAtual_ = nullptr;
    confirmado_ = nullptr;
}

// A field whose exit was just refused is not checked again: the leave stays refused. A field
// not touched since it was entered or committed is not checked (one check per leave).
bool TFicha::ConfirmarEdicao()
{
    if (focoPendente_)
        return false;
    if (!campoAtual_ || confirmado_ == campoAtual_)
        return true;
    const bool aceito = SairDoCampo(campoAtual_);
    if (aceito)
        confirmado_ = campoAtual_;
    return aceito;
}

TCampo& TFicha::Vincular(TCampo campo)
{
    campo.Controle->installEventFilter(this);
    // A press on a part of the field (a drop-down's arrow or its list) may change it too.
    for (QWidget* parte : campo.Controle->findChildren<QWidget*>()) parte->installEventFilter(this);
    campos_.push_back(std::move(campo));
    TCampo& vinculado = campos_.back();
    QWidget* controle = vinculado.Controle;
    for (const std::string& rotulo : vinculado.Rotulos)
        RotuloPendencia(rotulo, [controle] { return controle; });
    return vinculado;
}

void TFicha::RotuloPendencia(const std::string& rotulo, std::function<QWidget*()> controle)
{
    rotulos_.emplace_back(rotulo, std::move(controle));
}

void TFicha::ExibirCampos()
{
    recusouAoVoltar_ = false;
    for (TCampo& campo : campos_) {
        if (!campo.Exibir)
            continue;
        const QSignalBlocker bloqueio(campo.Controle);
        campo.Exibir();
    }
}

void TFicha::Exibir(QWidget* controle)
{
    TCampo* campo = CampoDe(controle);
    if (!campo || !campo->Exibir)
        return;
    const QSignalBlocker bloqueio(controle);
    campo->Exibir();
}

bool TFicha::Tentar(const std::function<void()>& acao)
{
    try {
        acao();
        return true;
    } catch (const TRecusaInformada&) {
        return false;
    } catch (const EAvisoKiru& e) {
        TMsgErro::MostrarAviso(e.what());
        return true;
    } catch (const EKiruExcecao& e) {
        TMsgErro::MostrarErro(e.what());
    } catch (const std::exception& e) {
        TTratadorExcecoes::Tratar(e);
    }
    return false;
}

bool TFicha::SairDoCampo(QWidget* controle)
{
    TCampo* campo = CampoDe(controle);
    if (!campo || !campo->Gravar || !carregada_ || saindo_ || !isVisible())
        return true;
    saindo_ = true;
    bool alterado = true;  // a getter that fails (no record) is told by the exit itself
    try {
        alterado = !campo->Alterado || campo->Alterado();
    } catch (const std::exception&) {
    }
    const bool umaRecusa = voltando_ && !alterado && UmaRecusaAoVoltar();
    if (umaRecusa && recusouAoVoltar_) {
        saindo_ = false;
        return true;
    }
    bool mudou = true;
    bool aceito = Tentar([&] {
        if (campo->AvisoAoSair)
            campo->AvisoAoSair();
        if (campo->Mudou)
            mudou = campo->Mudou();
        if (mudou)
            campo->Gravar();
    });
    if (mudou || campo->SempreModificado)
        SetModificado(true);
    if (campo->Mudou && mudou && aceito) {
        // A value stored before its check: a failed check is told and skips the save (the field's
        // rule says whether the value stays stored), and what follows a change still runs.
        if (campo->Validar) {
            bool avisou = false;
            aceito = Tentar([&] {
                try {
                    campo->Validar();
                } catch (const EAvisoKiru&) {
                    avisou = true;
                    throw;
                }
            });
            aceito = aceito && !(avisou && campo->AvisoNaoSalva);
        }
        if (aceito && !campo->SemSalvar)
            aceito = Tentar([&] { SalvarCampo(); });
        if (campo->Depois)
            aceito = Tentar(campo->Depois) && aceito;
    }
    saindo_ = false;
    if (aceito)
        return true;
    recusouAoVoltar_ = recusouAoVoltar_ || umaRecusa;
    if (campo->AoErrar == TAoErrar::Restaurar)
        Tentar([&] { Exibir(controle); });
    // A value checked on every exit though the user left it as stored (the empty code of a record
    // just started) is told and lets the focus go: only a value typed is held.
    if (!alterado || campo->AoErrar == TAoErrar::Seguir)
        return true;
    // The value is typed again from the box's first position, whatever text it keeps.
    if (auto* mascarado = dynamic_cast<TEditMascara*>(controle))
        mascarado->Recusado();
    DevolverFoco(controle);
    return false;
}

void TFicha::DevolverFoco(QWidget* controle)
{
    if (focoPendente_)
        return;
    focoPendente_ = true;
    QPointer<QWidget> alvo(controle);
    const int geracao = geracao_;
    QTimer::singleShot(0, this, [this, alvo, geracao] {
        if (geracao != geracao_)
            return;
        focoPendente_ = false;
        if (!isVisible() || GetDesativando() || !FocarControle(alvo))
            return;
        campoAtual_ = alvo;
        confirmado_ = nullptr;  // it may still hold the refused text
    });
}

// The action runs once at a time (a dialog it opens may move the focus back here).
void TFicha::Entrar(QWidget* controle)
{
    TCampo* campo = CampoDe(controle);
    if (!campo || entrando_ || !isVisible() || GetDesativando())
        return;
    entrando_ = true;
    TTratadorExcecoes::Executar([&] { campo->AoEntrar(); });
    entrando_ = false;
}

void TFicha::DepoisDaCarga(std::function<void()> acao)
{
    QPointer<TFicha> ficha(this);
    const int geracao = geracao_;
    Hospede().PedirAcaoAdiada([ficha, geracao, acao = std::move(acao)] {
        if (ficha && ficha->geracao_ == geracao && ficha->isVisible() && !ficha->GetDesativando())
            acao();
    });
}

TCampo* TFicha::CampoDe(QObject* objeto)
{
    for (TCampo& campo : campos_)
        if (campo.Controle == objeto)
            return &campo;
    return nullptr;
}

namespace {

// Tab, Backtab, a click or a shortcut: the user enters the field. The focus coming back from a
// pop-up, a menu or another window finds the field as it was left, changed or not.
bool EntradaDoUsuario(Qt::FocusReason razao)
{
    return razao == Qt::TabFocusReason || razao == Qt::BacktabFocusReason || razao == Qt::MouseFocusReason ||
           razao == Qt::ShortcutFocusReason;
}

bool ParteDe(QObject* objeto, const QWidget* campo)
{
    for (; objeto; objeto = objeto->parent())
        if (objeto == campo)
            return true;
    return false;
}

} // namespace

bool TFicha::eventFilter(QObject* objeto, QEvent* evento)
{
    // A field the user just entered holds what is stored; typing, a click, a drop or a paste,
    // on the field or on a part of it, may change it.
    switch (evento->type()) {
    case QEvent::FocusIn:
        if (CampoDe(objeto) && EntradaDoUsuario(static_cast<QFocusEvent*>(evento)->reason()))
            confirmado_ = static_cast<QWidget*>(objeto);
        break;
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::Drop:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
        if (ParteDe(objeto, confirmado_))
            confirmado_ = nullptr;
        break;
    default:
        break;
    }
    if (evento->type() == QEvent::FocusIn && CampoDe(objeto)) {
        campoAtual_ = static_cast<QWidget*>(objeto);
        const Qt::FocusReason razao = static_cast<QFocusEvent*>(evento)->reason();
        // A field entered by Tab or a click ends a way back, from wherever the focus came.
        if (razao == Qt::TabFocusReason || razao == Qt::MouseFocusReason)
            recusouAoVoltar_ = false;
        // Going back (Backtab) passes the field without its action: an action that moves the focus
        // on (a chooser) would bring the user back where the key was pressed, every time.
        if (CampoDe(objeto)->AoEntrar && !entrando_ &&
            (razao == Qt::TabFocusReason || razao == Qt::MouseFocusReason))
            Entrar(campoAtual_);
    } else if (evento->type() == QEvent::FocusOut && CampoDe(objeto)) {
        const Qt::FocusReason razao = static_cast<QFocusEvent*>(evento)->reason();
        if (razao == Qt::TabFocusReason || razao == Qt::BacktabFocusReason || razao == Qt::MouseFocusReason) {
            if (campoAtual_ == objeto)
                campoAtual_ = nullptr;
            auto* controle = static_cast<QWidget*>(objeto);
            voltando_ = razao == Qt::BacktabFocusReason;
            if (!voltando_)
                recusouAoVoltar_ = false;
            TTratadorExcecoes::Executar([&] { SairDoCampo(controle); });
            voltando_ = false;
        }
    }
    return TFrameGenerico::eventFilter(objeto, evento);
}
