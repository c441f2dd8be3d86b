#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line's own options, answered without a display: --help and --version on
# standard output with status 0, and the command options finding no running copy. The
# manual page documents every option that --help names.
#   command-line.sh PROGRAM VERSION MANUAL-PAGE
set -euo pipefail
program=$1
version=$2
manual=$3
fail() { echo "FAILED: $*" >&2; exit 1; }
run() {  # run ARGUMENTS...: sets OUT, ERR and STATUS; no display, no session bus
  STATUS=0
  env -u DISPLAY -u WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS=disabled: QT_QPA_PLATFORM= \
    "$program" "$@" >"$scratch/out" 2>"$scratch/err" || STATUS=$?
  OUT=$(cat "$scratch/out")
  ERR=$(cat "$scratch/err")
}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

run --help
((STATUS == 0)) || fail "--help ended with $STATUS: $ERR"
[[ -z $ERR ]] || fail "--help wrote to standard error: $ERR"
[[ $(head -1 <<<"$OUT") == "Usage: pacequill [WORK-MINUTES [BREAK-MINUTES [REPEATS]]]" ]] ||
  fail "--help printed: $OUT"
for option in --status --show --start-work --start-break --pause --exit --help --version \
  'pacequill/user.reg' 'pacequill/sounds'; do
  grep -qF -- "$option" <<<"$OUT" || fail "--help does not name $option"
done

while read -r option; do
  grep -qF -- "${option//-/\\-}" "$manual" || fail "the manual page does not document $option"
done < <(grep -oE -- '--[a-z-]+' <<<"$OUT" | sort -u)

run --version
((STATUS == 0)) && [[ $OUT == "pacequill $version" && -z $ERR ]] ||
  fail "--version ended with $STATUS and printed '$OUT' '$ERR'"

run -h
((STATUS == 0)) && [[ $(head -1 <<<"$OUT") == "Usage: pacequill [WORK-MINUTES [BREAK-MINUTES [REPEATS]]]" ]] ||
  fail "-h ended with $STATUS and printed '$OUT'"

# An argument that begins with -- is an option, never a number, and an option stands alone:
# a mistake is told before anything starts, and nothing is written.
export XDG_CONFIG_HOME=$scratch/config
for line in --stauts --bogus '--status extra' '--help --version' '5 --show' '25 5 --' \
  '-platform offscreen --bogus' '--platform offscreen --status' '5 --sm-client-id' \
  '--sm-client-id 1x --status'; do
  read -ra arguments <<<"$line"
  run "${arguments[@]}"
  ((STATUS == 2)) || fail "'$line' ended with $STATUS: $ERR"
  [[ -z $OUT ]] || fail "'$line' printed on standard output: $OUT"
  [[ $(sed -n 2p <<<"$ERR") == "Usage: pacequill [WORK-MINUTES [BREAK-MINUTES [REPEATS]]]" ]] ||
    fail "'$line' said: $ERR"
done
run --stauts
[[ $(head -1 <<<"$ERR") == "pacequill: unknown option '--stauts'" ]] || fail "--stauts said: $ERR"
run $'--\e]0;x\a'
[[ $(head -1 <<<"$ERR") == "pacequill: unknown option '--?]0;x?'" ]] || fail "a control sequence was printed: $ERR"
[[ ! -e $XDG_CONFIG_HOME ]] || fail "a mistaken command line made $XDG_CONFIG_HOME"

for option in --status --follow --show --start-work --start-break --pause --exit; do
  run "$option"
  ((STATUS == 1)) || fail "$option with no running copy ended with $STATUS"
  [[ $ERR == "pacequill: Pacequill is not running" && -z $OUT ]] || fail "$option said '$OUT' '$ERR'"
done
echo "PASSED"
