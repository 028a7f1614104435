// Entry of cindral-cli.
#include <cstdio>

int main()
{
    std::puts("cindral-cli: not built yet");
    return 0;
}
