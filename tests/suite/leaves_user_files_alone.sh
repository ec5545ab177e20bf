#!/bin/sh
# Runs tests of the suite as a user would, with a settings file of their own
# and a temporary folder with a file in it, and checks that the tests leave
# both exactly as they found them: no setting changed, no file added,
# changed or removed, no Qt settings written.
#   leaves_user_files_alone.sh BUILD_DIR TEST_REGEX
set -u
build=$1
tests=$2
scratch=$(mktemp -d) || exit 1
trap 'chmod -R u+rwx "$scratch"; rm -rf "$scratch"' EXIT
mkdir -p "$scratch/home/config" "$scratch/home/cache" "$scratch/home/data" "$scratch/tmp" \
  "$scratch/runtime"
chmod 700 "$scratch/runtime"
printf '[Reciente]\nTitulo1=Gases.col\nArchivo1=/home/teacher/Gases.col\n\n[LastPath]\nPath=/home/teacher\n\n' \
  > "$scratch/home/config/Tembrolux - Quillomar - Chemistry.ini"
echo "a file of another program" > "$scratch/tmp/keep.txt"

snapshot() {
  (cd "$scratch" && find home tmp runtime -printf '%p %y %m %s\n' | LC_ALL=C sort &&
    find home tmp runtime -type f -exec md5sum {} + | LC_ALL=C sort -k 2)
}
before=$(snapshot)
HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/config" XDG_CACHE_HOME="$scratch/home/cache" \
  XDG_DATA_HOME="$scratch/home/data" XDG_RUNTIME_DIR="$scratch/runtime" TMPDIR="$scratch/tmp" \
  ctest --test-dir "$build" -R "$tests" --no-tests=error -j2 --timeout 300 > "$scratch/ctest.log" 2>&1
status=$?
after=$(snapshot)
if [ "$status" -ne 0 ]; then
  tail -n 30 "$scratch/ctest.log"
  echo "the tests run inside failed"
  exit 1
fi
if [ "$before" != "$after" ]; then
  echo "the tests changed the user's files:"
  printf '%s\n' "$before" > "$scratch/before.txt"
  printf '%s\n' "$after" > "$scratch/after.txt"
  diff "$scratch/before.txt" "$scratch/after.txt"
  exit 1
fi
grep -E '^[0-9]+% tests passed' "$scratch/ctest.log"
