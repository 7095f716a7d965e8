#!/usr/bin/env bash
# Plays the screenshot script in the window on a fresh data directory.
# Usage: run-shots.sh KELVANE SCRIPT SHOT_DIR   (the script names shots as $SHOTS/NAME.png)
set -euo pipefail
kelvane=$1 script=$2 shots=$3
rm -rf "$shots"
mkdir -p "$shots/data"
sed "s|\$SHOTS|$shots|g" "$script" > "$shots/script.txt"
exec "$kelvane" --seed 7 --data-dir "$shots/data" --script "$shots/script.txt"
