#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
if [ -x build/bin/axilo2012 ]; then
  exec build/bin/axilo2012 "$@"
fi
# Until the desktop program exists: run the engine on the sample project.
work=$(mktemp -d)
cp engine/tests/fixtures/sample/sample.axd "$work/"
printf '2012.7.5\n0\n%s\n%s\n%s\n%s\n' "$work/sample.axd" "$work/sample.axo" \
  "$work/sample.axp" "$work/sample.axr" > "$work/names.dat"
build/bin/axilo-run "$PWD/build/bin/libAxilo2012_DLL.so" "$work" || true
echo "Report: $work/sample.axo"
cat "$work/sample.axo"
