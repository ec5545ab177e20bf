#!/usr/bin/env bash
# scripts/fuzz on a busy machine: an input that stopped a fuzz target for
# taking too long is run again alone, and fails the run only if it is slow
# alone too. A pretend target stands in for a libFuzzer program: its input
# holds the seconds it takes.
#   fuzz_replay_test.sh SOURCE_DIR
set -u
src=$1
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/fuzz" "$work/logs" "$work/artifacts"
cat >"$work/fuzz/fuzz_pretend" <<'TARGET'
#!/bin/sh
limit=1200
for a in "$@"; do
  case $a in
    -timeout=*) limit=${a#-timeout=} ;;
    -*) ;;
    *) input=$a ;;
  esac
done
if [ "$(cat "$input")" -gt "$limit" ]; then
  echo "==1== ERROR: libFuzzer: timeout after $limit seconds"
  exit 70
fi
echo "Executed $input in 1 ms"
TARGET
chmod +x "$work/fuzz/fuzz_pretend"

# A run stopped on `input` (seconds alone), as libFuzzer logs it.
stopped_on() {
  printf '%s\n' "$1" >"$work/artifacts/pretend-slow"
  printf '%s\n' "INFO: Seed: 1" "==1== ERROR: libFuzzer: timeout after 2 seconds" \
    "artifact_prefix='$work/artifacts/pretend-'; Test unit written to $work/artifacts/pretend-slow" \
    >"$work/logs/pretend.log"
}

FUZZ_BUILD_DIR=$work QC_FUZZ_SOURCE_ONLY=1 QC_FUZZ_TIMEOUT=2 . "$src/scripts/fuzz"
set +e
failures=0
check() {  # check WHAT EXPECTED(0 not slow, 1 a failure)
  slow_only_under_load pretend >"$work/said.txt"
  local got=$?
  if [ "$got" -ne "$2" ]; then
    echo "FAILED: $1 (got $got, expected $2)"
    cat "$work/said.txt" "$work/logs/pretend.log"
    failures=$((failures + 1))
  fi
}

stopped_on 0
check "an input slow only under load is not a failure" 0
grep -q "not slow" "$work/said.txt" || { echo "FAILED: the replay is not reported"; failures=$((failures + 1)); }
stopped_on 5
check "an input slow alone is a failure" 1
printf '%s\n' "==1== ERROR: AddressSanitizer: heap-buffer-overflow" \
  "Test unit written to $work/artifacts/pretend-slow" >"$work/logs/pretend.log"
check "a crash is a failure" 1
[ "$failures" -eq 0 ] && echo "fuzz replays: all cases pass"
exit "$failures"
