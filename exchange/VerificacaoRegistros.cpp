#include "exchange/VerificacaoRegistros.h"

#include <exception>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "exchange/RepositorioDeclaracaoCentralTXT.h"
#include "exchange/records/FabricaDeclaracaoCentralTXT.h"
#include "exchange/records/PreenchedorRegistro.h"
#include "model/comum/LimitesCampo.h"
#include "model/declaracao/Declaracao.h"
#include "model/declaracao/MemoriaCalculo.h"
#include "model/ganhocapital/ImpostoDevidoGanhosCapital.h"
#include "model/rendavariavel/RendaVariavel.h"
#include "model/rendpf/RendimentoPFExterior.h"
#include "model/rendpj/RendPJ.h"
#include "model/rural/RegrasAR.h"
#include "model/rural/bens/BemAR.h"
#include "model/rural/dividas/DividaAR.h"
#include "model/rural/imoveis/IdentificacaoAR.h"
#include "model/rural/rebanho/RebanhoAR.h"
#include "model/rural/receitas/ReceitaDespesaAR.h"
#include "model/rural/receitas/ReceitaDespesaExteriorAR.h"
#include "model/rural/resultado/ResultadoAR.h"

namespace {

// Which line of its sheet a record stands for.
enum class Linha {
    Nenhuma,      // a sheet of one record
    Posicao,      // its place among the records of its type (and side)
    Mes,          // NR_MES
    MesRV,        // RV_MES
    Dezembro,     // the year's totals, shown with December
    NumeroItem,   // NR_ITEM of the capital-gains statement
};

// The sheet a record's values are shown on ("" when no one sheet shows them), how its line is
// found, and the words that name the record in the messages.
struct Origem {
    const char* ficha;
    Linha linha;
    const char* descricao;
};

// A rural sheet: its base title and the record's side.
constexpr char Rural[] = "rural";

const std::map<std::string_view, Origem>& Origens()
{
    static const std::map<std::string_view, Origem> origens = {
        {"KI", {"", Linha::Nenhuma, "cabeçalho da declaração"}},
        {"16", {"Identificação do Contribuinte", Linha::Nenhuma, "identificação do contribuinte"}},
        {"17", {"Demais Rendimentos e Imposto Pago do Titular", Linha::Nenhuma, "demais rendimentos e imposto pago"}},
        {"18", {"Resumo da Declaração", Linha::Nenhuma, "resumo da declaração simplificada"}},
        {"19", {"Rendimentos Tributáveis e Deduções", Linha::Nenhuma, "resumo da declaração completa"}},
        {"20", {"Rendimentos Tributáveis e Deduções", Linha::Nenhuma, "resumo da declaração completa"}},
        {"21", {RendPJ::FichaTitular, Linha::Posicao, "rendimentos recebidos de pessoas jurídicas pelo titular"}},
        {"31", {RendPJ::FichaTitular, Linha::Posicao, "rendimentos recebidos de pessoas jurídicas pelo titular"}},
        {"22", {RendimentoPFExterior::Ficha, Linha::Mes, "rendimentos recebidos de pessoas físicas e do exterior"}},
        {"23", {"Rendimentos Isentos e Não-Tributáveis", Linha::Nenhuma, "rendimentos isentos e não-tributáveis"}},
        {"24", {"Rendimentos Sujeitos à Tributação Exclusiva/Definitiva", Linha::Nenhuma,
                "rendimentos sujeitos à tributação exclusiva"}},
        {"25", {"Dependentes", Linha::Posicao, "dependentes"}},
        {"26", {"Pagamentos e Doações Efetuados", Linha::Posicao, "pagamentos e doações"}},
        {"27", {"Bens e Direitos", Linha::Posicao, "bens e direitos"}},
        {"28", {"Dívidas e Ônus Reais", Linha::Posicao, "dívidas e ônus reais"}},
        {"29", {"Informações do Cônjuge", Linha::Nenhuma, "informações do cônjuge"}},
        {"30", {"Espólio", Linha::Nenhuma, "espólio"}},
        {"32", {RendPJ::FichaDependentes, Linha::Posicao, "rendimentos recebidos de pessoas jurídicas pelos dependentes"}},
        {"35", {"", Linha::Nenhuma, "alimentandos"}},
        {"36", {"", Linha::Nenhuma, "dependentes com despesas de instrução"}},
        {"40", {RendaVariavel::Ficha, Linha::MesRV, "renda variável do mês"}},
        {"41", {RendaVariavel::Ficha, Linha::Dezembro, "totais anuais da renda variável"}},
        {"50", {Rural, Linha::Posicao, "imóvel rural explorado"}},
        {"51", {ReceitaDespesaAR::Ficha, Linha::Mes, "receitas e despesas da atividade rural no Brasil"}},
        {"52", {Rural, Linha::Nenhuma, "apuração do resultado da atividade rural"}},
        {"53", {Rural, Linha::Posicao, "movimentação do rebanho"}},
        {"54", {Rural, Linha::Posicao, "bens da atividade rural"}},
        {"55", {Rural, Linha::Posicao, "dívidas vinculadas à atividade rural"}},
        {"56", {ReceitaDespesaExteriorAR::Ficha, Linha::Posicao, "receitas e despesas da atividade rural no exterior"}},
        {"60", {FichasGanhoCapital[0], Linha::NumeroItem, "bem imóvel do demonstrativo de ganhos de capital"}},
        {"61", {FichasGanhoCapital[1], Linha::NumeroItem, "bem móvel do demonstrativo de ganhos de capital"}},
        {"62", {FichasGanhoCapital[2], Linha::NumeroItem, "participação societária do demonstrativo de ganhos de capital"}},
        {"63", {"", Linha::NumeroItem, "alienação do demonstrativo de ganhos de capital"}},
        {"64", {FichasGanhoCapital[0], Linha::NumeroItem, "reduções do ganho de capital de um imóvel"}},
        {"65", {FichasGanhoCapital[2], Linha::NumeroItem, "espécies de ações alienadas"}},
        {"66", {"", Linha::NumeroItem, "parcelas recebidas a prazo do demonstrativo de ganhos de capital"}},
        {"67", {"", Linha::Nenhuma, "totais do demonstrativo de ganhos de capital"}},
        {"HR", {"", Linha::Nenhuma, "cabeçalho do recibo"}},
        {"DR", {"", Linha::Nenhuma, "recibo de entrega"}},
        {"R9", {"", Linha::Nenhuma, "final do recibo"}},
    };
    return origens;
}

// The base title of the rural sheet a record type stands for.
const char* FichaRural(std::string_view tipo)
{
    if (tipo == "50") return IdentificacaoAR::Ficha;
    if (tipo == "52") return ResultadoAR::Ficha;
    if (tipo == "53") return RebanhoAR::Ficha;
    if (tipo == "54") return BemAR::Ficha;
    return DividaAR::Ficha;
}

// The field's content read back, or "" when the record does not have it.
std::string Conteudo(const TRegistroTXT& registro, std::string_view campo)
{
    return registro.PossuiCampo(campo) ? registro.Texto(campo) : std::string();
}

int Numero(const TRegistroTXT& registro, std::string_view campo)
{
    try {
        return registro.PossuiCampo(campo) ? static_cast<int>(registro.Inteiro(campo)) : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

// The sheet of a refused field of the record.
std::string Ficha(const TRegistroTXT& registro, const Origem& origem, const std::string& campo)
{
    const std::string& tipo = registro.GetTipo();
    if (origem.ficha == Rural)
        return RegrasAR::Ficha(FichaRural(tipo), RegrasAR::Pais(Conteudo(registro, "IN_EXTERIOR") == "1"));
    if (tipo == "17" && campo.find("DEPEND") != std::string::npos)
        return "Demais Rendimentos e Imposto Pago dos Dependentes";
    if (tipo == "22" && Conteudo(registro, "E_DEPENDENTE") == "S")
        return RendimentoPFExterior::FichaDependentes;
    if (tipo == "63" || tipo == "66") {
        const int natureza = Numero(registro, "CD_NATUR");
        return natureza >= 1 && natureza <= 3 ? FichasGanhoCapital[natureza - 1] : "";
    }
    return origem.ficha;
}

std::string Mensagem(const TRegistroTXT& registro, const Origem* origem, const PreenchedorRegistro::Recusa& recusa)
{
    std::string onde = "No registro " + registro.GetTipo();
    if (origem)
        onde += std::string(" (") + origem->descricao + ")";
    onde += ", o campo " + recusa.campo;
    if (recusa.numero && recusa.tipo == 'N' && recusa.decimais == 2)
        return LimitesCampo::Mensagem(onde, *recusa.numero, recusa.tamanho);
    return onde + " (" + std::to_string(recusa.tamanho) + " posições) não aceita o valor informado.";
}

} // namespace

void VerificacaoRegistros::Verificar(IFachadaKIRU& fachada, Declaracao& declaracao, ListaPendencias& lista)
{
    std::set<std::pair<std::string, int32_t>> linhasComErro;
    std::set<std::string> fichasComErro;
    for (const Pendencia& p : lista)
        if (p.EhErro) {
            linhasComErro.emplace(p.Ficha, p.Item);
            fichasComErro.insert(p.Ficha);
        }
    std::vector<PreenchedorRegistro::Recusa> recusas;
    const auto apontar = [&](ListaRegistros registros) {
        if (recusas.empty())
            return;
        std::map<std::pair<std::string, std::string>, int32_t> posicoes;
        for (const auto& registro : registros) {
            const int32_t posicao = ++posicoes[{registro->GetTipo(), Conteudo(*registro, "IN_EXTERIOR")}];
            for (const PreenchedorRegistro::Recusa& recusa : recusas) {
                if (recusa.registro != registro.get())
                    continue;
                const auto origem = Origens().find(registro->GetTipo());
                const Origem* o = origem == Origens().end() ? nullptr : &origem->second;
                const std::string ficha = o ? Ficha(*registro, *o, recusa.campo) : "";
                int32_t item = 0;
                const Linha linha = o ? o->linha : Linha::Nenhuma;
                switch (linha) {
                case Linha::Posicao: item = posicao; break;
                case Linha::Mes: item = Numero(*registro, "NR_MES"); break;
                case Linha::MesRV: item = Numero(*registro, "RV_MES"); break;
                case Linha::Dezembro: item = 12; break;
                case Linha::NumeroItem: item = Numero(*registro, "NR_ITEM"); break;
                case Linha::Nenhuma: break;
                }
                // A record of the whole sheet gives way to any error of the sheet.
                const bool daFicha = linha == Linha::Nenhuma || linha == Linha::Dezembro;
                if (daFicha ? fichasComErro.contains(ficha) : linhasComErro.contains({ficha, item}))
                    continue;
                lista.push_back(Pendencia::CreateComMensagem(true, ficha, recusa.campo, Mensagem(*registro, o, recusa), item));
            }
        }
        recusas.clear();
    };
    try {
        MemoriaCalculo memoria(declaracao);
        PreenchedorRegistro::Coleta coleta(recusas);
        RepositorioDeclaracaoCentralTXT::MontarRegistros(fachada, declaracao, apontar);
        apontar(FabricaDeclaracaoCentralTXT::GerarRegistrosRecibo(declaracao));
    } catch (const std::exception& e) {
        // What stops the records being built otherwise: the errors listed already explain it.
        if (fichasComErro.empty())
            lista.push_back(Pendencia::CreateComMensagem(true, "", "", e.what(), 0));
    }
}
