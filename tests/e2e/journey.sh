#!/usr/bin/env bash
# A user's journey through the real program on a real X server, driven only
# by keyboard and mouse events from outside the process (xdotool). Each step
# is checked from outside: window titles, message texts copied from the boxes
# (Ctrl+C in a message box puts its text on the clipboard), files on disk,
# screenshots.
#
#   journey.sh PROGRAM FIXTURES OUTDIR
#
# Screenshots land in OUTDIR as e2e-*.png. A failure names its step and keeps
# the last screenshot (e2e-failed.png).
set -uo pipefail

program=$(realpath "$1")
fixtures=$(realpath "$2")
outdir=$3
mkdir -p "$outdir"
rm -f "$outdir"/e2e-*.png

for tool in Xvfb xdotool import xclip; do
  command -v "$tool" >/dev/null || { echo "e2e: $tool is not installed (tools/install-deps.sh installs it)"; exit 1; }
done

scratch=$(mktemp -d)
pids=()
step="start"

cleanup() {
  # Only the processes this test started, by their ids.
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
  rm -rf "$scratch"
}
trap cleanup EXIT

shot() { import -display "$DISPLAY" -window root "$outdir/e2e-$1.png" 2>/dev/null; }

fail() {
  shot failed
  echo "e2e: FAILED at step '$step': $*"
  [ -s "$scratch/program.log" ] && { echo "--- program output:"; cat "$scratch/program.log"; }
  exit 1
}

# Waits up to $2 seconds (default 20) for a window whose title matches the
# regular expression $1 and prints its id.
wait_window() {
  local pattern=$1 end=$((SECONDS + ${2:-20})) id
  while ((SECONDS < end)); do
    id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | tail -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.2
  done
  return 1
}

wait_gone() {
  local id=$1 end=$((SECONDS + ${2:-20}))
  while ((SECONDS < end)); do
    xdotool getwindowname "$id" >/dev/null 2>&1 || return 0
    xwininfo -id "$id" 2>/dev/null | grep -q 'IsViewable' || return 0
    sleep 0.1
  done
  return 1
}

focus() { xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"; sleep 0.3; }

keys() { xdotool key --clearmodifiers --delay 120 "$@"; sleep 0.3; }

# The text of the message box $1, through the clipboard.
box_text() {
  focus "$1"
  # xclip stays behind as the clipboard's owner: keep it off this output.
  printf '' | xclip -selection clipboard -i >/dev/null 2>&1
  keys ctrl+c
  timeout 5 xclip -selection clipboard -o 2>/dev/null
}

# Waits for the program to exit and checks its status.
wait_exit() {
  local pid=$1
  for ((i = 0; i < 200; i++)); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "the program did not exit"
  wait "$pid"
  local status=$?
  [ "$status" -eq 0 ] || fail "the program exited with status $status"
}

# The X server and a light window manager (so that new windows take the focus).
step="X server"
exec 3>"$scratch/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
pids+=($!)
for ((i = 0; i < 100; i++)); do [ -s "$scratch/display" ] && break; sleep 0.1; done
exec 3>&-
[ -s "$scratch/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -n 1 "$scratch/display")"
if command -v openbox >/dev/null; then
  openbox --sm-disable >/dev/null 2>&1 &
  pids+=($!)
  sleep 0.5
fi

# The user's settings live in the scratch folder, never in the real ones.
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config"
mkdir -p "$XDG_CONFIG_HOME"
unset QT_QPA_PLATFORM
export QT_QPA_PLATFORM=xcb
work="$scratch/work"
mkdir -p "$work"
cp "$fixtures/clay.axd" "$work/clay.axd"

# The program runs in the caller's locale and reads numbers with its decimal
# separator (one byte, else a point): the journey types them so. The project
# file holds a point whatever the locale.
point=$(locale decimal_point 2>/dev/null)
[ "$(printf %s "$point" | wc -c)" -eq 1 ] || point=.
typed() { printf %s "$1" | tr . "$point"; }

# Runs the engine library beside the program on a project; true for flag 0.
run_engine_on() {
  local project=$1 dir base
  dir=$(dirname "$project"); base=${project%.*}
  printf '2012.7.5\n0\n%s\n%s\n%s\n%s\n' "$project" "$base.axo" "$base.axp" "$base.axr" >"$dir/names.dat"
  "$(dirname "$program")/axilo-run" "$(dirname "$program")/libAxilo2012_DLL.so" "$dir" >/dev/null 2>&1
  local status=$?
  rm -f "$dir/names.dat"
  return $status
}

# File > Exit, Yes to the save question (else fails with $2 and what the box
# says), and the saved project's water table is $1.
exit_saving_water_table() {
  local question text wtd
  focus "$main"
  keys alt+f x
  question=$(wait_window '^Axilo 2012$' 20) || fail "no save question on closing"
  text=$(box_text "$question")
  grep -q 'Do you want to save any changes?' <<<"$text" || fail "$2: $text"
  keys alt+y
  wait_exit "$app"
  # Record 5: layer count, water table, load, factors of safety.
  wtd=$(awk 'NR == 5 { print $2 }' "$work/clay.axd")
  LC_ALL=C awk -v v="$wtd" -v want="$1" 'BEGIN { exit !(v + 0 == want + 0) }' ||
    fail "the saved water table is '$wtd', not $1"
}

# start_program_in FOLDER PROGRAM ARGS...: the program started in FOLDER.
start_program_in() {
  local folder=$1
  shift
  (cd "$folder" && exec "$@") >>"$scratch/program.log" 2>&1 &
  app=$!
  pids+=("$app")
}
start_program() { start_program_in "$work" "$program" "$@"; }

# Run Analysis from the Computation menu of $main; the run must end with
# "Computations are completed." and its box close on Enter.
run_completed() {
  focus "$main"
  keys alt+c r
  box=$(wait_window '^Axilo 2012$' 60) || fail "no message box after Run Analysis"
  text=$(box_text "$box")
  grep -q 'Computations are completed\.' <<<"$text" || fail "message box says: $text"
  keys Return
  wait_gone "$box" || fail "the message box did not close on Enter"
}

# 1. The main window shows the project's display name.
step="1 main window"
start_program clay.axd
main=$(wait_window '^AXILO 2012\.7\.5 - Clay$' 30) || fail "no main window titled 'AXILO 2012.7.5 - Clay'"
sleep 1
shot 1-main

# 2. Run the analysis from the Computation menu by its access keys.
step="2 run"
focus "$main"
keys alt+c r
box=$(wait_window '^Axilo 2012$' 60) || fail "no message box after Run Analysis"
text=$(box_text "$box")
grep -q 'Computations are completed\.' <<<"$text" || fail "message box says: $text"
grep -q 'may be errors' <<<"$text" && fail "the run reported errors: $text"
shot 2-run-message
keys Return
wait_gone "$box" || fail "the message box did not close on Enter"
for ext in axo axp axr; do
  [ -s "$work/clay.$ext" ] || fail "no clay.$ext beside the project"
done
ls "$work" | grep -qi '^names\.dat$' && fail "names.dat was left in the project folder"

# 3. The combined capacity graph and the load-settlement graph. Graphs and
# data-entry windows are children inside the main window: each step must
# change what the screen shows.
step="3 graphs"
changed() { # changed BEFORE AFTER: the two screenshots differ
  local n
  n=$(compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1)
  [ "${n:-0}" != 0 ]
}
focus "$main"
shot before-graphs
keys alt+g o
sleep 1.5
shot 3-combined-capacity
changed "$outdir/e2e-before-graphs.png" "$outdir/e2e-3-combined-capacity.png" || fail "the combined capacity graph did not open"
focus "$main"
# The fourth group's first item: Axial Load vs Settlement (averaged).
keys alt+g Up Up Up Up Return
sleep 1.5
shot 3-load-settlement
changed "$outdir/e2e-3-combined-capacity.png" "$outdir/e2e-3-load-settlement.png" || fail "the load-settlement graph did not open"
rm -f "$outdir/e2e-before-graphs.png"

# 4. Change the water table, close, answer Yes to the save question.
step="4 water table"
focus "$main"
keys alt+t w
sleep 1
keys ctrl+a
xdotool type --delay 60 "$(typed 7.5)"
sleep 0.5
shot 4-water-table
exit_saving_water_table 7.5 "the question says"
[ "$(tail -c 1 "$work/clay.axd" | od -An -c | tr -d ' ')" = '\n' ] || fail "the saved project does not end with a whole line"
run_engine_on "$work/clay.axd" || fail "the engine does not read the saved project with flag 0"

# 5. A damaged project: the message, the program stays up, nothing on disk changes.
step="5 damaged file"
# Cut in the middle of the first layer's top record (line 7).
{ head -n 6 "$fixtures/clay.axd"; sed -n 7p "$fixtures/clay.axd" | cut -c 1-8; } >"$work/damaged.axd"
before=$(cd "$work" && ls -l --time-style=+%s.%N && md5sum ./*)
start_program damaged.axd
box=$(wait_window '^Axilo 2012$' 30) || fail "no message for the damaged project"
text=$(box_text "$box")
[ -n "$text" ] || fail "the message box is empty"
shot 5-damaged
keys Return
main=$(wait_window '^AXILO 2012\.7\.5 - ' 20) || fail "the program did not stay up"
kill -0 "$app" 2>/dev/null || fail "the program ended"
focus "$main"
keys alt+f x
question=$(wait_window '^Axilo 2012$' 3) && keys alt+n
wait_exit "$app"
after=$(cd "$work" && ls -l --time-style=+%s.%N && md5sum ./*)
[ "$before" = "$after" ] || fail "files changed on disk: $(diff <(echo "$before") <(echo "$after"))"

# 6. The program copied without its engine library, on a project that has
# results: the run says the engine cannot be loaded, the earlier report, plot
# data and run notes stay byte for byte, and their graphs still open.
step="6 run without the engine"
noengine="$scratch/noengine"
mkdir -p "$noengine/program" "$noengine/jobs"
cp "$program" "$noengine/program/axilo2012"
[ -e "$noengine/program/libAxilo2012_DLL.so" ] && fail "the engine was copied along"
cp "$fixtures/clay.axd" "$noengine/jobs/clay.axd"
run_engine_on "$noengine/jobs/clay.axd" || fail "the engine did not make the earlier results"
results_sums() { (cd "$noengine/jobs" && md5sum clay.axo clay.axp clay.axr); }
before=$(results_sums) || fail "the earlier results are missing"
start_program_in "$noengine/jobs" "$noengine/program/axilo2012" clay.axd
main=$(wait_window '^AXILO 2012\.7\.5 - Clay$' 30) || fail "the copied program shows no main window"
sleep 1
focus "$main"
keys alt+c r
box=$(wait_window '^Axilo 2012$' 30) || fail "no message box after Run Analysis"
text=$(box_text "$box")
grep -q 'Attempt to initialize DLL failed' <<<"$text" || fail "message box says: $text"
shot 6-no-engine-message
keys Return
wait_gone "$box" || fail "the message box did not close on Enter"
after=$(results_sums) || fail "earlier results were removed"
[ "$before" = "$after" ] || fail "the earlier results changed: $(diff <(echo "$before") <(echo "$after"))"
focus "$main"
shot 6-before-graph
keys alt+g o
sleep 1.5
shot 6-graph-after-failed-run
changed "$outdir/e2e-6-before-graph.png" "$outdir/e2e-6-graph-after-failed-run.png" ||
  fail "the combined capacity graph of the earlier results did not open"
rm -f "$outdir/e2e-6-before-graph.png"
focus "$main"
keys alt+f x
question=$(wait_window '^Axilo 2012$' 3) && keys alt+n
wait_exit "$app"

# 7. One refusal, one message: an invalid entry in a data-entry field, then
# one click on the soil-layer window shows exactly one box, and after it the
# focus is back in the field (what is typed next lands there).
step="7 one refusal"
start_program clay.axd
main=$(wait_window '^AXILO 2012\.7\.5 - Clay$' 30) || fail "no main window"
sleep 1
focus "$main"
keys alt+t l
sleep 1
eval "$(xdotool getwindowgeometry --shell "$main")"
shot 7-soil-layers
focus "$main"
keys alt+t w
sleep 1
keys ctrl+a
xdotool type --delay 60 "abc"
sleep 0.3
# The soil-layer window's comment line, at the right of the area's top.
xdotool mousemove --sync $((X + WIDTH - 120)) $((Y + 190)) click 1
box=$(wait_window '^Axilo 2012$' 10) || fail "no message box for the invalid entry"
sleep 1
[ "$(xdotool search --onlyvisible --name '^Axilo 2012$' | wc -l)" -eq 1 ] || fail "more than one message box"
text=$(box_text "$box")
grep -q 'Entry could not be evaluated' <<<"$text" || fail "the message box says: $text"
shot 7-refusal
keys Return
wait_gone "$box" || fail "the message box did not close"
sleep 1
xdotool search --onlyvisible --name '^Axilo 2012$' >/dev/null && fail "a second message box appeared"
# The focus is back in the field: the entry is mended by typing, and the
# project closes with the mended value.
keys ctrl+a
xdotool type --delay 60 "$(typed 6.5)"
sleep 0.3
exit_saving_water_table 6.5 "the focus was not back in the field"

# 8. A project copied to a name of its own run (its report, NAME.axo): the
# run says so in one message and changes nothing on disk, not even by the
# save that starts a run.
step="8 project named as its report"
named="$scratch/named"
mkdir -p "$named"
cp "$fixtures/clay.axd" "$named/pier.axo"
before=$(cd "$named" && ls -A && md5sum pier.axo)
start_program_in "$named" "$program" pier.axo
main=$(wait_window '^AXILO 2012\.7\.5 - Pier\.axo$' 30) || fail "no main window titled 'AXILO 2012.7.5 - Pier.axo'"
sleep 1
focus "$main"
keys alt+c r
box=$(wait_window '^Axilo 2012$' 30) || fail "no message box after Run Analysis"
sleep 1
[ "$(xdotool search --onlyvisible --name '^Axilo 2012$' | wc -l)" -eq 1 ] || fail "more than one message box"
text=$(box_text "$box")
grep -q "This file is also the run's report (.axo)" <<<"$text" || fail "message box says: $text"
grep -q 'Save the project as an .axd file.' <<<"$text" || fail "message box says: $text"
shot 8-run-refused
keys Return
wait_gone "$box" || fail "the message box did not close on Enter"
focus "$main"
keys alt+f x
question=$(wait_window '^Axilo 2012$' 3) && fail "a save question after the refused run"
wait_exit "$app"
after=$(cd "$named" && ls -A && md5sum pier.axo)
[ "$before" = "$after" ] || fail "files changed on disk: $(diff <(echo "$before") <(echo "$after"))"

# 9. Results shown under another run's settings: clay.axd run in English
# units, switched to SI units and saved. Opened again, one box says that the
# results were computed with other settings and that the project must be run
# again; the Combined Plot does not open, and the run's files stay.
step="9 results of other settings"
other="$scratch/other"
mkdir -p "$other"
cp "$fixtures/clay.axd" "$other/clay.axd"
start_program_in "$other" "$program" clay.axd
main=$(wait_window '^AXILO 2012\.7\.5 - Clay$' 30) || fail "no main window"
sleep 1
run_completed
focus "$main"
keys alt+t u s
sleep 0.5
keys alt+f s
sleep 1
awk 'NR == 2 { exit !($1 == 2) }' "$other/clay.axd" || fail "the saved project is not in SI units"
keys alt+f x
question=$(wait_window '^Axilo 2012$' 3) && fail "a save question after the save"
wait_exit "$app"
results_sums() { (cd "$other" && md5sum clay.axo clay.axp clay.axr); }
before=$(results_sums) || fail "the run left no results"
start_program_in "$other" "$program" clay.axd
box=$(wait_window '^Axilo 2012$' 30) || fail "no message on opening the project"
sleep 1
[ "$(xdotool search --onlyvisible --name '^Axilo 2012$' | wc -l)" -eq 1 ] || fail "more than one message box"
text=$(box_text "$box")
grep -q 'The results beside the project were computed with other settings: units English in the run, SI in the project\.' <<<"$text" ||
  fail "message box says: $text"
grep -q 'The project must be run again to see its graphs\.' <<<"$text" || fail "message box says: $text"
shot 9-other-settings
keys Return
wait_gone "$box" || fail "the message box did not close on Enter"
main=$(wait_window '^AXILO 2012\.7\.5 - Clay$' 20) || fail "no main window after the message"
sleep 1
focus "$main"
shot 9-before-graph
keys alt+g
sleep 1
shot 9-graphics-menu
keys o
sleep 1.5
keys Escape Escape
sleep 1
shot 9-after-graph
changed "$outdir/e2e-9-before-graph.png" "$outdir/e2e-9-after-graph.png" && fail "a graph of the other run's results opened"
changed "$outdir/e2e-9-before-graph.png" "$outdir/e2e-9-graphics-menu.png" || fail "the Graphics menu did not open"
after=$(results_sums) || fail "the run's results were removed"
[ "$before" = "$after" ] || fail "the run's results changed: $(diff <(echo "$before") <(echo "$after"))"
focus "$main"
keys alt+f x
question=$(wait_window '^Axilo 2012$' 3) && fail "a save question after only opening the project"
wait_exit "$app"

# 10. A graph window left open across a run in other units: clay.axd run in
# English units, Ultimate Skin Friction opened and left open, SI units, run
# again. The open window is redrawn whole from the SI run: it reads exactly
# as the same graph opened afresh (curve names, ranges, titles), and not as
# the English graph did.
step="10 open graph across a run"
across="$scratch/across"
mkdir -p "$across"
cp "$fixtures/clay.axd" "$across/clay.axd"
start_program_in "$across" "$program" clay.axd
main=$(wait_window '^AXILO 2012\.7\.5 - Clay$' 30) || fail "no main window"
# The pointer away from the graphs: no coordinate read-out in any caption.
xdotool mousemove --sync 1279 1023
sleep 1
run_completed
sleep 1
focus "$main"
keys alt+g s
main=$(wait_window '^AXILO 2012\.7\.5 - Clay - \[PlotForm\]$' 10) || fail "the skin friction graph did not open maximised"
sleep 1
shot 10-english-graph
focus "$main"
keys alt+t u s
sleep 0.5
run_completed
sleep 1
main=$(wait_window '^AXILO 2012\.7\.5 - Clay - \[PlotForm\]$' 10) || fail "the graph window did not stay open across the run"
sleep 1
shot 10-open-graph-after-si-run
# The same graph opened afresh: close its window (the close button of the
# maximised window, at the right end of the menu bar), open it again.
focus "$main"
eval "$(xdotool getwindowgeometry --shell "$main")"  # WIDTH
xdotool mousemove --window "$main" --sync $((WIDTH - 10)) 10 click 1
xdotool mousemove --sync 1279 1023
# The elevation view, open since the start, comes to the front.
main=$(wait_window '^AXILO 2012\.7\.5 - Clay - \[Elevation View\]$' 10) || fail "the graph window did not close by its close button"
keys alt+g s
main=$(wait_window '^AXILO 2012\.7\.5 - Clay - \[PlotForm\]$' 10) || fail "the skin friction graph did not open again"
sleep 1
shot 10-si-graph-afresh
changed "$outdir/e2e-10-english-graph.png" "$outdir/e2e-10-open-graph-after-si-run.png" ||
  fail "the open graph window still shows the English run"
changed "$outdir/e2e-10-open-graph-after-si-run.png" "$outdir/e2e-10-si-graph-afresh.png" &&
  fail "the open graph window differs from the same graph opened afresh after the run"
focus "$main"
keys alt+f x
question=$(wait_window '^Axilo 2012$' 3) && fail "a save question after the run saved the project"
wait_exit "$app"

echo "e2e: the journey passed (screenshots in $outdir)"
