/*
 * Checks that a plain text turned into a caption by Beschriftung and then into HTML by KnotenHtml
 * reads as the same text again once a QTextDocument has rendered it.
 */
#include "foundation/ui/knotendelegat.h"

#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

// The text a node shows for its caption.
std::string sichtbar(const QString& caption) {
  QTextDocument dokument;
  dokument.setHtml(KnotenHtml(caption));
  return dokument.toPlainText().trimmed().toStdString();
}

TEST(Knotenbeschriftung, PlainTextsShowAsWrittenAndKeepTheirDoubledAmpersands) {
  const struct {
    const char* text;
    const char* caption;
  } faelle[] = {
      {"Firma A & B", "Firma A && B"},
      {"<b>Sonne</b> & \"Co\"", "&lt;b&gt;Sonne&lt;/b&gt; && &quot;Co&quot;"},
      {"&lt; &&", "&&lt; &&&&"},
      {"", ""},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.text);
    const QString caption = Beschriftung(f.text);
    EXPECT_EQ(caption.toStdString(), f.caption);
    EXPECT_EQ(sichtbar(caption), f.text);
  }
}

TEST(Knotenbeschriftung, MarkupAndEscapedCaptionsDrawAsBefore) {
  EXPECT_EQ(sichtbar("<b>Favoriten</b>"), "Favoriten");
  EXPECT_EQ(sichtbar(QString("A & B").toHtmlEscaped()), "A & B");
  // Each ampersand is escaped by itself here, so the two stay two, while a raw && shows as one.
  EXPECT_EQ(sichtbar(QString("A && B").toHtmlEscaped()), "A && B");
}

}  // namespace
