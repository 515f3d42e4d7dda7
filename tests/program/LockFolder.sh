#!/usr/bin/env bash
# A program started where no runtime folder is set (a console login, su, a cron or remote shell), as
# one user of a machine that another user shares, on a private X server under a window manager. The
# other user got to the shared temporary folder first:
#  1. with the lock of the old name (world-writable, locked) and the folders others' programs would
#     use (Qt's runtime-<user>): the program starts as usual, its lock in a 0700 folder of its own;
#     a second start of the user's own behaves as it always has;
#  2. with a folder of theirs where the user's own lock folder goes: the program shows a box titled
#     BOX-TITLE, says on its error output which folder and why, and ends with status 1 once the box
#     is answered; it never ends silently and never claims another copy runs.
# Usage: LockFolder.sh PROGRAM MAIN-TITLE BOX-TITLE LOCK-NAME SECOND-START
#   SECOND-START: "silent" (ends at once, status 0, no window) or "box" (a box, then status 0).
# Needs root to act as two users (as CI runs); skipped (status 77) otherwise.
set -u
program=$1 main_title=$2 box_title=$3 lock_name=$4 second_start=$5
if [ "$(id -u)" -ne 0 ]; then
  echo "SKIPPED: acting as two users of the machine needs root (CI runs as root)"
  exit 77
fi
for tool in setpriv flock Xvfb openbox xdotool xprop; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/setup.sh installs util-linux, xvfb, openbox, xdotool and x11-utils)"; exit 1; }
done
user=65534 other=65533
as_user=(setpriv --reuid=$user --regid=$user --clear-groups)
as_other=(setpriv --reuid=$other --regid=$other --clear-groups)

# A work folder both users can reach.
work=$(mktemp -d)
chmod 755 "$work"
if ! "${as_user[@]}" test -x "$work/."; then
  rm -rf "$work"
  work=$(mktemp -d -p /tmp)
  chmod 755 "$work"
fi
app= wm= holder=
trap '[ -n "$app" ] && kill -KILL "$app" 2>/dev/null; [ -n "$holder" ] && kill "$holder" 2>/dev/null; [ -n "$wm" ] && kill "$wm" 2>/dev/null; kill "$xvfb" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
. "$(dirname "$0")/PrivateX.sh"
private_x 1024x768
window_manager
# The user's session: no runtime folder, a shared temporary folder as /tmp is one.
unset XDG_RUNTIME_DIR
mkdir -p "$work/shared"
chmod 1777 "$work/shared"
export TMPDIR=$work/shared
# A home of the user's own for each case: $1 the case's name.
home() {
  mkdir -p "$work/$1"
  chown "$user:$user" "$work/$1"
  export HOME=$work/$1 XDG_CONFIG_HOME=$work/$1/config
}

# The id of a visible window of process $1 titled exactly $2 whose first window type is $3 (NORMAL
# for a main window, DIALOG for a box), waiting up to 10 s; empty when none.
window_of() {
  local id
  for _ in $(seq 100); do
    for id in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
      [ "$(xprop -id "$id" -notype _NET_WM_NAME 2>/dev/null)" = "_NET_WM_NAME = \"$2\"" ] &&
        xprop -id "$id" -notype _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q "= _NET_WM_WINDOW_TYPE_$3\b" &&
        { echo "$id"; return 0; }
    done
    kill -0 "$1" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
# The visible windows of process $1: title and types.
windows_of() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
    echo "[$(xprop -id "$id" -notype _NET_WM_NAME _NET_WM_WINDOW_TYPE 2>/dev/null | tr '\n' ' ')]"
  done
}
# Waits up to 10 s for process $1 to end; its status, or 124 when it ran on (it is killed then).
status_of() {
  for _ in $(seq 100); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$1" 2>/dev/null; then
    kill -KILL "$1"
    wait "$1" 2>/dev/null
    return 124
  fi
  wait "$1"
}
status=0
fail() { echo "$*"; status=1; }

# 1. The other user's lock of the old name, world-writable and held, and Qt's runtime folder.
"${as_other[@]}" sh -c "umask 0; exec flock --no-fork '$work/shared/WKT7ZR-APP-Exclusive-Mutex-$user.lock' sleep 600" </dev/null >/dev/null 2>&1 &
holder=$!
"${as_other[@]}" mkdir -m 0777 "$work/shared/runtime-nobody"
for _ in $(seq 50); do [ -e "$work/shared/WKT7ZR-APP-Exclusive-Mutex-$user.lock" ] && break; sleep 0.1; done
home home1
"${as_user[@]}" "$program" >"$work/first.out" 2>&1 &
app=$!
if main=$(window_of "$app" "$main_title" NORMAL); then
  folder=$work/shared/WKT7ZR-$user
  [ "$(stat -c '%F %u %a' "$folder" 2>/dev/null)" = "directory $user 700" ] ||
    fail "1: the lock folder is $(stat -c '%F %u %a' "$folder" 2>&1), not the user's own 0700 folder"
  [ -e "$folder/$lock_name" ] || fail "1: no lock in $folder"
  # A second start of the user's own.
  "${as_user[@]}" "$program" >"$work/second.out" 2>&1 &
  second=$!
  if [ "$second_start" = box ]; then
    if box=$(window_of "$second" "$box_title" DIALOG); then
      xdotool windowfocus --sync "$box" 2>/dev/null
      xdotool key Return
    else
      fail "1: a second start showed no box titled \"$box_title\""
    fi
  fi
  status_of "$second"
  got=$?
  [ "$got" -eq 0 ] || fail "1: a second start ended with $got"
  [ "$second_start" = box ] || [ ! -s "$work/second.out" ] || fail "1: a second start printed: $(cat "$work/second.out")"
  kill -TERM "$app"
  status_of "$app" >/dev/null
else
  shown=$(windows_of "$app")
  status_of "$app"
  fail "1: with another user's lock of the old name the program showed no main window (windows: ${shown:-none}; ended with $?, printed: $(cat "$work/first.out"))"
fi
app=
kill "$holder" 2>/dev/null
wait "$holder" 2>/dev/null
holder=
rm -rf "$work/shared/"* "$work/shared/".[!.]* 2>/dev/null

# 2. A folder of the other user's where the user's own lock folder goes.
"${as_other[@]}" mkdir -m 0777 "$work/shared/WKT7ZR-$user"
home home2
"${as_user[@]}" "$program" >"$work/blocked.out" 2>&1 &
app=$!
if box=$(window_of "$app" "$box_title" DIALOG) && [ "$(xdotool search --onlyvisible --pid "$app" 2>/dev/null | wc -l)" -eq 1 ]; then
  xdotool windowfocus --sync "$box" 2>/dev/null
  xdotool key Return
  status_of "$app"
  got=$?
  [ "$got" -eq 1 ] || fail "2: answered, the box ended the program with $got"
else
  shown=$(windows_of "$app")
  status_of "$app"
  fail "2: with another user's folder in the way the program showed no box of its own (windows: ${shown:-none}; ended with $?, printed: $(cat "$work/blocked.out"))"
fi
app=
grep -qF "cannot start: the folder for its lock file, $work/shared/WKT7ZR-$user, belongs to another user." "$work/blocked.out" ||
  fail "2: the program said: $(cat "$work/blocked.out")"
[ ! -e "$work/home2/config" ] || fail "2: the program wrote settings: $(ls -AR "$work/home2/config")"
[ -z "$(ls -A "$work/shared/WKT7ZR-$user")" ] || fail "2: the program made files in the other user's folder"

[ "$status" -eq 0 ] && echo "lock folders: the other user's lock and folders do not stop the program; their folder in its place is told in a box, status 1"
exit "$status"
