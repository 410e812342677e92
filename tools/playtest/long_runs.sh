#!/usr/bin/env bash
# long_runs.sh [--asan] [--jobs N] SCENARIO FIRST_SEED COUNT
# Plays COUNT seeds of a scenario from FIRST_SEED on, several at once, and sums them up: how many passed, and for each
# one that failed its seed and what broke. With --asan it plays the sanitizer build's player instead.
# The logs of the failures stay in a folder named at the end. Exits 1 if any seed failed.
set -euo pipefail
cd "$(dirname "$0")/../.."

build=build
jobs=$(($(nproc) > 2 ? $(nproc) - 2 : 1))
while [[ ${1:-} == --* ]]; do
    case $1 in
    --asan) build=build-asan ;;
    --jobs) jobs=$2 && shift ;;
    *) echo "unknown option $1" >&2 && exit 2 ;;
    esac
    shift
done
if (($# != 3)); then
    sed -n '2,5s/^# \{0,1\}//p' "$0" >&2
    exit 2
fi
scenario=$1 first=$2 count=$3
playtest=$PWD/$build/playtest
[[ -x $playtest ]] || { echo "no $playtest: build it first" >&2 && exit 2; }

logs=$(mktemp -d)
export playtest scenario logs

play_one() {
    local seed=$1 data
    data=$(mktemp -d)
    if "$playtest" "$scenario" --seed "$seed" --data "$data" >"$logs/$seed.log" 2>&1; then
        rm "$logs/$seed.log"
    fi
    rm -rf "$data"
}
export -f play_one

started=$SECONDS
seq "$first" $((first + count - 1)) | xargs -P "$jobs" -I{} bash -c 'play_one {}'

failed=$(find "$logs" -name '*.log' | wc -l)
echo "$scenario, seeds $first to $((first + count - 1)) on $build: $((count - failed)) passed, $failed failed," \
    "in $((SECONDS - started)) s"
for log in $(find "$logs" -name '*.log' | sort -V); do
    # The failure's first two lines: what broke, and where, or the first of the faults that were not the monkey's.
    what=$(grep -m1 -A1 -E 'playtest:|ERROR: |runtime error' "$log" | paste -sd' ')
    echo "  seed $(basename "$log" .log): ${what:-$(tail -n1 "$log")}"
done
if ((failed)); then
    echo "logs in $logs"
    exit 1
fi
rm -rf "$logs"
