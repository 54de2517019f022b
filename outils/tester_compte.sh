#!/usr/bin/env bash
# Runs every test program of a build, each one whole, as an ordinary account (nobody unless
# another is named), as ./outils/tester.sh runs them for root: from the build tree and the
# sources, which that account must be able to read (checked first: a folder that closes the way
# is named, and nothing runs), in a working folder of that account's. Run by root once the build
# is made:
#   ./outils/tester_compte.sh [COMPTE] [CONSTRUCTION]      (nobody, build/tests)
# One line a program (passed, skipped, failed), then each skipped test with its reason, and for a
# program that ended without saying which test failed, the end of what it wrote; the exit status
# is not 0 when a program failed (2 when none could run).
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
compte=${1:-nobody}
construction=$(cd "${2:-$racine/build/tests}" && pwd)

# The account runs the programs and reads the build's folder (its data, sources.txt) and the
# sources it names (help pages, reference files): each folder on the way must let it through.
# The first that does not is named, with its mode and owner.
peut() { runuser -u "$compte" -- test "$@" 2>/dev/null; }
sources=$(head -n 1 "$construction/tests/sources.txt" 2>/dev/null || true)
for dossier in "$construction/tests" ${sources:+"$sources"}; do
  etape=/
  ferme=
  IFS=/ read -ra parties <<<"${dossier#/}"
  for partie in "${parties[@]}"; do
    etape=${etape%/}/$partie
    if ! peut -x "$etape"; then
      ferme=$etape
      break
    fi
  done
  [[ -z $ferme ]] && ! peut -r "$dossier" && ferme=$dossier
  if [[ -n $ferme ]]; then
    echo "tester_compte.sh : le compte « $compte » ne peut pas lire « $dossier » :" \
      "le dossier « $ferme » ($(stat -c '%A %U:%G' "$ferme")) lui en ferme l'accès ;" \
      "aucun test n'est lancé. Clonez et construisez le dépôt dans un dossier que ce compte" \
      "peut traverser (ni un dossier personnel en 700, ni un dossier de mktemp -d), ou ouvrez" \
      "le chemin à ce compte." >&2
    exit 2
  fi
done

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
  [[ $etat == réussi ]] && continue
  if grep -qE '^\[  FAILED  \] [^0-9].*\([0-9]+ ms\)$' "$journal"; then
    grep -E '^\[  FAILED  \] [^0-9].*\([0-9]+ ms\)$' "$journal" | sed 's/^/    /'
  else
    # Stopped before it could name a test (not started, aborted, killed): its last words.
    fin=$(grep -v '^[[:space:]]*$' "$journal" | tail -n 8 || true)
    [[ -n $fin ]] || fin="le programme n'a rien écrit"
    echo "    cause : $fin" | sed '2,$s/^/      /'
  fi
done
exit $echec
