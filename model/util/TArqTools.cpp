/*
 * Joins the settings' table folder, the repository name of the table's definition and ".txt" into
 * one path.
 */
#include "model/util/TArqTools.h"

#include "model/tabelas/TDefRepositorios.h"
#include "model/util/TIni.h"

std::string TArqTools::ObterCaminhoTabela(int tabela)
{
    TIni::Referencia ini;
    return ini->GetDirTabBases() + TDefRepositorios::GetNomeRepositorio(TDefRepositorios::GetDefinicao(tabela)) +
           ".txt";
}
