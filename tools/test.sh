#!/usr/bin/env bash
# Installs, builds and runs every test: the normal build, then the engine once
# more under AddressSanitizer and UndefinedBehaviorSanitizer, then every fuzz
# target over its seeds and the inputs of mended faults.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
# install-deps.sh made a decimal-comma locale: its tests must run, not skip.
export AXILO_REQUIRE_COMMA_LOCALE=1

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DAXILO_ENGINE_ONLY=OFF -DAXILO_WERROR=ON
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

cmake -S . -B build-san -DCMAKE_BUILD_TYPE=Debug -DAXILO_SANITIZE=ON -DAXILO_ENGINE_ONLY=ON -DAXILO_WERROR=ON
cmake --build build-san -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-san --output-on-failure -j"$jobs"

bash tools/fuzz.sh --regress
bash tools/install-check.sh build
