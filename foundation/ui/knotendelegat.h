// knotendelegat.h: tree nodes captioned in a small HTML (bold roots, company
// icons as <img src="idx:n"> from a list of pictures), as the product and
// template selections show them. A doubled "&" in a caption stands for one.
#pragma once

#include <QPixmap>
#include <QStyledItemDelegate>
#include <QTreeWidgetItem>
#include <string_view>
#include <vector>

class QTextDocument;

// Draws the captions of a view's items as HTML; image n of `icons` answers
// "idx:n". The list is read at every drawing, so it may be filled later.
class TKnotenDelegat : public QStyledItemDelegate {
 public:
  TKnotenDelegat(QObject* eltern, const std::vector<QPixmap>& icons) : QStyledItemDelegate(eltern), m_icons(icons) {}

  void paint(QPainter* maler, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  void fuelle(QTextDocument& dokument, const QString& html) const;
  const std::vector<QPixmap>& m_icons;
};

// A tree node that sorts by its visible text, not by its markup.
class TKnoten : public QTreeWidgetItem {
 public:
  using QTreeWidgetItem::QTreeWidgetItem;
  bool operator<(const QTreeWidgetItem& anderer) const override;
};

// A plain text as a caption: every "&" doubled, every other markup character
// escaped, so that it shows as written.
QString Beschriftung(std::string_view text);

// The HTML the delegate draws for a caption: a doubled "&" becomes one.
QString KnotenHtml(QString caption);

// The caption's visible text: its markup removed, trimmed.
QString OhneHtml(QString text);
