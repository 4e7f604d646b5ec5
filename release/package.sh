#!/usr/bin/env bash
# release/package.sh [--from BUILD] [--out DIR] [--add DIR]... [--cores-only]
# The release archive: DIR/Scriptorion-<version>-linux-x86_64.tar.gz and .zip (DIR: dist/), holding
# what a user unpacks into the simulator's Resources/plugins/:
#   Scriptorion/64/lin.xpl                      the loader the simulator loads
#   Scriptorion/64/scriptorion-python3.X.so     one core per CPython (this build's and every --add)
#   Scriptorion/README.txt, stubs/, examples/   for users (examples/ does not load)
#   PythonScripts/                              empty: the folder the scripts go in
# Without --from it builds the plugin in build-package/ (Release); --cores-only stops after that.
# --add DIR merges another build's cores: DIR, or its plugins/Scriptorion/64 or Scriptorion/64.
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)

from="" out="$src/dist" cores_only=0 adds=()
while [ $# -gt 0 ]; do
  case "$1" in
    --from) from=$(realpath -e -- "${2:?--from needs a build folder}"); shift 2 ;;
    --out) out=$(realpath -m -- "${2:?--out needs a folder}"); shift 2 ;;
    --add) adds+=("$(realpath -e -- "${2:?--add needs a folder}")"); shift 2 ;;
    --cores-only) cores_only=1; shift ;;
    *) echo "release/package.sh: unknown argument '$1'" >&2; exit 2 ;;
  esac
done

if [ -z "$from" ]; then
  from="$src/build-package"
  echo "== building the plugin in $from =="
  export PATH="/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin"
  cmake -S "$src" -B "$from" -DCMAKE_BUILD_TYPE=Release -DSCRIPTORION_BENCH=OFF -DSCRIPTORION_TESTS=OFF >/dev/null
  cmake --build "$from" --target Scriptorion -j "$(nproc)"
fi
built="$from/plugins/Scriptorion/64"
[ "$cores_only" -eq 1 ] && { ls "$built"/scriptorion-python3.*.so; exit 0; }

version=$(sed -n 's/.*ScriptorionVersionNumber\[[0-9]*\] = "v\{0,1\}\([^"]*\)".*/\1/p' "$src/base/Product.cpp")
[ -n "$version" ] || { echo "release/package.sh: no version in base/Product.cpp" >&2; exit 1; }
name="Scriptorion-$version-linux-x86_64"

stage=$(mktemp -d "${TMPDIR:-/tmp}/scriptorion-package.XXXXXX")
trap 'rm -rf --one-file-system -- "$stage"' EXIT
plugin="$stage/Scriptorion"
mkdir -p "$plugin/64" "$plugin/stubs" "$plugin/examples/guide" "$stage/PythonScripts"

install -m 755 "$built/lin.xpl" "$plugin/64/"
cores=("$built"/scriptorion-python3.*.so)
for dir in "${adds[@]}"; do
  found=0
  for folder in "$dir" "$dir/plugins/Scriptorion/64" "$dir/Scriptorion/64"; do
    for core in "$folder"/scriptorion-python3.*.so; do [ -f "$core" ] && cores+=("$core") && found=1; done
  done
  [ "$found" -eq 1 ] || { echo "release/package.sh: no core (scriptorion-python3.X.so) in $dir" >&2; exit 1; }
done
for core in "${cores[@]}"; do
  [ -f "$core" ] || { echo "release/package.sh: no core in $built" >&2; exit 1; }
  install -m 755 "$core" "$plugin/64/"   # a later --add of the same Python replaces the earlier one
done
strip --strip-unneeded "$plugin/64/"*

sed "s/@VERSION@/$version/g" "$src/release/README.txt" >"$plugin/README.txt"
cp "$src"/stubs/*.pyi "$plugin/stubs/"
cp "$src"/examples/Resources/plugins/PythonScripts/*.py "$plugin/examples/"
cp "$src"/examples/guide/*.py "$plugin/examples/guide/"

mkdir -p "$out"
rm -f -- "$out/$name.tar.gz" "$out/$name.zip"
tar -C "$stage" --owner=0 --group=0 --sort=name -czf "$out/$name.tar.gz" Scriptorion PythonScripts
(cd "$stage" && cmake -E tar cf "$out/$name.zip" --format=zip Scriptorion PythonScripts)
echo "== $out/$name.tar.gz ($(du -k "$out/$name.tar.gz" | cut -f1) KiB) and .zip: the cores for Python" \
     "$(cd "$plugin/64" && ls scriptorion-python3.*.so | sed 's/scriptorion-python\(.*\)\.so/\1/' | paste -sd, -) =="
