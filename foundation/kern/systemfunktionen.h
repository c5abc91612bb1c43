// systemfunktionen.h: the running program, debug mode and the debug log,
// operating-system and processor texts, the user's date order, the clock.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

// Full path of the running program file (from /proc/self/exe).
std::string ProgrammDatei();
// Lets a test or a host name the program file that the marker file and the
// log lines refer to; an empty text goes back to the real one.
void SetzeProgrammDatei(const std::string& pfad);

// Debug mode is on while "debugmode.txt" lies beside the program file; tested
// anew on every call, so creating or deleting the file switches it at once.
std::string DebugModusDatei();
bool IstDebugModus();

// The debug log file; empty when a deliverable starts.
void SetzeLogDatei(const std::string& dateiname);
bool LogDateiGesetzt();
// Appends "%s [%s][%s] - %s" (local time "yyyy-mm-dd hh:nn:ss,zzz", program
// file name, level, text) and a line end to the log file; errors are ignored.
void SchreibeLogZeile(std::string_view stufe, std::string_view text);
// In debug mode: to the log file with level "DEBUG" when one is set, else to a
// plain message box. Outside debug mode nothing happens.
void DebugMeldung(const std::string& text);

// True when day comes before month in date texts. Off at start (month first);
// set by ErmittleDatumsReihenfolge from the number format's short-date format.
extern bool DatumTagZuerst;
void ErmittleDatumsReihenfolge();

struct TBetriebssystemRec {
  std::string Major, Minor, Build;  // decimal texts
  uint8_t NamensIndex = 0;
};
// A description of several lines ("\n\r" as line break) of the operating
// system: its name and release, then major, minor and build numbers.
std::string BetriebssystemText(TBetriebssystemRec& rec);
// "Prozessor:", then vendor identification, manufacturer and model name.
std::string ProzessorText();
// Whether a class is registered under the identifier. There is no such
// registry here: always false, with `meldung` saying it cannot be created.
bool ProgIDVorhanden(std::string_view progID, std::string& meldung);

// The current local date and time as a date-time value (days since
// 30 December 1899). A test or a repeated run installs a fixed clock so that
// what a run writes does not depend on the day; nullptr: the real clock.
double Jetzt();
void SetzeJetzt(double (*uhr)());
// A moment of the system clock as a local date-time value.
double LokaleDatumZeit(std::time_t sekunden);
// The last change of a file or folder as a local date-time value; 0 when it
// has none (it does not exist).
double Aenderungszeit(const std::string& pfad);
