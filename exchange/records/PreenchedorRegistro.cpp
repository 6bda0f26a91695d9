/*
 * Fills record fields through TRegistroTXT::Atribuir, wrapping each setter so that an EInvalido it
 * raises goes to Recusar. Recusar either appends a Recusa to the vector of the innermost open
 * Coleta on the calling thread, or raises a new EInvalido naming the record, the field and its
 * width, with the setter's message after a carriage return. Coleta objects form a per-thread stack
 * through the thread-local pointer. Each one saves the previous target and puts it back when
 * destroyed, so they must end in the reverse order of their creation.
 */
#include "exchange/records/PreenchedorRegistro.h"

#include <utility>

#include "model/erros/Excecoes.h"
#include "model/util/Formatador.h"

namespace {

thread_local std::vector<PreenchedorRegistro::Recusa>* coletadas = nullptr;

} // namespace

// std::exchange installs the given vector and keeps the one in force before it, so an inner Coleta
// takes the refusals until it is destroyed.
PreenchedorRegistro::Coleta::Coleta(std::vector<Recusa>& recusas) : anterior_(std::exchange(coletadas, &recusas)) {}

PreenchedorRegistro::Coleta::~Coleta()
{
    coletadas = anterior_;
}

void PreenchedorRegistro::Recusar(const TCampoTXT& c, const std::exception& e, std::optional<double> numero,
                                  const char* rotulo) const
{
    std::string nome = c.GetNome();
    while (!nome.empty() && nome.back() == ' ')
        nome.pop_back();
    if (coletadas) {
        // A record with no item number counts as standing for the whole sheet even when the
        // builder left daFicha false. A null rotulo is kept as "".
        coletadas->push_back({registro_.GetTipo(), std::move(nome), c.GetTipo(), c.GetTamanho(), c.GetDecimais(), numero,
                              std::string(origem_.ficha), origem_.item, std::string(origem_.descricao),
                              origem_.daFicha || origem_.item == 0, rotulo ? rotulo : ""});
        return;
    }
    throw EInvalido("Não foi possível gravar o registro " + registro_.GetTipo() + " da declaração: o campo " + nome +
                    " (" + std::to_string(c.GetTamanho()) + " posições) não aceita o valor informado.\r" + e.what());
}

template <typename Atribuicao>
PreenchedorRegistro& PreenchedorRegistro::Atribuir(const char* campo, Atribuicao&& atribuir, std::optional<double> numero,
                                                   const char* rotulo)
{
    // Only EInvalido is caught. Any other exception from the setter is not turned into a refusal
    // and leaves through here.
    registro_.Atribuir(campo, [&](TCampoTXT& c) {
        try {
            atribuir(c);
        } catch (const EInvalido& e) {
            Recusar(c, e, numero, rotulo);
        }
    });
    return *this;
}

PreenchedorRegistro& PreenchedorRegistro::Texto(const char* campo, const std::string& valor, const char* rotulo)
{
    return Atribuir(campo, [&](TCampoTXT& c) { c.SetConteudo(valor); }, {}, rotulo);
}

PreenchedorRegistro& PreenchedorRegistro::Normalizado(const char* campo, const std::string& valor)
{
    return Texto(campo, Formatador::NormalizarTexto(valor));
}

PreenchedorRegistro& PreenchedorRegistro::Decimal(const char* campo, double valor, const char* rotulo)
{
    // Only the decimal setter passes its value on as a number, so only its Recusa carries numero.
    return Atribuir(campo, [&](TCampoTXT& c) { c.SetComoDecimal(valor); }, valor, rotulo);
}

PreenchedorRegistro& PreenchedorRegistro::Decimais(std::initializer_list<std::pair<const char*, double>> valores)
{
    // Without an open Coleta, the first refused pair raises and the pairs after it are not set.
    for (const auto& [campo, valor] : valores)
        Decimal(campo, valor);
    return *this;
}

PreenchedorRegistro& PreenchedorRegistro::Inteiro(const char* campo, int64_t valor, const char* rotulo)
{
    return Atribuir(campo, [&](TCampoTXT& c) { c.SetComoInteiro(valor); }, {}, rotulo);
}

PreenchedorRegistro& PreenchedorRegistro::Flag(const char* campo, bool valor)
{
    return Atribuir(campo, [&](TCampoTXT& c) { c.SetComoBooleano(valor); });
}

PreenchedorRegistro& PreenchedorRegistro::SimNao(const char* campo, uint8_t valor)
{
    return Atribuir(campo, [&](TCampoTXT& c) { c.SetSimNao(valor); });
}

PreenchedorRegistro& PreenchedorRegistro::Data(const char* campo, double valor)
{
    return Atribuir(campo, [&](TCampoTXT& c) { c.SetComoData(valor); });
}
