#!/bin/sh
# Copy in one running copy of the main window, paste in another, on a
# virtual X display of their own: the pasted record must be the copied one.
#   two_process_clipboard.sh PEER
set -eu
peer=$1
command -v xvfb-run >/dev/null 2>&1 || { echo "xvfb-run is missing"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
QT_QPA_PLATFORM=xcb xvfb-run -a sh -c '
  "$0" copy "$1" & copier=$!
  status=0
  "$0" paste "$1" || status=$?
  [ -e "$1/done" ] || : >"$1/done"
  wait "$copier" || status=$?
  exit $status
' "$peer" "$work"
cmp "$work/copied" "$work/pasted"
grep -q "GENPROB:NPROB=001:ANEU_QUIM_DIS" "$work/pasted"
echo "pasted in the second process: $(head -c 134 "$work/pasted")"
