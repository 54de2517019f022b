// The opening screen: a borderless full-screen picture on which the product name is typed
// letter by letter; then the start-up checks (printer, leap-second file, accuracy warning), run
// once, after which the window closes itself.
#pragma once

#include <QDialog>
#include <QImage>
#include <QTimer>

#include "astronomie/definitions.h"
#include "plateforme/dialogues.h"
#include "principal/demarrage.h"

// The picture box of the opening screen: keeps what is drawn in it, and passes on clicks and keys.
class ImageEcran : public QWidget {
 public:
  ImageEcran(QWidget* parent, std::function<void()> interaction);
  QImage& Image() { return image_; }
  void Redimensionne(const QSize& taille);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void keyPressEvent(QKeyEvent*) override;

 private:
  QImage image_;
  std::function<void()> interaction_;
};

class PageDeGarde : public QDialog, public plateforme::Activable {
 public:
  PageDeGarde(Définitions& d, QWidget* proprietaire);

  // Activation: visible, and the animation starts (once).
  void Activation() override;
  // End sequence: runs once, whatever calls it again.
  void FinPageDeGarde();

  int Etape() const { return d_.TravailEntier1; }
  ImageEcran* Picture1 = nullptr;
  QImage Image1;  // the source picture
  QTimer* Timer1 = nullptr;
  QTimer* Timer2 = nullptr;
  QTimer* Timer3 = nullptr;
  QTimer* Timer4 = nullptr;

 protected:
  void reject() override;  // Escape is a key like the others

 private:
  void TickTimer1();
  void TickTimer2();
  void TickTimer3();
  void TickTimer4();
  void EcritNom(int lettres);
  void VerifieSecondes();
  void SignaleSecondesEndommagees(const demarrage::DerniereObservation& derniere);
  // The update warning of the leap-second file, from the start-up's reading.
  void AvertitMiseAJourSecondes(const demarrage::DerniereObservation& derniere);

  Définitions& d_;
  bool animationLancee_ = false;
};
