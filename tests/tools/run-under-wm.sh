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
stop_display() {
    [ -n "$wm" ] && kill "$wm" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
    wm=
    xvfb=
}
cleanup() {
    stop_display
    rm -rf "$work"
}
trap cleanup EXIT

start_display() {
    # Xvfb picks a free display and writes its number to the pipe.
    rm -f "$work/display"
    mkfifo "$work/display"
    Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb=$!
    read -r -t 10 number <"$work/display" || { echo "run-under-wm: Xvfb did not start"; cat "$work/xvfb.log"; return 1; }
    export DISPLAY=":$number"

    HOME="$work" openbox --sm-disable >"$work/openbox.log" 2>&1 &
    wm=$!
    # The test program must not connect before openbox has taken the screen: the platform reads
    # what the window manager supports once, when it connects, and without it reads a window's frame
    # from the window tree, which is wrong while the frame is being made. Openbox has taken the
    # screen once it names itself on the root window; a loaded machine can take seconds for that.
    for _ in $(seq 1 300); do
        kill -0 "$wm" 2>/dev/null || break
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
        sleep 0.1
    done
    if ! kill -0 "$wm" 2>/dev/null; then
        echo "run-under-wm: openbox did not start"
        cat "$work/openbox.log"
        return 1
    fi
}

# On X the platform looks for a desktop bus; libdbus keeps a buffer of that attempt which the
# leak checker of the sanitizer build would blame on the test.
printf 'leak:libdbus-1.so\n' >"$work/lsan.supp"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$work/lsan.supp"

# Now and then openbox takes the screen and then manages no window at all; the test says so
# about the main window before anything else. That is the display's fault, not the program's:
# it gets one more display.
for attempt in 1 2; do
    start_display || exit 1
    QT_QPA_PLATFORM=xcb VELMAR_WINDOW_MANAGER=openbox "$@" 2>&1 | tee "$work/output"
    rc=${PIPESTATUS[0]}
    if [ "$rc" -eq 0 ] || [ "$attempt" -eq 2 ] \
        || ! grep -q "drew no frame around the main window" "$work/output"; then
        exit "$rc"
    fi
    echo "run-under-wm: the window manager framed no window; running again on a new display"
    stop_display
done

