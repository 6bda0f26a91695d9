// The main window's commands that reach exchange and printing: recording for delivery,
// transmission, the imports, the backup copy and the print dialogs.

#include "shell/TFMPrincipal.h"

#include <QAction>

#include "exchange/VextorAdaptor.h"
#include "exchangeui/TfmGravarCopia.h"
#include "exchangeui/TfmGravarDeclaracao.h"
#include "exchangeui/TfrImpExercAnterior.h"
#include "exchangeui/TfrTransmitirDeclaracao.h"
#include "exchangeui/TransmissaoJanelas.h"
#include "forms/assistente/TfrWizardComprovante.h"
#include "forms/importacao/OfertasImportacao.h"
#include "forms/importacao/TFMImportacaoGanhoCapital.h"
#include "forms/pendencias/TLabelLink.h"
#include "forms/pendencias/TPanelLink.h"
#include "forms/pendencias/TfmPendencia.h"
#include "model/fachada/IFachadaKIRU.h"
#include "model/rendpf/RendimentoPFExterior.h"
#include "print/dialogo/TfrImpressao.h"
#include "print/listas/TfrImpressaoPendencias.h"
#include "print/recibo/TfrImpressaoRecibo.h"
#include "widgets/TTratadorExcecoes.h"

// Runs only if FecharPrimeiro, given the action's wording, returns true. After the modal dialog,
// AtualizarAtivacao is called again.
void TFMPrincipal::GravarEntrega()
{
    if (!FecharPrimeiro("gravar uma declaração"))
        return;
    TfmGravarDeclaracao dialogo(fachada_, this, this);
    dialogo.exec();
    AtualizarAtivacao();
}

// Needs an open declaration. The grid counts only when the current sheet's title equals
// RendimentoPFExterior::Ficha; any other sheet is left untouched and ForaDaFicha just runs the
// import. A grid whose edit fails to confirm stops the import.
void TFMPrincipal::ImportarCarneLeao()
{
    if (!declaracaoAberta_)
        return;
    // The titular's grid shown is left first and shown again after, with what was imported.
    TFrameGenerico* grade = fichaAtual_ && fichaAtual_->GetTitulo() == QString::fromUtf8(RendimentoPFExterior::Ficha)
                                ? fichaAtual_
                                : nullptr;
    if (grade && !grade->ConfirmarEdicao())
        return;
    ForaDaFicha(grade, [this] {
        // The last-but-one argument is whether the facade reports PF income for the open
        // declaration, asked with false.
        ExibirImportacaoCarneLeao(fachada_, declaracaoAberta_, fachada_->PossuiRendimentosPF(declaracaoAberta_, false), true);
    });
}

void TFMPrincipal::TransmitirInternet()
{
    if (!FecharPrimeiro("transmitir declaração via Internet"))
        return;
    // The transmission dialog opens only when VextorAdaptor reports the program installed;
    // otherwise only the missing-program notice is shown.
    if (VextorAdaptor::EstaInstalado()) {
        TfrTransmitirDeclaracao dialogo(fachada_, this);
        dialogo.exec();
    } else {
        ExibirAvisoProgramaTransmissaoAusente(this);
    }
    AtualizarAtivacao();
}

void TFMPrincipal::ImportarAnterior()
{
    if (!FecharPrimeiro("Importar dados de uma declaração do ano anterior"))
        return;
    if (TfrImpExercAnterior::Perguntar(this))
        ImportarExercicioAnterior(this, fachada_, true);
    // Menus are refreshed and no declaration is left open, even when the user declined the import.
    AtualizarMenusDeclaracoes();
    SetDeclaracaoAberta(nullptr);
}

void TFMPrincipal::GravarCopia()
{
    if (!FecharPrimeiro("fazer a cópia de segurança"))
        return;
    GravarCopiaSeguranca(this, fachada_);
}

void TFMPrincipal::RestaurarCopia()
{
    if (!FecharPrimeiro("restaurar a cópia de segurança"))
        return;
    RestaurarCopiaSeguranca(this, fachada_);
    // Unlike GravarCopia, the restore is followed by AtualizarAtivacao.
    AtualizarAtivacao();
}

void TFMPrincipal::ConectarImpressao()
{
    // The pendency window prints through the pending-item report, as plain lines.
    TfmPendencia::AoImprimir = [this](TPanelLink& lista, const std::string& cpf) {
        std::vector<TfrImpressaoPendencias::Linha> linhas;
        for (const auto& [texto, rotulo] : lista.Linhas())
            linhas.push_back({rotulo ? rotulo->Imagem() : -1, texto.toStdString()});
        TfrImpressaoPendencias::Executar(this, linhas, lista.Erros(), lista.Avisos(), cpf);
    };
    for (auto [nome, modo] : {std::pair{"acImprimirDeclaracao", TfrImpressao::Modo::Declaracao},
                              {"acImprimirDarf", TfrImpressao::Modo::Darf},
                              {"acImprimirDarfCodigoBarras", TfrImpressao::Modo::DarfCodigoBarras}}) {
        // The mode is captured by value, so each action keeps its own mode after the loop ends.
        // The edit being typed is confirmed before the dialog, so it reaches the printout.
        connect(Acao(nome), &QAction::triggered, this, [this, modo = modo] {
            TTratadorExcecoes::Executar([&] {
                if (fichaAtual_) fichaAtual_->ConfirmarEdicao();
                TfrImpressao::Exibir(this, fachada_, modo, declaracaoAberta_);
            });
        });
    }
    // Receipt and fine DARF are printed without confirming an edit and without passing the open
    // declaration.
    connect(Acao("acImprimirRecibo"), &QAction::triggered, this,
            [this] { TTratadorExcecoes::Executar([this] { TfrImpressaoRecibo::Exibir(this, fachada_); }); });
    connect(Acao("acImprimirDarfMulta"), &QAction::triggered, this,
            [this] { TTratadorExcecoes::Executar([this] { TfrImpressaoDarfMulta::Exibir(this, fachada_); }); });
}

void TFMPrincipal::ConectarImportacoes()
{
    // The income-statement wizard: the sheet shown is left (saving it) and shown again after.
    connect(Acao("acAssistente"), &QAction::triggered, this, [this] {
        TTratadorExcecoes::Executar([this] {
            if (!declaracaoAberta_) return;
            // Focus moves to the tree panel before the edit is confirmed. The wizard runs only
            // when a sheet is shown and its edit confirms.
            painelArvore_->setFocus();
            TFrameGenerico* ficha = fichaAtual_;
            if (!ficha || !ficha->ConfirmarEdicao()) return;
            ForaDaFicha(ficha, [this] { ExibirAssistenteComprovante(fachada_, declaracaoAberta_, this); });
        });
    });

    // Imports of the capital-gains (kind 0) and foreign-currency (kind 1) statements.
    for (auto [nome, tipo] : {std::pair{"acImportarGanhoCapital", 0}, {"acImportarMoedaEstrangeira", 1}}) {
        connect(Acao(nome), &QAction::triggered, this, [this, tipo = tipo] {
            TTratadorExcecoes::Executar([&] {
                if (declaracaoAberta_) ExibirImportacaoGanhoCapital(fachada_, declaracaoAberta_, tipo);
            });
        });
    }
}
