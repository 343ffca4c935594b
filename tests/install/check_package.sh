#!/bin/sh
# Builds the Debian package from the build and checks what it holds, and what lintian says of it.
# Arguments: cpack, the build folder, a folder for the package (emptied first), the Debian
# architecture it is for.
set -eu
cpack=$1 build=$2 out=$3 architecture=$4

fail() {
    echo "debian_package: $*" >&2
    exit 1
}
command -v dpkg-deb >/dev/null 2>&1 || { echo "debian_package: no dpkg-deb here"; exit 77; }

rm -rf "$out"
"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out.log" 2>&1 || { cat "$out.log"; fail "cpack failed"; }
deb=$(ls "$out"/krzywnik_*_"$architecture".deb)
[ -f "$deb" ] || fail "no package in $out"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = krzywnik ] || fail "Package is $(field Package)"
[ "$(field Architecture)" = "$architecture" ] || fail "Architecture is $(field Architecture), not $architecture"
field Depends | grep -q "fonts-liberation" || fail "Depends lacks fonts-liberation"
field Depends | grep -q "qt6-qpa-plugins" || fail "Depends lacks the platform plugins"
field Depends | grep -q "libqt6widgets6" || fail "Depends lacks what shlibdeps finds"
[ "$(field Description | wc -l)" -gt 2 ] || fail "the description has no extended part"

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in ./usr/bin/krzywnik ./usr/share/applications/org.example.Krzywnik.desktop \
    ./usr/share/metainfo/org.example.Krzywnik.metainfo.xml ./usr/share/icons/hicolor/32x32/apps/krzywnik.png \
    ./usr/share/icons/hicolor/256x256/apps/krzywnik.png ./usr/share/icons/hicolor/scalable/apps/krzywnik.svg \
    ./usr/share/man/man1/krzywnik.1.gz ./usr/share/man/pl/man1/krzywnik.1.gz \
    ./usr/share/doc/krzywnik/copyright ./usr/share/doc/krzywnik/changelog.Debian.gz; do
    printf '%s\n' "$contents" | grep -qx "$path" || fail "the package lacks $path"
done

# The program goes stripped: no symbol table, no debugging sections.
dpkg-deb -x "$deb" "$out/root"
if command -v readelf >/dev/null 2>&1; then
    ! readelf -S "$out/root/usr/bin/krzywnik" | grep -q -E '\.symtab|\.debug_' || fail "the program is not stripped"
fi

if command -v lintian >/dev/null 2>&1; then
    report=$(lintian --tag-display-limit 0 "$deb" 2>&1 | grep -v "running with root privileges" || true)
    [ -z "$report" ] || fail "lintian says: $report"
fi
echo "debian_package: $deb holds what it should, lintian reports nothing"
