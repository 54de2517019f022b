#include "etoiles/fenetres/pages_catalogue.h"

#include <algorithm>
#include <numeric>

#include "commun/fenetres/dessin_page.h"
#include "etoiles/cellules_catalogue.h"
#include "plateforme/surface.h"

using catalogue::Cellule;
namespace champ = catalogue;

namespace {

// The sum of the first n column widths.
double Largeurs(int n) {
  return std::accumulate(LargeursColonnesCatalogue, LargeursColonnesCatalogue + n, 0.0);
}

// x from the text origin X0.
NombrePage X(double x) { return Col("X0", x); }

// ---------------------------------------------------------------------------------------------
// Tests of a row (the star is the index of the outer block, the date that of the inner one).

// The declination degrees of 1 January have one digit ("S    5"): they stand 100 further right.
bool UnChiffre(const ContextePage& c) {
  const std::string& t = c.d.CellulesTexte[Cellule(c.Indice(0), champ::DegresDeclinaison)];
  return t.size() >= 2 && t[t.size() - 2] == ' ';
}

// The sign of a date's declination disagrees with the hemisphere of 1 January: the star has
// crossed the equator since, and those minutes are bold.
bool AFranchiEquateur(const ContextePage& c) {
  const int n = c.Indice(0);
  const std::string& degres = c.d.CellulesTexte[Cellule(n, champ::DegresDeclinaison)];
  const std::string& minutes =
      c.d.CellulesTexte[catalogue::CelluleMinutesDeclinaison(n, c.Indice(1) + 1)];
  if (degres.empty() || minutes.empty()) return false;
  return (degres[0] == 'N' && minutes[0] == '-') || (degres[0] == 'S' && minutes[0] == '+');
}

// A date whose value lies in another degree than that of 1 January: its cell holds that degree
// before the minutes ("314 00,8", "+10 00,3"), drawn smaller to stay within its column.
bool AvecDegre(const std::string& minutes) { return minutes.find(' ') != std::string::npos; }
bool AngleHoraireAvecDegre(const ContextePage& c) {
  return AvecDegre(
      c.d.CellulesTexte[catalogue::CelluleMinutesAngleHoraire(c.Indice(0), c.Indice(1) + 1)]);
}
bool DeclinaisonAvecDegre(const ContextePage& c) {
  return AvecDegre(
      c.d.CellulesTexte[catalogue::CelluleMinutesDeclinaison(c.Indice(0), c.Indice(1) + 1)]);
}

// ---------------------------------------------------------------------------------------------

void Entetes(std::vector<ElementPage>& e, VueCatalogue vue) {
  TextePage titre = CelFixe(catalogue::CelluleTitre);
  titre.majuscules = true;
  e.push_back(Titre(titre));

  e.push_back(Reinitialise());
  if (vue == VueCatalogue::AscensionsVerses)
    e.push_back(Texte(Lit("ASCENSION VERSE"), X(8520), Col("yVue")).Gras());
  else
    e.push_back(Texte(Lit("DÉCLINAISON"), Somme("X0", 1, "xDeclinaison", 1), Col("yVue")).Gras());

  e.push_back(Reinitialise());
  e.push_back(Texte(Lit("ASCENSION"), X(800), Col("yAscension")));
  e.push_back(Texte(Lit("N°"), X(200), Col("yNumero")));
  e.push_back(Texte(Lit("CONSTELLATION"), X(2150), Col("yNumero")));
  e.push_back(Texte(Lit("NOM"), X(4350), Col("yNumero")));
  e.push_back(Texte(Lit("MAGNITUDE"), X(5700), Col("yNumero")));
  e.push_back(Texte(Lit("DROITE"), X(940), Col("yDroite")));

  // "1er" over the first six dates, "31" over the last.
  RepetitionPage premiers;
  premiers.debut = Borne(0);
  premiers.fin = Borne(5);
  premiers.pasX = Col("pasDate");
  e.push_back(Bloc(premiers, {Texte(Lit("1"), X(7790), Col("yDroite")),
                              Texte(Lit("er"), X(7885), Col("yDroite", -60)).Taille(4)}));
  e.push_back(Texte(Lit("31"), X(11400), Col("yDroite")));
  const std::pair<const char*, double> mois[] = {
      {"janv.", 7725},  {"mars", 8325},  {"mai", 8945},  {"juill.", 9560},
      {"sept.", 10125}, {"nov.", 10745}, {"déc.", 11345}};
  for (const auto& [texte, x] : mois) e.push_back(Texte(Lit(texte), X(x), Col("yMois")));

  // The units.
  e.push_back(Texte(Lit("h"), Somme("X0", 1, "xHeures", 1), Col("yUnites")).Police("Arial", 7));
  e.push_back(
      Texte(Lit("m"), Somme("X0", 1, "xHeures", 1, 250), Col("yUnites")).Police("Arial", 7));
  e.push_back(Reinitialise());
  e.push_back(Texte(Lit("°"), Somme("X0", 1, "xDegre", 1), Col("yUnites", 25)).Taille(12));
  RepetitionPage dates;
  dates.debut = Borne(0);
  dates.fin = Borne(catalogue::NombreDates - 1);
  dates.pasX = Col("pasDate");
  e.push_back(Bloc(dates, {Texte(Lit("'"), X(7895), Col("yUnites", 20)).Taille(12)}));
}

// The items of a star's row, at the first row's y (the block moves them).
std::vector<ElementPage> Rangee(VueCatalogue vue) {
  std::vector<ElementPage> r;
  const NombrePage y = Col("yRangee");
  r.push_back(Reinitialise());
  r.push_back(Texte(Cel(champ::Numero), X(95), y));
  r.push_back(Texte(Cel(champ::AscensionDroite), X(950), y).Gras());
  r.push_back(
      Texte(Cel(champ::Lettre), X(2250), Somme("yRangee", 1, "dyLettre", 1)).Police("Symbol", 9));
  r.push_back(
      Texte(Cel(champ::ChiffreCode), Somme("X0", 1, "dxChiffre", 1, 2250), Col("yRangee", 50))
          .Police("Arial", 7));
  r.push_back(Reinitialise());
  r.push_back(Texte(Cel(champ::Constellation), X(2470), y));
  // The name within its column, 40 twips short of the column's rule at 5500.
  r.push_back(Texte(Cel(champ::Nom), Somme("X0", 1, "xNom", 1), y)
                  .Gras()
                  .Boite(Somme("X0", -1, "xNom", -1, 5500 - 40)));
  r.push_back(Texte(Cel(champ::Magnitude), Somme("X0", 1, "xMagnitude", 1), y));

  RepetitionPage dates;
  dates.debut = Borne(0);
  dates.fin = Borne(catalogue::NombreDates - 1);
  dates.pasX = Col("pasDate");
  dates.pasCellule = 1;
  // The minutes, or a date's own degree and minutes: smaller, from nearer the column's rule.
  const NombrePage xMinutes = Somme("X0", 1, "xMinutes", 1);
  const NombrePage xDegreEtMinutes = Somme("X0", 1, "xMinutes", 1, -DecalageDegreEtMinutes);
  if (vue == VueCatalogue::AscensionsVerses) {
    r.push_back(Texte(Cel(champ::DegresAngleHoraire), Somme("X0", 1, "xDegresAV", 1), y).Gras());
    const TextePage minutes = Cel(champ::MinutesAngleHoraire);
    r.push_back(Bloc(dates, {Texte(minutes, xMinutes, y).Si(Non(SiFonction(AngleHoraireAvecDegre))),
                             Texte(minutes, xDegreEtMinutes, y)
                                 .Taille(TailleDegreEtMinutes)
                                 .Si(SiFonction(AngleHoraireAvecDegre))}));
  } else {
    r.push_back(Texte(Cel(champ::DegresDeclinaison, Premiers(1)), X(7000), y).Gras());
    r.push_back(Texte(Cel(champ::DegresDeclinaison, Derniers(2)), X(7240), y)
                    .Gras()
                    .Si(Non(SiFonction(UnChiffre))));
    r.push_back(Texte(Cel(champ::DegresDeclinaison, Derniers(1)), X(7340), y)
                    .Gras()
                    .Si(SiFonction(UnChiffre)));
    // The sign is not drawn: all but the first character.
    const TextePage minutes = Cel(champ::MinutesDeclinaison, Depuis(2));
    const ConditionPage avecDegre = SiFonction(DeclinaisonAvecDegre);
    const ConditionPage franchi = SiFonction(AFranchiEquateur);
    r.push_back(Bloc(
        dates,
        {Texte(minutes, xMinutes, y).Si(Et({Non(franchi), Non(avecDegre)})),
         Texte(minutes, xMinutes, y).Gras().Si(Et({franchi, Non(avecDegre)})),
         Texte(minutes, xDegreEtMinutes, y)
             .Taille(TailleDegreEtMinutes)
             .Si(Et({Non(franchi), avecDegre})),
         Texte(minutes, xDegreEtMinutes, y)
             .Taille(TailleDegreEtMinutes)
             .Gras()
             .Si(Et({franchi, avecDegre}))}));
  }
  return r;
}

// The rules, in black, absolute x.
void Regles(std::vector<ElementPage>& e) {
  e.push_back(Reinitialise());
  auto regle = [](NombrePage x1, NombrePage y1, NombrePage x2, NombrePage y2) {
    return Trait(x1, y1, x2, y2).Plume(PlumePage::Regle);
  };
  e.push_back(regle(Abs(1), Col("yHaut"), Col("xDroite"), Col("yHaut")));
  e.push_back(regle(Abs(6920), Col("yRegleVue"), Col("xDroite"), Col("yRegleVue")));
  e.push_back(regle(Abs(1), Col("yEntete"), Col("xDroite"), Col("yEntete")));
  e.push_back(regle(Abs(1), Col("yBas"), Col("xDroite"), Col("yBas")));
  // The columns: number, right ascension, letter and constellation, name, magnitude, degrees.
  for (const double x : {1, 600, 1970, 3710, 5500, 6920})
    e.push_back(regle(Abs(x), Col("yHaut"), Abs(x), Col("yBas")));
  e.push_back(regle(Col("xDroite"), Col("yHaut"), Col("xDroite"), Col("yBas")));
  // Between the minute columns, from the rule under the title word.
  RepetitionPage dates;
  dates.debut = Borne(0);
  dates.fin = Borne(catalogue::NombreDates - 1);
  dates.pasX = Col("pasDate");
  e.push_back(Bloc(dates, {regle(Abs(7620), Col("yRegleVue"), Abs(7620), Col("yBas"))}));
}

PageDessin FaitPage(VueCatalogue vue) {
  PageDessin p;
  auto& e = p.elements;
  e.push_back(Reinitialise());
  Entetes(e, vue);

  // The rows: stars premiere to derniere (the page's arguments 0 and 1); on paper an empty row
  // after every five.
  RepetitionPage ecran;
  ecran.debut = BorneArgument(0);
  ecran.fin = BorneArgument(1);
  ecran.pasY = Col("p");
  ecran.pasCellule = catalogue::CellulesParEtoile;
  RepetitionPage papier = ecran;
  papier.groupe = 5;
  e.push_back(Bloc(ecran, Rangee(vue)).Si(SurEcran()));
  e.push_back(Bloc(papier, Rangee(vue)).Si(SurPapier()));

  Regles(e);
  return p;
}

}  // namespace

void FixeLargeursColonnes(Définitions& d) {
  float* largeurs[8] = {&d.LargeurColonne1, &d.LargeurColonne2, &d.LargeurColonne3,
                        &d.LargeurColonne4, &d.LargeurColonne5, &d.LargeurColonne6,
                        &d.LargeurColonne7, &d.LargeurColonne8};
  for (int k = 0; k < 8; ++k) *largeurs[k] = LargeursColonnesCatalogue[k];
}

const PageDessin& PageCatalogue(VueCatalogue vue) {
  static const PageDessin av = FaitPage(VueCatalogue::AscensionsVerses);
  static const PageDessin dec = FaitPage(VueCatalogue::Declinaisons);
  return vue == VueCatalogue::AscensionsVerses ? av : dec;
}

GeometriePage GeometrieCatalogue(VueCatalogue vue, SupportPage support, int premiere,
                                 int derniere) {
  const bool papier = support == SupportPage::Papier;
  const bool av = vue == VueCatalogue::AscensionsVerses;
  GeometriePage g;
  g.support = support;
  g.Fixe("X0", papier && av ? 0 : 40)
      .Fixe("pasDate", LargeursColonnesCatalogue[7])
      .Fixe("xMinutes", Largeurs(7))  // 7720 from X0
      .Fixe("xMagnitude", Largeurs(5) + 950)
      .Fixe("xNom", Largeurs(4) + 1100)
      .Fixe("xDeclinaison", papier ? 8770 : 8790)
      .Fixe("xHeures", papier ? 1150 : 1180)
      .Fixe("xDegre", av ? (papier ? 7365 : 7320) : 7395)
      .Fixe("xDegresAV", papier ? 7100 : Largeurs(6))
      .Fixe("dyLettre", papier ? -40 : 0)
      .Fixe("dxChiffre", papier ? 115 : 130)
      .Fixe("yVue", papier ? 900 : 500)
      .Fixe("yAscension", papier ? 1420 : 900)
      .Fixe("yNumero", papier ? 1680 : 1100)
      .Fixe("yDroite", papier ? 1940 : 1300)
      .Fixe("yMois", papier ? 2400 : 1640)
      .Fixe("yUnites", papier ? 2780 : 1960)
      .Fixe("p", papier ? 260 : 200)
      .Fixe("yHaut", papier ? 750 : 380)
      .Fixe("yRegleVue", papier ? 1290 : 800)
      .Fixe("yEntete", papier ? 2720 : 1900)
      .Fixe("xDroite", papier ? LargeurPageCatalogue : 12000);
  // Row i (from 1) at yEntete + p (i + its groups of five before it on paper).
  g.Fixe("yRangee", g.Valeur("yEntete") + g.Valeur("p"));
  double bas = 7800;  // on screen, whatever the number of rows
  if (papier) {
    const int lignes = std::max(0, derniere - premiere + 1);
    // Without rows: 390 below the unit marks.
    bas = (lignes > 0 ? 2720 + 260.0 * (lignes + (lignes - 1) / 5) : 2800) + 390;
  }
  g.Fixe("yBas", bas);
  g.regleTitre = papier ? RegleTitre::Centre : RegleTitre::ParCaracteres;
  g.titre = papier ? LargeurPageCatalogue : 6132;
  g.texte = papier ? CouleurFixe(plateforme::Noir) : CouleurCourante();
  g.trait = CouleurFixe(plateforme::Noir);
  g.efface = !papier;
  return g;
}

void DessinePageCatalogue(plateforme::Surface& s, const Définitions& d, VueCatalogue vue,
                          SupportPage support, int page, double echelle) {
  const int parPage = support == SupportPage::Papier ? catalogue::EtoilesParPageImprimee
                                                     : catalogue::EtoilesParPageEcran;
  const int nombre = std::clamp<int>(d.NombreEtoiles, 0, catalogue::CapaciteEtoiles);
  const int premiere = catalogue::PremiereEtoilePage(page, parPage);
  const int derniere = catalogue::DerniereEtoilePage(page, parPage, nombre);
  ArgumentsPage a;
  a.arguments = {premiere, derniere, 0};
  a.echelle = echelle;
  DessinePage(s, d, PageCatalogue(vue), GeometrieCatalogue(vue, support, premiere, derniere), a);
}
