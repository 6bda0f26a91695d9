#include "forms/comum/TFrameGenerico.h"

#include <QLayout>

#include "forms/comum/IHospedeFicha.h"
#include "model/erros/Excecoes.h"
#include "model/fachada/IFachadaKIRU.h"
#include "model/util/TLog.h"
#include "widgets/TGUITools.h"
#include "widgets/TRegraLayout.h"

TFrameGenerico::TFrameGenerico(const QString& titulo) : QFrame(nullptr), titulo_(titulo)
{
    resize(443, 277);
    hide();
}

TFrameGenerico::~TFrameGenerico() = default;

void TFrameGenerico::CarregarPendencia(const IdDeclaracaoPtr& id, const Pendencia&)
{
    Carregar(id);
}

void TFrameGenerico::SetModificado(bool modificado)
{
    modificado_ = modificado;
}

void TFrameGenerico::Ativar(QWidget* pai, const IdDeclaracaoPtr& id)
{
    TLog::Gravar("Ativando " + titulo_.toStdString());
    TGUITools::OcuparPainel(*this, pai);
    SetModificado(false);
    desativando_ = false;
    id_ = id;
    TRegraLayout::Aplicar(this);
    show();
    Carregar(id);
    FocarControle();
}

void TFrameGenerico::AtivarPendencia(QWidget* pai, const IdDeclaracaoPtr& id, const Pendencia& pendencia)
{
    TGUITools::OcuparPainel(*this, pai);
    SetModificado(false);
    desativando_ = false;
    id_ = id;
    TRegraLayout::Aplicar(this);
    CarregarPendencia(id, pendencia);
    show();
    if (FocarControle())
        TLog::Gravar("Chamando " + controleFoco_->objectName().toStdString() + ".setFocus");
}

void TFrameGenerico::Desativar()
{
    ConfirmarEdicao();
    if (isAncestorOf(QWidget::focusWidget()))
        setFocus(Qt::OtherFocusReason);
    TLog::Gravar("Desativando " + titulo_.toStdString());
    desativando_ = true;
    if (modificado_)
        Salvar();
    Finalizar();
    hide();
}

void TFrameGenerico::SetControleFoco(QWidget* controle)
{
    controleFoco_ = controle;
}

IFachadaKIRU& TFrameGenerico::Fachada() const
{
    if (!fachada_)
        throw Ekiru("A ficha " + titulo_.toStdString() + " não foi ativada.");
    return *fachada_;
}

IHospedeFicha& TFrameGenerico::Hospede() const
{
    return hospede_ ? *hospede_ : IHospedeFicha::Nenhum();
}

void TFrameGenerico::CampoPendenteNaoTratado() const
{
    throw ECampoPendenteNaoTratado("O campo pendente especificado não foi tratado pela ficha: " +
                                   titulo_.toStdString());
}

bool TFrameGenerico::FocarControle()
{
    QWidget* controle = controleFoco_;
    if (!controle || !controle->isVisible() || !controle->isEnabled())
        return false;
    controle->setFocus(Qt::OtherFocusReason);
    return true;
}
