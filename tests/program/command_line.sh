#!/bin/sh
# --help and --version answer on standard output and exit 0, with no display at all.
# Usage: command_line.sh VERSION PROGRAM [ARGUMENT...]   (the command that starts the program)
set -u
version=$1
shift
fail() { echo "FAIL: $*"; exit 1; }
for option in --help -h --help-all; do
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$option" 2>/dev/null </dev/null) ||
    fail "$option: exit status $?"
  printf '%s\n' "$out" | grep -q -- "--version" || fail "$option: the options are not listed"
  printf '%s\n' "$out" | grep -q "wielomianu" || fail "$option: no word of what the program does"
done
for option in --version -v; do
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$option" 2>/dev/null </dev/null) ||
    fail "$option: exit status $?"
  out=$(printf '%s' "$out" | tr -d '\r') # a Windows program ends its lines with CR LF
  [ "$out" = "krzywnik $version" ] || fail "$option: '$out', not 'krzywnik $version'"
done
# Anything else is no question: without a display the program still says it needs one.
# (Windows always has its desktop: there the program would start.)
[ "${KRZYWNIK_TEST_WINDOWS:-}" = 1 ] && { echo ok; exit 0; }
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" something-else >/dev/null 2>&1 </dev/null
[ $? -eq 1 ] || fail "an unknown argument was answered"
echo ok
