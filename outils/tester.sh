#!/usr/bin/env bash
# Installs what is missing, builds in Debug with AddressSanitizer and UBSan, and runs every
# test headlessly. Arguments go to ctest: `./outils/tester.sh -LE lent` skips the heavy reference
# tests, `./outils/tester.sh -R annuelle:` runs one folder's.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
"$racine/outils/paquets.sh"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
lanceur=()
command -v ccache >/dev/null && lanceur=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$racine" -B "$racine/build/tests" "${lanceur[@]}" -DCMAKE_BUILD_TYPE=Debug -DVELTARIS_TESTS=ON -DVELTARIS_SANITIZE=ON >/dev/null
cmake --build "$racine/build/tests" -j"$(nproc)"
cd "$racine/build/tests"
ctest --output-on-failure -j"$(nproc)" --timeout 900 "$@"
