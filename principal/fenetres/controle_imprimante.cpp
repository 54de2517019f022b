/*
 * Checks and configures printing for the main window and the opening screen. ContrôleImprimante
 * first tries the stored settings through AppliqueParametresImpression; when there are none or
 * they are refused, ConfigureImpression asks the user and chains the printer, format, quality,
 * margins and double-sided dialogs, all writing into the same Définitions. ImprimanteConfiguree is
 * the shared state: the first three dialogs are each followed by a check of it, and the chain
 * stops as soon as it is off. The menu entries open single dialogs on the same record.
 */
#include "principal/fenetres/controle_imprimante.h"

#include <exception>

#include "commun/fenetres/choix_reglage.h"
#include "plateforme/dialogues.h"
#include "commun/fenetres/fenetres_reglages.h"
#include "commun/fenetres/impression.h"
#include "commun/fenetres/interface.h"
#include "plateforme/imprimantes.h"
#include "commun/fenetres/mise_en_page.h"
#include "commun/parametres_impression.h"
#include "commun/fenetres/recto_verso.h"
#include "commun/reglages_impression.h"
#include "commun/fenetres/test_imprimante.h"

using namespace reglages;

namespace {

// Asked with OK and Cancel; the box's Help button opens context 971 of the program's help.
plateforme::Reponse QuestionConfigurationImpression(QWidget* proprietaire) {
  return plateforme::BoiteMessage(QString::fromStdString(TexteQuestionConfiguration()),
                                  plateforme::Boutons::OKAnnuler, plateforme::Icone::Question,
                                  QString::fromUtf8(TitreQuestionConfiguration),
                                  plateforme::FichierAideProgramme(), 971, true, proprietaire);
}

}  // namespace

bool AppliqueParametresImpression(Définitions& d) {
  plateforme::PointeurSablier();
  // A record without a paper format of the list, or without a page size, cannot print.
  bool applique = FormatEtPageValides(d);
  // The printer is only touched once the record passes the check; any exception from choosing or
  // setting it turns the result to false.
  if (applique) {
    try {
      plateforme::ChoisitImprimante(d.NumeroImprimante);
      plateforme::Imprimante& imprimante = plateforme::ImprimanteCourante();
      imprimante.FixeFormatPapier(d.CodeFormatPapier);
      imprimante.FixeOrientation(d.OrientationPapier);
      imprimante.FixeQualite(d.CodeQualiteImpression);
    } catch (const std::exception&) {
      applique = false;
    }
  }
  // Restored on both paths, since the catch does not leave the function.
  plateforme::PointeurNormal();
  // On failure ImprimanteConfiguree is left as it was, not cleared.
  if (applique) d.ImprimanteConfiguree = VRAI;
  return applique;
}

void ConfigureImpression(Définitions& d, QWidget* proprietaire) {
  try {
    // Printer 0 is chosen only to learn whether any printer exists.
    plateforme::ChoisitImprimante(0);
  } catch (const std::exception&) {
    // No printer installed: printing stays off, without a word.
    d.ImprimanteConfiguree = FAUX;
    return;
  }
  if (QuestionConfigurationImpression(proprietaire) != plateforme::Reponse::OK) {
    d.ImprimanteConfiguree = FAUX;
    return;
  }
  plateforme::OuvreModal(new SélectionImprimante(d), proprietaire);
  if (!d.ImprimanteConfiguree) return;
  plateforme::OuvreModal(new FormatPapier(d), proprietaire);
  if (!d.ImprimanteConfiguree) return;
  plateforme::OuvreModal(new QualitéImpression(d), proprietaire);
  if (!d.ImprimanteConfiguree) return;
  // FAUX marks the margins dialog as opened by the first-run chain; the margins menu entry sets
  // VRAI.
  d.MiseEnPageDepuisMenu = FAUX;
  // Margins that fit every printer offered, rather than none: with no margin every full page
  // would run past the printable area.
  const float mm = MargeProposeeMillimetres(plateforme::BordsNonImprimablesMaximaux());
  FixeMarges(d, {mm, mm, mm, mm});
  plateforme::OuvreModal(new MiseEnPage(d, true), proprietaire);
  // From the margins on, the flag is no longer checked: the double-sided dialog, the save and the
  // test panel follow in any case.
  RegleMargesConfiguration(d);
  plateforme::OuvreModal(new PageRectoVersoInitiale(d), proprietaire);
  // Settings are written once, after every dialog and before the test panel.
  Enregistre(d, proprietaire);
  plateforme::OuvreModal(new TestImprimante(d), proprietaire);
}

void ContrôleImprimante(Définitions& d, QWidget* proprietaire) {
  // Context 6 is set on the owner, so F1 over it opens the printer topic.
  if (proprietaire) FixeContexteAide(proprietaire, 6);
  if (LitParametresImpression(d)) {
    if (AppliqueParametresImpression(d)) return;
    // Refused (a printer removed, drivers changed): forget the record and configure again.
    Efface(proprietaire);
    LitParametresImpression(d);
  }
  ConfigureImpression(d, proprietaire);
}

void OuvreMenuTestImpression(Définitions& d, QWidget* proprietaire) {
  plateforme::OuvreModal(new TestImprimante(d), proprietaire);
}

void OuvreMenuSelectionImprimante(Définitions& d, QWidget* proprietaire) {
  plateforme::OuvreModal(new ContrôleSélectionImprimante(d), proprietaire);
}

void OuvreMenuFormatPapier(Définitions& d, QWidget* proprietaire) {
  plateforme::OuvreModal(new ContrôleFormatPapier(d), proprietaire);
}

void OuvreMenuMarges(Définitions& d, QWidget* proprietaire) {
  // Tells the margins dialog it was opened from the menu, not from the first-run chain.
  d.MiseEnPageDepuisMenu = VRAI;
  plateforme::OuvreModal(new MiseEnPage(d), proprietaire);
}

void OuvreMenuQualiteImpression(Définitions& d, QWidget* proprietaire) {
  plateforme::OuvreModal(new ContrôleQualitéImpression(d), proprietaire);
}

void OuvreMenuRectoVerso(Définitions& d, QWidget* proprietaire) {
  plateforme::OuvreModal(new PageRectoVerso(d), proprietaire);
}

// Hands the print frame two callbacks; each opens its dialog modally on the given owner.
void InstalleReglagesImpression() {
  InstalleMiseEnPage([](Définitions& d, QWidget* proprietaire) {
    plateforme::OuvreModal(new MiseEnPage(d), proprietaire);
  });
  InstalleTestImprimante([](Définitions& d, QWidget* proprietaire) {
    plateforme::OuvreModal(new TestImprimante(d), proprietaire);
  });
}
