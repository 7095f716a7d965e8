#!/bin/sh
# SPDX-License-Identifier: MIT
# Under a file-size limit every write of the store fails; the game must go on in
# memory and say so, not be killed by the kernel's SIGXFSZ.
# Usage: file-size-limit.sh KELVANE DATA_DIR
kelvane=$1 data=$2
rm -rf "$data" && mkdir -p "$data" || exit 1
out=$( (ulimit -f 0 && printf 'set int Points 5\nwait 1\nexpect get Points = 5\nlog\n' |
        "$kelvane" --headless --seed 7 --data-dir "$data" --script -) 2>&1)
status=$?
printf '%s\n' "$out"
if [ "$status" -ne 0 ]; then
  echo "FAIL: exit status $status (153 is a kill by SIGXFSZ)"
  exit 1
fi
case $out in
  *"store: could not"*) ;;
  *) echo "FAIL: the failed write was not logged"; exit 1 ;;
esac
