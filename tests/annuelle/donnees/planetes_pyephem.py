#!/usr/bin/python3
# Independent reference for the visible-planets table: for each year given, each month, the four
# instants of the table (18 h and 22 h UT on the 15th, 2 h and 6 h UT on the 16th) and the four
# planets, PyEphem's altitude for an observer at latitude 0, longitude 0, height 0 m (with its
# refraction for 1010 hPa and 10 degrees C), and the constellation that its IAU boundaries give
# for the planet's astrometric place, with how far the nearest other constellation lies.
# Made with Debian's python3-ephem 4.1.4:
#
#   /usr/bin/python3 tests/annuelle/donnees/planetes_pyephem.py 1953 1987 2010 2026 2071 \
#       > tests/annuelle/donnees/planetes_pyephem.csv
#
# Columns (";"): year; month; instant (0 to 3); planet (French name); altitude (degrees);
# constellation (IAU abbreviation, Serpens as "Ser"); distance in degrees to the nearest point
# of another constellation (searched out to 1 degree, "1.0" when none); those constellations
# that lie within 0.5 degree (blank-separated, may be empty).

import math
import sys

import ephem

PLANETES = [("Vénus", ephem.Venus), ("Mars", ephem.Mars), ("Jupiter", ephem.Jupiter),
            ("Saturne", ephem.Saturn)]
INSTANTS = [(15, 18), (15, 22), (16, 2), (16, 6)]
ORTHOGRAPHE = {"Se1": "Ser", "Se2": "Ser"}


def constellation(ra, dec):
    abrev = ephem.constellation((ra % (2 * math.pi), dec), epoch=ephem.J2000)[0]
    return ORTHOGRAPHE.get(abrev, abrev)


def point(ra, dec, distance, angle):
    """The point at distance and position angle (radians) from (ra, dec), on the sphere."""
    sd = math.sin(dec) * math.cos(distance) + math.cos(dec) * math.sin(distance) * math.cos(angle)
    dec2 = math.asin(sd)
    ra2 = ra + math.atan2(math.sin(angle) * math.sin(distance) * math.cos(dec),
                          math.cos(distance) - math.sin(dec) * sd)
    return ra2, dec2


def voisinage(ra, dec, nom):
    """Distance (degrees) to the nearest other constellation, out to 1 degree, and the other
    constellations within 0.5 degree."""
    plus_pres = 1.0
    autres = set()
    for k in range(72):
        angle = 2 * math.pi * k / 72
        for n in range(1, 101):
            distance = n * 0.01
            autre = constellation(*point(ra, dec, math.radians(distance), angle))
            if autre != nom:
                plus_pres = min(plus_pres, distance)
                if distance <= 0.5:
                    autres.add(autre)
                break
    for k in range(72):
        autre = constellation(*point(ra, dec, math.radians(0.5), 2 * math.pi * k / 72))
        if autre != nom:
            autres.add(autre)
    return plus_pres, sorted(autres)


def main(annees):
    observateur = ephem.Observer()
    observateur.lat, observateur.lon, observateur.elevation = "0", "0", 0
    observateur.pressure, observateur.temp = 1010, 10
    for annee in annees:
        for mois in range(1, 13):
            for instant, (jour, heure) in enumerate(INSTANTS):
                observateur.date = ephem.Date((annee, mois, jour, heure, 0, 0))
                for nom, classe in PLANETES:
                    corps = classe(observateur)
                    geocentre = classe(observateur.date)
                    nom_constellation = constellation(geocentre.a_ra, geocentre.a_dec)
                    distance, autres = voisinage(geocentre.a_ra, geocentre.a_dec,
                                                 nom_constellation)
                    print(f"{annee};{mois};{instant};{nom};{math.degrees(corps.alt):.4f};"
                          f"{nom_constellation};{distance:.2f};{' '.join(autres)}")


if __name__ == "__main__":
    main([int(a) for a in sys.argv[1:]])
