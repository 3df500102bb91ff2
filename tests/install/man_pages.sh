#!/usr/bin/env bash
# man_pages.sh DIST_DIR
#
# The man pages, in English (DIST_DIR/veluma.1) and in Portuguese
# (DIST_DIR/pt_BR/veluma.1, UTF-8): groff formats each without a warning, man-db
# reads the program's one-line description from its name section (as whatis and
# apropos show it), and each
# names every key of the program, in the same order, in its keys section (the tag
# of each .TP entry), as the hand-written table below has them.
set -euo pipefail
dist=$1
fail() { echo "FAIL: $*" >&2; exit 1; }

# The tags of the .TP entries in the section SECTION of PAGE.
keys() {
  awk -v section="$2" '
    /^\.SH / { inside = ($0 == ".SH " section); next }
    inside && tag { sub(/^\.B /, ""); print; tag = 0; next }
    inside && /^\.TP$/ { tag = 1 }' "$1"
}

# Every key in the order of the pages: its tag in both, or in English|in Portuguese.
table='Esc
F1
1
2
3
4
5
6
L
M
+
\-
0
letters|letras
Ctrl+F
arrows|setas
Enter, Space|Enter, Espaço
Alt+1 to Alt+5|Alt+1 a Alt+5
Ctrl+N
Ctrl+O
Enter
Alt+N
Alt+O
Alt+C
Ctrl+S
Ctrl+P
Esc
F2
Esc
Down, Page Down, keypad 8|Seta para baixo, Page Down, 8 do teclado numérico
Up, Page Up, keypad 2|Seta para cima, Page Up, 2 do teclado numérico
Esc'
english=$(cut -d'|' -f1 <<<"$table")
portuguese=$(awk -F'|' '{ print (NF > 1 ? $2 : $1) }' <<<"$table")

check() { # PAGE SECTION EXPECTED
  [ -f "$1" ] || fail "no $1"
  iconv -f UTF-8 -t UTF-8 "$1" >/dev/null || fail "$1 is not UTF-8"
  warnings=$(groff -k -man -Tutf8 -ww -z "$1" 2>&1)
  [ -z "$warnings" ] || fail "groff warns about $1:
$warnings"
  lexgrog "$1" | grep -q ': "veluma - ' || fail "man-db reads no description from $1: $(lexgrog "$1" 2>&1)"
  diff -u <(printf '%s\n' "$3") <(keys "$1" "$2") || fail "the keys of $1 differ from the program's"
}

check "$dist/veluma.1" KEYS "$english"
check "$dist/pt_BR/veluma.1" TECLAS "$portuguese"
grep -q '^\.SH NOME$' "$dist/pt_BR/veluma.1" || fail "the Portuguese page has no NOME section"
echo "man pages: both name every key"
