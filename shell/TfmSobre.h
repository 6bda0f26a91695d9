#pragma once
// The About box: the program's name and version, an animated picture in the lower-left corner
// and the credits, which a click on the picture shows scrolling and hides again.
//
// The animation is an endless cycle of four phases on a 162 x 128 picture: blend toward the
// logo, assemble the flag from scattered blocks, wave it, fade to white. Every phase ends
// within a bounded number of ticks whatever the pictures hold.

#include <QDialog>
#include <QFrame>
#include <QImage>
#include <QPointF>

#include <vector>


class QLabel;
class QTimer;
class QWidget;

class TfmSobre : public QDialog {
    Q_OBJECT

public:
    enum class Fase { Mistura, Pausa, Montagem, Onda, Desbotamento };
    // Most ticks a phase may take (Pausa is always 100).
    static constexpr int MaximoTiques = 400;

    explicit TfmSobre(const QString& versao, QWidget* parent = nullptr);
    ~TfmSobre() override;

    static void Exibir(QWidget* dono, const QString& versao);

    // One tick of the picture animation (timer 1) and of the credits (timer 2).
    void Tique();
    void RolarCreditos();
    Fase FaseAtual() const { return fase_; }
    const QImage& Imagem() const { return mostrada_; }
    QWidget* PainelCreditos() const { return creditos_; }
    QWidget* PainelNomes() const { return nomes_; }
    QWidget* Animacao() const { return animacao_; }
    QTimer* Temporizador1() const { return timer1_; }
    QTimer* Temporizador2() const { return timer2_; }
    void AlternarCreditos();

    // The credit lines; a "<Fn>" tag chooses the style of the line.
    static std::vector<QString> LinhasCreditos();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    struct Bloco {
        QPointF posicao;
        QPoint destino;
        bool parado = false;
    };
    void IniciarFase(Fase fase);
    void Misturar();
    void Montar();
    void Ondular();
    void Desbotar();
    void CriarCreditos();

    QImage mostrada_;
    QImage trabalho_;
    QImage alvo_;
    QImage bandeira_;
    QImage logo_;
    std::vector<Bloco> blocos_;
    Fase fase_ = Fase::Mistura;
    int tiques_ = 0;      // ticks in the current phase
    int contador_ = 0;    // ticks since the cycle began
    double fasOnda_ = 0;
    double amplitude_ = 0;
    bool subindo_ = true;

    QWidget* animacao_;
    QFrame* creditos_;
    QWidget* nomes_;
    QTimer* timer1_;
    QTimer* timer2_;
};
