#pragma once
// CadastroTabelas over the committed table files (TabelasBase/) for the life of the object.

#include "model/tabelas/CadastroTabelas.h"
#include "model/tabelas/arquivo/RepositorioTabelasArquivo.h"

#include <memory>

class TabelasBaseTeste {
public:
    TabelasBaseTeste()
    {
        CadastroTabelas::Create(std::make_shared<RepositorioTabelasArquivo>(KIRU_SOURCE_DIR "/TabelasBase/"));
    }
    ~TabelasBaseTeste() { CadastroTabelas::Liberar(); }
    TabelasBaseTeste(const TabelasBaseTeste&) = delete;
    TabelasBaseTeste& operator=(const TabelasBaseTeste&) = delete;
};
