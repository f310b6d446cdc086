#!/bin/sh
# The module library exports exactly its three entry points.
set -eu
actual=$(nm -D --defined-only "$1" | awk '{print $3}' | sort | tr '\n' ' ')
expected="DBSync Ex_F_Fatura_CTe LibExit "
if [ "$actual" != "$expected" ]; then
  echo "exported: $actual"; echo "expected: $expected"; exit 1
fi
echo "1 passed, 0 failed"
