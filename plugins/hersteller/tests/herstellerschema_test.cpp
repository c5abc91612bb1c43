// The six combi-store systems' schemes on Qt pictures, as the program makes
// the systems: extent, where field, store and boiler stand, the heating
// circuit's connection pipes by the circuit's kind, and the fallbacks of
// missing pictures.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <string>

#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/selbst.h"
#include "foundation/komponenten/urkomp.h"
#include "foundation/ui/qtzeichenflaeche.h"
#include "plugins/basis/heizkreisschnittstelle.h"
#include "plugins/hersteller/basis/herstellerkombianlage.h"
#include "plugins/plantlib/tests/anlagenjahr.h"
#include "plugins/plantlib/pufferanlage.h"
#include "plugins/presetlib/standardheizkreis.h"

namespace {

struct TSchema {
  const char* Klasse;
  int32_t Hoehe, Feld, Speicher, Kessel;  // extent, field drop, store and boiler rise [px]
  bool ArtB;                              // the circuit behind a three-way valve
};
const TSchema Schemata[] = {
    {"TTAVSATYPKOMBIPUFFER", 320, 230, 130, 120, false}, {"TDRESATYPKOMBIPUFFER", 340, 210, 150, 130, true},
    {"TKEMMSATYPKOMBIPUFFER", 320, 230, 170, 130, true}, {"TOSSATYPKOMBIPUFFER", 320, 210, 130, 100, false},
    {"TLQVSATYPKOMBIPUFFER", 320, 230, 160, 150, false}, {"TFARSATYPKOMBIPUFFER", 320, 230, 120, 100, true},
};

class Herstellerschema : public AnlagenJahr {
protected:
  void SetUp() override {
    AnlagenJahr::SetUp();
    SetzeZeichenBackend(&m_backend);
    const std::string bilder = std::string(QUEL_PROGRAMM_DIR) + "/bin/Images/";
    Pfade().ExtraBitmapPfad = bilder + "extrabitmaps/";
    Pfade().StandardBitmapPfad = bilder + "standardbitmaps/";
  }
  void TearDown() override {
    SetzeZeichenBackend(nullptr);
    Pfade().ExtraBitmapPfad.clear();
    Pfade().StandardBitmapPfad.clear();
    AnlagenJahr::TearDown();
  }
  // The first component of the class in the tree, letter case ignored.
  static TAbstractKomp* teil(TAbstractKomp& a, std::string_view klasse) {
    if (GleichOhneGross(a.getKennungPtr()->Klassenname.bytes(), klasse)) return &a;
    for (TKomponentenPlatz& platz : a.getUnterkomponenten())
      if (TAbstractKomp* k = platz ? teil(*platz, klasse) : nullptr) return k;
    return nullptr;
  }
  static TPunkt ort(TAbstractKomp* k) { return {k->getKennungPtr()->ZeichenX, k->getKennungPtr()->ZeichenY}; }
  static TPunkt ecke(TAbstractKomp* k) {
    const TPunkt o = ort(k);
    return {o.X + k->getBild()->Breite(), o.Y + k->getBild()->Hoehe()};
  }
  static const QImage& pixel(TAbstractKomp& a) { return static_cast<TQtBild&>(*a.getBild()).Bild(); }
  // The pixels of the scheme picture that are not white: what the system
  // drew itself (pipes and valve), the parts' pictures apart.
  static int gezeichnet(TAbstractKomp& a) {
    const QImage& b = pixel(a);
    int n = 0;
    for (int y = 0; y < b.height(); ++y)
      for (int x = 0; x < b.width(); ++x) n += (b.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
    return n;
  }
  static int zeichne(TAbstractKomp& a) {
    a.setBild(nullptr);
    TPunkt l;
    a.initpaint({0, 0}, l, true);
    return gezeichnet(a);
  }
  // The heating circuit's kind: its HT share 1, 0 or a half.
  static void setzeKreisart(TAbstractKomp& heizkreis, uint8_t art) {
    THeizkreisParameter& p = *reinterpret_cast<THeizkreisParameter*>(SelbstRef<TUrKomp>(heizkreis).Parameterbytes().data());
    p.Prozaufteilung = 1;
    p.ProzHochtemperatur = art == HeizkreisNurHT ? 1.0 : art == HeizkreisNurNT ? 0.0 : 0.5;
    uint8_t gelesen = 9;
    heizkreis.geturkompdata(DatenIdHeizkreisart, &gelesen);
    ASSERT_EQ(gelesen, art);
  }
  TQtZeichenBackend m_backend;
};

// The white picture of the extent and 20 pixels, the field at its drop, the
// store at its rise above the field's foot right of it, the boiler at its
// rise above the store's foot right of it, the consumer above the store.
TEST_F(Herstellerschema, PlacesFieldStoreAndBoilerByItsLayout) {
  for (const TSchema& s : Schemata) {
    SCOPED_TRACE(s.Klasse);
    TAbstractKomp& a = neueAnlage(s.Klasse, "Kombi");
    TPunkt l;
    a.initpaint({0, 0}, l, true);
    ASSERT_NE(a.getBild(), nullptr);
    EXPECT_EQ(a.getBild()->Breite(), 470);
    EXPECT_EQ(a.getBild()->Hoehe(), s.Hoehe + 20);
    TAbstractKomp* feld = teil(a, "TKollektorfelder1");
    TAbstractKomp* speicher = teil(a, "TKombiSpWT") ? teil(a, "TKombiSpWT") : teil(a, "TKombiSpTank");
    TAbstractKomp* kessel = teil(a, "Tbrenner_mod");
    ASSERT_TRUE(feld && speicher && kessel);
    EXPECT_EQ(ort(feld).X, 0);
    EXPECT_EQ(ort(feld).Y, s.Feld);
    EXPECT_EQ(ort(speicher).Y, ort(feld).Y + 60 - s.Speicher);  // the field's row is 60 high
    EXPECT_EQ(ort(kessel).X, ecke(speicher).X);
    EXPECT_EQ(ort(kessel).Y, ecke(speicher).Y - s.Kessel);
    ASSERT_NE(teil(a, "Twarmwasserverbraucher"), nullptr);
    EXPECT_EQ(ecke(teil(a, "Twarmwasserverbraucher")).Y, ort(speicher).Y);
  }
}

// The heating circuit's connection pipes follow its kind: each circuit
// draws its pair, both draw both; without a heating circuit the system
// draws nothing itself (no pipes, no valve).
TEST_F(Herstellerschema, DrawsTheHeatingsPipesByItsKind) {
  for (const TSchema& s : Schemata) {
    SCOPED_TRACE(s.Klasse);
    TAbstractKomp& a = neueAnlage(s.Klasse, "Kombi");
    TAbstractKomp* heizkreis = teil(a, "THeizkreis");
    ASSERT_NE(heizkreis, nullptr);
    setzeKreisart(*heizkreis, HeizkreisNurHT);
    const int ht = zeichne(a);
    const QImage nurHT = pixel(a);
    setzeKreisart(*heizkreis, HeizkreisNurNT);
    const int nt = zeichne(a);
    const QImage nurNT = pixel(a);
    setzeKreisart(*heizkreis, HeizkreisBeide);
    const int beide = zeichne(a);
    EXPECT_GT(ht, 0);
    EXPECT_GT(beide, ht);
    EXPECT_GT(beide, nt);
    EXPECT_NE(nurHT, nurNT);

    a.entferneUnterkomponente(heizkreis);
    EXPECT_EQ(zeichne(a), 0);
  }
}

// Behind the three-way valve the circuit's pipes run on straight down
// from where its picture has them for its kind, and end at the boiler's
// right edge, where its casing is.
TEST_F(Herstellerschema, TheValvesPipesMeetTheCircuitAndTheBoiler) {
  for (const TSchema& s : Schemata) {
    if (!s.ArtB) continue;
    SCOPED_TRACE(s.Klasse);
    TAbstractKomp& a = neueAnlage(s.Klasse, "Kombi");
    TAbstractKomp* heizkreis = teil(a, "THeizkreis");
    TAbstractKomp* kessel = teil(a, "Tbrenner_mod");
    ASSERT_TRUE(heizkreis && kessel);
    for (const uint8_t art : {HeizkreisNurHT, HeizkreisNurNT}) {
      SCOPED_TRACE(int{art});
      setzeKreisart(*heizkreis, art);
      zeichne(a);
      const QImage& b = pixel(a);
      const auto rohr = [&](int x, int y) { return (b.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF; };
      const TPunkt k = ort(heizkreis);
      for (const int32_t x : SchemaHeizkreisRohre[art == HeizkreisNurNT ? 1 : 0])
        EXPECT_TRUE(rohr(k.X + x, ecke(heizkreis).Y + 3)) << "below the circuit's pipe at " << x;
      int amKessel = 0;
      for (int y = ort(kessel).Y; y < ecke(kessel).Y; ++y) amKessel += rohr(ecke(kessel).X, y);
      EXPECT_GE(amKessel, 4) << "the flow and the return at the boiler (each pipe's two inner lines)";
      const QImage& kb = pixel(*kessel);
      EXPECT_NE(kb.pixel(kb.width() - 1, kb.height() / 2) & 0xFFFFFF, 0xFFFFFFu) << "the casing at the boiler's right edge";
    }
  }
}

// A missing store picture leaves the store its own class picture, and a
// missing valve picture leaves the valve out; neither stops the drawing.
TEST_F(Herstellerschema, DrawsWithoutTheMissingPictures) {
  const std::string leer = pfad("leer/");
  std::filesystem::create_directories(leer);
  for (const TSchema& s : Schemata) {
    SCOPED_TRACE(s.Klasse);
    TAbstractKomp& a = neueAnlage(s.Klasse, "Kombi");
    TPunkt l;
    a.initpaint({0, 0}, l, true);
    const int mitVentil = gezeichnet(a);
    TAbstractKomp* speicher = teil(a, "TKombiSpWT") ? teil(a, "TKombiSpWT") : teil(a, "TKombiSpTank");
    ASSERT_NE(speicher->getBild(), nullptr);
    EXPECT_EQ(speicher->getKennungPtr()->AlternativesBild, 1);

    TAbstractKomp& ohne = neueAnlage(s.Klasse, "Kombi");
    Pfade().ExtraBitmapPfad = leer;
    const std::string standard = Pfade().StandardBitmapPfad;
    if (s.ArtB) std::filesystem::copy(standard, pfad("standard"), std::filesystem::copy_options::recursive);
    if (s.ArtB) std::filesystem::remove(pfad("standard/3wegeventil.bmp"));
    if (s.ArtB) Pfade().StandardBitmapPfad = pfad("standard/");
    EXPECT_NO_THROW(ohne.initpaint({0, 0}, l, true));
    speicher = teil(ohne, "TKombiSpWT") ? teil(ohne, "TKombiSpWT") : teil(ohne, "TKombiSpTank");
    ASSERT_NE(speicher->getBild(), nullptr);  // the class picture
    EXPECT_EQ(speicher->getKennungPtr()->AlternativesBild, 0);
    if (s.ArtB) EXPECT_LT(gezeichnet(ohne), mitVentil);
    Pfade().ExtraBitmapPfad = std::string(QUEL_PROGRAMM_DIR) + "/bin/Images/extrabitmaps/";
    Pfade().StandardBitmapPfad = standard;
    if (s.ArtB) std::filesystem::remove_all(pfad("standard"));
  }
}

}  // namespace
