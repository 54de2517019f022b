#!/usr/bin/python3
# Independent reference for the worked planet sights of test_solution_planete.cpp: PyEphem's
# apparent geocentric place (true equator and equinox of date) of the planet at the instant of
# the sight, the Greenwich apparent sidereal time, hence the Greenwich hour angle, and the
# Earth-planet distance. PyEphem takes the planets from the full VSOP87 theory, with its own
# Delta T; measured against the DE405 file of tests/astronomie/donnees, it is good to 1.7" in
# right ascension and 0.8" in declination for Mars, 1.0" and 0.4" for Saturn, 2.8" and 1.2" for
# Venus, 0.9" and 0.5" for Jupiter.
# Made with Debian's python3-ephem 4.1.4:
#
#   /usr/bin/python3 tests/droites/donnees/visees_planetes_pyephem.py
#
# Prints one line a sight: planet, UT instant, GHA and declination (degrees), distance (au).

import math

import ephem

VISEES = [
    ("Mars", ephem.Mars, "2003/8/28 02:15:40"),
    ("Mars", ephem.Mars, "2018/7/27 23:10:20"),
    ("Saturne", ephem.Saturn, "1980/1/1 05:40:00"),
    ("Venus", ephem.Venus, "2020/4/28 19:30:00"),
    ("Jupiter", ephem.Jupiter, "2022/9/26 23:45:30"),
]

for nom, classe, instant in VISEES:
    corps = classe()
    corps.compute(instant)
    greenwich = ephem.Observer()
    greenwich.lon, greenwich.lat, greenwich.date = "0", "0", instant
    gast = math.degrees(float(greenwich.sidereal_time()))
    ahg = (gast - math.degrees(float(corps.g_ra))) % 360.0
    print("%-8s %s  AHG %.6f  Dec %.6f  distance %.6f" %
          (nom, instant, ahg, math.degrees(float(corps.g_dec)), corps.earth_distance))
