#!/usr/bin/env bash
# What the shared object exports, what it lets others replace, and what it needs.
#     check_elf.sh LIBRARY HOST_WRITABLE_LIST
set -euo pipefail
library=$1
host_writable=$2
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
expect_none "exports parts of the standard library" \
    "$(nm --dynamic --defined-only "$library" | grep -E " _ZN?K?St")"
expect_none "needs more than the standard runtime" \
    "$(readelf --dynamic "$library" | grep NEEDED | grep -vE '\[(lib(stdc\+\+|gcc_s|m|c)\.|ld-)')"
expect_none "holds OFDM code" "$(nm --demangle "$library" | grep OFDM)"
exit $status
