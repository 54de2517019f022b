#include "plateforme/dialogues.h"

#include "plateforme/dossiers_utilisateur.h"
#include "plateforme/enregistrements.h"
#include "plateforme/formulaire.h"
#include "plateforme/typographie.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <optional>

namespace plateforme {

namespace {

OuvreurAide& Aide() {
  static OuvreurAide ouvreur;
  return ouvreur;
}

Scenario*& ScenarioCourant() {
  static Scenario* s = nullptr;
  return s;
}

bool SansEcran() { return QGuiApplication::platformName() == QLatin1String("offscreen"); }

std::string Decrit(const Demande& d) {
  switch (d.genre) {
    case Demande::Genre::Message:
      return "boîte de message " + Guillemets(d.message.titre.toStdString()) + "\u00A0: " +
             d.message.texte.toStdString();
    case Demande::Genre::Modal: return "fenêtre modale " + Guillemets(d.fenetre.toStdString());
    case Demande::Genre::Fichier: return "choix de fichier " + Guillemets(d.fenetre.toStdString());
  }
  return {};
}

// A box that nobody will answer: in a test it fails at once.
[[noreturn]] void SansReponse(const Demande& d) {
  throw ReponseManquante{"aucune réponse prévue pour la " + Decrit(d)};
}

bool ReponsePossible(Boutons b, Reponse r) {
  switch (b) {
    case Boutons::OK: return r == Reponse::OK;
    case Boutons::OKAnnuler: return r == Reponse::OK || r == Reponse::Annuler;
    case Boutons::OuiNon: return r == Reponse::Oui || r == Reponse::Non;
  }
  return false;
}

QString NomFenetre(const QWidget* f) {
  return f->objectName().isEmpty() ? QString::fromLatin1(f->metaObject()->className())
                                   : f->objectName();
}

void ActiveProprietaire(QPointer<QWidget> proprietaire) {
  if (auto* a = dynamic_cast<Activable*>(proprietaire.data())) a->Activation();
}

}  // namespace

namespace {
QString& FichierAide() {
  static QString fichier;
  return fichier;
}
}  // namespace

QString FichierAideProgramme() {
  if (FichierAide().isEmpty())
    return QString::fromStdString(CheminInstalle("\\Aide\\Veltaris.chm").string());
  return FichierAide();
}

void FixeFichierAideProgramme(const QString& fichier) { FichierAide() = fichier; }

void InstalleAide(OuvreurAide ouvreur) { Aide() = std::move(ouvreur); }

void OuvreAide(const QString& fichier, int contexte) {
  if (Aide()) Aide()(fichier, contexte);
}

// ---------------------------------------------------------------------------------------------
// Scenario

Scenario::Scenario() : precedent_(ScenarioCourant()) { ScenarioCourant() = this; }

Scenario::~Scenario() { ScenarioCourant() = precedent_; }

Scenario* Scenario::Courant() { return ScenarioCourant(); }

Scenario& Scenario::Repond(Reponse r) {
  reponses_.emplace_back(r);
  return *this;
}

Scenario& Scenario::RepondAvec(std::function<Reponse(const Message&)> f) {
  reponses_.emplace_back(Calcul(std::move(f)));
  return *this;
}

Scenario& Scenario::Remplit(std::function<void(QWidget&)> action) {
  reponses_.emplace_back(Action(std::move(action)));
  return *this;
}

Scenario& Scenario::LaisseFaire() {
  return Remplit([](QWidget&) {});
}

Scenario& Scenario::Fichier(const QString& chemin) {
  reponses_.emplace_back(chemin);
  return *this;
}

Scenario::Reponse_ Scenario::Suivante(const Demande& demande) {
  demandes_.push_back(demande);
  auto echec = [&](const std::string& pourquoi) {
    const std::string m = pourquoi + "\u00A0: " + Decrit(demande);
    if (manque_.empty()) manque_ = m;
    throw ReponseManquante{m};
  };
  if (reponses_.empty()) echec("aucune réponse prévue");
  Reponse_ r = std::move(reponses_.front());
  reponses_.pop_front();
  const bool attendue =
      (demande.genre == Demande::Genre::Message &&
       (std::holds_alternative<Reponse>(r) || std::holds_alternative<Calcul>(r))) ||
      (demande.genre == Demande::Genre::Modal && std::holds_alternative<Action>(r)) ||
      (demande.genre == Demande::Genre::Fichier && std::holds_alternative<QString>(r));
  if (!attendue) echec("la réponse prévue ne convient pas");
  if (auto* calcul = std::get_if<Calcul>(&r)) r = (*calcul)(demande.message);
  if (demande.genre == Demande::Genre::Message &&
      !ReponsePossible(demande.message.boutons, std::get<Reponse>(r)))
    echec("la boîte n'a pas ce bouton");
  return r;
}

// ---------------------------------------------------------------------------------------------
// Message boxes

QString TexteAvecRetraits(const QString& texte, const QFont& police) {
  static const QRegularExpression article(QStringLiteral("^( +- )"));
  const QStringList lignes = texte.split(QChar('\n'));
  if (std::none_of(lignes.begin(), lignes.end(),
                   [](const QString& l) { return article.match(l).hasMatch(); }))
    return QString();
  const QFontMetricsF mesure(police);
  QString html;
  for (const QString& ligne : lignes) {
    // Each line a paragraph, its blanks kept; an empty line keeps its height.
    QString style = QStringLiteral("margin:0; white-space:pre-wrap;");
    if (const auto m = article.match(ligne); m.hasMatch()) {
      // Wrapped lines start under the text after the dash.
      const double retrait = mesure.horizontalAdvance(m.captured(1));
      style += QStringLiteral(" margin-left:%1px; text-indent:-%1px;").arg(retrait, 0, 'f', 1);
    }
    html += QStringLiteral("<p style=\"%1\">%2</p>")
                .arg(style, ligne.isEmpty() ? QStringLiteral("&nbsp;") : ligne.toHtmlEscaped());
  }
  return html;
}

FenetreMessage::FenetreMessage(const Message& message, QWidget* parent)
    : QDialog(parent), message_(message) {
  setObjectName(QStringLiteral("BoiteMessage"));
  // F1 in the box opens the help where its Help button does, not at its owner's context.
  if (!message.fichierAide.isEmpty()) FixeContexteAide(this, message.contexteAide);
  setWindowTitle(message.titre.isEmpty() ? QStringLiteral("Veltaris") : message.titre);
  // A fixed border with a title and a close box only: a box that could be sized would get the
  // window manager's sizing strip under its buttons, and minimise and maximise boxes.
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                 Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setModal(true);

  auto* haut = new QHBoxLayout;
  QStyle::StandardPixmap pixmap = QStyle::SP_CustomBase;
  switch (message.icone) {
    case Icone::Critique: pixmap = QStyle::SP_MessageBoxCritical; break;
    case Icone::Question: pixmap = QStyle::SP_MessageBoxQuestion; break;
    case Icone::Exclamation: pixmap = QStyle::SP_MessageBoxWarning; break;
    case Icone::Information: pixmap = QStyle::SP_MessageBoxInformation; break;
    case Icone::Aucune: break;
  }
  if (pixmap != QStyle::SP_CustomBase) {
    auto* icone = new QLabel(this);
    icone->setObjectName(QStringLiteral("Icone"));
    icone->setPixmap(style()->standardIcon(pixmap).pixmap(32, 32));
    icone->setAlignment(Qt::AlignTop);
    haut->addWidget(icone);
  }
  // A CR LF, or a lone CR, in a text is one line break on screen.
  QString affiche = message.texte;
  affiche.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QChar('\r'), QChar('\n'));
  // A line may break after any "/" of a path, but not after the one it begins with: « / » alone
  // at the end of a line would read as the root folder. A word joiner holds it to what follows.
  static const QRegularExpression racine(QStringLiteral("(^|[ \n\u00A0\u202F«(])/(?=[^ \n/])"));
  affiche.replace(racine, QStringLiteral("\\1/\u2060"));
  auto* texte = new QLabel(this);
  texte->setObjectName(QStringLiteral("Texte"));
  texte->setWordWrap(true);
  texte->setMinimumWidth(360);
  const QString enRetrait = TexteAvecRetraits(affiche, texte->font());
  if (enRetrait.isEmpty()) {
    texte->setTextFormat(Qt::PlainText);
    texte->setText(affiche);
  } else {
    texte->setTextFormat(Qt::RichText);
    texte->setText(enRetrait);
  }
  haut->addWidget(texte, 1);

  auto* bas = new QHBoxLayout;
  bas->addStretch();
  auto ajoute = [&](const QString& libelle, std::optional<Reponse> r) {
    auto* b = new QPushButton(libelle, this);
    b->setObjectName(libelle);
    b->setAutoDefault(false);
    boutons_.push_back(b);
    bas->addWidget(b);
    if (r) {
      connect(b, &QPushButton::clicked, this, [this, r] {
        reponse_ = *r;
        accept();
      });
    } else {
      // Help opens the help at the box's context; the box stays open.
      connect(b, &QPushButton::clicked, this,
              [this] { OuvreAide(message_.fichierAide, message_.contexteAide); });
    }
    return b;
  };
  switch (message.boutons) {
    case Boutons::OK:
      ajoute(QStringLiteral("OK"), Reponse::OK)->setDefault(true);
      reponse_ = Reponse::OK;
      break;
    case Boutons::OKAnnuler:
      ajoute(QStringLiteral("OK"), Reponse::OK)->setDefault(true);
      ajoute(QStringLiteral("Annuler"), Reponse::Annuler);
      reponse_ = Reponse::Annuler;
      break;
    case Boutons::OuiNon:
      ajoute(QStringLiteral("Oui"), Reponse::Oui)->setDefault(true);
      ajoute(QStringLiteral("Non"), Reponse::Non);
      reponse_ = Reponse::Non;
      break;
  }
  if (message.boutonAide) ajoute(QStringLiteral("Aide"), std::nullopt);
  bas->addStretch();

  auto* tout = new QVBoxLayout(this);
  tout->addLayout(haut);
  tout->addLayout(bas);
  // Sized to its text and buttons, and not sizable.
  tout->setSizeConstraint(QLayout::SetFixedSize);
}

QPushButton* FenetreMessage::Bouton(const QString& texte) const {
  for (QPushButton* b : boutons_)
    if (b->text() == texte) return b;
  return nullptr;
}

void FenetreMessage::reject() {
  // Escape or the close box: "Annuler", "Non", or OK for a box that has only OK.
  switch (message_.boutons) {
    case Boutons::OK: reponse_ = Reponse::OK; break;
    case Boutons::OKAnnuler: reponse_ = Reponse::Annuler; break;
    case Boutons::OuiNon: reponse_ = Reponse::Non; break;
  }
  QDialog::reject();
}

namespace {
std::set<int>& Contextes() {
  static std::set<int> c;
  return c;
}
}  // namespace

const std::set<int>& ContextesAideRemis() { return Contextes(); }
void NoteContexteAide(int contexte) { Contextes().insert(contexte); }

namespace {
// The box as ContexteAideDossierPeuSur says: the refusal's cause is the rule's own text, the same
// for every writer, so no writer can show it without its remedy.
Message AvecSonRemede(Message m) {
  if (!m.texte.contains(QString::fromUtf8(kCauseDossierPeuSur))) return m;
  m.fichierAide = FichierAideProgramme();
  m.contexteAide = ContexteAideDossierPeuSur;
  m.boutonAide = true;
  return m;
}
}  // namespace

Reponse BoiteMessage(const Message& donne, QWidget* proprietaire) {
  const Message message = AvecSonRemede(donne);
  if (message.boutonAide) NoteContexteAide(message.contexteAide);
  Demande d;
  d.genre = Demande::Genre::Message;
  d.message = message;
  if (Scenario* s = Scenario::Courant()) return std::get<Reponse>(s->Suivante(d));
  if (SansEcran()) SansReponse(d);
  FenetreMessage boite(message, proprietaire ? proprietaire : QApplication::activeWindow());
  boite.exec();
  return boite.Resultat();
}

Reponse BoiteMessage(const QString& texte, Boutons boutons, Icone icone, const QString& titre,
                     const QString& fichierAide, int contexteAide, bool boutonAide,
                     QWidget* proprietaire) {
  Message m;
  m.texte = texte;
  m.boutons = boutons;
  m.icone = icone;
  m.titre = titre;
  m.fichierAide = fichierAide;
  m.contexteAide = contexteAide;
  m.boutonAide = boutonAide;
  return BoiteMessage(m, proprietaire);
}

// ---------------------------------------------------------------------------------------------
// Modal windows

namespace {
// Where Qt centres a dialog that was not placed: on its owner's window, inside the screen.
void CentreSurSonProprietaire(QWidget* fenetre, const QWidget* proprietaire) {
  if (!proprietaire || fenetre->testAttribute(Qt::WA_Moved)) return;
  const QWidget* w = proprietaire->window();
  QRect r(QPoint(0, 0), fenetre->size());
  r.moveCenter(w->mapToGlobal(w->rect().center()));
  if (const QScreen* ecran = w->screen()) {
    const QRect disponible = ecran->availableGeometry();
    r.moveRight(std::min(r.right(), disponible.right()));
    r.moveBottom(std::min(r.bottom(), disponible.bottom()));
    r.moveLeft(std::max(r.left(), disponible.left()));
    r.moveTop(std::max(r.top(), disponible.top()));
  }
  // The window itself, not its frame, which is not known before it is shown.
  fenetre->setGeometry(r);
}
}  // namespace

int OuvreModal(QWidget* fenetre, QWidget* proprietaire) {
  QPointer<QWidget> f(fenetre);
  QPointer<QWidget> p(proprietaire);
  const bool dialogue = qobject_cast<QDialog*>(fenetre) != nullptr;
  const Qt::WindowFlags genre = dialogue ? Qt::Dialog : Qt::Window;
  fenetre->setParent(proprietaire, (fenetre->windowFlags() & ~Qt::WindowType_Mask) | genre);
  // A window that is not a dialog (the wait windows of the title page) is placed as a dialog is:
  // otherwise it opens in the screen's corner, and so does every box it shows (a print's refusal)
  // and the help opened from that box.
  if (!dialogue) CentreSurSonProprietaire(fenetre, proprietaire);
  fenetre->setAttribute(Qt::WA_DeleteOnClose);
  fenetre->setWindowModality(Qt::ApplicationModal);

  Demande d;
  d.genre = Demande::Genre::Modal;
  d.fenetre = NomFenetre(fenetre);

  if (Scenario* s = Scenario::Courant()) {
    Scenario::Reponse_ r;
    try {
      r = s->Suivante(d);
    } catch (const ReponseManquante&) {
      delete f.data();
      throw;
    }
    // The window may be deleted as soon as it closes: keep its result from its signal.
    auto resultat = std::make_shared<int>(0);
    if (auto* dialogue = qobject_cast<QDialog*>(fenetre))
      QObject::connect(dialogue, &QDialog::finished, [resultat](int r) { *resultat = r; });
    try {
      fenetre->show();
      if (auto* a = dynamic_cast<Activable*>(fenetre)) a->Activation();
      QCoreApplication::processEvents();
      if (f && f->isVisible()) std::get<Scenario::Action>(r)(*f);
      QCoreApplication::processEvents();
    } catch (...) {
      delete f.data();
      throw;
    }
    if (f && f->isVisible()) {
      delete f.data();
      const std::string m = "la fenêtre " + Guillemets(d.fenetre.toStdString()) +
                            " est restée ouverte après sa réponse";
      throw ReponseManquante{m};
    }
    delete f.data();
    ActiveProprietaire(p);
    return *resultat;
  }
  if (SansEcran()) {
    delete f.data();
    SansReponse(d);
  }

  int resultat = 0;
  if (auto* a = dynamic_cast<Activable*>(fenetre))
    QTimer::singleShot(0, fenetre, [a] { a->Activation(); });
  if (auto* dialogue = qobject_cast<QDialog*>(fenetre)) {
    resultat = dialogue->exec();
  } else {
    QEventLoop boucle;
    QObject::connect(fenetre, &QObject::destroyed, &boucle, &QEventLoop::quit);
    fenetre->show();
    boucle.exec();
  }
  ActiveProprietaire(p);
  return resultat;
}

// ---------------------------------------------------------------------------------------------
// File dialogs

QString ChoisitFichier(QWidget* proprietaire, const QString& titre, const QString& dossier,
                       const QString& filtre, bool pourEnregistrer) {
  Demande d;
  d.genre = Demande::Genre::Fichier;
  d.fenetre = titre;
  if (Scenario* s = Scenario::Courant()) return std::get<QString>(s->Suivante(d));
  if (SansEcran()) SansReponse(d);
  return pourEnregistrer ? QFileDialog::getSaveFileName(proprietaire, titre, dossier, filtre)
                         : QFileDialog::getOpenFileName(proprietaire, titre, dossier, filtre);
}

// ---------------------------------------------------------------------------------------------
// Mouse pointer

namespace {
bool& Sablier() {
  static bool sablier = false;
  return sablier;
}
}  // namespace

void PointeurSablier() {
  if (Sablier()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  Sablier() = true;
}

void PointeurNormal() {
  if (!Sablier()) return;
  QApplication::restoreOverrideCursor();
  Sablier() = false;
}

bool PointeurEstSablier() { return Sablier(); }

}  // namespace plateforme
