#pragma once
// Reads the capital-gains program's export file into a whole new statement: the header is
// checked against the declaration, every line's checksum, then every record is parsed and
// built. Nothing reaches the declaration here, so a refused file changes nothing.

#include <memory>
#include <string>
#include <vector>

#include "exchange/imports/DocumentoVoloTXT.h"
#include "model/ganhocapital/BemImovelGanhoCapital.h"
#include "model/ganhocapital/BemMovelGanhoCapital.h"
#include "model/ganhocapital/BemParticipacaoSocietariaGanhoCapital.h"
#include "model/ganhocapital/TransportesGanhoCapital.h"

class IdDeclaracao;

// The statement as the file holds it, each list in file order.
struct ExtratoGanhoCapital {
    TransportesGanhoCapital Transportes;
    std::vector<std::unique_ptr<BemImovelGanhoCapital>> Imoveis;
    std::vector<std::unique_ptr<BemMovelGanhoCapital>> Moveis;
    std::vector<std::unique_ptr<BemParticipacaoSocietariaGanhoCapital>> Participacoes;
};

class RepositorioImportacaoGanhoCapitalTXT {
public:
    // Reads the file; one that cannot be read raises "Arquivo de leitura inválido - ".
    explicit RepositorioImportacaoGanhoCapitalTXT(const std::string& caminho);

    // Raises the first fault found: header, checksum, line length, a field that cannot be read.
    ExtratoGanhoCapital Ler(const IdDeclaracao& id);

private:
    DocumentoVoloTXT documento_;
};
