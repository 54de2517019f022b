#include "commun/fenetres/dessin_page.h"

#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "plateforme/enregistrements.h"
#include "plateforme/imprimantes.h"
#include "plateforme/runtime.h"

using plateforme::Surface;

namespace {

// A text in capitals as French titles write it: the ordinal « 1er » keeps its small letters
// (« MARDI 1er DÉCEMBRE 2026 »).
QString EnCapitales(const QString& texte) {
  static const QRegularExpression premier(QStringLiteral("\\b1ER\\b"));
  return texte.toUpper().replace(premier, QStringLiteral("1er"));
}

class Dessin {
 public:
  Dessin(Surface& s, const Définitions& d, const PageDessin& page, const GeometriePage& g,
         const ArgumentsPage& a)
      : s_(s), d_(d), page_(page), g_(g), a_(a), papier_(g.support == SupportPage::Papier),
        echelle_(a.echelle >= 0 ? static_cast<float>(a.echelle) : d.EchelleImpression) {}

  void Tout() {
    const MembrePage* membre = Membre();
    if (!papier_) {
      if (membre && membre->noirSurBlanc) {
        s_.ForeColor = plateforme::Noir;
        s_.FillColor = plateforme::Noir;
        s_.BackColor = plateforme::Blanc;
      } else {
        s_.FillColor = s_.ForeColor;
      }
    }
    courante_ = s_.ForeColor;
    if (g_.reinitialise) plateforme::ReinitialisePolice(s_, papier_);
    if (!papier_ && g_.efface) s_.Cls();
    ContextePage c(d_, g_.support, a_.membre, a_.arguments);
    c.donnees = a_.donnees;
    c.geometrie = &g_;
    Elements(page_.elements, c, 0, 0);
    s_.ForeColor = courante_;
  }

 private:
  const MembrePage* Membre() const {
    if (page_.membres.empty()) return nullptr;
    if (a_.membre < 0 || a_.membre >= static_cast<int>(page_.membres.size()))
      throw std::logic_error("membre " + std::to_string(a_.membre) + " absent de la page");
    return &page_.membres[static_cast<size_t>(a_.membre)];
  }

  int Cellule(const TextePage& t, const ContextePage& c) const {
    int n = t.indexeur ? t.indexeur(c) : t.cellule + (t.celluleFixe ? 0 : c.decalageCellule);
    const MembrePage* membre = Membre();
    if (membre && membre->cellule) n = membre->cellule(n);
    return n;
  }

  std::string TexteDe(const TextePage& t, const ContextePage& c) const {
    std::string texte;
    if (t.fonction) {
      texte = t.fonction(c);
    } else {
      texte = t.avant;
      if (t.ACellule()) texte += Extrait(d_.CellulesTexte[Cellule(t, c)], t.tranche);
      texte += t.apres;
    }
    return texte;
  }

  bool Compare(const ConditionPage& k, double v) const {
    switch (k.comparaison) {
      case ConditionPage::Comparaison::Dans:
      case ConditionPage::Comparaison::HorsDe: {
        bool dans = false;
        for (double w : k.valeurs) dans = dans || v == w;
        return (k.comparaison == ConditionPage::Comparaison::Dans) == dans;
      }
      case ConditionPage::Comparaison::Inferieur: return v < k.valeurs.at(0);
      case ConditionPage::Comparaison::SuperieurOuEgal: return v >= k.valeurs.at(0);
    }
    return false;
  }

  bool Verifie(const ConditionPage& k, const ContextePage& c) const {
    using G = ConditionPage::Genre;
    switch (k.genre) {
      case G::Toujours: return true;
      case G::Et:
        for (const ConditionPage& s : k.sous)
          if (!Verifie(s, c)) return false;
        return true;
      case G::Ou:
        for (const ConditionPage& s : k.sous)
          if (Verifie(s, c)) return true;
        return false;
      case G::Non: return !Verifie(k.sous.at(0), c);
      case G::Support: return k.support == g_.support;
      case G::Membre: return Compare(k, a_.membre);
      case G::Variable: return Compare(k, k.variable(d_));
      case G::Argument: return Compare(k, a_.arguments.at(static_cast<size_t>(k.numero)));
      case G::Indice: return Compare(k, c.Indice(k.numero));
      case G::Dernier: return c.dernier;
      case G::CelluleVide: return d_.CellulesTexte[Cellule(k.texte, c)].empty();
      case G::CelluleEgale: return d_.CellulesTexte[Cellule(k.texte, c)] == k.egale;
      case G::Fonction: return k.test(c);
    }
    return false;
  }

  int Borne(const BornePage& b, const ContextePage& c) const {
    if (b.fonction) return b.fonction(c);
    int v = b.constante;
    if (b.argument >= 0) v += a_.arguments.at(static_cast<size_t>(b.argument));
    if (b.nom) v += static_cast<int>(rt::Arrondi(g_.Valeur(b.nom)));
    return v;
  }

  double N(const NombrePage& n, const ContextePage& c) const {
    return g_.Resout(n) + (n.fonction ? n.fonction(c) : 0);
  }
  double X(const NombrePage& n, const ContextePage& c, double dx) const {
    return N(n, c) + (n.fixe ? 0 : dx);
  }
  double Y(const NombrePage& n, const ContextePage& c, double dy) const {
    return N(n, c) + (n.fixe ? 0 : dy) + (papier_ ? 0 : a_.decalageY);
  }

  int32_t Couleur(const CouleurDessin& c) const {
    switch (c.genre) {
      case CouleurDessin::Genre::Texte: return Couleur(g_.texte);
      case CouleurDessin::Genre::Trait: return Couleur(g_.trait);
      case CouleurDessin::Genre::Courante: return courante_;
      case CouleurDessin::Genre::Role: return d_.CouleursInterface[c.valeur];
      case CouleurDessin::Genre::Fixe: return c.valeur;
    }
    return plateforme::Noir;
  }
  int32_t CouleurDuTexte(const ElementPage& e) const {
    return Couleur(e.couleurDonnee ? e.couleur : g_.texte);
  }
  int32_t CouleurDuTrait(const ElementPage& e) const {
    return Couleur(e.couleurDonnee ? e.couleur : g_.trait);
  }

  void Plume(const ElementPage& e) {
    s_.DrawStyle = e.styleTrait;
    s_.DrawWidth = LargeurPlume(e.plume, g_.support, echelle_);
  }

  void Police(const ElementPage& e) {
    s_.FontName = e.style.police ? QString::fromUtf8(e.style.police)
                                 : (papier_ ? QStringLiteral("Arial")
                                            : QStringLiteral("MS Sans Serif"));
    s_.FontSize = e.style.taille;
    s_.FontBold = e.style.gras;
    s_.FontItalic = e.style.italique;
    s_.FontUnderline = e.style.souligne;
    s_.Crenage = e.style.crenage;
    s_.FontTransparent = !e.style.opaque;
  }

  // The size of the current font as the surface draws it: on a printer page the size it prints
  // at (the nominal size scaled and rounded), elsewhere the nominal size.
  double TailleDessinee() const {
    if (const auto* imprimante = dynamic_cast<const plateforme::SurfaceImprimante*>(&s_))
      return imprimante->TailleImprimee(s_.FontSize);
    return s_.FontSize;
  }

  void Ecrit(const ElementPage& e, const ContextePage& c, double dx, double dy) {
    std::string texte = TexteDe(e.texte, c);
    if (texte.empty()) return;
    QString q = QString::fromStdString(texte);
    if (e.texte.majuscules) q = EnCapitales(q);
    Police(e);
    double x;
    if (e.genre == GenreElement::Titre || (e.centreSurPapier && papier_))
      x = XTitre(g_.regleTitre, g_.titre, static_cast<int>(q.toUcs4().size()),
                 g_.regleTitre == RegleTitre::ParCaracteres ? 0 : s_.TextWidth(q));
    else
      x = X(e.x, c, dx);
    if (e.apresTextePrecedent) x = std::max(x, FinPrecedent());
    if (!e.libelles.empty()) x = std::max(x, ApresLibelles(e.libelles));
    if (e.conduite) {
      q = Conduite(*e.conduite, q.front(), c, dx, x);
      if (q.isEmpty()) return;
    }
    double y = Y(e.y, c, dy);
    if (e.releve) y = rt::Arrondi(y + ReleveDeDeuxFoisLaTaille(TailleDessinee()));
    if (g_.arrondiYTextes) y = rt::Arrondi(y);
    s_.ForeColor = CouleurDuTexte(e);
    if (e.boite) Ajuste(*e.boite, q, c, x, y);
    // A title stays whole on the picture or the page (the accents of its capitals), also one
    // laid out as a text centred on paper.
    if (e.genre == GenreElement::Titre || e.centreSurPapier) DansLeCadre(q, x, y);
    s_.CurrentX = x;
    s_.CurrentY = y;
    s_.PrintSuite(q);
    s_.BoiteTexte = QRectF();
    precedent_ = {q, s_.FontName, s_.FontSize, s_.FontBold, s_.FontItalic, s_.Crenage, x,
                  s_.CurrentX};
    // Kerning is no state of the surfaces' model: what draws next on the surface has it.
    s_.Crenage = true;
  }

  // The dots of a leader from x: as many as end before the ink of the text it leads to by the
  // white between two of them (a dot's advance less its ink), in the font in use.
  QString Conduite(const ElementPage::Conduite& k, QChar point, const ContextePage& c, double dx,
                   double x) {
    double cible = X(k.x, c, dx);
    if (k.texte.ACellule() || !k.texte.avant.empty() || k.texte.fonction) {
      const QRectF encre = s_.EncreTexte(QString::fromStdString(TexteDe(k.texte, c)));
      if (!encre.isNull()) cible += encre.left();
    }
    const QRectF unPoint = s_.EncreTexte(QString(point));
    const double pas = s_.TextWidth(QString(2, point)) - s_.TextWidth(QString(point));
    if (unPoint.isNull() || pas <= 0) return {};
    const double blanc = pas - unPoint.width();
    const auto fin = [&](int n) { return x + s_.EncreTexte(QString(n, point)).right(); };
    int n = std::max(0, static_cast<int>(std::floor((cible - blanc - fin(1)) / pas)) + 1);
    // The estimate by the advance, checked on the run itself (kerning, whole pixels on screen).
    while (n > 0 && fin(n) + blanc > cible) --n;
    while (fin(n + 1) + blanc <= cible) ++n;
    return QString(n, point);
  }

  // `mesure` run with the font of the text drawn just before, the surface's font then restored.
  template <class Mesure>
  double DansLaPoliceDuPrecedent(Mesure mesure) {
    const QString nom = s_.FontName;
    const double taille = s_.FontSize;
    const bool gras = s_.FontBold, italique = s_.FontItalic, crenage = s_.Crenage;
    s_.FontName = precedent_.police;
    s_.FontSize = precedent_.taille;
    s_.FontBold = precedent_.gras;
    s_.FontItalic = precedent_.italique;
    s_.Crenage = precedent_.crenage;
    const double r = mesure();
    s_.FontName = nom;
    s_.FontSize = taille;
    s_.FontBold = gras;
    s_.FontItalic = italique;
    s_.Crenage = crenage;
    return r;
  }

  // Where the text drawn just before ends: its cell, or its ink when that runs further (the
  // round bracket before a π).
  double FinPrecedent() {
    if (precedent_.texte.isEmpty()) return precedent_.fin;
    return DansLaPoliceDuPrecedent([&] {
      const QRectF encre = s_.EncreTexte(precedent_.texte);
      return encre.isNull() ? precedent_.fin
                            : std::max(precedent_.fin, precedent_.x + encre.right());
    });
  }

  // A word space past the widest of the labels and of the text drawn just before, each set
  // where and as that one was (its cell, or its ink when that runs further).
  double ApresLibelles(const std::vector<std::string>& libelles) {
    if (precedent_.texte.isEmpty()) return precedent_.fin;
    return DansLaPoliceDuPrecedent([&] {
      const auto fin = [&](const QString& t) {
        const QRectF encre = s_.EncreTexte(t);
        return std::max(s_.TextWidth(t), encre.isNull() ? 0.0 : encre.right());
      };
      double large = fin(precedent_.texte);
      for (const std::string& l : libelles) large = std::max(large, fin(QString::fromStdString(l)));
      return precedent_.x + large + s_.TextWidth(QStringLiteral(" "));
    });
  }

  // The least move of [debut, fin] into [min, max]; one too long starts at min.
  static double Moindre(double debut, double fin, double min, double max) {
    if (fin - debut > max - min || debut < min) return min - debut;
    return fin > max ? max - fin : 0.0;
  }

  // Moves the text by the least that keeps its ink on what the surface shows. A text wholly off
  // it (a sheet scrolled down past its title) stays where it is: brought in, it would lie over
  // the lines the picture shows.
  void DansLeCadre(const QString& q, double& x, double& y) {
    const QRectF cadre = s_.Cadre();
    QRectF encre = s_.EncreTexte(q);
    if (cadre.isNull() || encre.isNull()) return;
    encre.translate(x, y);
    if (!encre.intersects(cadre)) return;
    x += Moindre(encre.left(), encre.right(), cadre.left(), cadre.right());
    y += Moindre(encre.top(), encre.bottom(), cadre.top(), cadre.bottom());
  }

  // Fits the text to its box, measured with the font in use: smaller (by quarters of a point,
  // down to two thirds of its size, its cell keeping its left edge and its middle) until its ink
  // fits, then moved by the least that brings the ink inside the box.
  void Ajuste(const ElementPage::BoiteTexte& b, const QString& q, const ContextePage& c,
              double& x, double& y) {
    constexpr double Illimite = 1e9;
    const double largeur = N(b.largeur, c), hauteur = N(b.hauteur, c);
    const QRectF boite(largeur > 0 ? x + N(b.gauche, c) : -Illimite / 2,
                       hauteur > 0 ? y + N(b.haut, c) : -Illimite / 2,
                       largeur > 0 ? largeur : Illimite, hauteur > 0 ? hauteur : Illimite);
    s_.BoiteTexte = boite;
    QRectF encre = s_.EncreTexte(q);
    if (encre.isNull()) return;
    const double nominale = s_.FontSize;
    const double milieu = y + s_.TextHeight(q) / 2;
    while ((encre.width() > boite.width() || encre.height() > boite.height()) &&
           s_.FontSize - 0.25 >= nominale * 2 / 3) {
      s_.FontSize -= 0.25;
      encre = s_.EncreTexte(q);
    }
    if (s_.FontSize != nominale) y = milieu - s_.TextHeight(q) / 2;
    encre.translate(x, y);
    x += Moindre(encre.left(), encre.right(), boite.left(), boite.right());
    y += Moindre(encre.top(), encre.bottom(), boite.top(), boite.bottom());
  }

  void CadreValeur(const ElementPage& e, const ContextePage& c, double dx, double dy,
                   bool croix) {
    const double x = X(e.x, c, dx), y = Y(e.y, c, dy), w = N(e.x2, c);
    const double marge = g_.Valeur(MargeCadre), ligne = g_.Valeur(HauteurLigne);
    const double x1 = x - marge - 25, x2 = x + w + marge;
    const double y1 = e.dansSaLigne ? y + HautDansSaLigne(g_.support) : y - marge - 15;
    const double y2 = e.dansSaLigne ? y + ligne - BasDansSaLigne(g_.support)
                                    : y + ligne + marge - (e.basCourt ? 10 : 0);
    Plume(e);
    const int32_t couleur = CouleurDuTrait(e);
    if (croix) {
      s_.Line(x1, y1, x2, y2, couleur);
      s_.Line(x2, y1, x1, y2, couleur);
    } else {
      s_.FillStyle = plateforme::RemplissageTransparent;
      s_.Box(x1, y1, x2, y2, couleur);
    }
  }

  // The shaft from the anchor to the tip, then the two barbs from the tip (y downwards).
  void Fleche(const ElementPage& e, const ContextePage& c, double dx, double dy) {
    constexpr double Pi = 3.14159265358979;
    const double x = X(e.x, c, dx), y = Y(e.y, c, dy);
    const double hampe = N(e.x2, c), barbe = N(e.y2, c);
    const double theta = e.angle * Pi / 180;
    const double xPointe = x + hampe * std::cos(theta), yPointe = y - hampe * std::sin(theta);
    Plume(e);
    const int32_t couleur = CouleurDuTrait(e);
    s_.Line(x, y, xPointe, yPointe, couleur);
    for (double ecart : {150.0, 210.0}) {
      const double beta = (e.angle + ecart) * Pi / 180;
      s_.Line(xPointe, yPointe, xPointe + barbe * std::cos(beta), yPointe - barbe * std::sin(beta),
              couleur);
    }
  }

  void Image(const ElementPage& e, const ContextePage& c, double dx, double dy) {
    const std::filesystem::path chemin =
        e.chemin ? e.chemin(c) : plateforme::CheminInstalle(e.fichier);
    // The caller may keep the path of each picture as it is read (CheminImage).
    if (a_.cheminImage) *a_.cheminImage = chemin.string();
    try {
      s_.PaintPicture(chemin, X(e.x, c, dx), Y(e.y, c, dy), N(e.x2, c), N(e.y2, c));
    } catch (const plateforme::ErreurImage&) {
      // An arrow's head is drawn whatever the support: the sheet stays whole and printable.
      if (e.pointeSiIllisible) {
        PointeDeFleche(X(e.x, c, dx), Y(e.y, c, dy), N(e.x2, c), N(e.y2, c), CouleurDuTrait(e));
        return;
      }
      if (papier_) throw;  // the print frame reports it and abandons the run
      // On screen the page goes on without the picture, or with its frame in its place.
      if (e.cadreSiIllisible) CadreImageIllisible(e, c, dx, dy, chemin);
    }
  }

  // A filled arrowhead pointing to the right over the rectangle x, y, l x h: its left edge
  // whole, its tip at the middle of the right edge. Drawn as narrow filled strips, each as high
  // as the triangle at its left side, so that the head covers the triangle exactly at the
  // strips' edges and by less than a strip's share beyond (a 32nd of its height).
  void PointeDeFleche(double x, double y, double l, double h, int32_t couleur) {
    constexpr int bandes = 32;
    const double milieu = y + h / 2;
    for (int k = 0; k < bandes; ++k) {
      const double demi = h / 2 * (bandes - k) / bandes;
      s_.BoxFilled(x + l * k / bandes, milieu - demi, x + l * (k + 1) / bandes, milieu + demi,
                   couleur);
    }
  }

  // The picture's rectangle outlined, and in its middle what is missing: the file with its
  // folder, the program folder being the user's to know.
  void CadreImageIllisible(const ElementPage& e, const ContextePage& c, double dx, double dy,
                           const std::filesystem::path& chemin) {
    const double x = X(e.x, c, dx), y = Y(e.y, c, dy), l = N(e.x2, c), h = N(e.y2, c);
    s_.DrawWidth = 1;
    s_.DrawStyle = plateforme::TraitPlein;
    s_.FillStyle = plateforme::RemplissageTransparent;
    s_.Box(x, y, x + l, y + h, CouleurDuTrait(e));
    Police(e);
    s_.ForeColor = CouleurDuTexte(e);
    const QString lignes[] = {
        QStringLiteral("Image absente ou illisible\u00A0:"),
        QString::fromStdString((chemin.parent_path().filename() / chemin.filename()).string())};
    const double hauteur = s_.TextHeight();
    double yTexte = y + (h - 2 * hauteur) / 2;
    for (const QString& ligne : lignes) {
      s_.CurrentX = x + (l - s_.TextWidth(ligne)) / 2;
      s_.CurrentY = yTexte;
      s_.PrintSuite(ligne);
      yTexte += hauteur;
    }
  }

  void Repete(const ElementPage& e, const ContextePage& c, double dx, double dy) {
    const RepetitionPage& r = e.repetition;
    if (r.seul) {
      Elements(e.enfants, c, dx, dy);
      return;
    }
    const int debut = Borne(r.debut, c), fin = Borne(r.fin, c);
    if (c.niveaux >= static_cast<int>(c.indices.size()))
      throw std::logic_error("trop de blocs imbriqués dans la page");
    const double pasX = N(r.pasX, c), pasY = N(r.pasY, c);
    for (int k = debut; k <= fin; ++k) {
      const int t = k - debut;
      const int groupes = r.groupe > 0 ? (t - r.decalageGroupe) / r.groupe : 0;
      ContextePage enfant = c;
      enfant.indices[static_cast<size_t>(c.niveaux)] = k;
      enfant.niveaux = c.niveaux + 1;
      enfant.decalageCellule = c.decalageCellule + r.pasCellule * k;
      enfant.dernier = k == fin;
      if (r.arret && d_.CellulesTexte[Cellule(r.celluleArret, enfant)].empty()) break;
      Elements(e.enfants, enfant, dx + pasX * t, dy + pasY * (t + groupes));
    }
  }

  void Elements(const std::vector<ElementPage>& elements, const ContextePage& c, double dx,
                double dy) {
    for (const ElementPage& e : elements) {
      if (!Verifie(e.condition, c)) continue;
      switch (e.genre) {
        case GenreElement::Texte:
        case GenreElement::Titre: Ecrit(e, c, dx, dy); break;
        case GenreElement::Ligne:
          Plume(e);
          s_.Line(X(e.x, c, dx), Y(e.y, c, dy), X(e.x2, c, dx), Y(e.y2, c, dy), CouleurDuTrait(e));
          break;
        case GenreElement::Cadre:
          Plume(e);
          s_.FillStyle = plateforme::RemplissageTransparent;
          s_.Box(X(e.x, c, dx), Y(e.y, c, dy), X(e.x2, c, dx), Y(e.y2, c, dy), CouleurDuTrait(e));
          break;
        case GenreElement::Plein:
          s_.BoxFilled(X(e.x, c, dx), Y(e.y, c, dy), X(e.x2, c, dx), Y(e.y2, c, dy),
                       CouleurDuTrait(e));
          break;
        case GenreElement::Image: Image(e, c, dx, dy); break;
        case GenreElement::Cercle: {
          Plume(e);
          const int32_t couleur = CouleurDuTrait(e);
          s_.FillStyle = e.plein ? plateforme::RemplissagePlein : plateforme::RemplissageTransparent;
          if (e.plein) s_.FillColor = couleur;
          s_.Circle(X(e.x, c, dx), Y(e.y, c, dy), N(e.x2, c), couleur);
          break;
        }
        case GenreElement::CadreValeur: CadreValeur(e, c, dx, dy, false); break;
        case GenreElement::Croix: CadreValeur(e, c, dx, dy, true); break;
        case GenreElement::Reinitialise: plateforme::ReinitialisePolice(s_, papier_); break;
        case GenreElement::Bloc: Repete(e, c, dx, dy); break;
        case GenreElement::Fleche: Fleche(e, c, dx, dy); break;
      }
    }
  }

  Surface& s_;
  const Définitions& d_;
  const PageDessin& page_;
  const GeometriePage& g_;
  const ArgumentsPage& a_;
  const bool papier_;
  const float echelle_;
  int32_t courante_ = plateforme::Noir;
  // The last text drawn: its text, font, x and where its cell ends across.
  struct Precedent {
    QString texte;
    QString police;
    double taille = 8;
    bool gras = false, italique = false, crenage = true;
    double x = 0, fin = 0;
  } precedent_;
};

}  // namespace

void DessinePage(Surface& s, const Définitions& d, const PageDessin& page, const GeometriePage& g,
                 const ArgumentsPage& a) {
  Dessin(s, d, page, g, a).Tout();
}

void ImprimePage(Définitions& d, QWidget* fenetre, const PageImprimee& format,
                 const PageDessin& page, const GeometriePage& g, const ArgumentsPage& a) {
  CadreImpression(d, fenetre, format, [&](plateforme::SurfaceImprimante& s) {
    DessinePage(s, d, page, g, a);
  });
}
