#include "plateforme/formulaire.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTimer>
#include <QToolTip>
#include <QValidator>
#include <QAbstractScrollArea>
#include <QVariant>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "plateforme/boite_image.h"
#include "plateforme/surface.h"

namespace plateforme {

namespace {

constexpr const char* kProprieteAide = "contexteAide";

using G = GenreControle;

QString U(const char* texte) { return texte ? QString::fromUtf8(texte) : QString(); }

// The colours a kind takes when its row gives none: fields on the field colour, frames drawn in
// the border colour, pictures on the page colour, the rest on the window's background.
std::pair<int, int> CouleursParDefaut(G genre) {
  switch (genre) {
    case G::Cadre:
    case G::Forme: return {RoleFond, RoleBordure};
    case G::Texte:
    case G::Liste:
    case G::ListeSaisie:
    case G::BoiteListe: return {RoleChamp, RoleTexte};
    case G::Image: return {6, RoleTexte};
    default: return {RoleFond, RoleTexte};
  }
}

// A command button whose caption keeps from its edges the room the style gives a caption (half
// its button margin each side, inside the frame): a caption too long for the button in its font
// is drawn in a smaller one, by whole pixels down to two thirds of the size, so that the window
// keeps its layout whatever caption the button takes.
class BoutonCommande : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent*) override {
    QStylePainter peintre(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QFont police = PoliceQuiTient(option);
    peintre.setFont(police);
    option.fontMetrics = QFontMetrics(police);
    peintre.drawControl(QStyle::CE_PushButton, option);
  }

 private:
  QFont PoliceQuiTient(const QStyleOptionButton& option) const {
    QFont police = font();
    if (option.text.isEmpty()) return police;
    int place = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).width() -
                2 * (style()->pixelMetric(QStyle::PM_ButtonMargin, &option, this) / 2);
    if (!option.icon.isNull()) place -= option.iconSize.width() + 4;
    const auto largeur = [&](const QFont& f) {
      return QFontMetrics(f).size(Qt::TextShowMnemonic, option.text).width();
    };
    if (police.pixelSize() > 0) {
      const int minimum = (2 * police.pixelSize() + 2) / 3;
      while (largeur(police) > place && police.pixelSize() > minimum)
        police.setPixelSize(police.pixelSize() - 1);
    } else {
      const double minimum = police.pointSizeF() * 2 / 3;
      while (largeur(police) > place && police.pointSizeF() - 0.5 >= minimum)
        police.setPointSizeF(police.pointSizeF() - 0.5);
    }
    return police;
  }
};

Qt::Alignment Horizontal(Alignement a, Qt::Alignment defaut) {
  switch (a) {
    case Alignement::Gauche: return Qt::AlignLeft;
    case Alignement::Centre: return Qt::AlignHCenter;
    case Alignement::Droite: return Qt::AlignRight;
    case Alignement::Defaut: break;
  }
  return defaut;
}

// Val's blanks.
bool BlancVal(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }
bool Chiffre(QChar c) { return c >= u'0' && c <= u'9'; }

// The keys of a number box: what would leave no number of the field is not taken.
class ValidateurNombre : public QValidator {
 public:
  ValidateurNombre(const ChampNombre& champ, QObject* parent) : QValidator(parent), champ_(champ) {}
  State validate(QString& texte, int&) const override {
    switch (LitEtatNombre(texte, champ_)) {
      case EtatNombre::Complet: return Acceptable;
      case EtatNombre::Incomplet: return Intermediate;
      case EtatNombre::Refuse: break;
    }
    return Invalid;
  }

 private:
  ChampNombre champ_;
};

}  // namespace

EtatNombre LitEtatNombre(const QString& texte, const ChampNombre& champ) {
  const qsizetype n = texte.size();
  qsizetype i = 0;
  auto saute = [&] {
    while (i < n && BlancVal(texte[i])) ++i;
  };
  bool chiffres = false;
  auto lisChiffres = [&] {
    while (i < n && Chiffre(texte[i])) {
      ++i;
      chiffres = true;
      saute();
    }
  };
  saute();
  if (i < n && (texte[i] == u'+' || (champ.negatif && texte[i] == u'-'))) {
    ++i;
    saute();
  }
  lisChiffres();
  if (champ.decimales && i < n && (texte[i] == u'.' || texte[i] == u',')) {
    ++i;
    saute();
    lisChiffres();
  }
  // The unit, or what is typed of it; digits wiped out in front of it leave the box unfinished,
  // not refused, so that they can be typed again.
  const QString unite = QString::fromUtf8(champ.unite ? champ.unite : "");
  qsizetype k = 0;
  while (i < n && k < unite.size() && texte[i].toLower() == unite[k].toLower()) {
    ++i;
    ++k;
  }
  saute();
  if (i < n) return EtatNombre::Refuse;
  if (!chiffres || (k > 0 && k < unite.size())) return EtatNombre::Incomplet;
  return EtatNombre::Complet;
}

BarreDefilement::BarreDefilement(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent) {}

void BarreDefilement::keyPressEvent(QKeyEvent* e) {
  // QScrollBar inverts its controls for the wheel, and QAbstractSlider then turns Left and Right
  // round on a horizontal bar: Right would step toward the left end.
  if (orientation() == Qt::Horizontal &&
      (e->key() == Qt::Key_Left || e->key() == Qt::Key_Right)) {
    triggerAction(e->key() == Qt::Key_Right ? SliderSingleStepAdd : SliderSingleStepSub);
    e->accept();
    return;
  }
  QScrollBar::keyPressEvent(e);
}

BarreValeur::BarreValeur(Qt::Orientation orientation, QWidget* parent)
    : BarreDefilement(orientation, parent) {
  // The largest value at the top (left). Qt's arrow and track actions still go by the
  // geometry ("sub" toward the top), so each is turned round before it is applied.
  setInvertedAppearance(true);
  setInvertedControls(true);
  connect(this, &QAbstractSlider::actionTriggered, this, &BarreValeur::Action);
}

void BarreValeur::Action(int action) {
  // Called after Qt moved the slider position and before the value follows it: the position is
  // set again from the value, the other way.
  int pas = 0;
  switch (action) {
    case SliderSingleStepSub: pas = singleStep(); break;
    case SliderSingleStepAdd: pas = -singleStep(); break;
    case SliderPageStepSub: pas = pageStep(); break;
    case SliderPageStepAdd: pas = -pageStep(); break;
    default: return;
  }
  setSliderPosition(std::clamp(value() + pas, minimum(), maximum()));
}

void BarreValeur::wheelEvent(QWheelEvent* e) {
  // The wheel turned away from the user raises the value, as the arrow at the top does.
  QWheelEvent inverse(e->position(), e->globalPosition(), -e->pixelDelta(), -e->angleDelta(),
                      e->buttons(), e->modifiers(), e->phase(), e->inverted(), e->source());
  QScrollBar::wheelEvent(&inverse);
  e->setAccepted(inverse.isAccepted());
}

void AfficheValeur(QScrollBar* barre, QLabel* etiquette, std::function<QString(int)> texte) {
  etiquette->setText(texte(barre->value()));
  QObject::connect(barre, &QScrollBar::valueChanged, etiquette,
                   [etiquette, texte = std::move(texte)](int v) { etiquette->setText(texte(v)); });
}

QFont PoliceFenetre(const QString& nom, double points, bool gras, bool souligne, bool italique) {
  QFont f(nom);
  f.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
  f.setBold(gras);
  f.setUnderline(souligne);
  f.setItalic(italique);
  return f;
}

void Colore(QWidget* w, const QColor& fond, const QColor& texte, bool remplit) {
  QPalette p = w->palette();
  for (auto r : {QPalette::Window, QPalette::Button, QPalette::Base}) p.setColor(r, fond);
  // The text colour of the enabled states only: a disabled control keeps the platform's greyed
  // text (the disabled group is left to what the widget inherits from the application).
  for (auto g : {QPalette::Active, QPalette::Inactive})
    for (auto r : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
      p.setColor(g, r, texte);
  w->setPalette(p);
  w->setAutoFillBackground(remplit);
}

void FixeContexteAide(QObject* objet, int contexte) {
  if (!objet) return;
  objet->setProperty(kProprieteAide, contexte);
  NoteContexteAide(contexte);
}

std::optional<int> ContexteAideDe(const QObject* objet) {
  if (!objet) return std::nullopt;
  const QVariant v = objet->property(kProprieteAide);
  if (!v.isValid()) return std::nullopt;
  return v.toInt();
}

Dialogue::Dialogue(const Formulaire& f, Habillage habillage, QWidget* proprietaire)
    : QDialog(proprietaire, (f.cadre == CadreFenetre::Dialogue ? Qt::Dialog : Qt::Tool) |
                                (f.cadre == CadreFenetre::OutilRedimensionnable
                                     ? Qt::WindowFlags()
                                     : Qt::MSWindowsFixedSizeDialogHint) |
                                Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowCloseButtonHint),
      habillage_(std::move(habillage)) {
  setObjectName(U(f.nom));
  setWindowTitle(U(f.titre));
  if (f.cadre == CadreFenetre::OutilRedimensionnable)
    resize(Pixels(f.largeur), Pixels(f.hauteur));
  else
    setFixedSize(Pixels(f.largeur), Pixels(f.hauteur));
  setFont(PoliceFenetre(U(f.police.nom), f.police.taille, f.police.gras, f.police.souligne,
                        f.police.italique));
  if (f.aide) FixeContexteAide(this, f.aide);
  Colore(this, Couleur(f.fond), Couleur(f.couleurTexte));

  for (const Controle& c : f.controles) {
    const QString nom = U(c.nom);
    if (controles_.count(nom)) throw std::logic_error("contrôle en double\u00A0: " + nom.toStdString());
    controles_[nom] = Construit(c, f);
  }
  // Enter and double clicks name buttons that may come later in the rows.
  for (const Controle& c : f.controles) {
    QWidget* w = controles_.at(U(c.nom));
    if (c.entree) FixeEntree(w, Bouton(U(c.entree)));
    if (c.doubleClic) {
      // A list's clicks reach its viewport.
      QWidget* cible = w;
      if (auto* zone = qobject_cast<QAbstractScrollArea*>(w)) cible = zone->viewport();
      doublesClics_[cible] = Bouton(U(c.doubleClic));
      cible->installEventFilter(this);
    }
  }
  Dialogue::Activation();  // the tooltips from the start
}

// The word listens to the application's focus, which the window's hiding moves: it goes first.
Dialogue::~Dialogue() { delete consigne_; }

QWidget* Dialogue::Construit(const Controle& c, const Formulaire& f) {
  QWidget* parent = this;
  if (c.dans) parent = Widget(U(c.dans));
  const auto [fondDefaut, texteDefaut] = CouleursParDefaut(c.genre);
  const QColor fond = Couleur(c.fond ? c.fond : fondDefaut);
  const QColor texte = Couleur(c.couleurTexte ? c.couleurTexte : texteDefaut);
  const bool remplit = !(c.style & Transparent) && c.genre != G::Forme;

  QWidget* w = nullptr;
  switch (c.genre) {
    case G::Cadre: {
      auto* g = new QGroupBox(U(c.texte), parent);
      w = g;
      break;
    }
    case G::Etiquette: {
      auto* l = new QLabel(U(c.texte), parent);
      l->setTextFormat(Qt::PlainText);
      l->setWordWrap(c.style & RetourALaLigne);
      l->setAlignment(Horizontal(c.alignement, Qt::AlignLeft) |
                      ((c.style & HautDuTexte) ? Qt::AlignTop : Qt::AlignVCenter));
      if (c.style & Bordure) {
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
        l->setLineWidth(1);
      }
      w = l;
      break;
    }
    case G::Bouton: {
      auto* b = new BoutonCommande(U(c.texte), parent);
      // Enter is the window's (keyPressEvent): no button presses itself.
      b->setAutoDefault(false);
      boutons_.insert(b);
      b->installEventFilter(this);
      if (c.role == Role::Defaut) {
        b->setDefault(true);
        defaut_ = b;
      }
      if (c.role == Role::Annulation) annulation_ = b;
      w = b;
      break;
    }
    case G::Option: w = new QRadioButton(U(c.texte), parent); break;
    case G::Case: w = new QCheckBox(U(c.texte), parent); break;
    case G::Texte: {
      auto* t = new QLineEdit(U(c.texte), parent);
      t->setAlignment(Horizontal(c.alignement, Qt::AlignLeft) | Qt::AlignVCenter);
      t->setReadOnly(c.style & LectureSeule);
      if (c.nombre) {
        nombres_[t] = *c.nombre;
        t->setValidator(new ValidateurNombre(*c.nombre, t));
        connect(t, &QLineEdit::inputRejected, this, [this, t] { MontreConsigne(t); });
        connect(t, &QLineEdit::textEdited, this, [this, t] {
          if (consigne_ && champConsigne_ == t) consigne_->hide();
        });
      }
      if (c.style & SelectionAuFocus) {
        selectionAuFocus_.insert(t);
        t->installEventFilter(this);
      }
      w = t;
      break;
    }
    case G::Liste:
    case G::ListeSaisie: {
      auto* l = new QComboBox(parent);
      l->setEditable(c.genre == G::ListeSaisie);
      w = l;
      break;
    }
    case G::BoiteListe: {
      auto* l = new QListWidget(parent);
      l->setSelectionMode(QAbstractItemView::SingleSelection);
      w = l;
      break;
    }
    case G::BarreH:
    case G::BarreV: {
      const auto sens = c.genre == G::BarreH ? Qt::Horizontal : Qt::Vertical;
      BarreDefilement* b = (c.style & Inversee) ? new BarreValeur(sens, parent)
                                                : new BarreDefilement(sens, parent);
      b->setSingleStep(1);
      b->setPageStep(1);
      // A bar is a stop of the tab order and takes the focus when clicked, as its keys need.
      b->setFocusPolicy(Qt::StrongFocus);
      w = b;
      break;
    }
    case G::Image: {
      auto* i = new BoiteImage(parent);
      i->move(Pixels(c.place.x), Pixels(c.place.y));
      i->FixeTaille(c.place.largeur, c.place.hauteur);
      i->BackColor = CouleurSurface(c.fond ? c.fond : fondDefaut);
      i->ForeColor = CouleurSurface(c.couleurTexte ? c.couleurTexte : texteDefaut);
      i->setEnabled(false);
      i->setFocusPolicy(Qt::NoFocus);
      w = i;
      break;
    }
    case G::Forme: {
      // Drawn in the foreground colour of its palette; the controls it encloses stay clickable.
      auto* f = new QFrame(parent);
      f->setFrameStyle(QFrame::Box | QFrame::Plain);
      f->setLineWidth(1);
      f->setFocusPolicy(Qt::NoFocus);
      f->setAttribute(Qt::WA_TransparentForMouseEvents);
      w = f;
      break;
    }
  }
  w->setObjectName(U(c.nom));
  if (c.genre != G::Image) w->setGeometry(RectTwips(c.place.x, c.place.y, c.place.largeur,
                                                    c.place.hauteur));
  if (c.genre != G::BarreH && c.genre != G::BarreV) Colore(w, fond, texte, remplit);
  if (c.police.nom || c.police.taille > 0 || c.police.gras || c.police.souligne ||
      c.police.italique)
    w->setFont(PoliceFenetre(U(c.police.nom ? c.police.nom : f.police.nom),
                             c.police.taille > 0 ? c.police.taille : f.police.taille,
                             c.police.gras, c.police.souligne, c.police.italique));
  if (c.style & Desactive) w->setEnabled(false);
  if (c.style & SansFocus) w->setFocusPolicy(Qt::NoFocus);
  if (c.style & FocusAuClicInterdit) w->setFocusPolicy(Qt::TabFocus);
  if (c.aide) FixeContexteAide(w, c.aide);
  if (c.bulle) bulles_.emplace_back(w, U(c.bulle));
  return w;
}

template <typename T>
T* Dialogue::Cherche(const QString& nom) const {
  const auto it = controles_.find(nom);
  T* w = it == controles_.end() ? nullptr : qobject_cast<T*>(it->second);
  if (!w)
    throw std::logic_error("pas de contrôle " + nom.toStdString() + " de ce genre dans " +
                           objectName().toStdString());
  return w;
}

QWidget* Dialogue::Widget(const QString& nom) const { return Cherche<QWidget>(nom); }
QPushButton* Dialogue::Bouton(const QString& nom) const { return Cherche<QPushButton>(nom); }
QLabel* Dialogue::Etiquette(const QString& nom) const { return Cherche<QLabel>(nom); }
QGroupBox* Dialogue::Cadre(const QString& nom) const { return Cherche<QGroupBox>(nom); }
QRadioButton* Dialogue::Option(const QString& nom) const { return Cherche<QRadioButton>(nom); }
QCheckBox* Dialogue::Case(const QString& nom) const { return Cherche<QCheckBox>(nom); }
QLineEdit* Dialogue::Texte(const QString& nom) const { return Cherche<QLineEdit>(nom); }
QComboBox* Dialogue::Liste(const QString& nom) const { return Cherche<QComboBox>(nom); }
QListWidget* Dialogue::BoiteListe(const QString& nom) const { return Cherche<QListWidget>(nom); }
QScrollBar* Dialogue::Barre(const QString& nom) const { return Cherche<QScrollBar>(nom); }
BoiteImage* Dialogue::Image(const QString& nom) const { return Cherche<BoiteImage>(nom); }
QFrame* Dialogue::Forme(const QString& nom) const {
  QFrame* f = Cherche<QFrame>(nom);
  // Labels are frames too: only a shape answers.
  if (f->metaObject() != &QFrame::staticMetaObject)
    throw std::logic_error("pas de forme " + nom.toStdString() + " dans " +
                           objectName().toStdString());
  return f;
}

QColor Dialogue::Couleur(int role) const { return CouleurQt(CouleurSurface(role)); }

int32_t Dialogue::CouleurSurface(int role) const {
  return habillage_.couleur ? (habillage_.couleur(role) & 0xFFFFFF) : Blanc;
}

void Dialogue::FixeBulle(QWidget* controle, const QString& bulle) {
  bool trouve = false;
  for (auto& [w, texte] : bulles_)
    if (w == controle) texte = bulle, trouve = true;
  if (!trouve) bulles_.emplace_back(controle, bulle);
  const bool actives = habillage_.bulles && habillage_.bulles();
  controle->setToolTip(actives ? bulle : QString());
}

void Dialogue::FixeEntree(QWidget* controle, QPushButton* bouton) {
  entrees_[controle] = bouton;
  controle->installEventFilter(this);
}

void Dialogue::SelectionneAuFocus(QLineEdit* champ) {
  selectionAuFocus_.insert(champ);
  champ->installEventFilter(this);
}

bool Dialogue::NombreComplet(const QLineEdit* champ) const {
  const auto it = nombres_.find(champ);
  if (it == nombres_.end())
    throw std::logic_error("pas de case de nombre " + champ->objectName().toStdString() +
                           " dans " + objectName().toStdString());
  return LitEtatNombre(champ->text(), it->second) == EtatNombre::Complet;
}

bool Dialogue::AccepteNombre(QLineEdit* champ) {
  if (NombreComplet(champ)) return true;
  // Taking the focus back leaves the box it was going to: were that one refused too, it would
  // take the focus back in turn, without end.
  if (refusEnCours_) return false;
  refusEnCours_ = true;
  champ->setFocus(Qt::OtherFocusReason);
  refusEnCours_ = false;
  champ->selectAll();
  // Again after the box's own focus-out, which unselects, when it is refused as it is left.
  QTimer::singleShot(0, champ, [champ] { champ->selectAll(); });
  MontreConsigne(champ);
  return false;
}

void Dialogue::MontreConsigne(QLineEdit* champ) {
  const ChampNombre& nombre = nombres_.at(champ);
  if (!nombre.consigne) return;
  if (!consigne_) {
    consigne_ = new QLabel(this);
    consigne_->setObjectName(QStringLiteral("Consigne"));
    consigne_->setTextFormat(Qt::PlainText);
    consigne_->setFrameStyle(QFrame::Box | QFrame::Plain);
    consigne_->setMargin(2);
    consigne_->setFocusPolicy(Qt::NoFocus);
    consigne_->setAttribute(Qt::WA_TransparentForMouseEvents);
    const QPalette bulle = QToolTip::palette();
    Colore(consigne_, bulle.color(QPalette::ToolTipBase), bulle.color(QPalette::ToolTipText));
    connect(qApp, &QApplication::focusChanged, consigne_, [this](QWidget*, QWidget* maintenant) {
      if (maintenant != champConsigne_) consigne_->hide();
    });
  }
  champConsigne_ = champ;
  consigne_->setText(U(nombre.consigne));
  consigne_->adjustSize();
  QPoint p = champ->mapTo(this, QPoint(0, champ->height()));
  if (p.y() + consigne_->height() > height())
    p.setY(champ->mapTo(this, QPoint(0, 0)).y() - consigne_->height());
  p.setX(std::clamp(p.x(), 0, std::max(0, width() - consigne_->width())));
  consigne_->move(p);
  consigne_->raise();
  consigne_->show();
}

void Dialogue::Activation() {
  const bool actives = habillage_.bulles && habillage_.bulles();
  for (auto& [w, bulle] : bulles_) w->setToolTip(actives ? bulle : QString());
}

void Dialogue::reject() {
  if (!annulation_) {
    QDialog::reject();
    return;
  }
  if (annulation_->isEnabled()) annulation_->click();
}

void Dialogue::keyPressEvent(QKeyEvent* e) {
  // Enter that no control took (the rows' controls and the buttons take it in eventFilter).
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    if (defaut_ && defaut_->isEnabled() && defaut_->isVisible()) defaut_->click();
    return;
  }
  QDialog::keyPressEvent(e);
}

bool Dialogue::eventFilter(QObject* objet, QEvent* e) {
  switch (e->type()) {
    case QEvent::KeyPress: {
      const int touche = static_cast<QKeyEvent*>(e)->key();
      if (touche != Qt::Key_Return && touche != Qt::Key_Enter) break;
      QPushButton* bouton = nullptr;
      if (const auto it = entrees_.find(objet); it != entrees_.end())
        bouton = it->second;
      else if (boutons_.count(objet))
        bouton = static_cast<QPushButton*>(objet);
      if (!bouton) break;
      if (bouton->isEnabled()) bouton->click();
      return true;
    }
    case QEvent::MouseButtonDblClick:
      if (const auto it = doublesClics_.find(objet); it != doublesClics_.end()) {
        if (it->second->isEnabled()) it->second->click();
        return true;
      }
      break;
    case QEvent::FocusIn:
      if (selectionAuFocus_.count(objet)) {
        if (auto* champ = qobject_cast<QLineEdit*>(objet)) {
          champ->selectAll();
          // Again after the click that gave the focus has placed the cursor.
          QTimer::singleShot(0, champ, [champ] { champ->selectAll(); });
        }
      }
      break;
    default: break;
  }
  return QDialog::eventFilter(objet, e);
}

}  // namespace plateforme
