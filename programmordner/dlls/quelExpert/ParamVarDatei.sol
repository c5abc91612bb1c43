1	DLG=TKollkreisdlg	KOMP=TKollektorkreis	LABEL=Parameter	TITEL=Anzahl der Kollektoren: 	NAME=nanzahl	MIN=0	MAX=0	TAG=0	Rel_D_P=152	x	 	 	1	1
2	DLG=TKollkreisdlg	KOMP=TKollektorkreis	LABEL=Aufstellung	TITEL=Ausrichtung: 	NAME=nausrichtung	MIN=0	MAX=360	TAG=0	Rel_D_P=relDP: Noch nicht Implementiert	 	 	 	1	1
3	DLG=TKollkreisdlg	KOMP=TKollektorkreis	LABEL=Aufstellung	TITEL=Azimutwinkel: 	NAME=nazimut	MIN=-180	MAX=180	TAG=0	Rel_D_P=8	x	 	 	1	1
4	DLG=TKollkreisdlg	KOMP=TKollektorkreis	LABEL=Aufstellung	TITEL=Aufstellwinkel: 	NAME=nneigung	MIN=0	MAX=90	TAG=0	Rel_D_P=0	x	 	 	1	1
5	DLG=TKollkreisdlg	KOMP=TKollektorkreis	LABEL=Rohrleitungen	TITEL=im GebaEude: 	NAME=nlinnen	MIN=0	MAX=0	TAG=0	Rel_D_P=relDP: Noch nicht Implementiert	x	 	 	1	1
6	DLG=TKollkreisdlg	KOMP=TKollektorkreis	LABEL=Rohrleitungen	TITEL=auSZerhalb: 	NAME=nlaussen	MIN=0	MAX=0	TAG=0	Rel_D_P=48	x	 	 	1	1
7	DLG=TKollkreisdlg	KOMP=TKollektorkreis	LABEL=Rohrleitungen	TITEL=zwischen den Kollektoren: 	NAME=nlzwischen	MIN=0	MAX=0	TAG=0	Rel_D_P=relDP: Noch nicht Implementiert	 	 	 	1	1
8	DLG=TKollkreisdlg	KOMP=TKollektorkreis	LABEL=Rohrleitungen	TITEL=Sammel- leitung:	NAME=ndurchmesser	MIN=0	MAX=0	TAG=0	Rel_D_P=32	 	 	 	1	1
9	DLG=TKollkreisdlg	KOMP=TKollektorkreis	LABEL=Rohrleitungen	TITEL=zwischen den Kollektoren: 	NAME=ndurchmesserzwischen	MIN=0	MAX=0	TAG=0	Rel_D_P=relDP: Noch nicht Implementiert	 	 	 	1	1
10	DLG=TKollkreisdlg	KOMP=TKollektorkreis	LABEL=Rohrleitungen	TITEL=berechnet aus FlieSZgeschwindigkeit: 	NAME=nVpunkt	MIN=0	MAX=0	TAG=0	Rel_D_P=120	 	 	 	1	1
11	DLG=TKollkreisdlg	KOMP=TKollektorkreis	LABEL=DaEmmung	TITEL=im GebaEude: 	NAME=ndinnen	MIN=0	MAX=0	TAG=0	Rel_D_P=relDP: Noch nicht Implementiert	x	 	 	1	1
12	DLG=TKollkreisdlg	KOMP=TKollektorkreis	LABEL=DaEmmung	TITEL=auSZerhalb: 	NAME=ndaussen	MIN=0	MAX=0	TAG=0	Rel_D_P=72	x	 	 	1	1
13	DLG=TKollkreisdlg	KOMP=TKollektorkreis	LABEL=DaEmmung	TITEL=zwischen den Kollektoren: 	NAME=ndzwischen	MIN=0	MAX=0	TAG=0	Rel_D_P=relDP: Noch nicht Implementiert	 	 	 	1	1
14	DLG=TKollkreisdlg	KOMP=TKollektorkreis	LABEL=DaEmmung	TITEL=des jeweiligen  Nenndurchmessers	NAME=ndaemmungproz	MIN=0	MAX=0	TAG=0	Rel_D_P=relDP: Noch nicht Implementiert	 	 	 	1	1
15	DLG=TStdWWSpeicherDlg	KOMP=TWWspbiv	LABEL=Speicher	TITEL=Volumen	NAME=NVolumenfest	MIN=0.1	MAX=10	TAG=0	Rel_D_P=relDP: Noch nicht Implementiert	x	 	 	1	1
16	DLG=TStdWWSpeicherDlg	KOMP=TWWspbiv	LABEL=Speicher	TITEL=Anzahl der Speicher	NAME=Nanzahlspeicher	MIN=0	MAX=0	TAG=0	Rel_D_P=relDP: Noch nicht Implementiert	 	 	 	1	1
17	DLG=TStdWWSpeicherDlg	KOMP=TWWspbiv	LABEL=Speicher	TITEL=HoEhe =	NAME=NHdurchD	MIN=0	MAX=0	TAG=0	Rel_D_P=relDP: Noch nicht Implementiert	x	 	 	1	1
18	DLG=TStdWWSpeicherDlg	KOMP=TWWspbiv	LABEL=Speicher	TITEL=StaErke der DaEmmung	NAME=Ndicke	MIN=0	MAX=0	TAG=0	Rel_D_P=relDP: Noch nicht Implementiert	x	 	 	1	1
19	DLG=TStdWWSpeicherDlg	KOMP=TWWspbiv	LABEL=Speicher	TITEL=eff. WaErmeleitwert	NAME=Nlambda	MIN=0	MAX=0	TAG=0	Rel_D_P=relDP: Noch nicht Implementiert	 	 	 	1	1
20	DLG=TStdWWSpeicherDlg	KOMP=TWWspbiv	LABEL=Nachheizung	TITEL=Leistung	NAME=NBrennerLeistung	MIN=0	MAX=0	TAG=0	Rel_D_P=relDP: Noch nicht Implementiert	 	 	 	1	1
21	DLG=TStdWWSpeicherDlg	KOMP=TWWspbiv	LABEL=Nachheizung	TITEL=EinbauhoEhe	NAME=NBrennerHoehe	MIN=0	MAX=0	TAG=0	Rel_D_P=relDP: Noch nicht Implementiert	 	 	 	1	1
