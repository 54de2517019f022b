/*
 * Supplies the altitude samples that the daily page's event searches ask for, in two ways behind
 * one interface. EchantillonsDirects runs the Sun or Moon procedure on the shared block for every
 * sample. EchantillonsPartages computes geocentric places once at whole hours from -2 h to 28 h,
 * interpolates them to any instant and works the topocentric altitude itself. It falls back to the
 * body procedures only for samples within kMargeEchantillon of the event line. NouvelleLatitude
 * must come before each row's samples.
 */
#include "annuelle/echantillons_feuille.h"

#include <cmath>
#include <map>
#include <vector>

#include "astronomie/calendrier.h"
#include "plateforme/runtime.h"
#include "astronomie/delta_t.h"
#include "astronomie/interpolation.h"
#include "astronomie/lune.h"
#include "astronomie/soleil.h"
#include "astronomie/temps_sideral.h"
#include "astronomie/theories.h"

namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kRad = kPi / 180;

// Sets the instant to hour `heure` plus `seconde` seconds with the minutes at zero, then
// recomputes JourJulien. The seconds go in unreduced, so t = 3600 is passed as 0 h 0 min 3600 s.
void PoseInstant(Définitions& d, float heure, int32_t seconde) {
  d.Heure = heure;
  d.Minute = 0;
  d.Seconde = seconde;
  CalculeJourJulien(d);
}

const float kHeureDixDegres = static_cast<float>(2.0 / 3.0);  // 40 minutes of time
const float kLongitudeDixDegres = static_cast<float>(10 * kPi / 180);

// Every sample by the body procedures, in the order the searches ask for them.
class EchantillonsDirects : public EchantillonsFeuille {
 public:
  explicit EchantillonsDirects(Définitions& d) : d_(d) {}
  // There is nothing to prepare per row, because each sample runs the body procedure on the block
  // as it stands.
  void NouvelleLatitude(Définitions&) override {}
  Echantillonneur SoleilLever() override {
    return [this](int32_t t) {
      Soleil(t);
      return Echantillon{d_.HauteurLeverCoucher, d_.Azimut};
    };
  }
  Echantillonneur SoleilLeverExact() override { return SoleilLever(); }
  Echantillonneur SoleilCrepuscule() override {
    return [this](int32_t t) {
      Soleil(t);
      return Echantillon{d_.HauteurCrepuscule, d_.Azimut};
    };
  }
  // The block already holds what the last Sun sample left, since every sample ran the procedure on
  // it.
  void FinSoleil(Définitions&) override {}
  Echantillonneur Lune() override {
    return [this](int32_t t) {
      PoseInstant(d_, 0, t);
      CalculeLune(d_);
      return Echantillon{d_.HauteurLeverCoucher, d_.Azimut};
    };
  }
  Echantillonneur LuneDixDegres() override {
    return [this](int32_t t) {
      d_.LongitudeObservateur = kLongitudeDixDegres;
      PoseInstant(d_, kHeureDixDegres, t);
      CalculeLune(d_);
      return Echantillon{d_.HauteurLeverCoucher, d_.Azimut};
    };
  }

 private:
  void Soleil(int32_t t) {
    PoseInstant(d_, 0, t);
    CalculeSoleil(d_);
  }
  Définitions& d_;
};

// Four-point interpolation on whole hours.
struct Serie {
  std::vector<double> y;  // node k at hour kPremiereHeure + k
  // Picks the node i at or below x, clamped to 1..size-3 so that nodes i-1 to i+2 all exist. It
  // sums their values with the PoidsLagrange weights for the offset x - i. With 31 nodes, x = 5.3
  // uses nodes 4 to 7 at offset 0.3, x = 0.4 clamps to i = 1 (nodes 0 to 3 at -0.6), and x = 29.5
  // clamps to i = 28 (nodes 27 to 30 at 1.5).
  double Valeur(double x) const {  // x in hours from the first node
    int i = static_cast<int>(std::floor(x));
    if (i < 1) i = 1;
    if (i > static_cast<int>(y.size()) - 3) i = static_cast<int>(y.size()) - 3;
    static constexpr double kNoeuds[4] = {-1, 0, 1, 2};  // hours from node i
    double poids[4];
    PoidsLagrange(x - i, kNoeuds, poids);
    double v = 0;
    for (int j = 0; j < 4; ++j) v += poids[j] * y[static_cast<std::size_t>(i - 1 + j)];
    return v;
  }
};

// Geocentric place of one instant and what the horizon needs of it.
struct Place {
  double gha = 0;  // degrees
  // Sine and cosine of the hour angle gha, kept so that each latitude's altitude needs no new
  // trigonometry of H. sinP is the sine of the parallax, and demiDiametre is in degrees.
  double sinH = 0, cosH = 0;
  double sinDelta = 0, cosDelta = 0, sinP = 0, demiDiametre = 0;
};

// Altitude (degrees) seen from latitude phi of a body at hour angle H, the topocentric shift
// worked as the body procedures' finish does, without the refraction and the dip.
struct Observateur {
  double sinPhi = 0, cosPhi = 0, rhoSin = 0, rhoCos = 0;
  // Takes the latitude in radians and the height in metres. 0.99664719 is the ratio of the Earth's
  // polar to equatorial radius and 6378140 the equatorial radius in metres, which gives rho sin
  // phi' and rho cos phi' in Earth radii.
  void Pose(float latitude, float hauteur) {
    const double phi = latitude;
    sinPhi = std::sin(phi);
    cosPhi = std::cos(phi);
    const double u = std::atan(0.99664719 * std::tan(phi));
    rhoSin = 0.99664719 * std::sin(u) + hauteur * sinPhi / 6378140;
    rhoCos = std::cos(u) + hauteur * cosPhi / 6378140;
  }
  double Hauteur(const Place& p, double sinH, double cosH) const {
    // num and den give the parallax in right ascension as atan2(num, den), which the sign of den
    // brings within ±90°. tanDp then gives the topocentric declination.
    const double den = p.cosDelta - rhoCos * p.sinP * cosH;
    const double num = -rhoCos * p.sinP * sinH;
    const double n = std::sqrt(num * num + den * den);
    const double cosDa = std::fabs(den) / n;
    const double sinDa = (den < 0 ? -num : num) / n;
    const double tanDp = (p.sinDelta - rhoSin * p.sinP) * cosDa / den;
    const double cosDp = 1 / std::sqrt(1 + tanDp * tanDp);
    const double sinDp = tanDp * cosDp;
    const double cosHp = cosH * cosDa + sinH * sinDa;  // cos(H - delta alpha)
    // sin h = sin δ' sin φ + cos δ' cos φ cos H'. The clamp keeps asin defined when rounding
    // carries the sum just past ±1.
    double x = sinDp * sinPhi + cosDp * cosPhi * cosHp;
    if (x > 1) x = 1;
    if (x < -1) x = -1;
    return std::asin(x) / kRad;
  }
};

// Geocentric places interpolated between whole hours, the horizon worked per latitude; samples
// near the event line (and the azimuth refinement) by the body procedures.
class EchantillonsPartages : public EchantillonsFeuille {
 public:
  // Nodes at every whole hour from -2 h to 28 h, 31 in all. Every instant of the day, and the Moon
  // samples 40 minutes later, therefore fall between nodes 2 and 27 without clamping.
  static constexpr int kPremiereHeure = -2;
  static constexpr int kDerniereHeure = 28;

  EchantillonsPartages(Définitions& d, bool verification) : d_(d), verification_(verification) {
    const float latitude = d.LatitudeObservateur, longitude = d.LongitudeObservateur;
    const double longitudeSoleil = d.LongitudeSoleil;
    // The places are taken with the observer at latitude and longitude zero. The latitude,
    // longitude and LongitudeSoleil are put back below, while the time fields stay at the last
    // node.
    d.LatitudeObservateur = 0;
    d.LongitudeObservateur = 0;
    for (int h = kPremiereHeure; h <= kDerniereHeure; ++h) {
      PoseInstant(d, static_cast<float>(h), 0);
      if (h == kPremiereHeure) jdOrigine_ = d.JourJulien;
      CalculeSoleil(d);
      Ajoute(soleil_, d);
      CalculeLune(d);
      Ajoute(lune_, d);
    }
    // Right ascension wraps at 360°. Unrolled, 359.8 followed by 0.3 becomes 359.8 then 360.3, so
    // the interpolation does not cross a jump.
    Deroule(soleil_.alpha);
    Deroule(lune_.alpha);
    d.LatitudeObservateur = latitude;
    d.LongitudeObservateur = longitude;
    d.LongitudeSoleil = longitudeSoleil;

    // The coarse Sun samples of the day, shared by every latitude.
    soleilGrossier_.resize(86400 / 20 + 1);
    // One place every 20 s from 0 to 86400 s inclusive, 4321 in all. They depend on time alone, so
    // every latitude reuses them.
    for (size_t i = 0; i < soleilGrossier_.size(); ++i)
      soleilGrossier_[i] = PlaceSoleil(static_cast<int32_t>(20 * i), 0.0f, 0.0f);
  }

  // Memo altitudes depend on the latitude, so the memo is cleared for each row. This also sizes
  // memo_, which EchantillonSoleil indexes, so the call must precede the row's Sun samples.
  void NouvelleLatitude(Définitions& d) override {
    observateur_.Pose(d.LatitudeObservateur, d.HauteurObservateur);
    memo_.assign(soleilGrossier_.size(), MemoSoleil{});
  }

  Echantillonneur SoleilLever() override {
    return [this](int32_t t) { return EchantillonSoleil(t, false); };
  }
  Echantillonneur SoleilCrepuscule() override {
    return [this](int32_t t) { return EchantillonSoleil(t, true); };
  }
  Echantillonneur SoleilLeverExact() override {
    return [this](int32_t t) {
      dernierSoleil_ = t;
      SoleilExact(t);
      return Echantillon{d_.HauteurLeverCoucher, d_.Azimut};
    };
  }
  void FinSoleil(Définitions&) override {
    // The shortcut may leave the block on another instant or without the procedure's results, so
    // the last Sun sample is run again by the procedure.
    SoleilExact(dernierSoleil_);
  }
  Echantillonneur Lune() override {
    return [this](int32_t t) { return EchantillonLune(t, 0.0f, 0.0f); };
  }
  Echantillonneur LuneDixDegres() override {
    return [this](int32_t t) {
      return EchantillonLune(t, kHeureDixDegres, kLongitudeDixDegres);
    };
  }

  double ecartMaximal = 0;
  long nombreCompares = 0;

 private:
  struct Noeuds {
    Serie alpha, delta, parallaxe, demiDiametre;
  };
  // Holds both event altitudes of one 20-second Sun sample at the current latitude; fait marks the
  // slot as computed.
  struct MemoSoleil {
    bool fait = false;
    float lever = 0, crepuscule = 0;
  };

  static void Ajoute(Noeuds& n, const Définitions& d) {
    n.alpha.y.push_back(d.AscensionDroite);
    n.delta.y.push_back(d.Declinaison);
    n.parallaxe.y.push_back(d.Parallaxe);
    n.demiDiametre.y.push_back(d.DemiDiametre);
  }
  static void Deroule(Serie& s) {
    for (size_t i = 1; i < s.y.size(); ++i) {
      while (s.y[i] - s.y[i - 1] > 180) s.y[i] -= 360;
      while (s.y[i] - s.y[i - 1] < -180) s.y[i] += 360;
    }
  }

  // Julian day of the sample and its hours from the first node.
  double JourJulien(int32_t t, float heure) {
    PoseInstant(d_, heure, t);
    return d_.JourJulien;
  }

  // Apparent sidereal time as the body procedures take it: from 0 h of the instant's day (of
  // the next day within half a second of midnight), with that 0 h's nutation.
  double TempsSideral(double jj) {
    // f is the fraction of the day since 0 h, and base is that 0 h's Julian day. For example, jj =
    // 2451545.2 gives f = 0.7 and base 2451544.5. Within half a second of the next midnight, base
    // moves on to it. Each base's sidereal time is computed once and kept in the map.
    const double f = (jj + 0.5) - rt::Int(jj + 0.5);
    const double base = rt::Int(jj + 0.5) - 0.5 + (f > 86399.5 / 86400 ? 1 : 0);
    auto it = tempsSideralBase_.find(base);
    if (it == tempsSideralBase_.end()) {
      // The sample's JourJulien is restored afterwards, so the block still holds the sample's
      // instant.
      const double memo = d_.JourJulien;
      d_.JourJulien = base;
      CalculeTempsSideral(d_);
      it = tempsSideralBase_.emplace(base, d_.TempsSideralGreenwich).first;
      d_.JourJulien = memo;
    }
    // Advances 1.002737908 sidereal units per solar unit at 15° an hour, so six hours after base
    // adds 90.246°. The result is left unreduced, which sine and cosine do not mind.
    return it->second + (jj - base) * 24 * 1.002737908 * 15;
  }

  Place Forme(double jj, double alpha, double delta, double parallaxe, double demiDiametre,
              float longitude) {
    Place p;
    p.gha = TempsSideral(jj) - alpha - static_cast<double>(longitude) * 180 / kPi;
    p.sinH = std::sin(p.gha * kRad);
    p.cosH = std::cos(p.gha * kRad);
    p.sinDelta = std::sin(delta * kRad);
    p.cosDelta = std::cos(delta * kRad);
    p.sinP = std::sin(parallaxe * kRad);
    p.demiDiametre = demiDiametre;
    return p;
  }

  Place PlaceSoleil(int32_t t, float heure, float longitude) {
    const double jj = JourJulien(t, heure);
    // Hours from the first node, which is at -2 h: t = 3600 at 0 h gives x = 3.
    const double x = (jj - jdOrigine_) * 24;
    return Forme(jj, soleil_.alpha.Valeur(x), soleil_.delta.Valeur(x),
                 soleil_.parallaxe.Valeur(x), static_cast<float>(soleil_.demiDiametre.Valeur(x)),
                 longitude);
  }

  Place PlaceLune(int32_t t, float heure, float longitude) {
    const double jj = JourJulien(t, heure);
    const double x = (jj - jdOrigine_) * 24;
    const float parallaxe = static_cast<float>(lune_.parallaxe.Valeur(x));
    // The Moon's semi-diameter comes from its parallax through 0.2725, the ratio of the Moon's
    // radius to the Earth's.
    return Forme(jj, lune_.alpha.Valeur(x), lune_.delta.Valeur(x), parallaxe,
                 std::fabs(0.2725 * parallaxe), longitude);
  }

  double HauteurTopocentrique(const Place& p) const { return observateur_.Hauteur(p, p.sinH, p.cosH); }

  void SoleilExact(int32_t t) {
    PoseInstant(d_, 0, t);
    CalculeSoleil(d_);
  }
  void LuneExacte(int32_t t, float heure, float longitude) {
    d_.LongitudeObservateur = longitude;
    PoseInstant(d_, heure, t);
    CalculeLune(d_);
  }

  // Only near the event line, where the sign is at stake (far from it the single-precision
  // rounding of the altitude alone exceeds the shortcut's error).
  void Compare(double approche, float exacte) {
    if (std::fabs(exacte) > 1) return;
    ++nombreCompares;
    const double e = std::fabs(approche - exacte);
    if (e > ecartMaximal) ecartMaximal = e;
  }

  Echantillon EchantillonSoleil(int32_t t, bool crepuscule) {
    dernierSoleil_ = t;
    MemoSoleil m;
    // Only instants on the 20-second grid within the day have a coarse place and a memo slot. t =
    // 6000 uses slot 300, while t = 6010 is interpolated and not kept.
    const bool grossier = t >= 0 && t <= 86400 && t % 20 == 0;
    if (grossier && memo_[t / 20].fait) {
      m = memo_[t / 20];
    } else {
      const Place p = grossier ? soleilGrossier_[t / 20] : PlaceSoleil(t, 0.0f, 0.0f);
      const double h = HauteurTopocentrique(p);
      // The rise and set line adds 34' of refraction and the semi-diameter; the twilight line lies
      // 6° below the horizon.
      const double lever = h + 34.0 / 60 + p.demiDiametre;
      const double crep = h + 6;
      if (verification_) {
        SoleilExact(t);
        Compare(lever, d_.HauteurLeverCoucher);
        Compare(crep, d_.HauteurCrepuscule);
      }
      // If either altitude lies near its line, both come from the procedure, so a memo slot never
      // mixes the two sources.
      if (std::fabs(lever) < kMargeEchantillon || std::fabs(crep) < kMargeEchantillon) {
        SoleilExact(t);
        m.lever = d_.HauteurLeverCoucher;
        m.crepuscule = d_.HauteurCrepuscule;
      } else {
        m.lever = static_cast<float>(lever);
        m.crepuscule = static_cast<float>(crep);
      }
      m.fait = true;
      if (grossier) memo_[t / 20] = m;
    }
    // The shortcut works out no azimuth, so 0 goes back; SoleilLeverExact is the sampler that
    // supplies it.
    return Echantillon{crepuscule ? m.crepuscule : m.lever, 0.0};
  }

  // There is no memo for the Moon. Near the line, the procedure's altitude and azimuth are
  // returned instead.
  Echantillon EchantillonLune(int32_t t, float heure, float longitude) {
    const Place p = PlaceLune(t, heure, longitude);
    const double e = HauteurTopocentrique(p) + 34.0 / 60 + p.demiDiametre;
    if (verification_) {
      LuneExacte(t, heure, longitude);
      Compare(e, d_.HauteurLeverCoucher);
    }
    if (std::fabs(e) < kMargeEchantillon) {
      LuneExacte(t, heure, longitude);
      return Echantillon{d_.HauteurLeverCoucher, d_.Azimut};
    }
    return Echantillon{static_cast<float>(e), 0.0};
  }

  Définitions& d_;
  bool verification_;
  double jdOrigine_ = 0;
  Noeuds soleil_;
  Noeuds lune_;
  std::vector<Place> soleilGrossier_;
  std::vector<MemoSoleil> memo_;
  std::map<double, double> tempsSideralBase_;
  Observateur observateur_;
  int32_t dernierSoleil_ = 0;
};

}  // namespace

std::unique_ptr<EchantillonsFeuille> FabriqueEchantillons(Définitions& d,
                                                          MethodeEchantillons methode) {
  // Directe gives the procedure samples; any other method gives the shared ones, without
  // verification.
  if (methode == MethodeEchantillons::Directe) return std::make_unique<EchantillonsDirects>(d);
  return std::make_unique<EchantillonsPartages>(d, false);
}

double EcartMaximalEchantillonsPartages(Définitions& d, long* nombre) {
  PoseJourAffiche(d);
  const PlacesHoraires heures(InstantsHorairesDuJour(d));
  EchantillonsPartages echantillons(d, true);
  // Runs the Sun-and-Moon half with an empty follow-up, with each shortcut sample checked against
  // the procedure.
  CalculeFeuilleQuotidienneSoleilLuneAvec(d, {}, echantillons);
  if (nombre) *nombre = echantillons.nombreCompares;
  return echantillons.ecartMaximal;
}
