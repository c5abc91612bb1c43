/*
 * Maps the id of a system type to its row number and derives from that number how types are
 * grouped and how a system is presented. The table of ids and names is the base: the groups, the
 * alternative ids and the maker rules all refer to its rows by plain number. A presentation query
 * looks up the number, forms the description, applies the rules by number and then those by id, so
 * the later ones win. Exchangeability takes the same lookup and compares the group sets of two
 * types. Apart from constant tables and the group sets built on first use, nothing is kept between
 * calls.
 */
#include "foundation/anlagen/anlagentypen.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"

// The position of a row is its type number, and the numbers are written out by hand in
// AlternativeIds, NummernRegeln, IdRegeln, OstranderZeile and AnlagenGruppen. Inserting, removing
// or moving a row shifts the ones behind it and silently gives them other makers and groups, so a
// new type belongs at the end. The lookup returns the number as uint8_t, which limits how far the
// table can grow; the last row here is 253.
const std::array<TAnlagentyp, AnzahlAnlagentypen> Anlagentypen = {{
    {"A1-Alt", "A1-Alt WW-System"},  // 0
    {"A1.1", "A1.1"},  // 1
    {"A1.2", "A1.2"},  // 2
    {"A1.3", "A1.3"},  // 3
    {"A2-Alt", "A2-Alt"},  // 4
    {"A2.1", "A2.1"},  // 5
    {"A3", "A3"},  // 6
    {"A3.1", "A3.1"},  // 7
    {"A3.2", "A3.2"},  // 8
    {"A8", "A8"},  // 9
    {"A4", "A4"},  // 10
    {"A4.1", "A4.1"},  // 11
    {"A5-Alt", "A5"},  // 12
    {"A5.1", "A5.1"},  // 13
    {"A5.2", "A5.2"},  // 14
    {"A5.3", "A5.3"},  // 15
    {"A5.5", "A5.5"},  // 16
    {"A5.6", "A5.6"},  // 17
    {"A5.4", "A5.4"},  // 18
    {"A5.7", "A5.7"},  // 19
    {"A6", "A6"},  // 20
    {"A6.1", "A6.1"},  // 21
    {"A7", "A7"},  // 22
    {"Seravon 1", "Seravon 1"},  // 23
    {"Seravon 1.1", "Seravon 1.1"},  // 24
    {"Seravon 1.2", "Seravon 1.2"},  // 25
    {"Seravon 1.3", "Seravon 1.3"},  // 26
    {"B1", "B1"},  // 27
    {"B1.1", "B1.1"},  // 28
    {"B3", "B3"},  // 29
    {"B3.1", "B3.1"},  // 30
    {"B5", "B5"},  // 31
    {"B5.1", "B5.1"},  // 32
    {"B5.2", "B5.2"},  // 33
    {"B5.3", "B5.3"},  // 34
    {"B6", "B6"},  // 35
    {"B6.1", "B6.1"},  // 36
    {"B6.2", "B6.2"},  // 37
    {"A6_402", "A6_402"},  // 38
    {"A6.1_402", "A6.1_402"},  // 39
    {"C4", "C4"},  // 40
    {"C4.1", "C4.1"},  // 41
    {"C2_402", "C2_402"},  // 42
    {"C3", "C3"},  // 43
    {"C2", "C2"},  // 44
    {"C1", "C1"},  // 45
    {"Farnhold Typ 1", "Farnhold Typ 1"},  // 46
    {"Farnhold Typ 1 Hzg", "Farnhold Typ 1 Hzg"},  // 47
    {"Farnhold Typ 2", "Farnhold Typ 2"},  // 48
    {"Farnhold Typ 2 Hzg", "Farnhold Typ 2 Hzg"},  // 49
    {"DRE", "Dressel Kombispeicheranlage"},  // 50
    {"Velmora Kombispeicheranlage", "Velmora Kombispeicheranlage"},  // 51
    {"FAR", "Farnhold Kombispeicheranlage"},  // 52
    {"OSZ Kombi", "Ostrander Kombispeicheranlage"},  // 53
    {"KEMM", "Kemmer Kombispeicheranlage"},  // 54
    {"TAV", "Tavrin Kombispeichersystem"},  // 55
    {"Lqv", "Lindqvist Kombispeicheranlage"},  // 56
    {"HV A1", "HV A1"},  // 57
    {"HV A2", "HV A2"},  // 58
    {"HV A3", "HV A3"},  // 59
    {"HV A3.2", "HV A3.2"},  // 60
    {"HV A4", "HV A4"},  // 61
    {"HV A5", "HV A5"},  // 62
    {"HV C1", "HV C1"},  // 63
    {"HV B5", "HV B5"},  // 64
    {"HV B1", "HV B1"},  // 65
    {"HV B3", "HV B3"},  // 66
    {"HV Kavelo-1", "HV 055-L 150"},  // 67
    {"HV Kavelo-2", "HV 055-L 300"},  // 68
    {"OS A7", "OS A7"},  // 69
    {"NW 1", "NW 1"},  // 70
    {"NW 2", "NW 2"},  // 71
    {"NW 3", "NW 3"},  // 72
    {"NW 1-1", "NW 1-1"},  // 73
    {"NW 2-1", "NW 2-1"},  // 74
    {"NW 3-1", "NW 3-1"},  // 75
    {"NW 1-2", "NW 1-2"},  // 76
    {"NW 2-2", "NW 2-2"},  // 77
    {"NW 3-2", "NW 3-2"},  // 78
    {"Ardolen 151Kf", "Ardolen 151Kf"},  // 79
    {"Ardolen 302Kf", "Ardolen 302Kf"},  // 80
    {"Ardolen 303Kf", "Ardolen 303Kf"},  // 81
    {"Ardolen 181Kf", "Ardolen 181Kf"},  // 82
    {"Ardolen 222Kf", "Ardolen 222Kf"},  // 83
    {"Ardolen 151Kf-sa", "Ardolen 151Kf-sa"},  // 84
    {"Ardolen 302Kf-sa", "Ardolen 302Kf-sa"},  // 85
    {"Ardolen 303Kf-sa", "Ardolen 303Kf-sa"},  // 86
    {"Ardolen 181Kf-sa", "Ardolen 181Kf-sa"},  // 87
    {"Ardolen 222Kf-sa", "Ardolen 222Kf-sa"},  // 88
    {"A10", "A10"},  // 89
    {"A11", "A11"},  // 90
    {"A13", "A13"},  // 91
    {"A14", "A14"},  // 92
    {"A14.1", "A14.1"},  // 93
    {"A15", "A15"},  // 94
    {"SK1", "SK1"},  // 95
    {"SK2", "SK2"},  // 96
    {"SK3", "SK3"},  // 97
    {"LK", "LK"},  // 98
    {"LK-TWW", "LK-TWW"},  // 99
    {"A2.2", "WW-System (2 Speicher) mit direkt befeuertem Speicher"},  // 100
    {"A2.3",
     N_("WW-System (2 Speicher) mit direkt befeuertem Speicher und externem WaErmeuEbertrager")},  // 101
    {"DRE A1", "Dressel A1"},  // 102
    {"DRE A1.2", "Dressel A1.2"},  // 103
    {"DRE A2", "Dressel A2"},  // 104
    {"DRE A3", "Dressel A3"},  // 105
    {"DRE A3.2", "Dressel A3.2"},  // 106
    {"DRE A5.2", "Dressel A5.2"},  // 107
    {"DRE A5.3", "Dressel A5.3"},  // 108
    {"DRE B1", "Dressel B1"},  // 109
    {"DRE B5.2", "Dressel B5.2"},  // 110
    {"DRE B5.3", "Dressel B5.3"},  // 111
    {"A12", "A12"},  // 112
    {"Marbeck A1", "Marbeck A1"},  // 113
    {"Marbeck A1.2", "Marbeck A1.2"},  // 114
    {"Marbeck A2", "Marbeck A2"},  // 115
    {"Marbeck A3", "Marbeck A3"},  // 116
    {"Marbeck A5", "Marbeck A5"},  // 117
    {"Marbeck A5.2", "Marbeck A5.2"},  // 118
    {"Marbeck A5.4", "Marbeck A5.4"},  // 119
    {"Marbeck A5.5", "Marbeck A5.5"},  // 120
    {"Marbeck A12", "Marbeck A12"},  // 121
    {"Marbeck A12.1", "Marbeck A12.1"},  // 122
    {"Marbeck B1", "Marbeck B1"},  // 123
    {"Marbeck B3", "Marbeck B3"},  // 124
    {"Marbeck B5", "Marbeck B5"},  // 125
    {"Marbeck B5.2", "Marbeck B5.2"},  // 126
    {"Marbeck B6.1", "Marbeck B6.1"},  // 127
    {"Marbeck B6.2", "Marbeck B6.2"},  // 128
    {"A7.1", "A7.1"},  // 129
    {"BRA A1", "Bramwick A1"},  // 130
    {"BRA A1.2", "Bramwick A1.2"},  // 131
    {"BRA A2", "Bramwick A2"},  // 132
    {"BRA A3", "Bramwick A3"},  // 133
    {"BRA A5.2", "Bramwick A5.2"},  // 134
    {"BRA A6", "Bramwick A6"},  // 135
    {"BRA A7", "Bramwick A7"},  // 136
    {"BRA B1", "Bramwick B1"},  // 137
    {"BRA B3", "Bramwick B3"},  // 138
    {"BRA B6.1", "Bramwick B6.1"},  // 139
    {"BRA B6.2", "Bramwick B6.2"},  // 140
    {"BRA C4", "Bramwick C4"},  // 141
    {"SVN A1", "Solvinor A1"},  // 142
    {"SVN A1.2", "Solvinor A1.2"},  // 143
    {"SVN A2", "Solvinor A2"},  // 144
    {"SVN A3", "Solvinor A3"},  // 145
    {"SVN A5.2", "Solvinor A5.2"},  // 146
    {"SVN A6", "Solvinor A6"},  // 147
    {"SVN A7", "Solvinor A7"},  // 148
    {"SVN B1", "Solvinor B1"},  // 149
    {"SVN B3", "Solvinor B3"},  // 150
    {"SVN B6.1", "Solvinor B6.1"},  // 151
    {"SVN B6.2", "Solvinor B6.2"},  // 152
    {"SVN C4", "Solvinor C4"},  // 153
    {"COR -Ita- A1", "Corvell Italia A1"},  // 154
    {"COR -Ita- A1.2", "Corvell Italia A1.2"},  // 155
    {"COR -Ita- A2", "Corvell Italia A2"},  // 156
    {"COR -Ita- A3", "Corvell Italia A3"},  // 157
    {"COR -Ita- A3.2", "Corvell Italia A3.2"},  // 158
    {"COR -Ita- A4", "Corvell Italia A4"},  // 159
    {"COR -Ita- A5", "Corvell Italia A5"},  // 160
    {"COR -Ita- A5.1", "Corvell Italia A5.1"},  // 161
    {"COR -Ita- A5.2", "Corvell Italia A5.2"},  // 162
    {"COR -Ita- A6", "Corvell Italia A6"},  // 163
    {"COR -Ita- A6.1", "Corvell Italia A6.1"},  // 164
    {"COR -Ita- A7", "Corvell Italia A7"},  // 165
    {"COR -Ita- A7.1", "Corvell Italia A7.1"},  // 166
    {"COR -Ita- A10", "Corvell Italia A10"},  // 167
    {"COR -Ita- A12", "Corvell Italia A12"},  // 168
    {"A1", "WW-System"},  // 169
    {"A2", "WW-System (2 Speicher)"},  // 170
    {"A5", N_("Kombispeichersystem (RL-Anhebung,WT) fuEr WW und Hzg")},  // 171
    {"A8.1", "A8.1"},  // 172
    {"A8.2", "A8.2"},  // 173
    {"COR -Ita- B1", "Corvell Italia B1"},  // 174
    {"COR -Ita- B3", "Corvell Italia B3"},  // 175
    {"COR -Ita- B5", "Corvell Italia B5"},  // 176
    {"COR -Ita- B5.2", "Corvell Italia B5.2"},  // 177
    {"COR -Ita- B6.2", "Corvell Italia B6.2"},  // 178
    {"LCA A1", "Lucchena A1"},  // 179
    {"LCA A10", "Lucchena A10"},  // 180
    {"LCA A3", "Lucchena A3"},  // 181
    {"LCA A5.2", "Lucchena A5.2"},  // 182
    {"LCA B1", "Lucchena B.1"},  // 183
    {"LCA B3", "Lucchena B.3"},  // 184
    {"LCA B5.2", "Lucchena B5.2"},  // 185
    {"QTR A1", "Quentra A1"},  // 186
    {"QTR A10", "Quentra A10"},  // 187
    {"QTR A3", "Quentra A3"},  // 188
    {"QTR A5.2", "Quentra A5.2"},  // 189
    {"QTR B1", "Quentra B.1"},  // 190
    {"QTR B3", "Quentra B.3"},  // 191
    {"QTR B5.2", "Quentra B5.2"},  // 192
    {"DOV A1", "Dovrane A1"},  // 193
    {"DOV A10", "Dovrane A10"},  // 194
    {"DOV A3", "Dovrane A3"},  // 195
    {"DOV A5.2", "Dovrane A5.2"},  // 196
    {"DOV B1", "Dovrane B.1"},  // 197
    {"DOV B3", "Dovrane B.3"},  // 198
    {"DOV B5.2", "Dovrane B5.2"},  // 199
    {"VTX A1", "WW-System"},  // 200
    {"VTX A5.2", "Kombispeichersystem mit int. Trinkwasser-WT (RL-Anhebung)"},  // 201
    {"VTX A5.5", "Kombispeichersystem mit int. Trinkwasser-WT (Kessel-Pufferung)"},  // 202
    {"VTX B5.2",
     "Kombispeichersystem mit int. Trinkwasser-WT (RL-Anhebung) und Schwimmbad"},  // 203
    {"A16", "A 16"},  // 204
    {"A17", "A 17"},  // 205
    {"B17", "B 17"},  // 206
    {"COR -Deu- A1", "Corvell A1"},  // 207
    {"COR -Deu- A2", "Corvell A2"},  // 208
    {"COR -Deu- A5.2", "Corvell A5.2"},  // 209
    {"COR -Deu- B1", "Corvell B1"},  // 210
    {"COR -Deu- B5.2", "Corvell B5.2"},  // 211
    {"COR -ventaKIT- A1", "Corvell ventaKIT plus 1.3"},  // 212
    {"COR -ventaKIT- A1.2", "Corvell ventaKIT plus 1.2"},  // 213
    {"COR -ventaKIT- A10", "Corvell ventaKIT plus 1.1"},  // 214
    {"BRL-D A1", "Brisset Loval Kalyx 1.3"},  // 215
    {"BRL-D A1.2", "Brisset Loval Kalyx 1.2"},  // 216
    {"BRL-D A10", "Brisset Loval Kalyx 1.1"},  // 217
    {"wpa01", "wp 1"},  // 218
    {"wpa02", "wp 2"},  // 219
    {"wpa03", "wp 3"},  // 220
    {"wpa04", "wp 4"},  // 221
    {"wpa05", "wp 5"},  // 222
    {"wpa06", "wp 6"},  // 223
    {"wpa07", "wp 7"},  // 224
    {"DRE A17", "Dressel Frisko A17"},  // 225
    {"DRE B17", "Dressel Frisko B17"},  // 226
    {"VTX A17", "Kombispeichersystem (RL-Anhebung) und Frischwasserstation"},  // 227
    {"VTX B17",
     "Kombispeichersystem (RL-Anhebung), Frischwasserstation und Schwimmbad"},  // 228
    {"VTX A18", "Kombispeichersystem (Kessel-Pufferung) und Frischwasserstation"},  // 229
    {"VTX B18",
     "Kombispeichersystem (Kessel-Pufferung), Frischwasserstation und Schwimmbad"},  // 230
    {"A18", "Anlage mit Pufferspeicher  (Heizungspuffer) und Frischwasserstation"},  // 231
    {"B18",
     "Anlage mit Pufferspeicher  (Heizungspuffer), Frischwasserstation und Schwimmbad"},  // 232
    {"B5.5", "Anlage mit Kombispeicher (Heizungspuffer) und Schwimmbad"},  // 233
    {"VTX B5.5",
     "Ventrix Anlage mit Kombispeicher (Heizungspuffer) und Schwimmbad"},  // 234
    {"COR A19", "omnitar Corvell System"},  // 235
    {"GAV A1", "GAVOR A1"},  // 236
    {"GAV A2", "GAVOR A2"},  // 237
    {"GAV A3", "GAVOR A3"},  // 238
    {"GAV A4", "GAVOR A4"},  // 239
    {"GAV A5", "GAVOR A5"},  // 240
    {"GAV A5_2", "GAVOR A5_2"},  // 241
    {"GAV A5_4", "GAVOR A5_4"},  // 242
    {"GAV A16", "GAVOR A16"},  // 243
    {"GAV B1", "GAVOR B1"},  // 244
    {"GAV B3", "GAVOR B3"},  // 245
    {"GAV B5", "GAVOR B5"},  // 246
    {"US A1", "US A1"},  // 247
    {"US A2.2", "US A2.2"},  // 248
    {"US A2.3", "US A2.3"},  // 249
    {"US B6", "US B6"},  // 250
    {"US B6.1", "US B6.1"},  // 251
    {"US B6.2", "US B6.2"},  // 252
    {"US A1.2", "US A1.2"},  // 253
}};

namespace {

// Ids that are no row of the table but stand for a fixed number, tested in
// this order after the rows.
constexpr std::pair<std::string_view, uint8_t> AlternativeIds[] = {
    {"BRA A7 a", 136}, {"BRA A7 b", 136}, {"SVN A7 a", 148}, {"SVN A7 b", 148},
    {"LCA B.1", 183},  {"LCA B.3", 184},  {"QTR B.1", 190},  {"QTr B.3", 191},
    {"DOV B.1", 197},  {"DOV B.3", 198},  {"Ostrander Kombispeicheranlage", 53},
};

// A run of type numbers with both ends included; a single type has the same number twice, as {69,
// 69}.
struct TBereich {
  int Von, Bis;
};

// Builds the union of the ranges, so overlapping or unordered ranges do no harm. {{79, 88}} sets
// the ten positions 79 to 88. The {-1, -1} filler of the maker rules must not be passed here: its
// loop would run once and turn -1 into a huge position.
TAnlagenGruppe gruppe(std::initializer_list<TBereich> bereiche) {
  TAnlagenGruppe g;
  for (const TBereich& b : bereiche)
    for (int n = b.Von; n <= b.Bis; ++n) g.set(static_cast<size_t>(n));
  return g;
}

// The maker rules by system-type number, applied in this order; a later
// rule overwrites what an earlier one set. Unused ranges are {-1, -1}; a null
// logo, an EigenesLogo of -1 or a help context of 0 leave that field alone.
struct TNummernRegel {
  // The rule applies if the number lies in at least one of the three ranges. All three have to be
  // written out, because a range left to default to {0, 0} would match type 0.
  TBereich Bereiche[3];
  const char* Logo;
  // Has three states: 0 switches DefaultLogo off, a positive value switches it on, and a negative
  // one keeps what is there. The rows below use only 0 and -1.
  int EigenesLogo;
  int32_t Hilfekontext;
};
// The ranges of these rows do not overlap, so at present a type meets at most one rule and the
// order has no effect. It starts to matter as soon as a new range covers a number already listed.
// Example: 105 lies in {102, 111} and gets the logo Dressel.bmp and help context 23010, while
// DefaultLogo stays; 201 gets the logo of its rule and loses the default logo, but keeps its help
// context.
constexpr TNummernRegel NummernRegeln[] = {
    {{{91, 94}, {-1, -1}, {-1, -1}}, nullptr, -1, 13410},
    {{{9, 9}, {-1, -1}, {-1, -1}}, nullptr, -1, 13362},
    {{{98, 99}, {-1, -1}, {-1, -1}}, nullptr, -1, 51030},
    {{{130, 141}, {-1, -1}, {-1, -1}}, "logo_bramwick_125.bmp", 0, 23009},
    {{{142, 153}, {-1, -1}, {-1, -1}}, "logo_solvinor_153.bmp", 0, 23009},
    {{{179, 185}, {-1, -1}, {-1, -1}}, "logo_lucchena.bmp", 0, 23013},
    {{{193, 199}, {-1, -1}, {-1, -1}}, "logo_dovrane.bmp", 0, 23013},
    {{{186, 192}, {-1, -1}, {-1, -1}}, "logo_quentra.bmp", 0, 23013},
    {{{200, 203}, {227, 230}, {234, 234}}, "logo_ventrix_dtklein.bmp", 0, 0},
    {{{102, 111}, {225, 226}, {-1, -1}}, "Dressel.bmp", -1, 23010},  // the program's logo stays beside it
    {{{57, 65}, {-1, -1}, {-1, -1}}, nullptr, -1, 23011},
    {{{79, 88}, {-1, -1}, {-1, -1}}, nullptr, -1, 23012},
    {{{154, 168}, {174, 178}, {207, 214}}, "corvell_logo.bmp", 0, 23008},
    {{{215, 217}, {-1, -1}, {-1, -1}}, "brisset_loval_logo.bmp", 0, 23015},
    {{{236, 236}, {238, 238}, {240, 241}}, "logo_Gavor_TT.bmp", 0, 0},
};

// The rules for the combination-store systems, by the id of their row. They
// replace the program's logo; some describe the system by the untranslated
// name of a row (-1: the description stays).
struct TIdRegel {
  // Index into Anlagentypen, used there without a range check; the id of that row is what the
  // requested id is compared with.
  int Zeile;
  // Row whose name becomes the description, which lets a variant appear under its base type: row
  // 47, "Farnhold Typ 1 Hzg", is described by row 46 as "Farnhold Typ 1".
  int BeschreibungVon;
  const char* Logo;
  // As with the number rules, 0 keeps the help context already set.
  int32_t Hilfekontext;
};
// Each row needs a logo, since it is assigned without the null test that the number rules have.
// The rows listed, 46 to 56, lie outside all ranges of NummernRegeln, so none of these types gets
// a setting from both tables.
constexpr TIdRegel IdRegeln[] = {
    {52, 52, "Farnholdlogo.bmp", 23001}, {46, 46, "Farnholdlogo.bmp", 0},  {47, 46, "Farnholdlogo.bmp", 0},
    {48, 48, "Farnholdlogo.bmp", 0},     {49, 48, "Farnholdlogo.bmp", 0},  {50, 50, "Dressellogo.bmp", 23006},
    {51, 51, "velmoralogo.bmp", 23004},  {53, -1, "ostranderlogo.bmp", 23007}, {54, -1, "kemmerlogo.bmp", 23002},
    {55, -1, "tavrinlogo.bmp", 23003},   {56, -1, "skarvik_Logo_anlage.bmp", 23005},
};
// Has to agree with the row of the id "OSZ Kombi" in Anlagentypen and with the entry 53 in
// IdRegeln; otherwise the extra lines of the scheme go missing or appear for another type.
constexpr int OstranderZeile = 53;

// Both ends count as inside. A filler range {-1, -1} matches only -1, which cannot occur because
// the numbers come from a uint8_t.
bool liegtIn(int n, const TBereich (&bereiche)[3]) {
  for (const TBereich& b : bereiche)
    if (n >= b.Von && n <= b.Bis) return true;
  return false;
}

// The length of a UTF-8 text in characters.
int32_t zeichenzahl(std::string_view text) {
  int32_t n = 0;
  // Bytes of the form 10xxxxxx continue a character and are not counted, all others start one. The
  // two bytes C3 A4 of "ä" therefore add 1: C3 & C0 is C0, A4 & C0 is 80.
  for (unsigned char c : text) n += (c & 0xC0) != 0x80;
  return n;
}

// Only the label is translated here; the name is taken as passed, so the caller decides whether it
// is translated first.
std::string beschreibung(std::string_view name) { return _("Anlagentyp") + ": " + std::string(name); }

}  // namespace

// The sets are built at the first call and shared by reference afterwards. They are disjoint,
// which lets a comparison of whole sets stand for "same group". Their order matters too:
// AnlagenAustauschbar addresses the set of 79 to 88 by its index 1. Some types are in no set, for
// example 38, 42 and 50 to 56.
const std::array<TAnlagenGruppe, 5>& AnlagenGruppen() {
  static const std::array<TAnlagenGruppe, 5> gruppen = {
      gruppe({{0, 37}, {40, 41}, {43, 49}, {69, 69}, {89, 94}, {112, 112}, {129, 129}, {169, 173}, {204, 206}, {231, 233}}),
      gruppe({{79, 88}}),
      gruppe({{102, 111}, {225, 226}}),
      gruppe({{57, 68}}),
      gruppe({{70, 78}}),
  };
  return gruppen;
}

// Compares the ids exactly, including case and blanks, and returns the first hit. Rows come before
// the alternative ids, so an alternative spelled like a row id would never be reached. "BRA A7 b"
// is no row and yields 136, the number of "BRA A7"; an id found in neither table yields
// KeinAnlagentyp.
uint8_t AnlagentypNummer(std::string_view id) {
  for (size_t n = 0; n < Anlagentypen.size(); ++n)
    if (Anlagentypen[n].Id == id) return static_cast<uint8_t>(n);
  for (const auto& [alternative, nummer] : AlternativeIds)
    if (alternative == id) return nummer;
  return KeinAnlagentyp;
}

// Tests the id text itself without going through the type number. The nine ids are those of rows
// 70 to 78, which also form the last set of AnlagenGruppen, so a further type of this kind has to
// be entered in both places.
bool IstNahwaermeAnlage(std::string_view id) {
  constexpr std::string_view typen[] = {"NW 1", "NW 2", "NW 3", "NW 1-1", "NW 2-1", "NW 3-1", "NW 1-2", "NW 2-2", "NW 3-2"};
  return std::find(std::begin(typen), std::end(typen), id) != std::end(typen);
}

// Returns a copy of the whole set containing the number, not its index. A number in no set gives
// an empty set, which callers can compare like any other.
TAnlagenGruppe AnlagenGruppeVon(const std::array<TAnlagenGruppe, 5>& gruppen, uint8_t nummer) {
  for (const TAnlagenGruppe& g : gruppen)
    if (g.test(nummer)) return g;
  return {};
}

bool AnlagenAustauschbar(std::string_view id1, std::string_view id2) {
  const std::array<TAnlagenGruppe, 5>& gruppen = AnlagenGruppen();
  const TAnlagenGruppe a = AnlagenGruppeVon(gruppen, AnlagentypNummer(id1));
  const TAnlagenGruppe b = AnlagenGruppeVon(gruppen, AnlagentypNummer(id2));
  // The types of set 1 are not exchangeable even among themselves: 79 and 80 share a set, yet the
  // result is false. Two types that belong to no set both carry the empty set and compare equal,
  // so 50 and 51 give true, while 50 and 0 give false.
  return a == b && a != gruppen[1];
}

// Fields that no rule touches keep the defaults of TAnlagentypInfo. The second text is read only
// for the Ostrander row, where it selects the store model.
TAnlagentypInfo HoleFirmenAnlagenInfo(std::string_view id, std::string_view zweiterText) {
  TAnlagentypInfo info;
  // Held as int so that it can be compared with the signed range limits and their -1 fillers.
  const int n = AnlagentypNummer(id);
  // An unknown id belongs to no maker and describes itself.
  info.Beschreibung = beschreibung(n < AnzahlAnlagentypen ? Uebersetze(Anlagentypen[static_cast<size_t>(n)].Name)
                                                          : std::string(id));
  for (const TNummernRegel& r : NummernRegeln) {
    if (!liegtIn(n, r.Bereiche)) continue;
    if (r.Logo != nullptr) info.Logodatei = r.Logo;
    if (r.EigenesLogo >= 0) info.DefaultLogo = r.EigenesLogo != 0;
    if (r.Hilfekontext != 0) info.Hilfekontext = r.Hilfekontext;
  }
  // Runs after the number rules and may therefore overwrite the description, logo and help context
  // set above.
  for (const TIdRegel& r : IdRegeln) {
    // Compares the id text, not the number. An alternative id such as "Ostrander
    // Kombispeicheranlage" thus gets the description of row 53 through its number but does not
    // match here.
    if (id != Anlagentypen[static_cast<size_t>(r.Zeile)].Id) continue;
    // Replaces the description formed above from the translated name; here the name goes in
    // straight from the table, and only the label in front is translated.
    if (r.BeschreibungVon >= 0) info.Beschreibung = beschreibung(Anlagentypen[static_cast<size_t>(r.BeschreibungVon)].Name);
    info.Logodatei = r.Logo;
    info.DefaultLogo = false;
    if (r.Hilfekontext != 0) info.Hilfekontext = r.Hilfekontext;
    if (r.Zeile == OstranderZeile) {
      // The scheme names the store model and the controller in two extra lines.
      const bool klein = zweiterText.find("650") != std::string_view::npos;
      info.Zusatzzeilen = true;
      // A second text containing "650" at any position selects the smaller model; every other
      // text, also an empty one, gives "OSZ 900-C".
      info.Speicherzeile = _("Kombispeicher") + " : " + (klein ? "OSZ 650-C" : "OSZ 900-C");
      info.Reglerzeile = _("RegelgeraEt") + ": " + "Kontrava";
      info.ZusatzzeilenBreite = std::max(zeichenzahl(info.Speicherzeile), zeichenzahl(info.Reglerzeile));
      info.ZusatzzeilenOben = 20;
    }
  }
  return info;
}

// Searches each field of the semicolon-separated list as a substring of the text, in any order and
// without regard to case. "sol;wp" is contained in "WP mit Solar", "sol;gas" is not, because one
// missing field is enough for false. Empty fields are skipped, so an empty list accepts every
// text.
bool AlleEnthalten(std::string_view liste, std::string_view text) {
  // Converted once before the loop, as the same text is searched for every field.
  const std::string gross = Grossbuchstaben(text);
  for (const std::string& feld : ZerlegeString(liste, ';'))
    if (!feld.empty() && gross.find(Grossbuchstaben(feld)) == std::string::npos) return false;
  return true;
}
