/*
 * Lists the recorded declaration files of a chosen folder and transmits the selected ones. The
 * place buttons call Listar, which has transmissor_ read the folder, and Preencher rebuilds the
 * tree with one row per entry. A selection change runs SelecaoAlterada, which maps the selected
 * rows back to entry indices by the identity of their id objects and, for a single row, shows and
 * checks it through Mostrar. Transmitir hands each selected entry's declaration to transmissao_
 * and writes any returned key back into the entry before the rows are rebuilt, so the entries, not
 * the rows, hold the state.
 */
#include "exchangeui/TfrTransmitirDeclaracao.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "exchange/GeradorTXT.h"
#include "exchange/TransmissaoDeclaracao.h"
#include "exchangeui/TransmissaoJanelas.h"
#include "widgets/TLugares.h"
#include "model/erros/Excecoes.h"
#include "model/erros/TMsgErro.h"
#include "model/fachada/IFachadaKIRU.h"
#include "widgets/CursorEspera.h"
#include "widgets/TDialogos.h"
#include "widgets/TfrListaIdDeclaracoes.h"
#include "widgets/TTratadorExcecoes.h"

TfrTransmitirDeclaracao::TfrTransmitirDeclaracao(std::shared_ptr<IFachadaKIRU> fachada, QWidget* parent)
    : QDialog(parent)
{
    setObjectName("frTransmitirDeclaracao");
    TDialogos::Preparar(this, QStringLiteral("Transmissão via Internet"), 640, 480, 17010);
    // Customizing the hints with only a title leaves the window without a close button, so btSair
    // is the way out and its disconnect always runs first.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* label1 = new QLabel(QStringLiteral("Selecione a unidade de onde será feita a Transmissão. Se disco flexível, coloque  "
                                             "o disquete com a declaração na respectiva unidade. Selecione a declaração que "
                                             "será transmitida. Clique no botão Transmitir."),
                              this);
    label1->setWordWrap(true);

    // The program's place lists its recorded-declarations folder.
    QHBoxLayout* lugares = TLugares::Botoes(this, GeradorTXT::PastaGravadas(), [this](const std::string& pasta) { Listar(pasta); });

    auto* fundo = new QWidget(this);
    fundo->setObjectName("pnFundo");
    auto* layoutFundo = new QVBoxLayout(fundo);
    layoutFundo->setContentsMargins(0, 0, 0, 0);
    // Created without a parent; adding it to layoutFundo reparents it under fundo, so it is
    // destroyed with the dialog.
    lista_ = new TfrListaIdDeclaracoes();
    layoutFundo->addWidget(lista_);

    LabelCPF = new QLabel(this);
    LabelNome = new QLabel(this);
    LabelRetifica = new QLabel(this);
    lbRecibo = new QLabel(this);
    auto* painel = new QVBoxLayout;
    for (QLabel* rotulo : {LabelCPF, LabelNome, LabelRetifica, lbRecibo})
        painel->addWidget(rotulo);

    btTransmitir = TDialogos::Botao(this, QStringLiteral("&Transmitir"), QStringLiteral("btTransmitir"));
    btTransmitir->setDefault(true);
    btTransmitir->setEnabled(false);
    btSair = TDialogos::Botao(this, QStringLiteral("&Sair"), QStringLiteral("btSair"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label1);
    layout->addLayout(lugares);
    layout->addWidget(fundo, 1);
    layout->addLayout(painel);
    layout->addLayout(TDialogos::Linha({btTransmitir, btSair}));

    // The steps are bound to this dialog, so receipt printing and the payment offer open over it,
    // and the generator shares the same facade.
    transmissao_ = std::make_unique<TransmissaoDeclaracao>(fachada, std::make_shared<GeradorTXT>(fachada),
                                                           PassosTransmissaoJanela(this, fachada));
    lista_->SetMultiSelect(true);
    lista_->Ativar(fundo, [fachada] { return fachada->RecuperarIdDeclaracoes(); });
    // The tree is emptied right after Ativar, so rows come only from Listar once a place is
    // chosen.
    lista_->ListView()->clear();
    // TTratadorExcecoes::Executar handles anything the check of a row throws, so no exception
    // leaves the Qt signal.
    connect(lista_, &TfrListaIdDeclaracoes::SelecaoAlterada, this, [this] { TTratadorExcecoes::Executar([this] { SelecaoAlterada(); }); });
    TDialogos::AoClicar(btTransmitir, [this] { Transmitir(); });
    connect(btSair, &QPushButton::clicked, this, [this] {
        // Cut first, so selection signals emitted while the dialog closes no longer reach
        // SelecaoAlterada.
        lista_->disconnect(this);
        reject();
    });
}

TfrTransmitirDeclaracao::~TfrTransmitirDeclaracao() = default;

void TfrTransmitirDeclaracao::LimparRotulos()
{
    for (QLabel* rotulo : {LabelCPF, LabelNome, LabelRetifica, lbRecibo})
        rotulo->clear();
}

void TfrTransmitirDeclaracao::Preencher()
{
    QTreeWidget* arvore = lista_->ListView();
    // Holds the tree's signals while it is cleared and refilled, so no selection handling runs
    // against rows that are half rebuilt.
    const QSignalBlocker bloqueio(arvore);
    arvore->clear();
    // Rows are appended in entry order, one per entry, and each row keeps the entry's own id
    // object, which EntradasSelecionadas compares against.
    for (const ArquivoTransmissao& entrada : transmissor_.Entradas())
        lista_->AdicionarItem(entrada.id);
}

void TfrTransmitirDeclaracao::Listar(const std::string& pasta)
{
    {
        // The blocker lives only in this inner scope, so it is released before the single-row
        // selection below, which then emits normally and shows that row.
        const QSignalBlocker bloqueio(lista_->ListView());
        lista_->ListView()->clear();
    }
    LimparRotulos();
    btTransmitir->setEnabled(false);
    try {
        // The wait cursor is restored when this block ends, including when ListarDeclaracoes
        // throws.
        CursorEspera espera;
        transmissor_.ListarDeclaracoes(pasta);
    } catch (const std::exception& e) {
        TMsgErro::MostrarErro(e.what());
        // After a failure the list stays empty and the button disabled.
        return;
    }
    Preencher();
    QTreeWidget* arvore = lista_->ListView();
    // With exactly one file it becomes current and selected, so its data and check show without a
    // click; with none or several nothing is preselected.
    if (arvore->topLevelItemCount() == 1) {
        arvore->setCurrentItem(arvore->topLevelItem(0));
        arvore->topLevelItem(0)->setSelected(true);
    }
}

std::vector<size_t> TfrTransmitirDeclaracao::EntradasSelecionadas() const
{
    std::vector<size_t> indices;
    const auto& entradas = transmissor_.Entradas();
    // For each selected key every entry is scanned, and only the entry holding the same pointer
    // matches, not one with equal contents. The order follows Selecionadas: keys selected for
    // entries 2 and then 0 give {2, 0}.
    for (const IdDeclaracaoPtr& chave : lista_->Selecionadas())
        for (size_t i = 0; i < entradas.size(); ++i)
            if (entradas[i].id.get() == chave.get())
                indices.push_back(i);
    return indices;
}

bool TfrTransmitirDeclaracao::Mostrar(size_t indice)
{
    // The labels show a file only once it passed its check.
    LimparRotulos();
    // at() throws std::out_of_range for an index past the end, and neither handler below catches
    // that type.
    const ArquivoTransmissao& entrada = transmissor_.Entradas().at(indice);
    try {
        // The labels are filled only after VerificarDeclaracao returns the id read from the file.
        const IdDeclaracaoPtr id = TransmissorTXT::VerificarDeclaracao(entrada);
        LabelCPF->setText(QString::fromStdString("CPF: " + id->GetCPFFormatado()));
        LabelNome->setText(QString::fromStdString("Nome: " + id->GetNome()));
        lbRecibo->setText(id->GetRecibo().empty() ? QString() : QString::fromStdString("N.Recibo: " + id->GetRecibo()));
        // A value of 1 reads "Retificadora"; any other value reads "Original".
        LabelRetifica->setText(id->GetRetificadora() == 1 ? QStringLiteral("Retificadora") : QStringLiteral("Original"));
        // Runs after the labels are set, so a file that fails here still shows its data beside the
        // message.
        TransmissorTXT::VerificarTransmitida(entrada, *id);
    } catch (const EAvisoKiru& e) {
        TMsgErro::MostrarAviso(e.what());
        return false;
    } catch (const EKiruExcecao& e) {
        TMsgErro::MostrarErro(e.what());
        return false;
    }
    return true;
}

void TfrTransmitirDeclaracao::SelecaoAlterada()
{
    const std::vector<size_t> selecionadas = EntradasSelecionadas();
    // Enabled whenever something is selected; several rows are not checked here, because
    // Transmitir checks them one by one.
    btTransmitir->setEnabled(!selecionadas.empty());
    if (selecionadas.size() != 1) {
        LimparRotulos();
        return;
    }
    // A single row that passes its check takes the focus to Transmitir.
    if (Mostrar(selecionadas.front())) {
        btTransmitir->setEnabled(true);
        btTransmitir->setFocus();
    }
}

void TfrTransmitirDeclaracao::Transmitir()
{
    const std::vector<size_t> selecionadas = EntradasSelecionadas();
    // A single row was already checked when it was selected, so it is not checked again; with
    // several rows each is shown and checked in turn, and one that fails is skipped. The flag is
    // also passed on to TransmitirArquivo.
    const bool unica = selecionadas.size() == 1;
    try {
        CursorEspera espera;
        for (size_t indice : selecionadas) {
            if (!unica && !Mostrar(indice))
                continue;
            IdDeclaracaoPtr chave;
            // The key is stored only when the transmission reports success and returns a non-null
            // key; AtualizarChave replaces the entry's id, which is why the rows are rebuilt
            // below.
            if (transmissao_->TransmitirArquivo(transmissor_.Entradas()[indice].declaracao, unica, chave) && chave)
                transmissor_.AtualizarChave(indice, chave);
        }
    } catch (const std::exception& e) {
        TMsgErro::MostrarErro(e.what());
    }
    // Rebuilding clears the selection, so the labels and the button are reset to match.
    Preencher();
    LimparRotulos();
    btTransmitir->setEnabled(false);
}
