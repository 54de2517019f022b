// Messages of the sight exercises, as data: the window that shows them builds its box from the
// title, the text, the style and the help context (the help file is the program's own).
// Pure C++: no Qt.
#pragma once

#include <functional>
#include <string>

// The help context of a box whose page is that of the exercise that shows it: each exercise's
// page says why it refuses a sight. The exercise window names its own context in its place.
inline constexpr int ContexteAideExercice = -1;

struct MessageDroite {
  std::string titre;
  std::string texte;  // paragraphs joined by CR, LF, LF
  int style = 48;     // message-box style code: buttons + icon (+ 16384: a Help button)
  int contexteAide = ContexteAideExercice;

  // Style 16448: OK, the information icon and Help; style 48: OK and the exclamation icon.
  bool BoutonAide() const { return (style & 16384) != 0; }
  bool IconeInformation() const { return (style & 0x70) == 64; }
  bool IconeExclamation() const { return (style & 0x70) == 48; }
};

// The help context the box opens in an exercise whose own is `contexteExercice`.
inline int ContexteAideDans(const MessageDroite& m, int contexteExercice) {
  return m.contexteAide == ContexteAideExercice ? contexteExercice : m.contexteAide;
}

// How a computation shows a message and waits for it to be closed. An empty function shows
// nothing (the computation goes on the same).
using AfficheMessageDroite = std::function<void(const MessageDroite&)>;

// The special case of Dieumegard's Table 1 (local hour angle between 90° and 270°), shown in
// solution mode: "CAS PARTICULIER D'UTILISATION DES TABLES DE DIEUMEGARD", style 16448, context 49.
const MessageDroite& MessageCasParticulierDieumegard();

// The body at its culmination (the Table 1 has no value): "POINT ASTRO ABERRANT", style 48,
// the exercise's help (ContexteAideExercice).
const MessageDroite& MessageCulmination();

// The refusals of a sight after its solution, shown by the exercise window in this order of
// precedence: below the horizon, under 7°, more than 100 miles. "POINT ASTRO ABERRANT",
// style 48, the exercise's help (ContexteAideExercice).
const MessageDroite& MessageAstreSousHorizon();
const MessageDroite& MessageHauteurInsuffisante();
// The same boxes with a first paragraph of the body's own (the meridian's Sun).
MessageDroite MessageAstreSousHorizon(const std::string& premierParagraphe);
MessageDroite MessageHauteurInsuffisante(const std::string& premierParagraphe);
// Its second paragraph is the body's own: the star's speaks of the line of position.
inline constexpr const char* DeuxiemeParagraphePointInvraisemblableSoleil =
    "     Le point estimé est à plus de 100 milles de la latitude calculée.";
inline constexpr const char* DeuxiemeParagraphePointInvraisemblableEtoile =
    "     Le point estimé est à plus de 100 milles de la droite de hauteur calculée.";
MessageDroite MessagePointInvraisemblable(
    const std::string& deuxiemeParagraphe = DeuxiemeParagraphePointInvraisemblableSoleil);

// The star of the star exercise cannot be read: no star file, a file shorter than the star's
// record, or none at all ("Fichier introuvable", style 48, context 42). The exercise window
// shows it instead of opening.
const MessageDroite& MessageEtoileIlisible();
