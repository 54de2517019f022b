/*
 * Builds the printer dialogs' refusal box from its paragraphs, and turns a failed write or erase
 * of the print settings into an error box. It also fits a printer name into a label or line edit.
 * The width left inside the box is measured, and the name is shortened in its middle by NomAjuste,
 * which keeps the head up to the colon.
 */
#include "commun/fenetres/fenetres_reglages.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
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
  // The writer returns an error only when the file could not be written, so the box appears only
  // then.
  if (auto e = EnregistreParametresImpression(d)) SignaleErreur(*e, proprietaire);
}

void Efface(QWidget* proprietaire) {
  if (auto e = EffaceParametresImpression()) SignaleErreur(*e, proprietaire);
}

namespace {

// `nom` shortened to `largeur` pixels, as AfficheNomImprimante says.
QString NomAjuste(const QString& nom, const QFontMetrics& mesure, int largeur) {
  if (mesure.horizontalAdvance(nom) <= largeur) return nom;
  const qsizetype deuxPoints = nom.indexOf(u':');
  // Takes the colon and the character after it, so "PDF : x" keeps the head "PDF : " (colon at
  // index 4, left(6)). With no colon the head is empty and the whole name is elided in its middle.
  const QString tete = deuxPoints >= 0 ? nom.left(deuxPoints + 2) : QString();
  // The elided tail gets only the width the head leaves, so the head plus the tail still fit
  // within `largeur`.
  return tete + mesure.elidedText(nom.mid(tete.size()), Qt::ElideMiddle,
                                  largeur - mesure.horizontalAdvance(tete));
}

}  // namespace

void AfficheNomImprimante(QLabel* boite, const QString& nom) {
  const QFontMetrics mesure(boite->font());
  // Inside its frame and margins, less the indent a framed label takes by itself (half an "x").
  const int indent = boite->indent() >= 0 ? boite->indent()
                     : boite->frameWidth() > 0 ? mesure.horizontalAdvance(u'x') / 2
                                               : 0;
  boite->setText(
      NomAjuste(nom, mesure, boite->contentsRect().width() - 2 * boite->margin() - indent));
}

void AfficheNomImprimante(QLineEdit* boite, const QString& nom) {
  const QFontMetrics mesure(boite->font());
  // Inside its frame and text margins, less the two pixels a line edit keeps on each side.
  const QMargins marges = boite->textMargins();
  const int cadre = boite->hasFrame()
                        ? boite->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, boite)
                        : 0;
  boite->setText(NomAjuste(nom, mesure,
                           boite->width() - 2 * cadre - marges.left() - marges.right() - 4));
  // setText leaves the cursor at the end; putting it back at 0 shows the head of the name first.
  boite->setCursorPosition(0);
}

}  // namespace reglages
