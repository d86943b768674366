#!/usr/bin/env bash
# Runs every end-to-end replay script through the desktop replay tool and through the
# WebAssembly one under Node, each in a folder of its own, and checks that both give the
# same exit code, the same trace byte for byte, the same other files byte for byte, and
# screenshots of the same pixels (the browser build's PNG files are uncompressed).
# Usage: compare_replays.sh NATIVE-TOOL WASM-TOOL.js [SCRIPT...]
set -u
native=$(realpath "$1") wasm=$(realpath "$2")
shift 2
here=$(dirname "$(realpath "$0")")
scripts=("$@")
[ ${#scripts[@]} -gt 0 ] || scripts=("$here"/../e2e/scripts/*.txt)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for script in "${scripts[@]}"; do
  name=$(basename "$script" .txt)
  # Both run in the same folder, one after the other, since messages may name where a file
  # was written.
  mkdir -p "$work/$name/run"
  (cd "$work/$name/run" && "$native" --trace trace.txt "$(realpath "$script")" >out.txt 2>&1)
  native_code=$?
  mv "$work/$name/run" "$work/$name/native" && mkdir "$work/$name/run"
  (cd "$work/$name/run" && node "$wasm" --trace trace.txt "$(realpath "$script")" >out.txt 2>&1)
  wasm_code=$?
  mv "$work/$name/run" "$work/$name/wasm"
  problems=()
  [ "$native_code" -eq "$wasm_code" ] || problems+=("exit codes $native_code and $wasm_code")
  native_files=$(cd "$work/$name/native" && find . -type f | sort)
  wasm_files=$(cd "$work/$name/wasm" && find . -type f | sort)
  [ "$native_files" = "$wasm_files" ] ||
    problems+=("different files: $(echo $native_files) and $(echo $wasm_files)")
  for file in $native_files; do
    [ -f "$work/$name/wasm/$file" ] || continue
    case "$file" in
      *.png)
        difference=$(python3 "$here/png_pixels.py" "$work/$name/native/$file" \
                     "$work/$name/wasm/$file") || problems+=("$file: $difference") ;;
      *)
        cmp -s "$work/$name/native/$file" "$work/$name/wasm/$file" ||
          problems+=("$file differs") ;;
    esac
  done
  if [ ${#problems[@]} -eq 0 ]; then
    echo "same: $name ($(echo "$native_files" | wc -l) files)"
  else
    status=1
    echo "DIFFERENT: $name"
    printf '  %s\n' "${problems[@]}"
  fi
done
exit "$status"
