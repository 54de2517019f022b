#include "plateforme/rtf.h"

#include "plateforme/enregistrements.h"
#include "plateforme/twips.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLength>
#include <QTextOption>
#include <QTextTable>
#include <QTextTableFormat>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace plateforme {

QChar CaractereWindows1252(unsigned char octet) {
  // 0x80 to 0x9F are the only bytes where Windows-1252 and Latin-1 differ; the holes of the
  // code page (0x81, 0x8D, 0x8F, 0x90, 0x9D) keep their Latin-1 control value.
  static constexpr char16_t zone80[32] = {
      0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
      0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
  if (octet >= 0x80 && octet <= 0x9F) return QChar(zone80[octet - 0x80]);
  return QChar(static_cast<char16_t>(octet));
}

namespace {

// A twip is a twentieth of a point; the document lays out at 96 pixels an inch (TwipsParPixel).
constexpr int kMaxAnomalies = 20;

struct EtatCaractere {
  bool gras = false;
  bool italique = false;
  bool souligne = false;
  int demiPoints = 24;  // \fs: 12 points
  bool operator==(const EtatCaractere&) const = default;
};

struct EtatParagraphe {
  Qt::Alignment alignement = Qt::AlignLeft;
  int retraitGauche = 0;  // twips
  int retraitDroit = 0;
  int retraitPremiereLigne = 0;
  int espaceAvant = 0;  // twips
  int espaceApres = 0;
  bool dansTableau = false;
  std::vector<int> tabulations;  // twips
};

struct Groupe {
  EtatCaractere car;
  EtatParagraphe par;
  int uc = 1;           // characters that follow a \uN as its fallback
  bool ignore = false;  // destination whose text is not shown
};

struct Fragment {
  QString texte;
  QTextCharFormat format;
};

struct Paragraphe {
  QTextBlockFormat format;
  std::vector<Fragment> fragments;
  EtatCaractere etat;  // the character state of the last fragment
  int sansCoupure = 0;  // characters since the last place a line may break
};

// A line of the guide may break at a blank, a tab, a hyphen or a line separator. Qt lays out a
// word that runs on without one in a time that grows with its length for each of its lines, so
// a paragraph of one endless word takes the square of its length ("\b x\b0 y" repeated: 20 s
// for 50 000 pairs): a word longer than this gets a zero-width place to break, invisible, every
// so many characters. No word of a real text is that long.
constexpr int kMotMaximal = 200;
constexpr char16_t kCoupureInvisible = 0x200B;  // zero-width space

bool PermetCoupure(QChar c) {
  return c == u' ' || c == u'\t' || c == u'-' || c == u'\n' || c == u'\r' ||
         c == QChar(QChar::LineSeparator) || c == QChar(kCoupureInvisible);
}

// Appends c, and a place to break after it when it ends a word of kMotMaximal characters.
void AjouteAvecCoupure(QString& texte, QChar c, int& sansCoupure) {
  texte += c;
  if (PermetCoupure(c)) {
    sansCoupure = 0;
  } else if (++sansCoupure == kMotMaximal) {
    texte += QChar(kCoupureInvisible);
    sansCoupure = 0;
  }
}

using Cellule = std::vector<Paragraphe>;

bool EstLettre(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool EstChiffre(char c) { return c >= '0' && c <= '9'; }

int ValeurHexa(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Destinations whose content is never shown.
bool EstDestinationIgnoree(const QByteArray& mot) {
  static const char* const noms[] = {
      "fonttbl",  "colortbl",  "stylesheet", "info",      "pict",       "object",
      "header",   "headerl",   "headerr",    "headerf",   "footer",     "footerl",
      "footerr",  "footerf",   "footnote",   "fldinst",   "listtable",  "listoverridetable",
      "rsidtbl",  "generator", "xmlnstbl",   "themedata", "colorschememapping",
      "latentstyles", "datastore", "filetbl", "revtbl",   "bkmkstart",  "bkmkend",
      "private",  "userprops", "nonshppict", "shp",       "template",   "comment",
      "author",   "operator",  "title",      "subject",   "keywords",   "doccomm"};
  for (const char* nom : noms)
    if (mot == nom) return true;
  return false;
}

class Lecteur {
 public:
  Lecteur(const QByteArray& source, QTextDocument& document)
      : source_(source), document_(document), curseur_(&document) {}

  ResultatRtf Lit() {
    ResultatRtf resultat;
    document_.clear();
    curseur_ = QTextCursor(&document_);
    pile_.push_back(Groupe{});

    qsizetype debut = 0;
    while (debut < source_.size() && (source_[debut] == ' ' || source_[debut] == '\r' ||
                                      source_[debut] == '\n' || source_[debut] == '\t'))
      ++debut;
    if (!source_.mid(debut, 5).startsWith("{\\rtf")) {
      QString texte;
      int sansCoupure = 0;
      for (char c : source_)
        AjouteAvecCoupure(texte, CaractereWindows1252(static_cast<unsigned char>(c)), sansCoupure);
      document_.setPlainText(texte);
      resultat.anomalies << QStringLiteral("Ce texte n'est pas au format RTF.");
      return resultat;
    }

    // One edit, without undo history: the cursor positions are then worked out once at the
    // end instead of after every insertion.
    const bool annulable = document_.isUndoRedoEnabled();
    document_.setUndoRedoEnabled(false);
    curseur_.beginEditBlock();
    pos_ = debut;
    while (pos_ < source_.size()) {
      const char c = source_[pos_];
      if (c == '{') {
        ++pos_;
        if (static_cast<int>(pile_.size()) > ProfondeurMaximaleRtf) {
          // Each group holds a copy of the state: a deeper text is damaged, or made to harm.
          Signale(QStringLiteral("Plus de %1 groupes imbriqués à l'octet %2\u00A0: le texte est "
                                 "endommagé, la lecture s'arrête là.")
                      .arg(ProfondeurMaximaleRtf)
                      .arg(pos_ - 1));
          resultat.interrompu = true;
          break;
        }
        pile_.push_back(pile_.back());
        aSauter_ = 0;
      } else if (c == '}') {
        ++pos_;
        aSauter_ = 0;
        if (pile_.size() > 1) {
          pile_.pop_back();
        } else {
          Signale(QStringLiteral("Accolade fermante sans accolade ouvrante à l'octet %1.")
                      .arg(pos_ - 1));
        }
      } else if (c == '\\') {
        LitControle();
      } else if (c == '\r' || c == '\n') {
        ++pos_;
      } else {
        ++pos_;
        AjouteOctet(static_cast<unsigned char>(c));
      }
    }
    if (pile_.size() > 1 && !resultat.interrompu)
      Signale(QStringLiteral("%1 groupe(s) non fermé(s) à la fin du texte.")
                  .arg(pile_.size() - 1));

    // What follows the last paragraph mark is a paragraph too.
    pile_.resize(1);
    if (!paragraphe_.fragments.empty()) FinParagraphe();
    if (!cellule_.empty() || !ligne_.empty()) FinLigneTableau();
    FermeTableau();
    curseur_.endEditBlock();
    document_.setUndoRedoEnabled(annulable);
    resultat.lu = true;
    resultat.anomalies = anomalies_;
    return resultat;
  }

 private:
  Groupe& Etat() { return pile_.back(); }

  void Signale(const QString& message) {
    if (anomalies_.size() < kMaxAnomalies) anomalies_ << message;
  }

  // A control word, a control symbol or \'xx, the backslash at pos_.
  void LitControle() {
    ++pos_;
    if (pos_ >= source_.size()) {
      Signale(QStringLiteral("Barre oblique inverse isolée à la fin du texte."));
      return;
    }
    const char c = source_[pos_];
    if (!EstLettre(c)) {
      ++pos_;
      switch (c) {
        case '\'': {
          const int h = pos_ < source_.size() ? ValeurHexa(source_[pos_]) : -1;
          const int l = pos_ + 1 < source_.size() ? ValeurHexa(source_[pos_ + 1]) : -1;
          if (h < 0 || l < 0) {
            Signale(QStringLiteral("Code de caractère \\' incomplet à l'octet %1.").arg(pos_ - 2));
            return;
          }
          pos_ += 2;
          AjouteCaractereSaute(CaractereWindows1252(static_cast<unsigned char>(h * 16 + l)));
          return;
        }
        case '\\': case '{': case '}': AjouteCaractereSaute(QChar(c)); return;
        case '~': AjouteCaractereSaute(QChar(0x00A0)); return;
        case '_': AjouteCaractereSaute(QChar(0x2011)); return;
        case '-': return;  // optional hyphen
        case '*': Etat().ignore = true; return;
        case '\r': case '\n': FinParagraphe(); return;  // \<newline> is \par
        case '\t': AjouteTexte(QStringLiteral("\t")); return;
        default: return;  // other control symbols mean nothing here
      }
    }
    const qsizetype debutMot = pos_;
    while (pos_ < source_.size() && EstLettre(source_[pos_]) && pos_ - debutMot < 32) ++pos_;
    const QByteArray mot = source_.mid(debutMot, pos_ - debutMot);
    bool aParametre = false;
    bool negatif = false;
    long long valeur = 0;
    if (pos_ < source_.size() && source_[pos_] == '-' && pos_ + 1 < source_.size() &&
        EstChiffre(source_[pos_ + 1])) {
      negatif = true;
      ++pos_;
    }
    while (pos_ < source_.size() && EstChiffre(source_[pos_])) {
      aParametre = true;
      if (valeur < 100000000000LL) valeur = valeur * 10 + (source_[pos_] - '0');
      ++pos_;
    }
    if (pos_ < source_.size() && source_[pos_] == ' ') ++pos_;  // the delimiting blank
    valeur = std::clamp(negatif ? -valeur : valeur, -2147483647LL, 2147483647LL);
    Mot(mot, aParametre, static_cast<int>(valeur));
  }

  void Mot(const QByteArray& mot, bool aParametre, int n) {
    Groupe& g = Etat();
    const bool actif = !aParametre || n != 0;
    if (mot == "bin") {
      // Binary data: skipped whole, whatever it holds.
      pos_ = std::min<qsizetype>(source_.size(), pos_ + std::max(0, n));
      return;
    }
    if (EstDestinationIgnoree(mot)) {
      g.ignore = true;
      return;
    }
    if (mot == "u") {
      int code = n < 0 ? n + 65536 : n;
      if (code < 0 || code > 0xFFFF) code = 0xFFFD;
      AjouteTexte(QString(QChar(static_cast<char16_t>(code))));
      aSauter_ = g.uc;
      return;
    }
    if (mot == "uc") { g.uc = std::clamp(n, 0, 10); return; }
    // Character formatting.
    if (mot == "b") { g.car.gras = actif; return; }
    if (mot == "i") { g.car.italique = actif; return; }
    if (mot == "ul" || mot == "uld" || mot == "uldb" || mot == "ulw") { g.car.souligne = actif; return; }
    if (mot == "ulnone") { g.car.souligne = false; return; }
    if (mot == "fs") { g.car.demiPoints = std::clamp(aParametre ? n : 24, 2, 3276); return; }
    if (mot == "plain") { g.car = EtatCaractere{}; return; }
    // Paragraph formatting.
    if (mot == "pard") {
      g.par = EtatParagraphe{};
      return;
    }
    if (mot == "ql") { g.par.alignement = Qt::AlignLeft; return; }
    if (mot == "qc") { g.par.alignement = Qt::AlignHCenter; return; }
    if (mot == "qr") { g.par.alignement = Qt::AlignRight; return; }
    if (mot == "qj") { g.par.alignement = Qt::AlignJustify; return; }
    if (mot == "li") { g.par.retraitGauche = std::clamp(n, -31680, 31680); return; }
    if (mot == "ri") { g.par.retraitDroit = std::clamp(n, -31680, 31680); return; }
    if (mot == "fi") { g.par.retraitPremiereLigne = std::clamp(n, -31680, 31680); return; }
    if (mot == "sb") { g.par.espaceAvant = std::clamp(n, 0, 31680); return; }
    if (mot == "sa") { g.par.espaceApres = std::clamp(n, 0, 31680); return; }
    if (mot == "tx") {
      if (g.par.tabulations.size() < 64) g.par.tabulations.push_back(std::clamp(n, 0, 31680));
      return;
    }
    if (mot == "intbl") { g.par.dansTableau = true; return; }
    // Text.
    if (g.ignore) return;
    if (mot == "par" || mot == "sect" || mot == "page") { FinParagraphe(); return; }
    if (mot == "line") { AjouteTexte(QString(QChar(QChar::LineSeparator))); return; }
    if (mot == "tab") { AjouteTexte(QStringLiteral("\t")); return; }
    if (mot == "emdash") { AjouteTexte(QString(QChar(0x2014))); return; }
    if (mot == "endash") { AjouteTexte(QString(QChar(0x2013))); return; }
    if (mot == "bullet") { AjouteTexte(QString(QChar(0x2022))); return; }
    if (mot == "lquote") { AjouteTexte(QString(QChar(0x2018))); return; }
    if (mot == "rquote") { AjouteTexte(QString(QChar(0x2019))); return; }
    if (mot == "ldblquote") { AjouteTexte(QString(QChar(0x201C))); return; }
    if (mot == "rdblquote") { AjouteTexte(QString(QChar(0x201D))); return; }
    // Tables.
    if (mot == "trowd") { bords_.clear(); return; }
    if (mot == "cellx") {
      if (bords_.size() < 64) bords_.push_back(std::clamp(n, 0, 31680));
      return;
    }
    if (mot == "cell") { FinCellule(); return; }
    if (mot == "row") { FinLigneTableau(); return; }
    // Anything else is skipped.
  }

  // A raw byte of the text: Windows-1252.
  void AjouteOctet(unsigned char octet) {
    if (octet == '\t') {
      AjouteCaractereSaute(QChar('\t'));
      return;
    }
    if (octet < 0x20) return;
    AjouteCaractereSaute(CaractereWindows1252(octet));
  }

  // A character that may be the fallback of a preceding \uN.
  void AjouteCaractereSaute(QChar c) {
    if (aSauter_ > 0) {
      --aSauter_;
      return;
    }
    AjouteTexte(QString(c));
  }

  void AjouteTexte(const QString& texte) {
    if (Etat().ignore) return;
    // Text is added a character at a time: a fragment grows while the character state holds.
    const EtatCaractere& e = Etat().car;
    if (paragraphe_.fragments.empty() || paragraphe_.etat != e) {
      QTextCharFormat f;
      f.setFontWeight(e.gras ? QFont::Bold : QFont::Normal);
      f.setFontItalic(e.italique);
      f.setFontUnderline(e.souligne);
      f.setFontPointSize(e.demiPoints / 2.0);
      paragraphe_.fragments.push_back({QString(), f});
      paragraphe_.etat = e;
    }
    QString& fragment = paragraphe_.fragments.back().texte;
    for (const QChar c : texte) AjouteAvecCoupure(fragment, c, paragraphe_.sansCoupure);
    paragrapheDansTableau_ = Etat().par.dansTableau;
  }

  // Only what differs from a plain block is set: a cell of default paragraphs needs no format.
  static QTextBlockFormat FormatBloc(const EtatParagraphe& p) {
    QTextBlockFormat b;
    if (p.alignement != Qt::AlignLeft) b.setAlignment(p.alignement);
    if (p.retraitGauche) b.setLeftMargin(p.retraitGauche / TwipsParPixel);
    if (p.retraitDroit) b.setRightMargin(p.retraitDroit / TwipsParPixel);
    if (p.retraitPremiereLigne) b.setTextIndent(p.retraitPremiereLigne / TwipsParPixel);
    if (p.espaceAvant) b.setTopMargin(p.espaceAvant / TwipsParPixel);
    if (p.espaceApres) b.setBottomMargin(p.espaceApres / TwipsParPixel);
    if (!p.tabulations.empty()) {
      QList<QTextOption::Tab> tabs;
      for (int t : p.tabulations) tabs << QTextOption::Tab(t / TwipsParPixel, QTextOption::LeftTab);
      b.setTabPositions(tabs);
    }
    return b;
  }

  void FinParagraphe() {
    if (Etat().ignore) return;
    // The paragraph takes the properties in force at its mark.
    paragraphe_.format = FormatBloc(Etat().par);
    if (paragrapheDansTableau_ || Etat().par.dansTableau) {
      cellule_.push_back(std::move(paragraphe_));
    } else {
      FermeTableau();
      EcritParagraphe(curseur_, paragraphe_, premierBloc_);
      premierBloc_ = false;
    }
    paragraphe_ = Paragraphe{};
    paragrapheDansTableau_ = false;
  }

  static void EcritParagraphe(QTextCursor& curseur, const Paragraphe& p, bool premier) {
    if (premier) {
      if (!p.format.properties().isEmpty() || curseur.blockFormat() != p.format)
        curseur.setBlockFormat(p.format);
    } else {
      curseur.insertBlock(p.format);
    }
    for (const Fragment& f : p.fragments) curseur.insertText(f.texte, f.format);
  }

  void FinCellule() {
    if (!paragraphe_.fragments.empty()) {
      paragraphe_.format = FormatBloc(Etat().par);  // \cell ends the cell's last paragraph
      cellule_.push_back(std::move(paragraphe_));
    }
    paragraphe_ = Paragraphe{};
    paragrapheDansTableau_ = false;
    if (ligne_.size() < 64) ligne_.push_back(std::move(cellule_));
    cellule_.clear();
  }

  // A row ends: it joins the table being gathered, or begins a new one when its number of
  // columns differs. The table is laid out once, when it closes: appending rows one by one
  // would lay the whole table out again each time.
  void FinLigneTableau() {
    if (!paragraphe_.fragments.empty() || !cellule_.empty()) FinCellule();
    if (ligne_.empty()) return;
    if (!tableau_.lignes.empty() && tableau_.lignes.front().size() != ligne_.size())
      FermeTableau();
    if (tableau_.lignes.empty() && bords_.size() == ligne_.size()) tableau_.bords = bords_;
    tableau_.lignes.push_back(std::move(ligne_));
    ligne_.clear();
  }

  // Text after a table goes in the block that follows it.
  void FermeTableau() {
    if (tableau_.lignes.empty()) return;
    const int colonnes = static_cast<int>(tableau_.lignes.front().size());
    const int lignes = static_cast<int>(tableau_.lignes.size());
    QTextTableFormat tf;
    tf.setBorder(1);
    tf.setCellPadding(3);
    tf.setCellSpacing(0);
    tf.setBorderCollapse(true);
    if (!tableau_.bords.empty()) {
      QList<QTextLength> largeurs;
      int precedent = 0;
      for (int b : tableau_.bords) {
        largeurs << QTextLength(QTextLength::FixedLength, std::max(1, b - precedent) / TwipsParPixel);
        precedent = b;
      }
      tf.setColumnWidthConstraints(largeurs);
    }
    QTextTable* table = curseur_.insertTable(lignes, colonnes, tf);
    // From the last cell back: what is written in a cell never moves the cells before it.
    for (int r = lignes - 1; r >= 0; --r)
      for (int i = colonnes - 1; i >= 0; --i) {
        QTextCursor c = table->cellAt(r, i).firstCursorPosition();
        bool premier = true;
        const Cellule& cellule =
            tableau_.lignes[static_cast<std::size_t>(r)][static_cast<std::size_t>(i)];
        for (const Paragraphe& p : cellule) {
          EcritParagraphe(c, p, premier);
          premier = false;
        }
      }
    curseur_.setPosition(table->lastPosition() + 1);
    tableau_ = Tableau{};
    premierBloc_ = true;
  }

  // The rows of the table being gathered, and its column edges (twips).
  struct Tableau {
    std::vector<std::vector<Cellule>> lignes;
    std::vector<int> bords;
  };

  const QByteArray& source_;
  QTextDocument& document_;
  QTextCursor curseur_;
  qsizetype pos_ = 0;
  std::vector<Groupe> pile_;
  int aSauter_ = 0;
  QStringList anomalies_;
  Paragraphe paragraphe_;
  bool paragrapheDansTableau_ = false;
  bool premierBloc_ = true;
  Cellule cellule_;
  std::vector<Cellule> ligne_;
  std::vector<int> bords_;
  Tableau tableau_;
};

}  // namespace

ResultatRtf LitRtf(const QByteArray& rtf, QTextDocument& document) {
  Lecteur lecteur(rtf, document);
  return lecteur.Lit();
}

ResultatRtf LitFichierRtf(const QString& chemin, QTextDocument& document) {
  const auto octets = LitFichier(std::filesystem::path(chemin.toStdString()),
                                 static_cast<std::size_t>(TailleMaximaleFichierRtf));
  if (!octets) {
    document.clear();
    ResultatRtf r;
    r.anomalies << QString::fromStdString(octets.Erreur().message);
    return r;
  }
  return LitRtf(QByteArray(reinterpret_cast<const char*>(octets->data()),
                           static_cast<qsizetype>(octets->size())),
                document);
}

}  // namespace plateforme
