#!/usr/bin/python3
# Writes "Repères Constellation.dat", the constellation landmarks of the visible-planets table,
# from the IAU constellation boundaries (Delporte 1930, as PyEphem's ephem.constellation holds
# them). Run it with Debian's Python (python3-ephem):
#
#   /usr/bin/python3 outils/reperes_constellation.py \
#       "donnees/Images et fichiers Pack 1/Repères Constellation.dat"
#   /usr/bin/python3 outils/reperes_constellation.py --verifie 200000 FICHIER
#
# The planets stay within about 9 degrees of the ecliptic, so the landmarks cover the band of
# ecliptic latitude -11 to +11 degrees (a little wider than the planets go, so that a planet at
# the edge still has landmarks all round it). The boundaries run along right ascensions and
# declinations of the equinox of 1875, so the grid is laid in those coordinates, a step PAS
# both ways, half a step off the whole values that the boundaries follow; each grid point takes
# the constellation it lies in. A grid point of the band becomes a landmark when it lies on a
# coarser grid of GROS_PAS steps (so that the middle of a constellation has landmarks) or
# within VOISINAGE steps of a point of another constellation. Where one grid step crosses a
# boundary, the crossing is found by halving and two more landmarks are laid ECART either side
# of it: the boundary then lies midway between landmarks of the two constellations, which is
# where the nearest landmark changes. Everything is then brought to the catalogue's epoch (a
# rotation, which keeps every distance). --verifie measures the result on random points of the
# band: a wrong name is rare (about 1 in 50,000) and always within PRES_FRONTIERE of a boundary.
#
# Record (19 bytes, little-endian, no header): the IAU abbreviation in 3 ASCII characters, then
# the right ascension and the declination in degrees as IEEE doubles: the mean place for the
# equator and equinox of the star catalogue's epoch (Julian day 2451551.5), as the star records
# hold theirs. Records are in order of right ascension, then declination. The output depends on
# nothing but this script and PyEphem's boundaries: running it again gives the same bytes.

import math
import random
import struct
import sys

import ephem

PAS = 0.25          # degrees, step of the fine grid
LATITUDE_MAX = 11.0  # degrees of ecliptic latitude either side of the ecliptic
VOISINAGE = 1       # fine-grid steps around a boundary where every point is kept
GROS_PAS = 4        # one point in GROS_PAS (both ways) kept everywhere
PRES_FRONTIERE = 0.2  # degrees: a wrong name must be of a constellation that near
ECART = 0.01        # degrees, half the gap of the landmark pairs that straddle a boundary
EPOQUE = ephem.Date(2451551.5 - 2415020.0)  # ephem counts days from JD 2415020
EPOQUE_FRONTIERES = ephem.Date("1875/1/1")  # equinox the boundaries are drawn for
DECLINAISON_MAX = 36.0  # degrees: the band never goes beyond 23.5 + 11

# PyEphem splits Serpens into its head and tail; the program knows one abbreviation.
ORTHOGRAPHE = {"Se1": "Ser", "Se2": "Ser"}


def constellation(ra, dec, epoque=EPOQUE):
    """Abbreviation of the constellation at (ra, dec), radians, mean place of epoque."""
    # Outside 0 to 2 pi, and at exactly 0, the boundaries give "???": bring the right
    # ascension within the turn.
    ra = ra % (2 * math.pi)
    abrev = ephem.constellation((ra if ra > 0 else 1e-12, dec), epoch=epoque)[0]
    if abrev == "???":
        raise ValueError(f"pas de constellation en AD {math.degrees(ra)} Dec {math.degrees(dec)}")
    return ORTHOGRAPHE.get(abrev, abrev)


def equatoriales(longitude, latitude):
    """Ecliptic (degrees) to equatorial (radians), both for the mean equinox of EPOQUE."""
    ecl = ephem.Ecliptic(math.radians(longitude), math.radians(latitude), epoch=EPOQUE)
    eq = ephem.Equatorial(ecl, epoch=EPOQUE)
    return float(eq.ra), float(eq.dec)


def repere(ra, dec):
    """Landmark at (ra, dec), degrees for the equinox of 1875: its abbreviation and its place
    for the catalogue epoch, degrees."""
    eq = ephem.Equatorial(math.radians(ra), math.radians(dec), epoch=EPOQUE_FRONTIERES)
    eq = ephem.Equatorial(eq, epoch=EPOQUE)
    return (constellation(math.radians(ra), math.radians(dec), EPOQUE_FRONTIERES),
            math.degrees(eq.ra) % 360.0, math.degrees(eq.dec))


def dans_bande(ra, dec):
    """Whether (ra, dec), degrees for 1875, lies within LATITUDE_MAX of the ecliptic."""
    eq = ephem.Equatorial(math.radians(ra), math.radians(dec), epoch=EPOQUE_FRONTIERES)
    return abs(math.degrees(ephem.Ecliptic(eq, epoch=EPOQUE).lat)) <= LATITUDE_MAX


def paire(ra, dec, dra, ddec):
    """Two landmarks ECART either side of the boundary met on the way from (ra, dec) to
    (ra + dra, dec + ddec), degrees for 1875."""
    def nom(t):
        return constellation(math.radians(ra + t * dra), math.radians(dec + t * ddec),
                             EPOQUE_FRONTIERES)
    depart = nom(0.0)
    a, b = 0.0, 1.0
    while b - a > 1e-6:
        m = (a + b) / 2
        if nom(m) == depart:
            a = m
        else:
            b = m
    ecart = ECART / math.hypot(dra * math.cos(math.radians(dec)), ddec)
    return [repere(ra + t * dra, dec + t * ddec) for t in (a - ecart, b + ecart)]


def reperes():
    n_ra = round(360.0 / PAS)
    n_dec = round(2 * DECLINAISON_MAX / PAS)

    # The boundaries run along whole minutes of time and often whole degrees: the grid points
    # lie half a step off them, so that none falls on a boundary.
    def ad(i):
        return (i + 0.5) * PAS

    def dec(j):
        return -DECLINAISON_MAX + (j + 0.5) * PAS

    grille = [[constellation(math.radians(ad(i)), math.radians(dec(j)), EPOQUE_FRONTIERES)
               for j in range(n_dec)] for i in range(n_ra)]
    bande = [[dans_bande(ad(i), dec(j)) for j in range(n_dec)] for i in range(n_ra)]
    gardes = []
    for i in range(n_ra):
        for j in range(n_dec):
            if not bande[i][j]:
                continue
            abrev = grille[i][j]
            garde = i % GROS_PAS == 0 and j % GROS_PAS == 0
            for di in range(-VOISINAGE, VOISINAGE + 1):
                for dj in range(-VOISINAGE, VOISINAGE + 1):
                    jj = j + dj
                    if 0 <= jj < n_dec and grille[(i + di) % n_ra][jj] != abrev:
                        garde = True
            if garde:
                gardes.append(repere(ad(i), dec(j)))
            # The grid lines run along the boundaries (right ascension and declination of
            # 1875): a pair across each boundary that a grid step crosses.
            for di, dj in ((1, 0), (0, 1)):
                ii, jj = (i + di) % n_ra, j + dj
                if jj < n_dec and grille[i][j] != grille[ii][jj]:
                    gardes.extend(paire(ad(i), dec(j), di * PAS, dj * PAS))
    gardes.sort(key=lambda r: (r[1], r[2]))
    return gardes


def ecrit(chemin, liste):
    with open(chemin, "wb") as f:
        for abrev, ra, dec in liste:
            f.write(struct.pack("<3sdd", abrev.encode("ascii"), ra, dec))


def lit(chemin):
    with open(chemin, "rb") as f:
        donnees = f.read()
    return [(a.decode("ascii"), ra, dec)
            for a, ra, dec in struct.iter_unpack("<3sdd", donnees[: len(donnees) // 19 * 19])]


def separation(ra1, dec1, ra2, dec2):
    """Angle between two directions, radians (haversine: exact at small angles)."""
    s = math.sin((dec2 - dec1) / 2) ** 2 + \
        math.cos(dec1) * math.cos(dec2) * math.sin((ra2 - ra1) / 2) ** 2
    return 2 * math.asin(min(1.0, math.sqrt(s)))


def verifie(chemin, nombre):
    """Nearest landmark against the boundaries on random points of the band |beta| <= 10."""
    liste = [(a, math.radians(ra), math.radians(dec)) for a, ra, dec in lit(chemin)]
    # Buckets of 2 x 2 degrees of right ascension and declination.
    seaux = {}
    for r in liste:
        seaux.setdefault((int(math.degrees(r[1]) // 2), int(math.degrees(r[2]) // 2)), []).append(r)
    hasard = random.Random(1930)
    fautes = []
    for _ in range(nombre):
        ra, dec = equatoriales(hasard.uniform(0, 360),
                               math.degrees(math.asin(hasard.uniform(-1, 1) *
                                                      math.sin(math.radians(10)))))
        vraie = constellation(ra, dec)
        cle_ra, cle_dec = int(math.degrees(ra) // 2), int(math.degrees(dec) // 2)
        meilleur, nom = 10.0, None
        for a in range(cle_ra - 2, cle_ra + 3):
            for b in range(cle_dec - 1, cle_dec + 2):
                for r in seaux.get((a % 180, b), []):
                    s = separation(ra, dec, r[1], r[2])
                    if s < meilleur:
                        meilleur, nom = s, r[0]
        if nom != vraie:
            fautes.append((math.degrees(ra), math.degrees(dec), vraie, nom))
    print(f"{len(liste)} repères; {nombre} points; {len(fautes)} constellations fausses "
          f"({100.0 * len(fautes) / nombre:.3f} %)")
    # Every wrong answer must be a constellation that lies within PRES_FRONTIERE of the point.
    loin = 0
    for ra, dec, vraie, nom in fautes:
        pres = set()
        for k in range(16):
            angle = 2 * math.pi * k / 16
            pres.add(constellation(math.radians(ra + PRES_FRONTIERE * math.cos(angle) /
                                                math.cos(math.radians(dec))),
                                   math.radians(dec + PRES_FRONTIERE * math.sin(angle))))
        if nom not in pres:
            loin += 1
            print(f"  loin d'une frontière: AD {ra:.3f} Dec {dec:.3f} {vraie} donné {nom}")
    return loin == 0


def main(arguments):
    if len(arguments) == 3 and arguments[0] == "--verifie":
        return 0 if verifie(arguments[2], int(arguments[1])) else 1
    if len(arguments) != 1:
        print("usage: reperes_constellation.py [--verifie N] FICHIER", file=sys.stderr)
        return 2
    liste = reperes()
    ecrit(arguments[0], liste)
    print(f"{len(liste)} repères écrits dans {arguments[0]}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
