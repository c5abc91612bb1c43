#!/usr/bin/env python3
"""Writes the three shipped unit tables of the program from one list of
quantities, so that the tables differ only in the unit chosen per quantity.

Run it from anywhere after changing a quantity; it rewrites
QuelDefaultEinheiten.txt, einheitenSi.txt and einheitenUS.txt beside itself.
Factors are the size of one display unit in the quantity's base unit
(base = shown * factor + offset); the constants below are exact by definition
or taken from NIST SP 811 (2008), appendix B, and the SI brochure (9th ed.).
"""
import os
import sys

BTU = 1055.05585262          # J, International Table Btu (exact)
FT = 0.3048                  # m (exact)
FT2 = FT**2
FT3 = FT**3
GAL = 3.785411784            # l, US liquid gallon (exact)
LB = 0.45359237              # kg (exact)
THERM_US = 1.054804e8        # J, NIST SP 811
PSI = 6894.757293168         # Pa
BTUH = BTU/3600              # W
DF = 5/9                     # K per degree Fahrenheit (difference)

# A quantity: key, caption (a msgid), upper and lower exponent, its unit
# families (each a list of (name, factor[, offset]) from small to large) and
# the unit chosen in the default, the SI and the US table.
Q = []
def q(key, cap, up, lo, families, sel):
    Q.append((key, cap, up, lo, families, sel))

G = []  # groups (pages of the units dialog): (caption, [keys])
def g(cap, keys): G.append((cap, keys))

eJ = [[("J",1),("kJ",1e3),("MJ",1e6),("GJ",1e9)], [("Wh",3600),("kWh",3.6e6),("MWh",3.6e9),("GWh",3.6e12)], [("Btu",BTU),("kBtu",BTU*1e3),("MMBtu",BTU*1e6)]]
q("Eth","Energie (thermisch)",4,0,eJ,("kWh","MJ","kBtu"))
q("Eel","Energie (elektrisch)",4,0,eJ,("kWh","MJ","kWh"))
q("E","Energie (sonstige)",4,0,eJ,("kWh","MJ","kBtu"))
eKWh = [[("kJ",1/3600),("MJ",1/3.6),("GJ",1000/3.6)], [("Wh",1e-3),("kWh",1),("MWh",1e3),("GWh",1e6)], [("kBtu",BTU/3600),("MMBtu",BTU*1e3/3600)], [("therm",THERM_US/3.6e6)]]
q("Ebren","Energie in Bilanzen und Berichten",4,0,eKWh,("kWh","MJ","kBtu"))
q("EbrenGas","Energie von Brennstoffen",4,0,eKWh,("kWh","MJ","therm"))
eFl = [[("Wh/mQUU",1),("kWh/mQUU",1e3),("MWh/mQUU",1e6)], [("kJ/mQUU",1/3.6),("MJ/mQUU",1000/3.6),("GJ/mQUU",1e6/3.6)], [("Btu/sq.ft",BTU/3600/FT2),("kBtu/sq.ft",BTU/3.6/FT2),("MMBtu/sq.ft",BTU*1e3/3.6/FT2)]]
q("E_Flaeche","Energie pro FlaEche",4,0,eFl,("kWh/mQUU","MJ/mQUU","kBtu/sq.ft"))
q("specIrr","Einstrahlung pro FlaEche",4,0,eFl,("kWh/mQUU","MJ/mQUU","kBtu/sq.ft"))
g("Energie",["Eth","Eel","E","Ebren","EbrenGas","E_Flaeche","specIrr"])

pW = [[("W",1),("kW",1e3),("MW",1e6),("GW",1e9)], [("Btu/h",BTUH),("kBtu/h",BTUH*1e3),("MMBtu/h",BTUH*1e6)]]
q("Pth","Leistung (thermisch)",3,0,pW,("kW","kW","Btu/h"))
q("Pel","Leistung (elektrisch)",3,0,pW,("kW","kW","kW"))
q("P","Leistung (sonstige)",3,0,pW,("kW","kW","Btu/h"))
q("W_Flaeche","Leistung pro FlaEche",4,0,[[("W/mQUU",1),("kW/mQUU",1e3)],[("Btu/(h*sq.ft)",BTUH/FT2)]],("W/mQUU","W/mQUU","Btu/(h*sq.ft)"))
q("LeistungProVolumen","Leistung pro Volumen",4,0,[[("W/l",1),("kW/l",1e3)],[("W/gal",1/GAL)]],("W/l","W/l","W/gal"))
g("Leistung",["Pth","Pel","P","W_Flaeche","LeistungProVolumen"])

q("T","Temperatur",6,0,[[("GGGC",1,0)],[("GGGF",DF,-160/9)]],("GGGC","GGGC","GGGF"))
q("DT","Temperaturdifferenz",6,0,[[("K",1)],[("GGGF",DF)]],("K","K","GGGF"))
g("Temperatur",["T","DT"])

q("t","Zeit",2,0,[[("s",1),("min",60),("h",3600),("d",86400),("a",31536000)]],("h","s","h"))
q("F","FlaEche",6,0,[[("mQUU",1)],[("sq.ft",FT2)]],("mQUU","mQUU","sq.ft"))
q("l","LaEnge",3,0,[[("mm",1e-3),("cm",1e-2),("m",1),("km",1e3)],[("in",0.0254),("ft",FT),("mi",1609.344)]],("m","m","ft"))
q("Gr","Winkel",6,0,[[("GGG",1)],[("rad",57.29577951308232)]],("GGG","GGG","GGG"))
q("Speed","Geschwindigkeit",6,0,[[("m/s",1)],[("km/h",1/3.6)],[("ft/s",FT)],[("mph",0.44704)]],("m/s","m/s","mph"))
q("PP","Anteil",6,0,[[("PrCent",0.01)],[("GGG/oo",0.001)],[("-",1)]],("PrCent","PrCent","PrCent"))
q("Gew","Masse",4,0,[[("g",1e-3),("kg",1),("t",1e3)],[("lbs",LB)]],("kg","kg","lbs"))
q("Gew_sp","Masse pro FlaEche",6,-2,[[("kg/mQUU",1)],[("lbs/sq.ft",LB/FT2)]],("kg/mQUU","kg/mQUU","lbs/sq.ft"))
q("Pr","Druck",3,0,[[("mbar",1),("bar",1e3)],[("Pa",1e-2),("kPa",10),("MPa",1e4)],[("psi",PSI/100)]],("bar","kPa","psi"))
q("Z3","Zahl mit drei Nachkommastellen",9,-3,[[("-",1)]],("-","-","-"))
q("Z4","Zahl mit vier Nachkommastellen",9,-4,[[("-",1)]],("-","-","-"))
q("Z5","Zahl mit fuEnf Nachkommastellen",9,-5,[[("-",1)]],("-","-","-"))
g("Allgemein",["t","F","l","Gr","Speed","PP","Gew","Gew_sp","Pr","Z3","Z4","Z5"])

q("Liter","Volumen",4,0,[[("l",1e-3),("mQUUU",1)],[("gal",GAL/1000)],[("cu.ft",FT3)]],("l","mQUUU","gal"))
q("Vpunkt","Volumenstrom",4,0,[[("l/h",1),("mQUUU/h",1e3)],[("l/min",60)],[("l/s",3600)],[("gal/min",GAL*60)]],("l/h","l/h","gal/min"))
q("spezVpunkt","Volumenstrom pro FlaEche",6,-3,[[("(l/h)/mQUU",1)],[("(gal/min)/sq.ft",GAL*60/FT2)]],("(l/h)/mQUU","(l/h)/mQUU","(gal/min)/sq.ft"))
q("VolumenProFlaeche","Volumen pro FlaEche",6,-2,[[("l/mQUU",1)],[("gal/sq.ft",GAL/FT2)]],("l/mQUU","l/mQUU","gal/sq.ft"))
q("Luftstrom","Luftvolumenstrom",6,0,[[("mQUUU/h",1)],[("l/s",3.6)],[("cfm",FT3*60)]],("mQUUU/h","mQUUU/h","cfm"))
q("SpezLuftstrom","Luftvolumenstrom pro FlaEche",6,-2,[[("(mQUUU/h)/mQUU",1)],[("cfm/sq.ft",FT3*60/FT2)]],("(mQUUU/h)/mQUU","(mQUUU/h)/mQUU","cfm/sq.ft"))
q("Luftwechsel","Luftwechsel",6,-2,[[("1/h",1)]],("1/h","1/h","1/h"))
g("Volumen und Durchfluss",["Liter","Vpunkt","spezVpunkt","VolumenProFlaeche","Luftstrom","SpezLuftstrom","Luftwechsel"])

q("spWKap","WaErmekapazitaEt pro FlaEche",4,0,[[("J/(mQUU*K)",1),("kJ/(mQUU*K)",1e3)],[("Btu/(sq.ft*GGGF)",BTU/FT2/DF)]],("kJ/(mQUU*K)","kJ/(mQUU*K)","Btu/(sq.ft*GGGF)"))
q("WKap","Spezifische WaErmekapazitaEt",4,0,[[("J/(kg*K)",1),("kJ/(kg*K)",1e3)],[("Btu/(lb*GGGF)",BTU/LB/DF)]],("kJ/(kg*K)","kJ/(kg*K)","Btu/(lb*GGGF)"))
q("WKoeffl","WaErmedurchgangskoeffizient (linear)",6,-3,[[("W/(mQUU*K)",1)],[("Btu/(h*sq.ft*GGGF)",BTUH/FT2/DF)]],("W/(mQUU*K)","W/(mQUU*K)","Btu/(h*sq.ft*GGGF)"))
q("WKoeffq","WaErmedurchgangskoeffizient (quadratisch)",6,-4,[[("W/(mQUU*K^2)",1)],[("Btu/(h*sq.ft*GGGF^2)",BTUH/FT2/DF**2)]],("W/(mQUU*K^2)","W/(mQUU*K^2)","Btu/(h*sq.ft*GGGF^2)"))
q("Q_Meter","WaErmeverlust pro Meter",6,-3,[[("W/(m*K)",1)],[("Btu/(h*ft*GGGF)",BTUH/FT/DF)]],("W/(m*K)","W/(m*K)","Btu/(h*ft*GGGF)"))
q("spVerK","WaErmeleitfaEhigkeit",6,-3,[[("W/(m*K)",1)],[("Btu/(h*ft*GGGF)",BTUH/FT/DF)]],("W/(m*K)","W/(m*K)","Btu/(h*ft*GGGF)"))
q("spVer","WaErmeverluste",3,-3,[[("W/K",1),("kW/K",1e3)],[("Btu/(h*GGGF)",BTUH/DF)]],("W/K","W/K","Btu/(h*GGGF)"))
q("spez_VerlusteProVolumen","WaErmeverluste pro Volumen",6,-3,[[("(W/K)/mQUUU",1),("(W/K)/l",1e3)],[("(Btu/(h*GGGF))/gal",BTUH/DF/(GAL/1000))]],("(W/K)/mQUUU","(W/K)/mQUUU","(Btu/(h*GGGF))/gal"))
q("Bohrlochwiderstand","Bohrlochwiderstand",6,-3,[[("(m*K)/W",1)],[("(h*ft*GGGF)/Btu",FT*DF/BTUH)]],("(m*K)/W","(m*K)/W","(h*ft*GGGF)/Btu"))
q("WaermeKapErdreich","WaErmekapazitaEt des Erdreichs",3,0,[[("J/(mQUUU*K)",1),("kJ/(mQUUU*K)",1e3),("MJ/(mQUUU*K)",1e6)],[("Btu/(cu.ft*GGGF)",BTU/FT3/DF)]],("MJ/(mQUUU*K)","MJ/(mQUUU*K)","Btu/(cu.ft*GGGF)"))
g("WaErmetechnik",["spWKap","WKap","WKoeffl","WKoeffq","Q_Meter","spVerK","spVer","spez_VerlusteProVolumen","Bohrlochwiderstand","WaermeKapErdreich"])

q("kJPromquuu","Heizwert pro Volumen",4,0,[[("kJ/mQUUU",1),("MJ/mQUUU",1e3)],[("kWh/mQUUU",3600)],[("Btu/cu.ft",BTU/1000/FT3)]],("kWh/mQUUU","MJ/mQUUU","Btu/cu.ft"))
q("kJProkg","Heizwert pro Masse",4,0,[[("kJ/kg",1),("MJ/kg",1e3)],[("kWh/kg",3600)],[("Btu/lb",BTU/1000/LB)]],("kWh/kg","MJ/kg","Btu/lb"))
q("kJProLiter","Heizwert pro Liter",4,0,[[("kJ/l",1),("MJ/l",1e3)],[("kWh/l",3600)],[("Btu/gal",BTU/1000/GAL)]],("kWh/l","MJ/l","Btu/gal"))
q("Co2gProkJ","CO2-Emission pro Energie",4,0,[[("g/kWh",1/3600),("kg/kWh",1/3.6)],[("g/MJ",1e-3),("g/kJ",1)],[("lbs/MMBtu",LB*1000/(BTU*1e3))]],("g/kWh","g/MJ","lbs/MMBtu"))
g("Brennstoffe",["kJPromquuu","kJProkg","kJProLiter","Co2gProkJ"])

# Reciprocal quantities (prices per unit): shown = base / factor, so the
# factor of "per unit" is 1 / (size of the unit in the base unit).
invKWh = [[("MWh",1e-3),("kWh",1)],[("GJ",3.6e6/1e9),("MJ",3.6)],[("MMBtu",3600/(BTU*1e3)),("kBtu",3600/BTU)],[("therm",3.6e6/THERM_US)]]
q("KehrwertEbren","pro Energie in Bilanzen und Berichten",3,-3,invKWh,("kWh","MJ","MMBtu"))
q("KehrwertEbrenGas","pro Energie von Brennstoffen",3,-3,invKWh,("kWh","MJ","therm"))
q("KehrwertEel","pro elektrischer Energie",3,-3,[[("MWh",1/3.6e9),("kWh",1/3.6e6)],[("GJ",1e-9),("MJ",1e-6),("kJ",1e-3),("J",1)],[("MMBtu",1/(BTU*1e6)),("kBtu",1/(BTU*1e3))]],("kWh","MJ","kWh"))
q("KehrwertPel","pro elektrischer Leistung",3,-3,[[("MW",1e-6),("kW",1e-3),("W",1)],[("kBtu/h",1/(BTUH*1e3)),("Btu/h",1/BTUH)]],("kW","kW","kW"))
q("KehrwertF","pro FlaEche",3,-3,[[("mQUU",1)],[("sq.ft",1/FT2)]],("mQUU","mQUU","sq.ft"))
q("KehrwertLiter","pro Liter",3,-3,[[("mQUUU",1),("l",1e3)],[("gal",1000/GAL)]],("l","l","gal"))
q("Kehrwertqm","pro Kubikmeter",3,-3,[[("mQUUU",1)],[("cu.ft",1/FT3)]],("mQUUU","mQUUU","cu.ft"))
q("KehrwertGew","pro Masse",3,-3,[[("t",1e-3),("kg",1)],[("lbs",1/LB)]],("kg","kg","lbs"))
g("inverse Einheiten",["KehrwertEbren","KehrwertEbrenGas","KehrwertEel","KehrwertPel","KehrwertF","KehrwertLiter","Kehrwertqm","KehrwertGew"])

def num(x):
    if x == int(x) and abs(x) < 1e15: return str(int(x))
    r = repr(x)
    if 'e' in r:
        m, e = r.split('e'); return m + 'E' + str(int(e))
    return r

byKey = {x[0]: x for x in Q}
allkeys = [k for _, ks in G for k in ks]
assert sorted(allkeys) == sorted(byKey), set(byKey) ^ set(allkeys)
# A family divider: listed by the units dialog but never chosen; its factor 0
# keeps it from being taken for the base unit.
SEPLINE = "-\t----------\t0\t0"
ordner = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
for idx, fname in enumerate(["QuelDefaultEinheiten.txt", "einheitenSi.txt", "einheitenUS.txt"]):
    out = []
    for cap, keys in G:
        out.append("G\t" + cap)
        for k in keys:
            key, qcap, up, lo, families, sel = byKey[k]
            out.append("F\t%s\t%s\t%d\t%d" % (key, qcap, up, lo))
            names = [u[0] for f in families for u in f]
            assert len(set(names)) == len(names), key
            assert sel[idx] in names, (key, sel[idx])
            base = [u for f in families for u in f if u[1] == 1 and (len(u) < 3 or u[2] == 0)]
            assert len(base) == 1, (key, base)
            for fi, f in enumerate(families):
                if fi > 0: out.append(SEPLINE)
                facs = [u[1] for u in f]
                assert facs == sorted(facs), key
                for u in f:
                    kind = "x" if u[0] == sel[idx] else "e"
                    off = u[2] if len(u) > 2 else 0
                    out.append("%s\t%s\t%s\t%s" % (kind, u[0], num(u[1]), num(off)))
    open(os.path.join(ordner, fname), "w").write("\n".join(out) + "\n")
