/*
 * Holds the common part of the exercise entry's small dialogs. The base constructor reads the
 * record into the shared definitions before a member sets its controls. Command1 then runs the
 * member's PrendValeur, rewrites the record and accepts, while Command2 rejects without writing.
 * DialogueBarres builds scroll bars from a MembreBarres description: at construction it takes
 * their positions from the definitions, and on validation it hands them to the member's value
 * function.
 */
#include "saisie/fenetres/dialogue_exercice.h"

#include <stdexcept>

#include "astronomie/fenetres/habillage.h"
#include "commun/fenetres/interface.h"
#include "saisie/enregistrement_exercice.h"

// Shows the failure's own message under a write-error title, with an OK button, the exclamation
// icon and the record's help context, over proprietaire.
void SignaleEcritureExercice(const plateforme::ErreurFichier& erreur, QWidget* proprietaire) {
  plateforme::BoiteMessage(
      MessageProgramme(erreur.message, QStringLiteral("ERREUR D'ENREGISTREMENT\u00A0!"),
                       plateforme::Boutons::OK, plateforme::Icone::Exclamation,
                       ContexteAideEnregistrementExercice, false),
      proprietaire);
}

// Identical to SignaleEcritureExercice except for the title, so both failures point to the same
// help context.
void SignaleLectureExercice(const plateforme::ErreurFichier& erreur, QWidget* proprietaire) {
  plateforme::BoiteMessage(
      MessageProgramme(erreur.message, QStringLiteral("ERREUR DE LECTURE\u00A0!"),
                       plateforme::Boutons::OK, plateforme::Icone::Exclamation,
                       ContexteAideEnregistrementExercice, false),
      proprietaire);
}

// The names Command1 and Command2 are the ones DialogueExercice's constructor looks up, so every
// member form needs these two rows. Only the cancel row carries the Annulation role.
std::vector<plateforme::Controle> BoutonsDialogueExercice(const plateforme::RectT& valider,
                                                          const plateforme::RectT& annuler,
                                                          const char* bulleValider,
                                                          const char* bulleAnnuler) {
  using namespace plateforme;
  return {
      {.genre = GenreControle::Bouton,
       .nom = "Command1",
       .place = valider,
       .texte = "&Valider",
       .bulle = bulleValider},
      {.genre = GenreControle::Bouton,
       .nom = "Command2",
       .place = annuler,
       .texte = "&Annuler",
       .bulle = bulleAnnuler,
       .role = Role::Annulation},
  };
}

DialogueExercice::DialogueExercice(const plateforme::Formulaire& formulaire, Définitions& d,
                                   QWidget* proprietaire)
    : plateforme::Dialogue(formulaire, HabillageProgramme(d), proprietaire), d_(d) {
  Command1 = Bouton(QStringLiteral("Command1"));
  Command2 = Bouton(QStringLiteral("Command2"));
  FixeAnnulation(Command2);
  // Reading in the base constructor means a derived constructor that reads d_ sees the stored
  // record. The result of the read is ignored here.
  LitEnregistrementExercice(d_);
  connect(Command1, &QPushButton::clicked, this, &DialogueExercice::Valide);
  // Rejecting writes nothing, because PrendValeur and Enregistre run only from Valide.
  connect(Command2, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
  Command1->setFocus();
}

void DialogueExercice::Enregistre() {
  // A failed write is shown over this dialog, and Valide still closes it as accepted afterwards.
  if (const auto erreur = EcritEnregistrementExercice(d_)) SignaleEcritureExercice(*erreur, this);
}

void DialogueExercice::Valide() {
  // The member's value must reach d_ before Enregistre writes the record from d_.
  PrendValeur();
  Enregistre();
  done(QDialog::Accepted);
}

DialogueBarres::DialogueBarres(const MembreBarres& membre, Définitions& d, QWidget* proprietaire)
    : DialogueExercice(membre.formulaire, d, proprietaire), valeur_(membre.valeur) {
  // positions sees the record the base constructor has just read. It must give one entry per bar,
  // in bar order; a mismatch throws before any bar is set.
  const std::vector<int> positions = membre.positions(d_);
  if (positions.size() != membre.barres.size())
    throw std::logic_error("une position par barre");
  for (std::size_t i = 0; i < membre.barres.size(); ++i) {
    const BarreDialogue& b = membre.barres[i];
    QScrollBar* barre = Barre(QString::fromUtf8(b.barre));
    QLabel* etiquette = Etiquette(QString::fromUtf8(b.etiquette));
    barre->setRange(0, b.maximum);
    barre->setTracking(membre.suitLeGlissement);
    // Set after setRange, so QScrollBar clamps a position outside 0..maximum into the range.
    barre->setValue(positions[i]);
    // Enter on a bar validates.
    FixeEntree(barre, Command1);
    // The formatter is copied into the lambda, so it outlives the MembreBarres, which the derived
    // classes pass as a temporary.
    plateforme::AfficheValeur(barre, etiquette, [texte = b.texte](int v) {
      return QString::fromStdString(texte(v));
    });
    // Filled in member order; the derived classes rely on it through Barres[0], Barres[1].
    Barres.push_back(barre);
    Etiquettes.push_back(etiquette);
  }
}

void DialogueBarres::PrendValeur() {
  std::vector<int> positions;
  for (QScrollBar* b : Barres) positions.push_back(b->value());
  // The positions are read in bar order, so valeur_ gets p[0] from the first bar, p[1] from the
  // second.
  valeur_(d_, positions);
}
