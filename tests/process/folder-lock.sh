#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# One game per data folder: while a game plays from a folder, a second game, an
# --import and an --export on it are refused, name the folder, exit non-zero and
# change nothing; a killed holder leaves no stale lock.
# Usage: folder-lock.sh KELVANE WORK_DIR
set -uo pipefail
kelvane=$1 work=$2
rm -rf "$work" && mkdir -p "$work" || exit 1
data=$work/data
fail() { echo "FAIL: $*"; exit 1; }

# A folder that holds no game is refused, and left as it was (not even created).
if "$kelvane" --export "$work/none.json" --data-dir "$work/missing" >/dev/null 2>&1; then
  fail "the export of a folder holding no game reported success"
fi
[ -e "$work/missing" ] || [ -e "$work/none.json" ] && fail "the refused export created files"

printf 'set float Money 1000\nwait 1\n' | "$kelvane" --headless --seed 7 --data-dir "$data" --script - >/dev/null ||
  fail "the first game did not play"
"$kelvane" --export "$work/save.json" --data-dir "$data" >/dev/null || fail "the first export failed"

# The holder reads its script from a pipe that stays open: it plays until killed.
mkfifo "$work/script"
"$kelvane" --headless --seed 7 --data-dir "$data" --script - <"$work/script" >"$work/holder.out" 2>&1 &
holder=$!
exec 3>"$work/script"
printf 'set float Money 2000\nwait 1\nget Money\n' >&3
# Up once it has answered: by then it has opened its stores and made its backups.
for _ in $(seq 200); do
  grep -q "Money" "$work/holder.out" 2>/dev/null && break
  sleep 0.1
done
flock -n "$data/kelvane.lock" true 2>/dev/null && fail "the game holds no lock on its folder"
before=$(cd "$data" && ls -l --time-style=+%s.%N | sort)

refused() {  # NAME COMMAND...: the command must fail and name the folder
  local name=$1
  shift
  local out status
  out=$("$@" 2>&1)
  status=$?
  [ "$status" -ne 0 ] || fail "$name was not refused (exit 0): $out"
  case $out in
    *"another Kelvane is playing from $data"*) ;;
    *) fail "$name did not name the folder in use: $out" ;;
  esac
}
refused "a second game" sh -c "echo 'wait 1' | '$kelvane' --headless --data-dir '$data' --script -"
refused "an import" "$kelvane" --import "$work/save.json" --data-dir "$data"
refused "an export" "$kelvane" --export "$work/other.json" --data-dir "$data"
[ -e "$work/other.json" ] && fail "the refused export wrote its file"
after=$(cd "$data" && ls -l --time-style=+%s.%N | sort)
[ "$before" = "$after" ] || fail "a refused command changed the folder: $before / $after"

kill -9 "$holder"
wait "$holder" 2>/dev/null
exec 3>&-
out=$(printf 'wait 1\n' | "$kelvane" --headless --data-dir "$data" --script - 2>&1) ||
  fail "the game did not start after its holder was killed: $out"
"$kelvane" --import "$work/save.json" --data-dir "$data" >/dev/null || fail "the import after the kill failed"
echo "folder-lock: a second game, an import and an export were refused; a killed holder left no lock"
