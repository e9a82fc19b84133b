#!/usr/bin/env bash
# Proves that a child's progress survives the game being killed at any moment.
#
#   scripts/crash_test.sh [N]      (default 100)
#
# 0. A new data folder: each folder that takes a new folder or file is flushed to the disk.
# 1. N runs of the bot playing through the menus and levels (a new seed each run), each killed
#    with SIGKILL after a random time, all on one data folder. After every kill the save file
#    must be read alike by the game's reader and by an independent one written from the
#    layout (tests/reliability/read_save_file.py), the unlocked levels and categories never go
#    back, the ".prev" file reads too, at most one temporary file of the save is left (and one
#    of the settings file) and nothing was moved aside as unreadable.
# 2. A kill at each system call of the first saves of a run (found by tracing one run, then
#    injected with strace), each on a fresh copy of a played folder, checked the same way; then
#    the game starts again on that folder and must read it without complaint.
# 3. Injected write errors (ENOSPC and EIO at fsync, EIO at rename, a full disk that fails every
#    write to a file): the save file and its ".prev" stay byte for byte as they were, no temporary is
#    left, and the log says once that the progress is kept in memory.
# 4. A save file the player may not read is kept aside whole (as root, playing as nobody).
# The build folder is build/ (or $TINYTILL_BUILD); $TINYTILL_CRASH_SEED varies the kill times.
#
# Seams for the negative controls (scripts/negative_controls.sh), which plant a fault and make
# sure this script fails on it: $TINYTILL_CRASH_PARTS picks the parts to run ("0 1 2 3 4"),
# $TINYTILL_CRASH_READER replaces the independent reader's command and $TINYTILL_CRASH_WRAP is
# put before every start of the game (a command that runs its arguments, changed).
set -euo pipefail

runs=${1:-100}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TINYTILL_BUILD:-$root/build}
"$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target tinytill save_file_check full_disk >/dev/null

read -ra game <<<"${TINYTILL_CRASH_WRAP:-} $build/src/tinytill"
check="$build/tests/save_file_check"
read -ra reader <<<"${TINYTILL_CRASH_READER:-python3 $root/tests/reliability/read_save_file.py}"
full_disk="$build/tests/libfull_disk.so"
source "$root/scripts/progress_record.sh"
parts=" ${TINYTILL_CRASH_PARTS:-0 1 2 3 4} "
work=$(mktemp -d /tmp/tinytill-crash.XXXXXX)
trap 'rm -rf "$work"' EXIT
RANDOM=${TINYTILL_CRASH_SEED:-17}
failures=0
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

fail() {
  echo "crash test: FAILED: $*" >&2
  failures=$((failures + 1))
}

# The record as both readers see it goes to record_read; empty when there is no file. Fails
# (and counts the failure) when a reader refuses it or they differ. Run in this shell, never in
# a $(...), so that fail counts.
read_record() {
  local file=$1 ours theirs
  record_read=""
  [ -e "$file" ] || return 0
  ours=$("$check" "$file" 2>&1) || { fail "the game cannot read $file: $ours"; return 1; }
  theirs=$("${reader[@]}" "$file" 2>&1) || { fail "the independent reader refuses $file: $theirs"; return 1; }
  [ "$ours" = "$theirs" ] || { fail "the readers differ on $file: '$ours' / '$theirs'"; return 1; }
  record_read=$ours
}

# Checks a data folder after a kill; $2 is the record before the run ("" for none). Leaves the
# record found (or the one before, when there is no file yet) in last_record.
check_folder() {
  local data=$1 before=$2 what=$3 record temporaries
  last_record=$before
  if [ ! -d "$data" ]; then  # killed before it made its folder
    [ -z "$before" ] || fail "$what: the data folder is gone"
    return 0
  fi
  # The save file and its step back share one; the settings file has its own.
  temporaries=$(find "$data" -maxdepth 1 -name 'GameDataFile.bin*.tmp-??????' -printf '%f ')
  [ "$(wc -w <<<"$temporaries")" -le 1 ] || fail "$what: temporary files left: $temporaries"
  temporaries=$(find "$data" -maxdepth 1 -name '*.tmp-??????' ! -name 'GameDataFile.bin*' -printf '%f ')
  [ "$(wc -w <<<"$temporaries")" -le 1 ] || fail "$what: temporary files left: $temporaries"
  if find "$data" -maxdepth 1 -name '*.bad*' | grep -q .; then fail "$what: a file was moved aside"; fi
  last_record=$before
  read_record "$data/GameDataFile.bin.prev" || true
  read_record "$data/GameDataFile.bin" || return 0
  record=$record_read
  if [ -z "$record" ]; then
    [ -z "$before" ] || fail "$what: the save file is gone"
  elif [ -n "$before" ] && ! not_behind "$before" "$record"; then
    fail "$what: progress went back from '$before' to '$record'"
  fi
  last_record=${record:-$before}
}

# The bot playing headless on a data folder: play_args DATA SEED SECONDS sets args.
play_args() {
  args=("${game[@]}" --headless --autoplay --quiet --seed "$2" --data-dir "$1" --seconds "$3")
}

# 0. A new data folder, and the first file in it, survive a power cut: the folder that takes
# each new name is flushed after it.
new_folder_is_flushed() {
  play_args "$work/new/TinyTill" 4 5
  # The saves are written by a thread of their own: strace follows every thread (-f), and each
  # line then starts with the thread's id.
  strace -f -y -e trace=mkdir,rename,fsync -o "$work/new-trace.txt" "${args[@]}" >/dev/null 2>&1
  for synced in "$work" "$work/new" "$work/new/TinyTill"; do
    grep -Eq "^([0-9]+ +)?fsync\([0-9]*<$synced>\)" "$work/new-trace.txt" ||
      fail "the folder $synced was not flushed"
  done
}

# 1. Random kills on one folder.
random_kills() {
  local data="$work/kills" i pid failures_before=$failures
  last_record=""
  for ((i = 1; i <= runs; i++)); do
    play_args "$data" $((1000 + i)) 36000
    "${args[@]}" &
    pid=$!
    sleep "0.$(printf '%03d' $((RANDOM % 400)))"
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    check_folder "$data" "$last_record" "kill $i"
  done
  echo "crash test: $runs random kills, $((failures - failures_before)) problems, unlock counts reached: $(unlocks "$last_record")"
}

# A played folder to start the other parts from; its record goes to before.
played_folder() {
  start="$work/start"
  play_args "$start" 5 400
  "${args[@]}" >/dev/null 2>&1
  read_record "$start/GameDataFile.bin" || true
  before=$record_read
  [ -n "$before" ] || fail "the played folder has no save file"
}

# 2. A kill at each system call of the first saves. One traced run numbers the calls; strace
# counts each kind of call on its own, and the kills use the same numbers. The calls of a save
# are those that create, write, flush, close and rename its temporary files (a swap of names
# puts the new file in place and the old one in the temporary's, which is then renamed to the
# step back) and flush the folder; the first three saves of the run are taken, and more until
# one of them has kept its old file as the step back. strace numbers each kind of call in each
# thread on its own: the points are the save writer's calls, numbered in its thread, and only
# those whose number the game's own thread never reaches (so the kill surely comes at the
# writer's call).
kills_at_save_calls() {
  local calls="openat,fchmod,write,fsync,close,rename,renameat2,unlink,mkdir"
  local points point call when status log summary killed=0 unreached=0 failures_before=$failures
  rm -rf "$work/traced" && cp -a "$start" "$work/traced"
  play_args "$work/traced" 6 200
  strace -f -y -e trace="$calls" -o "$work/trace.txt" "${args[@]}" >/dev/null 2>&1
  points=$(awk -v folder="$work/traced" '
    { thread = $1; call = substr($0, index($0, " ") + 1); sub(/^ +/, "", call)
      name = substr(call, 1, index(call, "(") - 1) }
    NR == FNR { if (!game) game = thread; if (thread == game) ofGame[name]++; next }
    { count[thread, name]++ }
    thread == game || count[thread, name] <= ofGame[name] { next }
    !index($0, folder) { next }
    name == "openat" && !/O_EXCL|O_DIRECTORY/ { next }
    name == "close" && !/tmp-|traced>/ { next }
    { print name ":" count[thread, name] }
    name == "rename" && /GameDataFile\.bin"\)/ { ++saves }
    name == "rename" && /GameDataFile\.bin\.prev"\)/ { ++saves; keptBack = 1 }
    saves >= 3 && keptBack { exit }
  ' "$work/trace.txt" "$work/trace.txt")
  for point in $points; do
    call=${point%%:*} when=${point##*:}
    rm -rf "$work/kill" && cp -a "$start" "$work/kill"
    play_args "$work/kill" 6 200
    # In a subshell of its own, so that the shell does not report each kill.
    status=$( (strace -f -o /dev/null -e trace="$call" -e inject="$call:signal=KILL:when=$when" \
        "${args[@]}" >/dev/null 2>&1; echo $?) 2>/dev/null)
    # The writer takes only the last of the saves that wait for it, so a run without the
    # trace's slowness may make fewer calls than the traced one: a point not reached is counted.
    if [ "$status" -eq 0 ]; then
      unreached=$((unreached + 1))
      continue
    fi
    if [ "$status" -ne 137 ]; then
      fail "the run was not killed at $point (exit code $status)"
      continue
    fi
    killed=$((killed + 1))
    check_folder "$work/kill" "$before" "kill at $point"
    # The next start reads the folder without complaint.
    log=$("${game[@]}" --headless --scene SelectMenuType --data-dir "$work/kill" --frames 30 2>&1 \
      >/dev/null | grep -i 'save file' || true)
    [ -z "$log" ] || fail "after the kill at $point the next start says: $log"
  done
  summary=$(tr ' ' '\n' <<<"$points" | cut -d: -f1 | sort | uniq -c | awk '{printf "%s%s %s", sep, $1, $2; sep = ", "}')
  echo "crash test: $killed kills at the system calls of three saves ($summary), $unreached not" \
    "reached (saves taken together), $((failures - failures_before)) problems"
  [ "$killed" -ge 30 ] || fail "only $killed save system calls were found to kill at"
}

# 3. Write errors injected into every save of a run. A full disk fails every write to a file
# (tests/reliability/full_disk.c, preloaded), but not those to the terminal or a pipe, so the
# game's message about it can be read too.
write_errors() {
  local errors=("fsync:error=ENOSPC" "fsync:error=EIO" "rename,renameat2:error=EIO" "full disk")
  local injection log injected failures_before=$failures
  for injection in "${errors[@]}"; do
    rm -rf "$work/full" && cp -a "$start" "$work/full"
    if [ "$injection" = "full disk" ]; then
      injected=(env LD_PRELOAD="$full_disk")
    else
      injected=(strace -f -o /dev/null -e trace="${injection%%:*}" -e inject="$injection")
    fi
    log=$("${injected[@]}" "${game[@]}" --headless --autoplay --seed 8 --data-dir "$work/full" \
      --seconds 120 2>&1 >/dev/null | grep -i 'save file' || true)
    cmp -s "$start/GameDataFile.bin" "$work/full/GameDataFile.bin" || fail "$injection changed the save file"
    cmp -s "$start/GameDataFile.bin.prev" "$work/full/GameDataFile.bin.prev" || fail "$injection changed the .prev file"
    [ "$(find "$work/full" -name '*.tmp-*' | wc -l)" -eq 0 ] || fail "$injection left a temporary file"
    [ "$(grep -c 'Save file not written, progress kept in memory' <<<"$log")" -eq 1 ] ||
      fail "$injection: expected one message that the progress is kept in memory, got: '$log'"
  done
  echo "crash test: injected ${errors[*]}: $((failures - failures_before)) problems (the file must stay whole, one message each)"
}

# 4. A save file the player may not read (another user's): it is moved aside whole, never
# written over, and the game plays on. Needs root, to play as another user.
unreadable_file() {
  local log
  if [ "$(id -u)" -ne 0 ] || ! command -v setpriv >/dev/null; then
    echo "crash test: skipped the unreadable file (needs root and setpriv)"
    return 0
  fi
  rm -rf "$work/locked" && cp -a "$start" "$work/locked"
  chmod 600 "$work/locked/GameDataFile.bin" && rm -f "$work/locked/GameDataFile.bin.prev"
  chown nobody "$work/locked" && chmod 755 "$work"
  log=$(setpriv --reuid=nobody --regid=nogroup --clear-groups \
    "${game[@]}" --headless --autoplay --seed 9 --data-dir "$work/locked" --seconds 120 2>&1 >/dev/null |
    grep -i 'save file' || true)
  cmp -s "$start/GameDataFile.bin" "$work/locked/GameDataFile.bin.bad" ||
    fail "the unreadable save file was not kept whole as GameDataFile.bin.bad"
  grep -q "Save file unreadable (cannot open .*Permission denied), moved to" <<<"$log" ||
    fail "the unreadable save file was not reported: $log"
  echo "crash test: a save file the player may not read was kept aside whole"
}

if [[ $parts == *" 0 "* ]]; then new_folder_is_flushed; fi
if [[ $parts == *" 1 "* ]]; then random_kills; fi
if [[ $parts =~ " "[234]" " ]]; then played_folder; fi
if [[ $parts == *" 2 "* ]]; then kills_at_save_calls; fi
if [[ $parts == *" 3 "* ]]; then write_errors; fi
if [[ $parts == *" 4 "* ]]; then unreadable_file; fi

if [ "$failures" -ne 0 ]; then
  echo "crash test: FAILED with $failures problems" >&2
  exit 1
fi
echo "crash test: passed"
