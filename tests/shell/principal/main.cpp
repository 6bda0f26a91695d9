// The program's window tests: one application object, the program's own, for the whole program.
#include "shell/TAplicacaoKIRU.h"
#include "tests/apoio/ProgramaTesteQt.h"

int main(int argc, char** argv)
{
    return ProgramaTesteQt::Executar<TAplicacaoKIRU>(argc, argv);
}
