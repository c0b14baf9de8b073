#include <cstdio>

int main()
{
    std::fputs("usage: korvel-account-server serve --listen HOST:PORT ...\n", stderr);
    return 2;
}
