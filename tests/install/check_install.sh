#!/bin/sh
# Installs the build into a fresh prefix and checks that a desktop finds the program, its entry and its icon there, and man its manual.
# Arguments: cmake, the build folder, the prefix to install into (emptied first), the source resources folder.
set -eu
cmake=$1 build=$2 prefix=$3 resources=$4

fail() {
    echo "install_layout: $*" >&2
    exit 1
}

rm -rf "$prefix"
"$cmake" --install "$build" --prefix "$prefix" || fail "cmake --install failed"

entry=$prefix/share/applications/org.example.Krzywnik.desktop
[ -f "$entry" ] || fail "no desktop entry at $entry"
[ "$(head -n 1 "$entry")" = "[Desktop Entry]" ] || fail "the entry does not start with its group header"
value() {
    # The value of key in the entry; a key given twice is a fault of its own.
    count=$(grep -c "^$1=" "$entry" || true)
    [ "$count" -le 1 ] || fail "$1 given $count times"
    sed -n "s/^$1=//p" "$entry"
}
expect() {
    [ "$(value "$1")" = "$2" ] || fail "$1 is '$(value "$1")', not '$2'"
}
expect Type Application
expect Name Krzywnik
expect Terminal false
expect Categories "Education;Math;"
[ -n "$(value Comment)" ] || fail "no Comment"
if command -v desktop-file-validate >/dev/null 2>&1; then
    desktop-file-validate "$entry" || fail "desktop-file-validate refuses the entry"
fi

# What the entry names must be there: the program to start and the icon to show.
program=$prefix/bin/$(value Exec)
[ -f "$program" ] && [ -x "$program" ] || fail "Exec names no program in bin/: $program"
icon=$(value Icon)
png=$prefix/share/icons/hicolor/32x32/apps/$icon.png
[ -f "$png" ] || fail "Icon names no 32x32 icon: $png"
bytes() { od -An -tx1 -j "$2" -N "$3" "$1" | tr -d ' \n'; }
[ "$(bytes "$png" 0 8)" = 89504e470d0a1a0a ] || fail "$png is no PNG"
# The header chunk: 32 by 32, 8 bits a channel, colour with alpha, so the corners stay see-through.
[ "$(bytes "$png" 12 13)" = 49484452000000200000002008 ] || fail "$png is not 32x32 at 8 bits"
[ "$(bytes "$png" 25 1)" = 06 ] || fail "$png has no alpha channel"
cmp -s "$prefix/share/pixmaps/$icon.xpm" "$resources/krzywnik.xpm" || fail "no XPM icon in share/pixmaps"
for size in 16 22 24 32 48 64 128 256; do
    [ -f "$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png" ] || fail "no ${size}x${size} icon"
done
cmp -s "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" "$resources/krzywnik.svg" || fail "no scalable icon"
# What software centres read: the AppStream metadata, naming the entry as it is installed.
metainfo=$prefix/share/metainfo/org.example.Krzywnik.metainfo.xml
[ -f "$metainfo" ] || fail "no AppStream metadata at $metainfo"
grep -q "<launchable type=\"desktop-id\">org.example.Krzywnik.desktop</launchable>" "$metainfo" ||
    fail "the metadata does not name the desktop entry"
if command -v appstreamcli >/dev/null 2>&1; then
    appstreamcli validate --no-net "$metainfo" >/dev/null || fail "appstreamcli refuses $metainfo"
fi

# The manual, in English and in Polish, read by man without a warning where man is there.
for page in "$prefix/share/man/man1/krzywnik.1.gz" "$prefix/share/man/pl/man1/krzywnik.1.gz"; do
    [ -f "$page" ] || fail "no manual page $page"
    gzip -dc "$page" | grep -q -F '\-\-version' || fail "$page does not tell of --version"
    if command -v man >/dev/null 2>&1; then
        warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
        [ -z "$warnings" ] || fail "man warns about $page: $warnings"
    fi
done
echo "install_layout: $prefix holds the program, its desktop entry, its icons and its manual"
