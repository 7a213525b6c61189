#!/usr/bin/env bash
# The installed game: install the build into a temporary prefix (or unpack the Debian package
# into a temporary root), start the installed program with an empty home, and check that it
# finds its data and its landscape creator, writes only into the user folder and leaves the
# installation as it was.
#
#   tests/install_test.sh BUILD_DIR          cmake --install: bin/, share/tessarok
#   tests/install_test.sh --deb PACKAGE      the Debian games layout: games/, share/games/tessarok,
#                                            the creator in lib/games/tessarok
set -euo pipefail

work=$(mktemp -d -t tessarok-install.XXXXXX)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

fail() {
    echo "install test: $*" >&2
    exit 1
}

creator=tk_landcreator5_RETRO_PLUGIN.exe
docs=(README.md copyright)
if [[ ${1:-} == --deb ]]; then
    dpkg-deb -x "$2" "$work/root"
    prefix=$work/root/usr bindir=games datadir=share/games/tessarok creatordir=lib/games/tessarok
    docs+=(changelog.Debian.gz)
    [[ -z $(find "$work/root" -mindepth 1 -maxdepth 1 ! -name usr) ]] || fail "files outside /usr"
else
    prefix=$work/prefix bindir=bin datadir=share/tessarok creatordir=share/tessarok
    cmake --install "$1" --prefix "$prefix" >/dev/null
fi
data=$prefix/$datadir

# Everything a desktop expects, where it expects it.
for f in $bindir/tessarok $datadir/land/land0.bmp $datadir/land/land0.dat \
    $datadir/scenarios/scenario0.txt $datadir/bmp/TessarokIntroPart1.bmp \
    share/applications/tessarok.desktop share/metainfo/invalid.tessarok.tessarok.metainfo.xml \
    share/man/man6/tessarok.6.gz "${docs[@]/#/share/doc/tessarok/}"; do
    [[ -f $prefix/$f ]] || fail "$f is not installed"
done
[[ -x $prefix/$creatordir/$creator ]] || fail "the landscape creator is not installed as a program"
for n in 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${n}x${n}/apps/tessarok.png
    [[ -f $icon ]] || fail "no ${n}x${n} icon"
    # PNG signature, then the IHDR chunk: width and height as 32-bit big-endian numbers.
    size=$(od -An -tx1 -j16 -N8 "$icon" | tr -d ' \n')
    [[ $size == $(printf '%08x%08x' "$n" "$n") ]] || fail "the ${n}x${n} icon has the IHDR $size"
done
[[ -z $(find "$prefix" -name '*.stamp') ]] || fail "build stamps are installed"
grep -qx 'Exec=tessarok' "$prefix/share/applications/tessarok.desktop" ||
    fail "the desktop entry does not start tessarok"
grep -q '<launchable type="desktop-id">tessarok.desktop</launchable>' \
    "$prefix/share/metainfo/invalid.tessarok.tessarok.metainfo.xml" ||
    fail "the metainfo does not name the desktop entry"
gzip -dc "$prefix/share/man/man6/tessarok.6.gz" | grep -q '^\.B \\-\\-data' ||
    fail "the man page lacks the options of --help"

snapshot() { (cd "$prefix" && find . -printf '%p %s %T@ %m\n' | sort); }
before=$(snapshot)

# One battle, started outside any data folder, with an empty home.
# The later runs only need the start-up and a few turns: a short clock limit keeps them quick.
run() { # run NAME CLOCK ENV... : runs the installed game in $work/NAME; output in $work/NAME.out
    local name=$1 clock=$2
    shift 2
    mkdir -p "$work/$name"
    (cd "$work/$name" && env "$@" "$prefix/$bindir/tessarok" --headless --fast --seed 1 \
        --scenario 0 --max-clock "$clock" --dump-state "$work/$name.json" >"$work/$name.out" 2>&1)
}
# The log is written with CR LF line ends.
logged() { tr -d '\r' <"$2" | grep -x -- "$1" >/dev/null; }

# XDG_DATA_HOME names the user's data home.
mkdir -p "$work/home"
run xdg 200 HOME="$work/home" XDG_DATA_HOME="$work/xdg" || fail "the battle failed: $(cat "$work/xdg.out")"
user=$work/xdg/tessarok
grep -Eq '"zeitnowG": ?200' "$work/xdg.json" || fail "the battle did not reach the clock limit"
logged 'mainloop-start' "$user/TkTessarok_LOG.txt" || fail "no log in the user folder"
logged "mainpfadG\$=$data/" "$user/TkTessarok_LOG.txt" ||
    fail "the installed data folder was not found"
cmp -s "$user/land/land0.bmp" "$data/land/land0.bmp" ||
    fail "the landscapes were not copied into the user folder"
[[ $(ls "$user/land" | wc -l) == $(ls "$data/land" | wc -l) ]] ||
    fail "not every landscape was copied"
[[ -f $user/scenarios/scenario0.txt ]] || fail "the scenarios were not copied"
[[ -z $(ls -A "$work/home") ]] || fail "the game wrote into HOME although XDG_DATA_HOME is set"
[[ -z $(ls -A "$work/xdg") || $(ls -A "$work/xdg") == tessarok ]] || fail "stray files in the data home"

# The second start keeps what the user folder holds: a landscape deleted there stays deleted.
last=$(ls "$user/land" | sed -n 's/^land\([0-9]*\)\.bmp$/\1/p' | sort -n | tail -1)
rm "$user/land/land$last.bmp" "$user/land/land$last.dat"
run xdg 5 HOME="$work/home" XDG_DATA_HOME="$work/xdg" || fail "the second battle failed"
[[ ! -e $user/land/land$last.bmp ]] || fail "a deleted landscape came back"

# Without XDG_DATA_HOME the user folder is ~/.local/share/tessarok.
mkdir -p "$work/home2"
run plain 5 -u XDG_DATA_HOME HOME="$work/home2" || fail "the battle failed: $(cat "$work/plain.out")"
logged 'mainloop-start' "$work/home2/.local/share/tessarok/TkTessarok_LOG.txt" ||
    fail "no log in ~/.local/share/tessarok"

# A user folder that cannot be created: the game says so once and plays on without saving.
touch "$work/not-a-folder"
run blocked 5 HOME="$work/home3" XDG_DATA_HOME="$work/not-a-folder/xdg" ||
    fail "the game stopped on an unwritable user folder: $(cat "$work/blocked.out")"
[[ $(grep -c 'cannot be written' "$work/blocked.out") == 1 ]] ||
    fail "the unwritable user folder was not reported exactly once: $(cat "$work/blocked.out")"
grep -Eq '"zeitnowG": ?5' "$work/blocked.json" || fail "the battle without saving did not run"

# "fight" in the title menu, then "create" on the setup screen: the installed landscape creator
# runs in the user folder and adds a landscape there.
printf 'click 960 690\nclick 960 550\n' >"$work/create.txt"
mkdir -p "$work/create" "$work/home4"
(cd "$work/create" && env -u XDG_DATA_HOME HOME="$work/home4" "$prefix/$bindir/tessarok" \
    --headless --fast --seed 1 --skip-intro --script "$work/create.txt" >"$work/create.out" 2>&1) ||
    fail "the run with the landscape creator failed: $(cat "$work/create.out")"
user=$work/home4/.local/share/tessarok
logged "landcreator: starte $prefix/$creatordir/$creator in $user/" "$user/TkTessarok_LOG.txt" ||
    fail "the landscape creator was not started from $creatordir: $(tr -d '\r' <"$user/TkTessarok_LOG.txt" | grep landcreator)"
logged 'landcreator: Ende mit 0' "$user/TkTessarok_LOG.txt" || fail "the landscape creator failed"
[[ $(ls "$user/land" | wc -l) -gt $(ls "$data/land" | wc -l) ]] ||
    fail "the landscape creator made no landscape"

[[ $(snapshot) == "$before" ]] || fail "the game wrote into the installation: $(diff <(echo "$before") <(snapshot))"
echo "install test: passed"
