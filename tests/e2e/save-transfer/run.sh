#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A channel moves to another machine: every play script is played in a data folder of
# its own, exported and imported into a fresh folder (so every key a script makes the
# game write must be one the import accepts); then the first video's save and its
# import play on with the same seed and must give the same output.
# Usage: run.sh KELVANE E2E_DIR WORK_DIR
set -euo pipefail
kelvane=$1 e2e=$2 work=$3
rm -rf "$work"
mkdir -p "$work"

for script in "$e2e"/*.txt; do
  name=$(basename "$script" .txt)
  "$kelvane" --headless --seed 7 --data-dir "$work/$name/a" --script "$script" >"$work/$name.play" 2>&1 || true
  "$kelvane" --export "$work/$name.json" --data-dir "$work/$name/a" >/dev/null
  if ! "$kelvane" --import "$work/$name.json" --data-dir "$work/$name/b" >/dev/null; then
    echo "save-transfer: the save left by $name.txt does not import (see the line above)"
    exit 1
  fi
done

a="$work/first-video/a" b="$work/first-video/b"
"$kelvane" --headless --seed 11 --data-dir "$a" --script "$e2e/save-transfer/continue.txt" >"$work/a.out"
"$kelvane" --headless --seed 11 --data-dir "$b" --script "$e2e/save-transfer/continue.txt" >"$work/b.out"
if ! diff -u "$work/a.out" "$work/b.out"; then
  echo "save-transfer: the imported save plays on differently from the original"
  exit 1
fi
# The first video's channel really came across.
for line in 'AllVideos = 1' 'AllBuyedGames = 1' 'PositionInLibrary0 = ' 'Vid0Name = "First steps"'; do
  grep -q "^$line" "$work/b.out" || { echo "save-transfer: missing '$line' after the import"; exit 1; }
done
echo "save-transfer: every save imports; the imported channel plays on as the original"
