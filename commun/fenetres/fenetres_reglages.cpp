#include "commun/fenetres/fenetres_reglages.h"

#include <QString>

#include "commun/parametres_impression.h"
#include "commun/reglages_impression.h"

namespace reglages {

plateforme::Reponse MessageParametreRefuse(const char* titre, int contexte,
                                           const std::vector<std::string>& paragraphes,
                                           QWidget* proprietaire) {
  plateforme::Message m;
  m.texte = QString::fromStdString(TexteMessageParametreRefuse(paragraphes));
  m.boutons = plateforme::Boutons::OKAnnuler;
  m.icone = plateforme::Icone::Exclamation;
  m.titre = QString::fromUtf8(titre);
  m.fichierAide = plateforme::FichierAideProgramme();
  m.contexteAide = contexte;
  m.boutonAide = true;
  return plateforme::BoiteMessage(m, proprietaire);
}

namespace {
void SignaleErreur(const plateforme::ErreurFichier& e, QWidget* proprietaire) {
  plateforme::BoiteMessage(QString::fromStdString(e.message), plateforme::Boutons::OK,
                           plateforme::Icone::Exclamation,
                           QStringLiteral("Paramètres d'impression"), {}, 0, false, proprietaire);
}
}  // namespace

void Enregistre(const Définitions& d, QWidget* proprietaire) {
  if (auto e = EnregistreParametresImpression(d)) SignaleErreur(*e, proprietaire);
}

void Efface(QWidget* proprietaire) {
  if (auto e = EffaceParametresImpression()) SignaleErreur(*e, proprietaire);
}

}  // namespace reglages
