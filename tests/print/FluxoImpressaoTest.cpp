// Printing after recording: a declaration recorded by the recording's writer, its receipt file
// written as the transmission program would (the hand-off itself is not built), then the receipt
// and the slips printed through their dialogs, the program restarted, and everything still there.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <string>

#include "print/dialogo/TfrImpressao.h"
#include "print/listas/SecoesListas.h"
#include "print/listas/TfrImpressaoAbrir.h"
#include "print/recibo/TfrImpressaoRecibo.h"
#include "tests/apoio/ApresentadorGravador.h"
#include "tests/print/ArquivosGravados.h"
#include "tests/print/DeclaracaoComSaldo.h"
#include "tests/print/LeitorPdf.h"

namespace fs = std::filesystem;

namespace {

const std::string kCpf = "11144477735";

void Clicar(QAbstractButton* botao)
{
    // The click lands 6 pixels from the left at half height, instead of at QTest's default centre.
    QTest::mouseClick(botao, Qt::LeftButton, {}, QPoint(6, botao->height() / 2));
}

}  // namespace

TEST(FluxoImpressao, GravarReceberImprimirReiniciar)
{
    // Holds saida and fachada for the whole test. The restart below replaces only fachada.
    DeclaracaoComSaldo programa;
    ApresentadorGravador::Instalacao caixas;
    const std::string gravadas = programa.saida.Arquivo("GRAVADAS");
    const std::string pdfs = programa.saida.Arquivo("pdf");
    fs::create_directory(gravadas);
    fs::create_directory(pdfs);

    // 1000 in 3 quotas prints as 333,33 per quota.
    IdDeclaracaoPtr id = programa.Criar(kCpf, "JOSE DA SILVA", 1000, 3);
    const std::string dec = ArquivosGravados::GravarDeclaracao(programa.fachada, id, gravadas);
    ArquivosGravados::GravarRecibo(programa.fachada, dec, fs::path(dec).replace_extension(".REC").string());
    // Reads the recorded file's hash back through the repository and stores it as the
    // declaration's receipt. Saving it lets the restart find it.
    const std::string hash = RepositorioDeclaracaoCentralTXT(programa.fachada, 1, nullptr, dec).GetNrHash();
    id->SetRecibo(hash);
    programa.fachada->SalvarDeclaracao(id);

    auto imprimirTudo = [&] {
        // The pdf folder is rebuilt on each call, so the second run passes only if every document
        // is produced again. The lambda returns all four texts joined, for comparison.
        fs::remove_all(pdfs);
        fs::create_directory(pdfs);
        TfrImpressaoRecibo recibo(nullptr, programa.fachada);
        recibo.SetDestino({"", pdfs});
        recibo.show();
        recibo.Listar(gravadas);
        QListWidget* lista = recibo.Lista();
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(0)).center());
        QTest::mouseClick(recibo.BtImprimir(), Qt::LeftButton);

        TfrImpressao darf(nullptr, programa.fachada, TfrImpressao::Modo::Darf);
        darf.SetDestino({"", pdfs});
        darf.show();
        // Escolher must find the declaration. Ticking the all-quotas box must yield at least the
        // 1st and 3rd quota slips checked below.
        EXPECT_TRUE(darf.Escolher(id));
        Clicar(darf.CaixaTodasQuotas());
        Clicar(darf.BtImprimir());

        TfrImpressaoAbrir listaDeclaracoes(programa.fachada);
        listaDeclaracoes.SetDestino({"", pdfs});
        listaDeclaracoes.ImprimirLista({id});

        std::string textos;
        for (const char* nome : {"111.444.777-35-Recibo-KIRU 2005.pdf", "111.444.777-35-Darf-1ª quota-KIRU 2005.pdf",
                                 "111.444.777-35-Darf-3ª quota-KIRU 2005.pdf", "Lista de Declarações-KIRU 2005.pdf"}) {
            EXPECT_TRUE(fs::exists(pdfs + "/" + nome)) << nome;
            textos += LeitorPdf::Texto(pdfs + "/" + nome);
        }
        return textos;
    };
    const std::string antes = imprimirTudo();
    EXPECT_NE(antes.find("VALOR DA QUOTA"), std::string::npos);
    EXPECT_EQ(LeitorPdf::Contar(antes, "333,33"), 5);  // the receipt's quota, two copies on each slip read
    // The list must show the stored hash in its printed, punctuated form.
    EXPECT_NE(antes.find(SecoesListas::NumeroRecibo(hash)), std::string::npos);

    // Restart: the facade and its caches go; what was stored comes back.
    programa.fachada.reset();
    FachadaKIRU::LiberarInstancia();
    programa.fachada = FabricaKIRU::ObterFachada();
    // The declaration is looked up again by CPF because the old id came from the released facade.
    id = programa.fachada->RecuperarIdDeclaracao(kCpf);
    ASSERT_TRUE(id);
    EXPECT_EQ(id->GetRecibo(), hash);
    EXPECT_EQ(programa.fachada->RecuperarDeclaracao(id)->GetNumeroQuotas(), 3);
    // Identical text shows that nothing printed depended on state held only in the released
    // facade.
    EXPECT_EQ(imprimirTudo(), antes);
}
