/*
 * Draws and measures tree captions written in a small HTML. paint and sizeHint fill a text
 * document the same way through fuelle, so the size asked for fits what is drawn. Beschriftung and
 * KnotenHtml are the two halves of the ampersand rule, and TKnoten sorts with the markup stripped.
 */
#include "foundation/ui/knotendelegat.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QRegularExpression>
#include <QTextDocument>
#include <algorithm>

#include "foundation/kern/stringfunktionen.h"
#include "foundation/ui/qttext.h"

void TKnotenDelegat::paint(QPainter* maler, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem o = option;
  initStyleOption(&o, index);
  QTextDocument dokument;
  dokument.setDefaultFont(o.font);
  fuelle(dokument, o.text);
  // Emptied once the document has it: the style then draws background and selection without the
  // raw markup.
  o.text.clear();
  o.widget->style()->drawControl(QStyle::CE_ItemViewItem, &o, maler, o.widget);
  maler->save();
  const QRect text = o.widget->style()->subElementRect(QStyle::SE_ItemViewItemText, &o, o.widget);
  // The document draws from its own origin, so the painter moves to the text area, centred
  // vertically.
  maler->translate(text.left(), text.top() + (text.height() - dokument.size().height()) / 2);
  QAbstractTextDocumentLayout::PaintContext kontext;
  if (o.state & QStyle::State_Selected)
    kontext.palette.setColor(QPalette::Text, o.palette.color(QPalette::HighlightedText));
  dokument.documentLayout()->draw(maler, kontext);
  maler->restore();
}

QSize TKnotenDelegat::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem o = option;
  initStyleOption(&o, index);
  QTextDocument dokument;
  dokument.setDefaultFont(o.font);
  fuelle(dokument, o.text);
  return {static_cast<int>(dokument.idealWidth()) + 8, std::max(20, static_cast<int>(dokument.size().height()))};
}

void TKnotenDelegat::fuelle(QTextDocument& dokument, const QString& html) const {
  dokument.setDocumentMargin(1);
  // Registered before the HTML is set, so that its image names resolve.
  for (size_t i = 0; i < m_icons.size(); ++i)
    dokument.addResource(QTextDocument::ImageResource, QUrl(QString("idx:%1").arg(i)), m_icons[i]);
  dokument.setHtml(KnotenHtml(html));
}

QString Beschriftung(std::string_view text) {
  // The escaped text holds "&" only as the start of an entity.
  return QtText(EscapeAmpersand(text)).toHtmlEscaped().replace("&amp;", "&");
}

// "A && B" reaches the parser as one escaped ampersand.
QString KnotenHtml(QString caption) { return caption.replace("&&", "&amp;"); }

QString OhneHtml(QString text) {
  text.remove(QRegularExpression("<[^>]*>"));
  return text.trimmed();
}

bool TKnoten::operator<(const QTreeWidgetItem& anderer) const {
  // Compares column 0, whichever column the view sorts by.
  return QString::localeAwareCompare(OhneHtml(text(0)), OhneHtml(anderer.text(0))) < 0;
}
