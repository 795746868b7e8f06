// Another model that exports some of the same names. Any use of one is fatal.

#include <cstdlib>

void rivalFunction() asm("_Z13GetParsedTreePKcPP8_tagTree");
void rivalFunction()
{
    std::abort();
}

extern void* const rivalVtable[16] asm("_ZTVN7Telvora15TimeResponseFIRE");
void* const rivalVtable[16] = {};
