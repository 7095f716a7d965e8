#!/bin/sh
# SPDX-License-Identifier: MIT
# The game's log lines go to $XDG_STATE_HOME/kelvane/kelvane.log across runs;
# --verbose copies them to standard error.
# Usage: log-file.sh KELVANE WORK_DIR
kelvane=$1 work=$2
rm -rf "$work" && mkdir -p "$work/data" || exit 1
log=$work/state/kelvane/kelvane.log
play() { printf 'set int Points 5\nwait 1\n' | XDG_STATE_HOME=$work/state "$kelvane" --headless --seed 7 --data-dir "$work/data" --script - "$@"; }
play >"$work/out" 2>"$work/err" || { cat "$work/out" "$work/err"; echo "FAIL: the game failed"; exit 1; }
[ -s "$log" ] || { echo "FAIL: no log file at $log"; exit 1; }
grep -q ' started, version [0-9.]*$' "$log" || { cat "$log"; echo "FAIL: the start is not logged"; exit 1; }
[ -s "$work/err" ] && { cat "$work/err"; echo "FAIL: without --verbose nothing goes to stderr"; exit 1; }
lines=$(wc -l <"$log")
play --verbose >"$work/out" 2>"$work/err" || { cat "$work/err"; echo "FAIL: the verbose game failed"; exit 1; }
[ "$(wc -l <"$log")" -gt "$lines" ] || { echo "FAIL: the second run did not append"; exit 1; }
# Every line of the second run is on stderr too.
tail -n +$((lines + 1)) "$log" | cut -d' ' -f3- | sed 's/^error: //' | while IFS= read -r line; do
  grep -qF -- "$line" "$work/err" || { echo "FAIL: '$line' is not on stderr"; exit 1; }
done || exit 1
echo "log file: $(wc -l <"$log") lines in $log, the verbose run's on stderr too"
