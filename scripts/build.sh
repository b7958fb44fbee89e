#!/usr/bin/env bash
# Configures and builds into build/ (or build-asan/ with --sanitize).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

dir="$root/build"
extra=()
if [ "${1:-}" = "--sanitize" ]; then
  dir="$root/build-asan"
  extra=(-DORVALEN_SANITIZE=ON -DORVALEN_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug)
fi

cmake -S "$root" -B "$dir" -G Ninja "${extra[@]}" >/dev/null
# Ninja does not re-run moc when a class is added to a target that was built before;
# a newer target description means the moc list must be made again.
for info in "$dir"/src/CMakeFiles/*_autogen.dir/AutogenInfo.json; do
  [ -e "$info" ] || continue
  stamp="$dir/src/$(basename "$(dirname "$info")" .dir)/timestamp"
  if [ "$info" -nt "$stamp" ]; then rm -f "$stamp"; fi
done
cmake --build "$dir" --parallel "${ORVALEN_JOBS:-$(nproc)}"
