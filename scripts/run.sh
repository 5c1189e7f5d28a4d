#!/usr/bin/env bash
# Installs what Varolan needs (Debian 12, as root), builds it into build/ and starts it.
#
#   bash scripts/run.sh [--simulator [VERSION MODEL]] [-- ARGUMENTS...]
#
# --simulator also starts the simulated sensor zebsim on 127.0.0.1 with the firmware VERSION
# (default 02.04.05) of the MODEL (VN, RTV, VNQ or RTVQ, or a product name such as ZEB-05VN;
# default VN), prints the address, TCP port and pseudo-terminal to connect to, and ends it when
# the application ends. ARGUMENTS go to varolan ("-d": software rendering; a file to open).
set -euo pipefail
cd "$(dirname "$0")/.."

simulator=0
version=02.04.05
model=VN
arguments=()
while [ $# -gt 0 ]; do
    case "$1" in
    --simulator)
        simulator=1
        shift
        if [ $# -ge 2 ] && [ "${1#-}" = "$1" ] && [ "${2#-}" = "$2" ]; then
            version=$1
            model=$2
            shift 2
        fi
        ;;
    --)
        shift
        arguments+=("$@")
        break
        ;;
    *)
        arguments+=("$1")
        shift
        ;;
    esac
done
if ! [[ "$version" =~ ^[0-9]{1,2}\.[0-9]{1,2}\.[0-9]{1,2}$ ]]; then
    echo "run.sh: the firmware version is written like 02.04.05, not $version" >&2
    exit 2
fi
case "$model" in
ZEB-*) product=$model ;;
*) product=ZEB-05$model ;;
esac
case "$product" in
ZEB-05VN | ZEB-05RTV | ZEB-05VNQ | ZEB-05RTVQ) ;;
*)
    echo "run.sh: unknown model $model (VN, RTV, VNQ or RTVQ)" >&2
    exit 2
    ;;
esac

bash scripts/install-deps.sh
if [ ! -f build/CMakeCache.txt ]; then
    # The same configuration as scripts/test.sh, so that both share one build.
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O1 -DNDEBUG"
fi
targets=(varolan)
[ "$simulator" = 1 ] && targets+=(zebsim)
cmake --build build -j "$(nproc)" --target "${targets[@]}"

workdir=$(mktemp -d)
simulator_pid=
cleanup() {
    if [ -n "$simulator_pid" ]; then
        kill "$simulator_pid" 2>/dev/null || true
        wait "$simulator_pid" 2>/dev/null || true
    fi
    rm -rf "$workdir"
    virtual_display_stop
}
source scripts/virtual-display.sh
trap cleanup EXIT

if [ "$simulator" = 1 ]; then
    # Scans in a loop: three seconds clear, then an object in the protection zone for one; the
    # window replacement runs through on it.
    printf '{ "product": "%s", "firmware": "%s", "windowReplacement": true, "scanScript": { "periodMs": 30, "scans": [
        { "repeat": 100 },
        { "repeat": 33, "range": 900, "protectionOff": [true, false],
          "protectionSteps": [[500, 580]] } ] } }\n' \
        "$product" "$version" >"$workdir/sensor.json"
    mkfifo "$workdir/input"
    # zebsim serves until its input closes with "quit" or it is killed; its input stays open
    # through the fifo held below.
    build/bin/zebsim --fixture "$workdir/sensor.json" --tcp 0 --pty <"$workdir/input" \
        >"$workdir/zebsim.out" 2>&1 &
    simulator_pid=$!
    exec 3>"$workdir/input"
    for _ in $(seq 100); do
        grep -q '^ready' "$workdir/zebsim.out" && break
        kill -0 "$simulator_pid" 2>/dev/null || break
        sleep 0.1
    done
    if ! grep -q '^ready' "$workdir/zebsim.out"; then
        cat "$workdir/zebsim.out" >&2
        echo "run.sh: the simulated sensor did not start" >&2
        exit 1
    fi
    address=$(sed -n 's/^tcp \(.*\):\(.*\)$/\1/p' "$workdir/zebsim.out")
    port=$(sed -n 's/^tcp \(.*\):\(.*\)$/\2/p' "$workdir/zebsim.out")
    pty=$(sed -n 's/^pty //p' "$workdir/zebsim.out" | tail -1)
    echo "Simulated $product, firmware $version:"
    echo "  Ethernet: address $address, port $port"
    echo "  Serial:   $pty (offered in the port lists as \"$pty [ZEB]\")"
    # The system lists no pseudo-terminal among its serial ports: name it for the port lists.
    export VAROLAN_SENSOR_DEVICES="$pty"
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "run.sh: no display; starting on a virtual one (see scripts/screenshots.sh)" >&2
    virtual_display_start
    build/bin/varolan "${arguments[@]}"
else
    build/bin/varolan "${arguments[@]}"
fi
