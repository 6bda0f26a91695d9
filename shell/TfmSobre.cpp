/*
 * Builds the About box and runs its two animations. Timer 1 ticks every 30 ms and calls Tique,
 * which dispatches on fase_. Mistura blends the displayed picture toward alvo_, Pausa holds it,
 * Montagem flies 2 x 2 blocks of the flag onto a backdrop, Onda waves the flag, and Desbotamento
 * fades to white before Mistura starts again. All drawing goes into mostrada_, which the event
 * filter paints on the animacao_ widget. A click on that widget toggles the credits panel, whose
 * label strip timer 2 scrolls upward every 35 ms while it is shown.
 */
#include "shell/TfmSobre.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

#include "widgets/TDialogos.h"
#include "widgets/TIcones.h"

namespace {

// Every picture here, and the animacao_ widget, has this size; PorComponente, the block grid and
// the fixed pixel reads depend on all images sharing it.
constexpr int kLargura = 162;
constexpr int kAltura = 128;

QImage Vazia(QColor cor)
{
    // RGB32 lets PorComponente read each scan line directly as an array of QRgb.
    QImage imagem(kLargura, kAltura, QImage::Format_RGB32);
    imagem.fill(cor);
    return imagem;
}

// The flag: green field, yellow lozenge, blue disc with a white band.
QImage DesenharBandeira()
{
    QImage imagem = Vazia(QColor(240, 240, 240));
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect campo(11, 14, 140, 98);
    p.fillRect(campo, QColor(0, 150, 60));
    // The lozenge's corners sit 8 px inside the green field, at the mid-points of its sides; the
    // half-pixel offsets centre it on the field while antialiasing is on.
    const QPointF losango[] = {{campo.center().x() + 0.5, campo.top() + 8.0}, {campo.right() - 8.0, campo.center().y() + 0.5},
                               {campo.center().x() + 0.5, campo.bottom() - 8.0}, {campo.left() + 8.0, campo.center().y() + 0.5}};
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 215, 0));
    p.drawPolygon(losango, 4);
    p.setBrush(QColor(20, 40, 130));
    p.drawEllipse(campo.center() + QPointF(0.5, 0.5), 24, 24);
    p.setPen(QPen(QColor(250, 250, 250), 3));
    p.drawArc(QRectF(campo.center().x() - 30, campo.center().y() - 14, 60, 50), 40 * 16, 100 * 16);
    return imagem;
}

// The program's own icon on a navy ground.
QImage DesenharLogo()
{
    QImage imagem = Vazia(QColor(20, 40, 110));
    QPainter p(&imagem);
    const QPixmap icone = TIcones::Programa(96);
    // The 96 px icon is centred: (162 - 96) / 2 = 33 across and (128 - 96) / 2 = 16 down.
    p.drawPixmap((kLargura - icone.width()) / 2, (kAltura - icone.height()) / 2, icone);
    return imagem;
}

// Moves one component a twelfth of the way toward its target, at least 1 and never past it. From
// 255 toward 20 the difference is -235, the step is 235 / 12 = 19, and the result is 236. Within
// 12 of the target the step is always 1.
int Aproximar(int atual, int alvo)
{
    const int diferenca = alvo - atual;
    if (diferenca == 0)
        return atual;
    const int passo = std::max(1, std::abs(diferenca) / 12);
    return diferenca > 0 ? std::min(alvo, atual + passo) : std::max(alvo, atual - passo);
}

// Each colour component of the picture becomes f(component, the target's component).
void PorComponente(QImage& imagem, const QImage& alvo, int (*f)(int, int))
{
    for (int y = 0; y < kAltura; ++y) {
        auto* linha = reinterpret_cast<QRgb*>(imagem.scanLine(y));
        const auto* destino = reinterpret_cast<const QRgb*>(alvo.constScanLine(y));
        for (int x = 0; x < kLargura; ++x)
            linha[x] = qRgb(f(qRed(linha[x]), qRed(destino[x])), f(qGreen(linha[x]), qGreen(destino[x])),
                            f(qBlue(linha[x]), qBlue(destino[x])));
    }
}

// A colour read as one number, blue in the high byte, red in the low one.
unsigned ValorCor(QRgb cor) { return (unsigned(qBlue(cor)) << 16) | (unsigned(qGreen(cor)) << 8) | unsigned(qRed(cor)); }

// Returns the font and passes the colour back through cor. Style 4, and any number not listed,
// falls to the default: red at 16 px.
QFont EstiloCredito(int estilo, QColor& cor)
{
    QFont fonte(QStringLiteral("Liberation Sans"));
    fonte.setBold(true);
    switch (estilo) {
    case 1: cor = QColor(0, 128, 128); fonte.setPixelSize(24); break;
    case 2: cor = Qt::black; fonte.setPixelSize(16); break;
    case 3: cor = QColor(0, 0, 128); fonte.setPixelSize(15); break;
    case 5: cor = QColor(0, 0, 128); fonte.setPixelSize(13); break;
    default: cor = Qt::red; fonte.setPixelSize(16); break;
    }
    return fonte;
}

} // namespace

// The first line is replaced in CriarCreditos, and the empty strings become blank spacer lines.
std::vector<QString> TfmSobre::LinhasCreditos()
{
    return {QStringLiteral("<F1>KIRU2005"),
            QStringLiteral("<F2>Declaração de Ajuste Anual"),
            QStringLiteral("<F5>Exercício 2005 - Ano-calendário 2004"),
            QString(),
            QStringLiteral("<F3>Desenvolvimento"),
            QStringLiteral("<F5>Equipe do KIRU2005"),
            QString(),
            QStringLiteral("<F3>Programa para Linux"),
            QStringLiteral("<F5>C++ e Qt"),
            QString(),
            QStringLiteral("<F4>Obrigado por usar o programa!")};
}

TfmSobre::TfmSobre(const QString& versao, QWidget* parent) : QDialog(parent)
{
    setObjectName("fmSobre");
    TDialogos::Preparar(this, QStringLiteral("Sobre o KIRU 2005"), 625, 347, 0);
    // The fixed size keeps the absolute geometries set below in place.
    setFixedSize(625, 347);

    auto* painel = new QFrame(this);
    painel->setGeometry(8, 8, 609, 290);
    painel->setFrameShape(QFrame::StyledPanel);

    auto* programa = new QLabel(QStringLiteral("KIRU2005"), painel);
    QFont grande(QStringLiteral("Liberation Sans"));
    grande.setBold(true);
    grande.setPixelSize(40);
    programa->setFont(grande);
    programa->setStyleSheet(QStringLiteral("color: #800000"));
    programa->setGeometry(12, 20, 260, 60);

    auto azul = [painel](const QString& texto, int y, int tamanho) {
        auto* rotulo = new QLabel(texto, painel);
        QFont fonte(QStringLiteral("Liberation Sans"));
        fonte.setBold(true);
        fonte.setPixelSize(tamanho);
        rotulo->setFont(fonte);
        rotulo->setStyleSheet(QStringLiteral("color: #000080"));
        // Tall enough for the text and clear of the next line.
        rotulo->setGeometry(290, y, 310, tamanho + 8);
        return rotulo;
    };
    azul(QStringLiteral("Fiscora"), 16, 16);
    azul(QStringLiteral("KLT - Imposto de Renda Pessoa Física"), 40, 14);
    azul(QStringLiteral("Programa KIRU2005"), 72, 14)->setObjectName("LbPrograma");
    auto* bloco = new QLabel(QStringLiteral("Declaração de Ajuste Anual\nExercício 2005 - Ano-calendário 2004"), painel);
    QFont negrito = bloco->font();
    negrito.setBold(true);
    bloco->setFont(negrito);
    bloco->setGeometry(290, 100, 310, 60);
    auto* rotuloVersao = new QLabel(QStringLiteral("Versão ") + versao, painel);
    rotuloVersao->setObjectName("LbVersao");
    rotuloVersao->setGeometry(290, 250, 200, 24);

    // The widget paints nothing itself; the event filter draws mostrada_ on it and takes its
    // clicks.
    animacao_ = new QWidget(painel);
    animacao_->setObjectName("PbAnimacao");
    animacao_->setGeometry(12, 150, kLargura, kAltura);
    animacao_->setCursor(Qt::PointingHandCursor);
    animacao_->installEventFilter(this);

    creditos_ = new QFrame(painel);
    creditos_->setObjectName("PanCreditos");
    // The panel covers the right side of the inner frame and stays hidden until the picture is
    // clicked. Auto-fill gives it an opaque background over the labels beneath it.
    creditos_->setGeometry(160, -5 + 0, 444, 295);
    creditos_->setAutoFillBackground(true);
    creditos_->setFrameShape(QFrame::Box);
    creditos_->hide();
    nomes_ = new QWidget(creditos_);
    nomes_->setObjectName("PanNomes");
    // nomes_ is the strip that scrolls inside creditos_; CriarCreditos fills it and sets its
    // height.
    CriarCreditos();

    auto* ok = TDialogos::Botao(this, QStringLiteral("&OK"), QStringLiteral("btOK"));
    ok->setDefault(true);
    ok->setGeometry(530, 308, 87, 28);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    bandeira_ = DesenharBandeira();
    logo_ = DesenharLogo();
    // The first blend goes from white toward the logo, because alvo_ starts as logo_.
    mostrada_ = Vazia(Qt::white);
    alvo_ = logo_;
    IniciarFase(Fase::Mistura);

    timer1_ = new QTimer(this);
    timer1_->setInterval(30);
    connect(timer1_, &QTimer::timeout, this, &TfmSobre::Tique);
    timer1_->start();
    timer2_ = new QTimer(this);
    timer2_->setInterval(35);
    // timer2_ is not started here; AlternarCreditos starts and stops it together with the panel.
    connect(timer2_, &QTimer::timeout, this, &TfmSobre::RolarCreditos);
}

TfmSobre::~TfmSobre() = default;

void TfmSobre::Exibir(QWidget* dono, const QString& versao)
{
    TfmSobre caixa(versao, dono);
    caixa.exec();
}

void TfmSobre::CriarCreditos()
{
    const int altura = creditos_->height();
    // A blank widget one panel tall heads the strip, and the first label starts at y = altura. At
    // the starting offset the credits therefore begin below the visible area and scroll in from
    // the bottom.
    auto* espaco = new QWidget(nomes_);
    espaco->setGeometry(0, 0, creditos_->width(), altura);
    int y = altura;
    std::vector<QString> linhas = LinhasCreditos();
    if (!linhas.empty())
        linhas.front() = QStringLiteral("<F1>Programa KIRU2005");
    for (const QString& linha : linhas) {
        int estilo = 4;
        QString texto = linha;
        // A tag is four characters. For "<F3>Desenvolvimento", mid(1, 2) is "F3", giving style 3,
        // and the text from index 4 is "Desenvolvimento". F4, unknown tags and untagged lines keep
        // style 4.
        if (linha.startsWith('<')) {
            estilo = linha.mid(1, 2) == QLatin1String("F1") ? 1
                     : linha.mid(1, 2) == QLatin1String("F2") ? 2
                     : linha.mid(1, 2) == QLatin1String("F3") ? 3
                     : linha.mid(1, 2) == QLatin1String("F5") ? 5
                                                               : 4;
            texto = linha.mid(4);
        }
        auto* rotulo = new QLabel(texto, nomes_);
        QColor cor;
        rotulo->setFont(EstiloCredito(estilo, cor));
        QPalette paleta = rotulo->palette();
        paleta.setColor(QPalette::WindowText, cor);
        rotulo->setPalette(paleta);
        rotulo->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // Labels are stacked without gaps, each as tall as its size hint, so y ends at the strip's
        // total height.
        const int h = rotulo->sizeHint().height();
        rotulo->setGeometry(0, y, creditos_->width(), h);
        y += h;
    }
    nomes_->setGeometry(0, 1, creditos_->width(), y);
}

void TfmSobre::AlternarCreditos()
{
    if (creditos_->isHidden()) {
        creditos_->show();
        creditos_->raise();
        timer2_->start();
    } else {
        creditos_->hide();
        timer2_->stop();
        // Hiding puts the strip back at its start, so the next show scrolls from the beginning.
        nomes_->move(0, 1);
    }
}

void TfmSobre::RolarCreditos()
{
    // The strip moves one pixel per timer-2 tick. Once its top is more than its own height plus 15
    // px above the panel, it returns to y = 1 and the credits loop.
    nomes_->move(0, nomes_->y() - 1);
    if (nomes_->y() < -(nomes_->height() + 15))
        nomes_->move(0, 1);
}

bool TfmSobre::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == animacao_) {
        if (evento->type() == QEvent::Paint) {
            QPainter p(animacao_);
            p.drawImage(0, 0, mostrada_);
            // Returning true stops the widget's own handling of these events.
            return true;
        }
        if (evento->type() == QEvent::MouseButtonRelease) {
            AlternarCreditos();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void TfmSobre::IniciarFase(Fase fase)
{
    fase_ = fase;
    tiques_ = 0;
    if (fase == Fase::Montagem) {
        // Montagem draws over a copy of the backdrop that Misturar left in mostrada_; Montar
        // restores mostrada_ from this copy on every tick.
        trabalho_ = mostrada_;
        // Blocks start scattered, always from the same places.
        QRandomGenerator sorteio(2005);
        blocos_.clear();
        // There is one block per 2 x 2 cell, 81 x 64 = 5184 blocks. Each starts somewhere from one
        // picture size before to two sizes after the picture on each axis, so only about one in
        // nine starts inside it.
        for (int y = 0; y < kAltura; y += 2)
            for (int x = 0; x < kLargura; x += 2)
                blocos_.push_back({QPointF(sorteio.bounded(-kLargura, 2 * kLargura), sorteio.bounded(-kAltura, 2 * kAltura)),
                                   QPoint(x, y)});
    } else if (fase == Fase::Onda) {
        // Onda restarts with a flat flag and a rising amplitude.
        fasOnda_ = 0;
        amplitude_ = 0;
        subindo_ = true;
    }
}

void TfmSobre::Tique()
{
    // contador_ runs across phases and sets the slower pace of Misturar and Desbotar; tiques_
    // restarts with each phase and is checked against MaximoTiques.
    ++contador_;
    ++tiques_;
    switch (fase_) {
    case Fase::Mistura: Misturar(); break;
    case Fase::Pausa:
        if (tiques_ >= 100)
            IniciarFase(Fase::Montagem);
        break;
    case Fase::Montagem: Montar(); break;
    case Fase::Onda: Ondular(); break;
    case Fase::Desbotamento: Desbotar(); break;
    }
    // The picture is repainted on every tick, Pausa included.
    animacao_->update();
}

void TfmSobre::Misturar()
{
    // Blends only on every fourth tick, about once every 120 ms.
    if (contador_ % 4 != 0)
        return;
    PorComponente(mostrada_, alvo_, Aproximar);
    // Ends on the top-left pixel, or when the picture cannot move any more.
    if (qRed(mostrada_.pixel(0, 0)) <= 192 || mostrada_ == alvo_ || tiques_ >= MaximoTiques) {
        // Paints the backdrop for Montagem: pale yellow with a green triangle over the upper-left
        // half. Pausa is set here directly, not through IniciarFase, which is enough because Pausa
        // keeps no other state.
        QPainter p(&mostrada_);
        p.setPen(Qt::NoPen);
        p.fillRect(mostrada_.rect(), QColor(255, 255, 200));
        p.setBrush(QColor(200, 240, 200));
        const QPointF triangulo[] = {{0, 0}, {double(kLargura), 0}, {0, double(kAltura)}};
        p.drawPolygon(triangulo, 3);
        fase_ = Fase::Pausa;
        tiques_ = 0;
    }
}

void TfmSobre::Montar()
{
    // Each frame starts from the clean backdrop, so moving blocks leave no trail.
    mostrada_ = trabalho_;
    bool moveu = false;
    for (Bloco& b : blocos_) {
        if (!b.parado) {
            const QPointF falta = QPointF(b.destino) - b.posicao;
            // A block within 0.1 px snaps to its cell and is marked parado; after that it is only
            // drawn.
            if (std::hypot(falta.x(), falta.y()) <= 0.1) {
                b.posicao = b.destino;
                b.parado = true;
            } else {
                // A fixed part of the way, never less than a tenth of a pixel: blocks always arrive.
                const double distancia = std::hypot(falta.x(), falta.y());
                // For example, 10 px away the step is 1.5 px; below about 0.67 px the 0.1 floor
                // takes over. The min with distancia keeps the last step from overshooting.
                const double passo = std::max(0.1, distancia * 0.15);
                b.posicao += falta * (std::min(passo, distancia) / distancia);
                moveu = true;
            }
        }
        // Stopped blocks are drawn too, on every tick.
        for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx) {
                const QRgb cor = bandeira_.pixel(b.destino.x() + dx, b.destino.y() + dy);
                // Flag pixels whose ValorCor reaches this value are skipped and leave the backdrop
                // visible.
                if (ValorCor(cor) >= 15790320u)
                    continue;
                const int x = int(std::lround(b.posicao.x())) + dx;
                const int y = int(std::lround(b.posicao.y())) + dy;
                // Positions outside the picture are dropped, so blocks still far away are not
                // drawn.
                if (x >= 0 && y >= 0 && x < kLargura && y < kAltura)
                    mostrada_.setPixel(x, y, cor);
            }
    }
    // Onda starts once no block moved during a tick, or when the cap is reached.
    if (!moveu || tiques_ >= MaximoTiques)
        IniciarFase(Fase::Onda);
}

void TfmSobre::Ondular()
{
    // The phase grows 0.07 per tick, which makes the wave travel. The amplitude rises 0.1 per tick
    // until it reaches 7, about 70 ticks, then falls back.
    fasOnda_ += 0.07;
    amplitude_ += subindo_ ? 0.1 : -0.1;
    if (amplitude_ >= 7)
        subindo_ = false;
    mostrada_.fill(QColor(255, 255, 200));
    for (int x = 0; x < kLargura; ++x) {
        // Each column gets its own offset along the sine, 0.04 rad apart, so the flag bends. Row y
        // shows source row y - desvio: with desvio 3, row 10 shows row 7. Rows with no source keep
        // the backdrop.
        const int desvio = int(std::lround(amplitude_ * std::sin(fasOnda_ + x * 0.04)));
        for (int y = 0; y < kAltura; ++y) {
            const int origem = y - desvio;
            if (origem >= 0 && origem < kAltura) {
                const QRgb cor = bandeira_.pixel(x, origem);
                if (ValorCor(cor) < 15790320u)
                    mostrada_.setPixel(x, y, cor);
            }
        }
    }
    // The amplitude drops below zero after about 140 ticks in all, and the target becomes black
    // for Desbotar.
    if (amplitude_ < 0 || tiques_ >= MaximoTiques) {
        alvo_ = Vazia(Qt::black);
        IniciarFase(Fase::Desbotamento);
    }
}

void TfmSobre::Desbotar()
{
    // Fades only on every fifth tick.
    if (contador_ % 5 != 0)
        return;
    // The target only sets the step size, and components only rise. With a black target the step
    // is 255 / 32 = 7, so a component at 233 goes to 240 and then snaps to 255.
    auto subir = [](int atual, int alvo) {
        // At least one step, so a white target cannot stall the fade.
        const int novo = atual + std::max(1, (255 - alvo) / 32);
        return novo >= 240 ? 255 : novo;
    };
    PorComponente(mostrada_, alvo_, subir);
    // Only the pixel at (20, 40) decides the end. Resetting contador_ to 0 starts a new cycle at
    // the logo.
    if (mostrada_.pixel(20, 40) == qRgb(255, 255, 255) || tiques_ >= MaximoTiques) {
        alvo_ = logo_;
        contador_ = 0;
        IniciarFase(Fase::Mistura);
    }
}
