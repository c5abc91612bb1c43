// wwbereiterbivregeln.h: what the charging systems' dialogs compute, as
// plain functions: a flow and its share of the mean hot-water flow of the
// last run, the texts that show such flows, the check of the preheating
// pump's two thresholds, and durations in whole seconds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The flow [l/h] that a share (1.0 = 100 %) of the mean flow [l/h] stands for.
double VolumenstromAusAnteil(double anteil, double vMittel);
// The share that a flow stands for; none while the mean flow is unknown
// (0 before the first run), so that the share shown stays as it is.
std::optional<double> AnteilAusVolumenstrom(double volumenstrom, double vMittel);

// The mean flow as the dialog writes it beside a share: one decimal, the
// user's number format, " l/h" ("8.3 l/h").
std::string MittelstromText(double vMittel);
// The flow a threshold share stands for, in brackets: "( = 11.1 l/h )".
std::string SchwellenstromText(double anteil, double vMittel);

// The preheating pump switches on above the switch-on share and off below
// the switch-off share. Leaving either edit already refuses equal shares
// (the pump would have no band between the two); taking the values over
// only complains when the switch-off share is the greater one.
bool SchwellenBeimVerlassenFalsch(double ein, double aus);
bool SchwellenBeimUebernehmenFalsch(double ein, double aus);
// The message of both checks.
std::string SchwellenMeldung();

// A duration as the record keeps it: rounded to whole seconds, within the
// range of the record's field.
int32_t GanzeSekunden(double sekunden);

// The share a flow stands for against the reference; 0.5 without one.
double AnteilAusReferenz(double volumenstrom, double referenz);
// The reference as the dialog writes it: two decimals, " l/h".
std::string ReferenzstromText(double referenz);
