#include <cstdio>

int main()
{
    std::puts("KIRU2005: a janela principal ainda não foi construída.");
    return 0;
}
