#!/usr/bin/env bash
# tools/fuzz.sh with stand-in target binaries (cmake and clang++ do nothing):
# each binary records the temporary folder it was given, so the script's
# choice of folder per target is what is checked, when fuzzing one target
# and in the regression pass.
#   bash tools/tests/fuzz_test.sh REPOSITORY
source "$(dirname "$0")/common.sh"
root=$(realpath "$1")

build=$scratch/build
mkdir -p "$build" "$scratch/stubs" "$scratch/tmp"
for tool in cmake clang++; do
  printf '#!/usr/bin/env bash\n' >"$scratch/stubs/$tool"
done
printf '#!/usr/bin/env bash\n' >"$build/fuzz_tests"
mapfile -t targets < <("$root/tools/fuzz.sh" --list)
for t in "${targets[@]}"; do
  cat >"$build/fuzz_$t" <<STUB
#!/usr/bin/env bash
echo "\${TMPDIR:-} \$(stat -f -c %T "\${TMPDIR:-/tmp}")" >"$build/tmp_$t"
STUB
done
chmod +x "$scratch/stubs/"* "$build/"fuzz_*

# Runs fuzz.sh with ARGS; the caller's temporary folder is $scratch/tmp.
fuzz() {
  PATH="$scratch/stubs:$PATH" AXILO_FUZZ_BUILD=$build TMPDIR=$scratch/tmp CXX= \
    bash "$root/tools/fuzz.sh" "$@" >"$scratch/out.log" 2>&1 || fail "fuzz.sh $* ended with $?: $(cat "$scratch/out.log")"
}

# The project-file and engine-input targets (which save through the
# program's saves) write in memory where /dev/shm is there (the folder goes
# when the script ends); the others keep the caller's folder.
check() {
  local how=$1 t
  for t in "${targets[@]}"; do
    [ -f "$build/tmp_$t" ] || { fail "$how: fuzz_$t did not run"; continue; }
    read -r folder type <"$build/tmp_$t"
    if [[ ($t == project_file || $t == engine_input) && -d /dev/shm && -w /dev/shm ]]; then
      [[ $type == tmpfs && $folder == /dev/shm/* ]] || fail "$how: fuzz_$t wrote in $folder ($type), not in memory"
      [ ! -e "$folder" ] || fail "$how: $folder is left behind"
    else
      [[ $folder == "$scratch/tmp" ]] || fail "$how: fuzz_$t was given $folder instead of the caller's folder"
    fi
  done
  rm -f "$build"/tmp_*
}

fuzz --regress
check "--regress"
for t in "${targets[@]}"; do fuzz "$t" 1; done
check "fuzzing each target"

finish
