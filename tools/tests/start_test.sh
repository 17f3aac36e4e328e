#!/usr/bin/env bash
# tools/start.sh in a stand-in repository: install-deps.sh and cmake do
# nothing, and the program and the engine driver only tell what they were
# given, so the script's own handling of its arguments is what is checked.
#   bash tools/tests/start_test.sh REPOSITORY
source "$(dirname "$0")/common.sh"
source_root=$(realpath "$1")

repo=$scratch/repo
mkdir -p "$repo/tools" "$repo/build/bin" "$repo/engine/tests/fixtures/sample" "$scratch/stubs"
cp "$source_root/tools/start.sh" "$repo/tools/"
printf '#!/usr/bin/env bash\n' >"$repo/tools/install-deps.sh"
printf '#!/usr/bin/env bash\n' >"$scratch/stubs/cmake"
echo "sample project" >"$repo/engine/tests/fixtures/sample/sample.axd"
# The program: the folder it runs in and the project file its argument names
# there (".axd" appended when the name has no dot, as the program does).
cat >"$repo/build/bin/axilo2012" <<'STUB'
#!/usr/bin/env bash
echo "folder $PWD"
for a in "$@"; do
  f=$a
  [[ $(basename "$f") == *.* ]] || f=$f.axd
  if [ -f "$f" ]; then echo "opens $(realpath "$f")"; else echo "missing $f"; fi
done
STUB
# The engine driver: the library it loads and the folder it runs in.
cat >"$repo/build/bin/axilo-run" <<'STUB'
#!/usr/bin/env bash
echo "library $1; input $(cat "$2/sample.axd")" >"$2/sample.axo"
STUB
chmod +x "$repo/build/bin/"* "$scratch/stubs/cmake"

jobs=$scratch/jobs
mkdir -p "$jobs/sub"
touch "$jobs/myproj.axd" "$jobs/sub/pier.axd" "$scratch/elsewhere.axd"

# Runs the script from the jobs folder with a display; its output in $out.
start() {
  out=$(cd "$jobs" && PATH="$scratch/stubs:$PATH" DISPLAY=:99 bash "$repo/tools/start.sh" "$@" 2>&1) ||
    { fail "start.sh $* ended with $?: $out"; out=; }
}

# A project path, relative to the caller's folder or absolute, reaches the
# program as the file the caller meant.
cases=(
  "myproj|$jobs/myproj.axd"
  "myproj.axd|$jobs/myproj.axd"
  "sub/pier|$jobs/sub/pier.axd"
  "../elsewhere.axd|$scratch/elsewhere.axd"
  "$scratch/elsewhere.axd|$scratch/elsewhere.axd"
)
for c in "${cases[@]}"; do
  arg=${c%%|*} file=${c#*|}
  start "$arg"
  grep -qxF "opens $file" <<<"$out" || fail "start.sh $arg: the program did not open $file: $out"
  grep -qxF "folder $jobs" <<<"$out" || fail "start.sh $arg: the program did not run in the caller's folder: $out"
done

# --sample runs the engine on the repository's sample project.
start --sample
grep -qF "library $repo/build/bin/libAxilo2012_DLL.so; input sample project" <<<"$out" ||
  fail "start.sh --sample did not run the engine on the sample: $out"
grep -q '^Report: .*/sample.axo$' <<<"$out" || fail "start.sh --sample names no report: $out"

# No display: the message, and the program is not started.
rc=0
out=$(cd "$jobs" && env -u DISPLAY -u WAYLAND_DISPLAY PATH="$scratch/stubs:$PATH" \
  bash "$repo/tools/start.sh" myproj 2>&1) || rc=$?
[ "$rc" -eq 1 ] || fail "start.sh without a display ended with $rc"
grep -qF "There is no display to show the program on" <<<"$out" || fail "start.sh without a display said: $out"
grep -q "^folder " <<<"$out" && fail "start.sh started the program without a display"

finish
