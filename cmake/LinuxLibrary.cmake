# How the shared object is linked, so that it can live in one process with other models.

set(switches ${CMAKE_CURRENT_LIST_DIR}/host_writable.list)
set(exports ${CMAKE_CURRENT_LIST_DIR}/exports.map)

target_link_options(rq71m40_tx_x64 PRIVATE
    LINKER:--dynamic-list=${switches} LINKER:--version-script=${exports} LINKER:--no-undefined)
set_property(TARGET rq71m40_tx_x64 APPEND PROPERTY LINK_DEPENDS ${switches} ${exports})

# What the C++ runtime needs of glibc newer than 2.17, satisfied inside the library. It compiles in
# every Linux build, and so is linted, but only the library as it ships links it.
add_library(glibc_baseline OBJECT ${CMAKE_CURRENT_LIST_DIR}/glibc_baseline_linux.cpp)

# The sanitizers bring runtimes of their own, which expect the system's C++ runtime.
if(RQ71M40_SANITIZE)
    return()
endif()

# A simulator may have loaded a C++ runtime older than this compiler's, or none: the library
# carries its own, with the unwinder, and keeps all of their names to itself. Unreached sections
# go, and with them most of what the runtime would need of a newer glibc.
target_link_libraries(rq71m40_tx_x64 PRIVATE glibc_baseline)
target_link_options(rq71m40_tx_x64 PRIVATE -static-libstdc++ -static-libgcc
    LINKER:--exclude-libs,ALL LINKER:--gc-sections)
# Vtables name the handler of a pure virtual call weakly, which takes nothing from an archive: the
# host's runtime would fill the slots, or nothing would.
target_link_options(rq71m40_tx_x64 PRIVATE LINKER:--undefined=__cxa_pure_virtual)
# Before glibc 2.34 the thread functions that the runtime calls are in libpthread alone.
target_link_libraries(rq71m40_tx_x64 PRIVATE -Wl,--no-as-needed -l:libpthread.so.0)
