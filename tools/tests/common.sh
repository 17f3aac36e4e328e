# Sourced by the shell tools' tests: a scratch folder that goes at the end,
# fail to count a failed case and go on, finish to report and set the status.
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
finish() {
  local name
  name=$(basename "$0" .sh)
  if ((failures)); then
    echo "$name: $failures failures" >&2
    exit 1
  fi
  echo "$name: all cases pass"
}
