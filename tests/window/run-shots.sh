#!/usr/bin/env bash
# Plays the screenshot script in the window on a fresh data directory.
# Usage: run-shots.sh KELVANE SCRIPT SHOT_DIR   (the script names shots as $SHOTS/NAME.png
# and reaches the play scripts' shared opening as $E2E/include/FILE)
set -euo pipefail
kelvane=$1 script=$2 shots=$3
rm -rf "$shots"
mkdir -p "$shots/data"
e2e=$(cd "$(dirname "$script")/../e2e" && pwd)
sed -e "s|\$SHOTS|$shots|g" -e "s|\$E2E|$e2e|g" "$script" > "$shots/script.txt"
exec "$kelvane" --seed 7 --data-dir "$shots/data" --script "$shots/script.txt"
