#!/usr/bin/env python3
# Makes the seeds of pictavoarchiv_fuzz in korpus/pictavoarchiv/: the archive
# of a planned roof area 3 as the program exports it (its six files, deflated,
# the roof-area number as comment), once with every file and once without
# the picture before planning, which the target's project holds as a link.
import pathlib
import zipfile

ordner = pathlib.Path(__file__).resolve().parent / "korpus" / "pictavoarchiv"
auftrag = (
    "[Param]\r\nAction=Change\r\nReturnFile=/p/Haus Ost/DachflaEche3.xml\r\n"
    "[Lib0]\r\nTyp=Thermie\r\nLibFile=/p/Haus Ost/LibfileThermie3.ini\r\n"
)
ergebnis = (
    '<?xml version="1.0"?>\n<PROJECT Bezeichnung="Haus">\n  <Ebene Neigung="30\u00b0">\n'
    '    <Polygon ModulID="17" ModulMenge="8" />\n  </Ebene>\n</PROJECT>\n'
)
dateien = {
    "Inifile3.ini": auftrag,
    "LibfileThermie3.ini": "[Modul0]\r\nName=Flach 2.5\r\n",
    "DachflaEche3.fpl": "Planung 3\n" + " ".join(str(i * 7919 % 1000) for i in range(40)),
    "DachflaEche3_vor.jpg": "vorher",
    "DachflaEche3_nach.jpg": "nachher " * 8,
    "DachflaEche3.xml": ergebnis,
}
ordner.mkdir(parents=True, exist_ok=True)
for name, ohne in (("dachflaeche3.pvz", None), ("ohne_vorher.pvz", "DachflaEche3_vor.jpg")):
    with zipfile.ZipFile(ordner / name, "w", zipfile.ZIP_DEFLATED, compresslevel=1) as archiv:
        for datei, inhalt in dateien.items():
            if datei != ohne:
                archiv.writestr(datei, inhalt)
        archiv.comment = b"3"
