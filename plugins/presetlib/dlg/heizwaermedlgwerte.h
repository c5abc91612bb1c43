// heizwaermedlgwerte.h: what the heating-demand dialogs check and derive,
// without windows.
#pragma once

#include <string>

// A typed monthly demand: a number in the user's format, not negative.
// Empty and `wert` set when accepted, else the message to show.
std::string PruefeMonatswert(const std::string& text, double& wert);

// The translated abbreviation of month 0 to 11 ("Jan" ... "Dez").
std::string Monatskuerzel(int monat);

// A specific value: `wert` per m² of `flaeche`, 0 without area.
inline double ProFlaeche(double wert, double flaeche) { return flaeche > 0 ? wert / flaeche : 0.0; }
