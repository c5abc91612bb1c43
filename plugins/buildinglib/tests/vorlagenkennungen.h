// vorlagenkennungen.h: the identifiers by which the dynamic building chooses
// the data sets of its template "SimuTemplate.xml", as tables for the tests.
#pragma once

namespace Vorlagenkennungen {

// Exterior walls by construction weight (0 light, 1 medium, 2 heavy) and
// insulation code (0 none, 1 standard, 2 high, 3 low).
inline constexpr const char* Aussenwand[3][4] = {
    {"{D904983F-7516-4938-BA07-BFFD00D4A39D}", "{E6B54CA1-53DE-4CF7-8DAE-80D44C17C9FB}",
     "{15C2FD75-38C0-4698-BEDD-936087FB7E02}", "{C8D907AB-2B6E-4A57-9A7F-F84FACA68E1B}"},
    {"{10037C66-BCBA-4186-9600-9FA971E0EF18}", "{DF95F720-72BA-4FA9-A473-108580D23186}",
     "{6F9C03F2-EA39-4F60-AC49-36B37D0AA1BA}", "{FA59F5CF-ACBF-4E99-AD38-CAE574C3B185}"},
    {"{00306A78-E792-4B91-BFC4-B920C5F483ED}", "{0DDBF486-AB2B-48DC-A2EC-392375F353F2}",
     "{EF3378A7-06D5-4080-81C6-F2943B1F15E7}", "{D4EC9314-4A4D-484D-9B11-1889E6B85E49}"}};

// Roofs by cooling type (0 convectors, 1 cooling ceilings), heavy weight
// (0 light or medium, 1 heavy) and insulation code.
inline constexpr const char* Dach[2][2][4] = {
    {{"{B82DC0D2-EDE4-48D4-8994-458FF8B061A6}", "{765BBE93-20F2-4DED-98C6-B6E96D2F35DB}",
      "{713EDAC4-7BB6-414A-A2BE-E1823CEAB075}", "{D830E142-ED76-4D76-8C52-DC39DD47E7C2}"},
     {"{4DA2ED8B-B2F8-4454-B9E0-C3F04E24DE31}", "{346120F2-1A24-4ED2-83BB-6DC514654C10}",
      "{B2A3997E-2D83-4D36-B3DC-5422BBF7FFE4}", "{FFAEAB5D-FC63-4D7B-94F6-44E437698EF6}"}},
    {{"{A5443269-A1A2-4E18-836D-55C766372F31}", "{D7A8B61B-2528-4ED0-8F27-C79C2B62FF4B}",
      "{E7C516DC-3B79-434A-8E24-4EA457B8DCF0}", "{283EBF29-4440-4FB5-BA4D-B729742A9D36}"},
     {"{0324BCD8-BF56-4A18-87C6-05A9A5C0D3B3}", "{33057D42-E5C4-46F3-BE83-75D928ACB00B}",
      "{DBD6B10A-1020-46C9-A32B-29804F3C778D}", "{E952AC12-EA8F-4D57-BAC4-F34B21872453}"}}};

// Ground floors by floor heating (0 none, 1 floor heating) and insulation code.
inline constexpr const char* Bodenplatte[2][4] = {
    {"{885C70F1-D18D-42E6-8CFF-0CBD0B1373FB}", "{8FAE9F2A-EDB1-4FC3-8E0F-50DF32DCE3F9}",
     "{F8AAA852-1F25-4218-9D24-FD714CF54E89}", "{9D5DB631-2FF8-44AF-99A8-6A591AECEE8C}"},
    {"{75C9B757-8267-4AE9-A097-85AEF7DD0D55}", "{08533505-1540-422D-B6AF-76C909EC86E5}",
     "{AE658426-CB79-4D69-8B33-4DD7B13EE34F}", "{CE08B05D-7E91-4019-8EEC-43F587097DDE}"}};

// Interior walls and the floors between storeys by interior kind 0 to 2.
inline constexpr const char* Innenwand[3] = {"{90CD8CDB-1C5B-41BB-870F-D105C60173B7}",
                                             "{C2E95136-B577-4E08-B0C9-18EACB0473AE}",
                                             "{D35FC14B-7F6B-40D9-B79E-34A9C0E82098}"};
inline constexpr const char* Geschossdecke[3] = {"{5F383CA3-C551-4ECB-9BA3-952F2F1218EA}",
                                                 "{5F383CA3-C551-4ECB-9BA3-952F2F1218EA}",
                                                 "{46F88CAA-4476-46DC-89E5-AD3FB6CC8012}"};

// Window data sets by window type (0 single, 1 double, 2 triple glazing).
inline constexpr const char* Fenster[3] = {"{5D1B410C-E096-4BD6-ABC5-73879DD245EA}",
                                           "{B6AE8CF6-41A7-4BDF-80DB-7806007A9D06}",
                                           "{88BF1000-0D14-4D96-86F6-56D5B472BBBE}"};

}  // namespace Vorlagenkennungen
