// Loaded with LD_PRELOAD into the cindral-cli that the tests watch while it
// runs, through its entries in /proc (its open files, its temporary files). A
// program that is not dumpable closes those entries to every process without
// the privilege to trace it, as the tests are when not run as root; so here
// the program's request to become not dumpable is dropped, and every other
// request reaches the system.
#include <cstdarg>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

extern "C" int prctl(int option, ...)
{
    // The C library's own wrapper takes four more arguments in the same way.
    va_list arguments;
    va_start(arguments, option);
    const unsigned long second = va_arg(arguments, unsigned long);
    const unsigned long third = va_arg(arguments, unsigned long);
    const unsigned long fourth = va_arg(arguments, unsigned long);
    const unsigned long fifth = va_arg(arguments, unsigned long);
    va_end(arguments);
    if (option == PR_SET_DUMPABLE) return 0;
    return static_cast<int>(syscall(SYS_prctl, option, second, third, fourth, fifth));
}
