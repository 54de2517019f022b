// The one block of program-wide variables. Every value passed between two procedures, between a
// window and a computation, or between two windows lives here. Widths are those of the stored
// and printed results: single precision is `float` and is stored to at every step that says so.
// Every variable starts at zero or empty.
#pragma once

#include <cstdint>
#include <string>

#include "astronomie/tableaux.h"

// A flag holds -1 for true and 0 for false.
using Drapeau = int16_t;
inline constexpr Drapeau VRAI = -1;
inline constexpr Drapeau FAUX = 0;

// Roles of the colour table.
enum CouleurRole : int {
  CouleurFond = 1,
  CouleurTexte = 2,
  CouleurBordure = 3,
  CouleurLegende = 4,
  CouleurChamp = 5,
  CouleurPage = 6,
  CouleurFondProgression = 7,
  CouleurProgression = 8,
  CouleurTrame = 9,
  CouleurZoneImprimable = 10,
  CouleurNonVisible = 11,
};

// About 250 kB (the text cells): allocate it on the heap (std::make_unique), never on the stack.
struct Définitions {
  // Date and time fields.
  int16_t Annee = 0;
  int16_t Mois = 0;
  int16_t Jour = 0;
  float Heure = 0;
  int32_t Minute = 0;
  int32_t Seconde = 0;

  // Julian day and time scales.
  double JourJulien = 0;
  double SiecleJulien = 0;
  double DeltaT = 0;  // TT - UT, minutes
  float AnneeDecimale = 0;
  float ValeurInterpolee = 0;
  Tableau<float, 1, 100> AnneesDeltaT;
  Tableau<float, 1, 100> ValeursDeltaT;
  double JourJulienMemorise = 0;
  double SiecleJulienMemorise = 0;
  double TempsSideralZeroHeure = 0;
  double TempsSideralGreenwich = 0;
  double Obliquite = 0;
  double NutationLongitude = 0;
  double NutationObliquite = 0;
  Drapeau CorrectionsTTAJour = FAUX;

  // Date texts.
  std::string DateTexte;
  std::string JourTexte;
  std::string HeureTexte;

  // Days and months of the documents and dialogs.
  double JourJulienAffiche = 0;
  double JourDebutCalcul = 0;
  double JourFinCalcul = 0;
  Drapeau CalendrierValide = FAUX;
  Drapeau AnneeValidee = FAUX;
  float HeureConservee = 0;
  int32_t MinuteConservee = 0;
  float SecondeConservee = 0;
  int16_t MoisAffiche = 0;
  int16_t NombreJoursMois = 0;
  int16_t MoisEcranPassages = 0;
  int16_t MoisImprimé = 0;
  int16_t AnnéePhases = 0;
  int16_t PremierMoisAffiché = 0;
  float NumeroLunaison = 0;

  // Observer and body selection.
  float LatitudeObservateur = 0;   // radians, north +
  float LongitudeObservateur = 0;  // radians, west +
  float HauteurObservateur = 0;    // metres
  std::string NomPlanete;

  // Results and working quantities of the body procedures.
  double AscensionDroite = 0;
  double Declinaison = 0;
  double AngleHoraireGreenwich = 0;
  double AngleHoraireLocal = 0;
  double HauteurGeocentrique = 0;
  double HauteurObservee = 0;
  float HauteurLeverCoucher = 0;
  float HauteurCrepuscule = 0;
  double Azimut = 0;
  double AzimutGeocentrique = 0;
  float DemiDiametre = 0;
  float Parallaxe = 0;
  float Magnitude = 0;
  float Phase = 0;
  float AgeLune = 0;
  float Refraction = 0;
  float Depression = 0;
  float RhoCosPhi = 0;
  float RhoSinPhi = 0;
  double LongitudeEcliptique = 0;
  double LatitudeEcliptique = 0;
  double LongitudeSoleil = 0;
  double RayonVecteurSoleil = 0;
  double LongitudeMoyenneSoleil = 0;
  double AnomalieMoyenneSoleil = 0;
  double LongitudeMoyenneLune = 0;
  double AnomalieMoyenneLune = 0;
  double NoeudLune = 0;

  // Star record.
  int16_t NumeroEtoile = 0;
  int16_t NombreEtoiles = 0;
  std::string CodeEtoile;
  std::string ConstellationEtoile;
  std::string NomEtoile;
  double MouvementPropreAD = 0;
  double MouvementPropreDec = 0;

  // Text cells, colours and pictures.
  Tableau<std::string, 0, 6510> CellulesTexte;
  Tableau<int32_t, 1, 11> CouleursInterface;
  std::string CheminImage;

  // Print settings (fields of the print-settings record).
  Drapeau ImprimanteConfiguree = FAUX;
  int32_t HauteurPage = 0;
  int32_t LargeurPage = 0;
  int16_t CodeFormatPapier = 0;
  int16_t OrientationPapier = 0;
  int16_t CodeQualiteImpression = 0;
  Drapeau RectoVerso = FAUX;
  int16_t NumeroImprimante = 0;
  float MargeGauche = 0;
  float MargeDroite = 0;
  float MargeEnTete = 0;
  float MargePiedDePage = 0;

  // Print job and title page.
  float EchelleImpression = 0;
  float LargeurDessin = 0;
  float HauteurDessin = 0;
  float OrigineDessinX = 0;
  float OrigineDessinY = 0;
  Drapeau ImpressionAbandonnee = FAUX;
  // Set with ImpressionAbandonnee: the run stopped on a cause that is not the printer's (a
  // picture, the PDF file), and the printing window stays open.
  Drapeau AbandonCauseNommee = FAUX;
  Drapeau MiseEnPageDepuisMenu = FAUX;
  float MargeGaucheTitre = 0;
  std::string TitreDocument;
  std::string LigneGarde1;
  std::string LigneGarde2;
  std::string LigneGarde3;

  // Windows, dialogs and documents.
  Drapeau BullesAideActives = FAUX;
  int16_t ContexteAideCourant = 0;
  Drapeau SaisieValidee = FAUX;
  Drapeau PremiereActivation = FAUX;
  Drapeau PageDeGardeTerminee = FAUX;
  int16_t PageAffichee = 0;
  int16_t PageImprimee = 0;
  float MinuteMemorisee = 0;
  int16_t DecalageVertical = 0;
  int16_t ArgumentDebutPage = 0;
  int16_t RouteEcran = 0;
  int16_t RouteImpression = 0;
  int16_t RouteCalculee = 0;
  int16_t TableAMoitie = 0;
  int16_t NumeroCarte = 0;
  float AscensionDroiteMoyenne = 0;
  float DistancePolaireMoyenne = 0;
  std::string ModeCatalogue;
  std::string ConstellationSuivante;
  int16_t NombrePagesCatalogue = 0;
  int16_t PageCatalogue = 0;
  int16_t DecalageClassementNom = 0;
  int16_t NombreEtoilesParNom = 0;
  int16_t NombreEtoilesParConstellation = 0;
  float LargeurColonne1 = 0;
  float LargeurColonne2 = 0;
  float LargeurColonne3 = 0;
  float LargeurColonne4 = 0;
  float LargeurColonne5 = 0;
  float LargeurColonne6 = 0;
  float LargeurColonne7 = 0;
  float LargeurColonne8 = 0;
  // The star catalogue's print run and page sizes: the printed page of each list and of the
  // catalogue, apart from the page on screen; the stars of a screen and of a printed page.
  int16_t DecalageClassementNomImpression = 0;
  std::string ConstellationSuivanteImpression;
  int16_t PageCatalogueImprimee = 0;
  int16_t EtoilesParPage = 0;
  int16_t EtoilesParPageImprimee = 0;
  float DecalageSousColonne1 = 0;
  float DecalageSousColonne2 = 0;
  double SinusAngleHorairePrecedent = 0;
  int32_t NombreReperes = 0;
  int16_t IndiceRepere = 0;
  TableauDynamique<std::string> AbreviationRepere;
  TableauDynamique<double> AscensionDroiteRepere;
  TableauDynamique<double> DeclinaisonRepere;
  Drapeau SensEvenement = FAUX;
  int16_t SignePrecedent = 0;
  float DeclinaisonReference = 0;
  float AngleHoraireReference = 0;
  int32_t SecondeDebutAffinage = 0;
  int16_t EnregistrementSelectionne = 0;
  int16_t IndiceEnregistrement = 0;

  // Exercise record and hand-over.
  float LatitudeEstimee = 0;
  float LongitudeEstimee = 0;
  float LatitudeArrivee = 0;
  float LongitudeArrivee = 0;
  float Collimation = 0;
  float HauteurOeil = 0;
  int16_t BordObserve = 0;
  int16_t EtoileExercice = 0;
  int16_t ModeHauteur = 0;
  float HauteurInstrumentaleSaisie = 0;
  int16_t ClassementEtoiles = 0;
  int16_t PlaneteExercice = 0;
  double DateHeureExercice = 0;
  float HauteurInstrumentaleExercice = 0;
  float HauteurInstrumentaleAleatoire = 0;
  float HauteurInstrumentaleInitiale = 0;

  // Sight reduction, corrections and plot.
  double AngleHoraireLocalExercice = 0;
  double DeclinaisonExercice = 0;
  double DeclinaisonMemorisee = 0;
  double AngleAuPole = 0;
  float LatitudeMoinsDeclinaison = 0;
  float LatitudeMoinsDeclinaisonMinutes = 0;
  int16_t CasLatitude = 0;
  double TempsPassageGreenwich = 0;  // UT of the Sun's passage at Greenwich, as an angle (degrees)
  double HeureMeridienne = 0;        // UT of the passage at the estimated longitude (degrees)
  float Intercept = 0;
  float AzimutVrai = 0;
  int16_t QuadrantAzimut = 0;
  int16_t SigneIntercept = 0;
  Drapeau CasParticulierDieumegard = FAUX;
  Drapeau ModeSolution = FAUX;
  Drapeau PointAberrant = FAUX;
  Drapeau PointVraisemblable = FAUX;
  Drapeau HauteurSuffisante = FAUX;
  Drapeau AstreAuDessusHorizon = FAUX;
  float ParallaxeEnHauteur = 0;
  float DiametreLune = 0;
  float SecondeCorrectionLune = 0;
  float EchelleLatitude = 0;
  float EchelleLongitude = 0;
  float MargeCarte = 0;
  float GraduationLatitude = 0;
  float GraduationLongitude = 0;
  int16_t IndiceLigneLatitude = 0;
  float IndiceLigneLongitude = 0;
  int16_t PasGraduation = 0;

  // Scratch variables: any procedure may use them between two of its own statements.
  double TravailDouble1 = 0, TravailDouble2 = 0, TravailDouble3 = 0;
  double TravailDouble4 = 0, TravailDouble5 = 0, TravailDouble6 = 0;
  float TravailSimple1 = 0, TravailSimple2 = 0, TravailSimple3 = 0, TravailSimple4 = 0;
  float TravailSimple5 = 0, TravailSimple6 = 0, TravailSimple7 = 0;
  int16_t TravailEntier1 = 0, TravailEntier2 = 0, TravailEntier3 = 0, TravailEntier4 = 0,
          TravailEntier5 = 0;
  std::string TravailTexte1, TravailTexte2, TravailTexte3, TravailTexte4;
  double TravailAzimut = 0;
};

// Fills the colour table, entries 1 to 11, with the interface colours, each packed as
// r + 256 g + 65536 b (plateforme::RGB), the value the drawing surfaces take.
void InitialiseCouleurs(Définitions& d);

// The red, green and blue of a colour-table value.
inline int RougeDe(int32_t c) { return c & 0xFF; }
inline int VertDe(int32_t c) { return (c >> 8) & 0xFF; }
inline int BleuDe(int32_t c) { return (c >> 16) & 0xFF; }
