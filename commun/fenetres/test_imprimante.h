// The printer test panel: every print setting at once, each box opening the dialog that changes
// it, and the button that prints the test page.
#pragma once

#include <array>
#include <functional>

#include "astronomie/definitions.h"
#include "plateforme/dialogues.h"
#include "plateforme/formulaire.h"
#include "commun/reglages_impression.h"

class QLineEdit;
class QPushButton;

namespace plateforme {
class BoiteImage;
}

// The test page, printed by "&Imprimer une page test" with the panel as owner. The daily pages
// provide it; until then the button does nothing.
using ImpressionPageTest = std::function<void(Définitions& d, QWidget* panneau)>;
void InstallePageTest(ImpressionPageTest impression);

class TestImprimante : public plateforme::Dialogue {
  Q_OBJECT

 public:
  explicit TestImprimante(Définitions& d);

  // When shown and each time a dialog it opened closes: closes at once when no printer is
  // configured, otherwise shows every setting again.
  void Activation() override;

  const MargesMm& Marges() const { return marges_; }
  const ApercuFeuille& Apercu() const { return apercu_; }
  plateforme::BoiteImage* Image() const { return image_; }

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void ActualiseFormatPapier();
  void ActualiseMiseEnPage();
  void ActualiseQualite();
  void ActualiseControleRectoverso();
  void ActualiseNumeroMachine();
  void Repeint();
  void OuvreDialogue(QObject* boite);

  Définitions& d_;
  MargesMm marges_;
  ApercuFeuille apercu_;
  plateforme::BoiteImage* image_ = nullptr;
  QLineEdit* imprimante_ = nullptr;
  QLineEdit* format_ = nullptr;
  QLineEdit* qualite_ = nullptr;
  QLineEdit* rectoVerso_ = nullptr;
  std::array<QLineEdit*, 4> cases_{};
  QPushButton* pageTest_ = nullptr;
  QPushButton* retour_ = nullptr;
};
