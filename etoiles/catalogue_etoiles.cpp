/*
 * Fills the text cells of the yearly star catalogue and of the star lists in d.CellulesTexte.
 * VerifieFichierEtoiles counts whole records in the star file, and MessageFichierEtoiles turns a
 * bad count into a message. CalculeCatalogueEtoiles makes two passes. The first reads each star
 * once and writes its identity. The second, for each catalogue date, sets the date in d, runs the
 * calendar and Sun calculations, then rereads and computes every star read so far. Every step
 * reads and writes fields of the shared Définitions, so each must be set before the call that uses
 * it. The degrees of the first date are kept per star, so later dates print only minutes while the
 * degrees stay the same.
 */
#include "etoiles/catalogue_etoiles.h"

#include <cmath>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include "astronomie/calendrier.h"
#include "astronomie/delta_t.h"
#include "astronomie/etoiles.h"
#include "astronomie/noms_etoiles.h"
#include "astronomie/position_etoile.h"
#include "astronomie/soleil.h"
#include "commun/textes_nombres.h"
#include "etoiles/cellules_catalogue.h"
#include "plateforme/enregistrements.h"
#include "plateforme/runtime.h"

using catalogue::CapaciteEtoiles;
using catalogue::Cellule;
using catalogue::CelluleMinutesAngleHoraire;
using catalogue::CelluleMinutesDeclinaison;
namespace champ = catalogue;

namespace {

// Strips spaces only, at both ends; an empty or all-blank field gives the empty string.
std::string SansBlancs(std::string_view t) {
  const auto debut = t.find_first_not_of(' ');
  if (debut == std::string_view::npos) return {};
  const auto fin = t.find_last_not_of(' ');
  return std::string(t.substr(debut, fin - debut + 1));
}

// The stars the cells can take: NombreEtoiles, at most 282.
int EtoilesTraitees(const Définitions& d) {
  const int n = d.NombreEtoiles;
  // A negative count gives 0, and the loops over stars then do nothing.
  return n < 0 ? 0 : (n > CapaciteEtoiles ? CapaciteEtoiles : n);
}

}  // namespace

std::string TexteNumeroEtoile(int n) { return TexteEntierAligne(n, 3); }  // two blanks a missing digit

std::string TexteAscensionDroiteEtoile(double ascensionDroite) {
  // The hours are held in float: 37.5° gives 2.5 h, whole hour 2 and 30 minutes, rounded and
  // carried at 60. Two blanks precede a one-digit hour.
  const float heures = static_cast<float>(ascensionDroite / 15.0);
  const float h = std::trunc(heures);
  const Sexagesimal a =
      Retenue(static_cast<int64_t>(h), rt::EnEntier(rt::Arrondi((heures - h) * 60.0f)), 60);
  const int64_t H = a.unites % 24;  // 23 h 59,7 min is 0 h 00
  return (H < 10 ? "  " : "") + std::to_string(H) + " " + DeuxChiffres(a.parties);
}

std::string TexteMagnitude(float magnitude) {
  // The tenths are taken from |magnitude| in double. The sign text is "+", " -", or two blanks
  // when the tenths are 0, so a magnitude that prints as 0,0 carries no sign.
  const int64_t V = rt::EnEntier(10.0 * std::fabs(static_cast<double>(magnitude)));
  return SigneImprime(magnitude, V, "+", " -", "  ") + TexteUneDecimale(V);
}

DegresDixiemes AngleHoraireSideral(double ascensionDroite) {
  // The sidereal hour angle is 360° less the right ascension: 100° gives 260°.
  return DecoupeAngle(360.0 - ascensionDroite, ChampDegres::AngleHoraire);
}

DegresDixiemes DeclinaisonAbsolue(double declinaison) {
  return DecoupeAngle(std::fabs(declinaison), ChampDegres::Declinaison);
}

std::string TexteDegresAngleHoraire(int64_t degres) { return TexteEntierAligne(degres, 3); }

std::string TexteDegresDeclinaison(double declinaison) {
  const DegresDixiemes a = DeclinaisonAbsolue(declinaison);
  const int64_t D = a.degres;
  // The letter is chosen on the printed count 600 × degrees + tenths, so a declination that prints
  // as zero takes N. Two blanks follow, and two more come before a one-digit degree: 5° gives "N
  // 5".
  return std::string(SigneImprime(declinaison, 600 * a.degres + a.dixiemes, "N", "S", "N")) +
         "  " + (D < 10 ? "  " : "") + std::to_string(D);
}

std::string TexteMinutesCatalogue(DegresDixiemes valeur, int64_t degresPremierJanvier) {
  const std::string minutes = TexteMinutesDixiemes(valeur.dixiemes);
  // Only the minutes are written while the degrees equal those of 1 January. Once they differ, the
  // degrees and a blank come first.
  if (valeur.degres == degresPremierJanvier) return minutes;
  return std::to_string(valeur.degres) + " " + minutes;
}

std::string TexteMinutesDeclinaison(double declinaison, int64_t degresPremierJanvier) {
  const DegresDixiemes a = DeclinaisonAbsolue(declinaison);
  // A declination that prints as zero takes "+".
  return std::string(SigneImprime(declinaison, 600 * a.degres + a.dixiemes, "+", "-", "+")) +
         TexteMinutesCatalogue(a, degresPremierJanvier);
}

std::string TitreCatalogueEtoiles(int annee) { return "ÉTOILES " + rt::TexteEntier(annee); }

EtatFichierEtoiles VerifieFichierEtoiles() {
  // Through the record reader: a FIFO, a device or an oversized file is never read.
  const auto octets = plateforme::LitFichier(plateforme::CheminInstalle(CheminFichierEtoiles),
                                             TailleMaximaleFichierEtoiles);
  // The record count is the integer quotient of size by record size. A file shorter than one
  // record counts as empty, and the bytes of a trailing partial record are ignored.
  if (!octets || octets->size() / TailleEnregistrementEtoile == 0)
    return EtatFichierEtoiles::AbsentOuVide;
  // More whole records than CapaciteEtoiles is reported here as its own state.
  if (octets->size() / TailleEnregistrementEtoile > static_cast<std::size_t>(CapaciteEtoiles))
    return EtatFichierEtoiles::TropDEtoiles;
  return EtatFichierEtoiles::Correct;
}

std::string MessageFichierEtoiles(EtatFichierEtoiles etat) {
  switch (etat) {
    case EtatFichierEtoiles::AbsentOuVide:
      return "     Le fichier des étoiles est introuvable ou vide.";
    case EtatFichierEtoiles::TropDEtoiles:
      return "     Le fichier des étoiles contient plus de " + std::to_string(CapaciteEtoiles) +
             " étoiles\u00A0: le catalogue ne peut en contenir davantage.";
    case EtatFichierEtoiles::Correct:
      break;
  }
  // Correct, and any value outside the enumeration, give the empty text.
  return {};
}

bool CalculeCatalogueEtoiles(Définitions& d, const std::function<void(int)>& progression) {
  const int N = EtoilesTraitees(d);
  // Any star that cannot be read, in either pass, turns this to false; the other stars are still
  // written.
  bool complet = true;
  // Indexed by star number 1 to N; slot 0 is unused.
  std::vector<bool> lue(static_cast<std::size_t>(N) + 1, false);

  d.CellulesTexte.Efface();
  d.CellulesTexte[catalogue::CelluleTitre] = TitreCatalogueEtoiles(d.Annee);

  // Identification. The star file is read once for all the stars of a pass.
  const auto fichier = OuvreFichierEtoiles();
  for (int n = 1; n <= N; ++n) {
    // LitEtoile receives only d and the file, so the star number must be set in d first.
    d.NumeroEtoile = static_cast<int16_t>(n);
    if (!LitEtoile(d, fichier ? &*fichier : nullptr)) {
      complet = false;
      continue;
    }
    lue[static_cast<std::size_t>(n)] = true;
    const std::string code = SansBlancs(d.CodeEtoile);
    d.CellulesTexte[Cellule(n, champ::Numero)] = TexteNumeroEtoile(n);
    // LettreGrecqueSymbole works on d.TravailTexte1: the code is put there and the result is read
    // back.
    d.TravailTexte1 = code;
    LettreGrecqueSymbole(d);
    d.CellulesTexte[Cellule(n, champ::Lettre)] = d.TravailTexte1;
    // Only a first character from 1 to 9 is kept: a code beginning with "2" gives "2", a code
    // beginning with a letter gives the empty text.
    d.CellulesTexte[Cellule(n, champ::ChiffreCode)] =
        !code.empty() && code[0] >= '1' && code[0] <= '9' ? code.substr(0, 1) : "";
    d.CellulesTexte[Cellule(n, champ::Constellation)] = SansBlancs(d.ConstellationEtoile);
    d.CellulesTexte[Cellule(n, champ::Nom)] = SansBlancs(d.NomEtoile);
    d.CellulesTexte[Cellule(n, champ::Magnitude)] = TexteMagnitude(d.Magnitude);
  }

  // The degrees printed for 1 January, from which every later date's minutes are counted.
  std::vector<int64_t> degresAngleHoraire(static_cast<std::size_t>(N) + 1, 0);
  std::vector<int64_t> degresDeclinaison(static_cast<std::size_t>(N) + 1, 0);

  // The time is the same for every date; only the month and day change in the loop.
  d.Heure = catalogue::HeureDates;
  d.Minute = 0;
  d.Seconde = 0;
  for (int k = 1; k <= catalogue::NombreDates; ++k) {
    d.Mois = static_cast<int16_t>(catalogue::Dates[k - 1].mois);
    d.Jour = static_cast<int16_t>(catalogue::Dates[k - 1].jour);
    // These four calculations run on d in this order for each date, before any star of that date
    // is computed.
    CalculeJourJulien(d);
    CalculeDeltaT(d);
    CalculeSiecleJulien(d);
    CalculeSoleil(d);
    // The file is reopened at each date. A star that no longer reads is dropped for the remaining
    // dates.
    const auto fichierDate = OuvreFichierEtoiles();
    for (int n = 1; n <= N; ++n) {
      // Stars unread in the first pass, or dropped at an earlier date, are skipped, so their later
      // cells stay empty.
      if (!lue[static_cast<std::size_t>(n)]) continue;
      d.NumeroEtoile = static_cast<int16_t>(n);
      // The file changed under us: leave the star's later dates empty.
      if (!LitEtoile(d, fichierDate ? &*fichierDate : nullptr)) {
        complet = false;
        lue[static_cast<std::size_t>(n)] = false;
        continue;
      }
      CalculeEtoile(d);
      const auto i = static_cast<std::size_t>(n);
      const DegresDixiemes angleHoraire = AngleHoraireSideral(d.AscensionDroite);
      // The first date fixes each star's reference degrees and writes the cells printed only once.
      if (k == 1) {
        degresAngleHoraire[i] = angleHoraire.degres;
        degresDeclinaison[i] = DeclinaisonAbsolue(d.Declinaison).degres;
        d.CellulesTexte[Cellule(n, champ::AscensionDroite)] = TexteAscensionDroiteEtoile(d.AscensionDroite);
        d.CellulesTexte[Cellule(n, champ::DegresAngleHoraire)] = TexteDegresAngleHoraire(degresAngleHoraire[i]);
        d.CellulesTexte[Cellule(n, champ::DegresDeclinaison)] = TexteDegresDeclinaison(d.Declinaison);
      }
      // Each date's minutes are counted against the 1 January degrees of the same star.
      d.CellulesTexte[CelluleMinutesAngleHoraire(n, k)] =
          TexteMinutesCatalogue(angleHoraire, degresAngleHoraire[i]);
      d.CellulesTexte[CelluleMinutesDeclinaison(n, k)] =
          TexteMinutesDeclinaison(d.Declinaison, degresDeclinaison[i]);
    }
    // Progress is reported with the month just written, not the date's index.
    if (progression) progression(d.Mois);
  }
  return complet;
}

bool CalculeListesEtoiles(Définitions& d, const std::function<void(int)>& progression) {
  const int N = EtoilesTraitees(d);
  bool complet = true;
  // Stars are read without a shared file. The letter cell takes the whole trimmed code rather than
  // the symbol, and no cells are cleared first.
  for (int n = 1; n <= N; ++n) {
    d.NumeroEtoile = static_cast<int16_t>(n);
    if (LitEtoile(d)) {
      d.CellulesTexte[Cellule(n, champ::Numero)] = TexteNumeroEtoile(n);
      d.CellulesTexte[Cellule(n, champ::Lettre)] = SansBlancs(d.CodeEtoile);
      d.CellulesTexte[Cellule(n, champ::Constellation)] = SansBlancs(d.ConstellationEtoile);
      d.CellulesTexte[Cellule(n, champ::Nom)] = SansBlancs(d.NomEtoile);
    } else {
      complet = false;
    }
    // Called for every star, whether it was read or not.
    if (progression) progression(n);
  }
  return complet;
}
