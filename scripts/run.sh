#!/usr/bin/env bash
# Installs what is missing, builds and starts Lumbra.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
cmake --preset default -G Ninja -S "$root" >/dev/null
cmake --build "$root/build" --target lumbra
exec "$root/build/lumbra"
