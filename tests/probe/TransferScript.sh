#!/bin/sh
# Runs one transfer script against the stand-alone simulator: starts t7zr-sim (with the options in
# NAME.sim, when there is one), puts its terminal's path in place of @DEVICE@, runs the probe in a fresh
# folder and compares its output with NAME.expected.
# usage: TransferScript.sh PROBE SIM SCRIPT EXPECTED WORKDIR
set -u
probe=$1 sim=$2 script=$3 expected=$4 work=$5
rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 2
options=""
if [ -f "${script%.probe}.sim" ]; then options=$(cat "${script%.probe}.sim"); fi
# shellcheck disable=SC2086 # the options are words
"$sim" $options >sim.out 2>sim.err &
pid=$!
trap 'kill $pid 2>/dev/null; wait $pid 2>/dev/null' EXIT
tries=0
while [ ! -s sim.out ]; do
    if ! kill -0 $pid 2>/dev/null || [ $tries -ge 200 ]; then
        echo "t7zr-sim gave no terminal"
        cat sim.err
        exit 1
    fi
    tries=$((tries + 1))
    sleep 0.05
done
device=$(head -n 1 sim.out)
sed "s|@DEVICE@|$device|g" "$script" >script.probe
"$probe" script.probe >actual.txt 2>probe.err
status=$?
if ! diff -u "$expected" actual.txt; then
    echo "(actual output in $work/actual.txt)"
    exit 1
fi
if [ $status -ne 0 ]; then
    echo "t7zr-probe ended with status $status"
    cat probe.err
    exit 1
fi
