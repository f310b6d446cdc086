#!/bin/sh
# The module library exports exactly its three entry points.
set -eu
# Lower-case types are local: the linker may keep such an entry in the dynamic
# table (a C++ inline variable turned local by the version script), but no other
# object can bind to it.
actual=$(nm -D --defined-only "$1" | awk '$2 ~ /^[A-Z]$/ {print $3}' | sort | tr '\n' ' ')
expected="DBSync Ex_F_Fatura_CTe LibExit "
if [ "$actual" != "$expected" ]; then
  echo "exported: $actual"; echo "expected: $expected"; exit 1
fi
echo "1 passed, 0 failed"
