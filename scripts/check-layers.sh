#!/usr/bin/env bash
# Fails when a source file includes a header of a higher layer:
#   platform < records < imaging, store, design < framework < the UI folders.
# Folders of one layer may include each other; framework/widgets/ is a UI folder. A
# folder of no layer fails too, so that a new folder is given its place here.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

layer_of() {
  case "$1" in
    platform/*) echo 0 ;;
    records/*) echo 1 ;;
    imaging/* | store/* | design/*) echo 2 ;;
    framework/widgets/*) echo 4 ;;
    framework/*) echo 3 ;;
    controls/* | canvas/* | undo/* | board/* | panels/* | colortools/* | app/*) echo 4 ;;
    *) echo none ;;
  esac
}

status=0
while IFS= read -r file; do
  relative="${file#"$root/src/"}"
  own=$(layer_of "$relative")
  if [ "$own" = none ]; then
    echo "Layering: src/$relative lies in a folder of no layer; give it one in $0" >&2
    status=1
    continue
  fi
  while IFS= read -r included; do
    [ -n "$included" ] || continue
    theirs=$(layer_of "$included")
    if [ "$theirs" = none ]; then
      echo "Layering: src/$relative includes \"$included\" from a folder of no layer" >&2
      status=1
    elif [ "$theirs" -gt "$own" ]; then
      echo "Layering: src/$relative includes \"$included\" from a higher layer" >&2
      status=1
    fi
  done < <(sed -nE 's/^[[:space:]]*#[[:space:]]*include[[:space:]]+"([^"]+)".*/\1/p' "$file")
done < <(find "$root/src" -type f \( -name '*.h' -o -name '*.cpp' \) ! -path "$root/src/main.cpp")
exit $status
