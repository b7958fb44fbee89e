#!/usr/bin/env bash
# Installs what is missing, checks that no source includes a higher layer, builds
# Orvalen and runs every test: once in the normal build, then again built with
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/check-layers.sh"

export QT_QPA_PLATFORM=offscreen
jobs="${ORVALEN_JOBS:-$(nproc)}"

"$root/scripts/build.sh"
ctest --test-dir "$root/build" --output-on-failure --parallel "$jobs"

if [ "${ORVALEN_SKIP_SANITIZERS:-0}" != "1" ]; then
  "$root/scripts/build.sh" --sanitize
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:halt_on_error=1"
  export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  ctest --test-dir "$root/build-asan" --output-on-failure --parallel "$jobs"
fi
