#!/usr/bin/env bash
# What the DLL exports, what it needs, and what it carries without exporting it.
#     check_dll.sh OBJDUMP LIBRARY
set -euo pipefail
objdump=$1
library=$2
status=0

expect() {
    if [[ $2 != "$3" ]]; then
        printf '%s: "%s", not "%s"\n' "$1" "$2" "$3"
        status=1
    fi
}

headers=$("$objdump" --private-headers "$library")
expect exports "$(sed -n '/Ordinal\/Name Pointer\] Table/,/^$/s/^\t\[.*\] //p' <<<"$headers" | xargs)" \
    "AMI_Close AMI_Init"
expect imports "$(sed -n 's/^\tDLL Name: //p' <<<"$headers" | sort -f | xargs)" \
    "KERNEL32.dll msvcrt.dll"

symbols=$("$objdump" --syms --demangle "$library")
for name in PARSE TEST 'Telvora::DF_OFDM_SubcarrierMux::Run' 'OFDM_SubcarrierMapper::MapBuffers'; do
    grep -qE " $name(\(|$)" <<<"$symbols" || expect "$name" missing present
done
exit $status
