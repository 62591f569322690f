#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
#   scripts/test.sh          the normal build
#   scripts/test.sh --asan   the same tests under AddressSanitizer + UBSan
#   scripts/test.sh --all    both
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
jobs="$(nproc)"

run() { # preset
    cmake --preset "$1" -G Ninja -S "$root" >/dev/null
    cmake --build --preset "$1" -j "$jobs"
    ctest --preset "$1" -j "$jobs"
}

case "${1:-}" in
    --asan) run asan ;;
    --all) run default; run asan ;;
    "") run default ;;
    *) echo "usage: $0 [--asan|--all]" >&2; exit 2 ;;
esac
