#include "annuelle/fenetres/pages_phases.h"

#include "commun/fenetres/dessin_page.h"

using plateforme::Surface;

namespace {

std::string TitreAnnee(const ContextePage& c) { return TitrePhasesLune(c.d.Annee - 1); }
std::string NomMois(const ContextePage& c) { return NomMoisPhases(c.Indice(0)); }
int Libelle(const ContextePage& c) { return CellulePhase(c.Indice(0), c.Indice(1)); }
int Heure(const ContextePage& c) { return CelluleHeurePhase(c.Indice(0), c.Indice(1)); }
std::filesystem::path ImagePhase(const ContextePage& c) {
  return CheminImagePhase(CodeImagePhaseDe(c.d, c.Indice(0), c.Indice(1)));
}

// Heights from the table top y0, in pitches p: month m's row from y0 + p/2 + 3p (m - 1).
NombrePage Y(double pas) { return Somme("y0", 1, "p", pas); }

PageDessin FaitPage() {
  PageDessin p;
  auto& e = p.elements;
  e.push_back(Titre(Fonction(TitreAnnee)));

  // Shaded bands over the odd months.
  RepetitionPage bandes;
  bandes.debut = Borne(0);
  bandes.fin = Borne(5);
  bandes.pasY = Fois(6, "p");
  e.push_back(Bloc(bandes, {Plein(Col("gauche"), Y(0.5), Col("droite"), Y(3.5),
                                  CouleurRole(CouleurTrame))}));

  // The rules: the top of the first row, the bottom of each, the two sides.
  e.push_back(Reinitialise());
  e.push_back(Trait(Col("gauche"), Y(0.5), Col("droite"), Y(0.5)).Plume(PlumePage::Regle));
  RepetitionPage rangees;
  rangees.debut = Borne(1);
  rangees.fin = Borne(12);
  rangees.pasY = Fois(3, "p");
  e.push_back(Bloc(rangees, {Trait(Col("gauche"), Y(3.5), Col("droite"), Y(3.5))
                                 .Plume(PlumePage::Regle)}));
  for (const char* cote : {"gauche", "droite"})
    e.push_back(Trait(Col(cote), Col("hautLignes"), Col(cote), Y(36.5)).Plume(PlumePage::Regle));

  // The months: the name, then each phase up to the first empty label: its label, its time and
  // its picture (c, the row's middle, at y0 + 1.5 p).
  e.push_back(Reinitialise());
  RepetitionPage phases;
  phases.debut = Borne(1);
  phases.fin = Borne(5);
  phases.pasX = Abs(2070);
  phases.arret = true;
  phases.celluleArret = CelIndexee(Libelle);
  const NombrePage xPhase = Col("x0", 1250);
  const NombrePage xTexte = Col("x0", 1800);
  e.push_back(Bloc(
      rangees,
      {Texte(Fonction(NomMois), Col("x0"), Y(1)).Gras(),
       Bloc(phases, {Texte(CelIndexee(Libelle), xTexte, Y(1)), Texte(CelIndexee(Heure), xTexte, Y(2)),
                     Image(ImagePhase, xPhase, Col("yImage"), Fois(2, "p"), Fois(2, "p"))})}));
  return p;
}

}  // namespace

const PageDessin& PagePhases() {
  static const PageDessin p = FaitPage();
  return p;
}

GeometriePage GeometriePhases(const MisePagePhases& m) {
  GeometriePage g;
  g.support = m.imprimee ? SupportPage::Papier : SupportPage::Ecran;
  g.Fixe("x0", m.x0)
      .Fixe("p", m.p)
      .Fixe("y0", m.y0)
      .Fixe("droite", m.droite)
      .Fixe("gauche", m.gaucheTrame)
      .Fixe("hautLignes", m.hautLignes)
      // The pictures' top: the row's middle less decalageImage pitches.
      .Fixe("yImage", m.y0 + (1.5 - m.decalageImage) * m.p);
  g.regleTitre = m.imprimee ? RegleTitre::Centre : RegleTitre::ParCaracteres;
  g.titre = m.imprimee ? m.largeurTitre : m.x0 + 6132;
  g.texte = CouleurRole(CouleurTexte);
  // Rules in the text colour on screen, black on paper.
  g.trait = m.imprimee ? CouleurFixe(plateforme::Noir) : CouleurRole(CouleurTexte);
  g.efface = false;  // the window clears its picture
  return g;
}

void DessinePagePhases(Surface& s, const Définitions& d, const MisePagePhases& m, double echelle) {
  ArgumentsPage a;
  a.echelle = echelle;
  DessinePage(s, d, PagePhases(), GeometriePhases(m), a);
}
