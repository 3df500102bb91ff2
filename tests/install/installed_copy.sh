#!/usr/bin/env bash
# installed_copy.sh BUILD_DIR MAKEDB VELUMA_SQL FILE_LIST DIST_DIR
#
# Installs the build into a temporary prefix and starts the installed executable
# (offscreen, window-free start check) with a temporary home, as a new user would:
#   - the install holds exactly the files of FILE_LIST, each icon at its size, and
#     the menu entry and the AppStream data name the installed executable and icon;
#   - the man pages are those of DIST_DIR, and the README's user part is the
#     program's use without the building, testing and layout of its sources;
#   - first start: the pristine database is copied into the user's data folder and
#     the map screen has its data, with no message;
#   - second start: the user's edited database is read and left as it is;
#   - starting again: with the user's database renamed, the next start copies the
#     pristine database again and leaves the renamed one as it is;
#   - without the pristine database: the missing-database message and partial mode,
#     and nothing is created;
#   - a program folder of the user's own that takes the test file is the data folder,
#     and gets the copy; neither the test file nor an application-data folder is left.
set -euo pipefail
build=$1 makedb=$2 sql=$3 file_list=$4 dist=$5

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/prefix
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

diff -u <(grep -v '^#' "$file_list" | sort) <(cd "$prefix" && find . -type f -printf '%P\n' | sort) \
  || fail "installed files differ from $file_list"
for dir in "$prefix"/share/icons/hicolor/*x*; do
  size=${dir##*/}
  file "$dir/apps/com.example.Veluma.png" | grep -q "PNG image data, ${size/x/ x }, 8-bit/color RGBA" \
    || fail "icon in $size: $(file -b "$dir/apps/com.example.Veluma.png")"
done

# The menu entry starts the installed executable and names the installed icon; the
# AppStream data name the menu entry.
desktop=$(ls "$prefix"/share/applications/*.desktop)
id=$(basename "$desktop" .desktop)
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -x "$prefix/bin/$exec_line" ] || fail "Exec=$exec_line is not the installed executable"
for dir in "$prefix"/share/icons/hicolor/*x*; do
  [ -f "$dir/apps/$icon.png" ] || fail "Icon=$icon is not installed in $dir"
done
# The man pages as written, the Portuguese one where man looks for pt_BR.
cmp -s <(gzip -dc "$prefix/share/man/man1/veluma.1.gz") "$dist/veluma.1" || fail "the installed man page is not dist/veluma.1"
cmp -s <(gzip -dc "$prefix/share/man/pt_BR/man1/veluma.1.gz") "$dist/pt_BR/veluma.1" \
  || fail "the installed Portuguese man page is not dist/pt_BR/veluma.1"

# The README for the program's users: how to use it, not how to build or test it.
readme=$(gzip -dc "$prefix/share/doc/veluma/README.md.gz")
[ "$(head -n1 <<<"$readme")" = "# Veluma" ] || fail "the installed README starts with: $(head -n1 <<<"$readme")"
for text in '## Using it' '| 5 | opens the help page in the web browser |' '## Vote list' '## Editing the data' \
            'To start again from the shipped data' 'share/doc/veluma/copyright'; do
  grep -qF -- "$text" <<<"$readme" || fail "the installed README lacks: $text"
done
for text in '<!--' '## Two commands' './test.sh' '## Layout' 'clang-format' 'startup_bench' '](docs/'; do
  ! grep -qF -- "$text" <<<"$readme" || fail "the installed README holds: $text"
done

metainfo=$prefix/share/metainfo/$id.metainfo.xml
grep -q "<id>$id</id>" "$metainfo" || fail "the AppStream id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "the AppStream data do not launch $id.desktop"

# The program folder of a system-wide install is not writable by its users: a
# folder named like the test file stands for that, even when the tests run as root.
mkdir "$prefix/bin/x.dat"

# start HOME: the installed executable's start check, in a home of its own.
start() {
  mkdir -p "$1/run"
  chmod 700 "$1/run"
  env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_STATE_HOME \
    HOME="$1" XDG_RUNTIME_DIR="$1/run" QT_QPA_PLATFORM=offscreen VELUMA_START_CHECK=1 \
    "$prefix/bin/veluma" 2>"$1/stderr"
}

pristine=$prefix/share/veluma/veluma.db
home=$tmp/home
data=$home/.local/share/Narv/Veluma

# First start: copied, with data.
out=$(start "$home")
expected="dbPath=$data/veluma.db
database=available
populationThousands=203081"
[ "$out" = "$expected" ] || fail "first start printed:
$out"
cmp -s "$data/veluma.db" "$pristine" || fail "the data folder's database is not the pristine copy"
[ "$(ls -A "$data")" = "veluma.db" ] || fail "left in the data folder: $(ls -A "$data")"

# Second start with the user's edited database: read, and left alone.
rm "$data/veluma.db"
echo "UPDATE ESTADO SET populacao = 1000;" >"$tmp/edit.sql"
"$makedb" "$data/veluma.db" "$sql" "$tmp/edit.sql"
before=$(sha256sum <"$data/veluma.db")
out=$(start "$home")
expected="dbPath=$data/veluma.db
database=available
populationThousands=27"
[ "$out" = "$expected" ] || fail "second start printed:
$out"
[ "$(sha256sum <"$data/veluma.db")" = "$before" ] || fail "the user's database was changed"
[ "$(ls -A "$data")" = "veluma.db" ] || fail "left in the data folder: $(ls -A "$data")"

# Starting again from the shipped data: the user's database renamed, the next start
# copies the pristine one and leaves the renamed one alone.
mv "$data/veluma.db" "$data/veluma-antigo.db"
out=$(start "$home")
expected="dbPath=$data/veluma.db
database=available
populationThousands=203081"
[ "$out" = "$expected" ] || fail "the start after renaming the database printed:
$out"
cmp -s "$data/veluma.db" "$pristine" || fail "the data folder's database is not the pristine copy again"
[ "$(sha256sum <"$data/veluma-antigo.db")" = "$before" ] || fail "the renamed database was changed"
[ "$(ls -A "$data" | tr '\n' ' ')" = "veluma-antigo.db veluma.db " ] || fail "left in the data folder: $(ls -A "$data")"

# Without the pristine database: the message and partial mode, nothing created.
mv "$pristine" "$tmp/pristine.db"
home2=$tmp/home2
out=$(start "$home2")
expected="dbPath=$home2/.local/share/Narv/Veluma/veluma.db
database=partial
populationThousands=180000
message=O banco de dados \"Veluma.db\" não foi encontrado na pasta do programa. | O programa vai funcionar parcialmente."
[ "$out" = "$expected" ] || fail "start without the pristine database printed:
$out"
[ -z "$(ls -A "$home2/.local/share/Narv/Veluma")" ] || fail "created: $(ls -A "$home2/.local/share/Narv/Veluma")"
mv "$tmp/pristine.db" "$pristine"

# A program folder that takes the test file is the data folder.
rmdir "$prefix/bin/x.dat"
out=$(start "$tmp/home3")
expected="dbPath=$prefix/bin/veluma.db
database=available
populationThousands=203081"
[ "$out" = "$expected" ] || fail "start from a writable program folder printed:
$out"
cmp -s "$prefix/bin/veluma.db" "$pristine" || fail "the program folder's database is not the pristine copy"
[ ! -e "$prefix/bin/x.dat" ] || fail "the test file was left in the program folder"
[ ! -e "$tmp/home3/.local/share/Narv" ] || fail "an application-data folder was made: $(find "$tmp/home3/.local/share/Narv")"
echo "installed copy: all checks passed"
