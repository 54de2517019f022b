// The printer, paper-format and print-quality dialogs, in pairs: the first-run dialog validates
// a choice on the printer without writing the settings file and gives up by abandoning printing;
// its menu twin applies the choice and writes the record, and its return button gives the
// printer its stored value again. One family: a list, the value proposed or in use, the value
// chosen, a validate and a give-up button.
#pragma once

#include <cstdint>

#include "astronomie/definitions.h"
#include "plateforme/dialogues.h"
#include "plateforme/formulaire.h"

class QLabel;
class QListWidget;
class QPushButton;

class ChoixReglage : public plateforme::Dialogue {
  Q_OBJECT

 public:
  enum class Genre { Imprimante, Format, Qualite };

  void Activation() override;
  // Escape and the close box act as the give-up button.
  void reject() override;

  // The value chosen: a printer position, a paper-size code or a quality code.
  int16_t Choisi() const { return choisi_; }

 protected:
  ChoixReglage(Définitions& d, Genre genre, bool initial);
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void Relie();
  void Charge();
  void SelectionneRang(int rang);     // selects a row (or none) and runs the click handling
  void ClicListe(int rang);
  int RangSelectionne() const;        // -1: none
  void AfficheSelection();             // both value labels show the selected row
  void ActualiseValider();
  void Valider();                     // Command1
  void Renoncer();                    // Command2
  // Gives the printer `valeur`; false when it refuses.
  bool Essaie(int16_t valeur);
  plateforme::Reponse Refus(bool retour);
  void Ferme();

  Définitions& d_;
  Genre genre_;
  bool initial_;
  int16_t choisi_ = -1;
  bool fermeture_ = false;

  QListWidget* liste_ = nullptr;
  QLabel* valeurEnCours_ = nullptr;   // proposed by the program / in use
  QLabel* valeurChoisie_ = nullptr;   // chosen
  QPushButton* valider_ = nullptr;
  QPushButton* renoncer_ = nullptr;
};

// First run: printer, paper format, print quality. (The windows are told apart by their object
// names, which are theirs.)
class SélectionImprimante : public ChoixReglage {
 public:
  explicit SélectionImprimante(Définitions& d) : ChoixReglage(d, Genre::Imprimante, true) {}
};
class FormatPapier : public ChoixReglage {
 public:
  explicit FormatPapier(Définitions& d) : ChoixReglage(d, Genre::Format, true) {}
};
class QualitéImpression : public ChoixReglage {
 public:
  explicit QualitéImpression(Définitions& d) : ChoixReglage(d, Genre::Qualite, true) {}
};

// Their menu twins.
class ContrôleSélectionImprimante : public ChoixReglage {
 public:
  explicit ContrôleSélectionImprimante(Définitions& d)
      : ChoixReglage(d, Genre::Imprimante, false) {}
};
class ContrôleFormatPapier : public ChoixReglage {
 public:
  explicit ContrôleFormatPapier(Définitions& d) : ChoixReglage(d, Genre::Format, false) {}
};
class ContrôleQualitéImpression : public ChoixReglage {
 public:
  explicit ContrôleQualitéImpression(Définitions& d) : ChoixReglage(d, Genre::Qualite, false) {}
};
