#include "annuelle/fenetres/pages_phases.h"

#include <algorithm>

#include "plateforme/enregistrements.h"
#include "annuelle/phases_lune.h"
#include "plateforme/runtime.h"

using plateforme::Surface;

namespace {

void Reinitialise(Surface& s, const MisePagePhases& m) { plateforme::ReinitialisePolice(s, m.imprimee); }

void Ecrit(Surface& s, double x, double y, const std::string& texte) {
  s.CurrentX = x;
  s.CurrentY = y;
  s.Print(QString::fromStdString(texte));
}

int32_t Couleur(const Définitions& d, int role) { return d.CouleursInterface[role]; }

}  // namespace

std::string CodeImagePhase(const std::string& libelle, const std::string& precedent) {
  const std::string debut = libelle.substr(0, 4);
  if (debut == "N.L.") return "00";
  if (debut == "P.Q.") return "07";
  if (debut == "P.L.") return "14";
  if (debut == "D.Q.") return "21";
  return precedent;
}

std::filesystem::path CheminImagePhase(const std::string& code) {
  return plateforme::CheminInstalle("\\Images et fichiers Pack 1\\Lune" + code + ".bmp");
}

void DessinePagePhases(Surface& s, Définitions& d, const MisePagePhases& m, double echelle) {
  const double p = m.p, x0 = m.x0, y0 = m.y0;
  const int32_t texte = Couleur(d, CouleurTexte);
  s.ForeColor = texte;
  Reinitialise(s, m);

  // Title: the chosen year, which the computation left one below Annee.
  const QString titre = QString::fromStdString(TitrePhasesLune(d.Annee - 1));
  s.FontBold = true;
  s.FontSize = 10;
  s.CurrentX = m.imprimee ? (m.largeurTitre - s.TextWidth(titre)) / 2
                          : x0 + 6132 - 73 * titre.size();
  s.CurrentY = 0;
  s.Print(titre);

  // Shaded bands over the odd months.
  auto hautRangee = [&](int mois) { return y0 + p / 2 + 3 * p * (mois - 1); };
  for (int mois = 1; mois <= 11; mois += 2)
    s.BoxFilled(m.gaucheTrame, hautRangee(mois), m.droite, hautRangee(mois + 1),
                Couleur(d, CouleurTrame));

  // Rules.
  Reinitialise(s, m);
  s.DrawWidth = m.imprimee ? std::max(1, static_cast<int>(rt::Arrondi(3 * echelle))) : 1;
  s.Line(m.gaucheTrame, hautRangee(1), m.droite, hautRangee(1), texte);
  for (int mois = 1; mois <= 12; ++mois)
    s.Line(m.gaucheTrame, hautRangee(mois + 1), m.droite, hautRangee(mois + 1), texte);
  s.Line(m.gaucheTrame, m.hautLignes, m.gaucheTrame, hautRangee(13), texte);
  s.Line(m.droite, m.hautLignes, m.droite, hautRangee(13), texte);

  // Months, phases, pictures.
  Reinitialise(s, m);
  for (int mois = 1; mois <= 12; ++mois) {
    const double c = y0 + 1.5 * p + 3 * p * (mois - 1);
    s.FontBold = true;
    Ecrit(s, x0, c - p / 2, NomMoisPhases(mois));
    s.FontBold = false;
    for (int n = 1; n <= 5; ++n) {
      const std::string libelle = d.CellulesTexte[6 * mois + n];
      if (libelle.empty()) break;
      d.CellulesTexte[900] = CodeImagePhase(libelle, d.CellulesTexte[900]);
      const double x = x0 + 1250 + 2070 * (n - 1);
      Ecrit(s, x + 550, c - p / 2, libelle);
      Ecrit(s, x + 550, c + p / 2, d.CellulesTexte[6 * mois + n + 72]);
      d.CheminImage = CheminImagePhase(d.CellulesTexte[900]).string();
      try {
        s.PaintPicture(std::filesystem::path(d.CheminImage), x, c - m.decalageImage * p, 2 * p,
                       2 * p);
      } catch (const plateforme::ErreurImage&) {
        if (m.imprimee) throw;  // the print frame reports it and abandons the run
        // On screen the page goes on without the picture.
      }
    }
  }
}
