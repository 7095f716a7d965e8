#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# An hour of the simulator's `ads` player (every ad offered is watched) on seed 1,
# with the shipped ad pacing and again with a tight one: the house ad network must
# show no more ads in any game hour than its cap, no placement again within its
# interval, and still some ads.
# Usage: run-ads-caps.sh KELVANE RESOURCES OUT_DIR
set -euo pipefail
kelvane=$1 resources=$2 out=$3
rm -rf "$out"
mkdir -p "$out"

check() {  # check NAME CAP_OR_EMPTY: the summary's ads line holds
  local summary=$out/$1.txt line most cap
  line=$(grep '^ads: ' "$summary") || { echo "$1: no ads line"; cat "$summary"; exit 1; }
  echo "$1: $line"
  most=$(sed -E 's/.*at most ([0-9]+) shown in one game hour \(cap ([0-9]+)\).*/\1/' <<<"$line")
  cap=$(sed -E 's/.*at most ([0-9]+) shown in one game hour \(cap ([0-9]+)\).*/\2/' <<<"$line")
  [[ -z ${2:-} ]] || [[ $cap == "$2" ]] || { echo "$1: the cap read was $cap, not $2"; exit 1; }
  ((most <= cap)) || { echo "$1: $most ads in one hour, over the cap of $cap"; exit 1; }
  ((most > 0)) || { echo "$1: no ad was shown at all"; exit 1; }
  grep -q 'caps held$' <<<"$line" || { echo "$1: a cap was broken"; exit 1; }
}

"$kelvane" --simulate 1 --seed 1 --strategy ads --pace instant --out "$out/shipped" >"$out/shipped.txt"
check shipped

# A tight pacing: four ads an hour, each placement at most once in ten minutes.
cp -r "$resources" "$out/res"
python3 - "$out/res/Content/services.json" <<'PY'
import json, sys
path = sys.argv[1]
doc = json.load(open(path))
doc["adPacing"]["perHour"] = 4
for name in doc["adPacing"]["everySeconds"]:
    doc["adPacing"]["everySeconds"][name] = 600
json.dump(doc, open(path, "w"), indent=2)
PY
KELVANE_RESOURCES=$out/res "$kelvane" --simulate 1 --seed 1 --strategy ads --pace instant \
  --out "$out/tight" >"$out/tight.txt"
check tight 4
