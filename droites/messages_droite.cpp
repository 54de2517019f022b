/*
 * Builds the sight exercises' message boxes. Fixed boxes are built once, as function-local
 * statics, and returned by reference. Boxes whose text depends on the caller are built fresh and
 * returned by value. Every text is three paragraphs joined by Paragraphes. The refusal boxes share
 * one title and the same closing paragraph asking for the data again. Each no-argument overload is
 * built through its paragraph-taking twin, so the two forms differ only in that first paragraph.
 */
#include "droites/messages_droite.h"

#include <string>

namespace {

// Puts CR, LF, LF between paragraphs and nothing after the last: "a", "b", "c" gives
// "a\r\n\nb\r\n\nc". An empty paragraph still keeps both of its separators.
std::string Paragraphes(const std::string& a, const std::string& b, const std::string& c) {
  return a + "\r\n\n" + b + "\r\n\n" + c;
}

constexpr const char* TitreAberrant = "POINT ASTRO ABERRANT";
constexpr const char* ReprendreDonnees = "     Veuillez reprendre les données du point.";

}  // namespace

const MessageDroite& MessageCasParticulierDieumegard() {
  // Built on the first call and kept for the program's life, so the reference callers hold stays
  // valid. Its context 49 is fixed, so ContexteAideDans opens 49 in any exercise.
  static const MessageDroite m{
      "CAS PARTICULIER D'UTILISATION DES TABLES DE DIEUMEGARD",
      Paragraphes("     L'angle horaire local est compris entre 90° et 270°\u00A0!",
                  "     Nous sommes dans un cas particulier rarement observé.",
                  "     La valeur donnée par la table 1 de Dieumegard doit être corrigée. On "
                  "prendra pour les calculs x - 2, où x est la valeur lue dans la table. On voit "
                  "que cette valeur est négative."),
      16448, 49};
  return m;
}

const MessageDroite& MessageCulmination() {
  // ContexteAideExercice lets the window showing the box substitute the exercise's own help page.
  static const MessageDroite m{
      TitreAberrant,
      Paragraphes(
          "     L'astre observé est à sa culmination\u00A0!",
          "     Les Tables de Dieumegard ne peuvent être utilisées dans ce cas. En effet la "
          "Table 1 ne donne pas de solution pour AHao = 0°.",
          "     Il faut ici calculer une latitude méridienne."),
      48, ContexteAideExercice};
  return m;
}

// Each call builds a new box around the caller's paragraph; the second and third paragraphs are
// fixed.
MessageDroite MessageAstreSousHorizon(const std::string& premierParagraphe) {
  return {TitreAberrant,
          Paragraphes(premierParagraphe, "     Ce qui rend votre observation impossible.",
                      ReprendreDonnees),
          48, ContexteAideExercice};
}

MessageDroite MessageHauteurInsuffisante(const std::string& premierParagraphe) {
  return {TitreAberrant,
          Paragraphes(premierParagraphe, "     Ce qui rend votre observation imprécise.",
                      ReprendreDonnees),
          48, ContexteAideExercice};
}

const MessageDroite& MessageAstreSousHorizon() {
  // Initialized once, on first use, through the overload above, so its text matches a caller-built
  // box with this paragraph.
  static const MessageDroite m = MessageAstreSousHorizon("     L'astre relevé est sous l'horizon\u00A0!");
  return m;
}

const MessageDroite& MessageHauteurInsuffisante() {
  static const MessageDroite m =
      MessageHauteurInsuffisante("     L'astre relevé est à moins de 7° au-dessus de l'horizon\u00A0!");
  return m;
}

// Unlike the two above, the caller supplies the middle paragraph here; the header defaults it to
// the Sun's wording.
MessageDroite MessagePointInvraisemblable(const std::string& deuxiemeParagraphe) {
  return {TitreAberrant,
          Paragraphes("     Les données saisies sont peu vraisemblables\u00A0!", deuxiemeParagraphe,
                      ReprendreDonnees),
          48, ContexteAideExercice};
}

const MessageDroite& MessageEtoileIlisible() {
  // This box does not use the exercise's help: it always carries context 42.
  static const MessageDroite m{
      "Fichier introuvable",
      Paragraphes("     L'étoile de l'exercice ne peut pas être lue dans le fichier "
                  "«\u00A0Etoiles.dat\u00A0».",
                  "     Ce fichier des étoiles est introuvable, incomplet ou illisible.",
                  "     Réinstallez le programme pour retrouver ce fichier."),
      48, 42};
  return m;
}
