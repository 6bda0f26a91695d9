#pragma once
// The scrolling list of pending items, grouped under a heading per sheet, with the counts of
// errors and warnings of the last fill. Clicking a linked line calls OnClicarPendencia.

#include <functional>
#include <utility>
#include <vector>

#include <QScrollArea>

#include "model/pendencias/Pendencia.h"

class TLabelLink;

class TPanelLink : public QScrollArea {
    Q_OBJECT
public:
    explicit TPanelLink(QWidget* parent = nullptr);

    void AdicionarLinha(const QString& texto, int imagem, const Pendencia* pendencia);
    void Limpar();
    void Preencher(const ListaPendencias& pendencias);
    void ClicarLinha(TLabelLink* linha);

    const std::vector<std::pair<QString, TLabelLink*>>& Linhas() const { return linhas_; }
    int Erros() const { return erros_; }
    int Avisos() const { return avisos_; }

    std::function<void(TLabelLink*)> OnClicarPendencia;

private:
    QWidget* conteudo_;
    std::vector<std::pair<QString, TLabelLink*>> linhas_;
    int erros_ = 0;
    int avisos_ = 0;
    int proximaPosicao_ = 18;
};
