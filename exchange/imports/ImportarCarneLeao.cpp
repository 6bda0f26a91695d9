/*
 * Turns the monthly-tax export file into changes to monthly amounts in two passes. Carregar walks
 * the id table in its order, reads each id's lines as records and keeps, for each record whose
 * month is 1 to 12, the setter, the month and the parsed amount. Importar then replays those
 * entries in the same order on the months of a ColecaoRendimentosPF. ImportarCarneLeao::Importar
 * and ImportarArquivo both run the two passes in that order, the latter inside the facade's atomic
 * change followed by a save.
 */
#include "exchange/imports/ImportarCarneLeao.h"

#include <cstdint>
#include <vector>

#include "model/fachada/IFachadaKIRU.h"
#include "model/rendpf/ColecaoRendimentosPF.h"
#include "model/util/TClasseStr.h"

namespace {

// Each id and how its amount reaches the month, in the order the ids are applied.
struct Coluna {
    const char* Id;
    void (*Aplicar)(RendimentoPFExterior& r, double valor);
};

// Table order is application order, and it matters: 0202 adds to what 0201 set, so every 0201
// entry is applied first. For one month, 0201 with 100 then 0202 with 30 leaves 130; were 0202
// applied first, 0201 would overwrite it to 100. Two records of a setting id for one month leave
// the later one.
constexpr Coluna Colunas[] = {
    {"0201", [](RendimentoPFExterior& r, double v) { r.SetRendPF(v); }},
    {"0202", [](RendimentoPFExterior& r, double v) { r.SetRendPF(r.GetRendPF() + v); }},
    {"0203", [](RendimentoPFExterior& r, double v) { r.SetRendExterior(v); }},
    {"0204", [](RendimentoPFExterior& r, double v) { r.SetPrevidenciaOficial(v); }},
    {"0205", [](RendimentoPFExterior& r, double v) { r.SetDeducaoDependentes(v); }},
    {"0206", [](RendimentoPFExterior& r, double v) { r.SetPensaoAlimenticia(v); }},
    {"0207", [](RendimentoPFExterior& r, double v) { r.SetLivroCaixa(v); }},
    {"0210", [](RendimentoPFExterior& r, double v) { r.SetCarneLeao(v); }},
};

} // namespace

RepositorioImportacaoCarneLeaoTXT::RepositorioImportacaoCarneLeaoTXT(const std::string& caminho)
    : documento_(caminho)
{
}

void RepositorioImportacaoCarneLeaoTXT::Carregar()
{
    documento_.Carregar();
    // Every record is read (and every fault raised) before the first month changes.
    std::vector<Lancamento> lancamentos;
    for (const Coluna& coluna : Colunas) {
        ListaRegistros registros = documento_.ConverterLinhasEmRegistros(documento_.FiltrarLinhas(coluna.Id),
                                                                         documento_.GetTipoArquivo(), coluna.Id);
        for (const auto& r : registros) {
            const int64_t mes = r->Inteiro("CL_MES");
            // Months outside 1 to 12 have no entry: skipped.
            if (mes < 1 || mes > 12)
                continue;
            lancamentos.push_back(
                {coluna.Aplicar, static_cast<int>(mes),
                 TClasseStr::ConverterTextoEmValor(r->Texto("CL_VALOR"), '.')});
        }
    }
    lancamentos_ = std::move(lancamentos);
}

void RepositorioImportacaoCarneLeaoTXT::Importar(ColecaoRendimentosPF& rendimentos)
{
    for (const Lancamento& l : lancamentos_) {
        // A month the collection does not return is skipped, and that entry is dropped.
        RendimentoPFExterior* mes = rendimentos.RecuperarPorMes(l.Mes);
        if (!mes)
            continue;
        mes->SetMes(l.Mes);
        l.Aplicar(*mes, l.Valor);
    }
}

void ImportarCarneLeao::Importar(ColecaoRendimentosPF& rendimentos)
{
    // Carregar must run first: Importar only replays the entries Carregar stored, and with none it
    // changes nothing.
    repositorio_->Carregar();
    repositorio_->Importar(rendimentos);
}

void ImportarCarneLeao::ImportarArquivo(IFachadaKIRU& fachada, const IdDeclaracaoPtr& id, const std::string& caminho)
{
    RepositorioImportacaoCarneLeaoTXT arquivo(caminho);
    arquivo.Carregar();
    // The file is read before the atomic change begins, so a read or record fault raises with the
    // declaration untouched; inside it the months are changed and then saved together.
    fachada.AlterarAtomicamente(id, [&] {
        arquivo.Importar(*fachada.RecuperarRendimentosPF(id, false));
        fachada.SalvarRendimentosPF(id, false);
    });
}

std::shared_ptr<IImportarCarneLeao> FabricaImportarCarneLeao::Criar(const std::string& caminho)
{
    return CriarImportadorExportacao<ImportarCarneLeao, RepositorioImportacaoCarneLeaoTXT>(caminho);
}
