// Widget tests: one QApplication for the whole program.
#include "tests/apoio/ProgramaTesteQt.h"

int main(int argc, char** argv)
{
    return ProgramaTesteQt::Executar(argc, argv);
}
