// The text items that the sights' worksheets share, as page-engine items: a label, a value, the
// box of an hour, and the rows that several sheets print alike (the data of the sight, the hour
// lines, the head of the true altitude, the G lines, L ± D and the polar angle). Their styles
// and value boxes are the page engine's (TexteFeuille, CadreFeuille); each is placed on the
// worksheet geometry of commun/page.h (GeometrieFeuilleVisee: columns XL, XM, XH, XS, XV, XR,
// XRS, XRV and the line grid), so one row serves the screen and the paper.
// Pure C++: no Qt.
#pragma once

#include <vector>

#include "commun/page.h"

// A label (a literal) and a value (a cell, regular) at a named column on a line of the grid, in
// the worksheets' styles (TexteFeuille, commun/page.h).
ElementPage Libelle(const char* texte, const char* colonne, double ligne, StyleFeuille style);
ElementPage Valeur(int cellule, const char* colonne, double ligne);
// The small box of an hour field (XM, 1000 wide, 10 twips shorter); the other boxes are
// CadreFeuille's (1060 a value, 3500 the date and the body, 1300 the time).
ElementPage BoiteHeure(double ligne);

// Appends `ajout` to `elements`.
void Ajoute(std::vector<ElementPage>& elements, std::vector<ElementPage> ajout);

// The labels of the data of the sight, lines 0, 3, 6 and 9, the left half then the right half:
// "Date :", "Latitude estimée :", "Longitude estimée :", `astre` ("Bord observé :", "Astre
// observé :"); "Heure :", "Hauteur de l'œil :", "Collimation :", "Hauteur instrumentale :".
std::vector<ElementPage> LibellesDonneesVisee(const char* astre);
// Their values but the collimation's (each sheet writes that one its own way): cells 2, 3, 4
// and 102 at XV, 101, 5 and 7 at XRV.
std::vector<ElementPage> ValeursDonneesVisee();

// A line of the hour angle or of the declination at a tabulated time: `libelle` ("AHvo pour",
// "D pour", "Corr. pour") at XL, then the cell `cellule` followed by " :" in bold at `colonne`
// (XH for the whole hour, XM for the minutes and seconds).
std::vector<ElementPage> LigneHeure(const char* libelle, int cellule, const char* colonne,
                                    double ligne);

// The head of the hour angle, left half, lines 12 to 19: `calcul` ("Calcul de AHvg") bold
// underlined on line 12 and "(Éphémérides quotidiennes)" below; `pour` ("AHvo pour") with the
// whole hour (cell 14) on line 15 and "(heure ronde de T.U.)" 45 twips under line 16; "Corr. pour"
// with the minutes and seconds (cell 17) and its "+" on line 18, and the note `interpolation`
// 45 twips under line 19.
std::vector<ElementPage> LibellesTeteAngleHoraire(const char* calcul, const char* pour,
                                                  const char* interpolation);

// The labels of the declination, left half: "Calcul de la déclinaison :" at `ligne`, its note
// below; "D pour" with the whole hour (cell 14) at + 3 and "(heures rondes de T.U.)" `basHeures`
// twips under + 4; "d = " at + 6; "Corr. pour " with the minutes and seconds (cell 17) at + 9,
// then `notes` (NotesCorrectionDeclinaison); "Déclinaison :" at + 12.
std::vector<ElementPage> LibellesDeclinaison(double ligne, double basHeures,
                                             std::vector<ElementPage> notes);
// The two notes of the correction for d: "(Tables d'interpolation ou" `bas1` twips under `ligne`,
// "interpolation à vue)" `bas2` twips under the next line.
std::vector<ElementPage> NotesCorrectionDeclinaison(double ligne, double bas1, double bas2);

// The head of the true altitude, right half: "Calcul de la hauteur vraie :" at `ligne`, the note
// `note` below, "Hauteur instrumentale :" at + 3, "Collimation :" with its underlined "+" at + 6,
// "Hauteur observée :" at + 9.
std::vector<ElementPage> LibellesHauteurObservee(double ligne, const char* note);

// The labels of the G lines, left half: "- G si Ouest :" and its "-" at `ligneOuest`,
// "+ G si Est :" and its "+" at `ligneEst`.
std::vector<ElementPage> LibellesLignesG(double ligneOuest, double ligneEst);
// Their values on a filled sheet: the part `tranche` of the estimated longitude of cell
// `longitude` (or its slot), on the west line when LongitudeEstimee >= 0 and on the east line
// otherwise, only while the solution is shown, and only where `remplie` holds (the filled
// member). By default the text without its last two characters, " W" or " E", the hemisphere
// that the line names: on the Sun's sheet, whose longitude has two more blanks in front, a cut
// at 11 characters would drop the minutes of 3° 06' W. The star's sheet cuts at 11 characters,
// which keeps every digit of its longitude text.
std::vector<ElementPage> ValeursLignesG(double ligneOuest, double ligneEst, int longitude,
                                        const ConditionPage& remplie,
                                        Tranche tranche = SansDerniers(2));

// "Calcul de L +/- D :" at `ligne` (right half), "Latitude :" at + 3, "Déclinaison :" with its
// underlined "+" at + 6, "L", "+" and "D :" at + 9, the two rules at + 11 and + 12.
std::vector<ElementPage> LibellesLatitudeMoinsDeclinaison(double ligne);
// Their values from the latitude's line `ligneLatitude` (the heading's + 3): the declination's
// placeholder (cell 19) where `vierge` holds, otherwise the estimated latitude of cell 3 from
// its character `debutLatitude` (the degrees, the minutes and the hemisphere, without the
// leading blanks); cell 19 at + 3, cell 107 (L ± D) at + 6.
std::vector<ElementPage> ValeursLatitudeMoinsDeclinaison(double ligneLatitude,
                                                         const ConditionPage& vierge,
                                                         int debutLatitude);

// The polar angle. Left half from `ligneGauche`: "Calcul de l'angle au pôle (P) :" and the two
// rules with `angle` ("AHvg", "AHag"). Right half, lines 51, 54 and 57: "360° :", `angle`
// followed by " :" with its "-", "Angle au Pôle :".
std::vector<ElementPage> LibellesAngleAuPoleGauche(double ligneGauche, const char* angle);
std::vector<ElementPage> LibellesAngleAuPoleDroite(const char* angle);
// Where the subtraction from 360° is written: on the blank sheets and in the statement, where
// it is the form to fill; in the solution on the filled sheet (`remplie`) only when the hour
// angle is above 180° as printed (`auDelaDe180`; by default AngleHoraireLocalExercice to the
// tenth). Below, P is the hour angle and the rows of 360° and of the hour angle stay empty in
// their boxes.
ConditionPage SoustractionAngleAuPole(const ConditionPage& remplie);
ConditionPage SoustractionAngleAuPole(const ConditionPage& remplie, ConditionPage auDelaDe180);
// The same with its values: 360° read "359° 60'" and the hour angle (cell 106) where
// SoustractionAngleAuPole(remplie) holds, P (cell 108).
std::vector<ElementPage> AngleAuPoleDroite(const char* angle, const ConditionPage& remplie);
// The boxes of the date and the body (3500 wide) and of the time (1300 wide).
std::vector<ElementPage> CadresDonneesVisee();
