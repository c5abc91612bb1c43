-- Seed of the fuels database shipped as bin/primaerenergie.sqlite. The build
-- runs it into a new database file; README.md beside it names the sources of
-- the figures.
--
-- Units of the stored values:
--   Heizwert, Brennwert  lower / upper heating value [J per amount unit];
--                        1 for fuels counted in J (units "J" and "kWh")
--   CO2Emission          [kg/J], written here as g/kWh / 3.6e9
--   Kosten               price per amount unit; per J for fuels counted in J,
--                        written here as price per kWh / 3600000
--   Erstellungsdatum     days since 30 December 1899 (45292 = 1 January 2024)
-- Names of fuels and fuel types are msgids, shown translated.

CREATE TABLE energy_version (id TEXT NOT NULL);
INSERT INTO energy_version (id) VALUES ('1.2');

-- Ids are fixed: the fuel dialog lists units by id, and 4 = "J", 6 = "kWh"
-- are the units counted in J.
CREATE TABLE primaerenergieeinheiten (
  ID INTEGER PRIMARY KEY,
  Primaerenergieeinheit TEXT NOT NULL
);
INSERT INTO primaerenergieeinheiten (ID, Primaerenergieeinheit) VALUES
  (1, 'm³'),
  (2, 'l'),
  (3, 'kg'),
  (4, 'J'),
  (5, 't'),
  (6, 'kWh');

-- Each fuel type has a fixed amount unit in the program: 1 m³, 2 and 3 kWh,
-- 4 and 6 kg, 5 l.
CREATE TABLE brennstofftyptabelle (
  ID INTEGER PRIMARY KEY,
  Brennstofftyp TEXT NOT NULL
);
INSERT INTO brennstofftyptabelle (ID, Brennstofftyp) VALUES
  (1, 'GasfoErmige Brennstoffe'),
  (2, 'Strom'),
  (3, 'FernwaErme'),
  (4, 'Feste Brennstoffe'),
  (5, 'FluEssige Brennstoffe'),
  (6, 'FluEssiggas');

CREATE TABLE primaerenergietabelle (
  Nummer INTEGER PRIMARY KEY,
  GUID TEXT NOT NULL,
  Bezeichnung TEXT NOT NULL,
  Brennstofftyp INTEGER NOT NULL REFERENCES brennstofftyptabelle (ID),
  Einheit INTEGER NOT NULL REFERENCES primaerenergieeinheiten (ID),
  Heizwert REAL NOT NULL,
  Brennwert REAL NOT NULL,
  CO2Emission REAL NOT NULL,
  Kosten REAL NOT NULL,
  isUserDatensatz INTEGER NOT NULL DEFAULT 0,
  Erstellungsdatum REAL NOT NULL DEFAULT 0
);
CREATE INDEX primaerenergietabelle_guid ON primaerenergietabelle (GUID);

-- The GUIDs are keys that saved components and systems refer to: the first
-- six are the standard fuels of the types 1, 2, 3, 6, 5 and 4, and the list
-- in this order is the table by which files of older versions name a fuel by
-- index. Never change a GUID or the type of a fuel.
INSERT INTO primaerenergietabelle
  (Nummer, GUID, Bezeichnung, Brennstofftyp, Einheit, Heizwert, Brennwert, CO2Emission, Kosten, isUserDatensatz,
   Erstellungsdatum)
VALUES
  -- gases, per m³ (Heizwert from kWh/m³; Brennwert = 1.11 x Heizwert)
  (1, '{1662F9BC-8C98-467D-B4D4-F70475FF20A8}', 'Erdgas H', 1, 1,
      10.0 * 3600000, 11.1 * 3600000, 240 / 3.6e9, 1.20, 0, 45292),
  -- electricity and heat, counted in J
  (2, '{0F5B9122-1228-4D54-ADD4-3C5AB9A4AB2E}', 'Strom', 2, 6,
      1, 1, 560 / 3.6e9, 0.40 / 3600000, 0, 45292),
  (3, '{A461B426-A206-43A9-8129-D6385B4F41E9}', 'FernwaErme', 3, 6,
      1, 1, 280 / 3.6e9, 0.15 / 3600000, 0, 45292),
  -- liquefied gas, per kg (Brennwert = 1.09 x Heizwert)
  (4, '{05618950-0703-4B3E-8230-ECB62107DA00}', 'FluEssiggas (Propan)', 6, 3,
      12.87 * 3600000, 14.03 * 3600000, 270 / 3.6e9, 1.30, 0, 45292),
  -- liquid fuels, per litre (Brennwert = 1.06 x Heizwert)
  (5, '{A703A8F4-0D10-4BA9-A9A8-E1FE061278B5}', 'HeizoEl EL', 5, 2,
      10.0 * 3600000, 10.6 * 3600000, 310 / 3.6e9, 1.00, 0, 45292),
  -- solid fuels, per kg (wood: Brennwert = 1.08 x Heizwert)
  (6, '{C2C9BE1B-7B54-4368-AE4A-838F9FD6B62E}', 'Holzpellets', 4, 3,
      5.0 * 3600000, 5.4 * 3600000, 20 / 3.6e9, 0.35, 0, 45292),
  (7, '{6BD1F550-806F-4A67-8577-333A68528D9F}', 'Erdgas L', 1, 1,
      8.9 * 3600000, 9.88 * 3600000, 240 / 3.6e9, 1.07, 0, 45292),
  (8, '{182A8A58-08FE-44C6-861E-B202C48403D7}', 'Biomethan', 1, 1,
      10.0 * 3600000, 11.1 * 3600000, 140 / 3.6e9, 1.50, 0, 45292),
  (9, '{3193D4D8-A9EA-45F6-AD02-9402F92E7156}', 'PflanzenoEl (RapsoEl)', 5, 2,
      9.6 * 3600000, 10.2 * 3600000, 210 / 3.6e9, 1.40, 0, 45292),
  (10, '{7EDF0C01-E911-4D39-8298-16A590D15573}', 'Holzhackschnitzel (w = 30 %)', 4, 3,
      3.4 * 3600000, 3.67 * 3600000, 20 / 3.6e9, 0.15, 0, 45292),
  (11, '{8953CE47-533F-4429-A0B0-7056BBAF461D}', 'Scheitholz Buche (w = 20 %)', 4, 3,
      4.1 * 3600000, 4.43 * 3600000, 20 / 3.6e9, 0.25, 0, 45292),
  -- coal (Brennwert = 1.04 and 1.07 x Heizwert)
  (12, '{5994D69E-11E5-4F24-BF15-44E1FE72EE44}', 'Steinkohle', 4, 3,
      8.14 * 3600000, 8.47 * 3600000, 400 / 3.6e9, 0.45, 0, 45292),
  (13, '{DE922531-3AF4-4119-8DB2-DDE1BFFF12E6}', 'Braunkohlebriketts', 4, 3,
      5.4 * 3600000, 5.78 * 3600000, 430 / 3.6e9, 0.40, 0, 45292),
  (14, '{FAFCEB7C-151A-45CB-A9C1-EA95565B0C42}', 'Strom (WaErmepumpentarif)', 2, 6,
      1, 1, 560 / 3.6e9, 0.30 / 3600000, 0, 45292),
  (15, '{A1675B42-F6B4-4E90-A31D-381138B3105E}', 'NahwaErme (Holzheizwerk)', 3, 6,
      1, 1, 40 / 3.6e9, 0.13 / 3600000, 0, 45292),
  (16, '{51EE857A-082C-4926-B4E4-B87B59EAE590}', 'FluEssiggas (Propan, in Litern)', 5, 2,
      6.57 * 3600000, 7.16 * 3600000, 270 / 3.6e9, 0.70, 0, 45292),
  (17, '{C7F9AE26-0ACC-45FF-952F-EACD0A22CC74}', 'FluEssiggas (Butan)', 6, 3,
      12.7 * 3600000, 13.84 * 3600000, 270 / 3.6e9, 1.30, 0, 45292),
  (18, '{81E3A7D3-76F3-4203-B9B4-AA9ADA537A8E}', 'Holzbriketts', 4, 3,
      4.9 * 3600000, 5.29 * 3600000, 20 / 3.6e9, 0.40, 0, 45292),
  (19, '{C30996C8-8113-4C1F-80B9-F64B3CF727A4}', 'Strom (Photovoltaik, gebaEudenah)', 2, 6,
      1, 1, 0, 0.10 / 3600000, 0, 45292),
  (20, '{71588CF0-4888-4BD3-B859-8559B8DBE1AC}', 'Biogas', 1, 1,
      6.0 * 3600000, 6.66 * 3600000, 140 / 3.6e9, 0.60, 0, 45292),
  (21, '{BB6B3514-7854-4625-AB1C-72FE9D5877BC}', 'AbwaErme', 3, 6,
      1, 1, 40 / 3.6e9, 0.08 / 3600000, 0, 45292),
  (22, '{0F5B9122-1228-4D54-ADD4-3C5AB9A4AB1E}', 'Strom (Nachtstromtarif)', 2, 6,
      1, 1, 560 / 3.6e9, 0.28 / 3600000, 0, 45292),
  (23, '{0F5B9122-1228-4D54-ADD4-3C5AB9A4AB3E}', 'Strom (VerdraEngungsstrommix)', 2, 6,
      1, 1, 860 / 3.6e9, 0.40 / 3600000, 0, 45292);
