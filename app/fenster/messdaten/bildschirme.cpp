#include "app/fenster/messdaten/bildschirme.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <fstream>
#include <stdexcept>

#include "app/ergebnisgrafik/fenster/grafikform.h"
#include "app/fenster/messdaten/dlgextdaten.h"
#include "app/fenster/messdaten/suchdialoge.h"
#include "app/messdaten/jahrestabelle.h"
#include "foundation/kern/zahlenformat.h"

static_assert(MessdatenassistentSeiten == TDlgExtDaten::AnzahlSeiten &&
              MessdatenassistentBearbeitungsseite == TDlgExtDaten::Bearbeitung);

void SchreibeViertelstundendatei(const std::string& datei, const double* temperatur, const double* global) {
  std::ofstream aus(datei, std::ios::binary);
  aus << "Datum Zeit;Aussentemperatur;Globalstrahlung\r\n;\xB0" "C;W/m\xB2\r\n";  // Windows-1252
  const TZahlenformat deutsch = TZahlenformat::Deutsch();
  const double anfang = Jahresanfang(2003);
  for (int stunde = 0; stunde < 8760; ++stunde)
    for (int viertel = 0; viertel < 4; ++viertel) {
      const double zeitpunkt = anfang + (stunde * 60 + viertel * 15) / 1440.0;
      aus << Datumstext(zeitpunkt, deutsch) << ' ' << Uhrzeittext(zeitpunkt, deutsch) << ';'
          << ZahlFest(temperatur[stunde], 1, ',') << ';' << ZahlFest(global[stunde], 1, ',') << "\r\n";
    }
  if (!aus) throw std::runtime_error("die Messdatei " + datei + " entsteht nicht");
}

std::unique_ptr<QDialog> BildschirmMessdatenassistent(const std::string& katalog, const std::string& messdatei,
                                                      int seite) {
  auto a = std::make_unique<TDlgExtDaten>(nullptr, katalog);
  auto* liste = a->findChild<QListWidget*>("CLBDatensaetze");
  for (int zeile : {0, 1}) liste->item(zeile)->setCheckState(Qt::Checked);
  const auto weiter = [&] {
    if (!a->Weiter()) throw std::runtime_error("der Messdaten-Assistent bleibt auf Seite " + std::to_string(a->Seite()));
  };
  if (seite == TDlgExtDaten::Definition) return a;
  weiter();
  a->LadeMessdatei(messdatei);
  if (seite == TDlgExtDaten::Messdatei) return a;
  weiter();
  a->findChild<QSpinBox*>("SEErsteZeile")->setValue(3);
  a->findChild<QRadioButton*>("RBKomma")->click();
  if (seite == TDlgExtDaten::Format) return a;
  weiter();
  auto* reiter = a->findChild<QTabBar*>("TCDatensaetze");
  for (int k : {1, 0}) {
    reiter->setCurrentIndex(k);
    a->findChild<QSpinBox*>("SESpalte")->setValue(k + 2);
  }
  // The irradiance is a mean power over each quarter hour: "W/mQUU", the
  // fourth unit of its set.
  reiter->setCurrentIndex(1);
  auto* einheit = a->findChild<QComboBox*>("CBEinheit");
  einheit->setCurrentIndex(einheit->findData(3));
  reiter->setCurrentIndex(0);
  if (seite == TDlgExtDaten::Spalten) return a;
  weiter();
  a->findChild<QComboBox*>("CBMessintervall")->setCurrentIndex(3);  // 15 minutes
  if (seite == TDlgExtDaten::Bearbeitung) return a;
  weiter();
  return a;
}

QWidget& BildschirmSuchdialog(QDialog& assistent) { return static_cast<TDlgExtDaten&>(assistent).Suchdialog(); }

QWidget& BildschirmErsetzdialog(QDialog& assistent) { return static_cast<TDlgExtDaten&>(assistent).Ersetzdialog(); }

QWidget& BildschirmMessdatengrafik(QDialog& assistent) {
  auto& a = static_cast<TDlgExtDaten&>(assistent);
  a.findChild<QPushButton*>("BtnGrafik")->click();
  if (a.Grafikfenster() == nullptr) throw std::runtime_error("der Messdaten-Assistent zeigt keine Grafik");
  return *a.Grafikfenster();
}
