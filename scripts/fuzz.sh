#!/usr/bin/env bash
# Builds one libFuzzer target with clang into build-fuzz/ and runs it on its corpus.
#   scripts/fuzz.sh rtf|plist|image [seconds] [further libFuzzer options]
# Every input has a time limit, so a slow input is a finding like a crash; inputs may be
# far longer than the seed files. New inputs collect in build-fuzz/corpus-<name>/, the
# checked-in seeds in tests/fuzz/corpus/ stay as they are, and findings are written to
# build-fuzz/findings-<name>/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

case "${1:-}" in
  rtf) target=fuzz_rtf_reader corpus=rtf seconds_per_input=2 max_len=262144 ;;
  plist) target=fuzz_property_list corpus=plist seconds_per_input=2 max_len=262144 ;;
  image) target=fuzz_image_reader corpus=image seconds_per_input=10 max_len=1048576 ;;
  *)
    echo "usage: $0 rtf|plist|image [seconds] [libFuzzer options]" >&2
    exit 2
    ;;
esac
total_seconds="${2:-60}"
shift $(( $# < 2 ? $# : 2 ))

"$root/scripts/install-deps.sh" clang libomp-14-dev
build="$root/build-fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DORVALEN_FUZZ=ON -DORVALEN_BUILD_TESTS=OFF \
  -DORVALEN_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target "$target" --parallel "${ORVALEN_JOBS:-$(nproc)}"

mkdir -p "$build/corpus-$corpus" "$build/findings-$corpus"
export QT_QPA_PLATFORM=offscreen
exec "$build/tests/fuzz/$target" -timeout="$seconds_per_input" -max_len="$max_len" -rss_limit_mb=4096 \
  -max_total_time="$total_seconds" -artifact_prefix="$build/findings-$corpus/" "$@" \
  "$build/corpus-$corpus" "$root/tests/fuzz/corpus/$corpus"
