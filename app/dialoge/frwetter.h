// frwetter.h: the frame that shows the default weather data set of new
// projects (weather file and site) and lets the user choose it through the
// climate-data program Klimadex.
#pragma once

#include <QFrame>
#include <string>

#include "foundation/einstellungen/defaultklima.h"

class QGroupBox;
class QLineEdit;
class QPushButton;

class TFRwetter : public QFrame {
 public:
  explicit TFRwetter(QWidget* eltern = nullptr);

  TDefaultKlima Vorgabe;

  // [Default] Klimadaten and Standort of the settings file; the edits show
  // the weather file's name (without folder) and the site.
  void LadeVorgabe(const std::string& einstellungsdatei);
  // The edits' texts into Vorgabe and the settings file.
  void SpeichereVorgabe(const std::string& einstellungsdatei);
  // With `variante` the caption speaks of a new variant; both edits count as
  // unchanged afterwards.
  void Vorbereiten(bool variante);
  // Klimadex with the user's language and interpolation; a chosen weather
  // file's name and site (quotes removed) go into the edits, which count as
  // changed. A site that cannot be read is shown and both edits stay.
  void btnauswaehlenClick();

  QLineEdit* EWetterdatensatz = nullptr;
  QLineEdit* EStandort = nullptr;
  QPushButton* HTMLButton5 = nullptr;

 private:
  QGroupBox* m_gruppe = nullptr;
};
