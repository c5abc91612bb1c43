// bildschirmliste.cpp: the pictures of the screens tool (tools/bildschirme) of
// the manufacturers' systems, drawn in their own layouts, with the standard
// dialogs they use.

#include <QLabel>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/fenster/hauptfenster/mainform.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/selbst.h"
#include "foundation/komponenten/urkomp.h"
#include "plugins/plantlib/dlg/bildschirme.h"
#include "plugins/plantlib/dlg/dlgsakombi.h"
#include "plugins/plantlib/dlg/dlgsatypa.h"
#include "tools/bildschirme/berichtsbildschirme.h"
#include "tools/bildschirme/beispiel.h"
#include "tools/bildschirme/bildschirme.h"

std::vector<TBildschirm> HerstellerBildschirme() {
  return {
      // The manufacturers' tested combi-store systems of their examples:
      // each scheme in its manufacturer's layout, and the standard combi
      // system's dialog on Kemmer's.
      {"Anlagenschema_Tavrin",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         a.Bild(*BildschirmSchema(*beispielAnlage(f, "TTAVSATYPKOMBIPUFFER")));
       }},
      {"Anlagenschema_Dressel",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         a.Bild(*BildschirmSchema(*beispielAnlage(f, "TDRESATYPKOMBIPUFFER")));
       }},
      {"Anlagenschema_Kemmer",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         a.Bild(*BildschirmSchema(*beispielAnlage(f, "TKemmSATYPKOMBIPUFFER")));
       }},
      {"Anlagenschema_Ostrander",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         a.Bild(*BildschirmSchema(*beispielAnlage(f, "TOSSATYPKOMBIPUFFER")));
       }},
      {"Anlagenschema_Lindqvist",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         a.Bild(*BildschirmSchema(*beispielAnlage(f, "TLqvSATYPKOMBIPUFFER")));
       }},
      {"Anlagenschema_Farnhold",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         a.Bild(*BildschirmSchema(*beispielAnlage(f, "TFARSATYPKOMBIPUFFER")));
       }},
      // The presentation report of Kemmer's tested system made from its
      // template, with its preview and its test-report lines.
      {"Kurzbericht_Kemmer",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         Praesentationsbericht(f, a, "WW-Hzg-System Kombispeicher Kemmer", "Kombispeicheranlage Kemmer",
                               "Kurzbericht_Kemmer");
       }},
      {"TSAKombiDlg_Kemmer",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz kombi = beispielAnlage(f, "TKemmSATYPKOMBIPUFFER");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmSAKombiDlg(*kombi, seite); });
       }},
      // Halvorn's systems: the scheme of each example, the type-A dialog with
      // Halvorn's field and consumer, and the hot-water heater's own scheme.
      {"Anlagenschema_Halvorn",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         for (const char* klasse : {"THVSATYPA", "THVSATYPB", "THVSATYPA_HZG", "THVSATYPA_WTHZG", "THVSATYPB_HZG",
                                    "THVSAKOMBI", "THVSAORVATB", "THVSASBKOMBI", "THVSASBTYPA", "THVSASBTYPA_HZG"})
           a.Bild(*BildschirmSchema(*beispielAnlage(f, klasse)), klasse);
         // With the optional parts: the consumer's circulation (byte 20), the
         // loop between the two stores (21) and the pools' exchanger (21).
         for (const char* klasse : {"THVSATYPA", "THVSATYPB", "THVSASBKOMBI", "THVSASBTYPA", "THVSASBTYPA_HZG"}) {
           TKomponentenPlatz anlage = beispielAnlage(f, klasse);
           std::span<uint8_t> bytes = SelbstRef<TUrKomp>(*anlage).Parameterbytes();
           bytes[20] = bytes[21] = 1;
           a.Bild(*BildschirmSchema(*anlage), std::string(klasse) + "-mitZusatz");
         }
       }},
      {"TSATypADlg_Halvorn",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz hv = beispielAnlage(f, "THVSATYPA");
         jedeSichtbareSeite(a, [&](int seite) { return BildschirmSATypADlg(*hv, seite); });
       }},
      {"THVWWbereiterbiv3",
       [](TMainForm& f, TBildschirmAufnahme& a) {
         TKomponentenPlatz bereiter(ErzeugeKomponente("WWbereiter", "THVWWBEREITERBIV3"));
         if (!bereiter) throw std::runtime_error("kein THVWWBEREITERBIV3");
         bereiter->init(true, "", anlage(f).getFensterHandleRef(), nullptr, 0, 0);
         a.Bild(*BildschirmSchema(*bereiter));
       }},
  };
}
