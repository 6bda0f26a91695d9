/*
 * Shows and edits the taxpayer's identification sheet: name, birth date, electoral title, an
 * address in Brazil or abroad, phones, e-mail, main occupation and whether the declaration
 * corrects an earlier one. Montar builds the widgets in one fluid grid and wires their events, and
 * VincularCampos then ties each widget to a reader, a writer and a check on the loaded
 * contribuinte_, its address (through End()), id_ or declaracao_. CarregarFicha fetches those
 * three objects from the facade and fills the lookup boxes while their signals are blocked. It
 * then sets the masks of the address kind before the bound values are shown. The hidden gbCEP
 * holds the postcode ranges of the chosen municipality; EscolherMunicipio fills it, and
 * AplicarCepUnico and VerificarCepMunicipio read it.
 */
#include "forms/identificacao/TFMContribuinte.h"

#include <string_view>

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>

#include "forms/comum/IHospedeFicha.h"
#include "forms/comum/TCampos.h"
#include "forms/comum/TControlesRegistro.h"
#include "widgets/TEditMascara.h"
#include "forms/comum/TFonteTabelasFachada.h"
#include "widgets/TGrupoOpcoes.h"
#include "widgets/TTextoQt.h"
#include "forms/identificacao/TfrEnderecoExterior.h"
#include "forms/identificacao/TfrOcupacaoPrincipal.h"
#include "model/declaracao/Declaracao.h"
#include "model/erros/Excecoes.h"
#include "model/erros/TMsgErro.h"
#include "model/fachada/IFachadaKIRU.h"
#include "model/identificacao/Contribuinte.h"
#include "model/tabelas/ElementoTabelaComposite.h"
#include "model/texto/Utf8.h"
#include "model/util/Datas.h"
#include "model/util/TClasseStr.h"
#include "model/comum/Validador.h"
#include "widgets/TAbridorEnderecos.h"
#include "widgets/TBevelLabel.h"
#include "widgets/TGUITools.h"
#include "widgets/TGridBox.h"
#include "widgets/TRegraLayout.h"
#include "widgets/TTratadorExcecoes.h"
#include "widgets/TLayoutFluido.h"

using namespace ControlesRegistro;

namespace {

// Shown in a description label by MostrarDescricao when a code is typed but the table has no
// description for it.
const char* const kCodigoInvalido = "Código Inválido";
// Address of the page that the "Consulta CEP" button opens through TAbridorEnderecos; nothing in
// the sheet reads its answer.
const char* const kPaginaCep = "https://buscacepinter.correios.com.br/app/endereco/index.php";

// Upper-cases through QString rather than byte by byte, so letters outside ASCII in UTF-8 text are
// converted too; this lets a typed "sp" find the row "SP" in the UF box.
std::string Maiusculas(std::string_view texto)
{
    return S(QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size())).toUpper());
}

// Creates a masked edit owned by the given parent; the object name lets the sheet find the widget
// by name.
TEditMascara* EditMascara(QWidget* pai, const char* nome, const QString& mascara)
{
    auto* edit = new TEditMascara(mascara, pai);
    edit->setObjectName(nome);
    return edit;
}

} // namespace

// Montar must run first: every Vincular call in VincularCampos takes a widget pointer that Montar
// creates.
TFMContribuinte::TFMContribuinte() : TFicha(Titulo)
{
    Montar();
    VincularCampos();
    // Help contexts: the sheet's, then its fields' (the address fields share one).
    setProperty("contextoAjuda", 3001);
    // Pairs each widget with its help context; the address widgets, both address panels included,
    // all share one context.
    const std::pair<QWidget*, int> ajudas[] = {
        {LBLEDTContribuinte, 3002}, {LBLEDTDataNascimento, 3005}, {LBLEDTTituloEleitoral, 3100},
        {RGTipoEndereco, 3003}, {gbTipoLogradouros, 3003}, {LBLEDTEndereco, 3003}, {LBLEDTNumero, 3003},
        {LBLEDTComplemento, 3003}, {LBLEDTBairro, 3003}, {pnBrasil, 3003}, {pnExterior, 3003}, {LBLEDTCEP, 3003},
        {LBLEDTDDDTelefone, 3003}, {LBLEDTTelefone, 3003}, {LBLEDTDDDFax, 3003}, {LBLEDTFax, 3003},
        {LBLEDTCorreioEletronico, 3003}, {CBCodigoNaturezaOcupacao, 3004}, {LBLDescricaoOcupacaoPrincipal, 3004},
        {BtOcupacao, 1004}, {RGDeclaracaoRetificadora, 3010}, {MENumeroReciboDeclaracaoAnter, 3010},
        {LBLEDTCPFmeeiro, 11505}};
    for (const auto& [campo, ajuda] : ajudas)
        campo->setProperty("contextoAjuda", ajuda);
}

// Valid only after CarregarFicha has set contribuinte_; event handlers that may fire before a
// load, such as SelecionarTipoLogradouro and EscolherMunicipio, test contribuinte_ before calling
// it.
Endereco& TFMContribuinte::End()
{
    return contribuinte_->GetEndereco();
}

void TFMContribuinte::Montar()
{
    // One caption and its box on each line: two pairs side by side were wider than a narrow view,
    // which then cut a box.
    auto* grade = new TGradeFluida(this);
    // Row counter shared by reference with both lambdas; each field row is followed by ++linha, or
    // the row is closed inline with linha++.
    int linha = 0;
    // Adds only the caption, at (linha, coluna), and sets the field as its buddy so the caption's
    // mnemonic moves focus to the field; the caller places the field itself.
    auto rotular = [&](const QString& texto, QWidget* campo, int coluna) {
        auto* r = new QLabel(texto, this);
        r->setBuddy(campo);
        grade->addWidget(r, linha, coluna);
        return r;
    };
    // Adds the caption at coluna and the field at coluna + 1, spanning extensao columns; "Nome"
    // with coluna 0 and extensao 3 fills columns 1 to 3, the full width of the four-column grid.
    auto rotulo = [&](const QString& texto, QWidget* campo, int coluna = 0, int extensao = 1) {
        QLabel* r = rotular(texto, campo, coluna);
        grade->addWidget(campo, linha, coluna + 1, 1, extensao);
        return r;
    };

    LBLEDTContribuinte = Edit(this, "LBLEDTContribuinte", 60);
    rotulo("Nome", LBLEDTContribuinte, 0, 3);
    ++linha;
    LBLEDTDataNascimento = EditMascara(this, "LBLEDTDataNascimento", "!99/99/9999;1;_");
    LBLEDTDataNascimento->setToolTip(
        "Informe a data de nascimento com dois dígitos para dia , mês e quatro para ano");
    rotulo("Data de Nascimento", LBLEDTDataNascimento);
    ++linha;
    LBLEDTTituloEleitoral = EditMascara(this, "LBLEDTTituloEleitoral", "!9999999999999;1;_");
    rotulo("Título Eleitoral", LBLEDTTituloEleitoral);
    ++linha;

    grade->addWidget(new QLabel("Endereço", this), linha++, 0);
    grade->addWidget(NovoAviso("Atenção: O endereço será atualizado, conforme informações nos campos abaixo.", this),
                     linha++, 0, 1, 4);
    // Index 0 is an address in Brazil and 1 is abroad, the same values End().GetTipoEndereco()
    // holds and AplicarTipoEndereco tests.
    RGTipoEndereco = new TGrupoOpcoes(QString(), {"No Brasil", "No Exterior"}, 2, this);
    RGTipoEndereco->setObjectName("RGTipoEndereco");
    grade->addWidget(RGTipoEndereco, linha++, 0, 1, 4);

    // Column 0 of each row is matched against the text typed, and column 1 is the description
    // stored in the address (see LinhaTipoLogradouro and SelecionarTipoLogradouro).
    gbTipoLogradouros = Caixa(this, "gbTipoLogradouros", 15);
    // A list to choose from: the letters typed pick the first type that begins with them.
    gbTipoLogradouros->SetStyle(gsDropDownList);
    gbTipoLogradouros->setToolTip("Sigla da Unidade da Federação");
    lbTipoLogradouro = rotulo("Tipo", gbTipoLogradouros);
    ++linha;
    LBLEDTEndereco = Edit(this, "LBLEDTEndereco", 40);
    LBLEDTEndereco->setToolTip("Endereço completo para entrega de correspondência");
    rotulo("Logradouro", LBLEDTEndereco, 0, 3);
    ++linha;
    LBLEDTNumero = Edit(this, "LBLEDTNumero", 6);
    LBLEDTNumero->setToolTip("Endereço completo para entrega de correspondência");
    rotulo("Número", LBLEDTNumero);
    ++linha;
    LBLEDTComplemento = Edit(this, "LBLEDTComplemento", 21);
    LBLEDTComplemento->setToolTip("Bloco, Apto., Sala, etc");
    rotulo("Complemento", LBLEDTComplemento, 0, 3);
    ++linha;
    LBLEDTBairro = Edit(this, "LBLEDTBairro", 19);
    LBLEDTBairro->setToolTip("Endereço completo para entrega de correspondência");
    rotulo("Bairro/Distrito", LBLEDTBairro);
    ++linha;

    // Panel for an address in Brazil, with the UF and the municipality. Its own grid has no
    // margins so it lines up with the outer grid, and AplicarTipoEndereco shows it only for kind
    // 0.
    pnBrasil = new QWidget(this);
    auto* brasil = new TGradeFluida(pnBrasil);
    brasil->setContentsMargins(0, 0, 0, 0);
    GBuf = Caixa(pnBrasil, "GBuf", 2);
    GBuf->setToolTip("Sigla da Unidade da Federação");
    gbMunicipio = Caixa(pnBrasil, "gbMunicipio", 40);
    brasil->addWidget(new QLabel("UF", pnBrasil), 0, 0);
    brasil->addWidget(GBuf, 0, 1);
    brasil->addWidget(new QLabel("Município", pnBrasil), 0, 2);
    brasil->addWidget(gbMunicipio, 0, 3);
    brasil->setColumnStretch(3, 1);
    grade->addWidget(pnBrasil, linha++, 0, 1, 4);

    // Panel for an address abroad: the country box, the Cód.EX label that only BtCodigoExterior
    // fills, and the city.
    pnExterior = new QWidget(this);
    auto* exterior = new TGradeFluida(pnExterior);
    exterior->setContentsMargins(0, 0, 0, 0);
    gbPaises = Caixa(pnExterior, "gbPaises", 3);
    BLEnderecoExterior = Bevel(pnExterior, "BLEnderecoExterior");
    BtCodigoExterior = new QPushButton("...", pnExterior);
    BtCodigoExterior->setObjectName("BtCodigoExterior");
    LBLEDTCidade = Edit(pnExterior, "LBLEDTCidade", 40);
    LBLEDTCidade->setToolTip("Endereço completo para entrega de correspondência");
    exterior->addWidget(new QLabel("País", pnExterior), 0, 0);
    exterior->addWidget(gbPaises, 0, 1);
    exterior->addWidget(new QLabel("Cód.EX", pnExterior), 0, 2);
    exterior->addWidget(BLEnderecoExterior, 0, 3);
    exterior->addWidget(BtCodigoExterior, 0, 4);
    exterior->addWidget(new QLabel("Cidade", pnExterior), 1, 0);
    exterior->addWidget(LBLEDTCidade, 1, 1, 1, 4);
    grade->addWidget(pnExterior, linha++, 0, 1, 4);

    // This mask is the Brazilian one; AplicarTipoEndereco swaps it, and the caption lbCEP, for the
    // ZIP mask when the address is abroad.
    LBLEDTCEP = EditMascara(this, "LBLEDTCEP", "!99999-999;0;_");
    LBLEDTCEP->setToolTip("Informe o CEP com oito dígitos numéricos no formato xxxxx-xxx");
    lbCEP = rotulo("CEP", LBLEDTCEP);
    btCEP = new QPushButton("Consulta CEP", this);
    btCEP->setObjectName("btCEP");
    // With ClickFocus the button takes focus only when clicked, so tabbing through the fields
    // skips it.
    btCEP->setFocusPolicy(Qt::ClickFocus);
    // The button shares the CEP row, in column 2, and linha++ here closes that row.
    grade->addWidget(btCEP, linha++, 2);
    LBLEDTDDDTelefone = EditMascara(this, "LBLEDTDDDTelefone", "!99;0;_");
    lbDDDTelefone = rotulo("DDD 0xx", LBLEDTDDDTelefone);
    ++linha;
    LBLEDTTelefone = EditMascara(this, "LBLEDTTelefone", "!99999999;0;_");
    LBLEDTTelefone->setToolTip("Informe nº do  telefone com até 8 dígitos");
    rotulo("Telefone", LBLEDTTelefone);
    ++linha;
    LBLEDTDDDFax = EditMascara(this, "LBLEDTDDDFax", "!99;0;_");
    lbDDDFax = rotulo("DDD 0xx", LBLEDTDDDFax);
    ++linha;
    LBLEDTFax = EditMascara(this, "LBLEDTFax", "!99999999;0;_");
    LBLEDTFax->setToolTip("Informe nº do fax  com até 8 dígitos");
    rotulo("Fax", LBLEDTFax);
    ++linha;
    LBLEDTCorreioEletronico = Edit(this, "LBLEDTCorreioEletronico", 100);
    rotulo("Correio Eletrônico", LBLEDTCorreioEletronico, 0, 3);
    ++linha;

    grade->addWidget(new QLabel("Ocupação Principal", this), linha++, 0);
    CBCodigoNaturezaOcupacao = Caixa(this, "CBCodigoNaturezaOcupacao", 2);
    LBLEDTNaturezaOcupacao = Bevel(this, "LBLEDTNaturezaOcupacao");
    rotular("Natureza da Ocupação", CBCodigoNaturezaOcupacao, 0);
    // The code box and its description label share one line spanning columns 1 to 3, to the right
    // of the caption placed by rotular.
    grade->addLayout(LinhaCodigo(CBCodigoNaturezaOcupacao, LBLEDTNaturezaOcupacao), linha++, 1, 1, 3);
    LBLDescricaoOcupacaoPrincipal = EditMascara(this, "LBLDescricaoOcupacaoPrincipal", "!999;0;_");
    BOcupacaoPrincipal = Bevel(this, "BOcupacaoPrincipal");
    BtOcupacao = new QPushButton("...", this);
    BtOcupacao->setObjectName("BtOcupacao");
    BtOcupacao->setToolTip("Lista tabela de ocupação principal");
    BtOcupacao->setFocusPolicy(Qt::ClickFocus);
    // The button is only as wide as the "..." text plus 16 pixels, so it does not widen the code
    // line.
    BtOcupacao->setFixedWidth(BtOcupacao->fontMetrics().horizontalAdvance("...") + 16);
    rotular("Ocupação Principal", LBLDescricaoOcupacaoPrincipal, 0);
    grade->addLayout(LinhaCodigo(LBLDescricaoOcupacaoPrincipal, BOcupacaoPrincipal, BtOcupacao), linha++, 1, 1, 3);

    // Index 0 is "Sim" and 1 is "Não"; MudarRetificadora and the pending-item lookup below rely on
    // this order.
    RGDeclaracaoRetificadora = new TGrupoOpcoes("Esta declaração é retificadora?", {"Sim", "Não"}, 2, this);
    RGDeclaracaoRetificadora->setObjectName("RGDeclaracaoRetificadora");
    RGDeclaracaoRetificadora->SetOpcaoDeEntrada(1);  // "Não"
    RGDeclaracaoRetificadora->setToolTip(
        "Marque Sim se esta declaração é retificadora de outra deste exercício, já entregue");
    MENumeroReciboDeclaracaoAnter = EditMascara(this, "MENumeroReciboDeclaracaoAnter", "!999999999999;1;_");
    lbRecibo = new QLabel("Nº do recibo da declaração anterior", this);
    // The receipt keeps its place while hidden, so nothing moves when the answer changes.
    for (QWidget* w : std::initializer_list<QWidget*>{lbRecibo, MENumeroReciboDeclaracaoAnter}) {
        // With retainSizeWhenHidden the layout keeps the widget's space while MostrarRecibo hides
        // it, so the line does not reflow when the answer changes.
        QSizePolicy politica = w->sizePolicy();
        politica.setRetainSizeWhenHidden(true);
        w->setSizePolicy(politica);
    }
    auto* retificadora = new TLinhaFluida;
    retificadora->addWidget(RGDeclaracaoRetificadora);
    retificadora->addWidget(lbRecibo);
    retificadora->addWidget(MENumeroReciboDeclaracaoAnter);
    retificadora->addStretch(1);
    grade->addLayout(retificadora, linha++, 0, 1, 4);
    // Gives the empty row below the last one all spare height, so the fields stay packed at the
    // top of a tall view.
    grade->setRowStretch(linha, 1);

    // Kept for their data, never shown.
    gbCEP = Caixa(this, "gbCEP", 8);
    // gbCEP holds one row per postcode range of the chosen municipality, with the start in column
    // 1 and the end in column 2. LBLEDTCPFmeeiro stays hidden, yet RotuloPendencia still points to
    // it.
    gbCEP->hide();
    LBLEDTCPFmeeiro = EditMascara(this, "LBLEDTCPFmeeiro", "###.###.###-##");
    LBLEDTCPFmeeiro->hide();

    // A list: what it shows is a row of the table, and what it shows is stored.
    gbMunicipio->SetStyle(gsDropDownList);

    // The kind is stored before AplicarTipoEndereco runs, because that method reads the kind from
    // the address and not from the radio group.
    RGTipoEndereco->OnMudar = [this](int indice) {
        End().SetTipoEndereco(indice);
        SetModificado(true);
        AplicarTipoEndereco();
    };
    RGDeclaracaoRetificadora->OnMudar = [this](int indice) { MudarRetificadora(indice); };
    // Clicks that arrive while the sheet is loading are ignored, so filling the box does not write
    // a street type to the address.
    gbTipoLogradouros->OnClickItem = [this](int indice, int, bool&) {
        if (!Carregando())
            SelecionarTipoLogradouro(indice);
    };
    // Runs on every keystroke, but only for text the user changed after the load (CarregarFicha
    // clears isModified). EscolherUF(false) then decides whether the text already names a UF.
    GBuf->OnChange = [this] {
        if (GBuf->isModified() && contribuinte_ && !Carregando())
            EscolherUF(false);
    };
    gbMunicipio->OnClickItem = [this](int indice, int, bool&) {
        if (!Carregando())
            EscolherMunicipio(indice);
    };
    // The country code in column 0 is stored at once; only the presence of contribuinte_ is tested
    // here, not Carregando().
    gbPaises->OnClickItem = [this](int indice, int, bool&) {
        if (contribuinte_)
            End().SetCodigoPais(gbPaises->ObterTextoCelula(indice, 0));
    };
    // The row is selected before SairDoCampo, so the handling of the field sees the clicked code
    // and not the previous one.
    CBCodigoNaturezaOcupacao->OnClickItem = [this](int indice, int, bool&) {
        CBCodigoNaturezaOcupacao->SetItemIndex(indice);
        SairDoCampo(CBCodigoNaturezaOcupacao);
    };
    // The dialogs run inside TTratadorExcecoes::Executar, so an exception thrown while choosing
    // goes to that handler instead of leaving the Qt slot.
    connect(BtOcupacao, &QPushButton::clicked, this, [this] { TTratadorExcecoes::Executar([this] { EscolherOcupacao(); }); });
    connect(BtCodigoExterior, &QPushButton::clicked, this,
            [this] { TTratadorExcecoes::Executar([this] { EscolherRepresentacao(); }); });
    connect(btCEP, &QPushButton::clicked, this, [] { TAbridorEnderecos::Abrir(QUrl(kPaginaCep)); });
    // textEdited fires only on user edits, so the clear() calls in CarregarFicha and
    // MudarRetificadora do not mark the sheet modified through this connection.
    connect(MENumeroReciboDeclaracaoAnter, &QLineEdit::textEdited, this, [this] { SetModificado(true); });
}

void TFMContribuinte::VincularCampos()
{
    Vincular(TCampos::Texto(
        LBLEDTContribuinte, [this] { return id_->GetNome(); }, [this](const std::string& nome) { id_->SetNome(nome); },
        &IdDeclaracao::ValidarNome, {.Rotulos = {"Nome do Contribuinte"}}));
    Vincular(TCampos::Data(
        LBLEDTDataNascimento, [this] { return contribuinte_->GetDataNascimento(); },
        [this](double data) { contribuinte_->SetDataNascimento(data); }, &Contribuinte::ValidarDataNascimento,
        {.Rotulos = {"Data de Nascimento"}}));
    // Stored with zeros in front (all zeros is no title), then checked. The title, the street
    // type, the country, the CEP and the area codes are stored and checked on every exit, so a
    // value kept from the other address kind meets the rule of the new one.
    Vincular(TCampos::Texto(
        LBLEDTTituloEleitoral, [this] { return contribuinte_->GetTituloEleitoral(); },
        [this](const std::string& titulo) {
            contribuinte_->SetTituloEleitoral(TClasseStr::FormatarTituloEleitoral(titulo));
        },
        &Contribuinte::ValidarTituloEleitoral,
        {.Rotulos = {"Título Eleitoral"}, .AoErrar = TAoErrar::Seguir, .GravarAntesDeChecar = true, .SempreGravar = true,
         .SemPontuacao = true}));
    // The street type stored is the description of the row the box shows.
    Vincular(TCampos::Escolha(
        gbTipoLogradouros,
        [this] {
            // The value read from the box is the description (column 1) of the row
            // LinhaTipoLogradouro finds; an empty or unknown text reads as "", and that empty type
            // is what gets stored.
            const int linha = LinhaTipoLogradouro();
            return linha >= 0 ? gbTipoLogradouros->ObterTextoCelula(linha, 1) : std::string();
        },
        [this](const std::string& tipo) { MostrarTipoLogradouro(tipo); }, [this] { return End().GetTipoLogradouro(); },
        [this](const std::string& tipo) { End().SetTipoLogradouro(tipo); }, {},
        {.Rotulos = {"Tipo do Logradouro"}, .AoErrar = TAoErrar::Seguir, .SempreGravar = true}));
    // Free texts are stored as typed, without checks.
    using Livre = TMembro<Endereco, QLineEdit, std::string>;
    // Each row gives the widget, its caption, and the address getter and setter; the telephone and
    // fax rows have an empty caption.
    const Livre livres[] = {
        {LBLEDTEndereco, "Nome do Logradouro", &Endereco::GetLogradouro, &Endereco::SetLogradouro},
        {LBLEDTNumero, "Número", &Endereco::GetNumero, &Endereco::SetNumero},
        {LBLEDTComplemento, "Complemento do Logradouro", &Endereco::GetComplemento, &Endereco::SetComplemento},
        {LBLEDTBairro, "Bairro", &Endereco::GetBairro, &Endereco::SetBairro},
        {LBLEDTCidade, "Cidade", &Endereco::GetCidade, &Endereco::SetCidade},
        {LBLEDTTelefone, "", &Endereco::GetNumeroFone, &Endereco::SetNumeroFone},
        {LBLEDTFax, "", &Endereco::GetNumeroFax, &Endereco::SetNumeroFax},
    };
    // The target is passed as a lambda that calls End() each time, so every binding reaches the
    // address of whichever contribuinte is loaded then, not the one present when the bindings were
    // made (none).
    for (const Livre& livre : livres)
        Vincular(TCampos::Texto(livre, [this]() -> Endereco& { return End(); }, {},
                                {.AoErrar = TAoErrar::Seguir, .TextoInalterado = true}));
    // A UF left that is no row clears the UF and locks the municipality; "EX" (abroad) is no UF.
    Vincular(TCampos::Escolha(
        GBuf, [this] { return Maiusculas(Utf8::SemBrancos(S(GBuf->text()))); },
        [this](const std::string& uf) { MostrarUF(uf); },
        [this] {
            // A stored "EX" (abroad) reads as no UF, so an address abroad leaves the UF box blank.
            const std::string uf = End().GetUF().GetCodigo();
            return uf == "EX" ? std::string() : uf;
        },
        [this](const std::string&) { EscolherUF(true); },
        [this](const std::string& uf) {
            // By the time this check throws, the writer has already run EscolherUF(true), which
            // has cleared the stored UF and locked the municipality box.
            if (Utf8::SemBrancos(uf).empty() || GBuf->LocalizarItem(0, uf) < 0)
                throw EErroKiru("UF em branco ou sigla inválida");
        },
        {.Rotulos = {"UF"}, .AoErrar = TAoErrar::Seguir, .GravarAntesDeChecar = true}));
    // Points the pending "Município" item to the UF box while the municipality box is locked,
    // since no municipality can be chosen until a UF is.
    RotuloPendencia("Município", [this]() -> QWidget* { return gbMunicipio->isEnabled() ? gbMunicipio : GBuf; });
    // The municipality is kept by its code; the postcode typed is checked against its ranges.
    Vincular(TCampos::Escolha(
        gbMunicipio,
        [this] {
            // The municipality is read by matching the shown name in column 0 and returning the
            // trimmed code in column 1. A name that is no row reads as "", and the writer turns
            // that into EscolherMunicipio(-1), which clears the municipality and its postcode
            // ranges.
            const int linha = gbMunicipio->LocalizarItem(0, S(gbMunicipio->text()));
            return linha >= 0 ? std::string(Utf8::SemBrancos(gbMunicipio->ObterTextoCelula(linha, 1))) : std::string();
        },
        [this](const std::string& codigo) { MostrarMunicipio(codigo); },
        [this] { return End().GetMunicipio().GetCodigo(); },
        [this](const std::string& codigo) { EscolherMunicipio(codigo.empty() ? -1 : gbMunicipio->LocalizarItem(1, codigo)); },
        [this](const std::string&) { VerificarCepMunicipio(); },
        {.AoErrar = TAoErrar::Seguir, .GravarAntesDeChecar = true}));
    // The box text goes through the same PreencherComZeros call as MostrarPais uses, so the code
    // read from the box and the stored code compare equal.
    Vincular(TCampos::Escolha(
        gbPaises, [this] { return TClasseStr::PreencherComZeros(std::string(Utf8::SemBrancos(S(gbPaises->text()))), 3, '.', ','); },
        [this](const std::string& pais) { MostrarPais(pais); }, [this] { return End().GetCodigoPais(); },
        [this](const std::string& pais) { End().SetCodigoPais(pais); }, &Endereco::ValidarCodigoPais,
        {.Rotulos = {"Código do País"}, .AoErrar = TAoErrar::Seguir, .GravarAntesDeChecar = true, .SempreGravar = true}));
    // The pending "Cod. EX" item points to the button, the only way to set that code.
    RotuloPendencia("Cod. EX", [this] { return BtCodigoExterior; });
    // Only an address in Brazil has its postcode checked.
    Vincular(TCampos::Texto(
        LBLEDTCEP, [this] { return End().GetCEP(); },
        [this](const std::string& cep) { End().SetCEP(TClasseStr::RemoverMascara(cep)); },
        [this](const std::string& cep) {
            // Addresses abroad and empty postcodes skip the check. For Brazil, ValidarCEP runs
            // first, then the range check, which can only raise a warning; the mask-free postcode
            // was already stored by then.
            if (End().EhExterior() || cep.empty())
                return;
            Endereco::ValidarCEP(cep);
            VerificarCepMunicipio();
        },
        {.Rotulos = {"CEP"}, .AoErrar = TAoErrar::Seguir, .GravarAntesDeChecar = true, .SempreGravar = true}));
    // The phone's area code warns under the caption "Atenção"; the fax's in a plain warning.
    Vincular(TCampos::Texto(
        LBLEDTDDDTelefone, [this] { return End().GetDDDFone(); }, [this](const std::string& ddd) { End().SetDDDFone(ddd); },
        [this](const std::string& ddd) {
            // Only EAvisoKiru is caught, and it is shown under "Atenção"; any other exception from
            // ValidarDDDFone still reaches the binding. The fax check below catches nothing.
            try {
                if (!ddd.empty())
                    End().ValidarDDDFone(ddd);
            } catch (const EAvisoKiru& e) {
                TMsgErro::MostrarAtencao(e.what());
            }
        },
        {.AoErrar = TAoErrar::Seguir, .GravarAntesDeChecar = true, .SempreGravar = true}));
    Vincular(TCampos::Texto(
        LBLEDTDDDFax, [this] { return End().GetDDDFax(); }, [this](const std::string& ddd) { End().SetDDDFax(ddd); },
        [this](const std::string& ddd) {
            if (!ddd.empty())
                End().ValidarDDDFax(ddd);
        },
        {.AoErrar = TAoErrar::Seguir, .GravarAntesDeChecar = true, .SempreGravar = true}));
    // Every check of a non-empty address validates it and then asks again whether it may be used
    // for contact, so each exit from the field can bring up the dialog.
    Vincular(TCampos::Texto(
        LBLEDTCorreioEletronico, [this] { return End().GetEmail(); },
        [this](const std::string& email) { End().SetEmail(email); }, [this](const std::string& email) { ConfirmarEmail(email); },
        {.Rotulos = {"Correio Eletrônico"}, .AoErrar = TAoErrar::Seguir, .GravarAntesDeChecar = true}));
    // An unknown nature or occupation is stored without a description, then refused by the check.
    Vincular(TCampos::Escolha(
        CBCodigoNaturezaOcupacao, [this] { return TClasseStr::NormalizarEspacos(S(CBCodigoNaturezaOcupacao->text())); },
        [this](const std::string& codigo) { MostrarNatureza(codigo); },
        [this] { return contribuinte_->GetNaturezaOcupacao().GetCodigo(); },
        [this](const std::string& codigo) {
            // The description comes from the loaded nature table; an unknown code is stored with
            // an empty description.
            contribuinte_->SetNaturezaOcupacao(ElementoTabela(codigo, DescricaoNatureza(codigo)));
        },
        [this](const std::string& codigo) { ConferirNatureza(codigo); },
        {.Rotulos = {"Código de Natureza da Ocupação"}, .AoErrar = TAoErrar::Seguir, .GravarAntesDeChecar = true}));
    Vincular(TCampos::Escolha(
        LBLDescricaoOcupacaoPrincipal,
        [this] { return TClasseStr::NormalizarEspacos(LBLDescricaoOcupacaoPrincipal->Valor()); },
        [this](const std::string& codigo) { MostrarOcupacao(codigo); },
        [this] { return contribuinte_->GetOcupacaoPrincipal().GetCodigo(); },
        [this](const std::string& codigo) {
            contribuinte_->SetOcupacaoPrincipal(ElementoTabela(codigo, DescricaoOcupacao(codigo)));
        },
        [this](const std::string& codigo) {
            // Checked against the nature held in contribuinte_, that is, the last nature stored,
            // not the text now in the nature box.
            Contribuinte::ValidarOcupacaoPrincipal(codigo, contribuinte_->GetNaturezaOcupacao().GetCodigo());
        },
        {.Rotulos = {"Código de Ocupação Principal"}, .AoErrar = TAoErrar::Seguir, .GravarAntesDeChecar = true}));
    // Focuses the selected answer button, or "Não" (index 1) when neither is selected.
    RotuloPendencia("Pergunta \"Esta declaração é retificadora\"", [this]() -> QWidget* {
        const int indice = RGDeclaracaoRetificadora->ItemIndex();
        return RGDeclaracaoRetificadora->Botao(indice < 0 ? 1 : indice);
    });
    // Stored and checked on every exit while the sheet is modified.
    Vincular(TCampos::Texto(
        MENumeroReciboDeclaracaoAnter, [this] { return declaracao_->GetNumeroReciboDeclaracaoAnterior(); },
        [this](const std::string& recibo) { declaracao_->SetNumeroReciboDeclaracaoAnterior(recibo); },
        &Declaracao::ValidarNumeroReciboDeclaracaoAnterior,
        {.Rotulos = {"Nº do recibo da declaração anterior"}, .AoErrar = TAoErrar::Seguir, .GravarAntesDeChecar = true,
         .SempreQue = [this] { return GetModificado(); }, .SemPontuacao = true}));
    RotuloPendencia("CPF do Cônjuge", [this] { return LBLEDTCPFmeeiro; });
}

// Fetches the three model objects from the facade; every binding and handler in this file reads
// them through id_, contribuinte_, declaracao_ or End().
void TFMContribuinte::CarregarFicha(const IdDeclaracaoPtr& id)
{
    id_ = id;
    contribuinte_ = Fachada().RecuperarContribuinte(id);
    declaracao_ = Fachada().RecuperarDeclaracao(id);
    TFonteTabelasFachada fonte(Fachada());

    // The receipt is hidden and cleared first, then shown again only when the stored answer is
    // Sim.
    MostrarRecibo(false);
    MENumeroReciboDeclaracaoAnter->clear();
    RGDeclaracaoRetificadora->SetItemIndex(TClasseStr::ConverterSimNaoParaIndice(id_->GetRetificadora()));
    if (id_->GetRetificadora() == TClasseStr::Sim)
        MostrarRecibo(true);

    // Signals of these five boxes stay blocked until CarregarFicha returns, so loading their
    // tables does not run the selection handlers that write to the address.
    const QSignalBlocker b1(GBuf), b2(gbMunicipio), b3(gbTipoLogradouros), b4(gbPaises), b5(CBCodigoNaturezaOcupacao);
    TGUITools::CarregarUFs(*GBuf, {30, 100}, fonte);
    TGUITools::CarregarPaises(*gbPaises, {30, 400}, fonte);
    TGUITools::CarregarTipoLogradouros(*gbTipoLogradouros, {100, 0}, fonte);

    Endereco& endereco = End();
    // Any stored kind other than 0 or 1 is rewritten as 0 (Brazil) in the model, so the radio
    // group and the masks always receive a valid index.
    if (endereco.GetTipoEndereco() != 0 && endereco.GetTipoEndereco() != 1)
        endereco.SetTipoEndereco(0);
    RGTipoEndereco->SetItemIndex(endereco.GetTipoEndereco());

    // The municipalities of the stored UF, and the postcode ranges of the stored municipality.
    MostrarUF(endereco.GetUF().GetCodigo());
    // Old municipalities and ranges are removed. The list is reloaded only when MostrarUF found
    // the stored UF, since it leaves the box empty otherwise. Ranges load only when the stored
    // municipality is in the new list.
    gbMunicipio->SetItemIndex(-1);
    gbMunicipio->clear();
    gbCEP->Items().Clear();
    if (!GBuf->text().isEmpty()) {
        gbMunicipio->setEnabled(true);
        RecarregarMunicipios();
        if (gbMunicipio->LocalizarItem(1, endereco.GetMunicipio().GetCodigo()) >= 0)
            TGUITools::CarregarCeps(*gbCEP, endereco.GetMunicipio().GetCodigo(), {}, fonte);
    } else {
        // Without a UF the municipality box stays locked.
        gbMunicipio->setEnabled(false);
    }

    TGUITools::CarregarNaturezaOcupacao(*CBCodigoNaturezaOcupacao, {30, 400}, fonte);
    TRegraLayout::Descricao(LBLEDTNaturezaOcupacao, *CBCodigoNaturezaOcupacao);
    // The description list of the occupation label is built only when the label does not yet carry
    // TRegraLayout::Propriedade. It holds the description of every child of each composite group;
    // other top-level entries are skipped.
    if (!BOcupacaoPrincipal->property(TRegraLayout::Propriedade).isValid()) {
        QStringList ocupacoes;
        for (const ElementoTabela* grupo : Fachada().RecuperarTabelaOcupacaoPrincipal()->GetLista())
            if (const auto* composto = dynamic_cast<const ElementoTabelaComposite*>(grupo))
                for (const ElementoTabela* filho : composto->GetFilhos().GetLista())
                    ocupacoes << Q(filho->GetDescricao());
        TRegraLayout::Descricao(BOcupacaoPrincipal, ocupacoes);
    }
    // A stored code without its description gets the table's.
    ElementoTabela natureza = contribuinte_->GetNaturezaOcupacao();
    // Only a description that is blank after trimming is replaced, and only when the table knows
    // the code; a stored code with a blank description gets the table's text and is written back.
    if (Utf8::SemBrancos(natureza.GetDescricao()).empty() && !DescricaoNatureza(natureza.GetCodigo()).empty()) {
        natureza.SetDescricao(DescricaoNatureza(natureza.GetCodigo()));
        contribuinte_->SetNaturezaOcupacao(natureza);
    }
    // For the estate nature the occupation field is disabled and read-only, and its list button is
    // disabled, as ConferirNatureza also does when that nature is chosen.
    const bool espolio = natureza.GetCodigo() == Contribuinte::NaturezaEspolio;
    LBLDescricaoOcupacaoPrincipal->setEnabled(!espolio);
    LBLDescricaoOcupacaoPrincipal->setReadOnly(espolio);
    BtOcupacao->setEnabled(!espolio);
    ElementoTabela ocupacao = contribuinte_->GetOcupacaoPrincipal();
    if (Utf8::SemBrancos(ocupacao.GetDescricao()).empty() && !DescricaoOcupacao(ocupacao.GetCodigo()).empty()) {
        ocupacao.SetDescricao(DescricaoOcupacao(ocupacao.GetCodigo()));
        contribuinte_->SetOcupacaoPrincipal(ocupacao);
    }

    // The masks of the address kind first, so each value is shown under its own.
    AplicarTipoEndereco();
    ExibirCampos();
    // The Cód.EX label is shown padded as in the country box, or left empty when no code is
    // stored; only EscolherRepresentacao changes it afterwards.
    const std::string exterior = endereco.GetCodigoExterior();
    BLEnderecoExterior->BLabel()->setText(
        Utf8::SemBrancos(exterior).empty() ? QString() : Q(TClasseStr::PreencherComZeros(exterior, 3, '.', ',')));

    // Clears the edited flags left by the load, so the UF box's OnChange handler, which needs
    // isModified, ignores the loaded text.
    for (TGridBox* caixa : {GBuf, gbMunicipio, gbTipoLogradouros, gbPaises, CBCodigoNaturezaOcupacao})
        caixa->setModified(false);
    // The sheet starts out modified, so the receipt binding, which stores and checks only while
    // GetModificado() holds, is active from the first exit.
    SetModificado(true);
    // Every load stores 0 as the joint-declaration value, which Salvar later passes to
    // ValidarDeclaracaoConjunta.
    declaracao_->SetDeclaracaoConjunta(0);
    SetControleFoco(LBLEDTContribuinte);
}

// Reads the kind from the address, not the radio group, so the model must be updated before this
// runs.
void TFMContribuinte::AplicarTipoEndereco()
{
    const bool exterior = End().GetTipoEndereco() == 1;
    btCEP->setEnabled(!exterior);
    gbTipoLogradouros->setVisible(!exterior);
    lbTipoLogradouro->setVisible(!exterior);
    pnBrasil->setVisible(!exterior);
    pnBrasil->setEnabled(!exterior);
    pnExterior->setVisible(exterior);
    pnExterior->setEnabled(exterior);
    // Each value is read before its mask changes and written back afterwards, so the digits typed
    // survive the switch, for example a postcode moving from the 8-digit CEP mask to the
    // 9-character ZIP mask.
    const std::string cep = LBLEDTCEP->Valor();
    lbCEP->setText(exterior ? "ZIP" : "CEP");
    LBLEDTCEP->SetMascara(exterior ? "ccccccccc;0;_" : "!99999-999;0;_");
    LBLEDTCEP->SetValor(cep);
    for (auto [edit, rotulo] : {std::pair{LBLEDTDDDTelefone, lbDDDTelefone}, std::pair{LBLEDTDDDFax, lbDDDFax}}) {
        const std::string ddd = edit->Valor();
        rotulo->setText(exterior ? "DDI 0xx" : "DDD 0xx");
        // The area-code boxes take 2 digits (DDD) for Brazil and 4 (DDI) abroad.
        edit->SetMascara(exterior ? "!9999;0;_" : "!99;0;_");
        edit->SetValor(ddd);
    }
}

// Visibility and enabled state move together, so a hidden receipt can neither be reached nor
// receive focus.
void TFMContribuinte::MostrarRecibo(bool mostrar)
{
    lbRecibo->setVisible(mostrar);
    lbRecibo->setEnabled(mostrar);
    MENumeroReciboDeclaracaoAnter->setVisible(mostrar);
    MENumeroReciboDeclaracaoAnter->setEnabled(mostrar);
}

// The row the box shows: the selected row, or else the row whose type equals the text typed.
int TFMContribuinte::LinhaTipoLogradouro() const
{
    // The text is trimmed and upper-cased. A selected row whose column 0 equals the text wins;
    // otherwise an empty text gives -1, and any other text is looked up first in column 0 and then
    // in the description column 1.
    const std::string texto = Maiusculas(Utf8::SemBrancos(S(gbTipoLogradouros->text())));
    const int selecionada = gbTipoLogradouros->ItemIndex();
    if (selecionada >= 0 && Utf8::SemBrancos(gbTipoLogradouros->ObterTextoCelula(selecionada, 0)) == texto)
        return selecionada;
    if (texto.empty())
        return -1;
    const int linha = gbTipoLogradouros->LocalizarItem(0, texto);
    return linha >= 0 ? linha : gbTipoLogradouros->LocalizarItem(1, texto);
}

// Stores the description of the clicked row, or "" for -1, then shows the box again from the
// stored value, so the box and the address agree.
void TFMContribuinte::SelecionarTipoLogradouro(int linha)
{
    if (!contribuinte_)
        return;
    End().SetTipoLogradouro(linha >= 0 ? gbTipoLogradouros->ObterTextoCelula(linha, 1) : std::string());
    MostrarTipoLogradouro(End().GetTipoLogradouro());
}

void TFMContribuinte::MostrarTipoLogradouro(const std::string& tipo)
{
    const QSignalBlocker bloqueio(gbTipoLogradouros);
    // The stored description is searched in column 1 after trimming and upper-casing. A type not
    // in the table leaves no row selected and clears the box text.
    const int linha = Utf8::SemBrancos(tipo).empty() ? -1 : gbTipoLogradouros->LocalizarItem(1, Maiusculas(Utf8::SemBrancos(tipo)));
    gbTipoLogradouros->SetItemIndex(linha);
    if (linha < 0)
        gbTipoLogradouros->clear();
}

void TFMContribuinte::MostrarUF(const std::string& uf)
{
    const QSignalBlocker bloqueio(GBuf);
    // Blank and "EX" both show as an empty box, and so does a code that is no row.
    const int linha = Utf8::SemBrancos(uf).empty() || uf == "EX" ? -1 : GBuf->LocalizarItem(0, uf);
    GBuf->SetItemIndex(linha);
    if (linha < 0)
        GBuf->clear();
}

// The UF typed: its row selected and stored, the municipalities reloaded and the stored
// municipality cleared. A text that is no row clears the UF and locks the municipality (while
// typing, once it has two letters).
void TFMContribuinte::EscolherUF(bool saindo)
{
    // On exit the edited flag is cleared, so OnChange does nothing until the user types again.
    if (saindo)
        GBuf->setModified(false);
    const std::string uf = Maiusculas(Utf8::SemBrancos(S(GBuf->text())));
    const int linha = GBuf->LocalizarItem(0, uf);
    // The row is reselected only when it differs, with signals blocked, so this method is not
    // re-entered through the box.
    if (linha != GBuf->ItemIndex() && linha >= 0) {
        const QSignalBlocker bloqueio(GBuf);
        GBuf->SetItemIndex(linha);
    }
    Endereco& endereco = End();
    if (linha < 0) {
        // While typing, one letter is not judged yet. For example, a first "S" leaves everything
        // as it is, but "SX" (no row) clears the UF and locks the municipality; on exit any
        // unmatched text does so.
        if (saindo || uf.size() >= 2) {
            endereco.SetUF(ElementoTabela());
            gbMunicipio->SetItemIndex(-1);
            gbMunicipio->clear();
            gbMunicipio->Items().Clear();
            gbMunicipio->setEnabled(false);
        }
        return;
    }
    const ElementoTabela escolhida(GBuf->ObterTextoCelula(linha, 0), GBuf->ObterTextoCelula(linha, 1));
    // Leaving the box with the UF already stored and its municipalities loaded changes nothing, so
    // the chosen municipality is not wiped.
    if (endereco.GetUF().GetCodigo() == escolhida.GetCodigo() && gbMunicipio->isEnabled() && gbMunicipio->ItemCount() > 0)
        return;
    endereco.SetUF(escolhida);
    // A new UF clears the stored municipality, since municipalities belong to one UF; the list is
    // then reloaded for the new UF.
    endereco.SetMunicipio(ElementoTabela());
    gbMunicipio->setEnabled(true);
    RecarregarMunicipios();
    SetModificado(true);
}

void TFMContribuinte::RecarregarMunicipios()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QSignalBlocker bloqueio(gbMunicipio);
    gbMunicipio->SetItemIndex(-1);
    gbMunicipio->clear();
    TFonteTabelasFachada fonte(Fachada());
    // Loads the municipalities of the UF typed, upper-cased, or of the stored UF when the box is
    // empty. The ranges of the previous municipality are dropped.
    TGUITools::CarregarMunicipios(*gbMunicipio, S(GBuf->text()).empty() ? End().GetUF().GetCodigo() : Maiusculas(S(GBuf->text())),
                                  {420, 0}, fonte);
    gbCEP->Items().Clear();
    QApplication::restoreOverrideCursor();
}

void TFMContribuinte::MostrarMunicipio(const std::string& codigo)
{
    const QSignalBlocker bloqueio(gbMunicipio);
    // Selected by code (column 1); a blank or unknown code leaves the box empty.
    const int linha = Utf8::SemBrancos(codigo).empty() ? -1 : gbMunicipio->LocalizarItem(1, codigo);
    gbMunicipio->SetItemIndex(linha);
    if (linha < 0)
        gbMunicipio->clear();
}

void TFMContribuinte::EscolherMunicipio(int linha)
{
    if (!contribuinte_)
        return;
    Endereco& endereco = End();
    {
        const QSignalBlocker bloqueio(gbMunicipio);
        // Reselects only when the row differs, with signals blocked, so the box's click handler
        // does not call back into this method.
        if (linha != gbMunicipio->ItemIndex())
            gbMunicipio->SetItemIndex(linha);
    }
    gbMunicipio->setModified(false);
    // -1 clears the municipality and its ranges, so a later postcode check returns at once because
    // no municipality code is stored.
    if (linha < 0) {
        endereco.SetMunicipio(ElementoTabela());
        gbCEP->Items().Clear();
        return;
    }
    const std::string codigo(Utf8::SemBrancos(gbMunicipio->ObterTextoCelula(linha, 1)));
    // Stores the trimmed code (column 1) and name (column 0), then loads that municipality's
    // ranges before AplicarCepUnico reads them.
    endereco.SetMunicipio(ElementoTabela(codigo, std::string(Utf8::SemBrancos(gbMunicipio->ObterTextoCelula(linha, 0)))));
    TFonteTabelasFachada fonte(Fachada());
    TGUITools::CarregarCeps(*gbCEP, codigo, {}, fonte);
    AplicarCepUnico();
    SetModificado(true);
}

// A municipality with one postcode: the postcode is shown and stored.
void TFMContribuinte::AplicarCepUnico()
{
    // Acts only when the municipality has exactly one range whose start equals its end, that is, a
    // single postcode; a municipality with several ranges keeps the postcode typed.
    if (gbCEP->ItemCount() != 1 || gbCEP->ObterTextoCelula(0, 1) != gbCEP->ObterTextoCelula(0, 2))
        return;
    const std::string cep(Utf8::SemBrancos(gbCEP->ObterTextoCelula(0, 1)));
    LBLEDTCEP->SetValor(cep);
    End().SetCEP(cep);
}

// A postcode of eight digits in Brazil must lie in one of the municipality's ranges (a warning:
// the postcode stays).
void TFMContribuinte::VerificarCepMunicipio()
{
    // Only an address in Brazil is checked, and only when the postcode has 8 digits after the mask
    // is removed and a municipality code is stored.
    const std::string cep = TClasseStr::RemoverMascara(LBLEDTCEP->Valor());
    if (End().EhExterior() || cep.size() != 8 || End().GetMunicipio().GetCodigo().empty())
        return;
    const long long valor = std::stoll(cep);
    // Ranges are inclusive at both ends and rows with a blank bound are skipped. For example,
    // 12345678 passes a range from 12340000 to 12349999. With no range loaded at all, the loop is
    // empty and the warning is thrown.
    for (int i = 0; i < gbCEP->ItemCount(); ++i) {
        const std::string inicial(Utf8::SemBrancos(gbCEP->ObterTextoCelula(i, 1)));
        const std::string final(Utf8::SemBrancos(gbCEP->ObterTextoCelula(i, 2)));
        if (inicial.empty() || final.empty())
            continue;
        if (std::stoll(inicial) <= valor && valor <= std::stoll(final))
            return;
    }
    throw EAvisoKiru("O CEP não pertence ao município.");
}

void TFMContribuinte::MostrarPais(const std::string& pais)
{
    const QSignalBlocker bloqueio(gbPaises);
    // The code is looked up padded; when it is no row, the trimmed stored text is still shown so
    // the user sees what is stored.
    gbPaises->SetItemIndex(gbPaises->LocalizarItem(0, TClasseStr::PreencherComZeros(pais, 3, '.', ',')));
    if (gbPaises->ItemIndex() < 0)
        gbPaises->setText(Q(std::string(Utf8::SemBrancos(pais))));
}

// A valid address asks whether the declarant may be told about the declaration through it.
void TFMContribuinte::ConfirmarEmail(const std::string& email)
{
    // An empty address asks nothing and leaves the stored contact choice unchanged.
    if (email.empty())
        return;
    // An invalid address throws here, before the question is asked.
    Endereco::ValidarEmail(email);
    const int resposta = TMsgErro::ExibirDialogo(
        TMsgErro::FmtMsgErr("O contribuinte pode receber informações sobre o processamento de sua "
                            "declaração por meio de correio eletrônico.%lAutoriza o envio dessas "
                            "informações para este endereço eletrônico?"),
        "Informação", TipoDialogo::Informacao, {BotaoDialogo::Sim, BotaoDialogo::Nao}, true, 3003);
    // Only the Sim answer allows contact; any other result of the dialog stores false.
    End().SetContactarViaEmail(resposta == mrYes);
}

std::string TFMContribuinte::DescricaoNatureza(const std::string& codigo) const
{
    // Column 0 holds the nature code and column 1 its description; an unknown code gives "", which
    // MostrarDescricao shows as kCodigoInvalido.
    const int linha = CBCodigoNaturezaOcupacao->LocalizarItem(0, codigo);
    return linha >= 0 ? CBCodigoNaturezaOcupacao->ObterTextoCelula(linha, 1) : std::string();
}

std::string TFMContribuinte::DescricaoOcupacao(const std::string& codigo) const
{
    // A blank code returns at once without fetching the occupation table.
    if (Utf8::SemBrancos(codigo).empty())
        return {};
    auto grupos = Fachada().RecuperarTabelaOcupacaoPrincipal();
    // Only the children of composite groups are searched, and the first child with an equal code
    // wins.
    for (const ElementoTabela* grupo : grupos->GetLista()) {
        const auto* composto = dynamic_cast<const ElementoTabelaComposite*>(grupo);
        if (!composto)
            continue;
        for (const ElementoTabela* filho : composto->GetFilhos().GetLista())
            if (filho->GetCodigo() == codigo)
                return filho->GetDescricao();
    }
    return {};
}

void TFMContribuinte::MostrarDescricao(TBevelLabel* rotulo, const std::string& codigo, const std::string& descricao)
{
    // Three cases: no code clears the label, a code without a description shows kCodigoInvalido,
    // and a known code shows its description, also as the tooltip.
    if (Utf8::SemBrancos(codigo).empty()) {
        rotulo->BLabel()->clear();
        rotulo->setToolTip(QString());
    } else if (descricao.empty()) {
        rotulo->BLabel()->setText(kCodigoInvalido);
        rotulo->setToolTip(QString());
    } else {
        rotulo->BLabel()->setText(Q(descricao));
        rotulo->setToolTip(Q(descricao));
    }
}

void TFMContribuinte::MostrarNatureza(const std::string& codigo)
{
    const QSignalBlocker bloqueio(CBCodigoNaturezaOcupacao);
    CBCodigoNaturezaOcupacao->SetItemIndex(CBCodigoNaturezaOcupacao->LocalizarItem(0, codigo));
    // An unknown code keeps its own text in the box instead of blanking it.
    if (CBCodigoNaturezaOcupacao->ItemIndex() < 0)
        CBCodigoNaturezaOcupacao->setText(Q(codigo));
    MostrarDescricao(LBLEDTNaturezaOcupacao, codigo, DescricaoNatureza(codigo));
}

// What the nature allows of the main occupation: the estate's locks and clears it, the others
// open it (13, 61, 62, 71 and 72 are told they need none).
void TFMContribuinte::ConferirNatureza(const std::string& codigo)
{
    // Reopens the occupation field and its button; used both after a passing check and before an
    // error is rethrown.
    auto liberarOcupacao = [this] {
        LBLDescricaoOcupacaoPrincipal->setEnabled(true);
        LBLDescricaoOcupacaoPrincipal->setReadOnly(false);
        BtOcupacao->setEnabled(true);
    };
    try {
        if (!codigo.empty())
            Contribuinte::ValidarNaturezaOcupacao(codigo);
    } catch (const ENaturezaOcupacaoEspolio& e) {
        contribuinte_->SetOcupacaoPrincipal(ElementoTabela());
        MostrarOcupacao("");
        LBLDescricaoOcupacaoPrincipal->setEnabled(false);
        LBLDescricaoOcupacaoPrincipal->setReadOnly(true);
        BtOcupacao->setEnabled(false);
        TMsgErro::MostrarInformacao(e.what());
        return;
    } catch (const EErroKiru&) {
        liberarOcupacao();
        throw;
    }
    // These five codes pass the check and only bring up a notice; the occupation field stays open.
    if (codigo == "13" || codigo == "61" || codigo == "62" || codigo == "71" || codigo == "72")
        TMsgErro::MostrarInformacao("Códigos 13, 61, 62, 71 e 72 não exigem ocupação principal");
    liberarOcupacao();
}

void TFMContribuinte::MostrarOcupacao(const std::string& codigo)
{
    LBLDescricaoOcupacaoPrincipal->SetValor(codigo);
    MostrarDescricao(BOcupacaoPrincipal, codigo, DescricaoOcupacao(codigo));
}

void TFMContribuinte::EscolherOcupacao()
{
    // Returns without opening the table dialog unless contribuinte_ is loaded and ConfirmarEdicao
    // agrees.
    if (!contribuinte_ || !ConfirmarEdicao())
        return;
    const std::string codigo = SelecionarOcupacaoPrincipal(Fachada());
    // "-1" from the dialog means no choice was made, and the stored occupation stays.
    if (codigo == "-1")
        return;
    // The code is stored with its table description, then shown, and the sheet is marked modified.
    contribuinte_->SetOcupacaoPrincipal(ElementoTabela(codigo, DescricaoOcupacao(codigo)));
    MostrarOcupacao(codigo);
    SetModificado(true);
}

void TFMContribuinte::EscolherRepresentacao()
{
    if (!contribuinte_)
        return;
    const std::string codigo = SelecionarRepresentacao(Fachada());
    // An empty table (or no row) is no choice: the stored code stays.
    if (codigo.empty())
        return;
    // The label shows the code exactly as the dialog returned it, while CarregarFicha shows the
    // stored code padded.
    BLEnderecoExterior->BLabel()->setText(Q(codigo));
    End().SetCodigoExterior(codigo);
    SetModificado(true);
}

void TFMContribuinte::MudarRetificadora(int indice)
{
    // The answer is written to id_ as Sim or Não. The receipt is cleared both in the box and in
    // the declaration, so a receipt never outlives a change of answer.
    SetModificado(true);
    if (indice == 0)
        TMsgErro::MostrarInformacao("Após o prazo previsto para a entrega, não é admitida retificação da declaração "
                                    "de ajuste anual que tenha por objeto a troca de modelo.");
    id_->SetRetificadora(TClasseStr::ConverterIndiceParaSimNao(indice));
    MENumeroReciboDeclaracaoAnter->clear();
    declaracao_->SetNumeroReciboDeclaracaoAnterior("");
    // The receipt is shown and focused only for Sim (index 0).
    MostrarRecibo(indice == 0);
    if (indice == 0)
        FocarControle(MENumeroReciboDeclaracaoAnter);
    // Refreshes the host's pending list, since the receipt becomes required or not with the
    // answer.
    Hospede().AtualizarPendencias();
}

void TFMContribuinte::Salvar()
{
    try {
        // The receipt is checked only when the answer is Sim.
        Declaracao::ValidarRetificadora(id_->GetRetificadora());
        Declaracao::ValidarDeclaracaoConjunta(declaracao_->GetDeclaracaoConjunta());
        if (id_->GetRetificadora() == TClasseStr::Sim)
            Declaracao::ValidarNumeroReciboDeclaracaoAnterior(declaracao_->GetNumeroReciboDeclaracaoAnterior());
    } catch (const std::exception& e) {
        const std::string mensagem = e.what();
        // The two receipt messages are matched by their exact text and shown as warnings. Any
        // other failure is reported as the retification question being unanswered.
        if (mensagem == "Falta Nº do recibo da declaração anterior" ||
            mensagem == "Nº do recibo da declaração anterior inválido")
            TMsgErro::MostrarAviso(mensagem);
        else
            TMsgErro::MostrarErro("A pergunta \"Esta declaração é retificadora?\" deve ser respondida.");
    }
    // These calls follow the try block, so both saves run whatever the checks found; a failed
    // check only shows its message.
    Fachada().SalvarContribuinte(id_);
    Fachada().SalvarDeclaracao(id_);
}
