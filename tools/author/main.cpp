#include <cstdio>

int main()
{
    std::fputs("usage: wordconnect-author generate|layout|validate|show ...\n", stderr);
    return 2;
}
