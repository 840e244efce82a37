# What ./run, ./test, ./bench and the scripts beside this file share. Source it from bash.
#
# Settings:  JOBS    how many compilers or tests run at once (default: one for each core)
#            PRESET  the CMake preset (default: "default")

set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
PRESET=${PRESET:-default}
BUILD=$ROOT/build
[ "$PRESET" = default ] || BUILD=$BUILD/$PRESET
JOBS=${JOBS:-$(nproc)}
export CMAKE_BUILD_PARALLEL_LEVEL=$JOBS

fail() {
    echo "${0##*/}: $*" >&2
    exit 1
}

install_packages() {
    local wanted missing
    wanted=$(grep -vE '^(#|$)' "$ROOT/scripts/packages.txt" | sort -u)
    missing=$(comm -23 <(echo "$wanted") \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u))
    [ -n "$missing" ] || return 0

    echo "Installing" $missing
    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -qq -o DPkg::Lock::Timeout=600)
    [ "$(id -u)" = 0 ] || apt=(sudo "${apt[@]}")
    "${apt[@]}" update
    # Without recommendations: they bring wine32, which breaks Wine where 32-bit programs cannot run.
    "${apt[@]}" install -y --no-install-recommends $missing >/dev/null
}

configure() {
    install_packages
    [ -f "$BUILD/build.ninja" ] || cmake -S "$ROOT" --preset "$PRESET" --log-level=WARNING >/dev/null
}

# build [TARGET...]
build() {
    configure
    cmake --build "$BUILD" ${1:+--target "$@"}
}

# build_label tests|benchmarks LABEL
build_label() {
    build build.ninja >&2
    local labels
    labels=$(ninja -C "$BUILD" -t targets all | sed -n "s/^$1-\([a-z0-9]*\): phony/\1/p" | sort -u)
    grep -qxF -- "$2" <<<"$labels" || fail "unknown label \"$2\"; the labels are:" $labels
    build "$1-$2"
}

# Wine's loader lies at a fixed address, and Linux puts its heap at a random distance above it. About one start in
# several thousand, the heap covers the page that Windows keeps for its shared user data, and the program ends at once
# with status 1, silently under WINEDEBUG=-all. Debian's Wine has no preloader to keep that page free, so every Windows
# program here runs without address randomisation.
wine() {
    setarch -R wine "$@"
}

# Starts an X server of our own, on a display number that it picks itself.
start_display() {
    local number
    exec {number}< <(exec Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp -noreset 2>"$BUILD/xvfb.log")
    display_process=$!
    read -r -u "$number" DISPLAY || fail "Xvfb did not start; see $BUILD/xvfb.log"
    export DISPLAY=:$DISPLAY
}

# Wine closes its desktop a second after the last program has ended. One that stays keeps it open, so that no test
# starts the desktop process anew and leaves it holding the test's output pipe.
hold_desktop() {
    local ready
    exec {ready}< <(exec setarch -R wine "$BUILD/bin/desktop_holder.exe")
    read -r -u "$ready"
}

stop_wine() {
    wineserver -k 2>/dev/null || true
    wineserver -w
    if [ -n "${display_process:-}" ]; then
        kill "$display_process" 2>/dev/null || true
        wait "$display_process" || true
    fi
}

# start_wine [--keep-display]: brings up the build folder's own Wine prefix, until the calling script ends.
start_wine() {
    export WINEPREFIX=$BUILD/wine WINEDEBUG=${WINEDEBUG:--all} LC_ALL=C.UTF-8
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe,winedbg.exe=d"
    mkdir -p "$WINEPREFIX"
    [ -f "$BUILD/bin/desktop_holder.exe" ] || build desktop_holder >&2

    # A prefix has one server and one desktop, so commands in the same build folder take turns.
    exec 9>"$BUILD/wine.lock"
    flock 9
    trap stop_wine EXIT
    local managed=Y
    {
        if [ "${1:-}" != --keep-display ]; then
            start_display
            managed=N
        fi
        wineserver -k || true
        wineserver -w
        wineserver -p
        wine reg add 'HKCU\Software\Korvell\Shared\Paths' /f /v 'Shared DLLs' /d "Z:${BUILD//\//\\}\\stage\\Shared\\"
        # With no window manager to answer, Wine would wait two seconds for each managed window that is destroyed.
        wine reg add 'HKCU\Software\Wine\X11 Driver' /f /v Managed /d "$managed"
        hold_desktop
    } 9>&- </dev/null >"$BUILD/wine.log" 2>&1 || fail "Wine did not start; see $BUILD/wine.log"
}
