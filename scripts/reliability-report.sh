#!/usr/bin/env bash
# The reliability figures, measured the same way each time:
#   monkey  MONKEY_EVENTS random events (default 1,000,000) split over MONKEY_SEEDS seeds, each a
#           `wordspine --headless --monkey` run built with ASan+UBSan (build-asan): crashes,
#           sanitizer reports (leaks included), invariant failures.
#   fuzz    FUZZ_RUNS libFuzzer executions (default 10,000,000) shared by the fuzz targets
#           according to FUZZ_SHARES, built with clang, libFuzzer, ASan and UBSan (build-fuzz),
#           each target started from its corpus in fuzz/corpus: executions and crashes per target.
#   kill    KILLS SIGKILLs of a process saving progress and preferences, as many of one counting
#           statistics, and as many of the real game playing saga puzzles, wrong rows, dailies and
#           scene changes (default 1000 each), through the reliability test program (build-rel):
#           torn or unreadable files; for the game also what it showed and lost, and whether its
#           coins, counts and streak agree with its files.
# Usage: scripts/reliability-report.sh [monkey|fuzz|kill]...  (all three when none is named)
# Work files go to REPORT_DIR (default /dev/shm/wordspine-reliability); JOBS processes at a time.
set -euo pipefail
cd "$(dirname "$0")/.."

JOBS=${JOBS:-6}
OUT=${REPORT_DIR:-/dev/shm/wordspine-reliability}
MONKEY_EVENTS=${MONKEY_EVENTS:-1000000}
MONKEY_SEEDS=${MONKEY_SEEDS:-"1 2 3 4 5 6 7 8 9 10 11 12"}
FUZZ_RUNS=${FUZZ_RUNS:-10000000}
# Shares of FUZZ_RUNS in per mille: the targets that play scenes for every input run slower, and
# get fewer executions, than the pure readers.
FUZZ_SHARES=${FUZZ_SHARES:-"save_file:3 preferences:3 level_pack:150 tutorial_puzzle:200 dictionary:120 pack_csv:395 word_list:120 keyboard_layouts:3 driver_script:3 statistics:3"}
KILLS=${KILLS:-1000}
mkdir -p "$OUT"
export TMPDIR="$OUT"  # scratch data folders on the same (memory) file system

configure() {  # folder, then cmake options
  local dir=$1; shift
  [ -f "$dir/CMakeCache.txt" ] || cmake -S . -B "$dir" -DWORDSPINE_DESKTOP=OFF "$@" >/dev/null
}

monkey() {
  configure build-asan -DWORDSPINE_SANITIZE=ON
  cmake --build build-asan -j "$JOBS" --target wordspine >/dev/null
  local seeds=($MONKEY_SEEDS) dir="$OUT/monkey"
  local each=$((MONKEY_EVENTS / ${#seeds[@]}))
  rm -rf "$dir" && mkdir -p "$dir"
  printf '%s\n' "${seeds[@]}" | xargs -P "$JOBS" -I{} sh -c \
    'ASAN_OPTIONS=detect_leaks=1 build-asan/wordspine --headless --monkey '"$each"' --seed {} \
       --data-dir "'"$dir"'/data-{}" >"'"$dir"'/{}.out" 2>"'"$dir"'/{}.err"; echo $? >"'"$dir"'/{}.status"'
  local events=0 crashes=0 reports=0 failures=0 solved=0
  for s in "${seeds[@]}"; do
    local line status
    line=$(grep '^monkey:' "$dir/$s.out" || true)
    status=$(cat "$dir/$s.status")
    echo "  ${line:-seed $s: no summary (exit status $status)}"
    [[ $line =~ ,\ ([0-9]+)\ events ]] && events=$((events + BASH_REMATCH[1]))
    [[ $line =~ puzzles\ solved\ ([0-9]+) ]] && solved=$((solved + BASH_REMATCH[1]))
    [[ $line =~ invariant\ failures\ ([0-9]+) ]] && failures=$((failures + BASH_REMATCH[1]))
    reports=$((reports + $(grep -cE 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:' "$dir/$s.err" || true)))
    if [ "$status" != 0 ] && [ "$status" != 1 ] || [ -z "$line" ]; then crashes=$((crashes + 1)); fi
  done
  echo "monkey (ASan+UBSan): $events events over ${#seeds[@]} seeds, $solved puzzles solved," \
       "$crashes crashes, $reports sanitizer reports (leaks included), $failures invariant failures"
}

fuzz() {
  [ -f build-fuzz/CMakeCache.txt ] || CC=clang CXX=clang++ cmake -S . -B build-fuzz -DWORDSPINE_DESKTOP=OFF \
    -DWORDSPINE_TESTS=OFF -DWORDSPINE_LIBFUZZER=ON -DWORDSPINE_SANITIZE=ON >/dev/null
  cmake --build build-fuzz -j "$JOBS" >/dev/null
  local dir="$OUT/fuzz"
  rm -rf "$dir" && mkdir -p "$dir"
  local share target runs
  for share in $FUZZ_SHARES; do
    target=${share%%:*}
    runs=$((FUZZ_RUNS / 1000 * ${share##*:} / JOBS))
    # JOBS independent workers per target, each on its own copy of the corpus and its own seed.
    for w in $(seq 1 "$JOBS"); do
      mkdir -p "$dir/$target/$w/corpus"
      cp fuzz/corpus/"$target"/* "$dir/$target/$w/corpus/"
      echo "$target $w $runs"
    done
  done | xargs -P "$JOBS" -L 1 sh -c \
    'cd "'"$dir"'/$0/$1" && ASAN_OPTIONS=detect_leaks=1 "'"$PWD"'/build-fuzz/fuzz/fuzz_$0" -runs=$2 -seed=$1 \
       -max_len=4096 -timeout=30 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix=./ corpus \
       >log 2>&1; echo $? >status'
  local total=0 crashes=0
  for share in $FUZZ_SHARES; do
    target=${share%%:*}
    local execs=0 broken=0
    for w in $(seq 1 "$JOBS"); do
      local d="$dir/$target/$w" n
      n=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$d/log" | grep -o '[0-9]*$' || echo 0)
      execs=$((execs + n))
      if [ "$(cat "$d/status")" != 0 ] || ls "$d"/crash-* "$d"/leak-* "$d"/timeout-* "$d"/oom-* >/dev/null 2>&1; then
        broken=$((broken + 1))
      fi
    done
    printf '  %-17s %10d executions, %d crashes\n' "$target" "$execs" "$broken"
    total=$((total + execs))
    crashes=$((crashes + broken))
  done
  echo "fuzzing (libFuzzer, ASan+UBSan): $total executions, $crashes crashes"
}

kill_test() {
  configure build-rel
  cmake --build build-rel -j "$JOBS" --target wordspine_tests_reliability >/dev/null
  WORDSPINE_KILLS=$KILLS build-rel/tests/wordspine_tests_reliability --gtest_filter='SaveKillTest.*:GameKillTest.*' >"$OUT/kill.log" 2>&1 ||
    { cat "$OUT/kill.log"; echo "kill test FAILED"; return 1; }
  grep '^kill test' "$OUT/kill.log"
}

parts=("$@")
[ ${#parts[@]} -eq 0 ] && parts=(monkey fuzz kill)
for part in "${parts[@]}"; do
  case $part in
    monkey) monkey ;;
    fuzz) fuzz ;;
    kill) kill_test ;;
    *) echo "usage: $0 [monkey|fuzz|kill]..." >&2; exit 2 ;;
  esac
done
