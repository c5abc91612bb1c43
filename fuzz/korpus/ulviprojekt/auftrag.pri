[PROJEKTDATEN]
STR|Am Hang 3
PLZ|12345
ORT|Sonnfeld
TEL|0123
FAX|0124
EMAIL|bau@x.de
[FIRMENADRESSE]
NAME|Solar GmbH
STR|Weg 1
PLZ|54321
ORT|Lichtdorf
TEL|0987
FAX|0986
EMAIL|a|b@y.de
ohne Trenner
