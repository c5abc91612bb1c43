// datenbankknopf.h: the small flat buttons of the database selections, with
// a picture of the database icons' folder.
#pragma once

class QToolButton;
class QWidget;

// A flat tool button named `name` with the translated hint; it shows the
// picture `bild` of DatenbankIconPfad, or the hint as its text when that
// file is missing.
QToolButton* Datenbankknopf(QWidget& eltern, const char* name, const char* hinweis, const char* bild);
