#include "exchange/VerificacaoRegistros.h"

#include <exception>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "exchange/RepositorioDeclaracaoCentralTXT.h"
#include "exchange/records/FabricaDeclaracaoCentralTXT.h"
#include "exchange/records/PreenchedorRegistro.h"
#include "model/comum/LimitesCampo.h"
#include "model/declaracao/Declaracao.h"
#include "model/declaracao/MemoriaCalculo.h"

namespace {

std::string Mensagem(const PreenchedorRegistro::Recusa& recusa)
{
    std::string onde = "No registro " + recusa.registro;
    if (!recusa.descricao.empty())
        onde += " (" + recusa.descricao + ")";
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
    std::string falha;
    try {
        MemoriaCalculo memoria(declaracao);
        PreenchedorRegistro::Coleta coleta(recusas);
        RepositorioDeclaracaoCentralTXT::MontarRegistros(fachada, declaracao, [](ListaRegistros) {});
        FabricaDeclaracaoCentralTXT::GerarRegistrosRecibo(declaracao);
    } catch (const std::exception& e) {
        falha = e.what();
    }
    for (const PreenchedorRegistro::Recusa& recusa : recusas) {
        // A record of the whole sheet gives way to any error of the sheet, one of a line to an
        // error of its line: the named checks of the sheets say it better.
        if (recusa.daFicha ? fichasComErro.contains(recusa.ficha) : linhasComErro.contains({recusa.ficha, recusa.item}))
            continue;
        lista.push_back(Pendencia::CreateComMensagem(true, recusa.ficha, recusa.rotulo, Mensagem(recusa), recusa.item));
    }
    // The recording would stop on it, whatever the sheets list.
    if (!falha.empty())
        lista.push_back(Pendencia::CreateComMensagem(true, "", "", falha, 0));
}
