#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program on the user's
# display (arguments go to the program, e.g. a project file; a relative path
# is taken from the folder the script was started in).
#   tools/start.sh --sample   runs the engine on the sample project and prints the report.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build
bash "$root/tools/install-deps.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j"$(nproc)"

if [ "${1:-}" = --sample ]; then
  work=$(mktemp -d)
  cp "$root/engine/tests/fixtures/sample/sample.axd" "$work/"
  printf '2012.7.5\n0\n%s\n%s\n%s\n%s\n' "$work/sample.axd" "$work/sample.axo" \
    "$work/sample.axp" "$work/sample.axr" > "$work/names.dat"
  "$build/bin/axilo-run" "$build/bin/libAxilo2012_DLL.so" "$work" || true
  if [ ! -f "$work/sample.axo" ]; then
    # A run that could not write its results leaves no report: its notes say why.
    echo "No report was written. Run notes: $work/sample.axr"
    cat "$work/sample.axr" 2>/dev/null || true
    exit 1
  fi
  echo "Report: $work/sample.axo"
  cat "$work/sample.axo"
  exit 0
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cat >&2 <<MSG
There is no display to show the program on (neither DISPLAY nor WAYLAND_DISPLAY is set).
The program is built: $build/bin/axilo2012. To run it on a virtual display:
    xvfb-run -a -s '-screen 0 1280x1024x24' $build/bin/axilo2012 [project.axd]
(and look at it with a VNC viewer or screenshots), or run the engine alone on the
sample project:
    bash $root/tools/start.sh --sample
MSG
  exit 1
fi
# The program runs in the caller's folder, where a relative project path points.
exec "$build/bin/axilo2012" "$@"
