/*
 * Builds declaration, last-year, receipt, gateway and reception records from the layout catalogue,
 * and computes and checks their ten-digit control numbers. Each (file kind, record type) layout is
 * built once as a prototype that lives for the rest of the program, and ordinary records take it
 * as their template through UsarMolde, so they rely on the prototype staying alive. Controls are
 * computed over the line as normalised by Formatador and leave out the line's last ten characters,
 * which hold NR_CONTROLE itself. Chained checks feed each record's computed control into the next
 * record's check.
 */
#include "exchange/records/TRegistroKIRUTXT.h"

#include <map>
#include <mutex>

#include "exchange/records/CatalogoLayouts.h"
#include "exchange/records/HashAdaptor.h"
#include "model/erros/Excecoes.h"
#include "model/texto/Utf8.h"
#include "model/util/Formatador.h"

namespace {

[[noreturn]] void ControleInvalido(const TRegistroTXT& registro)
{
    throw EInvalido("Número de controle inválido no registro " + registro.GetTipo());
}

// Returns the stored control as its ten-digit rendering, the form in which computed controls are
// compared.
std::string ControleGravado(const TRegistroTXT& registro)
{
    return registro.ObterCampo("NR_CONTROLE").GetConteudoFormatado();
}

void VerificarEncadeado(const TRegistroTXT& registro, const std::string& texto, std::string& cadeia)
{
    std::string calculado;
    try {
        // A failure inside the chained computation is reported as an invalid control of this
        // record.
        calculado = HashAdaptor::CalcularCRCEncadeado(TRegistroKIRUTXT::LinhaSemControle(texto), cadeia);
    } catch (const EInvalido&) {
        ControleInvalido(registro);
    }
    // The chain advances before the comparison, so the caller's chain holds this record's computed
    // value even when the check throws.
    cadeia = calculado;
    if (calculado != ControleGravado(registro))
        ControleInvalido(registro);
}

} // namespace

TRegistroKIRUTXT::TRegistroKIRUTXT(int tipoArquivo, const std::string& tipoRegistro, bool opcional)
{
    // The prototype's address stays valid because the map never drops it; the record reads its
    // template line from there.
    UsarMolde(Prototipo(tipoArquivo, tipoRegistro));
    SetOpcional(opcional);
}

TRegistroKIRUTXT::TRegistroKIRUTXT(int tipoArquivo, const std::string& tipoRegistro, Montar)
{
    // Builds the layout, then FixarLayout prepares the template line that copies start from.
    TRegistroKIRUTXT::MontarLayout(tipoArquivo, tipoRegistro);
    FixarLayout();
}

const TRegistroKIRUTXT& TRegistroKIRUTXT::Prototipo(int tipoArquivo, const std::string& tipoRegistro)
{
    // Writers ask for the same type many times in a row.
    thread_local const TRegistroKIRUTXT* ultimo = nullptr;
    thread_local int ultimoArquivo = 0;
    // A repeat request on the same thread skips the lock and the map lookup; the pointer stays
    // valid because prototypes are never removed.
    if (ultimo && ultimoArquivo == tipoArquivo && ultimo->GetTipo() == tipoRegistro)
        return *ultimo;
    // Each (file kind, record type) is laid out once; kept for the life of the program.
    static std::mutex guarda;
    static std::map<std::pair<int, std::string>, std::unique_ptr<const TRegistroKIRUTXT>> prototipos;
    const std::lock_guard<std::mutex> trava(guarda);
    // The lock is held while a missing prototype is built, so two threads never build the same
    // one; unique_ptr keeps its address fixed as the map grows.
    auto& prototipo = prototipos[{tipoArquivo, tipoRegistro}];
    if (!prototipo)
        prototipo.reset(new TRegistroKIRUTXT(tipoArquivo, tipoRegistro, Montar{}));
    ultimo = prototipo.get();
    ultimoArquivo = tipoArquivo;
    return *prototipo;
}

void TRegistroKIRUTXT::MontarLayout(int tipoArquivo, const std::string& tipoRegistro)
{
    IniciarLayout(tipoRegistro);
    auto adicionar = [this](Layout campos) {
        for (const CampoLayout& c : campos)
            AdicionarCampo(c.Nome, c.Especificacao, c.Chave);
    };
    Layout corpo;
    switch (tipoArquivo) {
    // Gateway and reception records are exactly their catalogue layout, with no NR_REG, NR_CPF or
    // control.
    case CatalogoLayouts::Gateway:
        adicionar(CatalogoLayouts::LayoutGateway());
        return;
    case CatalogoLayouts::Recepcao:
        adicionar(CatalogoLayouts::LayoutRecepcao());
        return;
    case CatalogoLayouts::Recibo:
        // For receipt records, the "NC" type has no CPF, and NR_REG is not filled in here.
        AdicionarCampo("NR_REG", "C2", true);
        if (tipoRegistro != "NC")
            AdicionarCampo("NR_CPF", "C11", true);
        if (CatalogoLayouts::CorpoRecibo(tipoRegistro, corpo))
            adicionar(corpo);
        AdicionarCampo("NR_CONTROLE", "N10", true);
        return;
    default:
        break;
    }
    const bool anoAnterior = tipoArquivo == CatalogoLayouts::AnoAnterior;
    const bool temCorpo = anoAnterior ? CatalogoLayouts::CorpoAnoAnterior(tipoRegistro, corpo)
                                      : CatalogoLayouts::CorpoDeclaracao(tipoRegistro, corpo);
    // A "KI" record is its body and control only. Every other type gets the key prefix, and NR_REG
    // is filled with the type, which must fit its two characters.
    if (tipoRegistro == "KI") {
        adicionar(corpo);
    } else {
        AdicionarCampo("NR_REG", "C2", true);
        AdicionarCampo("NR_CPF", "C11", true);
        if (temCorpo)
            adicionar(corpo);
        ObterCampo("NR_REG").SetConteudo(tipoRegistro);
    }
    AdicionarCampo("NR_CONTROLE", "N10", true);
    // In the declaration's T9 record, the count fields (names starting with "QT_") start at zero
    // rather than blank.
    if (!anoAnterior && tipoRegistro == "T9")
        for (TCampoReg& campo : CamposEditaveis())
            if (campo.GetCampo().GetNome().starts_with("QT_"))
                campo.GetCampo().SetComoInteiro(0);
}

std::string TRegistroKIRUTXT::LinhaSemControle(const std::string& linha)
{
    // The control is ten digits: the last ten bytes when they are ASCII.
    bool ascii = linha.size() >= TamanhoControle;
    // The loop runs only when the line has at least ten bytes; with fewer, i starts at the end and
    // ascii stays false.
    for (size_t i = linha.size() - (ascii ? TamanhoControle : 0); ascii && i < linha.size(); ++i)
        ascii = static_cast<unsigned char>(linha[i]) < 0x80;
    if (ascii)
        return linha.substr(0, linha.size() - TamanhoControle);
    // Otherwise characters are counted: a line of fewer than ten characters gives an empty body.
    const size_t comprimento = Utf8::Comprimento(linha);
    if (comprimento < TamanhoControle)
        return std::string();
    return Utf8::Cortar(linha, comprimento - TamanhoControle);
}

bool TRegistroKIRUTXT::LinhaConfere(const std::string& linha)
{
    // Controls are computed over the normalised line: a backup copy keeps its accents.
    const std::string normalizada = Formatador::NormalizarTexto(linha);
    const size_t n = Utf8::Comprimento(normalizada);
    // Lines shorter than a control, or whose body is longer than HashAdaptor accepts, fail without
    // any control being computed.
    if (n < static_cast<size_t>(TamanhoControle) || n > HashAdaptor::TamanhoMaximo + TamanhoControle)
        return false;
    const std::string corpo = LinhaSemControle(normalizada);
    return corpo + HashAdaptor::CalcularCRC(corpo) == normalizada;
}

std::string TRegistroKIRUTXT::CalcularControle(TRegistroTXT& registro, bool normalizar,
                                               std::optional<uint32_t>* valorCorpo)
{
    // The normalised path needs a line at least as long as a control. The control is the last ten
    // characters that LinhaNormalizada placed there, and it is copied into NR_CONTROLE so the
    // record renders the same line.
    if (normalizar && registro.GetTamanho() >= TamanhoControle) {
        std::optional<uint32_t> valor;
        std::string linha = LinhaNormalizada(registro, valor);
        const std::string controle = linha.substr(linha.size() - TamanhoControle);
        registro.Atribuir("NR_CONTROLE", [&](TCampoTXT& campo) { campo.SetConteudo(controle); });
        if (valorCorpo)
            *valorCorpo = valor;
        return linha;
    }
    // Otherwise the control is still computed over normalised text, but the returned line is the
    // raw rendering, accents kept, when normalisation was not asked for. A normalised line shorter
    // than a control gets the control of an empty body.
    const std::string linha = normalizar ? std::string() : registro.GerarLinha();
    const std::string normalizada = normalizar ? registro.GerarLinhaNormalizada() : Formatador::NormalizarTexto(linha);
    const size_t corpo = normalizada.size() >= TamanhoControle ? normalizada.size() - TamanhoControle : 0;
    const std::string controle =
        HashAdaptor::FormatarControle(HashAdaptor::Valor(std::string_view(normalizada).substr(0, corpo)));
    registro.Atribuir("NR_CONTROLE", [&](TCampoTXT& campo) { campo.SetConteudo(controle); });
    // The record's previous control is cut from the line and the new one appended.
    return LinhaSemControle(normalizar ? normalizada : linha) + controle;
}

std::string TRegistroKIRUTXT::LinhaNormalizada(const TRegistroTXT& registro, std::optional<uint32_t>& valorCorpo)
{
    std::string linha = registro.GerarLinhaNormalizada();
    // A line too short to hold a control is returned as rendered, with valorCorpo untouched.
    if (linha.size() < TamanhoControle)
        return linha;
    // A normalised line is ASCII: its control is its last ten bytes.
    const size_t corpo = linha.size() - TamanhoControle;
    const uint32_t valor = HashAdaptor::Valor(std::string_view(linha).substr(0, corpo));
    linha.replace(corpo, TamanhoControle, HashAdaptor::FormatarControle(valor));
    valorCorpo = valor;
    return linha;
}

std::string TRegistroKIRUTXT::CalcularControleComPrefixo(const TRegistroTXT& registro, const std::string& prefixo)
{
    // The record is not changed: its current NR_CONTROLE rendering is only cut away before the
    // prefix is joined on.
    const std::string linha = Formatador::NormalizarTexto(registro.GerarLinha());
    return HashAdaptor::CalcularCRC(prefixo + LinhaSemControle(linha));
}

void TRegistroKIRUTXT::VerificarControle(const TRegistroTXT& registro, const std::string& linha)
{
    const std::string normalizada = Formatador::NormalizarTexto(linha);
    // The control is taken from the record's NR_CONTROLE field, not from the line's last ten
    // characters, which are only cut away.
    if (HashAdaptor::CalcularCRC(LinhaSemControle(normalizada)) != ControleGravado(registro))
        ControleInvalido(registro);
}

void TRegistroKIRUTXT::VerificarControle(const TRegistroTXT& registro)
{
    VerificarControle(registro, registro.GerarLinha());
}

void TRegistroKIRUTXT::VerificarControleEncadeado(const TRegistroTXT& registro, const std::string& linha,
                                                  std::string& cadeia)
{
    // The line is normalised first, so a line kept with its accents checks against the control
    // computed from its normalised form; the variant below hashes the bytes as given.
    VerificarEncadeado(registro, Formatador::NormalizarTexto(linha), cadeia);
}

void TRegistroKIRUTXT::VerificarControleEncadeadoSemNormalizar(const TRegistroTXT& registro,
                                                               const std::string& linha, std::string& cadeia)
{
    VerificarEncadeado(registro, linha, cadeia);
}

void TRegistroKIRUTXT::VerificarAssinaturaRecibo(const TRegistroTXT& registro, const std::string& hash)
{
    // Only a record that has NR_REG holding "RC" is checked; "\r" splits the message into lines.
    if (!registro.PossuiCampo("NR_REG") || registro.Texto("NR_REG") != "RC")
        throw EInvalido("Registro com as informações do recibo de entrega não encontrado.\r"
                        "O recibo não será impresso.");
    // The eleven-character CPF is padded to fourteen with leading zeros. It then goes to VA5 with
    // the receipt's signature, the declaration's hash and the receipt's date and time fields.
    const std::string cpf = "000" + registro.Texto("NR_CPF");
    auto inteiro = [&](const char* nome) { return static_cast<int>(registro.Inteiro(nome)); };
    if (!HashAdaptor::VA5(registro.Texto("ASSINATURA"), cpf, hash, inteiro("DIAREC"),
                          inteiro("MESREC"), inteiro("ANOREC"), inteiro("HORAREC"), inteiro("MINREC"),
                          inteiro("SEGREC")))
        throw EInvalido("As informações do recibo de entrega/darf de multa não correspondem à declaração "
                        "selecionada.\rO recibo/darf não será impresso.");
}
