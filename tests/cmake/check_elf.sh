#!/usr/bin/env bash
# What the shared object exports, what it lets others replace, and what it needs of the host.
#     check_elf.sh LIBRARY HOST_WRITABLE_LIST COMPILER
set -euo pipefail
library=$1
host_writable=$2
compiler=$3
status=0

expect_none() {
    if [[ -n $2 ]]; then
        printf '%s:\n%s\n' "$1" "$2"
        status=1
    fi
}

exports=$(nm --dynamic --defined-only --demangle "$library")
for name in ' AMI_Init' ' AMI_Close' ' GetParsedTree(' ' gbSuppressCautions' \
    ' TelvoraCodeGen::version(' ' rq71m40_tx::Run(' ' Telvora::FIR<double, true>::Run(' \
    ' Telvora::FIR<std::complex<double>, false>::Run(' ' Telvora::Add<double>::Run('; do
    [[ $exports == *"$name"* ]] || expect_none "not exported" "$name"
done

# A relocation that names a symbol with a value is one that the library defines itself.
replaceable=$(readelf --relocs --wide "$library" | awk 'NF == 7 && $4 !~ /^0+$/ { print $5 }')
expect_none "another library could replace" \
    "$(grep -vxFf <(sed -n 's/^ *\([A-Za-z]*\);$/\1/p' "$host_writable") <<<"$replaceable")"

expect_none "unique symbols, which forbid unloading" "$(awk '$2 == "u"' <<<"$exports")"
# The C++ runtime and the unwinder are inside the library, and stay there: the standard library's
# names (as the ABI abbreviates them, and with their vtables, type names, guards and thunks), the
# GNU extensions, the ABI's functions and the unwinder's, and anything else that the runtime's
# archives define.
exported=$(nm --dynamic --defined-only "$library" | awk '{ print $3 }' | sort -u)
archives=()
for archive in libstdc++.a libgcc_eh.a libgcc.a; do
    archives+=("$("$compiler" -print-file-name="$archive")")
    [[ -f ${archives[-1]} ]] || expect_none "the compiler has no archive" "$archive"
done
runtime=$(nm --defined-only --extern-only "${archives[@]}" 2>/dev/null | awk 'NF == 3 { print $3 }' |
    sort -u)
expect_none "exports names of the C++ runtime" \
    "$( (grep -E '^(_Z(T[VTIS]|GV|T[hv][n0-9_]*)?Z?(N[rVK]*)?(S[tabiosd]|9__gnu_cxx|10__cxxabiv1)|_Z(nw|na|dl|da)|__cxa_|__gxx_|_Unwind_|__gcc_)' <<<"$exported"
        comm -12 <(echo "$exported") <(echo "$runtime")) | sort -u)"
# A weak reference takes nothing from an archive, and a name without a version is the host's.
expect_none "leaves names of the C++ runtime to the host" \
    "$(nm --dynamic --undefined-only "$library" | awk '{ print $NF }' | grep -v '@' |
        grep -E '^(_Z|__cxa_|__gxx_|_Unwind_|__gcc_)')"

# The host's C library alone, as glibc 2.17 has it: no C++ runtime of the host, whatever its age.
expect_none "needs a library beyond the C library" \
    "$(readelf --dynamic "$library" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p' | grep -vxE \
        'lib(c|m|pthread|dl|rt)\.so\.[0-9]+|ld-linux-x86-64\.so\.2')"
expect_none "needs a version newer than glibc 2.17, or of another library" \
    "$(readelf --version-info --wide "$library" | sed -n 's/^ *0x[0-9a-f]*: *Name: \([^ ]*\).*/\1/p' |
        grep -vE '^GLIBC_2\.([0-9]|1[0-7])(\.[0-9]+)?$')"

expect_none "holds OFDM code" "$(nm --demangle "$library" | grep OFDM)"
exit $status
