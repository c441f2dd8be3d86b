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
# The history as CSV, read from a record as another program would have written it (the
# schema of version 1), whether or not a copy runs; a damaged record is an error.
export XDG_DATA_HOME=$scratch/data
run --export-history
((STATUS == 0)) && [[ $OUT == $'date,start,end,kind,seconds,ended\r' && -z $ERR ]] ||
  fail "--export-history without a record ended with $STATUS: '$OUT' '$ERR'"
mkdir -p "$XDG_DATA_HOME/pacequill"
python3 - "$XDG_DATA_HOME/pacequill/history.sqlite" <<'PYTHON'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.executescript("""
PRAGMA journal_mode = WAL;
CREATE TABLE periods (id INTEGER PRIMARY KEY, kind TEXT NOT NULL, day INTEGER NOT NULL,
  start_utc INTEGER NOT NULL, start_offset INTEGER NOT NULL, end_utc INTEGER NOT NULL,
  end_offset INTEGER NOT NULL, seconds INTEGER NOT NULL, ended TEXT NOT NULL,
  continued INTEGER NOT NULL DEFAULT 0);
CREATE INDEX periods_by_day ON periods (day);
PRAGMA user_version = 1;
INSERT INTO periods VALUES (7, 'break', 20805, 1797591000, 3600, 1797591300, 3600, 300, 'reset', 0);
INSERT INTO periods VALUES (5, 'work', 20805, 1797584400, -16200, 1797585900, -16200, 1500, 'finished', 0);
INSERT INTO periods VALUES (9, 'bonus', 20805, 1797591300, 3600, 1797591330, 3600, 30, 'session-end', 0);
""")
db.commit()
PYTHON
run --export-history
expected=$(printf '%s\r\n' date,start,end,kind,seconds,ended \
  2026-12-18,2026-12-18T04:30:00-04:30,2026-12-18T04:55:00-04:30,work,1500,finished \
  2026-12-18,2026-12-18T11:50:00+01:00,2026-12-18T11:55:00+01:00,break,300,reset \
  2026-12-18,2026-12-18T11:55:00+01:00,2026-12-18T11:55:30+01:00,bonus,30,session-end)
((STATUS == 0)) && [[ $OUT == "$expected" && -z $ERR ]] ||
  fail "--export-history ended with $STATUS and printed '$OUT' '$ERR'"
STATUS=0
"$program" --export-history >/dev/full 2>"$scratch/err" || STATUS=$?
((STATUS == 1)) && grep -q "^pacequill: standard output cannot be written: No space left on device" "$scratch/err" ||
  fail "--export-history to a full disk ended with $STATUS: $(cat "$scratch/err")"
printf 'SQLite format 3\0%4096s' x >"$XDG_DATA_HOME/pacequill/history.sqlite"
rm -f "$XDG_DATA_HOME/pacequill/history.sqlite"-*
run --export-history
((STATUS == 1)) && [[ $ERR == "pacequill: the history cannot be read: "* ]] ||
  fail "--export-history of a damaged record ended with $STATUS: '$OUT' '$ERR'"
echo "PASSED"
