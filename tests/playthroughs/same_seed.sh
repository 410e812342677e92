#!/usr/bin/env bash
# same_seed.sh PLAYTEST: two runs from one seed must report the same events and leave the same saves.
set -euo pipefail
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

for run in first second; do
    "$1" monkey --seed 4 --data "$folder/$run"
done
test -s "$folder/first/analytics.jsonl"
diff --recursive "$folder/first" "$folder/second"
