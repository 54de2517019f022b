// Message boxes and modal windows: scripted answers, what was asked, and a missing answer that
// fails at once instead of waiting for a click.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QVBoxLayout>

#include "plateforme/dialogues.h"

using namespace plateforme;

namespace {

Message Question() {
  return Message{"     Voulez-vous poursuivre?", Boutons::OKAnnuler, Icone::Question,
                 "Paramètres", "Aide/Veltaris.chm", 9, true};
}

Message Simple(const QString& texte, Boutons boutons, const QString& titre = "") {
  return Message{texte, boutons, Icone::Aucune, titre, "", 0, false};
}

// A small dialog with a field and a validate button, as the set-up dialogs are.
class DialogueEssai : public QDialog, public Activable {
 public:
  explicit DialogueEssai(QString* sortie) : sortie_(sortie) {
    setObjectName("DialogueEssai");
    auto* l = new QVBoxLayout(this);
    champ = new QLineEdit(this);
    champ->setObjectName("Text1");
    auto* b = new QPushButton("&Valider", this);
    b->setObjectName("Command1");
    l->addWidget(champ);
    l->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this] {
      *sortie_ = champ->text();
      accept();
    });
  }
  void Activation() override { ++activations; }
  QLineEdit* champ;
  int activations = 0;

 private:
  QString* sortie_;
};

class Proprietaire : public QWidget, public Activable {
 public:
  void Activation() override { ++activations; }
  int activations = 0;
};

}  // namespace

TEST(Dialogues, ReponsesPreparees) {
  Scenario scenario;
  scenario.RepondOK().RepondAnnuler().Repond(Reponse::Non);
  EXPECT_EQ(BoiteMessage(Question()), Reponse::OK);
  EXPECT_EQ(BoiteMessage(Question()), Reponse::Annuler);
  EXPECT_EQ(BoiteMessage("Mettre à jour?", Boutons::OuiNon, Icone::Question, "Mise à jour"), Reponse::Non);
  EXPECT_EQ(scenario.Restantes(), 0u);
  EXPECT_TRUE(scenario.Manque().empty());

  // What was asked, as asked.
  ASSERT_EQ(scenario.Demandes().size(), 3u);
  const Message& m = scenario.Demandes()[0].message;
  EXPECT_EQ(m.titre, "Paramètres");
  EXPECT_EQ(m.texte, "     Voulez-vous poursuivre?");
  EXPECT_EQ(m.contexteAide, 9);
  EXPECT_EQ(m.icone, Icone::Question);
  EXPECT_TRUE(m.boutonAide);
  EXPECT_EQ(scenario.Demandes()[2].message.boutons, Boutons::OuiNon);
}

TEST(Dialogues, ReponseManquanteEchoueSansAttendre) {
  Scenario scenario;
  scenario.RepondOK();
  EXPECT_EQ(BoiteMessage(Question()), Reponse::OK);
  try {
    BoiteMessage(Simple("Encore?", Boutons::OK, "Deuxième"));
    FAIL() << "une boîte sans réponse doit échouer";
  } catch (const ReponseManquante& e) {
    EXPECT_NE(e.quoi.find("Deuxième"), std::string::npos) << e.quoi;
  }
  EXPECT_NE(scenario.Manque().find("Deuxième"), std::string::npos);
}

TEST(Dialogues, ReponseQueLaBoiteNAPas) {
  Scenario scenario;
  scenario.Repond(Reponse::Oui);
  EXPECT_THROW(BoiteMessage(Simple("Erreur", Boutons::OK)), ReponseManquante);
  EXPECT_FALSE(scenario.Manque().empty());
}

TEST(Dialogues, SansScenarioUneBoiteNAttendPasSansEcran) {
  EXPECT_THROW(BoiteMessage(Question()), ReponseManquante);
  EXPECT_THROW(OuvreModal(new QDialog, nullptr), ReponseManquante);
}

TEST(Dialogues, FenetreModaleRempliePuisValidee) {
  Proprietaire proprietaire;
  QString sortie;
  auto* dialogue = new DialogueEssai(&sortie);
  int activationsVues = -1;
  Scenario scenario;
  scenario.Remplit([&](QWidget& f) {
    auto* d = static_cast<DialogueEssai*>(&f);
    activationsVues = d->activations;
    f.findChild<QLineEdit*>("Text1")->setText("15 mm");
    f.findChild<QPushButton*>("Command1")->click();
  });
  EXPECT_EQ(OuvreModal(dialogue, &proprietaire), QDialog::Accepted);
  EXPECT_EQ(sortie, "15 mm");
  EXPECT_EQ(activationsVues, 1);  // activated after its first show, before the answer
  EXPECT_EQ(proprietaire.activations, 1);  // the owner is activated again when it closes
  ASSERT_EQ(scenario.Demandes().size(), 1u);
  EXPECT_EQ(scenario.Demandes()[0].genre, Demande::Genre::Modal);
  EXPECT_EQ(scenario.Demandes()[0].fenetre, "DialogueEssai");
}

TEST(Dialogues, FenetreResteeOuverteEchoue) {
  QString sortie;
  Scenario scenario;
  scenario.Remplit([](QWidget&) {});  // forgets to validate
  EXPECT_THROW(OuvreModal(new DialogueEssai(&sortie), nullptr), ReponseManquante);
}

TEST(Dialogues, FenetreQuiSeFermeSeule) {
  class Attente : public QWidget, public Activable {
   public:
    void Activation() override { close(); }
  };
  Scenario scenario;
  scenario.LaisseFaire();
  EXPECT_EQ(OuvreModal(new Attente, nullptr), 0);
  EXPECT_EQ(scenario.Restantes(), 0u);
}

TEST(Dialogues, ChoixDeFichierPrepare) {
  Scenario scenario;
  scenario.Fichier("/tmp/essai.dat").Fichier("");
  EXPECT_EQ(ChoisitFichier(nullptr, "Ouvrir", "/tmp", "*.dat", false), "/tmp/essai.dat");
  EXPECT_EQ(ChoisitFichier(nullptr, "Enregistrer", "/tmp", "*.dat", true), "");
}

TEST(Dialogues, BoutonAideOuvreLAideSansFermerLaBoite) {
  QString fichierVu;
  int contexteVu = -1;
  InstalleAide([&](const QString& f, int c) {
    fichierVu = f;
    contexteVu = c;
  });
  FenetreMessage boite(Question());
  boite.show();
  ASSERT_NE(boite.Bouton("Aide"), nullptr);
  boite.Bouton("Aide")->click();
  EXPECT_EQ(fichierVu, "Aide/Veltaris.chm");
  EXPECT_EQ(contexteVu, 9);
  EXPECT_TRUE(boite.isVisible());
  boite.Bouton("OK")->click();
  EXPECT_FALSE(boite.isVisible());
  EXPECT_EQ(boite.Resultat(), Reponse::OK);
  InstalleAide(nullptr);

  // On screen a carriage return and line feed is one line break.
  FenetreMessage paragraphes(Simple("     Un.\r\n\n     Deux.", Boutons::OK));
  EXPECT_EQ(paragraphes.findChild<QLabel*>("Texte")->text(), "     Un.\n\n     Deux.");

  EXPECT_EQ(paragraphes.findChild<QLabel*>("Texte")->textFormat(), Qt::PlainText);

  // The paper-turn message has no Help button; Escape on an OK/Annuler box is "Annuler".
  FenetreMessage sansAide(Simple("Retourner", Boutons::OK));
  EXPECT_EQ(sansAide.Bouton("Aide"), nullptr);
  FenetreMessage question(Question());
  question.show();
  question.reject();
  EXPECT_EQ(question.Resultat(), Reponse::Annuler);
}

// Every box has a fixed size that holds its text and buttons, a title and a close box, and no
// minimise, maximise or context-help box: nothing for the window manager to add a sizing strip to.
TEST(BoitesMessage, TailleFixeSansBoutonsDeFenetre) {
  const QString long_ =
      "     Un texte assez long pour passer à la ligne plusieurs fois dans la boîte, afin que "
      "sa hauteur dépende de sa largeur.\r\n\r\n     Deuxième paragraphe.";
  const QString onze(11, ' ');
  const QString liste = "     L'erreur est ainsi :\n\n" + onze + "- d'un côté\n" + onze +
                        "- de l'autre, bien plus longuement encore, jusqu'à passer à la ligne\n";
  const struct {
    QString texte;
    Boutons boutons;
    bool aide;
  } cas[] = {
      {"Court.", Boutons::OK, false},
      {long_, Boutons::OKAnnuler, true},
      {liste, Boutons::OuiNon, true},  // rich text
  };
  for (const auto& c : cas) {
    Message m = Simple(c.texte, c.boutons);
    m.icone = Icone::Exclamation;
    m.boutonAide = c.aide;
    FenetreMessage boite(m);
    boite.show();
    QApplication::processEvents();
    const std::string quoi = c.texte.left(12).toStdString();
    EXPECT_EQ(boite.minimumSize(), boite.size()) << quoi;
    EXPECT_EQ(boite.maximumSize(), boite.size()) << quoi;
    const Qt::WindowFlags f = boite.windowFlags();
    EXPECT_TRUE(f.testFlag(Qt::WindowTitleHint)) << quoi;
    EXPECT_TRUE(f.testFlag(Qt::WindowCloseButtonHint)) << quoi;
    EXPECT_FALSE(f.testFlag(Qt::WindowMinimizeButtonHint)) << quoi;
    EXPECT_FALSE(f.testFlag(Qt::WindowMaximizeButtonHint)) << quoi;
    EXPECT_FALSE(f.testFlag(Qt::WindowContextHelpButtonHint)) << quoi;
    // The whole text and every button inside, the buttons under the text.
    const auto* texte = boite.findChild<QLabel*>("Texte");
    EXPECT_GE(texte->height(), texte->heightForWidth(texte->width())) << quoi;
    for (const char* nom : {"OK", "Annuler", "Oui", "Non", "Aide"})
      if (const QPushButton* b = boite.Bouton(nom)) {
        EXPECT_TRUE(boite.rect().contains(b->geometry())) << quoi << " " << nom;
        EXPECT_GE(b->y(), texte->geometry().bottom()) << quoi << " " << nom;
      }
  }
}

TEST(Dialogues, Sablier) {
  PointeurSablier();
  PointeurSablier();
  EXPECT_TRUE(PointeurEstSablier());
  PointeurNormal();
  EXPECT_FALSE(PointeurEstSablier());
  PointeurNormal();
  EXPECT_FALSE(PointeurEstSablier());
}

// An indented list (blanks, a dash, the item) keeps its hanging indent when an item wraps: the
// second line of the item starts under its text, not at the left edge; the paragraphs around
// it and the blank lines stay as they are.
TEST(BoitesMessage, ListeEnRetraitGardeSonRetrait) {
  const QString onze(11, ' ');
  const QString texte = "     L'erreur est ainsi :\n\n" + onze +
                        "- très inférieure à 1 minute d'arc pour les étoiles, le Soleil et Vénus\n" +
                        onze + "- de l'ordre de 0,5 minute d'arc pour la Lune et Jupiter\n\n"
                        "     Ceci entraîne une incertitude.";
  QFont police(QStringLiteral("DejaVu Sans"), 9);
  const QString html = TexteAvecRetraits(texte, police);
  ASSERT_FALSE(html.isEmpty());
  QTextDocument document;
  document.setDefaultFont(police);
  document.setHtml(html);
  document.setTextWidth(260);  // narrow: the first item wraps
  document.size();             // laid out
  const double retrait = QFontMetricsF(police).horizontalAdvance(onze + "- ");
  std::vector<QString> paragraphes;
  for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) paragraphes.push_back(b.text());
  ASSERT_EQ(paragraphes.size(), 6u);
  EXPECT_EQ(paragraphes[0], "     L'erreur est ainsi :");
  EXPECT_EQ(paragraphes[1].trimmed(), "");
  const QTextBlock article = document.findBlockByNumber(2);
  ASSERT_TRUE(article.text().startsWith(onze + "- très"));
  QTextLayout* mise = article.layout();
  ASSERT_GE(mise->lineCount(), 2);
  EXPECT_NEAR(mise->lineAt(0).x(), 0, 0.5);
  for (int i = 1; i < mise->lineCount(); ++i) EXPECT_NEAR(mise->lineAt(i).x(), retrait, 0.5) << i;
  // The box shows it so; a text without such a list stays plain text.
  Message message;
  message.texte = texte;
  FenetreMessage boite(message);
  EXPECT_EQ(boite.findChild<QLabel*>("Texte")->textFormat(), Qt::RichText);
  EXPECT_TRUE(TexteAvecRetraits("     Un.\n\n     Deux - trois.", police).isEmpty());
}

// A path in a box may wrap after any of its "/" but the first: at no width does a line end on
// « «␣/ » with the rest of the path on the next line, which would read as the root folder. The
// text is laid out as the box's label lays it out, at every width from a few letters to a wide
// box; what the box holds is the message, the word joiners aside.
TEST(BoitesMessage, CheminSansCoupureApresSaRacine) {
  Message m;
  m.texte = QStringLiteral(
      "     Ce fichier, «\u00A0/tmp/alice/.local/share/Veltaris/CorrectionsTT.dat\u00A0», ne peut "
      "pas être modifié par le programme\u00A0: une liste modifiée ne pourrait pas être "
      "enregistrée dans /opt/vel (accès refusé).\r\n\n/racine en début de ligne");
  FenetreMessage boite(m);
  const auto* label = boite.findChild<QLabel*>("Texte");
  const QString texte = label->text();
  EXPECT_EQ(QString(texte).remove(QChar(0x2060)), QString(m.texte).replace("\r\n", "\n"));
  int coupuresDansUnChemin = 0;
  for (int largeur = 30; largeur <= 700; largeur += 2) {
    QTextLayout mise(texte, label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    mise.setTextOption(option);
    mise.beginLayout();
    for (QTextLine l = mise.createLine(); l.isValid(); l = mise.createLine()) l.setLineWidth(largeur);
    mise.endLayout();
    for (int i = 0; i + 1 < mise.lineCount(); ++i) {
      const int fin = mise.lineAt(i).textStart() + mise.lineAt(i).textLength();
      QString avant = texte.left(fin);
      while (avant.endsWith(' ') || avant.endsWith('\n')) avant.chop(1);
      if (!avant.endsWith('/')) continue;
      ++coupuresDansUnChemin;
      const QChar precedent = avant.size() > 1 ? avant[avant.size() - 2] : QChar(' ');
      EXPECT_FALSE(precedent == QChar(0x00A0) || precedent == ' ' || precedent == '\n')
          << largeur << " px: « " << avant.right(20).toStdString() << " »";
    }
  }
  EXPECT_GT(coupuresDansUnChemin, 0) << "narrow boxes wrap a long path after one of its /";
}
