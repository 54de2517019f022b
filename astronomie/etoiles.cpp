#include "astronomie/etoiles.h"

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

EnregistrementEtoile DecodeEnregistrementEtoile(LecteurChamps& f) {
  EnregistrementEtoile e;
  e.Code = f.Texte(4);
  e.EntierReserve = f.Entier16();
  e.Constellation = f.Texte(25);
  e.AscensionDroite = f.Double();
  e.Declinaison = f.Double();
  e.Magnitude = f.Simple();
  e.Nom = f.Texte(25);
  e.MouvementPropreAD = f.Simple();
  e.MouvementPropreDec = f.Simple();
  return e;
}

bool LitEtoile(Définitions& d) {
  // Opened, read and closed on each call: the file is small and never changes.
  const auto fichier = plateforme::FichierEnregistrements::Ouvre(
      plateforme::CheminInstalle(CheminFichierEtoiles), TailleEnregistrementEtoile);
  std::optional<LecteurChamps> lecteur;
  if (fichier && d.NumeroEtoile >= 1)
    lecteur = fichier->Enregistrement(static_cast<std::size_t>(d.NumeroEtoile));
  if (!lecteur) {
    d.CodeEtoile = std::string(4, ' ');
    d.ConstellationEtoile = std::string(25, ' ');
    d.NomEtoile = std::string(25, ' ');
    d.AscensionDroite = d.Declinaison = 0;
    d.Magnitude = 0;
    d.MouvementPropreAD = d.MouvementPropreDec = 0;
    return false;
  }
  const EnregistrementEtoile e = DecodeEnregistrementEtoile(*lecteur);
  d.CodeEtoile = e.Code;
  d.ConstellationEtoile = e.Constellation;
  d.AscensionDroite = e.AscensionDroite;
  d.Declinaison = e.Declinaison;
  d.Magnitude = e.Magnitude;
  d.NomEtoile = e.Nom;
  d.MouvementPropreAD = e.MouvementPropreAD;
  d.MouvementPropreDec = e.MouvementPropreDec;
  return true;
}
