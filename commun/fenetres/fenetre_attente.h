// The small modal window that runs one long job while it is displayed, on the only thread, and
// closes itself when the job returns. Members differ only by data (caption, message, bar).
#pragma once

#include <QDialog>
#include <QImage>
#include <QLabel>

#include <functional>

#include "astronomie/definitions.h"
#include "plateforme/dialogues.h"

// The progress bar: a picture box that takes no input and keeps what was drawn in it.
class BarreProgression : public QWidget {
 public:
  BarreProgression(QWidget* parent, const QColor& fond);
  // Fills a box of the bar colour from the left edge to `largeur` pixels, over earlier boxes.
  void RemplitJusqua(double largeur, const QColor& couleur);
  const QImage& Image() const { return image_; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;

 private:
  QImage image_;
  QColor fond_;
};

// A window shown just before a job that holds the thread: waits (a fraction of a second at most)
// until the window system has it on the screen, then paints it whole, so that the user sees it
// while the job runs.
void AfficheAvantTravail(QWidget* fenetre);

class FenetreAttente : public QDialog, public plateforme::Activable {
 public:
  struct Modele {
    QString nom;            // object name of the window
    QString legende;        // caption (the job may change it)
    QString message;        // text of Label1
    int etapes = 0;         // N steps of the bar; 0 draws nothing
    bool avecBarre = true;  // the title-page windows have no bar
    QRect label;            // design places, twips
    QRect barre;
    QSize taille;           // client size, twips
  };
  using Travail = std::function<void(FenetreAttente&)>;

  // The members. The year captions take `Annee` as it is when the window loads.
  static Modele AttenteQuotidienne();
  static Modele AttenteGreenWich(int annee);
  static Modele AttentePlanète(int annee);
  static Modele AttenteEtoiles(int annee);
  static Modele AttenteListesEtoiles();
  static Modele ImpressionPageDeGarde();
  static Modele ImprimePageDeGarde();

  FenetreAttente(Définitions& d, QWidget* proprietaire, Modele modele, Travail travail);

  // Shows a new window of the model modally over `proprietaire` and returns once the job has
  // run and the window has closed (and is deleted).
  static void Execute(Définitions& d, QWidget* proprietaire, Modele modele, Travail travail);

  // Progress step k of N: the bar is filled over k / N of its width and repainted at once.
  void ActualiseProgression(int k);

  // Activation: on the screen and painted (label, empty bar), then the job (the first time
  // only), then closed.
  void Activation() override;

  bool TravailFait() const { return travailLance_; }
  BarreProgression* Barre() const { return Picture1; }
  Définitions& Bloc() { return d_; }

 private:
  Définitions& d_;
  Modele modele_;
  Travail travail_;
  bool travailLance_ = false;
  QLabel* Label1 = nullptr;
  BarreProgression* Picture1 = nullptr;
};
