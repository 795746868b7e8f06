# How every target of the project is compiled.

option(RQ71M40_WERROR "Treat compiler warnings as errors" OFF)
option(RQ71M40_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(RQ71M40_FUZZ "Build the libFuzzer targets in place of the library" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
                    -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 sees an overlap that cannot be in `"text" + std::string`.
    add_compile_options(-Wno-restrict)
endif()
# Program-bug messages name their source file: keep the builder's folders out of them.
add_compile_options(-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=)

if(WIN32)
    # The printf of msvcrt.dll writes three exponent digits and knows no C99 size; MinGW's own
    # prints as Linux does.
    add_compile_definitions(__USE_MINGW_ANSI_STDIO=1)
    # A simulator's machine has no runtime DLLs of GCC.
    add_link_options(-static)
else()
    # The library binds its own functions (LinuxLibrary.cmake), so the compiler may inline them.
    add_compile_options(-fno-semantic-interposition)
    # One STB_GNU_UNIQUE symbol would keep dlclose from ever unloading the library. The sanitizer
    # build goes without the option: clang-tidy reads its compile commands, and does not know it.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT RQ71M40_SANITIZE)
        add_compile_options(-fno-gnu-unique)
    endif()
endif()

if(RQ71M40_WERROR)
    add_compile_options(-Werror)
endif()

if(RQ71M40_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -g1 -fno-omit-frame-pointer)
    add_link_options(${sanitizers})
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()

if(RQ71M40_FUZZ)
    add_compile_options(-O1 -fsanitize=fuzzer-no-link)
endif()
