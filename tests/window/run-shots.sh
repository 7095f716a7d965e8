#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Plays one case of the screenshot script in the window on a fresh data directory.
# Usage: run-shots.sh KELVANE SCRIPT SHOT_DIR [CASE]
# The script names shots as $SHOTS/NAME.png and reaches the play scripts' shared
# opening as $E2E/include/FILE; its "# case: NAME" lines start its parts. A CASE
# plays the script up to the end of that part and takes that part's shots only,
# in a data directory of its own, so the cases can run side by side; without
# CASE the whole script runs with every shot.
set -euo pipefail
kelvane=$1 script=$2 shots=$3 case=${4:-}
name=${case:-all}
data=$shots/data-$name
rm -rf "$data"
mkdir -p "$data"
e2e=$(cd "$(dirname "$script")/../e2e" && pwd)
played=$shots/script-$name.txt
sed -e "s|\$SHOTS|$shots|g" -e "s|\$E2E|$e2e|g" "$script" |
  awk -v want="$case" '
    past { next }
    /^# case: / { if (want != "" && current == want) past = 1; current = $3; next }
    /^shot / { if (want == "" || current == want) print; next }
    { print }' > "$played"
# A picture of an earlier run must not stand in for one this run failed to take.
grep '^shot ' "$played" | cut -d' ' -f2- | while read -r picture; do rm -f "$picture"; done
exec "$kelvane" --seed 7 --data-dir "$data" --script "$played"
