-- The shipped product database: its schema and a small product set of the
-- program's own. Every company and product here is invented; the values are
-- plausible for their kind but belong to no real product.
--
-- Products carry their head in Product and their values in ProductProperty,
-- one row a property with its kind: 'b' truth value (0 or 1), 'i' whole
-- number, 'f' number, 's' text. Repository names the kind of product
-- ("Collector", "AirCollector", "Boiler", "Heatpump"); the system templates
-- have a table of their own.

PRAGMA foreign_keys = ON;

CREATE TABLE Schemaversion (Version INTEGER NOT NULL);
INSERT INTO Schemaversion VALUES (1);

CREATE TABLE Company (
  ID TEXT PRIMARY KEY,
  Name TEXT NOT NULL,
  Kurzbezeichnung TEXT NOT NULL DEFAULT '',
  Webseite TEXT NOT NULL DEFAULT '',
  Userdefined INTEGER NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX CompanyName ON Company (Name COLLATE NOCASE);

CREATE TABLE Product (
  ID TEXT PRIMARY KEY,
  Repository TEXT NOT NULL,
  CompanyID TEXT NOT NULL REFERENCES Company (ID),
  Name TEXT NOT NULL,
  ProductType TEXT NOT NULL,
  Userdefined INTEGER NOT NULL DEFAULT 0,
  UpdatedAt TEXT NOT NULL DEFAULT ''
);
CREATE INDEX ProductCompany ON Product (CompanyID);

CREATE TABLE ProductProperty (
  ProductID TEXT NOT NULL REFERENCES Product (ID) ON DELETE CASCADE,
  Name TEXT NOT NULL,
  Kind TEXT NOT NULL CHECK (Kind IN ('b', 'i', 'f', 's')),
  Value,
  PRIMARY KEY (ProductID, Name)
);

CREATE TABLE Availability (
  ProductID TEXT NOT NULL REFERENCES Product (ID) ON DELETE CASCADE,
  Isocode TEXT NOT NULL,
  PRIMARY KEY (ProductID, Isocode)
);

-- Which area a collector's specific values refer to.
CREATE TABLE ReferenceArea (ID INTEGER PRIMARY KEY, Name TEXT NOT NULL);
INSERT INTO ReferenceArea VALUES
  (1, 'BruttoflaEche'), (2, 'AbsorberflaEche'), (3, 'AperturflaEche'), (4, 'ohne phys. Bedeutung');

-- The backup-heater types of boilers with the key of the boiler configuration.
CREATE TABLE BackupHeat (ID INTEGER PRIMARY KEY, Kennung INTEGER NOT NULL, Name TEXT NOT NULL);
INSERT INTO BackupHeat VALUES
  (1, 0, 'Standardkessel'),
  (2, 1, 'Waermepumpe'),
  (3, 2, 'Durchlauferhitzer'),
  (4, 3, 'Gaskessel'),
  (5, 4, 'Gasbrennwertkessel'),
  (6, 5, 'Gastherme'),
  (7, 6, 'Oelkessel'),
  (8, 7, 'Oelbrennwertkessel'),
  (9, 8, 'Oeltherme'),
  (10, 9, 'Holzkessel'),
  (11, 10, 'Festbrennstoffkessel'),
  (12, 11, 'Pelletkessel'),
  (13, 12, 'Fernwaerme'),
  (14, 13, 'BHKW');

-- The burner kinds: 0 modulating, 1 single stage, 2 two-stage.
CREATE TABLE BurnerModulation (ID INTEGER PRIMARY KEY, Kennung INTEGER NOT NULL, Name TEXT NOT NULL);
INSERT INTO BurnerModulation VALUES (1, 0, 'modulierend'), (2, 1, 'einstufig'), (3, 2, 'zweistufig');

-- The kinds of air collectors; the name is the kind's key, which the
-- products also carry as their product type. 2 and 3 drive the fan by
-- photovoltaics, 3 and 4 have a fan of their own.
CREATE TABLE AirCollectorType (ID INTEGER PRIMARY KEY, Name TEXT NOT NULL);
INSERT INTO AirCollectorType VALUES
  (1, 'Verglast'), (2, 'VerglastPVBetriebenerVentilator'), (3, 'VerglastPVBetriebenerInternerVentilator'),
  (4, 'VerglastInternerVentilator');

INSERT INTO Company (ID, Name, Kurzbezeichnung, Webseite) VALUES
  ('6f1d2a10-7c41-4b0e-8f3a-10000000c001', 'Helioform GmbH', 'Helioform', 'www.helioform.example'),
  ('6f1d2a10-7c41-4b0e-8f3a-10000000c002', 'Sonnbrueck Solartechnik', 'Sonnbrueck', 'www.sonnbrueck.example'),
  ('6f1d2a10-7c41-4b0e-8f3a-10000000c003', 'Aurelia Thermal Inc.', 'Aurelia', 'www.aurelia-thermal.example'),
  ('6f1d2a10-7c41-4b0e-8f3a-10000000c004', 'Nordlicht Waermetechnik AG', 'Nordlicht', 'www.nordlicht-waerme.example'),
  ('6f1d2a10-7c41-4b0e-8f3a-10000000c005', 'Ventara Luftsolar GmbH', 'Ventara', 'www.ventara-luftsolar.example'),
  ('6f1d2a10-7c41-4b0e-8f3a-10000000c006', 'Prairie Airheat Corp.', 'Prairie', 'www.prairie-airheat.example');

-- HF 2.3 Classic
INSERT INTO Product (ID, Repository, CompanyID, Name, ProductType) VALUES ('3b7e0c52-5e1a-4c0f-9a61-000000000001', 'Collector', '6f1d2a10-7c41-4b0e-8f3a-10000000c001', 'HF 2.3 Classic', 'Flachkollektor');
INSERT INTO ProductProperty VALUES
  ('3b7e0c52-5e1a-4c0f-9a61-000000000001', 'TestReport', 'b', 1),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000001', 'SolarKeymark', 'b', 1),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000001', 'SRCC', 'b', 0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000001', 'Drainback', 'b', 0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000001', 'Bruttoflaeche', 'f', 2.32),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000001', 'Bezugsflaeche', 'f', 2.15),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000001', 'Bezugsflaechenart', 'i', 3),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000001', 'SpezWaermekapazitaet', 'f', 6800.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000001', 'Eta', 'f', 0.792),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000001', 'Verlustkoeff', 'f', 3.61),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000001', 'QuadVerlustkoeff', 'f', 0.014),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000001', 'IamDiffus', 'f', 0.91),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000001', 'Iam50grad', 'f', 0.94),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000001', 'Laenge', 'f', 2.05),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000001', 'Breite', 'f', 1.13),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000001', 'Hoehe', 'f', 0.09);
INSERT INTO Availability VALUES ('3b7e0c52-5e1a-4c0f-9a61-000000000001', 'DEU'), ('3b7e0c52-5e1a-4c0f-9a61-000000000001', 'AUT'), ('3b7e0c52-5e1a-4c0f-9a61-000000000001', 'CHE');

-- HF 2.5 Drain
INSERT INTO Product (ID, Repository, CompanyID, Name, ProductType) VALUES ('3b7e0c52-5e1a-4c0f-9a61-000000000002', 'Collector', '6f1d2a10-7c41-4b0e-8f3a-10000000c001', 'HF 2.5 Drain', 'Flachkollektor');
INSERT INTO ProductProperty VALUES
  ('3b7e0c52-5e1a-4c0f-9a61-000000000002', 'TestReport', 'b', 1),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000002', 'SolarKeymark', 'b', 0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000002', 'SRCC', 'b', 0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000002', 'Drainback', 'b', 1),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000002', 'Bruttoflaeche', 'f', 2.51),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000002', 'Bezugsflaeche', 'f', 2.33),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000002', 'Bezugsflaechenart', 'i', 3),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000002', 'SpezWaermekapazitaet', 'f', 7200.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000002', 'Eta', 'f', 0.774),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000002', 'Verlustkoeff', 'f', 3.85),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000002', 'QuadVerlustkoeff', 'f', 0.016),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000002', 'IamDiffus', 'f', 0.9),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000002', 'Iam50grad', 'f', 0.93),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000002', 'Laenge', 'f', 2.17),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000002', 'Breite', 'f', 1.16),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000002', 'Hoehe', 'f', 0.1);
INSERT INTO Availability VALUES ('3b7e0c52-5e1a-4c0f-9a61-000000000002', 'DEU'), ('3b7e0c52-5e1a-4c0f-9a61-000000000002', 'FRA'), ('3b7e0c52-5e1a-4c0f-9a61-000000000002', 'USA');

-- SB Plan 20
INSERT INTO Product (ID, Repository, CompanyID, Name, ProductType) VALUES ('3b7e0c52-5e1a-4c0f-9a61-000000000003', 'Collector', '6f1d2a10-7c41-4b0e-8f3a-10000000c002', 'SB Plan 20', 'Flachkollektor');
INSERT INTO ProductProperty VALUES
  ('3b7e0c52-5e1a-4c0f-9a61-000000000003', 'TestReport', 'b', 0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000003', 'SolarKeymark', 'b', 1),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000003', 'SRCC', 'b', 0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000003', 'Drainback', 'b', 0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000003', 'Bruttoflaeche', 'f', 2.02),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000003', 'Bezugsflaeche', 'f', 1.86),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000003', 'Bezugsflaechenart', 'i', 2),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000003', 'SpezWaermekapazitaet', 'f', 5900.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000003', 'Eta', 'f', 0.761),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000003', 'Verlustkoeff', 'f', 3.95),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000003', 'QuadVerlustkoeff', 'f', 0.012),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000003', 'IamDiffus', 'f', 0.89),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000003', 'Iam50grad', 'f', 0.92),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000003', 'Laenge', 'f', 2.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000003', 'Breite', 'f', 1.01),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000003', 'Hoehe', 'f', 0.08);
INSERT INTO Availability VALUES ('3b7e0c52-5e1a-4c0f-9a61-000000000003', 'DEU'), ('3b7e0c52-5e1a-4c0f-9a61-000000000003', 'ITA');

-- Aurelia FP-40
INSERT INTO Product (ID, Repository, CompanyID, Name, ProductType) VALUES ('3b7e0c52-5e1a-4c0f-9a61-000000000004', 'Collector', '6f1d2a10-7c41-4b0e-8f3a-10000000c003', 'Aurelia FP-40', 'Flachkollektor');
INSERT INTO ProductProperty VALUES
  ('3b7e0c52-5e1a-4c0f-9a61-000000000004', 'TestReport', 'b', 1),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000004', 'SolarKeymark', 'b', 0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000004', 'SRCC', 'b', 1),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000004', 'Drainback', 'b', 0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000004', 'Bruttoflaeche', 'f', 3.72),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000004', 'Bezugsflaeche', 'f', 3.47),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000004', 'Bezugsflaechenart', 'i', 1),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000004', 'SpezWaermekapazitaet', 'f', 8100.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000004', 'Eta', 'f', 0.738),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000004', 'Verlustkoeff', 'f', 4.12),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000004', 'QuadVerlustkoeff', 'f', 0.011),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000004', 'IamDiffus', 'f', 0.88),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000004', 'Iam50grad', 'f', 0.91),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000004', 'Laenge', 'f', 2.44),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000004', 'Breite', 'f', 1.52),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000004', 'Hoehe', 'f', 0.1);
INSERT INTO Availability VALUES ('3b7e0c52-5e1a-4c0f-9a61-000000000004', 'USA'), ('3b7e0c52-5e1a-4c0f-9a61-000000000004', 'CAN');

-- Aurelia FP-32 DB
INSERT INTO Product (ID, Repository, CompanyID, Name, ProductType) VALUES ('3b7e0c52-5e1a-4c0f-9a61-000000000005', 'Collector', '6f1d2a10-7c41-4b0e-8f3a-10000000c003', 'Aurelia FP-32 DB', 'Flachkollektor');
INSERT INTO ProductProperty VALUES
  ('3b7e0c52-5e1a-4c0f-9a61-000000000005', 'TestReport', 'b', 0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000005', 'SolarKeymark', 'b', 0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000005', 'SRCC', 'b', 1),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000005', 'Drainback', 'b', 1),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000005', 'Bruttoflaeche', 'f', 2.98),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000005', 'Bezugsflaeche', 'f', 2.79),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000005', 'Bezugsflaechenart', 'i', 1),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000005', 'SpezWaermekapazitaet', 'f', 7700.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000005', 'Eta', 'f', 0.721),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000005', 'Verlustkoeff', 'f', 4.3),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000005', 'QuadVerlustkoeff', 'f', 0.013),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000005', 'IamDiffus', 'f', 0.88),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000005', 'Iam50grad', 'f', 0.9),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000005', 'Laenge', 'f', 2.44),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000005', 'Breite', 'f', 1.22),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000005', 'Hoehe', 'f', 0.09);
INSERT INTO Availability VALUES ('3b7e0c52-5e1a-4c0f-9a61-000000000005', 'USA');

-- SB Vakuum 18
INSERT INTO Product (ID, Repository, CompanyID, Name, ProductType) VALUES ('3b7e0c52-5e1a-4c0f-9a61-000000000006', 'Collector', '6f1d2a10-7c41-4b0e-8f3a-10000000c002', 'SB Vakuum 18', 'Roehrenkollektor');
INSERT INTO ProductProperty VALUES
  ('3b7e0c52-5e1a-4c0f-9a61-000000000006', 'TestReport', 'b', 1),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000006', 'SolarKeymark', 'b', 1),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000006', 'SRCC', 'b', 0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000006', 'Drainback', 'b', 0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000006', 'Bruttoflaeche', 'f', 3.02),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000006', 'Bezugsflaeche', 'f', 1.82),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000006', 'Bezugsflaechenart', 'i', 2),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000006', 'SpezWaermekapazitaet', 'f', 9100.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000006', 'Eta', 'f', 0.642),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000006', 'Verlustkoeff', 'f', 0.89),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000006', 'QuadVerlustkoeff', 'f', 0.005),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000006', 'IamDiffus', 'f', 0.95),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000006', 'Laenge', 'f', 2.04),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000006', 'Breite', 'f', 1.48),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000006', 'Hoehe', 'f', 0.15),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000006', 'Iaml0', 'f', 1.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000006', 'Iamq0', 'f', 1.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000006', 'Iaml1', 'f', 1.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000006', 'Iamq1', 'f', 1.005),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000006', 'Iaml2', 'f', 0.998),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000006', 'Iamq2', 'f', 1.012),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000006', 'Iaml3', 'f', 0.995),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000006', 'Iamq3', 'f', 1.022),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000006', 'Iaml4', 'f', 0.99),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000006', 'Iamq4', 'f', 1.036),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000006', 'Iaml5', 'f', 0.983),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000006', 'Iamq5', 'f', 1.054),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000006', 'Iaml6', 'f', 0.974),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000006', 'Iamq6', 'f', 1.078),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000006', 'Iaml7', 'f', 0.962),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000006', 'Iamq7', 'f', 1.108),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000006', 'Iaml8', 'f', 0.946),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000006', 'Iamq8', 'f', 1.143),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000006', 'Iaml9', 'f', 0.925),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000006', 'Iamq9', 'f', 1.176),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000006', 'Iaml10', 'f', 0.897),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000006', 'Iamq10', 'f', 1.198),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000006', 'Iaml11', 'f', 0.861),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000006', 'Iamq11', 'f', 1.196),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000006', 'Iaml12', 'f', 0.813),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000006', 'Iamq12', 'f', 1.152),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000006', 'Iaml13', 'f', 0.748),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000006', 'Iamq13', 'f', 1.05),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000006', 'Iaml14', 'f', 0.661),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000006', 'Iamq14', 'f', 0.882),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000006', 'Iaml15', 'f', 0.543),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000006', 'Iamq15', 'f', 0.66),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000006', 'Iaml16', 'f', 0.385),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000006', 'Iamq16', 'f', 0.41),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000006', 'Iaml17', 'f', 0.18),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000006', 'Iamq17', 'f', 0.17),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000006', 'Iaml18', 'f', 0.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000006', 'Iamq18', 'f', 0.0);
INSERT INTO Availability VALUES ('3b7e0c52-5e1a-4c0f-9a61-000000000006', 'DEU'), ('3b7e0c52-5e1a-4c0f-9a61-000000000006', 'AUT');

-- Aurelia ET-30
INSERT INTO Product (ID, Repository, CompanyID, Name, ProductType) VALUES ('3b7e0c52-5e1a-4c0f-9a61-000000000007', 'Collector', '6f1d2a10-7c41-4b0e-8f3a-10000000c003', 'Aurelia ET-30', 'Roehrenkollektor');
INSERT INTO ProductProperty VALUES
  ('3b7e0c52-5e1a-4c0f-9a61-000000000007', 'TestReport', 'b', 1),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000007', 'SolarKeymark', 'b', 0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000007', 'SRCC', 'b', 1),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000007', 'Drainback', 'b', 0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000007', 'Bruttoflaeche', 'f', 4.6),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000007', 'Bezugsflaeche', 'f', 2.83),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000007', 'Bezugsflaechenart', 'i', 2),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000007', 'SpezWaermekapazitaet', 'f', 9800.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000007', 'Eta', 'f', 0.598),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000007', 'Verlustkoeff', 'f', 1.12),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000007', 'QuadVerlustkoeff', 'f', 0.006),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000007', 'IamDiffus', 'f', 0.96),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000007', 'Laenge', 'f', 2.12),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000007', 'Breite', 'f', 2.17),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000007', 'Hoehe', 'f', 0.16),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000007', 'Iaml0', 'f', 1.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000007', 'Iamq0', 'f', 1.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000007', 'Iaml1', 'f', 1.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000007', 'Iamq1', 'f', 1.004),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000007', 'Iaml2', 'f', 0.997),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000007', 'Iamq2', 'f', 1.01),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000007', 'Iaml3', 'f', 0.993),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000007', 'Iamq3', 'f', 1.019),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000007', 'Iaml4', 'f', 0.987),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000007', 'Iamq4', 'f', 1.031),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000007', 'Iaml5', 'f', 0.979),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000007', 'Iamq5', 'f', 1.047),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000007', 'Iaml6', 'f', 0.968),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000007', 'Iamq6', 'f', 1.066),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000007', 'Iaml7', 'f', 0.953),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000007', 'Iamq7', 'f', 1.09),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000007', 'Iaml8', 'f', 0.934),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000007', 'Iamq8', 'f', 1.117),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000007', 'Iaml9', 'f', 0.91),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000007', 'Iamq9', 'f', 1.142),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000007', 'Iaml10', 'f', 0.878),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000007', 'Iamq10', 'f', 1.158),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000007', 'Iaml11', 'f', 0.837),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000007', 'Iamq11', 'f', 1.151),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000007', 'Iaml12', 'f', 0.783),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000007', 'Iamq12', 'f', 1.104),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000007', 'Iaml13', 'f', 0.712),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000007', 'Iamq13', 'f', 1.005),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000007', 'Iaml14', 'f', 0.619),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000007', 'Iamq14', 'f', 0.849),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000007', 'Iaml15', 'f', 0.5),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000007', 'Iamq15', 'f', 0.64),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000007', 'Iaml16', 'f', 0.352),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000007', 'Iamq16', 'f', 0.4),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000007', 'Iaml17', 'f', 0.17),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000007', 'Iamq17', 'f', 0.16),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000007', 'Iaml18', 'f', 0.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000007', 'Iamq18', 'f', 0.0);
INSERT INTO Availability VALUES ('3b7e0c52-5e1a-4c0f-9a61-000000000007', 'CAN'), ('3b7e0c52-5e1a-4c0f-9a61-000000000007', 'USA');

-- HF Pool Matte
INSERT INTO Product (ID, Repository, CompanyID, Name, ProductType) VALUES ('3b7e0c52-5e1a-4c0f-9a61-000000000008', 'Collector', '6f1d2a10-7c41-4b0e-8f3a-10000000c001', 'HF Pool Matte', 'Absorbermatte');
INSERT INTO ProductProperty VALUES
  ('3b7e0c52-5e1a-4c0f-9a61-000000000008', 'TestReport', 'b', 0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000008', 'SolarKeymark', 'b', 0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000008', 'SRCC', 'b', 0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000008', 'Drainback', 'b', 0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000008', 'Bruttoflaeche', 'f', 5.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000008', 'Bezugsflaeche', 'f', 5.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000008', 'Bezugsflaechenart', 'i', 2),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000008', 'SpezWaermekapazitaet', 'f', 3000.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000008', 'Eta', 'f', 0.85),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000008', 'Verlustkoeff', 'f', 18.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000008', 'QuadVerlustkoeff', 'f', 0.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000008', 'IamDiffus', 'f', 0.95),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000008', 'Iam50grad', 'f', 0.96),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000008', 'Laenge', 'f', 5.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000008', 'Breite', 'f', 1.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000008', 'Hoehe', 'f', 0.01);
INSERT INTO Availability VALUES ('3b7e0c52-5e1a-4c0f-9a61-000000000008', 'DEU'), ('3b7e0c52-5e1a-4c0f-9a61-000000000008', 'ESP');

-- NL Gas Brenn 24
INSERT INTO Product (ID, Repository, CompanyID, Name, ProductType) VALUES ('3b7e0c52-5e1a-4c0f-9a61-000000000021', 'Boiler', '6f1d2a10-7c41-4b0e-8f3a-10000000c004', 'NL Gas Brenn 24', 'Gasbrennwertkessel');
INSERT INTO ProductProperty VALUES
  ('3b7e0c52-5e1a-4c0f-9a61-000000000021', 'Nachheizungstyp', 'i', 5),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000021', 'Modulierungsart', 'i', 1),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000021', 'BrennstoffNr', 'i', 0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000021', 'Nennleistung', 'f', 24000.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000021', 'NennSpreizung', 'f', 20.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000021', 'MaxSpreizung', 'f', 25.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000021', 'MinSpreizung', 'f', 15.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000021', 'LeistungErsteStufe', 'f', 0.5),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000021', 'SpreizungErsteStufe', 'f', 15.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000021', 'NutzungsgradSommer', 'f', 0.86),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000021', 'NutzungsgradSommer_HO', 'f', 0.78),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000021', 'TLowRuecklauf', 'f', 40.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000021', 'THighRuecklauf', 'f', 60.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000021', 'EtaRuecklaufTLow', 'f', 1.04),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000021', 'EtaRuecklaufTLow_HO', 'f', 0.94),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000021', 'EtaRuecklaufTHigh', 'f', 0.96),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000021', 'EtaRuecklaufTHigh_HO', 'f', 0.87),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000021', 'Ruecklaufbeimischung', 'b', 0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000021', 'TMinRuecklauf', 'f', 0.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000021', 'PictureFilename', 's', '');
INSERT INTO Availability VALUES ('3b7e0c52-5e1a-4c0f-9a61-000000000021', 'DEU'), ('3b7e0c52-5e1a-4c0f-9a61-000000000021', 'AUT');

-- NL Oel 30
INSERT INTO Product (ID, Repository, CompanyID, Name, ProductType) VALUES ('3b7e0c52-5e1a-4c0f-9a61-000000000022', 'Boiler', '6f1d2a10-7c41-4b0e-8f3a-10000000c004', 'NL Oel 30', 'Oelkessel');
INSERT INTO ProductProperty VALUES
  ('3b7e0c52-5e1a-4c0f-9a61-000000000022', 'Nachheizungstyp', 'i', 7),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000022', 'Modulierungsart', 'i', 2),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000022', 'BrennstoffNr', 'i', 4),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000022', 'Nennleistung', 'f', 30000.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000022', 'NennSpreizung', 'f', 20.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000022', 'MaxSpreizung', 'f', 25.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000022', 'MinSpreizung', 'f', 15.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000022', 'LeistungErsteStufe', 'f', 0.5),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000022', 'SpreizungErsteStufe', 'f', 15.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000022', 'NutzungsgradSommer', 'f', 0.86),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000022', 'NutzungsgradSommer_HO', 'f', 0.78),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000022', 'TLowRuecklauf', 'f', 40.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000022', 'THighRuecklauf', 'f', 60.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000022', 'EtaRuecklaufTLow', 'f', 1.04),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000022', 'EtaRuecklaufTLow_HO', 'f', 0.94),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000022', 'EtaRuecklaufTHigh', 'f', 0.96),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000022', 'EtaRuecklaufTHigh_HO', 'f', 0.87),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000022', 'Ruecklaufbeimischung', 'b', 0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000022', 'TMinRuecklauf', 'f', 0.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000022', 'PictureFilename', 's', '');
INSERT INTO Availability VALUES ('3b7e0c52-5e1a-4c0f-9a61-000000000022', 'DEU');

-- NL Pellet 15
INSERT INTO Product (ID, Repository, CompanyID, Name, ProductType) VALUES ('3b7e0c52-5e1a-4c0f-9a61-000000000023', 'Boiler', '6f1d2a10-7c41-4b0e-8f3a-10000000c004', 'NL Pellet 15', 'Pelletkessel');
INSERT INTO ProductProperty VALUES
  ('3b7e0c52-5e1a-4c0f-9a61-000000000023', 'Nachheizungstyp', 'i', 12),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000023', 'Modulierungsart', 'i', 3),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000023', 'BrennstoffNr', 'i', 7),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000023', 'Nennleistung', 'f', 15000.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000023', 'NennSpreizung', 'f', 15.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000023', 'MaxSpreizung', 'f', 20.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000023', 'MinSpreizung', 'f', 10.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000023', 'LeistungErsteStufe', 'f', 0.5),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000023', 'SpreizungErsteStufe', 'f', 10.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000023', 'NutzungsgradSommer', 'f', 0.86),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000023', 'NutzungsgradSommer_HO', 'f', 0.78),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000023', 'TLowRuecklauf', 'f', 40.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000023', 'THighRuecklauf', 'f', 60.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000023', 'EtaRuecklaufTLow', 'f', 1.04),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000023', 'EtaRuecklaufTLow_HO', 'f', 0.94),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000023', 'EtaRuecklaufTHigh', 'f', 0.96),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000023', 'EtaRuecklaufTHigh_HO', 'f', 0.87),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000023', 'Ruecklaufbeimischung', 'b', 0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000023', 'TMinRuecklauf', 'f', 0.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000023', 'PictureFilename', 's', '');
INSERT INTO Availability VALUES ('3b7e0c52-5e1a-4c0f-9a61-000000000023', 'DEU'), ('3b7e0c52-5e1a-4c0f-9a61-000000000023', 'AUT'), ('3b7e0c52-5e1a-4c0f-9a61-000000000023', 'ITA');

-- Aurelia Combi 20
INSERT INTO Product (ID, Repository, CompanyID, Name, ProductType) VALUES ('3b7e0c52-5e1a-4c0f-9a61-000000000024', 'Boiler', '6f1d2a10-7c41-4b0e-8f3a-10000000c003', 'Aurelia Combi 20', 'Gastherme');
INSERT INTO ProductProperty VALUES
  ('3b7e0c52-5e1a-4c0f-9a61-000000000024', 'Nachheizungstyp', 'i', 6),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000024', 'Modulierungsart', 'i', 1),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000024', 'BrennstoffNr', 'i', 0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000024', 'Nennleistung', 'f', 20000.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000024', 'NennSpreizung', 'f', 20.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000024', 'MaxSpreizung', 'f', 25.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000024', 'MinSpreizung', 'f', 15.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000024', 'LeistungErsteStufe', 'f', 0.5),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000024', 'SpreizungErsteStufe', 'f', 15.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000024', 'NutzungsgradSommer', 'f', 0.86),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000024', 'NutzungsgradSommer_HO', 'f', 0.78),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000024', 'TLowRuecklauf', 'f', 40.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000024', 'THighRuecklauf', 'f', 60.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000024', 'EtaRuecklaufTLow', 'f', 1.04),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000024', 'EtaRuecklaufTLow_HO', 'f', 0.94),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000024', 'EtaRuecklaufTHigh', 'f', 0.96),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000024', 'EtaRuecklaufTHigh_HO', 'f', 0.87),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000024', 'Ruecklaufbeimischung', 'b', 0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000024', 'TMinRuecklauf', 'f', 0.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000024', 'PictureFilename', 's', '');
INSERT INTO Availability VALUES ('3b7e0c52-5e1a-4c0f-9a61-000000000024', 'USA'), ('3b7e0c52-5e1a-4c0f-9a61-000000000024', 'CAN');

-- NL Durchlauf 18
INSERT INTO Product (ID, Repository, CompanyID, Name, ProductType) VALUES ('3b7e0c52-5e1a-4c0f-9a61-000000000025', 'Boiler', '6f1d2a10-7c41-4b0e-8f3a-10000000c004', 'NL Durchlauf 18', 'Durchlauferhitzer');
INSERT INTO ProductProperty VALUES
  ('3b7e0c52-5e1a-4c0f-9a61-000000000025', 'Nachheizungstyp', 'i', 3),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000025', 'Modulierungsart', 'i', 2),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000025', 'BrennstoffNr', 'i', 0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000025', 'Nennleistung', 'f', 18000.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000025', 'NennSpreizung', 'f', 10.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000025', 'MaxSpreizung', 'f', 15.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000025', 'MinSpreizung', 'f', 5.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000025', 'LeistungErsteStufe', 'f', 0.5),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000025', 'SpreizungErsteStufe', 'f', 5.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000025', 'NutzungsgradSommer', 'f', 0.86),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000025', 'NutzungsgradSommer_HO', 'f', 0.78),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000025', 'TLowRuecklauf', 'f', 40.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000025', 'THighRuecklauf', 'f', 60.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000025', 'EtaRuecklaufTLow', 'f', 1.04),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000025', 'EtaRuecklaufTLow_HO', 'f', 0.94),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000025', 'EtaRuecklaufTHigh', 'f', 0.96),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000025', 'EtaRuecklaufTHigh_HO', 'f', 0.87),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000025', 'Ruecklaufbeimischung', 'b', 0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000025', 'TMinRuecklauf', 'f', 0.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000025', 'PictureFilename', 's', '');
INSERT INTO Availability VALUES ('3b7e0c52-5e1a-4c0f-9a61-000000000025', 'DEU');

-- Air collectors: their flows in m3/s, the flow of a fan of their own in
-- m3/h; "Module" collectors of a product make one unit.
-- VL Air 20
INSERT INTO Product (ID, Repository, CompanyID, Name, ProductType) VALUES ('3b7e0c52-5e1a-4c0f-9a61-000000000031', 'AirCollector', '6f1d2a10-7c41-4b0e-8f3a-10000000c005', 'VL Air 20', 'Verglast');
INSERT INTO ProductProperty VALUES
  ('3b7e0c52-5e1a-4c0f-9a61-000000000031', 'TestReport', 'b', 1),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000031', 'SolarKeymark', 'b', 1),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000031', 'SRCC', 'b', 0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000031', 'Luftkollektorart', 'i', 1),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000031', 'Module', 'i', 1),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000031', 'Laenge', 'f', 2.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000031', 'Breite', 'f', 1.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000031', 'Hoehe', 'f', 0.05),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000031', 'Bruttoflaeche', 'f', 2.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000031', 'Bezugsflaeche', 'f', 1.86),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000031', 'Gewicht', 'f', 32.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000031', 'SpezWaermekapazitaet', 'f', 900.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000031', 'Eta', 'f', 0.78),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000031', 'Verlustkoeff', 'f', 4.9),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000031', 'QuadVerlustkoeff', 'f', 0.021),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000031', 'KorrekturfaktorFuerEta', 'f', 0.85),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000031', 'MaxVolumenstrom', 'f', 0.1),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000031', 'MinVolumenstrom', 'f', 0.0083),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000031', 'IngrierterVentilatorVolumenstrom', 'f', 0.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000031', 'Leckage', 'f', 0.02),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000031', 'IamDiffus', 'f', 0.88),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000031', 'Iam50Grad', 'f', 0.95),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000031', 'Rahmenfarbe', 's', 'RAL 9006'),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000031', 'PictureFilename', 's', '');
INSERT INTO Availability VALUES ('3b7e0c52-5e1a-4c0f-9a61-000000000031', 'DEU'), ('3b7e0c52-5e1a-4c0f-9a61-000000000031', 'AUT'), ('3b7e0c52-5e1a-4c0f-9a61-000000000031', 'CHE');

-- VL Air PV Trio
INSERT INTO Product (ID, Repository, CompanyID, Name, ProductType) VALUES ('3b7e0c52-5e1a-4c0f-9a61-000000000032', 'AirCollector', '6f1d2a10-7c41-4b0e-8f3a-10000000c005', 'VL Air PV Trio', 'VerglastPVBetriebenerVentilator');
INSERT INTO ProductProperty VALUES
  ('3b7e0c52-5e1a-4c0f-9a61-000000000032', 'TestReport', 'b', 1),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000032', 'SolarKeymark', 'b', 0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000032', 'SRCC', 'b', 0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000032', 'Luftkollektorart', 'i', 2),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000032', 'Module', 'i', 3),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000032', 'Laenge', 'f', 2.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000032', 'Breite', 'f', 1.05),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000032', 'Hoehe', 'f', 0.06),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000032', 'Bruttoflaeche', 'f', 2.1),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000032', 'Bezugsflaeche', 'f', 1.95),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000032', 'Gewicht', 'f', 34.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000032', 'SpezWaermekapazitaet', 'f', 900.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000032', 'Eta', 'f', 0.74),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000032', 'Verlustkoeff', 'f', 5.4),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000032', 'QuadVerlustkoeff', 'f', 0.024),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000032', 'KorrekturfaktorFuerEta', 'f', 0.8),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000032', 'MaxVolumenstrom', 'f', 0.125),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000032', 'MinVolumenstrom', 'f', 0.0111),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000032', 'IngrierterVentilatorVolumenstrom', 'f', 0.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000032', 'Leckage', 'f', 0.025),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000032', 'IamDiffus', 'f', 0.87),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000032', 'Iam50Grad', 'f', 0.94),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000032', 'Rahmenfarbe', 's', 'RAL 7016'),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000032', 'PictureFilename', 's', '');
INSERT INTO Availability VALUES ('3b7e0c52-5e1a-4c0f-9a61-000000000032', 'DEU'), ('3b7e0c52-5e1a-4c0f-9a61-000000000032', 'FRA');

-- PA SolarVent 12
INSERT INTO Product (ID, Repository, CompanyID, Name, ProductType) VALUES ('3b7e0c52-5e1a-4c0f-9a61-000000000033', 'AirCollector', '6f1d2a10-7c41-4b0e-8f3a-10000000c006', 'PA SolarVent 12', 'VerglastPVBetriebenerInternerVentilator');
INSERT INTO ProductProperty VALUES
  ('3b7e0c52-5e1a-4c0f-9a61-000000000033', 'TestReport', 'b', 0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000033', 'SolarKeymark', 'b', 0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000033', 'SRCC', 'b', 1),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000033', 'Luftkollektorart', 'i', 3),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000033', 'Module', 'i', 1),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000033', 'Laenge', 'f', 1.95),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000033', 'Breite', 'f', 0.98),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000033', 'Hoehe', 'f', 0.04),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000033', 'Bruttoflaeche', 'f', 1.911),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000033', 'Bezugsflaeche', 'f', 1.76),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000033', 'Gewicht', 'f', 28.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000033', 'SpezWaermekapazitaet', 'f', 880.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000033', 'Eta', 'f', 0.71),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000033', 'Verlustkoeff', 'f', 5.8),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000033', 'QuadVerlustkoeff', 'f', 0.03),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000033', 'KorrekturfaktorFuerEta', 'f', 0.9),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000033', 'MaxVolumenstrom', 'f', 0.0333),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000033', 'MinVolumenstrom', 'f', 0.0042),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000033', 'IngrierterVentilatorVolumenstrom', 'f', 95.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000033', 'Leckage', 'f', 0.03),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000033', 'IamDiffus', 'f', 0.86),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000033', 'Iam50Grad', 'f', 0.93),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000033', 'Rahmenfarbe', 's', 'Schwarz'),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000033', 'PictureFilename', 's', '');
INSERT INTO Availability VALUES ('3b7e0c52-5e1a-4c0f-9a61-000000000033', 'USA'), ('3b7e0c52-5e1a-4c0f-9a61-000000000033', 'CAN');

-- PA Wallrun 3
INSERT INTO Product (ID, Repository, CompanyID, Name, ProductType) VALUES ('3b7e0c52-5e1a-4c0f-9a61-000000000034', 'AirCollector', '6f1d2a10-7c41-4b0e-8f3a-10000000c006', 'PA Wallrun 3', 'VerglastInternerVentilator');
INSERT INTO ProductProperty VALUES
  ('3b7e0c52-5e1a-4c0f-9a61-000000000034', 'TestReport', 'b', 1),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000034', 'SolarKeymark', 'b', 0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000034', 'SRCC', 'b', 1),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000034', 'Luftkollektorart', 'i', 4),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000034', 'Module', 'i', 3),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000034', 'Laenge', 'f', 2.4),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000034', 'Breite', 'f', 1.2),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000034', 'Hoehe', 'f', 0.07),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000034', 'Bruttoflaeche', 'f', 2.88),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000034', 'Bezugsflaeche', 'f', 2.62),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000034', 'Gewicht', 'f', 45.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000034', 'SpezWaermekapazitaet', 'f', 950.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000034', 'Eta', 'f', 0.69),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000034', 'Verlustkoeff', 'f', 6.1),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000034', 'QuadVerlustkoeff', 'f', 0.027),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000034', 'KorrekturfaktorFuerEta', 'f', 0.75),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000034', 'MaxVolumenstrom', 'f', 0.15),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000034', 'MinVolumenstrom', 'f', 0.0139),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000034', 'IngrierterVentilatorVolumenstrom', 'f', 310.0),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000034', 'Leckage', 'f', 0.035),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000034', 'IamDiffus', 'f', 0.85),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000034', 'Iam50Grad', 'f', 0.92),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000034', 'Rahmenfarbe', 's', 'RAL 9005'),
  ('3b7e0c52-5e1a-4c0f-9a61-000000000034', 'PictureFilename', 's', '');
INSERT INTO Availability VALUES ('3b7e0c52-5e1a-4c0f-9a61-000000000034', 'USA'), ('3b7e0c52-5e1a-4c0f-9a61-000000000034', 'CAN'), ('3b7e0c52-5e1a-4c0f-9a61-000000000034', 'DEU');

-- The catalogue of system templates: one row per variant file of the
-- templates folder ("Database/Templates/"), with the services the system
-- supplies (0 or 1), whether it belongs to the pool or the large-system
-- module, and its picture. A system type that ships a template adds its
-- row here.
CREATE TABLE SystemTemplate (
  ID TEXT PRIMARY KEY,
  CompanyID TEXT NOT NULL REFERENCES Company (ID),
  Description TEXT NOT NULL,
  Name TEXT NOT NULL,
  Trinkwarmwasser INTEGER NOT NULL DEFAULT 0,
  Heizung INTEGER NOT NULL DEFAULT 0,
  Schwimmbad INTEGER NOT NULL DEFAULT 0,
  Prozesswaerme INTEGER NOT NULL DEFAULT 0,
  Luftkollektor INTEGER NOT NULL DEFAULT 0,
  Nahwaerme INTEGER NOT NULL DEFAULT 0,
  Pufferspeicher INTEGER NOT NULL DEFAULT 0,
  Kuehlung INTEGER NOT NULL DEFAULT 0,
  Schwimmbadsystem INTEGER NOT NULL DEFAULT 0,
  Grossanlage INTEGER NOT NULL DEFAULT 0,
  PictureFilename TEXT NOT NULL DEFAULT '',
  TemplateFilename TEXT NOT NULL
);
CREATE INDEX SystemTemplateCompany ON SystemTemplate (CompanyID);
CREATE INDEX SystemTemplateName ON SystemTemplate (Name);

-- The templates of the program: the type-A system and one template of each
-- system type with an example, named by the type id the system gives
-- itself (tools/bibliothek makes the files, tools/systemicons their
-- pictures). The standard systems belong to "Standard", a manufacturer's
-- system to its maker.
INSERT INTO Company (ID, Name, Kurzbezeichnung, Webseite) VALUES
  ('6f1d2a10-7c41-4b0e-8f3a-10000000c000', 'Standard', 'Standard', ''),
  ('6f1d2a10-7c41-4b0e-8f3a-10000000c011', 'Corvell', 'Corvell', ''),
  ('6f1d2a10-7c41-4b0e-8f3a-10000000c012', 'Dressel', 'Dressel', ''),
  ('6f1d2a10-7c41-4b0e-8f3a-10000000c013', 'Farnhold', 'Farnhold', ''),
  ('6f1d2a10-7c41-4b0e-8f3a-10000000c014', 'Halvorn', 'Halvorn', ''),
  ('6f1d2a10-7c41-4b0e-8f3a-10000000c015', 'Kemmer', 'Kemmer', ''),
  ('6f1d2a10-7c41-4b0e-8f3a-10000000c016', 'Lindqvist', 'Lindqvist', ''),
  ('6f1d2a10-7c41-4b0e-8f3a-10000000c017', 'Ostrander', 'Ostrander', ''),
  ('6f1d2a10-7c41-4b0e-8f3a-10000000c018', 'Seravon', 'Seravon', ''),
  ('6f1d2a10-7c41-4b0e-8f3a-10000000c019', 'Tavrin', 'Tavrin', '');
INSERT INTO SystemTemplate (ID, CompanyID, Description, Name, Trinkwarmwasser, Heizung, Pufferspeicher,
                            PictureFilename, TemplateFilename) VALUES
  ('5a2c7e31-9d40-4f6b-b1e8-00000000a001', '6f1d2a10-7c41-4b0e-8f3a-10000000c000', 'Warmwasserbereitung', 'A1', 1, 0, 0,
   'WW-System.bmp', 'WW-System.var'),
  ('5a2c7e31-9d40-4f6b-b1e8-00000000a002', '6f1d2a10-7c41-4b0e-8f3a-10000000c000', 'Warmwasserbereitung mit zwei Speichern', 'A2-Alt', 1, 0, 0,
   'WW-System 2 Speicher.bmp', 'WW-System 2 Speicher.var'),
  ('5a2c7e31-9d40-4f6b-b1e8-00000000a003', '6f1d2a10-7c41-4b0e-8f3a-10000000c000', 'Warmwasserbereitung mit zwei Speichern und Solarkreis', 'A2', 1, 0, 0,
   'WW-System 2 Speicher Solarkreis.bmp', 'WW-System 2 Speicher Solarkreis.var'),
  ('5a2c7e31-9d40-4f6b-b1e8-00000000a004', '6f1d2a10-7c41-4b0e-8f3a-10000000c000', 'Warmwasserbereitung mit zwei Speichern und HeizungsunterstuEtzung', 'A4', 1, 1, 0,
   'WW-Hzg-System 2 Speicher.bmp', 'WW-Hzg-System 2 Speicher.var'),
  ('5a2c7e31-9d40-4f6b-b1e8-00000000a005', '6f1d2a10-7c41-4b0e-8f3a-10000000c000', 'Warmwasserbereitung mit direkt befeuertem Speicher', 'A2.2', 1, 0, 0,
   'WW-System direkt befeuert.bmp', 'WW-System direkt befeuert.var'),
  ('5a2c7e31-9d40-4f6b-b1e8-00000000a006', '6f1d2a10-7c41-4b0e-8f3a-10000000c000', 'Warmwasserbereitung mit direkt befeuertem Speicher und externem WaErmeuEbertrager', 'A2.3', 1, 0, 1,
   'WW-System direkt befeuert ext WT.bmp', 'WW-System direkt befeuert ext WT.var'),
  ('5a2c7e31-9d40-4f6b-b1e8-00000000a007', '6f1d2a10-7c41-4b0e-8f3a-10000000c000', 'Warmwasserbereitung mit WohnungsuEbergabestationen', 'A16', 1, 0, 0,
   'WW-System Wohnungsstationen.bmp', 'WW-System Wohnungsstationen.var'),
  ('5a2c7e31-9d40-4f6b-b1e8-00000000a008', '6f1d2a10-7c41-4b0e-8f3a-10000000c000', 'HeizungsunterstuEtzung ohne Warmwasserbereitung', 'A8', 0, 1, 0,
   'Hzg-System.bmp', 'Hzg-System.var'),
  ('5a2c7e31-9d40-4f6b-b1e8-00000000a009', '6f1d2a10-7c41-4b0e-8f3a-10000000c000', 'Warmwasserbereitung mit Thermosiphonanlage', 'A7', 1, 0, 0,
   'WW-System Thermosiphon.bmp', 'WW-System Thermosiphon.var'),
  ('5a2c7e31-9d40-4f6b-b1e8-00000000a010', '6f1d2a10-7c41-4b0e-8f3a-10000000c000', 'Warmwasserbereitung mit Durchlauferhitzer', 'A10', 1, 0, 0,
   'WW-System Durchlauferhitzer.bmp', 'WW-System Durchlauferhitzer.var'),
  ('5a2c7e31-9d40-4f6b-b1e8-00000000a011', '6f1d2a10-7c41-4b0e-8f3a-10000000c000', 'Warmwasserbereitung mit Durchlauferhitzer und Solarkreis', 'A10', 1, 0, 0,
   'WW-System Durchlauferhitzer Solarkreis.bmp', 'WW-System Durchlauferhitzer Solarkreis.var'),
  ('5a2c7e31-9d40-4f6b-b1e8-00000000a012', '6f1d2a10-7c41-4b0e-8f3a-10000000c000', 'Warmwasserbereitung und HeizungsunterstuEtzung uEber WaErmeuEbertrager', 'A3.2', 1, 1, 0,
   'WW-Hzg-System WT.bmp', 'WW-Hzg-System WT.var'),
  ('5a2c7e31-9d40-4f6b-b1e8-00000000a013', '6f1d2a10-7c41-4b0e-8f3a-10000000c000', 'Warmwasserbereitung mit Elektroheizstab', 'A1.2', 1, 0, 0,
   'WW-System Elektroheizstab.bmp', 'WW-System Elektroheizstab.var'),
  ('5a2c7e31-9d40-4f6b-b1e8-00000000a014', '6f1d2a10-7c41-4b0e-8f3a-10000000c000', 'Warmwasserbereitung mit Elektroheizstab und Solarkreis', 'A1.2', 1, 0, 0,
   'WW-System Elektroheizstab Solarkreis.bmp', 'WW-System Elektroheizstab Solarkreis.var'),
  ('5a2c7e31-9d40-4f6b-b1e8-00000000a015', '6f1d2a10-7c41-4b0e-8f3a-10000000c000', 'Pufferspeicher mit Frischwasserstation und HeizungsunterstuEtzung', 'A12', 1, 1, 1,
   'WW-Hzg-System Puffer Frischwasserstation.bmp', 'WW-Hzg-System Puffer Frischwasserstation.var'),
  ('5a2c7e31-9d40-4f6b-b1e8-00000000a016', '6f1d2a10-7c41-4b0e-8f3a-10000000c000', 'Pufferspeicher mit Frischwasserstation, HeizungsunterstuEtzung und Solarkreis', 'A12', 1, 1, 1,
   'WW-Hzg-System Puffer Frischwasserstation Solarkreis.bmp', 'WW-Hzg-System Puffer Frischwasserstation Solarkreis.var'),
  ('5a2c7e31-9d40-4f6b-b1e8-00000000a017', '6f1d2a10-7c41-4b0e-8f3a-10000000c000', 'Pufferspeicher mit Frischwasserstation und Heizung, vom Speicher nachgeheizt', 'A18', 1, 1, 1,
   'WW-Hzg-System Puffer Frischwasserstation A18.bmp', 'WW-Hzg-System Puffer Frischwasserstation A18.var'),
  ('5a2c7e31-9d40-4f6b-b1e8-00000000a018', '6f1d2a10-7c41-4b0e-8f3a-10000000c000', 'Pufferspeicher mit Frischwasserstation und Kesselheizung, Speicher im HeizungsruEcklauf', 'A17', 1, 1, 1,
   'WW-Hzg-System Puffer Frischwasserstation Kesselheizung.bmp', 'WW-Hzg-System Puffer Frischwasserstation Kesselheizung.var'),
  ('5a2c7e31-9d40-4f6b-b1e8-00000000a024', '6f1d2a10-7c41-4b0e-8f3a-10000000c000', 'Pufferspeicher mit Speicherladesystem fuEr das Trinkwasser und HeizungsunterstuEtzung (Systemkatalog A1)', 'A6', 1, 1, 1,
   'WW-Hzg-System Puffer Speicherladesystem.bmp', 'WW-Hzg-System Puffer Speicherladesystem.var'),
  ('5a2c7e31-9d40-4f6b-b1e8-00000000a026', '6f1d2a10-7c41-4b0e-8f3a-10000000c000', 'Pufferspeicher mit dem Kessel im Vorlauf zu Speicherladesystem und Heizkreisen, Trinkwasser und HeizungsunterstuEtzung (Systemkatalog A2)', 'C4', 1, 1, 1,
   'WW-Hzg-System Puffer Kessel im Vorlauf.bmp', 'WW-Hzg-System Puffer Kessel im Vorlauf.var'),
  ('5a2c7e31-9d40-4f6b-b1e8-00000000a040', '6f1d2a10-7c41-4b0e-8f3a-10000000c000', 'Pufferspeicher mit bivalenter Warmwasserbereitung (Systemkatalog B)', 'C2', 1, 0, 1,
   'WW-System Puffer bivalente Speicherladung.bmp', 'WW-System Puffer bivalente Speicherladung.var'),
  ('5a2c7e31-9d40-4f6b-b1e8-00000000a041', '6f1d2a10-7c41-4b0e-8f3a-10000000c000', 'Pufferspeicher mit bivalenter Warmwasserbereitung (Systemkatalog A3)', 'C2_402', 1, 0, 1,
   'WW-System Puffer bivalente Speicherladung A3.bmp', 'WW-System Puffer bivalente Speicherladung A3.var'),
  ('5a2c7e31-9d40-4f6b-b1e8-00000000a028', '6f1d2a10-7c41-4b0e-8f3a-10000000c013', 'Firmensystem Farnhold: Mehrfachanschluss-Speicher mit Warmwasser- und Heizungsstation, Trinkwasser und HeizungsunterstuEtzung', 'Farnhold Typ 1 Hzg', 1, 1, 1,
   'WW-Hzg-System Farnhold Typ 1.bmp', 'WW-Hzg-System Farnhold Typ 1.var'),
  ('5a2c7e31-9d40-4f6b-b1e8-00000000a027', '6f1d2a10-7c41-4b0e-8f3a-10000000c013', 'Firmensystem Farnhold: Mehrfachanschluss-Speicher, Kessel an den Austritten, Trinkwasser und HeizungsunterstuEtzung', 'Farnhold Typ 2 Hzg', 1, 1, 1,
   'WW-Hzg-System Farnhold Typ 2.bmp', 'WW-Hzg-System Farnhold Typ 2.var'),
  ('5a2c7e31-9d40-4f6b-b1e8-00000000a019', '6f1d2a10-7c41-4b0e-8f3a-10000000c000', 'Warmwasserbereitung und HeizungsunterstuEtzung mit Kombispeicher', 'A5-Alt', 1, 1, 0,
   'WW-Hzg-System Kombispeicher.bmp', 'WW-Hzg-System Kombispeicher.var'),
  ('5a2c7e31-9d40-4f6b-b1e8-00000000a020', '6f1d2a10-7c41-4b0e-8f3a-10000000c000', 'Warmwasserbereitung und HeizungsunterstuEtzung mit Kombispeicher und Solarkreis', 'A5', 1, 1, 0,
   'WW-Hzg-System Kombispeicher Solarkreis.bmp', 'WW-Hzg-System Kombispeicher Solarkreis.var'),
  ('5a2c7e31-9d40-4f6b-b1e8-00000000a021', '6f1d2a10-7c41-4b0e-8f3a-10000000c000', 'Warmwasserbereitung und HeizungsunterstuEtzung mit Kombispeicher und Frischwasserstation', 'A11', 1, 1, 0,
   'WW-Hzg-System Kombispeicher Frischwasserstation.bmp', 'WW-Hzg-System Kombispeicher Frischwasserstation.var'),
  ('5a2c7e31-9d40-4f6b-b1e8-00000000a022', '6f1d2a10-7c41-4b0e-8f3a-10000000c000', 'Warmwasserbereitung und HeizungsunterstuEtzung mit Kombipuffer', 'A5.5', 1, 1, 0,
   'WW-Hzg-System Kombipuffer.bmp', 'WW-Hzg-System Kombipuffer.var'),
  ('5a2c7e31-9d40-4f6b-b1e8-00000000a023', '6f1d2a10-7c41-4b0e-8f3a-10000000c000', 'Warmwasserbereitung und HeizungsunterstuEtzung mit Kombipuffer und Solarkreis', 'A5.5', 1, 1, 0,
   'WW-Hzg-System Kombipuffer Solarkreis.bmp', 'WW-Hzg-System Kombipuffer Solarkreis.var'),
  ('5a2c7e31-9d40-4f6b-b1e8-00000000a025', '6f1d2a10-7c41-4b0e-8f3a-10000000c018', 'Herstellersystem Seravon: Low-Flow-Solaranlage mit Pufferspeicher, Schichtenspeicher und HeizungsunterstuEtzung', 'Seravon 1.2', 1, 1, 1,
   'WW-Hzg-System Seravon 1.bmp', 'WW-Hzg-System Seravon 1.var');

-- The process-heat systems supply process heat only.
INSERT INTO SystemTemplate (ID, CompanyID, Description, Name, Trinkwarmwasser, Heizung, Pufferspeicher, Prozesswaerme,
                            PictureFilename, TemplateFilename) VALUES
  ('5a2c7e31-9d40-4f6b-b1e8-00000000b013', '6f1d2a10-7c41-4b0e-8f3a-10000000c000', 'ProzesswaErme mit Pufferspeicher, Kessel am Speicher', 'A13', 0, 0, 1, 1,
   'PW-System Puffer.bmp', 'PW-System Puffer.var'),
  ('5a2c7e31-9d40-4f6b-b1e8-00000000b014', '6f1d2a10-7c41-4b0e-8f3a-10000000c000', 'ProzesswaErme mit Pufferspeicher und nachgeschaltetem Kessel', 'A14', 0, 0, 1, 1,
   'PW-System Puffer Kessel in Reihe.bmp', 'PW-System Puffer Kessel in Reihe.var'),
  ('5a2c7e31-9d40-4f6b-b1e8-00000000b015', '6f1d2a10-7c41-4b0e-8f3a-10000000c000', 'ProzesswaErme mit Speicher und nachgeschaltetem Kessel', 'A14.1', 0, 0, 1, 1,
   'PW-System Speicher Kessel in Reihe.bmp', 'PW-System Speicher Kessel in Reihe.var'),
  ('5a2c7e31-9d40-4f6b-b1e8-00000000b016', '6f1d2a10-7c41-4b0e-8f3a-10000000c000', 'Solare ProzesswaErme ohne Speicher und Nachheizung', 'A15', 0, 0, 0, 1,
   'PW-System ohne Speicher.bmp', 'PW-System ohne Speicher.var');

-- The air systems heat a building with air collectors, the second hot water too.
INSERT INTO SystemTemplate (ID, CompanyID, Description, Name, Trinkwarmwasser, Heizung, Pufferspeicher, Luftkollektor,
                            PictureFilename, TemplateFilename) VALUES
  ('5a2c7e31-9d40-4f6b-b1e8-00000000d001', '6f1d2a10-7c41-4b0e-8f3a-10000000c000', 'Luftkollektoren heizen ein GebaEude, ein Kessel deckt den Rest der Heizung', 'LK', 0, 1, 0, 1,
   'Hzg-System Luftkollektoren.bmp', 'Hzg-System Luftkollektoren.var'),
  ('5a2c7e31-9d40-4f6b-b1e8-00000000d002', '6f1d2a10-7c41-4b0e-8f3a-10000000c000', 'Luftkollektoren heizen ein GebaEude und uEber einen Luft-Wasser-WaErmeuEbertrager das Trinkwasser', 'LK-TWW', 1, 1, 0, 1,
   'WW-Hzg-System Luftkollektoren.bmp', 'WW-Hzg-System Luftkollektoren.var');

-- The pool systems heat a swimming pool only; the template selection lists
-- them while the pool module is enabled.
INSERT INTO SystemTemplate (ID, CompanyID, Description, Name, Trinkwarmwasser, Heizung, Pufferspeicher, Schwimmbad,
                            Schwimmbadsystem, PictureFilename, TemplateFilename) VALUES
  ('5a2c7e31-9d40-4f6b-b1e8-00000000c006', '6f1d2a10-7c41-4b0e-8f3a-10000000c000', 'SchwimmbaderwaErmung, das Schwimmbadwasser durchstroEmt die Absorber', 'B6', 0, 0, 0, 1, 1,
   'SB-System ohne WT.bmp', 'SB-System ohne WT.var'),
  ('5a2c7e31-9d40-4f6b-b1e8-00000000c007', '6f1d2a10-7c41-4b0e-8f3a-10000000c000', 'SchwimmbaderwaErmung uEber WaErmeuEbertrager mit Nachheizung', 'B6.2', 0, 0, 0, 1, 1,
   'SB-System WT Nachheizung.bmp', 'SB-System WT Nachheizung.var');

-- The hot-water and pool systems serve hot water and a pool, B3, B5, B5.5, B17 and B18 also heating; the
-- template selection lists them while the pool module is enabled.
INSERT INTO SystemTemplate (ID, CompanyID, Description, Name, Trinkwarmwasser, Heizung, Pufferspeicher, Schwimmbad,
                            Schwimmbadsystem, PictureFilename, TemplateFilename) VALUES
  ('5a2c7e31-9d40-4f6b-b1e8-00000000c001', '6f1d2a10-7c41-4b0e-8f3a-10000000c000', 'Trinkwarmwasserbereitung mit bivalentem Speicher und SchwimmbaderwaErmung', 'B1', 1, 0, 0, 1, 1,
   'WW-SB-System.bmp', 'WW-SB-System.var'),
  ('5a2c7e31-9d40-4f6b-b1e8-00000000c003', '6f1d2a10-7c41-4b0e-8f3a-10000000c000', 'Trinkwarmwasserbereitung mit bivalentem Speicher, HeizungsunterstuEtzung uEber Pufferspeicher und SchwimmbaderwaErmung', 'B3', 1, 1, 0, 1, 1,
   'WW-Hzg-SB-System.bmp', 'WW-Hzg-SB-System.var'),
  ('5a2c7e31-9d40-4f6b-b1e8-00000000c005', '6f1d2a10-7c41-4b0e-8f3a-10000000c000', 'Trinkwarmwasserbereitung und HeizungsunterstuEtzung mit Kombispeicher und SchwimmbaderwaErmung', 'B5', 1, 1, 0, 1, 1,
   'WW-Hzg-SB-System Kombispeicher.bmp', 'WW-Hzg-SB-System Kombispeicher.var'),
  ('5a2c7e31-9d40-4f6b-b1e8-00000000c008', '6f1d2a10-7c41-4b0e-8f3a-10000000c000', 'Trinkwarmwasserbereitung und HeizungsunterstuEtzung mit Kombipuffer und Solarkreis, der auch das Schwimmbad erwaErmt', 'B5.5', 1, 1, 1, 1, 1,
   'WW-Hzg-SB-System Kombipuffer.bmp', 'WW-Hzg-SB-System Kombipuffer.var'),
  ('5a2c7e31-9d40-4f6b-b1e8-00000000c009', '6f1d2a10-7c41-4b0e-8f3a-10000000c000', 'Trinkwarmwasserbereitung mit Frischwasserstation und HeizungsunterstuEtzung uEber Pufferspeicher und Solarkreis, der auch das Schwimmbad erwaErmt', 'B18', 1, 1, 1, 1, 1,
   'WW-Hzg-SB-System Puffer Frischwasserstation.bmp', 'WW-Hzg-SB-System Puffer Frischwasserstation.var'),
  ('5a2c7e31-9d40-4f6b-b1e8-00000000c00a', '6f1d2a10-7c41-4b0e-8f3a-10000000c000', 'Trinkwarmwasserbereitung mit Frischwasserstation am Kombispeicher, Heizung vom Kessel mit RuEcklaufanhebung uEber den Speicher und Solarkreis, der auch das Schwimmbad erwaErmt', 'B17', 1, 1, 1, 1, 1,
   'WW-Hzg-SB-System Kombispeicher Frischwasserstation.bmp', 'WW-Hzg-SB-System Kombispeicher Frischwasserstation.var');

-- The buffer-store systems with a system controller or with two stores in
-- series, and the catalogue system A1 of the large-system module.
INSERT INTO SystemTemplate (ID, CompanyID, Description, Name, Trinkwarmwasser, Heizung, Pufferspeicher, Grossanlage,
                            PictureFilename, TemplateFilename) VALUES
  ('5a2c7e31-9d40-4f6b-b1e8-00000000a042', '6f1d2a10-7c41-4b0e-8f3a-10000000c011', 'Pufferspeicher mit Systemregelung, Frischwasserstation und HeizungsunterstuEtzung', '', 1, 1, 1, 0,
   'WW-Hzg-System Puffer Systemregelung.bmp', 'WW-Hzg-System Puffer Systemregelung.var'),
  ('5a2c7e31-9d40-4f6b-b1e8-00000000a043', '6f1d2a10-7c41-4b0e-8f3a-10000000c000', 'Solarspeicher und Kesselspeicher in Reihe mit Frischwasserstation und HeizungsunterstuEtzung (drei Anbindungen)', 'C5', 1, 1, 1, 0,
   'WW-Hzg-System Puffer drei Anbindungen.bmp', 'WW-Hzg-System Puffer drei Anbindungen.var'),
  ('5a2c7e31-9d40-4f6b-b1e8-00000000a044', '6f1d2a10-7c41-4b0e-8f3a-10000000c000', 'GroSZanlage: Pufferspeicher mit Speicherladesystem fuEr das Trinkwasser und HeizungsunterstuEtzung (Systemkatalog A1)', 'A6', 1, 1, 1, 1,
   'WW-Hzg-System Puffer Speicherladesystem Grossanlage.bmp', 'WW-Hzg-System Puffer Speicherladesystem Grossanlage.var');

-- The comparison of a building with and without phase-change material in its
-- walls: both buildings are heated.
INSERT INTO SystemTemplate (ID, CompanyID, Description, Name, Heizung, PictureFilename, TemplateFilename) VALUES
  ('5a2c7e31-9d40-4f6b-b1e8-00000000a045', '6f1d2a10-7c41-4b0e-8f3a-10000000c000', 'GebaEude mit PCM in den WaEnden im Vergleich zum ReferenzgebaEude', 'PCM1', 1,
   'Hzg-System PCM-Vergleich.bmp', 'Hzg-System PCM-Vergleich.var');

-- The manufacturers' tested combination-store systems: hot water and heating.
INSERT INTO SystemTemplate (ID, CompanyID, Description, Name, Trinkwarmwasser, Heizung, Pufferspeicher,
                            PictureFilename, TemplateFilename) VALUES
  ('5a2c7e31-9d40-4f6b-b1e8-00000000e001', '6f1d2a10-7c41-4b0e-8f3a-10000000c012', 'Firmensystem Dressel: Kombispeicheranlage fuEr Trinkwasser und HeizungsunterstuEtzung', 'DRE', 1, 1, 0,
   'WW-Hzg-System Kombispeicher Dressel.bmp', 'WW-Hzg-System Kombispeicher Dressel.var'),
  ('5a2c7e31-9d40-4f6b-b1e8-00000000e002', '6f1d2a10-7c41-4b0e-8f3a-10000000c013', 'Firmensystem Farnhold: Kombispeicheranlage fuEr Trinkwasser und HeizungsunterstuEtzung', 'FAR', 1, 1, 0,
   'WW-Hzg-System Kombispeicher Farnhold.bmp', 'WW-Hzg-System Kombispeicher Farnhold.var'),
  ('5a2c7e31-9d40-4f6b-b1e8-00000000e003', '6f1d2a10-7c41-4b0e-8f3a-10000000c015', 'Firmensystem Kemmer: Kombispeicheranlage fuEr Trinkwasser und HeizungsunterstuEtzung', 'KEMM', 1, 1, 0,
   'WW-Hzg-System Kombispeicher Kemmer.bmp', 'WW-Hzg-System Kombispeicher Kemmer.var'),
  ('5a2c7e31-9d40-4f6b-b1e8-00000000e004', '6f1d2a10-7c41-4b0e-8f3a-10000000c016', 'Firmensystem Lindqvist: Kombispeicheranlage fuEr Trinkwasser und HeizungsunterstuEtzung', 'Lqv', 1, 1, 0,
   'WW-Hzg-System Kombispeicher Lindqvist.bmp', 'WW-Hzg-System Kombispeicher Lindqvist.var'),
  ('5a2c7e31-9d40-4f6b-b1e8-00000000e005', '6f1d2a10-7c41-4b0e-8f3a-10000000c017', 'Firmensystem Ostrander: Kombispeicheranlage fuEr Trinkwasser und HeizungsunterstuEtzung', 'OSZ Kombi', 1, 1, 0,
   'WW-Hzg-System Kombispeicher Ostrander.bmp', 'WW-Hzg-System Kombispeicher Ostrander.var'),
  ('5a2c7e31-9d40-4f6b-b1e8-00000000e006', '6f1d2a10-7c41-4b0e-8f3a-10000000c019', 'Firmensystem Tavrin: Kombispeicheranlage fuEr Trinkwasser und HeizungsunterstuEtzung', 'TAV', 1, 1, 0,
   'WW-Hzg-System Kombispeicher Tavrin.bmp', 'WW-Hzg-System Kombispeicher Tavrin.var');

-- Halvorn's systems: the standard types under the manufacturer's name.
INSERT INTO SystemTemplate (ID, CompanyID, Description, Name, Trinkwarmwasser, Heizung, Pufferspeicher,
                            PictureFilename, TemplateFilename) VALUES
  ('5a2c7e31-9d40-4f6b-b1e8-00000000e011', '6f1d2a10-7c41-4b0e-8f3a-10000000c014', 'Halvorn HV A1: Warmwasserbereitung', 'HV A1', 1, 0, 0,
   'WW-System Halvorn HV A1.bmp', 'WW-System Halvorn HV A1.var'),
  ('5a2c7e31-9d40-4f6b-b1e8-00000000e012', '6f1d2a10-7c41-4b0e-8f3a-10000000c014', 'Halvorn HV A2: Warmwasserbereitung mit zwei Speichern', 'HV A2', 1, 0, 0,
   'WW-System Halvorn HV A2.bmp', 'WW-System Halvorn HV A2.var'),
  ('5a2c7e31-9d40-4f6b-b1e8-00000000e013', '6f1d2a10-7c41-4b0e-8f3a-10000000c014', 'Halvorn HV A3: Warmwasserbereitung mit bivalentem Speicher und HeizungsunterstuEtzung uEber Pufferspeicher', 'HV A3', 1, 1, 0,
   'WW-Hzg-System Halvorn HV A3.bmp', 'WW-Hzg-System Halvorn HV A3.var'),
  ('5a2c7e31-9d40-4f6b-b1e8-00000000e014', '6f1d2a10-7c41-4b0e-8f3a-10000000c014', 'Halvorn HV A3.2: Warmwasserbereitung und HeizungsunterstuEtzung uEber WaErmeuEbertrager', 'HV A3.2', 1, 1, 0,
   'WW-Hzg-System Halvorn HV A3 WT.bmp', 'WW-Hzg-System Halvorn HV A3 WT.var'),
  ('5a2c7e31-9d40-4f6b-b1e8-00000000e015', '6f1d2a10-7c41-4b0e-8f3a-10000000c014', 'Halvorn HV A4: Warmwasserbereitung mit zwei Speichern und HeizungsunterstuEtzung', 'HV A4', 1, 1, 0,
   'WW-Hzg-System Halvorn HV A4.bmp', 'WW-Hzg-System Halvorn HV A4.var'),
  ('5a2c7e31-9d40-4f6b-b1e8-00000000e016', '6f1d2a10-7c41-4b0e-8f3a-10000000c014', 'Halvorn HV A5: Warmwasserbereitung und HeizungsunterstuEtzung mit Kombispeicher', 'HV A5', 1, 1, 0,
   'WW-Hzg-System Halvorn HV A5.bmp', 'WW-Hzg-System Halvorn HV A5.var'),
  ('5a2c7e31-9d40-4f6b-b1e8-00000000e017', '6f1d2a10-7c41-4b0e-8f3a-10000000c014', 'Halvorn HV B1: Pufferspeicher mit bivalenter Warmwasserbereitung', 'HV B1', 1, 0, 1,
   'WW-System Halvorn HV B1.bmp', 'WW-System Halvorn HV B1.var');

-- Halvorn's pool systems; the template selection lists them while the pool
-- module is enabled.
INSERT INTO SystemTemplate (ID, CompanyID, Description, Name, Trinkwarmwasser, Heizung, Pufferspeicher, Schwimmbad,
                            Schwimmbadsystem, PictureFilename, TemplateFilename) VALUES
  ('5a2c7e31-9d40-4f6b-b1e8-00000000e018', '6f1d2a10-7c41-4b0e-8f3a-10000000c014', 'Halvorn HV B3: Trinkwarmwasserbereitung und HeizungsunterstuEtzung mit Kombispeicher und SchwimmbaderwaErmung', 'HV B3', 1, 1, 0, 1, 1,
   'WW-Hzg-SB-System Halvorn HV B3.bmp', 'WW-Hzg-SB-System Halvorn HV B3.var'),
  ('5a2c7e31-9d40-4f6b-b1e8-00000000e019', '6f1d2a10-7c41-4b0e-8f3a-10000000c014', 'Halvorn HV Kavelo-1: Trinkwarmwasserbereitung mit bivalentem Speicher und SchwimmbaderwaErmung', 'HV Kavelo-1', 1, 0, 0, 1, 1,
   'WW-SB-System Halvorn HV Kavelo-1.bmp', 'WW-SB-System Halvorn HV Kavelo-1.var'),
  ('5a2c7e31-9d40-4f6b-b1e8-00000000e020', '6f1d2a10-7c41-4b0e-8f3a-10000000c014', 'Halvorn HV Kavelo-2: Trinkwarmwasserbereitung, HeizungsunterstuEtzung uEber Pufferspeicher und SchwimmbaderwaErmung', 'HV Kavelo-2', 1, 1, 0, 1, 1,
   'WW-Hzg-SB-System Halvorn HV Kavelo-2.bmp', 'WW-Hzg-SB-System Halvorn HV Kavelo-2.var');
