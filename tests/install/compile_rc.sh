#!/bin/sh
# Compiles the Windows resource script with windres and reads the result back: icon, manifest and version.
# Arguments: windres (empty or ...-NOTFOUND when there is none), the source resources folder,
# the folder with the icon made in the build, and a folder for the output.
set -eu
windres=$1 resources=$2 icons=$3 out=$4

case "$windres" in
"" | *-NOTFOUND)
    echo "windows_resources: skipped, no windres (install binutils-mingw-w64-x86-64 to run it)"
    exit 77
    ;;
esac

fail() {
    echo "windows_resources: $*" >&2
    exit 1
}

# windres preprocesses with the cross compiler beside it; a system with only the
# binutils lends it the host's preprocessor, enough for a script without includes.
preprocessor=
if ! command -v "${windres%windres}gcc" >/dev/null 2>&1; then
    preprocessor=--preprocessor=cpp
fi

rm -rf "$out"
mkdir -p "$out"
for format in coff res; do
    # shellcheck disable=SC2086 # $preprocessor is one word or none
    "$windres" $preprocessor -I "$resources" -I "$icons" -i "$resources/krzywnik.rc" -O $format \
        -o "$out/krzywnik.$format" || fail "windres refuses krzywnik.rc (-O $format)"
done
"$windres" -i "$out/krzywnik.res" -O rc -o "$out/krzywnik.decompiled.rc" || fail "windres cannot read back krzywnik.res"

has() {
    grep -qE -- "$1" "$out/krzywnik.decompiled.rc" || fail "the compiled resources lack: $1"
}
has '^LANGUAGE 21, 1$' # Polish
# The icon group by its name, holding one image: 32 by 32, 256 colours, one plane, 8 bits a pixel.
has '^"MAINICON" 14 '
has 'Has 1 elements'
has '"\\040\\040\\000\\000", 1, 8, '
# The manifest, resource 1 of type 24, asking for version 6 of the common controls.
has '^1 24 '
dependency=$(tr '\r\n' '  ' < "$out/krzywnik.res" |
    grep -ao '<assemblyIdentity [^>]*"Microsoft\.Windows\.Common-Controls"[^>]*>' || true)
for attribute in 'type="win32"' 'name="Microsoft.Windows.Common-Controls"' 'version="6.0.0.0"' 'processorArchitecture="*"' \
    'publicKeyToken="6595b64144ccf1df"' 'language="*"'; do
    case "$dependency" in
    *" $attribute"*) ;;
    *) fail "the manifest's dependency on the common controls lacks $attribute: $dependency" ;;
    esac
done
# The version: 1.0.0.0, Polish with code page 1250.
has '^ FILEVERSION 1, 0, 0, 0$'
has '^ PRODUCTVERSION 1, 0, 0, 0$'
has 'BLOCK "041504E5"'
has 'VALUE "FileVersion", L?"1\.0\.0\.0"$'
has 'VALUE "ProductVersion", L?"1\.0\.0\.0"$'
has 'VALUE "ProductName", L?"Krzywnik"$'
has 'VALUE "CompanyName", L?"[^"]+"$'
has 'VALUE "FileDescription", L?"[^"]+"$'
has 'VALUE "Translation", 0x415, 1250$'
# The program is free software under the GPL, as LICENSE says, and the file says so too.
has 'VALUE "LegalCopyright", L?"Copyright .+ Licencja GNU GPL v3 lub p.+niejsza"$'
! grep -q 'darmowy' "$out/krzywnik.decompiled.rc" || fail "the version still calls the program merely free of charge"
echo "windows_resources: krzywnik.rc compiles to $out/krzywnik.coff with its icon, manifest and version"
