/*
 * Builds the French texts of the program's message boxes as single strings, from fixed sentences
 * and the values each function is given: paths, counts, a date, or a ListeEditeurTT describing the
 * leap-second list. Paragraphs open with a run of blanks and are joined by carriage-return and
 * line-feed runs that differ between boxes, so each function keeps its own separators. The
 * leap-second texts branch on ListeEditeurTT::Modifiable(). When it is true they point to the
 * editor in the main menu. Otherwise they name the file, quote its pourquoi, and add the advice
 * CeQuePeutFaireLUtilisateur picks for its obstacle.
 */
#include "principal/textes.h"

#include <filesystem>

#include "astronomie/calendrier.h"
#include "astronomie/precision_de405.h"
#include "commun/textes_nombres.h"
#include "plateforme/typographie.h"

namespace textes {

namespace {
// Line end placed between the three lines of the precision list in AvertissementPrecision.
const std::string kCRLF = "\r\n";

// Shared by two cases: the read-only installation uses it alone, and the case where no personal
// folder could be made adds a sentence after it.
constexpr const char* kDemandezALInstallateur =
    "Demandez à la personne qui a installé le programme de remplacer ce fichier par une liste à "
    "jour.";

// A folder others may write in, on the way to the user's data folder: mostly the user's own.
constexpr const char* kConseilDossierPeuSur =
    "Retirez aux autres utilisateurs le droit d'écrire dans le dossier nommé (l'aide de ce "
    "message donne les commandes), ou, s'il n'est pas à vous, donnez-vous un dossier personnel à "
    "vous seul\u00A0: le programme garderait alors sa propre copie de la liste, que vous pourriez "
    "mettre à jour.";

// What the user can do about a list the program cannot change, for the cause the text names.
std::string CeQuePeutFaireLUtilisateur(const ListeEditeurTT& liste) {
  // One sentence of advice per obstacle. Aucun breaks out to the empty text at the end, so the
  // warning then adds nothing after the reason.
  switch (liste.obstacle) {
    // When the damaged file is a copy, the installed file is offered as its replacement. The test
    // compares the two paths held in the list.
    case ObstacleListeTT::Endommagee:
      // The installed list serves unless it is the damaged one itself.
      if (liste.chemin == liste.installe)
        return "Réinstallez le programme pour retrouver ce fichier, ou remplacez-le par une "
               "copie complète.";
      // The installed path is shown quoted by plateforme::Guillemets, inside the sentence.
      return "Remplacez-le par le fichier installé avec le programme, " +
             plateforme::Guillemets(liste.installe.string()) + ", ou par une copie complète.";
    case ObstacleListeTT::InstallationEnLectureSeule:
      return kDemandezALInstallateur;
    case ObstacleListeTT::DossierPersonnelNonCree:
      return std::string(kDemandezALInstallateur) +
             " Avec un dossier personnel où vous pouvez écrire, le programme y garderait sa "
             "propre copie de la liste, que vous pourriez mettre à jour.";
    case ObstacleListeTT::SansDossierPersonnel:
      return "Avec un dossier personnel à vous seul, le programme y garderait sa propre copie "
             "de la liste, que vous pourriez mettre à jour.";
    case ObstacleListeTT::DossierPeuSur:
      return kConseilDossierPeuSur;
    case ObstacleListeTT::EcritureRefusee:
      return "Le propriétaire de ce fichier peut le remplacer par une liste à jour, ou permettre "
             "au programme de le modifier.";
    // Only this case gives the command that makes the file writable, because the text addresses
    // the file's own owner.
    case ObstacleListeTT::ProtegeeParLUtilisateur:
      return "Ce fichier est à vous, protégé en écriture\u00A0: rendez-le modifiable "
             "(chmod u+w) pour que le programme le mette à jour, ou remplacez-le vous-même par "
             "une liste à jour.";
    case ObstacleListeTT::Illisible:
      return "Le propriétaire de ce fichier peut le remplacer par une liste à jour, ou permettre "
             "au programme de le lire.";
    case ObstacleListeTT::Aucun:
      break;
  }
  return {};
}

}  // namespace

// Five paragraphs are joined by "\r\n\n": the leap-second explanation, its six-monthly revision,
// the file's state, the request to update, and where the update is made. Only the third and the
// fifth vary.
std::string AvertissementMiseAJourSecondes(const std::optional<std::string>& dateDerniere,
                                           const ListeEditeurTT& liste) {
  const std::string sep = "\r\n\n";
  // With a date, DateDansUnePhrase words it for the sentence. An empty optional gives the fixed
  // sentence about a file with no observation yet.
  const std::string troisieme =
      dateDerniere
          ? "     La dernière mise à jour de ce fichier date du " + DateDansUnePhrase(*dateDerniere) +
                "."
          : std::string("     Ce fichier ne contient encore aucune observation.");
  // In the last paragraph, a changeable list points to the menu entry. Otherwise it gives the
  // quoted path, the list's pourquoi, a full stop, and the advice for its obstacle, which may be
  // empty.
  return "     L'ajustement du temps universel coordonné (U.T.C.) au temps atomique international "
         "(T.A.I.) nécessite une correction par des secondes intercalaires." +
         sep +
         "     Cette correction ne peut être calculée, elle est observée de façon continue par "
         "les astronomes spécialistes de la mesure du temps, au besoin elle est réactualisée "
         "tous les six mois, au 31 décembre ou au 30 juin." +
         sep + troisieme + sep +
         "     Pour une précision optimale du logiciel, veuillez remettre à jour le fichier où "
         "sont stockées les données concernant les secondes intercalaires." +
         sep +
         (liste.Modifiable()
              ? "     Cette mise à jour peut être faite en cliquant sur «\u00A0Secondes "
                "intercalaires\u00A0» dans le menu principal."
              : "     Ce fichier, " + plateforme::Guillemets(liste.chemin.string()) +
                    ", ne peut pas être modifié par le programme\u00A0: " + liste.pourquoi +
                    ". " + CeQuePeutFaireLUtilisateur(liste));
}

namespace {

// A body's figure in the table of the measured precision, « 0,6 »; with its unit, as the first
// figure of a line is written (French puts the plural from 2 on), « 0,3 seconde d'arc ».
std::string Chiffre(CorpsPrecision corps) { return TexteUneDecimale(DixiemesPrecisionDE405(corps)); }
// The unit follows the first figure of a line, singular below 20 tenths: 6 tenths gives "0,6
// seconde d'arc", and 20 tenths gives "2,0 secondes d'arc".
std::string ChiffreEtUnite(CorpsPrecision corps) {
  return Chiffre(corps) +
         (DixiemesPrecisionDE405(corps) < 20 ? " seconde d'arc" : " secondes d'arc");
}

}  // namespace

std::string AvertissementPrecision() {
  // Bodies named together share one figure: the table's test reads each body's figure back
  // from this text.
  using enum CorpsPrecision;
  // The eleven-blank indent sets the three list lines further in than the paragraphs, which open
  // with five blanks.
  const std::string retrait(11, ' ');
  // There are three lines with two bodies each, and only the first figure of a line carries its
  // unit. Every figure comes from DixiemesPrecisionDE405; none is written into the text by hand.
  const std::string liste =
      retrait + "- " + ChiffreEtUnite(PointVernal) + " pour le point vernal et " + Chiffre(Soleil) +
      " pour le Soleil et Vénus" + kCRLF +
      retrait + "- " + ChiffreEtUnite(Saturne) + " pour Saturne et " + Chiffre(Jupiter) +
      " pour Jupiter" + kCRLF +
      retrait + "- " + ChiffreEtUnite(Mars) + " pour Mars et " + Chiffre(Lune) + " pour la Lune";
  // Paragraphs are joined by "\r\n \r\n", "\r \n" and "\r\n\n" exactly as written. The span of
  // years compared with DE405 comes from kPremiereAnneeDE405 and kDerniereAnneeDE405, so the
  // sentence follows those constants.
  return std::string(
             "     Ce programme permet d'éditer des éphémérides avec une précision acceptable pour "
             "la plupart des besoins usuels de la navigation.") +
         "\r\n \r\n" +
         "     Cependant, les résultats obtenus n'ont pas la fiabilité des éphémérides fournies "
         "par les organismes officiels tels que le Bureau des Longitudes, qu'il est obligatoire "
         "d'avoir à bord pour une navigation en première catégorie." +
         "\r \n" +
         "     Les positions sont calculées par des théories complètes (VSOP87 pour le Soleil et "
         "les planètes, ELP 2000-82B pour la Lune), celles des étoiles par les formules de l'UAI "
         "à partir du catalogue Hipparcos." +
         "\r \n" +
         "     Comparés à l'éphéméride JPL DE405 de " + std::to_string(kPremiereAnneeDE405) + " à " +
         std::to_string(kDerniereAnneeDE405) +
         ", les angles horaires et les déclinaisons calculés s'en écartent au plus de\u00A0:" +
         "\r\n\n" + liste + "." + "\r\n\n" +
         "     Ces écarts sont bien inférieurs au dixième de minute d'arc (6 secondes) auquel les "
         "tables sont imprimées\u00A0: l'erreur d'une valeur lue est celle de son arrondi.";
}

// Paragraphs are joined by two carriage returns. Each of the two file paths stands on its own
// four-blank paragraph, after the sentence that announces it.
std::string NoticeModeEmploi(const std::string& dossierProgramme) {
  const std::string sep = "\r\r";
  return std::string(
             "    Cette section du logiciel est destinée à l'impression d'un mode d'emploi des "
             "éphémérides à relier avec la partie permanente.") +
         sep +
         "    Il ne s'agit donc pas du mode d'emploi du programme auquel on accède en appuyant "
         "sur la touche F1." +
         sep +
         "    Le document qui sera imprimé est un fichier Rich Text Format (.rtf) appelé Mode "
         "d'emploi.rtf. On le trouvera dans le répertoire d'installation du programme\u00A0:" +
         sep + "    " + (std::filesystem::path(dossierProgramme) / "Mode d'emploi.rtf").string() +
         sep +
         "    Afin de bénéficier de la souplesse d'un logiciel de traitement de texte "
         "performant, vous pourrez également trouver dans ce même répertoire d'installation un "
         "fichier Word (.doc) appelé Mode d'emploi sous Word.doc, que vous pourrez éditer afin "
         "d'en mieux contrôler la mise en page\u00A0:" +
         sep + "    " +
         (std::filesystem::path(dossierProgramme) / "Mode d'emploi sous Word.doc").string();
}

// Two paragraphs joined by "\r\n\n": a statement that the file is up to date, then a yes-or-no
// question.
std::string QuestionSecondesAJour() {
  return "     Votre fichier de secondes intercalaires est à jour.\r\n\n"
         "     Voulez-vous quand même modifier ce fichier\u00A0?";
}

std::string MentionsLegales() {
  // The first paragraph follows a line break; the others a blank line.
  const char* paragraphes[] = {
      "Veltaris\u00A0: éphémérides, tables de navigation et exercices du point astronomique.",
      "Ce logiciel est fourni tel quel, sans garantie\u00A0; son usage est libre.",
      "Tout quatrième personnage qui se reconnaîtrait ici est prié de rester à quai.",
      "Si par malheur ce logiciel devait être à l'origine d'une quelconque catastrophe "
      "maritime, il est rappelé que la présence à bord des ouvrages officiels, par exemple "
      "ceux édités par le Bureau des Longitudes (on dit IMCCE de nos jours, tout fout le camp) "
      "est en principe obligatoire et que tout capitaine sérieux se doit de contrôler les "
      "documents embarqués, ce qui me dédouane donc de toute responsabilité.",
      "D'autre part je ne vois pas pourquoi j'interdirais l'usage de ce programme dans les "
      "aéronefs, les stations pétrolières et autres lieux publics. Vous vous en lasserez de "
      "toute façon assez vite.",
      "Bonnes navigations, et évitez de vous perdre en route."};
  // The text starts with a line break, and the flag puts "\r\r\n" before every paragraph but the
  // first, so the six paragraphs get five separators.
  std::string texte = "\r\n";
  bool premier = true;
  for (const char* p : paragraphes) {
    if (!premier) texte += "\r\r\n";
    texte += p;
    premier = false;
  }
  return texte;
}

// The path stands bare on its own indented line, whereas the other star texts quote it inside the
// sentence with Guillemets.
std::string FichierEtoilesAbsent(const std::string& chemin) {
  return "     Le fichier des étoiles est introuvable\u00A0:\r\n\n     " + chemin +
         "\r\n\n     Le programme continue, mais les documents et les exercices qui utilisent "
         "les étoiles ne pourront pas être calculés. Réinstallez le programme pour retrouver "
         "ce fichier.";
}

// ListeEditeurTT::Modifiable() chooses the closing sentence. With a changeable list, the user is
// sent to the editor to type observations. Otherwise the list's pourquoi is quoted and
// reinstalling is advised.
std::string FichierSecondesAbsent(const std::string& chemin, const ListeEditeurTT& liste) {
  return "     Le fichier des secondes intercalaires est introuvable\u00A0:\r\n\n     " + chemin +
         "\r\n\n     Le programme continue avec les observations fournies avec lui. " +
         (liste.Modifiable()
              ? std::string("Vous pouvez saisir les observations en cliquant sur «\u00A0Secondes "
                            "intercalaires\u00A0» dans le menu principal.")
              : "Ce fichier ne peut pas être créé par le programme\u00A0: " + liste.pourquoi +
                    ". Réinstallez le programme pour retrouver ce fichier.");
}

std::string FichierEtoilesVide(const std::string& chemin) {
  return "     Le fichier des étoiles " + plateforme::Guillemets(chemin) +
         " ne contient aucune étoile.\r\n\n     Le programme continue, mais les documents et "
         "les exercices qui utilisent les étoiles ne pourront pas être calculés. Réinstallez le "
         "programme pour retrouver ce fichier.";
}

// The count is written as given, while the limit of 282 is fixed in the sentence.
std::string FichierEtoilesTropDEtoiles(const std::string& chemin, std::size_t nombre) {
  return "     Le fichier des étoiles " + plateforme::Guillemets(chemin) + " contient " +
         std::to_string(nombre) +
         " étoiles, alors que les documents n'en contiennent que 282\u00A0: seules les 282 premières "
         "sont utilisées.";
}

// A single damaged record is worded in the singular with its number. Several give the count and
// the first number: premier 17 with nombre 3 gives "3 enregistrements, à partir du n° 17".
std::string FichierEtoilesEndommage(const std::string& chemin, std::size_t premier,
                                    std::size_t nombre) {
  return "     Le fichier des étoiles " + plateforme::Guillemets(chemin) + " est endommagé\u00A0: " +
         (nombre == 1 ? "l'enregistrement n° " + std::to_string(premier) +
                            " n'est pas une étoile valable."
                      : std::to_string(nombre) + " enregistrements, à partir du n° " +
                            std::to_string(premier) + ", ne sont pas des étoiles valables.") +
         "\r\n\n     Les documents et les exercices laissent ces étoiles de côté. Réinstallez le "
         "programme pour retrouver un fichier intact.";
}

// erreur is shown as given, as the first paragraph, followed by the fallback to the observations
// supplied with the program.
std::string FichierSecondesIllisible(const std::string& erreur) {
  return "     " + erreur +
         "\r\n\n     Le programme continue avec les observations fournies avec lui.";
}

}  // namespace textes
