#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs one play script on a fresh data directory with a fixed seed.
# Usage: run-script.sh KELVANE SCRIPT DATA_DIR
set -euo pipefail
kelvane=$1 script=$2 data=$3
rm -rf "$data"
mkdir -p "$data"
exec "$kelvane" --headless --seed 7 --data-dir "$data" --script "$script"
