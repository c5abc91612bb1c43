// The energy-balance schema editor driven offscreen in edit mode: hidden
// objects and arrow widths, selection by mouse, moves by key and by drag,
// the popup, the dimension edits and the type combo, saving and closing.
#include "app/bilanz/dlg/dlgenergiebilanzschema.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>
#include <regex>
#include <sstream>

#include <gtest/gtest.h>

#include "foundation/einstellungen/pfade.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/qttext.h"
#include "foundation/ui/qtzeichenflaeche.h"
#include "foundation/ui/tests/uitest.h"

namespace fs = std::filesystem;

namespace {

class SchemaEditorTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    fs::create_directories(ordner / "programm/Reports");
    fs::create_directories(ordner / "benutzer");
    Pfade().Programmpfad = pfad("programm/");
    Pfade().Benutzerpfad = pfad("benutzer/");
    Pfade().BinBilderpfad = std::string(QUEL_PROGRAMMORDNER) + "/bin/Images/";
    fs::copy_file(std::string(QUEL_PROGRAMMORDNER) + "/Reports/EBS_A1.xml", pfad("programm/Reports/EBS_A1.xml"));
    SetzeZeichenBackend(&m_backend);
    m_vorher = SetzeDialogOeffner([this](QDialog& d) {
      geoeffnet.push_back(d.objectName().toStdString());
      if (gewaehlt.empty()) return static_cast<int>(QDialog::Rejected);
      static_cast<QFileDialog&>(d).selectFile(QtText(gewaehlt));
      return static_cast<int>(QDialog::Accepted);
    });
    dialog = std::make_unique<TDLGEnergieBilanzSchema>();
    dialog->LadeAnlagenSchema();  // no system: an empty test mode
  }
  void TearDown() override {
    dialog.reset();
    SetzeDialogOeffner(m_vorher);
    SetzeZeichenBackend(nullptr);
    for (std::string* p : {&Pfade().Programmpfad, &Pfade().Benutzerpfad, &Pfade().BinBilderpfad}) p->clear();
    UiTest::TearDown();
  }

  // Edit mode on a copy of the template, as the open dialog answers it.
  void bearbeite(const std::string& datei) {
    gewaehlt = datei;
    dialog->findChild<QRadioButton*>("RB_Edit")->click();
    ASSERT_TRUE(dialog->Editor().HatDokument()) << letzteMeldung();
  }
  // A template of its own with the given objects, 738 × 575 units.
  std::string vorlage(const std::string& objekte) {
    return schreibe("eigen.xml", R"(<ebs><head width="738" height="575" maxarrowwidth="36" maxenergy="0"/><objects>)" +
                                     objekte + "</objects></ebs>");
  }
  pugi::xml_node objekt(int index) const {
    pugi::xml_node o = dialog->Editor().Schema()->Objekte().find_child([](pugi::xml_node n) { return n.type() == pugi::node_element; });
    for (int i = 0; i < index; ++i) o = o.next_sibling();
    return o;
  }
  pugi::xml_node pfeil(int id) const {
    return dialog->Editor().Schema()->Objekte().find_child_by_attribute("arrow", "id", std::to_string(id).c_str());
  }
  static double zahl(pugi::xml_node o, const char* name) { return TEnergyBalanceSchema::LiesZahl(o, name); }
  QWidget* flaeche() const { return dialog->findChild<QWidget*>("BOX_DrawArea"); }
  // A click in the drawing area at an object's anchor.
  void klicke(pugi::xml_node o, Qt::MouseButton knopf = Qt::LeftButton) {
    QTest::mouseClick(flaeche(), knopf, {}, QPoint(static_cast<int>(zahl(o, "x")), static_cast<int>(zahl(o, "y"))));
  }
  template <typename T>
  T* feld(const char* name) const {
    return dialog->findChild<T*>(name);
  }

  std::string gewaehlt;
  std::vector<std::string> geoeffnet;
  std::unique_ptr<TDLGEnergieBilanzSchema> dialog;

 private:
  TDialogOeffner m_vorher;
  TQtZeichenBackend m_backend;
};

TEST_F(SchemaEditorTest, ModesSwitchTheFileCommandsAndEditShowsEveryObjectFiveWide) {
  // Test mode: the file commands are off, the balance on.
  EXPECT_FALSE(feld<QAction>("BT_Load")->isEnabled());
  EXPECT_FALSE(feld<QLineEdit>("ED_XMLFilePath")->isEnabled());
  EXPECT_TRUE(feld<QPushButton>("BT_BalanceTest")->isEnabled());

  fs::copy_file(pfad("programm/Reports/EBS_A1.xml"), pfad("kopie.xml"));
  pugi::xml_document d;
  d.load_file(pfad("kopie.xml").c_str());
  d.document_element().child("objects").find_child_by_attribute("arrow", "id", "8").attribute("visible") = "0";
  d.save_file(pfad("kopie.xml").c_str());
  bearbeite(pfad("kopie.xml"));
  EXPECT_EQ(geoeffnet, std::vector<std::string>{"DLG_Open"});
  EXPECT_TRUE(feld<QAction>("BT_Save")->isEnabled());
  EXPECT_FALSE(feld<QPushButton>("BT_BalanceTest")->isEnabled());
  EXPECT_EQ(StdText(feld<QLineEdit>("ED_XMLFilePath")->text()), pfad("kopie.xml"));

  const QImage bild = flaeche()->grab().toImage();
  for (pugi::xml_node p : dialog->Editor().Schema()->Objekte().children("arrow"))
    EXPECT_STREQ(p.attribute("width").value(), "5.00000000") << p.attribute("id").value();
  // The hidden store-loss arrow is drawn in its blue.
  const pugi::xml_node verlust = pfeil(8);
  EXPECT_EQ(bild.pixelColor(static_cast<int>(zahl(verlust, "x")), static_cast<int>(zahl(verlust, "y"))),
            QColor(32, 96, 192));

  // Back to test mode without a system: an empty drawing, file commands off.
  feld<QRadioButton>("RB_Test")->click();
  EXPECT_FALSE(dialog->Editor().HatDokument());
  EXPECT_FALSE(feld<QAction>("BT_Save")->isEnabled());
}

TEST_F(SchemaEditorTest, KeysMoveTheSelectionByOnePixelAlsoFromTheEdits) {
  bearbeite(pfad("programm/Reports/EBS_A1.xml"));
  // Twice as wide a coordinate space: a pixel is two units across.
  TEnergyBalanceSchema::SchreibeZahl(dialog->Editor().Schema()->Dokument().document_element().child("head"), "width",
                                     1476);
  const pugi::xml_node p = pfeil(7);
  QTest::mouseClick(flaeche(), Qt::LeftButton, {}, QPoint(275 / 2, 325));
  ASSERT_EQ(dialog->Editor().Auswahl, p);
  EXPECT_EQ(StdText(feld<QLabel>("TXT_Objekt")->text()), "Arrow:");
  EXPECT_EQ(StdText(feld<QLineEdit>("ED_ID")->text()), "7");
  const double x = zahl(p, "x"), y = zahl(p, "y");

  QLineEdit* dim1 = feld<QLineEdit>("ED_Dim1");
  QTest::keyClick(dim1, Qt::Key_D);
  EXPECT_DOUBLE_EQ(zahl(p, "y"), y + 1);
  EXPECT_TRUE(dim1->text().endsWith("d")) << "the letter reaches the edit too";
  QTest::keyClick(feld<QComboBox>("CMB_Type"), Qt::Key_L);
  EXPECT_DOUBLE_EQ(zahl(p, "x"), x - 2);
  QTest::keyClick(dialog.get(), Qt::Key_U);
  QTest::keyClick(dialog.get(), Qt::Key_R);
  EXPECT_DOUBLE_EQ(zahl(p, "x"), x);
  EXPECT_DOUBLE_EQ(zahl(p, "y"), y);
  // With Shift held nothing moves.
  QTest::keyClick(dialog.get(), Qt::Key_D, Qt::ShiftModifier);
  EXPECT_DOUBLE_EQ(zahl(p, "y"), y);
}

TEST_F(SchemaEditorTest, PopupChecksTheArrowsValuesAndWritesTheChosenOne) {
  bearbeite(vorlage(R"(<arrow id="7" x="200" y="200" length="100" angle="45" align="middle" nrpos="links"/>)"));
  klicke(objekt(0), Qt::RightButton);
  QMenu* menue = dialog->Popup();
  ASSERT_TRUE(menue->isVisible());
  for (const char* haken : {"MI_AngleRight", "MI_AlignRight", "MI_NrPosLeft"})
    EXPECT_TRUE(menue->findChild<QAction*>(haken)->isChecked()) << haken;
  const std::vector<std::tuple<const char*, const char*, const char*>> faelle = {
      {"MI_AngleBottom", "angle", "90"}, {"MI_AngleTop", "angle", "270"}, {"MI_AlignLeft", "align", "left"},
      {"MI_AlignCenter", "align", "center"}, {"MI_NrPosRight", "nrpos", "right"}};
  for (const auto& [punkt, attribut, wert] : faelle) {
    menue->findChild<QAction*>(punkt)->trigger();
    EXPECT_STREQ(objekt(0).attribute(attribut).value(), wert) << punkt;
  }
  menue->hide();
  // A right click beside every arrow opens nothing.
  QTest::mouseClick(flaeche(), Qt::RightButton, {}, QPoint(600, 500));
  EXPECT_FALSE(menue->isVisible());
}

TEST_F(SchemaEditorTest, DimensionEditsAndTypeComboWriteTheSelection) {
  bearbeite(vorlage(R"(<graphic id="3" x="100" y="100" width="80" height="60"/>
                       <arrow id="7" x="100" y="100" length="100" angle="0" align="center"/>
                       <arrow id="8" x="400" y="300" length="100" angle="0" align="center"/>)"));
  // Where the picture and the first arrow overlap the picture is selected,
  // though the arrow is drawn over it.
  klicke(objekt(0));
  EXPECT_EQ(dialog->Editor().Auswahl, objekt(0));
  EXPECT_EQ(StdText(feld<QLabel>("TXT_Dim2")->text()), "Height = ");
  EXPECT_FALSE(feld<QComboBox>("CMB_Type")->isEnabled());
  QLineEdit* dim1 = feld<QLineEdit>("ED_Dim1");
  QLineEdit* dim2 = feld<QLineEdit>("ED_Dim2");
  EXPECT_EQ(StdText(dim1->text()), "80.00");
  dim2->setText("45.5");
  QTest::keyClick(dim2, Qt::Key_Return);
  EXPECT_STREQ(objekt(0).attribute("height").value(), "45.50000000");
  // A size of 0 or no number is not written: the picture could be neither
  // drawn nor hit, and a click on it would fail.
  for (const char* text : {"0", "-3", "abc"}) {
    dim2->setText(text);
    QTest::keyClick(dim2, Qt::Key_Return);
    EXPECT_STREQ(objekt(0).attribute("height").value(), "45.50000000") << text;
  }
  klicke(objekt(0));
  EXPECT_EQ(dialog->Editor().Auswahl, objekt(0));

  klicke(objekt(2));
  EXPECT_EQ(StdText(feld<QLabel>("TXT_Dim1")->text()), "Length = ");
  dim1->setText("123.25");
  QTest::keyClick(dim1, Qt::Key_Return);
  EXPECT_EQ(dim1->selectedText(), dim1->text()) << "the text is selected again";
  dim2->setText("7");
  QTest::keyClick(dim2, Qt::Key_Enter);
  EXPECT_STREQ(objekt(2).attribute("length").value(), "123.25000000");
  EXPECT_STREQ(objekt(2).attribute("width").value(), "7.00000000");
  QComboBox* typ = feld<QComboBox>("CMB_Type");
  EXPECT_EQ(typ->count(), 69);
  EXPECT_EQ(typ->currentIndex(), 7);
  EXPECT_EQ(StdText(typ->itemText(0)), "EBS_ENERGY_SUN_TO_COLL_BEZUG");
  typ->setCurrentIndex(11);
  EXPECT_STREQ(objekt(2).attribute("id").value(), "12");

  // A click on the empty area leaves the edits without an object.
  QTest::mouseClick(flaeche(), Qt::LeftButton, {}, QPoint(700, 20));
  EXPECT_FALSE(dialog->Editor().Auswahl);
  EXPECT_FALSE(dim1->isEnabled());
}

TEST_F(SchemaEditorTest, SelectAllAndADragMoveEveryObject) {
  bearbeite(pfad("programm/Reports/EBS_A1.xml"));
  feld<QPushButton>("BT_SelectAll")->click();
  const std::vector<pugi::xml_node> alle = dialog->Editor().Markierte();
  ASSERT_EQ(alle.size(), 19u);  // the template's pictures and arrows
  std::vector<std::pair<double, double>> vorher;
  for (pugi::xml_node o : alle) vorher.emplace_back(zahl(o, "x"), zahl(o, "y"));
  const QPoint start(170, 175);  // the collector
  QTest::mousePress(flaeche(), Qt::LeftButton, {}, start);
  QTest::mouseMove(flaeche(), start + QPoint(6, 3));
  QTest::mouseMove(flaeche(), start + QPoint(10, 5));
  QTest::mouseRelease(flaeche(), Qt::LeftButton, {}, start + QPoint(10, 5));
  for (size_t i = 0; i < alle.size(); ++i) {
    EXPECT_DOUBLE_EQ(zahl(alle[i], "x"), vorher[i].first + 10) << i;
    EXPECT_DOUBLE_EQ(zahl(alle[i], "y"), vorher[i].second + 5) << i;
  }
  // A click on the empty area ends Select All.
  QTest::mouseClick(flaeche(), Qt::LeftButton, {}, QPoint(720, 560));
  EXPECT_FALSE(dialog->Editor().AlleMarkiert);
}

TEST_F(SchemaEditorTest, SavedTemplateReloadsAsSavedAndASaveErrorIsSaid) {
  fs::copy_file(pfad("programm/Reports/EBS_A1.xml"), pfad("kopie.xml"));
  bearbeite(pfad("kopie.xml"));
  klicke(pfeil(7), Qt::RightButton);
  dialog->Popup()->findChild<QAction*>("MI_AngleBottom")->trigger();
  dialog->Popup()->hide();
  QTest::keyClick(dialog.get(), Qt::Key_R);
  feld<QAction>("BT_Save")->trigger();
  EXPECT_EQ(letzteMeldung(), "XML-Datei gespeichert.");

  std::ostringstream gespeichert, geladen;
  dialog->Editor().Schema()->Dokument().save(gespeichert);
  TEnergyBalanceSchema wieder(Pfade().BinBilderpfad);
  wieder.LadeDatei(pfad("kopie.xml"));
  wieder.Dokument().save(geladen);
  EXPECT_EQ(gespeichert.str(), geladen.str());
  const pugi::xml_node p = wieder.Objekte().find_child_by_attribute("arrow", "id", "7");
  EXPECT_STREQ(p.attribute("angle").value(), "90");
  EXPECT_STREQ(p.attribute("x").value(), "276.00000000");
  EXPECT_STREQ(p.attribute("width").value(), "5.00000000");

  // Reload draws the file as stored, without the hidden objects.
  feld<QAction>("BT_Reload")->trigger();
  EXPECT_EQ(dialog->Editor().Schema()->Bearbeitungsmodus, 0);

  // A folder that cannot be written: the file system's error is said and
  // nothing is confirmed.
  const size_t gesagt = meldungen.Meldungen.size();
  feld<QLineEdit>("ED_XMLFilePath")->setText(QtText(pfad("fehlt/neu.xml")));
  feld<QAction>("BT_Save")->trigger();
  ASSERT_EQ(meldungen.Meldungen.size(), gesagt + 1);
  EXPECT_EQ(meldungen.Meldungen.back().Art, mtError);
  EXPECT_NE(letzteMeldung().find("fehlt/neu.xml"), std::string::npos) << letzteMeldung();
}

TEST_F(SchemaEditorTest, ClosingInEditModeAsksToSave) {
  bearbeite(pfad("programm/Reports/EBS_A1.xml"));
  dialog->show();
  meldungen.Antworten = {mrCancel};
  dialog->close();
  EXPECT_TRUE(dialog->isVisible());
  ASSERT_FALSE(meldungen.Meldungen.empty());
  EXPECT_EQ(meldungen.Meldungen.back().Text, "Speichern XML-Datei?");
  EXPECT_EQ(meldungen.Meldungen.back().Knoepfe, mbYesNoCancel);
  // Yes with the save dialog cancelled keeps it open too; No closes.
  gewaehlt.clear();
  meldungen.Antworten = {mrYes};
  dialog->close();
  EXPECT_TRUE(dialog->isVisible());
  meldungen.Antworten = {mrNo};
  dialog->close();
  EXPECT_FALSE(dialog->isVisible());
}

}  // namespace
