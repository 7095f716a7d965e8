#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the build into a temporary DESTDIR, then plays the demo with the
# installed game from outside the source tree on a fresh data folder: the game
# must find its resources through its own prefix, and no absolute path of the
# tree that built it may be left in the installed binaries.
# Usage: run.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1 src=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/kelvane-install.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "install test: $*" >&2; exit 1; }

DESTDIR="$work/root" cmake --install "$build" --prefix /usr >"$work/install.log" ||
  { cat "$work/install.log" >&2; fail "cmake --install failed"; }
prefix=$work/root/usr
for f in bin/kelvane share/kelvane/demo.txt share/kelvane/Content/sprites.json \
  share/kelvane/Languages/en.txt share/doc/kelvane/LICENSE; do
  [ -e "$prefix/$f" ] || fail "nothing installed at $f"
done
for f in ${KELVANE_INSTALL_EXPECT:-}; do
  [ -e "$prefix/$f" ] || fail "nothing installed at $f"
done

for exe in "$prefix"/bin/*; do
  if strings "$exe" | grep -F -q -e "$src" -e "$build"; then
    fail "$(basename "$exe") holds a path of the build tree: $(strings "$exe" | grep -F -m1 -e "$src" -e "$build")"
  fi
done

mkdir "$work/data" "$work/elsewhere"
cd "$work/elsewhere"
out=$work/play.txt
env -u KELVANE_RESOURCES "$prefix/bin/kelvane" --headless --seed 1 --data-dir "$work/data" \
  --script "$prefix/share/kelvane/demo.txt" >"$out" 2>&1 || { cat "$out" >&2; fail "the demo failed"; }
grep -q "^That was the first minute" "$out" || { cat "$out" >&2; fail "the demo did not play to its end"; }
[ -e "$work/data/prefs.sqlite3" ] || fail "the demo kept no save in its data folder"
env -u KELVANE_RESOURCES "$prefix/bin/kelvane" --check-content >"$out" 2>&1 ||
  { cat "$out" >&2; fail "the installed content does not check"; }
echo "install test: installed into a DESTDIR, the demo played from $(pwd) and the content checks"
