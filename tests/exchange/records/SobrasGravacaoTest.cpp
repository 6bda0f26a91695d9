#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>

#include "exchange/records/SobrasGravacao.h"
#include "tests/apoio/PastaTemporaria.h"
#include "tests/apoio/TravaRecusada.h"

// A ".novo" goes only once no one holds it: one whose holder cannot be told (the lock fails for
// another reason than a file system without flock) may be another user's recording in progress
// on a shared folder, and stays. One no one holds goes.
TEST(SobrasGravacao, NovoCujoDonoNaoSeSabeFica)
{
    PastaTemporaria pasta;
    const std::string novo = "11144477735-KIRU-2005-2004-ORIGI.DEC.novo";
    for (const bool sabe : {false, true}) {
        SCOPED_TRACE(sabe ? "trava livre" : "trava que não se sabe");
        pasta.Gravar(novo, "gravação em andamento");
        std::optional<TravaRecusada> falha;
        if (!sabe) falha.emplace(EIO);
        EXPECT_EQ(SobrasGravacao::Remover(pasta.Caminho()), sabe ? 1 : 0);
        EXPECT_EQ(std::filesystem::exists(pasta.Arquivo(novo)), !sabe);
    }
}
