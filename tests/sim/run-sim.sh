#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# One game hour of the balance simulator on seed 1: it must finish without a dead
# end, write the CSV and the SVG, and reach 10 followers.
# Usage: run-sim.sh KELVANE OUT_DIR
set -euo pipefail
kelvane=$1 out=$2
rm -rf "$out"
"$kelvane" --simulate 1 --seed 1 --strategy player --out "$out"
test -s "$out/progress.csv" || { echo "no progress.csv"; exit 1; }
grep -q "<svg" "$out/progress.svg" || { echo "no progress.svg"; exit 1; }
followers=$(tail -n 1 "$out/progress.csv" | cut -d, -f3)
awk -v f="$followers" 'BEGIN { exit !(f >= 10) }' || { echo "only $followers followers after an hour"; exit 1; }
