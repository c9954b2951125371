#!/bin/sh
# Regenerates data/testdata/*.dat with Mono's binary formatter (apt-get install mono-mcs
# mono-runtime). Mono's runtime names its system library version 4.0.0.0; the phone's runtime
# wrote 2.0.0.0, a string of the same length, so that one string is put back.
set -e
here=$(cd "$(dirname "$0")" && pwd)
out=$here/../../data/testdata
work=$(mktemp -d)
mcs -out:"$work/Assembly-Vastrel.exe" "$here/MakeSaveFixtures.cs"
mono "$work/Assembly-Vastrel.exe" "$work"
for f in "$work"/*.dat; do
    LC_ALL=C sed 's/mscorlib, Version=4\.0\.0\.0/mscorlib, Version=2.0.0.0/g' "$f" > "$out/$(basename "$f")"
done
rm -rf "$work"
ls -l "$out"
