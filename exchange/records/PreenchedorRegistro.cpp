#include "exchange/records/PreenchedorRegistro.h"

#include "model/erros/Excecoes.h"
#include "model/util/Formatador.h"

void PreenchedorRegistro::Recusar(const TCampoTXT& c, const std::exception& e) const
{
    std::string nome = c.GetNome();
    while (!nome.empty() && nome.back() == ' ')
        nome.pop_back();
    throw EInvalido("Não foi possível gravar o registro " + registro_.GetTipo() + " da declaração: o campo " + nome +
                    " (" + std::to_string(c.GetTamanho()) + " posições) não aceita o valor informado.\r" + e.what());
}

template <typename Atribuicao>
PreenchedorRegistro& PreenchedorRegistro::Atribuir(const char* campo, Atribuicao&& atribuir)
{
    registro_.Atribuir(campo, [&](TCampoTXT& c) {
        try {
            atribuir(c);
        } catch (const EInvalido& e) {
            Recusar(c, e);
        }
    });
    return *this;
}

PreenchedorRegistro& PreenchedorRegistro::Texto(const char* campo, const std::string& valor)
{
    return Atribuir(campo, [&](TCampoTXT& c) { c.SetConteudo(valor); });
}

PreenchedorRegistro& PreenchedorRegistro::Normalizado(const char* campo, const std::string& valor)
{
    return Texto(campo, Formatador::NormalizarTexto(valor));
}

PreenchedorRegistro& PreenchedorRegistro::Decimal(const char* campo, double valor)
{
    return Atribuir(campo, [&](TCampoTXT& c) { c.SetComoDecimal(valor); });
}

PreenchedorRegistro& PreenchedorRegistro::Decimais(std::initializer_list<std::pair<const char*, double>> valores)
{
    for (const auto& [campo, valor] : valores)
        Decimal(campo, valor);
    return *this;
}

PreenchedorRegistro& PreenchedorRegistro::Inteiro(const char* campo, int64_t valor)
{
    return Atribuir(campo, [&](TCampoTXT& c) { c.SetComoInteiro(valor); });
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
