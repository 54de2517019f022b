#include "commun/fenetres/test_imprimante.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <exception>

#include "plateforme/boite_image.h"
#include "commun/fenetres/choix_reglage.h"
#include "commun/fenetres/fenetres_reglages.h"
#include "commun/fenetres/impression.h"
#include "plateforme/imprimantes.h"
#include "commun/fenetres/mise_en_page.h"
#include "commun/fenetres/recto_verso.h"

using namespace reglages;

namespace {
ImpressionPageTest& PageTest() {
  static ImpressionPageTest impression;
  return impression;
}
}  // namespace

void InstallePageTest(ImpressionPageTest impression) { PageTest() = std::move(impression); }

TestImprimante::TestImprimante(Définitions& d) : d_(d) {
  setObjectName(QStringLiteral("TestImprimante"));
  FixeFenetre(this, QStringLiteral(" Test d'impression"), 11415, 6660);
  FixeContexteAide(this, 711);
  const QColor fond = Couleur(d_, CouleurFond), texte = Couleur(d_, CouleurTexte);
  const QColor champ = Couleur(d_, CouleurChamp);
  Colore(this, fond, texte);

  auto boite = [&](const char* nom, double x, double y, double l) {
    auto* t = new QLineEdit(this);
    t->setObjectName(QString::fromUtf8(nom));
    Place(t, x, y, l, 285);
    t->setReadOnly(true);
    t->setCursor(Qt::ArrowCursor);
    Colore(t, champ, texte);
    t->installEventFilter(this);
    return t;
  };
  imprimante_ = boite("ControleNumeroImprimante", 7320, 240, 3735);
  format_ = boite("FormatPage", 7320, 600, 3735);
  qualite_ = boite("Qualite", 7320, 960, 3735);
  rectoVerso_ = boite("ControleRectoverso", 7320, 1320, 3735);

  image_ = new plateforme::BoiteImage(this);
  image_->setObjectName(QStringLiteral("Picture1"));
  image_->move(Pixels(1560), Pixels(960));
  image_->FixeTaille(LargeurApercu, HauteurApercu);
  image_->setEnabled(false);
  image_->BackColor = CouleurSurface(d_, CouleurPage);
  image_->ForeColor = CouleurSurface(d_, CouleurTexte);

  struct Marge { const char* legende; double xl, yl, ll, xt, yt; };
  const Marge marges[] = {
      {"Marge gauche", 0, 2760, 1335, 240, 3000},
      {"Marge droite", 7440, 2760, 1215, 7680, 3000},
      {"En-tête", 3720, 120, 1215, 3960, 360},
      {"Pied de page", 3720, 5640, 1215, 3960, 5880},
  };
  for (int i = 0; i < 4; ++i) {
    const Marge& m = marges[i];
    QLabel* l = Legende(this, "", QString::fromUtf8(m.legende));
    l->setObjectName(QStringLiteral("Label%1").arg(i + 1));
    Place(l, m.xl, m.yl, m.ll, 255);
    Colore(l, fond, texte);
    cases_[i] = boite("", m.xt, m.yt, 735);
    cases_[i]->setObjectName(QStringLiteral("Text%1").arg(i + 1));
    cases_[i]->setAlignment(Qt::AlignCenter);
  }

  auto bouton = [&](const char* nom, double y, const QString& libelle) {
    auto* b = new QPushButton(libelle, this);
    b->setObjectName(QString::fromUtf8(nom));
    Place(b, 8040, y, 2535, 375);
    b->setAutoDefault(false);
    Colore(b, fond, texte);
    return b;
  };
  pageTest_ = bouton("Command1", 5160, QStringLiteral("&Imprimer une page test"));
  retour_ = bouton("Command2", 5760, QStringLiteral("&Retour"));
  connect(pageTest_, &QPushButton::clicked, this, [this] {
    if (!PageTest()) return;
    // A document of its own, also when a failed run opened the panel.
    DocumentImprime document(d_, this, "Page de test", false);
    PageTest()(d_, this);
    if (!document.Termine()) d_.ImpressionAbandonnee = VRAI;
  });
  connect(retour_, &QPushButton::clicked, this, [this] { accept(); });
}

void TestImprimante::Activation() {
  if (!d_.ImprimanteConfiguree) {
    // Closing from inside the activation is deferred.
    QTimer::singleShot(0, this, [this] { accept(); });
    return;
  }
  Bulle(d_, pageTest_, QStringLiteral("Cliquer ici pour imprimer une page de test"));
  Bulle(d_, retour_, QStringLiteral("Retour à l'écran principal"));
  Bulle(d_, imprimante_,
        QStringLiteral("Imprimante sélectionnée, cliquer ici pour modifier ce paramètre"));
  Bulle(d_, rectoVerso_,
        QStringLiteral(
            "Impression recto-verso ou simple face. Cliquer ici pour ajuster ce paramètre"));
  Bulle(d_, format_,
        QStringLiteral("Format des feuilles de papier. Cliquer ici pour ajuster ce paramètre"));
  Bulle(d_, qualite_, QStringLiteral("Qualité d'impression. Cliquer ici pour ajuster ce paramètre"));
  const char* bulles[] = {"Valeur de la marge gauche", "Valeur de la marge droite",
                          "Valeur de l'en-tête", "Valeur du pied de pages"};
  for (int i = 0; i < 4; ++i)
    Bulle(d_, cases_[i],
          QString::fromUtf8(bulles[i]) +
              QStringLiteral(". Cliquer ici pour ajuster marges, en-têtes et pieds de page"));
  Repeint();
  ActualiseFormatPapier();
  Repeint();
  ActualiseMiseEnPage();
  Repeint();
  ActualiseQualite();
  Repeint();
  ActualiseControleRectoverso();
  Repeint();
  ActualiseNumeroMachine();
  Repeint();
}

void TestImprimante::Repeint() { update(); }

void TestImprimante::ActualiseFormatPapier() {
  const int rang = LigneFormatPapier(d_.CodeFormatPapier);
  format_->setText(rang >= 0 ? QString::fromUtf8(TableFormatsPapier()[rang].libelle) : QString());
}

void TestImprimante::ActualiseMiseEnPage() {
  marges_ = MargesEnMillimetres(d_);
  const float valeurs[] = {marges_.gauche, marges_.droite, marges_.enTete, marges_.piedDePage};
  for (int i = 0; i < 4; ++i)
    cases_[i]->setText(QString::number(static_cast<double>(valeurs[i]), 'g', 7));
  apercu_ = CalculeApercu(LargeurApercu, HauteurApercu, d_.LargeurPage, d_.HauteurPage);
  image_->DrawStyle = plateforme::TraitPlein;
  image_->DrawWidth = 1;
  // The preview shows the stored margins; the boxes then show them as the margins dialog would.
  DessineFeuille(*image_, d_, apercu_, marges_);
  marges_.gauche = MetAJourCase(cases_[0]);
  marges_.droite = MetAJourCase(cases_[1]);
  marges_.enTete = MetAJourCase(cases_[2]);
  marges_.piedDePage = MetAJourCase(cases_[3]);
}

void TestImprimante::ActualiseQualite() {
  const auto rang = RangQualiteImpression(d_.CodeQualiteImpression);
  qualite_->setText(rang ? QString::fromUtf8(TableQualitesImpression[*rang].libelle) : QString());
}

void TestImprimante::ActualiseControleRectoverso() {
  if (d_.RectoVerso == FAUX)
    rectoVerso_->setText(QStringLiteral("Impression simple page"));
  else if (d_.RectoVerso == VRAI)
    rectoVerso_->setText(QStringLiteral("Impression recto verso"));
}

void TestImprimante::ActualiseNumeroMachine() {
  QString nom;
  try {
    nom = plateforme::ImprimanteCourante().NomPeripherique();
  } catch (const std::exception&) {
  }
  imprimante_->setText(nom);
}

void TestImprimante::OuvreDialogue(QObject* boite) {
  QDialog* dialogue = nullptr;
  if (boite == imprimante_) {
    dialogue = new ContrôleSélectionImprimante(d_);
  } else if (boite == format_) {
    dialogue = new ContrôleFormatPapier(d_);
  } else if (boite == qualite_) {
    dialogue = new ContrôleQualitéImpression(d_);
  } else if (boite == rectoVerso_) {
    dialogue = new PageRectoVerso(d_);
  } else {
    d_.MiseEnPageDepuisMenu = VRAI;
    dialogue = new MiseEnPage(d_);
  }
  // The panel's activation follows when the dialog closes.
  plateforme::OuvreModal(dialogue, this);
}

bool TestImprimante::eventFilter(QObject* objet, QEvent* e) {
  const bool boite = objet == imprimante_ || objet == format_ || objet == qualite_ ||
                     objet == rectoVerso_ || objet == cases_[0] || objet == cases_[1] ||
                     objet == cases_[2] || objet == cases_[3];
  if (!boite) return QDialog::eventFilter(objet, e);
  switch (e->type()) {
    case QEvent::MouseButtonPress:
      if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        OuvreDialogue(objet);
        return true;
      }
      break;
    case QEvent::MouseButtonDblClick: return true;
    case QEvent::KeyPress: {
      const auto* touche = static_cast<QKeyEvent*>(e);
      if (touche->key() == Qt::Key_Escape) {
        accept();
        return true;
      }
      // Tab still moves between the boxes, a modifier alone opens nothing, and Alt reaches
      // the buttons' access keys.
      if (touche->key() == Qt::Key_Tab || touche->key() == Qt::Key_Backtab ||
          touche->key() == Qt::Key_Shift || touche->key() == Qt::Key_Control ||
          touche->key() == Qt::Key_Alt || (touche->modifiers() & Qt::AltModifier))
        break;
      OuvreDialogue(objet);
      return true;
    }
    case QEvent::FocusIn:
      QTimer::singleShot(0, static_cast<QLineEdit*>(objet), &QLineEdit::selectAll);
      break;
    default: break;
  }
  return QDialog::eventFilter(objet, e);
}
