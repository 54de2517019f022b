#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
"$racine/outils/paquets.sh"
cmake -S "$racine" -B "$racine/build/release" -DCMAKE_BUILD_TYPE=Release -DVELTARIS_TESTS=OFF >/dev/null
cmake --build "$racine/build/release" -j"$(nproc)"
exec "$racine/build/release/veltaris"
