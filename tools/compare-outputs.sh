#!/usr/bin/env bash
# Compares what two engine builds write, byte for byte.
#
#   tools/compare-outputs.sh BASELINE_BUILD NEW_BUILD
#
# Each BUILD is a build tree holding bin/axilo-run and bin/libAxilo2012_DLL.so
# (for example one of main built in Release, and one of a branch). Both engines
# run every project file of the tree (git ls-files '*.axd': the engine fixtures,
# the fuzz seeds and regressions, the program's fixtures) and variants of the
# largest project (SI units, LRFD, uplift with a bell, a design load in place of
# a depth). For each run the report, the run notes, the plot data, TZDATA.DAT,
# the console text, the list of files written and the result flag must agree;
# only the date and time line and the path line of the report are left out.
# Prints one line per project that differs (with the first differing lines) and
# a summary; exits 1 when anything differs. Set KEEP=1 to keep the run folders.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
if [ $# -ne 2 ]; then
  echo "usage: tools/compare-outputs.sh BASELINE_BUILD NEW_BUILD" >&2
  exit 2
fi
builds=()
for b in "$1" "$2"; do
  case $b in /*) ;; *) b=$root/$b ;; esac
  for f in bin/axilo-run bin/libAxilo2012_DLL.so; do
    [ -e "$b/$f" ] || { echo "no $f in $b" >&2; exit 2; }
  done
  builds+=("$b")
done

work=$(mktemp -d)
if [ "${KEEP:-0}" = 1 ]; then echo "run folders kept in $work"; else trap 'rm -rf "$work"' EXIT; fi

# Project files: name -> path.
mkdir -p "$work/projects"
while IFS= read -r f; do
  name=$(echo "${f%.axd}" | tr '/' '_')
  cp "$f" "$work/projects/$name.axd"
done < <(git ls-files '*.axd')

# Variants of the largest project: record 2 is the unit system; record 3
# ICONTROL LOADDIR UPFAC OUTINC SANDTIP DESMETH; record 4 DSTART DIALIM RATIO
# BELANG TOPLEN BS Ec; record 5 NLAYER WTD P FST FSB.
largest=engine/tests/fixtures/largest_project.axd
# awk reads and writes numbers in the locale's decimal separator: a project
# file's are written with a point.
variant() {  # NAME AWK-PROGRAM
  LC_ALL=C awk "$2" "$largest" > "$work/projects/largest_$1.axd"
}
# SI: lengths in m, unit weights in kN/m3, stresses in kPa, the shaft modulus in
# kPa (the project uses soil types 1, 2, 3, 8 and 9 only).
si='function m(v) { return sprintf("%.4g", v / 3.2808) }
function kpa(v) { return sprintf("%.4g", v / 20.885) }
function knm3(v) { return sprintf("%.4g", v / 6.3659) }
NR == 2 { $0 = "2" }
NR == 4 { $1 = m($1); $2 = m($2); $5 = m($5); $6 = m($6); $7 = sprintf("%.4g", $7 * 6.8948) }
NR == 5 { $2 = m($2); $3 = m($3) }
NR > 5 && rows > 0 && type <= 3 { $2 = knm3($2); $4 = kpa($4); $6 = kpa($6); $7 = kpa($7); rows-- }
NR > 5 && rows > 0 && type >= 8 { $1 = knm3($1); $4 = kpa($4); $5 = kpa($5); rows-- }
NR > 5 && rows == 0 && NF == 2 && $1 >= 1 && $1 <= 9 { type = $1; $2 = m($2); rows = 2; print; next }'
variant si "$si { print }"
variant lrfd 'NR == 3 { $6 = 1 } { print }'
variant si_lrfd "$si NR == 3 { \$6 = 1 } { print }"
variant uplift_bell 'NR == 3 { $2 = 2 } NR == 4 { $3 = 2.5; $4 = 45 } { print }'
variant design_load 'NR == 3 { $1 = 1 } NR == 5 { $3 = 900 } { print }'
variant design_load_lrfd_bell 'NR == 3 { $1 = 1; $6 = 1 } NR == 4 { $3 = 2; $4 = 30 } NR == 5 { $3 = 1200 } { print }'
variant clay_tip 'NR == 3 { $5 = 2 } { print }'

# Runs build $1 (index) on project $2 into $work/run$1/NAME.
run() {
  local i=$1 p=$2 name dir flag
  name=$(basename "$p" .axd)
  dir=$work/run$i/$name
  mkdir -p "$dir"
  cp "$p" "$dir/job.axd"
  printf '2012.7.5\r\n0\r\n%s\r\n%s\r\n%s\r\n%s\r\n' "$dir/job.axd" "$dir/job.axo" \
    "$dir/job.axp" "$dir/job.axr" > "$dir/names.dat"
  flag=0
  timeout 120 "${builds[i]}/bin/axilo-run" "${builds[i]}/bin/libAxilo2012_DLL.so" "$dir" \
    > "$work/run$i/$name.console" 2>&1 || flag=$?
  echo "$flag" > "$work/run$i/$name.flag"
  (cd "$dir" && ls) > "$work/run$i/$name.files"
}

# The lines that name when and where the run was made.
stable() {
  sed -e '/^ *Path to file locations *: /d' -e '/^ *Date:  .*Time:  /d' \
    -e "s#$work/run[01]/#RUN/#g" "$1"
}

projects=("$work"/projects/*.axd)
differ=0
for p in "${projects[@]}"; do
  name=$(basename "$p" .axd)
  run 0 "$p"
  run 1 "$p"
  bad=()
  for what in flag files console; do
    cmp -s <(stable "$work/run0/$name.$what") <(stable "$work/run1/$name.$what") || bad+=("$what")
  done
  while IFS= read -r f; do
    cmp -s <(stable "$work/run0/$name/$f") <(stable "$work/run1/$name/$f") || bad+=("$f")
  done < "$work/run0/$name.files"
  if [ ${#bad[@]} -gt 0 ]; then
    differ=$((differ + 1))
    echo "DIFFERS: $name (${bad[*]})"
    for f in "${bad[@]}"; do
      case $f in flag | files | console) a=$work/run0/$name.$f b=$work/run1/$name.$f ;;
                 *) a=$work/run0/$name/$f b=$work/run1/$name/$f ;; esac
      diff <(stable "$a") <(stable "$b") | head -6 | sed 's/^/    /' || true
    done
  fi
done
echo "${#projects[@]} projects compared, $differ differ"
[ "$differ" -eq 0 ]
