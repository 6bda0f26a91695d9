// The help topics in Ajuda/: one page for every help context the program uses (those of the
// table below and those the code sets), every page well-formed HTML that declares UTF-8, and
// every link between pages (and to a place in a page) leading somewhere.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>
#include <QXmlStreamReader>

#include <map>
#include <set>
#include <string>

namespace {

// Ends with a slash so a page name can be appended directly; for example, kAjuda + "501.html"
// names the contents page.
const QString kAjuda = QStringLiteral(KIRU_SOURCE_DIR "/Ajuda/");

// Every context the program's screens, menus and messages name, by where it is used.
const std::map<int, const char*> kContextos = {
    // Help menu, toolbar and the main window's own boxes.
    {501, "Conteúdo"}, {502, "Instruções de Preenchimento"}, {503, "Programas disponibilizados"},
    {11501, "Dicas"}, {15501, "Como Fazer para"}, {16503, "Perguntas mais Freqüentes"},
    {17000, "Erros mais Freqüentes"}, {15505, "monitor abaixo de 800 x 600"},
    // Menu commands.
    {16020, "Nova"}, {16010, "Abrir"}, {16060, "Excluir"}, {16070, "Imprimir"},
    {16080, "Importar Dados da Declaração de 2004"}, {16100, "Verificar Pendências"},
    {16050, "Gravar Declaração para Entrega"}, {17010, "Transmitir via Internet"}, {16040, "Sair do Programa"},
    {16090, "Calculadora"}, {16110, "Cópia de Segurança"},
    // Declaration dialogs, opening notices, calculator.
    {11505, "Nova declaração"}, {1003, "Escolha do modelo"}, {11509, "Abrir declaração"},
    {15511, "Exclusão de declaração"}, {266003, "Quadros de abertura de ficha"}, {12500, "Calculadora"},
    // Summaries, quotas, wizard.
    {7002, "Rendimentos Tributáveis e Deduções"}, {7004, "Cálculo do Imposto"}, {7005, "Outras informações"},
    {9501, "Resumo da Declaração"}, {13501, "Transportes"}, {14010, "Assistente: início"},
    {14011, "Assistente: fonte pagadora"}, {14012, "Assistente: rendimentos tributáveis"},
    {14013, "Assistente: rendimentos isentos"}, {14003, "Assistente: tributação exclusiva"},
    // Identification.
    {3001, "Identificação do Contribuinte"}, {3002, "Nome"}, {3005, "Data de Nascimento"},
    {3100, "Título Eleitoral"}, {3003, "Endereço"}, {3004, "Ocupação"}, {3010, "Retificadora"},
    {1004, "Tabela de ocupações"}, {3008, "Declaração em conjunto"}, {3200, "Ano do óbito"},
    // Sheets.
    {7501, "Bens e Direitos"}, {8001, "Dívidas e Ônus Reais"}, {4501, "Imposto Pago"},
    {8002, "Titular 01"}, {4009, "Titular 02; CPF dos dependentes"}, {8007, "Titular 03"}, {8012, "Titular 04"},
    {8011, "Titular 05"}, {8015, "Dependentes 01"}, {8014, "Dependentes 02"}, {8006, "Dependentes 03"},
    {8009, "Dependentes 04"}, {8005, "Dependentes 05"}, {6500, "Dependentes (simplificada)"},
    {6501, "Dependentes (completa)"}, {7001, "Pagamentos e Doações Efetuados"},
    {3902, "Rendimentos de PJ do titular (completa)"}, {3901, "Rendimentos de PJ dos dependentes (completa)"},
    {10502, "Rendimentos de PJ do titular (simplificada)"}, {10504, "Rendimentos de PJ dos dependentes (simplificada)"},
    {4001, "Rendimentos de PF e do exterior"}, {4000, "CPF do dependente"}, {8501, "Informações do Cônjuge"},
    {12001, "Espólio"}, {10501, "Ganhos de Capital"}, {10503, "Moeda Estrangeira"}, {11001, "Renda Variável"},
    {5501, "Isentos 01"}, {5502, "Isentos 02"}, {5505, "Isentos 03"}, {5503, "Isentos 04"}, {5504, "Isentos 05"},
    {4505, "Isentos 06"}, {5506, "Isentos 07"}, {5508, "Isentos 08"}, {5509, "Isentos 09"}, {5510, "Isentos 10"},
    {5513, "Isentos 11"}, {5511, "Isentos 12"}, {4502, "Isentos 13"}, {6001, "Tributação Exclusiva"},
    // Rural activity.
    {17501, "Identificação do imóvel - Brasil"}, {14001, "Identificação do imóvel - Exterior"},
    {9506, "Bens rurais - Brasil"}, {14005, "Bens rurais - Exterior"}, {9507, "Dívidas rurais - Brasil"},
    {14007, "Dívidas rurais - Exterior"}, {17503, "Receitas e Despesas - Brasil"},
    {14002, "Receitas e Despesas - Exterior"}, {9505, "Rebanho - Brasil"}, {14004, "Rebanho - Exterior"},
    {9504, "Apuração do resultado - Brasil"}, {14103, "Apuração do resultado - Exterior"},
    {9002, "Resultado 01"}, {9003, "Resultado 02"}, {9004, "Resultado 03"}, {9015, "Resultado 04"},
    {9016, "Resultado 05"}, {9007, "Resultado 06"}, {9014, "Resultado 07"}, {9017, "Resultado 08"},
    {9010, "Resultado 09"}, {9011, "Resultado 10"}, {9018, "Resultado 11"}, {18007, "Exterior 01"},
    {18002, "Exterior 02"}, {18010, "Exterior 03"}, {18003, "Exterior 04"}, {18008, "Exterior 05"},
    {18004, "Exterior 06"}, {18009, "Exterior 07"}, {18005, "Exterior 08"}, {18006, "Exterior 09"},
    {18001, "Exterior 10"},
    // Recording, refund, backup, imports, printing.
    {15516, "Gravação de Declaração"}, {7006, "Dados da Restituição"}, {3506, "Restituição (botão Ajuda)"},
    {11515, "Cópia de segurança"}, {11506, "Importação do exercício de 2004"}, {4010, "Importação do Carnê-leão"},
    {17508, "Importação de Atividade Rural - Brasil"}, {14000, "Importação de Atividade Rural - Exterior"},
    {15513, "Impressão da declaração"}, {15522, "Impressão de Darf"}, {15509, "Impressão do Recibo"},
};

// Returns an empty string when the file cannot be opened, so callers see a missing or unreadable
// file as empty text. The bytes are decoded as UTF-8.
QString Ler(const QString& caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(arquivo.readAll());
}

// The help contexts the code sets, in the ways it sets them: the widget property, the help
// functions given a number, the constants and arrays named for help, and the message boxes.
std::map<int, std::set<QString>> ContextosDoCodigo()
{
    // In each pattern, capture group 1 holds only the text where the number sits; the number
    // pattern below then pulls every number out of that capture. For example, `"contextoAjuda",
    // 3001);` captures "3001", and an array `{3001, 3002}` captures both numbers at once.
    static const QRegularExpression formas[] = {
        QRegularExpression(R"re("contextoAjuda",\s*([^;"]*)\);)re"),
        QRegularExpression(R"re((?:DefinirContexto|MostrarAjuda|TAjuda::Exibir|AvisarJuros)\(([^;()"]*)\);)re"),
        QRegularExpression(R"re(constexpr\s+int\s+\w*(?:Ajuda|Contexto)\w*\s*=\s*([^;]*);)re"),
        QRegularExpression(R"re(int\s+\w*[Aa]juda\w*\[\]\s*=\s*\{([^}]*)\})re"),
        QRegularExpression(R"re((?:TipoDialogo::|BotaoDialogo::)[^;]*,\s*(\d+)\);)re"),
    };
    // Only standalone runs of 3 to 6 digits count. So 266003 is found, while one- or two-digit
    // values such as indexes and flags are ignored.
    static const QRegularExpression numero(R"(\b(\d{3,6})\b)");
    // Maps each number to the set of files that use it. The set keeps a file once even when it
    // sets the same context several times.
    std::map<int, std::set<QString>> achados;
    // Only these source folders are scanned, each recursively, and only .cpp and .h files.
    for (const char* pasta : {"shell", "widgets", "forms", "exchange", "print"}) {
        QDirIterator it(QStringLiteral(KIRU_SOURCE_DIR "/") + pasta, {"*.cpp", "*.h"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString caminho = it.next();
            const QString texto = Ler(caminho);
            for (const QRegularExpression& forma : formas)
                for (auto m = forma.globalMatch(texto); m.hasNext();)
                    for (auto n = numero.globalMatch(m.next().captured(1)); n.hasNext();)
                        achados[n.next().captured(1).toInt()].insert(QDir(KIRU_SOURCE_DIR).relativeFilePath(caminho));
        }
    }
    return achados;
}

// Lists only .html files directly in Ajuda/, sorted by name.
QStringList Paginas()
{
    return QDir(kAjuda).entryList({"*.html"}, QDir::Files, QDir::Name);
}

// A page's links and the ids of its places, read by the XML reader (pages are well-formed).
struct Pagina {
    // Empty means no fault was found. A later fault overwrites an earlier one, so only the last is
    // kept, and an XML error always wins.
    QString erro;
    // Set only by a meta element whose direct parent is head.
    bool utf8 = false;
    bool titulo = false;
    // Raw href values, in document order, including pure fragments such as "#topo".
    QStringList links;
    // Every id or name attribute on any element, so both kinds of anchor count as a place.
    std::set<QString> lugares;
};

// pilha is the stack of open element names. Start elements push their name and end elements pop
// it, so its last entry is always the current parent.
Pagina LerPagina(const QString& nome)
{
    Pagina p;
    const QString texto = Ler(kAjuda + nome);
    // Checked on the raw text because the XML reader does not report whether a doctype came first.
    if (!texto.startsWith(QStringLiteral("<!DOCTYPE html>")))
        p.erro = "the page does not start with <!DOCTYPE html>";
    QXmlStreamReader xml(texto);
    QStringList pilha;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            if (xml.isEndElement())
                pilha.removeLast();
            continue;
        }
        const QString tag = xml.name().toString();
        // An empty stack at a start element means a top-level element, so a non-html root, or a
        // second top-level element, is flagged.
        if (pilha.isEmpty() && tag != "html")
            p.erro = "the root is not <html>";
        // The comparison ignores case, so both charset="UTF-8" and charset="utf-8" pass.
        if (tag == "meta" && pilha.endsWith("head") && xml.attributes().value("charset").compare(u"utf-8", Qt::CaseInsensitive) == 0)
            p.utf8 = true;
        if (tag == "title" && pilha.endsWith("head"))
            p.titulo = true;
        if (tag == "a" && xml.attributes().hasAttribute("href"))
            p.links << xml.attributes().value("href").toString();
        for (const char* atributo : {"id", "name"})
            if (xml.attributes().hasAttribute(atributo))
                p.lugares.insert(xml.attributes().value(atributo).toString());
        pilha << tag;
    }
    // The reader stops at its first error. Its line number and message replace any earlier fault
    // so the report points at the broken spot.
    if (xml.hasError())
        p.erro = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
    return p;
}

TEST(TopicosAjuda, TodoContextoDoProgramaTemSeuTopico)
{
    // The map iterates in numeric order, and each failure names the table entry that needs its
    // page.
    for (const auto& [contexto, onde] : kContextos)
        EXPECT_TRUE(QFile::exists(kAjuda + QString::number(contexto) + ".html")) << contexto << " (" << onde << ")";
    const auto doCodigo = ContextosDoCodigo();
    // The scan finds the ways the code sets contexts: far more than a handful.
    EXPECT_GT(doCodigo.size(), 40u);
    for (const auto& [contexto, arquivos] : doCodigo) {
        if (contexto == 0)
            continue;
        // The message names the first file of the set in alphabetical order, which is enough to
        // find one place the number is set.
        EXPECT_TRUE(QFile::exists(kAjuda + QString::number(contexto) + ".html"))
            << contexto << " set in " << arquivos.begin()->toStdString();
    }
}

TEST(TopicosAjuda, CadaPaginaEHtmlBemFormadoEmUtf8ComTitulo)
{
    const QStringList paginas = Paginas();
    // ASSERT stops the test when the folder is missing or nearly empty, instead of passing with no
    // pages checked.
    ASSERT_GE(paginas.size(), static_cast<qsizetype>(kContextos.size()));
    for (const QString& nome : paginas) {
        const Pagina p = LerPagina(nome);
        EXPECT_TRUE(p.erro.isEmpty()) << nome.toStdString() << ": " << p.erro.toStdString();
        EXPECT_TRUE(p.utf8) << nome.toStdString() << " declares no <meta charset=\"utf-8\">";
        EXPECT_TRUE(p.titulo) << nome.toStdString() << " has no title";
        // The text is valid UTF-8.
        QFile arquivo(kAjuda + nome);
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
        const QByteArray bytes = arquivo.readAll();
        // Invalid UTF-8 decodes to replacement characters, so re-encoding no longer gives the same
        // bytes. For example, a lone 0xE7 byte comes back as the three bytes of U+FFFD.
        EXPECT_EQ(QString::fromUtf8(bytes).toUtf8(), bytes) << nome.toStdString();
    }
}

TEST(TopicosAjuda, TodoLinkEntreTopicosLevaAUmaPaginaEAUmLugarQueExistem)
{
    std::map<QString, Pagina> paginas;
    for (const QString& nome : Paginas()) paginas[nome] = LerPagina(nome);
    int links = 0;
    for (const auto& [nome, pagina] : paginas) {
        for (const QString& link : pagina.links) {
            // A link with a scheme, such as an http address, is not relative and is reported as
            // leaving the topics.
            const QUrl url(link);
            EXPECT_TRUE(url.isRelative()) << nome.toStdString() << " links outside the topics: " << link.toStdString();
            // A link that is only a fragment has an empty path and targets its own page: "#topo"
            // in 3001.html is checked against 3001.html. For "7501.html#bens", the path is
            // "7501.html".
            const QString alvo = url.path().isEmpty() ? nome : url.path();
            const auto destino = paginas.find(alvo);
            // ASSERT ends the test here because destino is dereferenced below and must be valid.
            ASSERT_NE(destino, paginas.end()) << nome.toStdString() << " links to a missing " << link.toStdString();
            if (url.hasFragment()) {
                // The fragment must match an id or name recorded by LerPagina in the target page.
                EXPECT_TRUE(destino->second.lugares.count(url.fragment()))
                    << nome.toStdString() << " links to a missing place " << link.toStdString();
            }
            ++links;
        }
    }
    // Guards against link collection silently finding nothing, for example if every page failed to
    // parse.
    EXPECT_GT(links, 200);
    // The contents lead to every topic.
    std::set<QString> doConteudo;
    // path() drops any fragment, so a link to "7501.html#bens" counts as reaching 7501.html.
    for (const QString& link : paginas["501.html"].links) doConteudo.insert(QUrl(link).path());
    for (const auto& [nome, pagina] : paginas)
        if (nome != "501.html") {
            EXPECT_TRUE(doConteudo.count(nome)) << "the contents do not link to " << nome.toStdString();
        }
}

// Every topic that gives the conditions of the conversion offered when recording gives all of
// them: not amending, and never with foreign tax paid.
TEST(TopicosAjuda, OfertaDeConversaoComTodasAsCondicoes)
{
    // Tags are stripped and whitespace is collapsed first, so a phrase broken by markup or line
    // breaks still matches as one run of text.
    static const QRegularExpression marca(QStringLiteral("<[^>]*>"));
    // [^.]* keeps the match within one sentence, so the "never" must refer to foreign tax paid and
    // not to some later sentence.
    static const QRegularExpression nunca(QStringLiteral("Imposto Pago no Exterior[^.]*nunca recebe (a|essa) oferta"),
                                          QRegularExpression::CaseInsensitiveOption);
    // The question mark is escaped and the verb is optional, so wordings such as "foi respondida
    // Não" and "tenha sido respondida Não" both match.
    static const QRegularExpression naoRetificadora(
        QStringLiteral("\"Esta declaração é retificadora\\?\" (foi |tenha sido )?respondida Não"));
    // These three topics each state the conversion offer. Each must name the offer, the
    // not-amending condition and the foreign tax exclusion.
    for (const int topico : {1003, 15516, 16503}) {
        const QString texto = Ler(kAjuda + QString::number(topico) + ".html").remove(marca).simplified();
        EXPECT_TRUE(texto.contains(QStringLiteral("oferece a conversão"))) << topico;
        EXPECT_TRUE(texto.contains(naoRetificadora)) << topico;
        EXPECT_TRUE(texto.contains(QStringLiteral("Imposto Pago no Exterior"))) << topico;
        EXPECT_TRUE(texto.contains(nunca)) << topico;
    }
}

} // namespace
