#!/usr/bin/env bash
# Reads the queue states the program tells the user about from a real print system: a private
# scheduler (its own folder and socket, no network, nothing shared with a running system one) with
# one queue that is turned to refusing and to stopped by the standard commands.
# Usage: queue-check.sh QUEUESTATE. Exits 77 (skipped) where the scheduler is not installed or
# cannot start here.
set -u
queuestate=$1

for tool in cupsd lpadmin cupsreject cupsaccept cupsdisable; do
    if ! command -v "$tool" > /dev/null; then
        echo "skipped: $tool is not installed (Debian package cups)"
        exit 77
    fi
done

dir=$(mktemp -d)
pid=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2> /dev/null && wait "$pid" 2> /dev/null
    rm -rf "$dir"
}
trap cleanup EXIT
mkdir -p "$dir/spool" "$dir/cache" "$dir/state" "$dir/log"
cat > "$dir/cupsd.conf" << CONF
Listen $dir/cups.sock
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
CONF
cat > "$dir/cups-files.conf" << CONF
ServerRoot $dir
RequestRoot $dir/spool
CacheDir $dir/cache
StateDir $dir/state
TempDir $dir/spool
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
FileDevice Yes
CONF
cupsd -f -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" > "$dir/log/cupsd.out" 2>&1 &
pid=$!
export CUPS_SERVER=$dir/cups.sock
for _ in $(seq 200); do
    [ -S "$dir/cups.sock" ] && break
    sleep 0.1
done
if ! lpadmin -p queue -v file:///dev/null -E 2> "$dir/log/lpadmin.out"; then
    echo "skipped: a private print scheduler cannot run here:"
    cat "$dir/log/cupsd.out" "$dir/log/lpadmin.out"
    exit 77
fi

failed=0
expect() {
    local want=$1 got
    got=$("$queuestate" queue)
    if [ "$got" != "$want" ]; then
        echo "after $2: expected $want, got $got"
        failed=1
    fi
}
expect accepting "lpadmin -E"
cupsreject queue && expect refusing "cupsreject"
cupsaccept queue && cupsdisable queue && expect stopped "cupsdisable"
cupsenable queue && expect accepting "cupsenable"
# A printer the scheduler does not know: the program cannot tell, and goes on to print.
[ "$("$queuestate" nosuchqueue)" = accepting ] || { echo "an unknown printer: not accepting"; failed=1; }
exit $failed
