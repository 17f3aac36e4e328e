#!/usr/bin/env bash
# Checks the installation of a built tree (default: build): the manuals beside
# the program in the build, an install into a scratch prefix, the engine run on
# the sample project through the installed library, the installed program
# started offscreen on a project and closed, every section of the manuals in
# their text, the sample project, and the Debian package holding the same
# files as the install, with no maintainer scripts, the dependencies that open
# the manuals, and no error from lintian (when lintian is installed).
#   bash tools/install-check.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "install-check: $*" >&2; exit 1; }

users="Axilo 2012 Users Manual.pdf"
technical="AxiloTechnicalManual.pdf"

# The sections each manual must hold, as its headings read.
users_sections=(
  "Installing and starting"
  "The main window, menus and tool bar"
  "A project from start to end"
  "Title" "Units" "Design method" "Drilled-shaft properties" "Soil layers"
  "Soil types and their data" "Water table" "Shaft length or design load"
  "Factors of safety" "Control options"
  "Running the analysis and its messages"
  "The report, the run notes and the plot data"
  "The graphs"
  "Zoom, legend, curve names, printing and bitmaps"
  "The elevation view"
  "Settings"
  "Result flags and messages"
  "Limits"
)
technical_sections=(
  "Side and base resistance by soil and rock type"
  "Sand" "Clay and clay shale" "Strong rock" "Decomposed rock/gravel" "Weak rock"
  "Gravelly sand and gravel"
  "The diameter sweep and the tables"
  "ASD and LRFD"
  "Load-settlement methods"
  "Load transfer for soil tips" "Rock-socket curve" "Intermediate geomaterials"
  "Tabulated curves and charts"
  "Conversion factors and deliberate roundings"
  "Where the program departs from the method as written"
  "Independent checks"
  "References"
)

# Every heading of a manual in its PDF text, after the title page and the
# contents (which list the headings too).
check_sections() {
  local pdf=$1; shift
  local text
  text=$(pdftotext -enc UTF-8 -f 3 "$pdf" - | tr -s ' \n\f' ' ')
  for s in "$@"; do
    grep -qF -- "$s" <<<"$text" || fail "\"$s\" is not in the text of $pdf"
  done
}

# 1. The manuals beside the program in the build.
for pdf in "$users" "$technical"; do
  [ -s "$build/bin/$pdf" ] || fail "$build/bin/$pdf is missing"
done
check_sections "$build/bin/$users" "${users_sections[@]}"
check_sections "$build/bin/$technical" "${technical_sections[@]}"

# 2. Install into a scratch prefix.
prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" >"$scratch/install.log"
folder=$prefix/lib/axilo2012
for f in axilo2012 libAxilo2012_DLL.so "$users" "$technical"; do
  [ -s "$folder/$f" ] || fail "$folder/$f is not installed"
done
[ -L "$prefix/bin/axilo2012" ] && [ -x "$prefix/bin/axilo2012" ] || fail "$prefix/bin/axilo2012 is no link to the program"
[ "$(realpath "$prefix/bin/axilo2012")" = "$(realpath "$folder/axilo2012")" ] || fail "bin/axilo2012 links elsewhere"
desktop=$prefix/share/applications/axilo2012.desktop
grep -qx 'Exec=axilo2012 %f' "$desktop" && grep -qx 'Icon=axilo2012' "$desktop" || fail "the desktop entry names no program or icon"
[ -s "$prefix/share/icons/hicolor/scalable/apps/axilo2012.svg" ] || fail "the icon is not installed"
cmp -s "$build/bin/$users" "$folder/$users" || fail "the installed user's manual is not the built one"
cmp -s engine/tests/fixtures/sample/sample.axd "$prefix/share/axilo2012/samples/sample.axd" ||
  fail "the sample project is not installed as share/axilo2012/samples/sample.axd"
for f in share/doc/axilo2012/changelog.gz share/doc/axilo2012/copyright share/man/man1/axilo2012.1.gz; do
  [ -s "$prefix/$f" ] || fail "$f is not installed"
done

# 3. The engine on the sample project through the installed library.
work=$scratch/work
mkdir -p "$work"
cp engine/tests/fixtures/sample/sample.axd "$work/"
printf '2012.7.5\n0\n%s\n%s\n%s\n%s\n' "$work/sample.axd" "$work/sample.axo" \
  "$work/sample.axp" "$work/sample.axr" >"$work/names.dat"
flag=0
(cd "$work" && "$build/bin/axilo-run" "$folder/libAxilo2012_DLL.so" "$work" >"$scratch/run.log" 2>&1) || flag=$?
[ "$flag" -eq 0 ] || fail "the installed engine returned $flag on the sample project: $(cat "$work/sample.axr")"
grep -q "PREDICTED RESULTS" "$work/sample.axo" || fail "the sample report holds no results"
[ -s "$work/sample.axp" ] || fail "the sample run wrote no plot data"

# 4. The installed program, started offscreen on the project, is still up
#    after some seconds (no crash, no early exit) and closes on SIGTERM.
mkdir -p "$scratch/home"
rc=0
HOME=$scratch/home XDG_CONFIG_HOME=$scratch/home/.config QT_QPA_PLATFORM=offscreen \
  timeout -s TERM 6 "$prefix/bin/axilo2012" "$work/sample.axd" >"$scratch/program.log" 2>&1 || rc=$?
[ "$rc" -eq 124 ] || fail "the installed program ended by itself with $rc: $(cat "$scratch/program.log")"

# 5. The Debian package holds the files of the install.
(cd "$build" && cpack -G DEB -B "$scratch/package" >"$scratch/cpack.log" 2>&1) ||
  { cat "$scratch/cpack.log" >&2; fail "cpack -G DEB failed"; }
deb=$(ls "$scratch"/package/*.deb)
(cd "$prefix" && find . \( -type f -o -type l \) | sed 's|^\./||' | sort) >"$scratch/installed"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { n = index($0, "./"); s = substr($0, n + 2); sub(/ -> .*/, "", s); print s }' |
  sed 's|^usr/||' | sort >"$scratch/packaged"
diff -u "$scratch/installed" "$scratch/packaged" || fail "the package and the install hold different files"
# No maintainer scripts: the engine lies in a private folder, so nothing
# needs ldconfig, and a removed package leaves nothing behind.
scripts=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's|^\./||' | grep -xE 'preinst|postinst|prerm|postrm|triggers' || true)
[ -z "$scripts" ] || fail "the package has maintainer scripts: $scripts"
# xdg-open opens the manuals; a PDF viewer is recommended.
dpkg-deb -f "$deb" Depends | tr ',' '\n' | grep -qx ' *xdg-utils' || fail "the package does not depend on xdg-utils"
dpkg-deb -f "$deb" Recommends | grep -q 'pdf-viewer' || fail "the package recommends no PDF viewer"
if command -v lintian >/dev/null; then
  lintian --fail-on error "$deb" >"$scratch/lintian.log" 2>&1 ||
    { cat "$scratch/lintian.log" >&2; fail "lintian finds errors in the package"; }
  grep -E "^[A-Z]: " "$scratch/lintian.log" || true
else
  echo "install-check: lintian is not installed; the package was not checked by it"
fi
echo "install-check: the install, the package, the manuals and both programs from the install are fine"
