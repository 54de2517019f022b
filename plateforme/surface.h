// Drawing surfaces: the screen's picture, the printer and the recording surface, in design twips.
//
// A page is designed once in twips and drawn by one routine on any surface: the screen's picture
// box (15 twips a pixel), a printer page behind the print frame, or the recording surface of the
// tests. The state (position, font, pens, fill, colours) is held here as plain members, read by
// each drawing call; every coordinate and size that goes in or comes out is in design twips.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "plateforme/twips.h"

class QPaintDevice;
class QPainter;

namespace plateforme {

// Colours are packed whole numbers: red + 256 green + 65536 blue.
constexpr int32_t RGB(int r, int g, int b) { return r + 256 * g + 65536 * b; }
inline constexpr int32_t Noir = 0;
inline constexpr int32_t Blanc = RGB(255, 255, 255);
// The same colour for Qt.
QColor CouleurQt(int32_t couleur);

// Draw styles (DrawStyle).
enum StyleTrait : int {
  TraitPlein = 0,
  TraitTirets = 1,
  TraitPoints = 2,
  TraitTiretPoint = 3,
  TraitTiretPointPoint = 4,
  TraitInvisible = 5,
  TraitInterieur = 6,
};

// Fill styles (FillStyle): solid, transparent, then the hatches.
enum StyleRemplissage : int {
  RemplissagePlein = 0,
  RemplissageTransparent = 1,
  HachuresHorizontales = 2,
  HachuresVerticales = 3,
  HachuresMontantes = 4,
  HachuresDescendantes = 5,
  HachuresCroisees = 6,
  HachuresDiagonalesCroisees = 7,
};

// A picture or another file the drawing needs could not be read. Its text, in French and naming
// the file, is meant for the user.
class ErreurImage : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The font of a text as it was drawn.
struct Police {
  QString nom = QStringLiteral("MS Sans Serif");
  double taille = 8;  // points
  bool gras = false;
  bool italique = false;
  bool souligne = false;
  bool barre = false;
  // The font's kerning pairs applied; off, every glyph keeps its own advance, so that figures
  // stand in line down a column ("11" as wide as "10").
  bool crenage = true;
  bool operator==(const Police&) const = default;
};

// One drawing call with the whole state it was drawn with.
struct Trace {
  enum class Genre { Texte, Ligne, Boite, BoitePleine, Cercle, Image };
  Genre genre = Genre::Texte;
  // Texte: top-left of the text cell in x1, y1, and its width and height in x2, y2.
  // Ligne: from x1, y1 to x2, y2. Boite, BoitePleine: corners x1, y1 and x2, y2.
  // Cercle: centre x1, y1, radius x2. Image: top-left x1, y1, width x2, height y2.
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  QString texte;  // the text as given (Symbol letters still Latin), or the picture's file
  Police police;
  int32_t couleur = Noir;  // text or line colour
  int largeurTrait = 1;    // DrawWidth, in pixels of the device
  int styleTrait = TraitPlein;
  int remplissage = RemplissageTransparent;
  int32_t couleurRemplissage = Noir;
  bool texteTransparent = true;
  int32_t couleurFond = Blanc;  // behind an opaque text
  QImage image;
  // Texte: the ink of its glyphs and underline, measured with the font in use on the surface's
  // device (filled only while a watcher is installed): the whole, each word and the underline
  // apart (a run of blanks in a label may hold a value's box), and each glyph and the underline
  // apart (the ink itself, without the white inside a word's box); and the box the page gave it,
  // if any.
  QRectF encre, boite;
  std::vector<QRectF> encres, glyphes;
  // Texte: the advance of a word space in its font on that device, measured with the ink: the
  // white a reader needs to see two words.
  double espace = 0;

  // Extent on the surface, in the surface's twips.
  QRectF Etendue() const;
};

// Where design twips land on a device: device pixel = origine + pixelsParTwip x twips.
struct Conversion {
  double origineX = 0, origineY = 0;
  double pixelsParTwip = 1.0 / TwipsParPixel;
};

// Draws one call on a painter whose device is measured by `c`. Font sizes are points of the
// device's own resolution; pen widths are device pixels.
void DessineTrace(QPainter& p, const Trace& t, const Conversion& c);

// The Qt font of a drawn text (names mapped by polices.h).
QFont PoliceQt(const Police& police);
// The text as it is drawn: the Symbol font's Latin letters become Greek.
QString TexteDessine(const Trace& t);

// A picture file, read only when it is a regular file of a sane size (LitFichier); a null image
// when it cannot be read or decoded, or when it is shorter than its headers say (ImageEntiere,
// fichier_image.h): a picture cut short is as unreadable as a damaged one. A small picture
// (4 MB decoded at most, 32 MB in all) is kept and given again, the same image, while its file
// keeps its size and its time of last write; a file changed or gone is read again, or found
// missing.
QImage ChargeImage(const std::filesystem::path& fichier);

class Surface;

// The ink of a text: each word and the underline, and each glyph and the underline.
struct EncreMesuree {
  std::vector<QRectF> mots, glyphes;
};

// Watches the drawing of every surface, for the tests that look at whole pages: each page begun
// (a surface cleared, or the first call on a new one), each call in design twips, and the end of
// each surface. While one is installed, every text is measured for its ink (Trace::encre).
class TemoinDessin {
 public:
  virtual ~TemoinDessin() = default;
  virtual void PageCommencee(const Surface& s) = 0;
  virtual void Dessin(const Surface& s, const Trace& t) = 0;
  virtual void SurfaceFinie(const Surface& s) = 0;
};
// Installs the watcher (nullptr: none).
void InstalleTemoinDessin(TemoinDessin* temoin);

class Surface {
 public:
  virtual ~Surface();

  // Drawing state: pen position, font, colours and line.
  double CurrentX = 0, CurrentY = 0;
  QString FontName = QStringLiteral("MS Sans Serif");
  double FontSize = 8;
  bool FontBold = false, FontItalic = false, FontUnderline = false, FontStrikethru = false;
  bool Crenage = true;          // Police::crenage of the next texts
  bool FontTransparent = true;  // only the glyphs, not their background
  int DrawWidth = 1;            // pixels of the device (printer pixels on a printer)
  int DrawStyle = TraitPlein;
  int FillStyle = RemplissageTransparent;
  int32_t FillColor = Noir;
  int32_t ForeColor = Noir;
  int32_t BackColor = Blanc;
  // The box the next texts are given (design twips; a null rectangle: none), kept with them.
  QRectF BoiteTexte;

  // Prints the text with the top-left of its cell at CurrentX, CurrentY; then CurrentX goes back
  // to 0 and CurrentY down one text height (as a Print without a semicolon).
  void Print(const QString& texte);
  // The same, but the position stays on the line, after the text (Print with a semicolon).
  void PrintSuite(const QString& texte);
  double TextWidth(const QString& texte);
  double TextHeight(const QString& texte = QStringLiteral("A"));
  // The ink of the text drawn with the current font, from the top-left of its cell (a null
  // rectangle for blanks): what a text fitted to a box is measured by.
  QRectF EncreTexte(const QString& texte);

  // Line (x1, y1)-(x2, y2), couleur: the position moves to the end.
  void Line(double x1, double y1, double x2, double y2, int32_t couleur);
  void Line(double x1, double y1, double x2, double y2) { Line(x1, y1, x2, y2, ForeColor); }
  // Line ..., B: the outline in `couleur`, the inside filled as FillStyle and FillColor say.
  void Box(double x1, double y1, double x2, double y2, int32_t couleur);
  void Box(double x1, double y1, double x2, double y2) { Box(x1, y1, x2, y2, ForeColor); }
  // Line ..., BF: a box filled with `couleur`.
  void BoxFilled(double x1, double y1, double x2, double y2, int32_t couleur);
  // Circle (x, y), rayon, couleur: the inside as FillStyle and FillColor say.
  void Circle(double x, double y, double rayon, int32_t couleur);
  void Circle(double x, double y, double rayon) { Circle(x, y, rayon, ForeColor); }
  // The picture stretched to largeur x hauteur with its top-left at x, y.
  void PaintPicture(const QImage& image, double x, double y, double largeur, double hauteur);
  // The same from a file; a missing or unreadable file throws ErreurImage.
  void PaintPicture(const std::filesystem::path& fichier, double x, double y, double largeur,
                    double hauteur);

  // Clears the surface to BackColor and puts the position at 0, 0.
  virtual void Cls();

  // True on a printer page (the pages that differ on paper ask it).
  virtual bool EstImprimante() const { return false; }
  // What the surface shows or prints, in design twips (a null rectangle: no bound).
  virtual QRectF Cadre() const { return {}; }

 protected:
  // Receives every drawing call in design twips, with the state filled in.
  virtual void Emet(const Trace& t) = 0;
  // Width and height of a text cell in design twips with the current font.
  virtual QSizeF Mesure(const QString& texte, const Police& police) = 0;
  // The ink of a text, word by word and glyph by glyph, from the top-left of its cell, in design
  // twips (none for blanks).
  virtual EncreMesuree Encre(const QString& texte, const Police& police) = 0;
  virtual void Efface() {}

  Police PoliceCourante() const;
  Trace TraceDeBase(Trace::Genre genre) const;
  // A line or a box from (x1, y1) to (x2, y2); the pen then stands at (x2, y2).
  void DeuxPoints(Trace::Genre genre, double x1, double y1, double x2, double y2, int32_t couleur);
  // Measures a text cell on `device` (whose resolution gives the pixels), in its pixels.
  static QSizeF MesureSur(QPaintDevice* device, const QString& texte, const Police& police);
  // The ink of a text on `device`, from the top-left of its cell, in its pixels.
  static EncreMesuree EncreSur(QPaintDevice* device, const QString& texte, const Police& police);
  // The same scaled by `k` (pixels to twips).
  static EncreMesuree Echelonne(EncreMesuree r, double k);

 private:
  // Hands the call to the watcher, then to the surface.
  void Envoie(Trace& t);
  bool commencee_ = false;  // the watcher has been told of this surface's page
};

// Keeps every call in a list, for the tests. Texts are measured at 1440 dots an inch (one dot a
// twip) with the nominal font size.
class SurfaceEnregistreuse : public Surface {
 public:
  SurfaceEnregistreuse();
  std::vector<Trace> traces;
  bool imprimante = false;  // pretend to be a printer page
  bool EstImprimante() const override { return imprimante; }

  // The texts drawn, in order.
  std::vector<const Trace*> Textes() const;
  // The first text drawn equal to `texte`, or nullptr.
  const Trace* Texte(const QString& texte) const;

 protected:
  void Emet(const Trace& t) override { traces.push_back(t); }
  QSizeF Mesure(const QString& texte, const Police& police) override;
  EncreMesuree Encre(const QString& texte, const Police& police) override;
  void Efface() override { traces.clear(); }

 private:
  QImage mesureur_;
};

// The reset of a page's font and pens before drawing and between groups of texts, the same for
// every page: size 8, solid pen 1 wide, transparent fill and text, no bold, italic, underline or
// strike-through, kerning on; "MS Sans Serif" on screen, "Arial" on paper.
void ReinitialisePolice(Surface& s, bool imprimee);

}  // namespace plateforme
