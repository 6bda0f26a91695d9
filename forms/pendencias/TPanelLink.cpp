#include "forms/pendencias/TPanelLink.h"

#include "widgets/TTextoQt.h"
#include "forms/pendencias/TLabelLink.h"
#include "model/erros/TMsgErro.h"
#include "widgets/TTratadorExcecoes.h"

TPanelLink::TPanelLink(QWidget* parent) : QScrollArea(parent), conteudo_(new QWidget)
{
    setFrameShape(QFrame::NoFrame);
    QPalette paleta = conteudo_->palette();
    paleta.setColor(QPalette::Window, Qt::white);
    conteudo_->setPalette(paleta);
    conteudo_->setAutoFillBackground(true);
    setWidget(conteudo_);
    setWidgetResizable(false);
    Limpar();
}

void TPanelLink::AdicionarLinha(const QString& texto, int imagem, const Pendencia* pendencia)
{
    auto* linha = new TLabelLink(conteudo_);
    linhas_.emplace_back(texto, linha);
    const int altura = 18 * ((static_cast<int>(texto.size()) + 109) / 110);
    linha->setFixedHeight(altura);
    connect(linha, &TLabelLink::Clicado, this,
            [this](TLabelLink* l) { TTratadorExcecoes::Executar([&] { ClicarLinha(l); }); });
    linha->SetPendencia(pendencia);
    linha->SetImagem(imagem);
    linha->SetTexto(texto);
    linha->setGeometry(0, proximaPosicao_, std::max(viewport()->width(), 400), altura);
    linha->show();
    proximaPosicao_ += altura;
    conteudo_->resize(std::max(viewport()->width(), 400), proximaPosicao_);
}

void TPanelLink::Limpar()
{
    for (auto& [texto, linha] : linhas_) delete linha;
    linhas_.clear();
    erros_ = 0;
    avisos_ = 0;
    proximaPosicao_ = 18;
    conteudo_->resize(std::max(viewport()->width(), 400), 0);
}

void TPanelLink::Preencher(const ListaPendencias& pendencias)
{
    Limpar();
    std::string tituloAnterior;
    for (const Pendencia& pendencia : pendencias) {
        if (pendencia.GetFicha() != tituloAnterior) {
            tituloAnterior = pendencia.GetFicha();
            AdicionarLinha(Q(tituloAnterior), -1, nullptr);
        }
        if (pendencia.GetErro())
            ++erros_;
        else
            ++avisos_;
        AdicionarLinha(Q(TMsgErro::FmtMsgErr(pendencia.GetMensagem())), pendencia.GetErro() ? 1 : 0, &pendencia);
    }
}

void TPanelLink::ClicarLinha(TLabelLink* linha)
{
    if (linha->Ligado() && OnClicarPendencia)
        OnClicarPendencia(linha);
}
