#!/usr/bin/env bash
# Remakes every picture of the user's manual (docs/images) from the program
# itself: builds the tree, runs the widget tests that draw the windows and
# graphs offscreen into the build folder, copies the pictures the manual shows,
# and prints the manuals again.
#   bash tools/manual-pictures.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
export QT_QPA_PLATFORM=offscreen
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DAXILO_ENGINE_ONLY=OFF
cmake --build "$build" -j"${AXILO_JOBS:-4}" --target app_ui_tests plotting_tests

# The picture tests write into the build folder; the other tests of these
# programs run too, which costs a few seconds and keeps the pictures honest.
# The windows show numbers in the locale's decimal separator: the manual's
# are written with a point, whatever the caller's locale.
LC_ALL=C.UTF-8 "$build/app/app_ui_tests" >/dev/null
LC_ALL=C.UTF-8 "$build/plotting/plotting_tests" >/dev/null

# build picture -> docs/images name
pictures=(
  "app/main_window.png main-window.png"
  "app/soil_layers_sample.png soil-layers.png"
  "app/window_project_title.png title.png"
  "app/window_shaft_properties.png shaft-properties.png"
  "app/window_water_table.png water-table.png"
  "app/window_shaft_length.png shaft-length.png"
  "app/window_design_load.png design-load.png"
  "app/window_safety_factor.png safety-factor.png"
  "app/window_control_options.png control-options.png"
  "app/results_combined_capacity_soil.png graph-capacity.png"
  "app/results_load_settlement.png graph-load-settlement.png"
  "app/elevation_view.png elevation-view.png"
  "app/results_skin_friction_diameters.png graph-side-diameters.png"
  "app/manual_legend_names.png legend-names.png"
  "app/manual_active_curves.png active-curves.png"
  "plotting/save_attributes.png bitmap-size.png"
)
mkdir -p docs/images
for p in "${pictures[@]}"; do
  read -r from to <<<"$p"
  [ -s "$build/$from" ] || { echo "manual-pictures: $build/$from was not drawn" >&2; exit 1; }
  cp "$build/$from" "docs/images/$to"
done

cmake --build "$build" --target manuals
echo "manual-pictures: docs/images remade; the manuals are in $build/bin"
