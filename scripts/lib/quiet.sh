# SPDX-License-Identifier: MIT
# Sourced by scripts/play and scripts/test: runs a long command with its lines
# going to a log file, showing one progress line instead (on a terminal it is
# rewritten in place with the step counter; elsewhere only the line of the end).
# Usage: quietly LABEL LOG COMMAND...  (the command's status is returned; on a
# failure the log's last lines are shown)

quietly() {
  local label=$1 log=$2
  shift 2
  mkdir -p "$(dirname "$log")"
  local started=$SECONDS status=0
  if [ -t 1 ]; then
    printf '%s...' "$label"
    "$@" 2>&1 | tee "$log" | while IFS= read -r line; do
      # ninja's "[12/170]" and ctest's "12/341 Test #..." both count steps.
      if [[ $line =~ ^\[([0-9]+)/([0-9]+)\] ]] || [[ $line =~ ^\ *([0-9]+)/([0-9]+)\ Test ]]; then
        printf '\r\033[K%s: step %s of %s' "$label" "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}"
      fi
    done || status=$?
    printf '\r\033[K'
  else
    "$@" >"$log" 2>&1 || status=$?
  fi
  if [ "$status" -ne 0 ]; then
    if [ -z "${QUIETLY_NO_TAIL:-}" ]; then
      echo "$label failed; the last lines of $log:" >&2
      tail -n 25 "$log" | cut -c1-400 >&2
    fi
    return "$status"
  fi
  echo "$label: done in $((SECONDS - started)) s (log: $log)"
}
