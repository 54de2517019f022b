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
  QStringList anomalies;       // French descriptions of what was wrong (unbalanced braces …)
};

// Replaces the content of `document` by the RTF text `rtf`. A text that is not RTF at all is
// shown as plain text and reported.
ResultatRtf LitRtf(const QByteArray& rtf, QTextDocument& document);

// The same from a file; a file that cannot be read leaves the document empty and says so.
ResultatRtf LitFichierRtf(const QString& chemin, QTextDocument& document);

// The character of a Windows-1252 byte.
QChar CaractereWindows1252(unsigned char octet);

}  // namespace plateforme
