#include "astronomie/editeur_corrections_tt.h"

#include <cmath>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "astronomie/calendrier.h"
#include "plateforme/dossiers_utilisateur.h"
#include "plateforme/enregistrements.h"
#include "plateforme/runtime.h"
#include "plateforme/typographie.h"

namespace {

using Observations = std::vector<EnregistrementCorrectionTT>;

std::string SansBlancsAutour(const std::string& s) {
  const auto debut = s.find_first_not_of(' ');
  if (debut == std::string::npos) return "";
  return s.substr(debut, s.find_last_not_of(' ') - debut + 1);
}

// Characters of a UTF-8 text.
std::size_t Longueur(const std::string& s) {
  std::size_t n = 0;
  for (const char c : s)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

CompteRenduEditionTT Refus(IssueEditionTT issue, std::string titre, std::string message) {
  return {issue, std::move(titre), std::move(message)};
}

CompteRenduEditionTT ErreurDeFichier(const plateforme::ErreurFichier& e,
                                     const char* titre = kTitreEnregistrementTT) {
  return Refus(IssueEditionTT::ErreurFichier, titre, "     " + e.message);
}

// A file that is there but cannot be read: why, and that it stays as it is.
CompteRenduEditionTT Illisible(const plateforme::ErreurFichier& e, const char* titre) {
  CompteRenduEditionTT refus = ErreurDeFichier(e, titre);
  refus.message += "\r\n\n     " + std::string(kTexteFichierIllisibleTT);
  return refus;
}

CompteRenduEditionTT ObservationAbsente() {
  return Refus(IssueEditionTT::ObservationAbsente, kTitreObservationAbsente,
               kTexteObservationAbsente);
}

CompteRenduEditionTT ValeurNonEntiere() {
  return Refus(IssueEditionTT::ValeurNonEntiere, kTitreValeurNonEntiere, kTexteValeurNonEntiere);
}

// The value typed: whole (the dialog's check), and within what the file's reader takes.
CompteRenduEditionTT VerifieValeur(Définitions& d, const std::string& texte, float& v) {
  d.SaisieValidee = ValeurTAIMoinsUTCValide(texte, v) ? VRAI : FAUX;
  if (d.SaisieValidee != VRAI) return ValeurNonEntiere();
  if (std::fabs(v) > kTAIMoinsUTCMaximal) {
    d.SaisieValidee = FAUX;
    return Refus(IssueEditionTT::ValeurNonEntiere, kTitreValeurNonEntiere, kTexteValeurHorsLimites);
  }
  return {};
}

// The observations of the file, to be changed and written back; a missing file is empty when
// `absentVide`. A damaged file is not: writing it back would drop its records past the damage.
// Nor is a file that cannot be read: a list written without it would hide it for good.
std::optional<CompteRenduEditionTT> LitPourModifier(Observations& r, bool absentVide) {
  const auto lu = LectureCorrectionsTTCourante();
  if (!lu) {
    const auto nature = lu.Erreur().nature;
    if (absentVide && nature == plateforme::ErreurFichier::Nature::Absent) return {};
    if (nature == plateforme::ErreurFichier::Nature::Lecture)
      return Illisible(lu.Erreur(), kTitreEnregistrementTT);
    return ErreurDeFichier(lu.Erreur());
  }
  if (lu->lecture->Endommage())
    return Refus(IssueEditionTT::ErreurFichier, kTitreFichierEndommageTT,
                 MessageCorrectionsTTEndommage(lu->chemin, *lu->lecture, ""));
  r = lu->lecture->observations;
  return {};
}

CompteRenduEditionTT Ecrit(const Observations& r) {
  if (const auto erreur = EcritCorrectionsTT(r)) return ErreurDeFichier(*erreur);
  return {};
}

// What the list shows of a file that stops at a damaged record: the observations before it.
std::string ObservationsAvantLeDommage(std::size_t n) {
  if (n == 0) return "Aucune observation ne le précède\u00A0: la liste est vide.";
  if (n == 1) return "La liste ne montre que l'observation qui le précède.";
  return "La liste ne montre que les " + std::to_string(n) + " observations qui le précèdent.";
}

// The box of the editor's opening on a damaged file, read at `chemin`.
std::string TexteListeEndommagee(const std::filesystem::path& chemin,
                                 const LectureCorrectionsTT& lecture) {
  return ConstatCorrectionsTTEndommage(chemin, lecture) + "\r\n\n     " +
         ObservationsAvantLeDommage(lecture.observations.size()) + "\r\n\n     " +
         kTexteEditeurSansEndommage;
}

// Where a change would be written and why it cannot be: « dans « … » (cause) », or « y … (cause) »
// when that file is `nomme`, which the sentence has named already; `etre` is the verb between
// the two (« être enregistrée », « être enregistrées »).
std::string EtreEnregistreeDans(const std::string& etre, const plateforme::ErreurFichier& e,
                                const std::filesystem::path& nomme) {
  if (e.chemin == nomme) return "y " + etre + " (" + e.cause + ")";
  return etre + " dans " + plateforme::Guillemets(e.chemin.string()) + " (" + e.cause + ")";
}

// The clause of the texts that say why the list at `nomme` cannot be changed, when a change
// could not be saved as `e` says.
std::string ListeNonEnregistrable(const plateforme::ErreurFichier& e,
                                  const std::filesystem::path& nomme) {
  return "une liste modifiée ne pourrait pas " + EtreEnregistreeDans("être enregistrée", e, nomme);
}

// The box of the editor's opening on a list that no change of could be saved: `lecture` says
// where the list is read, `e` where a change would be written and why it cannot be.
// `lecture` names the file read, `nomme`.
std::string TexteSansEnregistrement(const std::string& lecture, const std::filesystem::path& nomme,
                                    const plateforme::ErreurFichier& e) {
  return lecture + "\r\n\n     Elles ne pourront pas être modifiées, faute de pouvoir " +
         EtreEnregistreeDans("être enregistrées", e, nomme) + ".";
}

// The installed file read in place at `chemin`, because the user's copy cannot be written.
std::string TexteListeNonModifiable(const std::filesystem::path& chemin,
                                    const plateforme::ErreurFichier& e) {
  return TexteSansEnregistrement(
      "     Les observations de T.A.I. - U.T.C. sont lues dans le fichier installé avec le "
      "programme\u00A0: " + plateforme::Guillemets(chemin.string()) + ".",
      chemin, e);
}

// What keeps a change from being saved, as `e` says: the want of a folder of the user's to keep
// the list in, or else `sinon`.
ObstacleListeTT ObstacleDe(const plateforme::ErreurFichier& e, ObstacleListeTT sinon) {
  switch (e.fauteDossier) {
    case plateforme::FauteDossier::SansMaison: return ObstacleListeTT::SansDossierPersonnel;
    case plateforme::FauteDossier::CheminPeuSur: return ObstacleListeTT::DossierPeuSur;
    case plateforme::FauteDossier::NonCree: return ObstacleListeTT::DossierPersonnelNonCree;
    case plateforme::FauteDossier::Aucune: break;
  }
  return sinon;
}

// The list cannot be changed: what stands in the way, why (a clause), and the editor's box.
void Fige(ListeEditeurTT& liste, ObstacleListeTT obstacle, std::string pourquoi,
          CompteRenduEditionTT avis) {
  liste.obstacle = obstacle;
  liste.pourquoi = std::move(pourquoi);
  liste.avis = std::move(avis);
}

// Why a list that could be changed by its reading cannot be all the same: where a change would be
// written cannot be (a file its owner protected, no folder where a new list could be kept).
void RefuseSiNonEnregistrable(ListeEditeurTT& liste, bool absent) {
  const auto refus = EcritureCorrectionsTTRefusee();
  if (!refus) return;
  const std::string lecture =
      absent ? "     Le fichier des observations de T.A.I. - U.T.C. est introuvable\u00A0: " +
                   plateforme::Guillemets(liste.chemin.string()) +
                   "\u00A0; le programme emploie celles qui sont fournies avec lui."
             : "     Les observations de T.A.I. - U.T.C. sont lues dans " +
                   plateforme::Guillemets(liste.chemin.string()) + ".";
  Fige(liste,
       ObstacleDe(*refus, plateforme::ProtegeParLUtilisateur(refus->chemin)
                              ? ObstacleListeTT::ProtegeeParLUtilisateur
                              : ObstacleListeTT::EcritureRefusee),
       ListeNonEnregistrable(*refus, liste.chemin),
       Refus(IssueEditionTT::ErreurFichier, kTitreEnregistrementTT,
             TexteSansEnregistrement(lecture, liste.chemin, *refus)));
}

}  // namespace

ListeEditeurTT ListeEditeurCorrectionsTT() {
  return ListeEditeurCorrectionsTT(LectureCorrectionsTTCourante());
}

ListeEditeurTT ListeEditeurCorrectionsTT(const plateforme::Resultat<CorrectionsTTLues>& lu) {
  ListeEditeurTT liste;
  liste.installe = plateforme::CheminInstalle(kFichierCorrectionsTT);
  if (!lu) {
    const auto& e = lu.Erreur();
    liste.chemin = e.chemin;
    if (e.nature == plateforme::ErreurFichier::Nature::Absent) {
      liste.avis = ErreurDeFichier(e, kTitreLectureTT);
      RefuseSiNonEnregistrable(liste, true);
    } else {
      Fige(liste, ObstacleListeTT::Illisible,
           "il ne peut pas être lu" + (e.cause.empty() ? std::string() : " (" + e.cause + ")"),
           Illisible(e, kTitreLectureTT));
    }
    return liste;
  }
  liste.observations = lu->lecture->observations;
  liste.chemin = lu->chemin;
  if (lu->lecture->Endommage()) {
    Fige(liste, ObstacleListeTT::Endommagee,
         "il est endommagé (son enregistrement n° " +
             std::to_string(lu->lecture->premierEndommage) + " n'est pas une observation valable)",
         Refus(IssueEditionTT::ErreurFichier, kTitreFichierEndommageTT,
               TexteListeEndommagee(lu->chemin, *lu->lecture)));
  } else if (const auto& refus = lu->nonModifiable) {
    Fige(liste, ObstacleDe(*refus, ObstacleListeTT::InstallationEnLectureSeule),
         "c'est le fichier installé avec le programme, et " +
             ListeNonEnregistrable(*refus, lu->chemin),
         Refus(IssueEditionTT::ErreurFichier, kTitreEnregistrementTT,
               TexteListeNonModifiable(lu->chemin, *refus)));
  } else {
    RefuseSiNonEnregistrable(liste, false);
  }
  return liste;
}

bool ValeurTAIMoinsUTCValide(const std::string& texte, float& valeur) {
  const float v = static_cast<float>(rt::Val(texte));
  const std::string saisi = SansBlancsAutour(texte);
  if (saisi != SansBlancsAutour(rt::Str(v)) || v != std::trunc(v)) return false;
  // The text of a very large value is an exponent form ("1E+20"): not a count of seconds.
  if (saisi.find('E') != std::string::npos) return false;
  valeur = v;
  return true;
}

CompteRenduEditionTT AjouteObservationTT(Définitions& d, int annee, int mois,
                                         const std::string& texteValeur) {
  if ((mois != 1 && mois != 7) || annee < 1977 || annee > 2100)
    throw std::invalid_argument("date d'observation hors des listes du dialogue");

  // A missing file is begun by the first observation.
  Observations r;
  if (auto refus = LitPourModifier(r, true)) return *refus;

  d.JourJulienMemorise = JourJulienPremierDuMois(d, annee, mois);

  for (const auto& o : r)
    if (std::fabs(JourJulienDeLaDate(o.AnneeDecimale) - d.JourJulienMemorise) < 1.0)
      return Refus(IssueEditionTT::DateDejaEnregistree, kTitreDateDejaEnregistree,
                   kTexteDateDejaEnregistree);

  float v = 0;
  if (auto refus = VerifieValeur(d, texteValeur, v); !refus.Reussi()) return refus;

  d.AnneeDecimale = AnneeDecimaleDe(d.JourJulienMemorise);
  const EnregistrementCorrectionTT nouvelle{d.AnneeDecimale, static_cast<double>(v)};
  auto place = r.begin();
  while (place != r.end() && static_cast<float>(place->AnneeDecimale) < d.AnneeDecimale) ++place;
  r.insert(place, nouvelle);
  return Ecrit(r);
}

CompteRenduEditionTT CorrigeObservationTT(Définitions& d, int numero, const std::string& texteValeur) {
  float v = 0;
  if (auto refus = VerifieValeur(d, texteValeur, v); !refus.Reussi()) return refus;

  Observations r;
  if (auto refus = LitPourModifier(r, false)) return *refus;
  if (numero < 1 || static_cast<std::size_t>(numero) > r.size()) return ObservationAbsente();
  r[static_cast<std::size_t>(numero) - 1].TAIMoinsUTC = static_cast<double>(v);
  return Ecrit(r);
}

CompteRenduEditionTT SupprimeObservationTT(int numero) {
  Observations r;
  if (auto refus = LitPourModifier(r, false)) return *refus;
  if (numero < 1 || static_cast<std::size_t>(numero) > r.size()) return ObservationAbsente();
  r.erase(r.begin() + (numero - 1));
  return Ecrit(r);
}

std::string TexteDateObservationTT(Définitions& d, double anneeDecimale) {
  d.JourJulien = JourJulienDeLaDate(anneeDecimale);
  CalculeDateCalendrier(d);
  if (d.Mois == 6 || d.Mois == 12) d.JourJulien = d.JourJulien + 1;
  FormateDateHeure(d);
  return d.DateTexte;
}

std::string TexteValeurTT(double taiMoinsUtc) { return SansBlancsAutour(rt::Str(taiMoinsUtc)); }

std::string LigneObservationTT(Définitions& d, const EnregistrementCorrectionTT& observation) {
  std::string ligne = TexteDateObservationTT(d, observation.AnneeDecimale);
  for (std::size_t n = Longueur(ligne); n < 34; ++n) ligne += '.';
  const std::string valeur = TexteValeurTT(observation.TAIMoinsUTC);
  if (Longueur(valeur) == 1) ligne += '.';
  return ligne + valeur + " secondes";
}

std::string QuestionCorrectionTT(Définitions& d, const EnregistrementCorrectionTT& observation) {
  return "Voulez-vous modifier la correction observée pour le " +
         DateDansUnePhrase(TexteDateObservationTT(d, observation.AnneeDecimale)) + " (" +
         TexteValeurTT(observation.TAIMoinsUTC) + " secondes)" + "\u00A0?";
}

std::string TitreCorrectionTT(Définitions& d, const EnregistrementCorrectionTT& observation) {
  return "Modification de la correction observée pour le " +
         DateDansUnePhrase(TexteDateObservationTT(d, observation.AnneeDecimale)) + ".";
}

std::string QuestionSuppressionTT(Définitions& d, const EnregistrementCorrectionTT& observation) {
  return "Voulez-vous supprimer du fichier la correction observée pour le " +
         DateDansUnePhrase(TexteDateObservationTT(d, observation.AnneeDecimale)) + " (" +
         TexteValeurTT(observation.TAIMoinsUTC) + " secondes)" + "\u00A0?";
}

PropositionAjoutTT PropositionAjoutObservationTT(Définitions& d) {
  LitHeureSysteme(d);
  const int annee = d.Annee;
  const int mois = d.Mois;
  CalculeJourJulien(d);
  d.SiecleJulien = (d.JourJulien - 2415020.0) / 36525.0;
  d.AnneeDecimale = static_cast<float>(100.0 * d.SiecleJulien + 1900.0);

  PropositionAjoutTT p;
  p.annee = annee < 1978 ? 1977 : (annee > 2100 ? 2100 : annee);
  p.mois = mois < 7 ? 1 : 7;
  if (const auto lu = LitCorrectionsTT()) {
    for (const auto& o : *lu) {
      if (static_cast<float>(o.AnneeDecimale) > d.AnneeDecimale) break;
      p.valeur = TexteValeurTT(o.TAIMoinsUTC);
    }
  }
  return p;
}
