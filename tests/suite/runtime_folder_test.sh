#!/bin/sh
# Started directly in a session without a runtime folder (XDG_RUNTIME_DIR
# unset, as without a login manager), the program and qcdev give Qt a
# private one of their own: Qt does not warn that there is none.
#   runtime_folder_test.sh PROGRAM_FOLDER SAMPLE_MARKUP
set -u
program=$1
sample=$2
scratch=$(mktemp -d) || exit 1
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/home" "$scratch/tmp"
run() {
  env -u XDG_RUNTIME_DIR HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/config" \
    XDG_CACHE_HOME="$scratch/home/cache" TMPDIR="$scratch/tmp" QT_QPA_PLATFORM=offscreen "$@"
}
status=0
# The program runs until it is stopped; its warnings come as it starts.
run timeout 3 "$program/quillomar" > "$scratch/program.out" 2> "$scratch/program.err"
run "$program/qcdev" render --utf8 "$sample" "$scratch/page.png" > "$scratch/qcdev.out" \
  2> "$scratch/qcdev.err" || { echo "qcdev render failed:"; cat "$scratch/qcdev.err"; status=1; }
for who in program qcdev; do
  if grep -q XDG_RUNTIME_DIR "$scratch/$who.err"; then
    echo "$who warned about the runtime folder:"
    cat "$scratch/$who.err"
    status=1
  fi
done
runtime="$scratch/home/cache/quillomar/runtime"
mode=$(stat -c %a "$runtime" 2>/dev/null)
if [ "$mode" != 700 ]; then
  echo "the program's runtime folder $runtime is not private to the user (mode '$mode')"
  status=1
fi
# qcdev's goes with its run.
if [ -n "$(ls -A "$scratch/tmp")" ]; then
  echo "qcdev left behind:"
  ls -A "$scratch/tmp"
  status=1
fi
exit "$status"
