// Our reader of Rich Text Format: enough of it for the printed guide and for any document a word
// processor saves in plain RTF. Paragraphs, bold, italic, underline, font sizes, alignment,
// indents, spacing before and after paragraphs, tabs, accented characters (\'xx in Windows-1252, \uN), simple tables. Unknown control
// words and destinations are skipped; damaged input is reported, never crashed on.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QTextDocument;

namespace plateforme {

struct ResultatRtf {
  bool lu = false;             // the text began with "{\rtf" and was read
  bool interrompu = false;     // the text is damaged past repair (groups nested deeper than
                               // ProfondeurMaximaleRtf): only what came before was read
  QStringList anomalies;       // French descriptions of what was wrong (unbalanced braces …)
};

// The deepest nesting of groups a text may have; real documents stay within a few dozen.
inline constexpr int ProfondeurMaximaleRtf = 256;
// A file larger than this is not read (the guide is some 20 KB).
inline constexpr qsizetype TailleMaximaleFichierRtf = 4 * 1024 * 1024;

// Replaces the content of `document` by the RTF text `rtf`. A text that is not RTF at all is
// shown as plain text and reported. The time taken grows in proportion to the text, tables
// included, and the memory beyond the document with the nesting, which is capped. Laying the
// document out does too: a word of more than 200 characters without a place to break (a blank,
// a tab, a hyphen), which Qt would lay out in a time growing with the square of its length, is
// given an invisible place to break (a zero-width space) every 200 characters.
ResultatRtf LitRtf(const QByteArray& rtf, QTextDocument& document);

// The same from a file; a file that cannot be read (missing, not a regular file, larger than
// TailleMaximaleFichierRtf) leaves the document empty and says so, naming the file.
ResultatRtf LitFichierRtf(const QString& chemin, QTextDocument& document);

// The character of a Windows-1252 byte.
QChar CaractereWindows1252(unsigned char octet);

}  // namespace plateforme
