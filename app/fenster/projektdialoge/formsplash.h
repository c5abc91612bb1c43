// formsplash.h: the splash window shown while the program starts.
//
// A borderless window of 500 x 400 pixels in its own blue, or of the size of
// its picture when one is given and found, with the product, version and
// rights lines in the lower left. ZeigeStartbild shows it as the program
// starts.
#pragma once

#include <QWidget>
#include <string>

class QLabel;

class TFormSplash : public QWidget {
 public:
  explicit TFormSplash(QWidget* eltern = nullptr);

  void SetzeBilddatei(const std::string& datei) { m_bilddatei = datei; }
  void SetzeProdukt(const std::string& text);
  void SetzeVersion(const std::string& text);
  void SetzeRechtehinweis(const std::string& text);
  // Loads the picture when the name is not empty and the file exists, and
  // fits window and picture to its size.
  void LadeBild(const std::string& datei);
  // Shows the window with its picture, painted at once, for `warteMs`
  // milliseconds (the window's events processed meanwhile), then hides it.
  void Zeige(int warteMs);

 private:
  void gestalte();
  void passeGroesseAn(QSize groesse);

  std::string m_bilddatei;
  QLabel* m_bild;
  QLabel* m_produkt;
  QLabel* m_version;
  QLabel* m_rechte;
};

// The rights line of splash and about box: "©", the current year and the
// maker's name.
std::string Rechtehinweis();
// Gives the splash what the program's start shows: the configurator's splash
// picture, the program title with its version, the installed version and the
// rights line of the year and the maker.
void BereiteStartbildVor(TFormSplash& splash);
// That splash, shown for `warteMs` milliseconds.
void ZeigeStartbild(int warteMs);
