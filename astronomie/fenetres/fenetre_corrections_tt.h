// What the five windows of the leap-second editor share: a fixed dialog laid out in twips
// (15 to a screen pixel), the colours of the colour table, the tooltip routine run on each
// activation, the keys (Escape acts as the window's "&Annuler" or "&Retour" everywhere, Enter as
// a given button on given controls), and the editor's message boxes.
#pragma once

#include <QDialog>
#include <QString>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "astronomie/corrections_tt.h"
#include "astronomie/definitions.h"
#include "plateforme/dialogues.h"
#include "astronomie/editeur_corrections_tt.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace editeur_tt {

// Kinds of labels, by their colours: plain (text 2 on 1), highlighted (text 4 on 1), value
// (text 2 on 5, bordered).
enum class Genre { Simple, EnValeur, Valeur };

}  // namespace editeur_tt

class FenetreCorrectionsTT : public QDialog, public plateforme::Activable {
 public:
  // The tooltip routine.
  void Activation() override;

  // Escape and the close box act as the window's "&Annuler" or "&Retour".
  void reject() override;

 protected:
  // A fixed window of `largeur` x `hauteur` twips (its inside), with its caption and font.
  FenetreCorrectionsTT(Définitions& d, const char* nom, const QString& titre, double largeur,
                       double hauteur, double taillePolice);

  // Controls, placed in twips inside `parent` (the window or a frame).
  QGroupBox* Cadre(QWidget* parent, const char* nom, double x, double y, double l, double h);
  QLabel* Etiquette(QWidget* parent, const char* nom, const QString& texte, double x, double y,
                    double l, double h, double taille, bool gras, bool centre,
                    editeur_tt::Genre genre = editeur_tt::Genre::Simple);
  QPushButton* Bouton(QWidget* parent, const char* nom, const QString& texte, double x, double y,
                      double l, double h, const char* bulle);
  // Places a control and gives it the field colours (text 2 on 5).
  void PlaceChamp(QWidget* champ, QWidget* parent, const char* nom, double x, double y, double l,
                  double h, const char* bulle);

  void FixeAnnulation(QPushButton* bouton) { annulation_ = bouton; }
  // Enter on `controle` acts as `bouton`.
  void EntreeActive(QWidget* controle, QPushButton* bouton) { entrees_[controle] = bouton; }
  // A double click on `controle` acts as `bouton`.
  void DoubleClicActive(QWidget* controle, QPushButton* bouton);
  // The whole text is selected when the box gets the focus.
  void SelectionneAuFocus(QLineEdit* champ);
  // The focus in the box, its text selected (after a refused value).
  static void RendLaMain(QLineEdit* champ);

  // The message box of a refused or failed edit (OK, Help, exclamation, help context 2000).
  void Signale(const CompteRenduEditionTT& compteRendu);

  // Record `numero` of the file (from 1), or the reason it cannot be read in `erreur`.
  static std::optional<EnregistrementCorrectionTT> LitObservation(int numero,
                                                                  CompteRenduEditionTT& erreur);

  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

  Définitions& d_;

 private:
  void Colore(QWidget* w, int fond, int texte) const;

  QPushButton* annulation_ = nullptr;
  std::map<QWidget*, QPushButton*> entrees_;
  std::map<QObject*, QPushButton*> doublesClics_;
  std::vector<std::pair<QWidget*, QString>> bulles_;
};
