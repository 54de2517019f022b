#include "astronomie/etoiles.h"

#include <cmath>
#include <string_view>
#include <utility>

using plateforme::EcrivainChamps;
using plateforme::LecteurChamps;

plateforme::Octets CodeEnregistrementEtoile(const EnregistrementEtoile& e) {
  EcrivainChamps f;
  f.Texte(e.Code, 4);
  f.Entier16(e.EntierReserve);
  f.Texte(e.Constellation, 25);
  f.Double(e.AscensionDroite);
  f.Double(e.Declinaison);
  f.Simple(e.Magnitude);
  f.Texte(e.Nom, 25);
  f.Simple(e.MouvementPropreAD);
  f.Simple(e.MouvementPropreDec);
  return f.Prend();
}

namespace {

// A text field with its trailing NUL padding turned into blanks, its width kept: the readers trim
// blanks, and a NUL drawn on a page is a glyph of its own. A NUL with a character after it stays
// (the record is then refused).
std::string TexteEtoile(LecteurChamps& f, std::size_t longueur) {
  std::string t = f.Texte(longueur);
  for (auto c = t.rbegin(); c != t.rend() && *c == '\0'; ++c) *c = ' ';
  return t;
}

}  // namespace

EnregistrementEtoile DecodeEnregistrementEtoile(LecteurChamps& f) {
  EnregistrementEtoile e;
  e.Code = TexteEtoile(f, 4);
  e.EntierReserve = f.Entier16();
  e.Constellation = TexteEtoile(f, 25);
  e.AscensionDroite = f.Double();
  e.Declinaison = f.Double();
  e.Magnitude = f.Simple();
  e.Nom = TexteEtoile(f, 25);
  e.MouvementPropreAD = f.Simple();
  e.MouvementPropreDec = f.Simple();
  return e;
}

namespace {

// A text as decoded (UTF-8 of Windows-1252): characters of the code page, or NUL (padding of
// some writers); no other control character, no DEL, none of the five bytes the code page
// leaves undefined (they decode to C1 controls).
bool TexteImprimable(std::string_view t) {
  for (std::size_t i = 0; i < t.size(); ++i) {
    const auto c = static_cast<unsigned char>(t[i]);
    if ((c < 0x20 && c != 0) || c == 0x7F) return false;
    if (c == 0xC2 && i + 1 < t.size() && static_cast<unsigned char>(t[i + 1]) <= 0x9F) return false;
  }
  return true;
}

// NUL pads a text at its end only: one inside it would cut the text short for some readers and
// not for others.
bool SansNulInterieur(std::string_view t) {
  const auto nul = t.find('\0');
  return nul == std::string_view::npos || t.find_first_not_of('\0', nul) == std::string_view::npos;
}

// The Bayer code is read and cut byte by byte ("Alp1": letter "Alp", number "1"): printable ASCII
// only, so that a byte is a character, and NUL padding at its end.
bool CodeAscii(std::string_view t) {
  for (const char c : t)
    if ((c < 0x20 && c != 0) || c > 0x7E) return false;
  return SansNulInterieur(t);
}

bool Dans(double x, double bas, double haut) { return x >= bas && x <= haut; }  // NaN: false

}  // namespace

bool EnregistrementEtoileValide(const EnregistrementEtoile& e) {
  // A star at a pole has no hour angle to reduce (tan D is infinite there); no navigational
  // star stands there.
  return Dans(e.AscensionDroite, 0, 360) && e.Declinaison > -90 && e.Declinaison < 90 &&
         Dans(e.Magnitude, -2, 10) && Dans(e.MouvementPropreAD, -1000, 1000) &&
         Dans(e.MouvementPropreDec, -1000, 1000) && CodeAscii(e.Code) &&
         TexteImprimable(e.Constellation) && SansNulInterieur(e.Constellation) &&
         TexteImprimable(e.Nom) && SansNulInterieur(e.Nom);
}

std::optional<plateforme::FichierEnregistrements> OuvreFichierEtoiles() {
  auto fichier = plateforme::FichierEnregistrements::Ouvre(
      plateforme::CheminInstalle(CheminFichierEtoiles), TailleEnregistrementEtoile,
      TailleMaximaleFichierEtoiles);
  if (!fichier) return std::nullopt;
  return std::move(fichier.Valeur());
}

bool LitEtoile(Définitions& d) {
  // Opened, read and closed on each call: the file is small and never changes.
  const auto fichier = OuvreFichierEtoiles();
  return LitEtoile(d, fichier ? &*fichier : nullptr);
}

bool LitEtoile(Définitions& d, const plateforme::FichierEnregistrements* fichier) {
  std::optional<LecteurChamps> lecteur;
  if (fichier && d.NumeroEtoile >= 1)
    lecteur = fichier->Enregistrement(static_cast<std::size_t>(d.NumeroEtoile));
  std::optional<EnregistrementEtoile> e;
  if (lecteur) e = DecodeEnregistrementEtoile(*lecteur);
  if (!e || !EnregistrementEtoileValide(*e)) {
    d.CodeEtoile = std::string(4, ' ');
    d.ConstellationEtoile = std::string(25, ' ');
    d.NomEtoile = std::string(25, ' ');
    d.AscensionDroite = d.Declinaison = 0;
    d.Magnitude = 0;
    d.MouvementPropreAD = d.MouvementPropreDec = 0;
    return false;
  }
  d.CodeEtoile = e->Code;
  d.ConstellationEtoile = e->Constellation;
  d.AscensionDroite = e->AscensionDroite;
  d.Declinaison = e->Declinaison;
  d.Magnitude = e->Magnitude;
  d.NomEtoile = e->Nom;
  d.MouvementPropreAD = e->MouvementPropreAD;
  d.MouvementPropreDec = e->MouvementPropreDec;
  return true;
}
