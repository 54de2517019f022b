#!/usr/bin/env bash
# Runs every test program of a build, each one whole, as an ordinary account (nobody unless
# another is named), as ./outils/tester.sh runs them for root: from the build tree, which any
# account may read, in a working folder of that account's. Run by root once the build is made:
#   ./outils/tester_compte.sh [COMPTE] [CONSTRUCTION]      (nobody, build/tests)
# One line a program (passed, skipped, failed), then each skipped test with its reason; the exit
# status is not 0 when a program failed.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
compte=${1:-nobody}
construction=$(cd "${2:-$racine/build/tests}" && pwd)
travail=$(mktemp -d /tmp/veltaris-compte-XXXXXX)
journaux=$(mktemp -d /tmp/veltaris-journaux-XXXXXX)
trap 'rm -rf "$travail" "$journaux"' EXIT
chown "$compte": "$travail"
# The programs side by side, as ctest -j runs them; their lines in the order of their names.
programmes=()
for programme in "$construction"/tests/tests_*; do
  [[ -f $programme && -x $programme ]] || continue
  programmes+=("$programme")
  (cd "$travail" && runuser -u "$compte" -- env QT_QPA_PLATFORM=offscreen \
      ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 \
      UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 "$programme") \
    >"$journaux/$(basename "$programme").txt" 2>&1 &
  echo $! >"$journaux/$(basename "$programme").pid"
done
echec=0
for programme in "${programmes[@]}"; do
  nom=$(basename "$programme")
  journal=$journaux/$nom.txt
  etat=réussi
  if ! wait "$(cat "$journaux/$nom.pid")"; then
    etat=échoué
    echec=1
  fi
  compte_de() { grep -oP "^\[  $1 *\] \K[0-9]+(?= tests?[,.])" "$journal" || echo 0; }
  echo "$nom : $(compte_de PASSED) réussis, $(compte_de SKIPPED) sautés, $(compte_de FAILED) en échec ($etat)"
  # The line after « Skipped » is the reason the test gives.
  awk '/: Skipped$/ { raison = 1; next } raison { r = $0; raison = 0 }
       /^\[  SKIPPED \] [^0-9].*\([0-9]+ ms\)$/ { print "    sauté : " $4 " : " r }' "$journal"
  [[ $etat == réussi ]] || grep -E '^\[  FAILED  \] [^0-9].*\([0-9]+ ms\)$' "$journal" | sed 's/^/    /' || true
done
exit $echec
