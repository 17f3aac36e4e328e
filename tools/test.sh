#!/usr/bin/env bash
# Installs, builds and runs every test: the normal build, then the whole tree
# once more under AddressSanitizer, UndefinedBehaviorSanitizer, LeakSanitizer
# and the standard library's index checks, then every fuzz target over its
# seeds and the inputs of mended faults.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
# install-deps.sh made a decimal-comma locale: its tests must run, not skip.
export AXILO_REQUIRE_COMMA_LOCALE=1

# ctest in a build tree, failing when any test did not run: a test that skips
# (or never starts) checks nothing.
run_tests() {
  local build=$1
  shift
  ctest --test-dir "$build" --output-on-failure -j"$jobs" "$@" | tee "$build/ctest.log"
  if grep -E '\*\*\*(Skipped|Not Run)' "$build/ctest.log"; then
    echo "tools/test.sh: tests of $build did not run" >&2
    return 1
  fi
}

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DAXILO_ENGINE_ONLY=OFF -DAXILO_WERROR=ON
cmake --build build -j"$jobs"
run_tests build

# The sanitized tree: engine, component library, graphs, program and every
# test of them (widgets offscreen), the journey of the real program on Xvfb
# too. Leaks are reported, but for those inside system libraries that
# tools/lsan.supp names.
cmake -S . -B build-san -DCMAKE_BUILD_TYPE=Debug -DAXILO_SANITIZE=ON -DAXILO_ENGINE_ONLY=OFF -DAXILO_WERROR=ON
cmake --build build-san -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1 \
LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp:print_suppressions=0 \
UBSAN_OPTIONS=print_stacktrace=1 \
  run_tests build-san

bash tools/fuzz.sh --regress
bash tools/install-check.sh build
