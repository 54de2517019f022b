// The printed guide to the almanac and tables: shown read-only, printed after a title page.
#pragma once

#include <QDialog>
#include <QPushButton>
#include <QTextEdit>

#include <string>

#include "astronomie/definitions.h"
#include "plateforme/dialogues.h"

class Mode_Emploi : public QDialog, public plateforme::Activable {
 public:
  Mode_Emploi(Définitions& d, QWidget* proprietaire);

  void Activation() override;  // tooltips

  // Problems met while loading the guide (missing file, damaged RTF); empty when all went well.
  const QStringList& Anomalies() const { return anomalies_; }

  QTextEdit* RichTextBox1 = nullptr;
  QPushButton* Command1 = nullptr;  // "&Imprimer"
  QPushButton* Command2 = nullptr;  // "&Retour"

 private:
  void Imprime();

  Définitions& d_;
  QStringList anomalies_;
  std::string endommage_;  // the message of a damaged guide, until it is shown
};
