#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What is installed beside the game: the desktop entry and the AppStream
# metadata pass their validators, the man pages render without a warning and
# name every option of --help, the icon has its three sizes and its SVG.
# Usage: check-data.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
src=$1 build=$2
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

desktop-file-validate "$src/data/kelvane.desktop" || fail "desktop-file-validate kelvane.desktop"
grep -qx 'Categories=Game;Simulation;' "$src/data/kelvane.desktop" || fail "the desktop entry's categories"
for meta in "$build"/data/*.metainfo.xml; do
  appstreamcli validate --no-net "$meta" >"$build/appstream.txt" 2>&1 ||
    { cat "$build/appstream.txt"; fail "appstreamcli validate $(basename "$meta")"; }
done

for page in kelvane kelvane-translate; do
  err=$(LC_ALL=C.UTF-8 groff -ww -man -Tutf8 "$src/data/$page.6" 2>&1 >/dev/null)
  [ -z "$err" ] || fail "$page.6 renders with warnings: $err"
  exe=$build/$page
  [ -x "$exe" ] || continue
  for option in $("$exe" --help | grep -oE -- '--[a-z][a-z-]*' | sort -u); do
    grep -qF -- "${option//-/\\-}" "$src/data/$page.6" || fail "$page.6 does not describe $option"
  done
done

for size in 48 128 256; do
  png=$build/icons/${size}x${size}/kelvane.png
  [ -s "$png" ] || { fail "no $size px icon"; continue; }
  # The PNG header's width and height, big-endian at bytes 16 and 20.
  read -r w h < <(od -An -tu1 -j16 -N8 "$png" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "the $size px icon is ${w}x$h"
done
svg=$build/icons/scalable/kelvane.svg
grep -q '<svg xmlns="http://www.w3.org/2000/svg"' "$svg" && grep -q '</svg>' "$svg" || fail "no scalable icon"

[ "$failures" -eq 0 ] || exit 1
echo "desktop entry, metadata, man pages and icon: valid"
