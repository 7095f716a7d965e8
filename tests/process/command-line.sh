#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The command lines of both programs: a usage error is one line naming the
# problem and --help, exit status 2; --help shows no parser type names and the
# environment; a bare --headless says what it did; the translation tool has
# --version and reads its key from $XDG_CONFIG_HOME.
# Usage: command-line.sh KELVANE KELVANE_TRANSLATE WORK_DIR
set -uo pipefail
kelvane=$1 translate=$2 work=$3
rm -rf "$work" && mkdir -p "$work" || exit 1
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# usage_error PROGRAM WORD ARGS...: exit 2, one line on stderr naming WORD and --help, nothing on stdout.
usage_error() {
  local program=$1 word=$2
  shift 2
  "$program" "$@" >"$work/out" 2>"$work/err"
  local status=$?
  [ "$status" -eq 2 ] || fail "$(basename "$program") $*: exit $status, not 2"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$(basename "$program") $*: not one line: $(cat "$work/err")"
  grep -qF -- "$word" "$work/err" || fail "$(basename "$program") $*: '$word' not named: $(cat "$work/err")"
  grep -qF -- "--help" "$work/err" || fail "$(basename "$program") $*: no pointer at --help"
  [ -s "$work/out" ] && fail "$(basename "$program") $*: wrote to stdout"
}
usage_error "$kelvane" "unknown option --bogus" --bogus
usage_error "$kelvane" "--seed" --seed x
usage_error "$kelvane" "--seed needs a value" --seed
usage_error "$kelvane" "--simulate" --simulate -3
usage_error "$kelvane" "--strategy" --simulate 1 --strategy nobody
usage_error "$kelvane" "unexpected argument stray" stray
usage_error "$translate" "unknown option --bogus" --to de --bogus
usage_error "$translate" "--to is required"

"$kelvane" --help >"$work/help" 2>&1 || fail "kelvane --help: exit $?"
grep -qE ':[A-Z]|\{' "$work/help" && fail "kelvane --help shows type names: $(grep -E ':[A-Z]|\{' "$work/help")"
for word in KELVANE_RESOURCES XDG_DATA_HOME XDG_STATE_HOME "Exit status" --verbose; do
  grep -qF -- "$word" "$work/help" || fail "kelvane --help does not mention $word"
done
"$translate" --help >"$work/help" 2>&1 || fail "kelvane-translate --help: exit $?"
grep -qE ':[A-Z]|\{|TEXT' "$work/help" && fail "kelvane-translate --help shows type names"
[ "$("$translate" --version)" = "$("$kelvane" --version | sed 's/^kelvane/kelvane-translate/')" ] ||
  fail "kelvane-translate --version: $("$translate" --version 2>&1)"

# A bare --headless reads standard input and says so, and where the game was kept.
printf 'get Money\n' | XDG_DATA_HOME=$work/xdg "$kelvane" --headless >"$work/out" 2>"$work/err" ||
  fail "kelvane --headless: exit $?"
grep -q "reading play commands from standard input" "$work/err" || fail "a bare --headless says nothing"
grep -qF "$work/xdg/kelvane" "$work/err" || fail "a bare --headless does not say where the game is kept"

# The key file lives under $XDG_CONFIG_HOME: found there, the tool goes on to the address check.
env -u KELVANE_TRANSLATE_KEY XDG_CONFIG_HOME="$work/config" "$translate" --to de \
  --endpoint https://127.0.0.1:9/ >/dev/null 2>"$work/err"
grep -q "no API key" "$work/err" || fail "no key file: $(cat "$work/err")"
mkdir -p "$work/config/kelvane" && echo "test-key-123" >"$work/config/kelvane/translate-key"
env -u KELVANE_TRANSLATE_KEY XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state" \
  "$translate" --to de --resources "$work/none" --endpoint https://127.0.0.1:9/ >/dev/null 2>"$work/err"
grep -q "no API key" "$work/err" && fail "the key in \$XDG_CONFIG_HOME/kelvane/translate-key was not read"
grep -rqF "test-key-123" "$work/state" "$work/err" && fail "the key was written out"

[ "$failures" -eq 0 ] || exit 1
echo "command lines: usage errors, help, version, bare --headless and the key file as they should be"
