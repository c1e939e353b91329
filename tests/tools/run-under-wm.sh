#!/usr/bin/env bash
# run-under-wm.sh PROGRAM [ARGS...]: runs a test program on a virtual X display of its own with
# openbox drawing the window frames, where Xvfb and openbox are installed; elsewhere runs it on
# the offscreen platform, where its tests skip themselves with a message.
set -u

if ! command -v Xvfb >/dev/null || ! command -v openbox >/dev/null; then
    echo "run-under-wm: Xvfb or openbox is not installed; the test skips itself"
    QT_QPA_PLATFORM=offscreen exec "$@"
fi

work=$(mktemp -d)
xvfb=
wm=
cleanup() {
    [ -n "$wm" ] && kill "$wm" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number to the pipe.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
read -r -t 10 number <"$work/display" || { echo "run-under-wm: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$number"

HOME="$work" openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm=$!
# Openbox takes the screen within a moment; the test waits for the frames itself.
sleep 1
if ! kill -0 "$wm" 2>/dev/null; then
    echo "run-under-wm: openbox did not start"
    cat "$work/openbox.log"
    exit 1
fi

# On X the platform looks for a desktop bus; libdbus keeps a buffer of that attempt which the
# leak checker of the sanitizer build would blame on the test.
printf 'leak:libdbus-1.so\n' >"$work/lsan.supp"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$work/lsan.supp"

QT_QPA_PLATFORM=xcb VELMAR_WINDOW_MANAGER=openbox "$@"
