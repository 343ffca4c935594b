#!/bin/sh
# Started where no window can be shown, the program says so in one line and ends with status 1.
# Usage: no_display.sh PROGRAM [ARGUMENT...]   (the command that starts the program)
set -u
wrapper=
err=$(mktemp)
home=$(mktemp -d) # the program's home while it runs: whatever it writes goes with it
mkdir "$home/tmp"  # and its temporary folder
trap 'rm -f "$err"; rm -rf "$home"' EXIT
# Runs, with no display, the command after the environment changes and --; its standard
# error goes to $err and its status to $status. $1 is what the case is, for the messages;
# $wrapper, when set, goes before the command.
run() {
  what=$1
  shift
  changes=
  while [ "$1" != -- ]; do
    changes="$changes $1"
    shift
  done
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$home" XDG_CONFIG_HOME="$home/.config" \
    TMPDIR="$home/tmp" $changes \
    $wrapper "$@" >/dev/null 2>"$err" </dev/null
  status=$?
}
check() {
  run "$@"
  if [ "$status" -ne 1 ]; then
    echo "FAIL ($what): exit status $status, not 1"; cat "$err"; exit 1
  fi
  lines=$(wc -l <"$err")
  if [ "$lines" -ne 1 ]; then
    echo "FAIL ($what): $lines lines on standard error, not 1"; cat "$err"; exit 1
  fi
  if ! grep -q "sesja graficzna" "$err"; then
    echo "FAIL ($what): no word of the graphical session"; cat "$err"; exit 1
  fi
  echo "ok ($what): $(cat "$err")"
}
check "no display variable" -- "$@"
grep -q "DISPLAY ani WAYLAND_DISPLAY" "$err" || { echo "FAIL: the missing variables are not named"; exit 1; }
check "X asked for, no DISPLAY" QT_QPA_PLATFORM=xcb -- "$@"
grep -q "DISPLAY" "$err" || { echo "FAIL: DISPLAY is not named"; exit 1; }
check "a display that cannot be opened" DISPLAY=:987 -- "$@"
grep -q ":987" "$err" || { echo "FAIL: the display is not named"; exit 1; }

# A platform that needs no display, chosen by Qt's own option or its variable, starts:
# still running after a few seconds, with no word of a missing session. Ended then by
# SIGTERM (what timeout sends, as a session's end does), it leaves nothing behind in its
# temporary folder.
starts() {
  wrapper="timeout 4"
  run "$@"
  wrapper=
  if [ "$status" -ne 124 ]; then
    echo "FAIL ($what): ended with status $status instead of running"; cat "$err"; exit 1
  fi
  if grep -q "sesja graficzna" "$err"; then
    echo "FAIL ($what): refused for want of a display"; cat "$err"; exit 1
  fi
  # (Qt's stand-in for a missing XDG_RUNTIME_DIR, runtime-USER, is Qt's to keep.)
  left=$(ls -A "$home/tmp" | grep -vx "runtime-$(id -un)" || true)
  if [ -n "$left" ]; then
    echo "FAIL ($what): ended by SIGTERM, it left $left in its temporary folder"; exit 1
  fi
  echo "ok ($what): runs, and ends on SIGTERM leaving nothing behind"
}
starts "-platform offscreen" -- "$@" -platform offscreen
starts "--platform minimal" -- "$@" --platform minimal
starts "QT_QPA_PLATFORM=offscreen" QT_QPA_PLATFORM=offscreen -- "$@"
check "-platform xcb, no DISPLAY" -- "$@" -platform xcb
grep -q "DISPLAY" "$err" || { echo "FAIL: DISPLAY is not named"; exit 1; }
