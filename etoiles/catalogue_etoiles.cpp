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

std::string SansBlancs(std::string_view t) {
  const auto debut = t.find_first_not_of(' ');
  if (debut == std::string_view::npos) return {};
  const auto fin = t.find_last_not_of(' ');
  return std::string(t.substr(debut, fin - debut + 1));
}

// The stars the cells can take: NombreEtoiles, at most 282.
int EtoilesTraitees(const Définitions& d) {
  const int n = d.NombreEtoiles;
  return n < 0 ? 0 : (n > CapaciteEtoiles ? CapaciteEtoiles : n);
}

}  // namespace

std::string TexteNumeroEtoile(int n) { return TexteEntierAligne(n, 3); }  // two blanks a missing digit

std::string TexteAscensionDroiteEtoile(double ascensionDroite) {
  const float heures = static_cast<float>(ascensionDroite / 15.0);
  const float h = std::trunc(heures);
  const Sexagesimal a =
      Retenue(static_cast<int64_t>(h), rt::EnEntier(rt::Arrondi((heures - h) * 60.0f)), 60);
  const int64_t H = a.unites % 24;  // 23 h 59,7 min is 0 h 00
  return (H < 10 ? "  " : "") + std::to_string(H) + " " + DeuxChiffres(a.parties);
}

std::string TexteMagnitude(float magnitude) {
  const int64_t V = rt::EnEntier(10.0 * std::fabs(static_cast<double>(magnitude)));
  const std::string signe = V == 0 ? "  " : (magnitude > 0 ? "+" : " -");
  return signe + TexteUneDecimale(V);
}

int DegresAngleHoraireSideral(double ascensionDroite) {
  return static_cast<int>(std::trunc(360.0 - ascensionDroite));
}

std::string TexteDegresAngleHoraire(int degres) { return TexteEntierAligne(degres, 3); }

int DegresDeclinaison(double declinaison) {
  return static_cast<int>(std::trunc(std::fabs(declinaison)));
}

std::string TexteDegresDeclinaison(double declinaison) {
  const int D = DegresDeclinaison(declinaison);
  return std::string(declinaison > 0 ? "N" : "S") + "  " + (D < 10 ? "  " : "") + std::to_string(D);
}

int64_t DixiemesDepuisDegre(double valeur, int degre) {
  return rt::EnEntier(600.0 * (valeur - degre));
}

int64_t DixiemesAngleHoraire(double ascensionDroite, int degres) {
  // Within half a turn of the printed degree: a star near 0 h of right ascension whose hour
  // angle passes 360 stays counted from its degree.
  double ecart = (360.0 - ascensionDroite) - degres;
  if (ecart > 180.0) ecart -= 360.0;
  if (ecart < -180.0) ecart += 360.0;
  return rt::EnEntier(600.0 * ecart);
}

std::string TexteMinutesDepuisDegre(int64_t dixiemes) {
  if (dixiemes < 0) return "-" + TexteUneDecimale(-dixiemes);
  return TexteMinutesDixiemes(dixiemes);
}

std::string TexteMinutesDeclinaison(double declinaison, int degres) {
  return std::string(declinaison >= 0 ? "+" : "-") +
         TexteMinutesDepuisDegre(DixiemesDepuisDegre(std::fabs(declinaison), degres));
}

std::string TitreCatalogueEtoiles(int annee) { return "ETOILES " + rt::TexteEntier(annee); }

EtatFichierEtoiles VerifieFichierEtoiles() {
  // Through the record reader: a FIFO, a device or an oversized file is never read.
  const auto octets = plateforme::LitFichier(plateforme::CheminInstalle(CheminFichierEtoiles),
                                             TailleMaximaleFichierEtoiles);
  if (!octets || octets->size() / TailleEnregistrementEtoile == 0)
    return EtatFichierEtoiles::AbsentOuVide;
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
             " étoiles : le catalogue ne peut en contenir davantage.";
    case EtatFichierEtoiles::Correct:
      break;
  }
  return {};
}

bool CalculeCatalogueEtoiles(Définitions& d, const std::function<void(int)>& progression) {
  const int N = EtoilesTraitees(d);
  bool complet = true;
  std::vector<bool> lue(static_cast<std::size_t>(N) + 1, false);

  d.CellulesTexte.Efface();
  d.CellulesTexte[catalogue::CelluleTitre] = TitreCatalogueEtoiles(d.Annee);

  // Identification.
  for (int n = 1; n <= N; ++n) {
    d.NumeroEtoile = static_cast<int16_t>(n);
    if (!LitEtoile(d)) {
      complet = false;
      continue;
    }
    lue[static_cast<std::size_t>(n)] = true;
    const std::string code = SansBlancs(d.CodeEtoile);
    d.CellulesTexte[Cellule(n, champ::Numero)] = TexteNumeroEtoile(n);
    d.TravailTexte1 = code;
    LettreGrecqueSymbole(d);
    d.CellulesTexte[Cellule(n, champ::Lettre)] = d.TravailTexte1;
    d.CellulesTexte[Cellule(n, champ::ChiffreCode)] =
        !code.empty() && code[0] >= '1' && code[0] <= '9' ? code.substr(0, 1) : "";
    d.CellulesTexte[Cellule(n, champ::Constellation)] = SansBlancs(d.ConstellationEtoile);
    d.CellulesTexte[Cellule(n, champ::Nom)] = SansBlancs(d.NomEtoile);
    d.CellulesTexte[Cellule(n, champ::Magnitude)] = TexteMagnitude(d.Magnitude);
  }

  // The degrees printed for 1 January, from which every later date's minutes are counted.
  std::vector<int> degresAngleHoraire(static_cast<std::size_t>(N) + 1, 0);
  std::vector<int> degresDeclinaison(static_cast<std::size_t>(N) + 1, 0);

  d.Heure = catalogue::HeureDates;
  d.Minute = 0;
  d.Seconde = 0;
  for (int k = 1; k <= catalogue::NombreDates; ++k) {
    d.Mois = static_cast<int16_t>(catalogue::Dates[k - 1].mois);
    d.Jour = static_cast<int16_t>(catalogue::Dates[k - 1].jour);
    CalculeJourJulien(d);
    CalculeDeltaT(d);
    CalculeSiecleJulien(d);
    CalculeSoleil(d);
    for (int n = 1; n <= N; ++n) {
      if (!lue[static_cast<std::size_t>(n)]) continue;
      d.NumeroEtoile = static_cast<int16_t>(n);
      if (!LitEtoile(d)) {  // the file changed under us: leave the star's later dates empty
        complet = false;
        lue[static_cast<std::size_t>(n)] = false;
        continue;
      }
      CalculeEtoile(d);
      const auto i = static_cast<std::size_t>(n);
      if (k == 1) {
        degresAngleHoraire[i] = DegresAngleHoraireSideral(d.AscensionDroite);
        degresDeclinaison[i] = DegresDeclinaison(d.Declinaison);
        d.CellulesTexte[Cellule(n, champ::AscensionDroite)] = TexteAscensionDroiteEtoile(d.AscensionDroite);
        d.CellulesTexte[Cellule(n, champ::DegresAngleHoraire)] = TexteDegresAngleHoraire(degresAngleHoraire[i]);
        d.CellulesTexte[Cellule(n, champ::DegresDeclinaison)] = TexteDegresDeclinaison(d.Declinaison);
      }
      d.CellulesTexte[CelluleMinutesAngleHoraire(n, k)] =
          TexteMinutesDepuisDegre(DixiemesAngleHoraire(d.AscensionDroite, degresAngleHoraire[i]));
      d.CellulesTexte[CelluleMinutesDeclinaison(n, k)] =
          TexteMinutesDeclinaison(d.Declinaison, degresDeclinaison[i]);
    }
    if (progression) progression(d.Mois);
  }
  return complet;
}

bool CalculeListesEtoiles(Définitions& d, const std::function<void(int)>& progression) {
  const int N = EtoilesTraitees(d);
  bool complet = true;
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
    if (progression) progression(n);
  }
  return complet;
}
