#!/usr/bin/env bash
# check-format.sh [FOLDER]
#
# Checks that every C++ source and header under FOLDER (the repository unless
# told) is as clang-format makes it with the repository's .clang-format; names
# each file that is not and fails. Build folders and the fuzz corpus are left
# out. `clang-format -i FILE` formats a file.
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
style="$(cd "$(dirname "$0")/.." && pwd)/.clang-format"
bad=0
while IFS= read -r -d '' f; do
  if ! clang-format --style="file:$style" --dry-run --Werror "$f" >/dev/null 2>&1; then
    echo "not formatted: ${f#"$root"/}"
    bad=1
  fi
done < <(find "$root" \( -path "$root/build*" -o -path "$root/tests/fuzz/corpus" -o -path "$root/.git" \) -prune -o \
              -type f \( -name '*.cpp' -o -name '*.h' \) -print0)
[ "$bad" -eq 0 ] && echo "formatting: every file as clang-format makes it"
exit "$bad"
