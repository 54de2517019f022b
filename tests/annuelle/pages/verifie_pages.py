#!/usr/bin/python3
# Independent check of the golden daily pages with PyEphem (run with /usr/bin/python3, which
# sees Debian's python3-ephem): every number of a page is read back from its text and compared
# with PyEphem's own computation of the same quantity, and every text is checked against the
# layout of its field written out again here. Prints the largest differences and exits 1 on a
# difference beyond its bound.
#   /usr/bin/python3 verifie_pages.py 2024-06-21.txt 2024-12-21.txt 2024-01-03.txt
import datetime, math, re, sys
import ephem

LATS = {1: 70, 2: 68, 3: 66, 4: 64, 5: 62, 7: 60, 8: 58, 9: 56, 10: 54, 11: 52, 13: 50, 14: 45,
        15: 40, 16: 35, 17: 30, 19: 20, 20: 10, 21: 0, 22: -10, 23: -20, 25: -30, 26: -35,
        27: -40, 28: -45, 29: -50, 31: -52, 32: -54, 33: -56}
JOURS = ['Lundi', 'Mardi', 'Mercredi', 'Jeudi', 'Vendredi', 'Samedi', 'Dimanche']
MOIS = ['janvier', 'février', 'mars', 'avril', 'mai', 'juin', 'juillet', 'août', 'septembre',
        'octobre', 'novembre', 'décembre']
DELTA_T = 69.184  # s, TAI-UTC 37 s + 32.184 s, the page's own Delta T for 2024

erreurs = []
pires = {}

def note(nom, ecart, borne, quoi):
    pires[nom] = max(pires.get(nom, 0), ecart)
    if ecart > borne:
        erreurs.append('%s: %s ecart %.3f > %.3f' % (nom, quoi, ecart, borne))

def forme(regle, texte, quoi):
    if not re.fullmatch(regle, texte):
        erreurs.append('forme %s: %r' % (quoi, texte))

ANGLE_HORAIRE = r'(\d{3}|  \d{2}|    \d)  [0-5]\d,\d'
DECL = r'(\d{2}|  \d)  [0-5]\d,\d'
HEURE = r'(\d{2}|  \d)  [0-5]\d'

def angle(t):
    deg, mn = t.strip().split('  ')
    return int(deg) + float(mn.replace(',', '.')) / 60

def heure(t):
    h, m = t.strip().split('  ')
    return int(h) * 3600 + int(m) * 60

def dixiemes(t):
    return float(t.replace(',', '.').replace(' ', ''))

def ecart_angle(a, b):
    e = abs(a - b) % 360
    return 60 * min(e, 360 - e)

def mallama_hilton(b):
    """Visual magnitude by Mallama and Hilton (2018) from PyEphem's distances, phase angle and, for
    Saturn, the tilts of its rings towards the Earth and the Sun."""
    r, delta = b.sun_distance, b.earth_distance
    a = math.degrees(math.acos(max(-1.0, min(1.0, 2 * b.phase / 100 - 1))))
    dist = 5 * math.log10(r * delta)
    if isinstance(b, ephem.Venus):
        if a < 163.7:
            return -4.384 + dist - 1.044e-3 * a + 3.687e-4 * a**2 - 2.814e-6 * a**3 + 8.938e-9 * a**4
        return 236.05828 + dist - 2.81914 * a + 8.39034e-3 * a**2
    if isinstance(b, ephem.Mars):
        if a <= 50:
            return -1.601 + dist + 2.267e-2 * a - 1.302e-4 * a**2
        return -0.367 + dist - 0.02573 * a + 3.445e-4 * a**2
    if isinstance(b, ephem.Jupiter):
        return -9.395 + dist - 3.7e-4 * a + 6.16e-4 * a**2
    produit = math.degrees(b.earth_tilt) * math.degrees(b.sun_tilt)
    s = math.sin(math.radians(math.sqrt(produit))) if produit > 0 else 0.0
    return -8.914 + dist - 1.825 * s + 0.026 * a - 0.378 * s * math.exp(-2.25 * a)

def verifie(fichier):
    cel = {}
    for ligne in open(fichier, encoding='utf-8'):
        n, texte, _ = ligne.rstrip('\n').split('|')
        cel[int(n)] = texte
    c = lambda i: cel.get(i, '')
    an, mo, jo = map(int, re.search(r'(\d{4})-(\d\d)-(\d\d)', fichier).groups())
    jour = datetime.date(an, mo, jo)
    base = ephem.Date(jour)
    if c(1) != '%s %d %s %d' % (JOURS[jour.weekday()], jo, MOIS[mo - 1], an):
        erreurs.append('date %r' % c(1))

    def instant(s):  # ephem takes TT-ish "ET" internally from UT with its own Delta T
        return ephem.Date(base + s / 86400.0)

    gast = lambda s: (lambda o: (setattr(o, 'date', instant(s)), float(o.sidereal_time()))[1])(
        ephem.Observer())

    def geo(corps, s):
        corps.compute(instant(s))
        gha = (math.degrees(gast(s)) - math.degrees(corps.g_ra)) % 360
        return gha, math.degrees(corps.g_dec)

    # Hourly Sun and Moon.
    lettres = {'s': [], 'l': []}
    for r in range(1, 30):
        if r % 7 == 0:
            if c(24 * r + 1) != '   ':
                erreurs.append('separateur %d' % r)
            continue
        h = r - r // 7 - 1
        s = 3600 * h
        if c(24 * r + 1) != ' %02d ' % h:
            erreurs.append('heure %d' % r)
        gs, ds = geo(ephem.Sun(), s)
        gl, dl = geo(ephem.Moon(), s)
        gl1, dl1 = geo(ephem.Moon(), s + 3600)
        for k, regle in ((2, ANGLE_HORAIRE), (5, DECL), (7, ANGLE_HORAIRE), (10, DECL)):
            forme(regle, c(24 * r + k), 'r%d k%d' % (r, k))
        note('Soleil AHvo', ecart_angle(angle(c(24 * r + 2)), gs), 0.1, r)
        note('Soleil Dec', abs(angle(c(24 * r + 5)) - abs(ds)) * 60, 0.1, r)
        note('Lune AHvo', ecart_angle(angle(c(24 * r + 7)), gl), 0.15, r)
        note('Lune Dec', abs(angle(c(24 * r + 10)) - abs(dl)) * 60, 0.15, r)
        if c(24 * r + 6) != c(24 * r + 5)[-4:] or c(24 * r + 11) != c(24 * r + 10)[-4:] or \
           c(24 * r + 8) != c(24 * r + 7)[-4:]:
            erreurs.append('minutes seules r%d' % r)
        v = ((gl1 - gl) % 360 - (14 + 19 / 60)) * 60
        note('Lune v', abs(dixiemes(c(24 * r + 3)) - v), 0.15, r)
        note('Lune d', abs(dixiemes(c(24 * r + 12)) - abs(dl1 - dl) * 60), 0.15, r)
        m = ephem.Moon(); m.compute(instant(s))
        hp = math.degrees(math.asin(6378.14 / (m.earth_distance * ephem.meters_per_au / 1000))) * 60
        note('Lune HP', abs(dixiemes(c(24 * r + 13)) - hp), 0.15, r)
        for k in (3, 12):
            forme(r'\d{2},\d|  \d,\d', c(24 * r + k), 'r%d k%d' % (r, k))
        forme(r'  \d{2},\d', c(24 * r + 13), 'HP r%d' % r)
        lettres['s'].append((r, ds, c(24 * r + 4)))
        lettres['l'].append((r, dl, c(24 * r + 9)))
    for suite in lettres.values():
        prec = None
        for r, dec, lettre in suite:
            attendu = ('S' if dec < 0 else 'N') if r % 7 == 1 else ''
            if prec and (dec < 0) != (prec[1] < 0):
                attendu = 'S' if dec < 0 else 'N'
            suivant = [x for x in suite if x[0] > r][:1]
            if suivant and suivant[0][0] % 7 != 1 and (suivant[0][1] < 0) != (dec < 0):
                attendu = 'S' if dec < 0 else 'N'
            proches = [x for x in suite if abs(x[0] - r) <= 1 and abs(x[1]) * 60 < 1.5]
            if lettre != attendu and not proches:  # a crossing within the series' error is a tie
                erreurs.append('lettre r%d %r attendu %r' % (r, lettre, attendu))
            prec = (r, dec)

    # Rising, setting and twilight.
    def passage(corps, lat, montant, horizon, centre, lon='0', fin=86400, depart=0):
        o = ephem.Observer(); o.lat = str(lat); o.lon = lon; o.pressure = 0; o.elevation = 0
        o.horizon = horizon; o.date = instant(depart)
        try:
            t = (o.next_rising if montant else o.next_setting)(corps, use_center=centre)
        except (ephem.AlwaysUpError, ephem.NeverUpError):
            return None
        s = (t - base) * 86400
        return s if s <= fin else None

    def hauteur(corps, lat, s):
        o = ephem.Observer(); o.lat = str(lat); o.lon = '0'; o.pressure = 0; o.elevation = 0
        o.date = instant(s); corps.compute(o)
        return math.degrees(corps.alt) + math.degrees(corps.radius) + 34 / 60

    for r in range(1, 34):
        if r not in LATS:
            continue
        lat = LATS[r]
        evs = [(15, ephem.Sun(), True, '-0:34', False, 'lever'), (18, ephem.Sun(), False, '-0:34', False, 'coucher'),
               (14, ephem.Sun(), True, '-6', True, 'aube'), (19, ephem.Sun(), False, '-6', True, 'crepuscule'),
               (21, ephem.Moon(), True, '-0:34', False, 'lever Lune'), (23, ephem.Moon(), False, '-0:34', False, 'coucher Lune')]
        for k, corps, montant, hor, centre, nom in evs:
            t = c(24 * r + k)
            fin = 86737 if 'Lune' in nom else 86400
            ref = passage(corps, lat, montant, hor, centre, fin=fin)
            if re.fullmatch(HEURE, t):
                if ref is not None:
                    # The printed minute is the event's rounded to the nearest minute: 30 s, plus
                    # the program's event instants against PyEphem's on these pages (Sun 0.06 s,
                    # Moon 0.39 s at 60° N), with a tenth of a second to spare.
                    borne = 30.5 if 'Lune' in nom else 30.1
                    note('heures ' + nom, abs(heure(t) - ref), borne, '%d° %s' % (lat, t))
            else:
                etiquettes = {'lever': ('S.S.H.', 'S.A.H.'), 'coucher': ('S.S.H.', 'S.A.H.'), 'aube': ('A.T.N.',),
                              'crepuscule': ('C.T.N.',), 'lever Lune': (' L.S.H.', ' L.A.H.'),
                              'coucher Lune': (' P.D.C.',)}[nom]
                if t not in etiquettes:
                    erreurs.append('etiquette %s %d: %r' % (nom, lat, t))
                if nom in ('lever', 'coucher', 'lever Lune'):
                    # The side where the body stays: before a rising, at 0 h; after a setting
                    # that does not come, at 24 h (on the first day of midnight sun the Sun is
                    # below at 0 h, rises and stays above).
                    fin_jour = 86400 if nom == 'coucher' else 0
                    dessus = hauteur(ephem.Sun() if 'Lune' not in nom else ephem.Moon(), lat, fin_jour) >= 0
                    if t.strip() != (etiquettes[0] if not dessus else etiquettes[1]).strip():
                        erreurs.append('au-dessus %s %d: %r' % (nom, lat, t))
                if ref is not None and 120 < ref < fin - 120:
                    erreurs.append('%s %d: absent de la page, PyEphem %.0f s' % (nom, lat, ref))
            if nom in ('lever', 'coucher'):
                a = c(24 * r + (16 if nom == 'lever' else 17))
                if ref is None or not re.fullmatch(HEURE, t):
                    if a != '  -  ':
                        erreurs.append('azimut absent %d %r' % (lat, a))
                else:
                    forme(r'\d{3}|  \d{2}|  \d', a, 'azimut')
                    o = ephem.Observer(); o.lat = str(lat); o.lon = '0'; o.pressure = 0; o.date = instant(ref)
                    s_ = ephem.Sun(); s_.compute(o)
                    note('azimuts', abs(int(a) - math.degrees(s_.az)), 1.0, '%d°' % lat)
            if 'Lune' in nom:
                v = c(24 * r + k + 1)
                if not re.fullmatch(HEURE, t):
                    if v != '    -   ':
                        erreurs.append('variation absente %d %r' % (lat, v))
                else:
                    forme(r'\d{2},\d|  \d,\d| -\d,\d|-\d{2},\d', v, 'variation')
                    # The same event 10° W, counted in its local time (UT - 40 min).
                    ref10 = passage(ephem.Moon(), lat, montant, hor, centre, lon='-10', fin=10 ** 6,
                                    depart=heure(t) + 2400 - 3 * 3600)
                    if ref10 is not None and ref is not None:
                        note('variation 10° W', abs(dixiemes(v) - (ref10 - 2400 - ref) / 60), 0.4, '%d° %s' % (lat, v))

    # Footers.
    sol = ephem.Sun(); sol.compute(instant(43200))
    m821 = re.fullmatch(r'1/2 Diam\.=(\d\d,\d)   d=(\d,\d)', c(821))
    if not m821:
        erreurs.append('pied Soleil %r' % c(821))
    else:
        note('Soleil 1/2 diam', abs(dixiemes(m821.group(1)) - math.degrees(sol.radius) * 60), 0.15, '')
        note('Soleil d', abs(dixiemes(m821.group(2)) - abs(geo(ephem.Sun(), 86400)[1] - geo(ephem.Sun(), 0)[1]) * 60 / 24), 0.1, '')
    lun = ephem.Moon(); lun.compute(instant(43200))
    m820 = re.fullmatch(r'1/2 Diam\.=(\d\d,\d)        Âge=(\d\d,\d|  \d,\d) j        (NL|PQ|PL|DQ)', c(820))
    if not m820:
        erreurs.append('pied Lune %r' % c(820))
    else:
        note('Lune 1/2 diam', abs(dixiemes(m820.group(1)) - math.degrees(lun.radius) * 60), 0.3, '')
        # The age is truncated to the tenth below; PyEphem's new moon is within a minute.
        age = base - ephem.previous_new_moon(base)
        note('Lune age', abs(dixiemes(m820.group(2)) + 0.05 - age), 0.05 + 0.001, '')
        phases = {'NL': ephem.previous_new_moon(base), 'PQ': ephem.previous_first_quarter_moon(base),
                  'PL': ephem.previous_full_moon(base), 'DQ': ephem.previous_last_quarter_moon(base)}
        if max(phases, key=lambda p: phases[p]) != m820.group(3):
            erreurs.append('phase %s' % m820.group(3))

    # First point of Aries and planets.
    planetes = [ephem.Venus, ephem.Mars, ephem.Jupiter, ephem.Saturn]
    bornes = [0.1, 0.1, 0.1, 0.1]  # the printed tenth, the full theories' seconds and PyEphem's
    for q in range(0, 29):
        if q % 7 == 6:
            if c(1000 + 15 * q) != '   ':
                erreurs.append('separateur planetes %d' % q)
            continue
        h = q - q // 7
        if c(1000 + 15 * q) != '%02d' % h:
            erreurs.append('heure planetes %d' % q)
        forme(ANGLE_HORAIRE, c(1000 + 15 * q + 1), 'Aries')
        note('Point vernal', ecart_angle(angle(c(1000 + 15 * q + 1)), math.degrees(gast(3600 * h))), 0.08, q)
        for p, cls in enumerate(planetes):
            g, dd = geo(cls(), 3600 * h)
            forme(ANGLE_HORAIRE, c(1000 + 15 * q + 2 + 3 * p), 'planete')
            forme(DECL, c(1000 + 15 * q + 4 + 3 * p), 'planete')
            note(cls.__name__ + ' AHvo', ecart_angle(angle(c(1000 + 15 * q + 2 + 3 * p)), g), bornes[p], q)
            note(cls.__name__ + ' Dec', abs(angle(c(1000 + 15 * q + 4 + 3 * p)) - abs(dd)) * 60, bornes[p], q)
    for p, cls in enumerate(planetes):
        g0, d0 = geo(cls(), 0)
        g24, d24 = geo(cls(), 86400)
        dv = ((g24 - g0 + 180) % 360 - 180) * 60 / 24
        dd = abs(d24 - d0) * 60 / 24
        m = re.fullmatch(r'v=(\+| -|-)(\d,\d)              d=(\d,\d)', c(1451 + 4 * p))
        if not m or (m.group(1) == ' -' and p != 0) or (m.group(1) == '-' and p == 0):
            erreurs.append('v/d %r' % c(1451 + 4 * p))
            continue
        v = float(m.group(2).replace(',', '.')) * (1 if m.group(1) == '+' else -1)
        note('planetes v', abs(v - dv), 0.15, cls.__name__)
        note('planetes d', abs(dixiemes(m.group(3)) - dd), 0.15, cls.__name__)
        if c(1452 + 4 * p) != m.group(3):
            erreurs.append('d seul %r' % c(1452 + 4 * p))
        forme(r'(\+| -|  )\d,\d', c(1453 + 4 * p), 'magnitude')
        b = cls(); b.compute(instant(43200))
        mag = dixiemes(c(1453 + 4 * p).replace(' -', '-'))
        # The printed tenth (0.05) and PyEphem's geometry (its distances and phase angle move the
        # magnitude by under 0.01).
        note('planetes magnitude', abs(mag - mallama_hilton(b)), 0.06, cls.__name__)
        hp = 8.794 / b.earth_distance / 60
        note('planetes HP', abs(dixiemes(c(1454 + 4 * p)) - hp), 0.06, cls.__name__)

for f in sys.argv[1:]:
    verifie(f)
for nom in sorted(pires):
    print('%-22s %.3f' % (nom, pires[nom]))
for e in erreurs:
    print('ERREUR', e)
sys.exit(1 if erreurs else 0)
