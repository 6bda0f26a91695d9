#pragma once
// A row of up to ten record buttons (first, prior, next, last, insert, delete, edit,
// post, cancel, refresh) that do nothing by themselves: a click raises the button's
// Before event and the sheet moves through its own records.

#include <QWidget>

#include <array>
#include <functional>
#include <string>
#include <vector>

class TNavButton;

class TKIRUNavigator : public QWidget {
    Q_OBJECT

public:
    enum TNavigateBtn { nbFirst, nbPrior, nbNext, nbLast, nbInsert, nbDelete, nbEdit, nbPost, nbCancel, nbRefresh };
    enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
    static constexpr int kBotoes = 10;
    static constexpr int kLarguraMinima = 20;
    static constexpr int kAlturaMinima = 18;

    explicit TKIRUNavigator(QWidget* parent = nullptr);

    std::vector<TNavigateBtn> VisibleButtons() const;
    void SetVisibleButtons(const std::vector<TNavigateBtn>& botoes);
    bool Flat() const { return flat_; }
    void SetFlat(bool plano);
    const std::vector<std::string>& Hints() const { return hints_; }
    void SetHints(const std::vector<std::string>& linhas);
    // A navigator that is not aligned keeps its width an exact multiple of its buttons.
    TAlign Align() const { return align_; }
    void SetAlign(TAlign alinhamento);
    // With TabStop the navigator is one stop of the tab order: Left and Right choose among its
    // shown, enabled buttons and Space presses the chosen one.
    bool TabStop() const { return focusPolicy() != Qt::NoFocus; }
    void SetTabStop(bool valor) { setFocusPolicy(valor ? Qt::StrongFocus : Qt::NoFocus); }

    // Raises button i's Before event, as a click on it does.
    void DispararBeforeBtn(int indice);
    TNavButton* Botao(int indice) const { return botoes_[static_cast<size_t>(indice)]; }
    int BotaoFocado() const { return focado_; }

    std::function<void()> BeforeBtnFirst, BeforeBtnPrior, BeforeBtnNext, BeforeBtnLast, BeforeBtnInsert,
        BeforeBtnDelete, BeforeBtnEdit, BeforeBtnPost, BeforeBtnCancel, BeforeBtnRefresh;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    friend class TNavButton;
    void BotaoPressionado(int indice);
    void Dispor();
    // A button the keys reach: shown and enabled.
    bool Utilizavel(int indice) const;
    void FocarBotao(int indice);
    // To the next usable button in that direction, stopping at the last one.
    void MoverFoco(int passo);

    std::array<TNavButton*, kBotoes> botoes_{};
    std::vector<std::string> hints_;
    bool flat_ = false;
    TAlign align_ = alNone;
    int focado_ = 0;
    bool dispondo_ = false;
};
