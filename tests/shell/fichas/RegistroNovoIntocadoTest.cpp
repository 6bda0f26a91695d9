// Every record sheet in the real main window: the blank record a Tab out of the last field (or
// the "new" button) starts is no pending item and never reaches the list or the file; the
// record typed after it joins the list with the number shown and is kept on disk. A value
// refused in a new record leaves no record behind.
#include <QApplication>
#include <QLabel>
#include <QTest>

#include <functional>
#include <ostream>
#include <utility>

#include "forms/comum/TFichaRegistros.h"
#include "forms/navegacao/TArvoreFichas.h"
#include "forms/pendencias/TLabelLink.h"
#include "forms/pendencias/TPanelLink.h"
#include "forms/pendencias/TfmPendencia.h"
#include "model/bens/Bem.h"
#include "model/dependentes/Dependente.h"
#include "model/dividas/Divida.h"
#include "model/pagamentos/Pagamento.h"
#include "model/rural/bens/BemAR.h"
#include "model/rural/dividas/DividaAR.h"
#include "model/rural/imoveis/IdentificacaoAR.h"
#include "model/rural/receitas/ReceitaDespesaExteriorAR.h"
#include "model/rendpj/RendPJ.h"
#include "model/util/TIni.h"
#include "shell/TFMPrincipal.h"
#include "widgets/TKIRUNavigator.h"
#include "widgets/TNavButton.h"
#include "tests/apoio/BancadaFicha.h"
#include "tests/shell/principal/ShellTeste.h"

namespace {

const char* const kCpf = "11144477735";

// Records in the list and how many of them hold the typed field.
using Contagem = std::pair<int, int>;
using Contar = std::function<Contagem(IFachadaKIRU&, const IdDeclaracaoPtr&)>;

template <class Iterador, class Preenchido>
Contagem ContarLista(const std::shared_ptr<Iterador>& lista, Preenchido preenchido)
{
    Contagem contagem{lista->Quantidade(), 0};
    for (int i = 0; i < contagem.first; ++i)
        if (preenchido(*lista->Obter(i)))
            ++contagem.second;
    return contagem;
}

struct Caso {
    const char* nome;
    const char* no;      // the sheet's node in the tree
    const char* ficha;   // the sheet of its pending items (start of the name)
    const char* campo;   // a field typed into a new record
    const char* texto;
    const char* ultimo;  // the last field: what is typed there, then Tab, starts a new record
    const char* textoUltimo;
    Contar contar;
};

const Caso kCasos[] = {
    {"Bens", "Bens e Direitos", Bem::Ficha, "ceValorAnoAnt", "100", "ceValorAnoBase", "",
     [](IFachadaKIRU& f, const IdDeclaracaoPtr& id) {
         return ContarLista(f.RecuperarBens(id, 0), [](const Bem& b) { return b.GetValorAnoAnterior() != 0; });
     }},
    {"Dividas", "Dívidas e Ônus Reais", Divida::Ficha, "ceValorAnoAnt", "100", "ceValorAnoBase", "",
     [](IFachadaKIRU& f, const IdDeclaracaoPtr& id) {
         return ContarLista(f.RecuperarDividas(id, 0), [](const Divida& d) { return d.GetValorAnoAnterior() != 0; });
     }},
    {"Pagamentos", "Pagamentos e Doações Efetuados", Pagamento::Ficha, "gbTipopagto", "10", "ceValorDedutivel", "",
     [](IFachadaKIRU& f, const IdDeclaracaoPtr& id) {
         return ContarLista(f.RecuperarPagamentos(id, 0), [](const Pagamento& p) { return !p.GetCodigo().empty(); });
     }},
    // Codes 13-15 and 17 disable the last field: the amount is then the last one.
    {"PagamentosCodigo17", "Pagamentos e Doações Efetuados", Pagamento::Ficha, "gbTipopagto", "17", "ceValorPago", "",
     [](IFachadaKIRU& f, const IdDeclaracaoPtr& id) {
         return ContarLista(f.RecuperarPagamentos(id, 0), [](const Pagamento& p) { return !p.GetCodigo().empty(); });
     }},
    {"ImoveisAR", "Dados e Identificação do Imóvel Explorado - Brasil", IdentificacaoAR::Ficha, "meArea", "12",
     "gbCondExploracao", "2",
     [](IFachadaKIRU& f, const IdDeclaracaoPtr& id) {
         return ContarLista(f.RecuperarIdentificacoesAR(id, false, 0),
                            [](const IdentificacaoAR& i) { return i.GetArea() != 0; });
     }},
    {"BensAR", "Bens da Atividade Rural - Exterior", BemAR::Ficha, "meDiscriminacao", "TRATOR", "ceValor", "",
     [](IFachadaKIRU& f, const IdDeclaracaoPtr& id) {
         return ContarLista(f.RecuperarBensAR(id, true, 0),
                            [](const BemAR& b) { return !b.GetDiscriminacao().empty(); });
     }},
    {"DividasAR", "Dívidas Vinculadas à Atividade Rural - Brasil", DividaAR::Ficha, "ceContraidasAnoAnt", "100",
     "CEPagasAnoBase", "",
     [](IFachadaKIRU& f, const IdDeclaracaoPtr& id) {
         return ContarLista(f.RecuperarDividasAR(id, false, 0),
                            [](const DividaAR& d) { return d.GetContraidaAnoAnterior() != 0; });
     }},
    {"ReceitasExterior", "Receitas e Despesas - Exterior", ReceitaDespesaExteriorAR::Ficha, "eReceitaBruta", "100",
     "eResultadoDolar", "",
     [](IFachadaKIRU& f, const IdDeclaracaoPtr& id) {
         return ContarLista(f.RecuperarReceitasDespesasExteriorAR(id),
                            [](const ReceitaDespesaExteriorAR& r) { return r.GetReceitaBrutaTotal() != 0; });
     }},
};

// The pending items of a sheet (start of its title) for the record of that number.
std::vector<TLabelLink*> PendentesDe(const std::string& ficha, int numero)
{
    std::vector<TLabelLink*> linhas;
    EXPECT_NE(JanelaPendencias(), nullptr);
    if (!JanelaPendencias())
        return linhas;
    for (const auto& [texto, linha] : JanelaPendencias()->PanelLink()->Linhas())
        if (const Pendencia* p = linha->GetPendencia(); p && p->GetFicha().starts_with(ficha) && p->GetTipo() == numero)
            linhas.push_back(linha);
    return linhas;
}

void VerificarPendencias(TFMPrincipal& janela)
{
    janela.Acao("acVerificarPendencias")->trigger();
    QApplication::processEvents();
    QApplication::setActiveWindow(&janela);
}

template <class Controle = QWidget>
Controle* Campo(TFichaRegistros* ficha, const char* nome)
{
    auto* controle = ficha->findChild<Controle*>(nome);
    EXPECT_NE(controle, nullptr) << nome;
    return controle;
}

// Opens the declaration in the main window on the sheet of the node, runs `passo`, then closes
// it and drops the facade, so the next reads come from the disk.
void NaFicha(const char* no, const std::function<void(TFMPrincipal&, TFichaRegistros&, const IdDeclaracaoPtr&)>& passo)
{
    {
        TFMPrincipal janela(FabricaKIRU::ObterFachada());
        janela.show();
        janela.activateWindow();
        QApplication::setActiveWindow(&janela);
        janela.SetDeclaracaoAberta(FabricaKIRU::ObterFachada()->RecuperarIdDeclaracao(kCpf));
        const IdDeclaracaoPtr id = janela.GetDeclaracaoAberta();
        ASSERT_NE(id, nullptr);
        janela.Arvore()->IrParaFicha(no);
        QApplication::processEvents();
        auto* ficha = qobject_cast<TFichaRegistros*>(janela.FichaAtual());
        ASSERT_NE(ficha, nullptr) << no;
        passo(janela, *ficha, id);
        delete JanelaPendencias();
        janela.SetDeclaracaoAberta(nullptr);
    }
    FachadaKIRU::LiberarInstancia();
}

class RegistroNovo : public ShellTeste::Fixture, public ::testing::WithParamInterface<Caso> {
protected:
    static std::vector<TLabelLink*> Pendentes(int numero) { return PendentesDe(GetParam().ficha, numero); }

    static Contagem Contar(const IdDeclaracaoPtr& id)
    {
        return GetParam().contar(*FabricaKIRU::ObterFachada(), id);
    }
};

TEST_P(RegistroNovo, EmBrancoNaoEPendenciaNemVaiAoArquivoEODigitadoFica)
{
    const Caso& caso = GetParam();
    ShellTeste::CriarDeclaracao(kCpf, "MARIA DA SILVA", true);
    TIni::Referencia()->SetMostraTelasMensagens(false);
    NaFicha(caso.no, [&](TFMPrincipal& janela, TFichaRegistros& registros, const IdDeclaracaoPtr& id) {
        TFichaRegistros* ficha = &registros;
        QWidget* campo = Campo(ficha, caso.campo);
        QWidget* ultimo = Campo(ficha, caso.ultimo);
        ASSERT_TRUE(campo && ultimo);

        // An empty list opens on a new record numbered 1, which is not in the list.
        EXPECT_EQ(ficha->lNumero->text(), "1");
        VerificarPendencias(janela);
        EXPECT_TRUE(Pendentes(1).empty());
        EXPECT_EQ(Contar(id), Contagem(0, 0));

        // Its first typed field adds it.
        BancadaFicha::Digitar(campo, caso.texto);
        EXPECT_EQ(Contar(id), Contagem(1, 1));
        EXPECT_EQ(ficha->lNumero->text(), "1");

        // Tab out of the last field starts record 2, blank and held back.
        BancadaFicha::Digitar(ultimo, caso.textoUltimo);
        EXPECT_EQ(ficha->lNumero->text(), "2");
        VerificarPendencias(janela);
        const std::vector<TLabelLink*> pendentes = Pendentes(2);
        EXPECT_TRUE(pendentes.empty());
        EXPECT_EQ(Contar(id), Contagem(1, 1));
        // A pending item of the blank record, when one is shown, is where a user would go.
        if (!pendentes.empty()) {
            QTest::mouseClick(pendentes.front(), Qt::LeftButton);
            QApplication::processEvents();
            QApplication::setActiveWindow(&janela);
        }

        // "Novo" on the blank record makes no other one; the record typed now is number 2.
        QTest::mouseClick(ficha->KIRUNavigator1->Botao(TKIRUNavigator::nbInsert), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(ficha->lNumero->text(), "2");
        BancadaFicha::Digitar(campo, caso.texto);
        EXPECT_EQ(Contar(id), Contagem(2, 2));
        EXPECT_EQ(ficha->lNumero->text(), "2");

        // "Novo" again: record 3 is blank, held back, not pending.
        QTest::mouseClick(ficha->KIRUNavigator1->Botao(TKIRUNavigator::nbInsert), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(ficha->lNumero->text(), "3");
        VerificarPendencias(janela);
        EXPECT_TRUE(Pendentes(3).empty());
        EXPECT_EQ(Contar(id), Contagem(2, 2));

        // Prior drops it and shows record 2.
        QApplication::setActiveWindow(&janela);
        QTest::mouseClick(ficha->KIRUNavigator1->Botao(TKIRUNavigator::nbPrior), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(ficha->lNumero->text(), "2");
        EXPECT_EQ(Contar(id), Contagem(2, 2));
    });
    EXPECT_EQ(Contar(FabricaKIRU::ObterFachada()->RecuperarIdDeclaracao(kCpf)), Contagem(2, 2));
}

INSTANTIATE_TEST_SUITE_P(Fichas, RegistroNovo, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso>& info) { return std::string(info.param.nome); });

// A value refused in a new record and taken back takes the record back with it: typed before any
// other field, it is refused every time and no list, number, total, pending item or file counts
// the record. A record with a field accepted, new or stored, keeps it when a later field refuses.
struct Recusa {
    const char* nome;
    const char* no;
    const char* ficha;
    const char* campo;  // the field that refuses
    const char* recusado;
    const char* mensagem;
    const char* aceito;  // another field, accepted
    const char* textoAceito;
    const char* numeroNovo;  // the number the held new record shows
    const char* total = nullptr;  // a total that counts the records: empty list, then one record
    const char* totalVazio = nullptr;
    const char* totalUm = nullptr;
    // Records in the list and how many hold the refused value.
    Contar contar = nullptr;
};

const Recusa kRecusas[] = {
    {"Dependentes", "Dependentes", Dependente::Ficha, "edNome", "ANA", "Nome tem menos de 2 partes.", "gbTipoDep",
     "21", "", "lbTotal", "0,00", "1.272,00",
     [](IFachadaKIRU& f, const IdDeclaracaoPtr& id) {
         return ContarLista(f.RecuperarDependentes(id, 0), [](const Dependente& d) { return !d.GetNome().empty(); });
     }},
    {"ImoveisAR", "Dados e Identificação do Imóvel Explorado - Brasil", IdentificacaoAR::Ficha, "meParticipacao",
     "150", "Percentual de participação não pode ser maior que 100,00.", "meArea", "12", "1", nullptr, nullptr, nullptr,
     [](IFachadaKIRU& f, const IdDeclaracaoPtr& id) {
         return ContarLista(f.RecuperarIdentificacoesAR(id, false, 0),
                            [](const IdentificacaoAR& i) { return i.GetParticipacao() != 0; });
     }},
    {"RendPJTitular", "pelo Titular", RendPJ::FichaTitular, "leNIFonte", "11111111111111",
     "Número de inscrição no CNPJ/CPF inválido.", "eRendimentos", "1000", "1", nullptr, nullptr, nullptr,
     [](IFachadaKIRU& f, const IdDeclaracaoPtr& id) {
         return ContarLista(f.RecuperarRendimentosPJ(id, false),
                            [](const RendPJ& r) { return !r.GetCGCCPF().empty(); });
     }},
    {"RendPJDependentes", "pelos Dependentes", RendPJ::FichaDependentes, "leCpfDependente", "12345678900",
     "Número de inscrição no CPF inválido.", "eRendimentos", "1000", "1", nullptr, nullptr, nullptr,
     [](IFachadaKIRU& f, const IdDeclaracaoPtr& id) {
         return ContarLista(f.RecuperarRendimentosPJ(id, true),
                            [](const RendPJ& r) { return !r.GetCpfBeneficiario().empty(); });
     }},
};

void PrintTo(const Recusa& caso, std::ostream* saida)
{
    *saida << caso.nome;
}

class RecusaNoRegistroNovo : public ShellTeste::Fixture, public ::testing::WithParamInterface<Recusa> {
protected:
    static Contagem Contar(const IdDeclaracaoPtr& id) { return GetParam().contar(*FabricaKIRU::ObterFachada(), id); }

    // Types the refused value `vezes` times: told each time, the focus given back, the value not
    // kept; then the field is emptied again, as the record holds it.
    void Recusar(TFichaRegistros& ficha, int vezes)
    {
        const Recusa& caso = GetParam();
        QWidget* campo = Campo(&ficha, caso.campo);
        ASSERT_NE(campo, nullptr);
        caixas->Limpar();
        for (int vez = 1; vez <= vezes; ++vez) {
            SCOPED_TRACE(vez);
            BancadaFicha::Digitar(campo, caso.recusado);
            EXPECT_EQ(caixas->Textos(), std::vector<std::string>(vez, caso.mensagem));
            EXPECT_TRUE(QTest::qWaitFor([&] { return BancadaFicha::Foco() == campo; }, 2000));
        }
        BancadaFicha::Digitar(campo, "");
        EXPECT_EQ(caixas->Textos().size(), static_cast<size_t>(vezes));
    }

    static void ConferirTotal(TFichaRegistros& ficha, const char* esperado)
    {
        if (const Recusa& caso = GetParam(); caso.total) {
            EXPECT_EQ(Campo<QLabel>(&ficha, caso.total)->text(), esperado);
        }
    }
};

TEST_P(RecusaNoRegistroNovo, NaoDeixaRegistroEOAceitoFica)
{
    const Recusa& caso = GetParam();
    ShellTeste::CriarDeclaracao(kCpf, "MARIA DA SILVA", true);
    TIni::Referencia()->SetMostraTelasMensagens(false);

    // Refused in the new record before any other field: the record is still held back.
    NaFicha(caso.no, [&](TFMPrincipal& janela, TFichaRegistros& ficha, const IdDeclaracaoPtr& id) {
        Recusar(ficha, 3);
        EXPECT_EQ(Contar(id), Contagem(0, 0));
        EXPECT_EQ(ficha.lNumero->text(), caso.numeroNovo);
        ConferirTotal(ficha, caso.totalVazio);
        VerificarPendencias(janela);
        EXPECT_TRUE(PendentesDe(caso.ficha, 1).empty());
        EXPECT_EQ(Contar(id), Contagem(0, 0));
    });
    EXPECT_EQ(Contar(FabricaKIRU::ObterFachada()->RecuperarIdDeclaracao(kCpf)), Contagem(0, 0));

    // Another field accepted, the record joins; refused afterwards, it stays.
    NaFicha(caso.no, [&](TFMPrincipal&, TFichaRegistros& ficha, const IdDeclaracaoPtr& id) {
        BancadaFicha::Digitar(Campo(&ficha, caso.aceito), caso.textoAceito);
        EXPECT_EQ(Contar(id), Contagem(1, 0));
        EXPECT_EQ(ficha.lNumero->text(), "1");
        ConferirTotal(ficha, caso.totalUm);
        Recusar(ficha, 2);
        EXPECT_EQ(Contar(id), Contagem(1, 0));
        EXPECT_EQ(ficha.lNumero->text(), "1");
        ConferirTotal(ficha, caso.totalUm);
    });
    EXPECT_EQ(Contar(FabricaKIRU::ObterFachada()->RecuperarIdDeclaracao(kCpf)), Contagem(1, 0));

    // A record read from the disk keeps itself too.
    NaFicha(caso.no, [&](TFMPrincipal&, TFichaRegistros& ficha, const IdDeclaracaoPtr& id) {
        EXPECT_EQ(ficha.lNumero->text(), "1");
        Recusar(ficha, 2);
        EXPECT_EQ(Contar(id), Contagem(1, 0));
        ConferirTotal(ficha, caso.totalUm);
    });
    EXPECT_EQ(Contar(FabricaKIRU::ObterFachada()->RecuperarIdDeclaracao(kCpf)), Contagem(1, 0));
}

INSTANTIATE_TEST_SUITE_P(Fichas, RecusaNoRegistroNovo, ::testing::ValuesIn(kRecusas),
                         [](const ::testing::TestParamInfo<Recusa>& info) { return std::string(info.param.nome); });

} // namespace
