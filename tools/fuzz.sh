#!/usr/bin/env bash
# Coverage-guided fuzzing (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer).
#
#   tools/fuzz.sh TARGET SECONDS [LIBFUZZER OPTION...]
#       builds one target and fuzzes it for SECONDS; what it learns goes to
#       build-fuzz/corpus/TARGET, crash inputs to build-fuzz/artifacts/TARGET/.
#   tools/fuzz.sh --regress
#       builds every target and runs each once over its seeds and regression
#       inputs (the check CI runs).
#   tools/fuzz.sh --list
#
# The targets and what each reads are listed in fuzz/targets.txt (the one
# list; fuzz/CMakeLists.txt makes them from it). Seeds live in
# fuzz/corpus/TARGET, inputs of mended faults in fuzz/regressions/TARGET;
# engine_input also takes every .axd of engine/tests/fixtures. The build tree
# is build-fuzz (or $AXILO_FUZZ_BUILD); clang++ is needed ($CXX when it is
# clang).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
# Stacks for undefined behaviour too; leaks are reported (the default).
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
build=${AXILO_FUZZ_BUILD:-$root/build-fuzz}
case $build in /*) ;; *) build=$root/$build ;; esac

mapfile -t targets < <(awk '/^[a-z]/ { print $1 }' "$root/fuzz/targets.txt")

usage() {
  awk 'NR > 1 && /^#/ { sub(/^# ?/, ""); print; next } NR > 1 { exit }' "$0" >&2
  exit 2
}

# Per target: the longest input, and the seconds one input may take before it
# counts as a hang. The engine's work is bounded (at most 200 diameters of at
# most 500 rows, 100000 interpolated rows a run), but under the sanitizers and
# the library's index checks its largest valid runs still take seconds: the
# engine targets keep a generous 30 s, in fuzzing and in the regression pass,
# so that a slow CI machine never takes a valid run for a hang.
max_len() {
  case $1 in
    engine_input) echo 4096 ;;
    engine_names) echo 1024 ;;
    evaluate) echo 256 ;;
    plot_data) echo 12288 ;;
    run_report) echo 16384 ;;
    *) echo 2048 ;;
  esac
}
timeout_s() {
  case $1 in
    engine_*) echo 30 ;;
    *) echo 10 ;;
  esac
}

# Targets whose harness saves through the program's saves, which sync every
# file they write: on a disk every input waits for several syncs, so they
# write in a temporary folder in memory (/dev/shm) where the system has one.
# The engine input's harness saves the project it judges a report by.
memory_backed() {
  [[ $1 == project_file || $1 == engine_input ]]
}

# target_env: the environment of target $1's binary (for env). One memory
# folder serves every such target and goes when the script ends.
memory_tmp=
trap '[[ -z $memory_tmp ]] || rm -rf "$memory_tmp"' EXIT
set_target_env() {
  target_env=()
  memory_backed "$1" && [[ -d /dev/shm && -w /dev/shm ]] || return 0
  [[ -n $memory_tmp ]] || memory_tmp=$(mktemp -d /dev/shm/axilo-fuzz.XXXXXX)
  target_env=(TMPDIR="$memory_tmp")
}

compiler() {
  if [[ -n ${CXX:-} && $("$CXX" --version 2>/dev/null) == *clang* ]]; then
    echo "$CXX"
  elif command -v clang++ >/dev/null; then
    echo clang++
  else
    echo "tools/fuzz.sh: clang++ is needed (with its libFuzzer runtime)" >&2
    exit 1
  fi
}

# Several runs may start at once: one of them configures and builds at a time.
configure_and_build() {
  mkdir -p "$build"
  (
    flock 9
    cmake -S fuzz -B "$build" -DCMAKE_CXX_COMPILER="$(compiler)" -DCMAKE_BUILD_TYPE=Debug >/dev/null
    cmake --build "$build" -j"$(nproc)" --target "$@"
  ) 9>"$build/.build-lock"
}

# The seed folders of a target: its corpus, its regression inputs, and for
# the engine input the project fixtures of the engine tests.
seed_dirs() {
  local t=$1
  local dirs=("$root/fuzz/corpus/$t")
  [[ -d $root/fuzz/regressions/$t ]] && dirs+=("$root/fuzz/regressions/$t")
  if [[ $t == engine_input ]]; then
    local fixtures=$build/seeds/engine_fixtures
    rm -rf "$fixtures"
    mkdir -p "$fixtures"
    find "$root/engine/tests/fixtures" -name '*.axd' -exec cp {} "$fixtures/" \;
    dirs+=("$fixtures")
  fi
  printf '%s\n' "${dirs[@]}"
}

dict_option() {
  [[ -f $root/fuzz/dict/$1.dict ]] && echo "-dict=$root/fuzz/dict/$1.dict"
  return 0
}

binary() {
  local exe
  exe=$(find "$build" -maxdepth 2 -type f -name "fuzz_$1" -perm -u+x | head -n 1)
  if [[ -z $exe ]]; then
    echo "tools/fuzz.sh: fuzz_$1 was not built" >&2
    exit 1
  fi
  echo "$exe"
}

regress() {
  local built=() failed=()
  for t in "${targets[@]}"; do built+=("fuzz_$t"); done
  configure_and_build "${built[@]}" fuzz_tests
  "$build/fuzz_tests" --gtest_brief=1
  for t in "${targets[@]}"; do
    local files=()
    while IFS= read -r d; do
      while IFS= read -r -d '' f; do files+=("$f"); done < <(find "$d" -type f -print0 | sort -z)
    done < <(seed_dirs "$t")
    echo "== fuzz_$t: ${#files[@]} inputs"
    ((${#files[@]})) || continue
    set_target_env "$t"
    if ! env "${target_env[@]}" "$(binary "$t")" -timeout="$(timeout_s "$t")" -rss_limit_mb=2048 "${files[@]}" \
      2>"$build/regress_$t.log"; then
      grep -a -E 'Running:|runtime error|ERROR|SUMMARY|^non-finite|is no number|stays open|^names.dat|^the run wrote|beyond single precision|^the report|^the project read' \
        "$build/regress_$t.log" | tail -n 8 >&2
      failed+=("fuzz_$t")
    fi
  done
  if ((${#failed[@]})); then
    echo "tools/fuzz.sh: failed over their corpora: ${failed[*]} (logs: $build/regress_*.log)" >&2
    exit 1
  fi
  echo "All fuzz targets pass over their corpora."
}

run() {
  local t=${1#fuzz_} seconds=$2
  shift 2
  [[ " ${targets[*]} " == *" $t "* ]] || { echo "tools/fuzz.sh: no target $t" >&2; usage; }
  [[ $seconds =~ ^[0-9]+$ ]] || usage
  configure_and_build "fuzz_$t"
  local work=$build/corpus/$t artifacts=$build/artifacts/$t log=$build/logs/$t.log
  mkdir -p "$work" "$artifacts" "$(dirname "$log")"
  local seeds=()
  while IFS= read -r d; do seeds+=("$d"); done < <(seed_dirs "$t")
  local dict
  dict=$(dict_option "$t")
  set_target_env "$t"
  set +e
  env "${target_env[@]}" "$(binary "$t")" -max_total_time="$seconds" -timeout="$(timeout_s "$t")" -rss_limit_mb=2048 \
    -max_len="$(max_len "$t")" -artifact_prefix="$artifacts/" -print_final_stats=1 \
    ${dict:+"$dict"} "$@" "$work" "${seeds[@]}" 2>&1 | tee "$log"
  local status=${PIPESTATUS[0]}
  set -e
  echo "-- fuzz_$t: $(grep -a -E '^#[0-9]+' "$log" | tail -n 1)"
  echo "-- $(grep -a '^Done ' "$log" | tail -n 1)"
  if ((status != 0)); then
    echo "tools/fuzz.sh: fuzz_$t stopped with status $status; inputs in $artifacts/" >&2
  fi
  return "$status"
}

case ${1:-} in
  --regress) (($# == 1)) || usage; regress ;;
  --list) printf '%s\n' "${targets[@]}" ;;
  -h | --help | '') usage ;;
  *) (($# >= 2)) || usage; run "$@" ;;
esac
