#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer on) and runs each for a bounded time.
#
#   fuzz/run.sh [seconds-per-target] [target...]     (default: 60, all)
#
# FUZZ_TIMEOUT (seconds, default 10) is the most one input may take: an input
# that runs longer is kept in $BUILD/crashes/ as a hang.
#
# New inputs go to $BUILD/corpus/<target>, crashes to $BUILD/crashes/. The
# seed corpus in fuzz/corpus/<target>/ is only read; copy a crash there (and
# fix it) so the default test run keeps replaying it.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_PER_TARGET=${1:-60}
TIMEOUT=${FUZZ_TIMEOUT:-10}
shift || true
TARGETS=${*:-pack block particle font profile enemyFiles platformFiles dataFiles}
BUILD=${FUZZ_BUILD_DIR:-build-fuzz}
mkdir -p "$BUILD"
BUILD=$(cd "$BUILD" && pwd)
SEEDS=$PWD/fuzz/corpus
# The shipped installation files seed the installation entry as they stand.
SHIPPED_PLATFORMS=$PWD/data/config/platforms

missing=()
command -v clang++ > /dev/null || missing+=(clang)
dpkg -s libclang-rt-14-dev > /dev/null 2>&1 || missing+=(libclang-rt-14-dev)
if ((${#missing[@]})); then
  SUDO=$([ "$(id -u)" = 0 ] || echo sudo)
  $SUDO apt-get update
  $SUDO apt-get install -y "${missing[@]}"
fi

cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_FLAGS=-fsanitize=fuzzer-no-link -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link \
  -DZARVO_SANITIZE=ON -DZARVO_FUZZ=ON -DZARVO_TESTS=ON
for target in $TARGETS; do
  cmake --build "$BUILD" -j"$(nproc)" --target "fuzz_$target"
done

export HGE_BACKEND=headless
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
mkdir -p "$BUILD/crashes"
# The targets write the game's log into their current folder: keep it out of
# the source tree.
cd "$BUILD"
extra_seeds() {
  [ "$1" = platformFiles ] && echo "$SHIPPED_PLATFORMS"
  return 0
}
status=0
for target in $TARGETS; do
  mkdir -p "$BUILD/corpus/$target"
  echo "== fuzz_$target for ${SECONDS_PER_TARGET}s"
  # A profile.dat record is 49,272 bytes: its inputs hold four and a tail.
  max_len=65536
  [ "$target" = profile ] && max_len=200000
  if ! "$BUILD/fuzz/fuzz_$target" -max_total_time="$SECONDS_PER_TARGET" -timeout="$TIMEOUT" -max_len="$max_len" \
      -artifact_prefix="$BUILD/crashes/$target-" \
      "$BUILD/corpus/$target" "$SEEDS/$target" $(extra_seeds "$target"); then
    echo "== fuzz_$target found a problem: see $BUILD/crashes/"
    status=1
  fi
done
exit $status
