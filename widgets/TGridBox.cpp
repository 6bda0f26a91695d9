/*
 * Finds the first row whose cell matches a text exactly, and forwards fixed column widths to the
 * grid.
 */
#include "widgets/TGridBox.h"

int TGridBox::LocalizarItem(int coluna, const std::string& texto) const
{
    for (int linha = 0; linha < ItemCount(); ++linha)
        if (ObterTextoCelula(linha, coluna) == texto)
            return linha;
    return -1;
}

void TGridBox::SetLarguraColuna(int coluna, int largura)
{
    SetLarguraColunaGrade(coluna, largura);
}
