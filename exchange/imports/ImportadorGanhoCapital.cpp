/*
 * Imports a capital-gains export file. It first reads the file whole into a statement, then makes
 * one atomic change. That change clears the declaration's capital gains and writes the carried
 * totals, the real estate, the movable goods and the shareholdings from the statement.
 */
#include "exchange/imports/ImportadorGanhoCapital.h"

#include "exchange/imports/RepositorioImportacaoGanhoCapitalTXT.h"
#include "model/fachada/IFachadaKIRU.h"

void ImportadorGanhoCapital::Importar(IFachadaKIRU& f, const IdDeclaracaoPtr& id, const std::string& caminho)
{
    // Reading runs outside AlterarAtomicamente, so the declaration is not touched while the file
    // is read.
    ExtratoGanhoCapital extrato = RepositorioImportacaoGanhoCapitalTXT(caminho).Ler(*id);

    // The statement is replaced whole, in one write of its document: a failure or a kill on the
    // way leaves it as it was.
    f.AlterarAtomicamente(id, [&] {
        // The old gains are cleared first. Each part is then recovered, filled and saved, in the
        // order transports, real estate, movable goods and shareholdings.
        f.ExcluirGanhosCapital(id);
        f.RecuperarTransportesGanhoCapital(id);
        f.SalvarTransportesGanhoCapital(id, extrato.Transportes);
        f.SalvarArquivoGanhosCapital(id);

        f.RecuperarBensImoveisGanhoCapital(id);
        for (auto& bem : extrato.Imoveis)
            f.IncluirBemImovelGanhoCapital(id, std::move(bem));
        f.SalvarBensImoveisGanhoCapital(id);

        f.RecuperarBensMoveisGanhoCapital(id);
        for (auto& bem : extrato.Moveis)
            f.IncluirBemMovelGanhoCapital(id, std::move(bem));
        f.SalvarBensMoveisGanhoCapital(id);

        f.RecuperarBensParticipacaoSocietariaGanhoCapital(id);
        for (auto& bem : extrato.Participacoes)
            f.IncluirBemParticipacaoSocietariaGanhoCapital(id, std::move(bem));
        f.SalvarBensParticipacaoSocietariaGanhoCapital(id);
    });
}
