#!/usr/bin/env python3
"""Reference values of the building cases of ANSI/ASHRAE Standard 140.

standardfaelle_test.cpp takes its literals from this script; it is not part
of the build (python3, no packages). Run it after changing a case document
(daten/fall600.xml, daten/fall900.xml) or the case parameters
(daten/fallparameter.ini):

    python3 plugins/buildinglib/tests/standardfaelle.py

One room of 8 m x 6 m x 2.7 m, 12 m2 of window (U 3.0 W/(m2 K)) in the
south wall, the floor against the ground at 10 degC, combined surface
coefficients 8.29 W/(m2 K) inside and 29.3 outside, 100 against the ground
(the program's value), 0.411 air changes per hour, 200 W of gains.

1. U of every construction: R = 1/h_in + sum(d/lambda) + 1/h_out.
2. Design heating load at 20 degC inside and -12 degC outside: 1.3 x (sum of
   U A dT of the opaque surfaces, the window and the air change; the floor
   against the ground at its 10 degC).
3. Steady state without sun and heating, 0 degC outside: the air temperature
   where the 200 W of gains and the ground's heat leave through the
   envelope.
"""

H_IN, H_OUT, H_GROUND = 8.29, 29.3, 100.0  # [W/(m2 K)]
T_GROUND = 10.0  # [degC]

# Volumetric heat capacity of air at 20 degC and 101,325 Pa [J/(m3 K)].
A = 20.0 + 273.15
RHO_C_AIR = 101325.0 * 0.02897 / (A * 8.314472) * (A * (A * 3.94853e-4 - 0.192536) + 1027.93)

# Layers from the room side: (thickness [m], conductivity [W/(m K)]).
ROOF = [(0.010, 0.16), (0.1118, 0.04), (0.019, 0.14)]
CASES = {
    600: {"wall": [(0.012, 0.16), (0.066, 0.04), (0.009, 0.14)],
          "floor": [(0.025, 0.14), (1.003, 0.04)]},
    900: {"wall": [(0.100, 0.51), (0.0615, 0.04), (0.009, 0.14)],
          "floor": [(0.080, 1.13), (1.007, 0.04)]},
}

FLOOR = 48.0
VOLUME = 8.0 * 6.0 * 2.7
WINDOW, U_WINDOW = 12.0, 3.0
WALLS_NET = 21.6 - WINDOW + 16.2 + 21.6 + 16.2  # opaque wall area [m2]
AIR_CHANGE = 0.411 / 3600.0  # [1/s]
GAINS = 200.0  # [W]
T_SET, T_DESIGN = 20.0, -12.0  # [degC]


def u_value(layers, h_out):
    return 1.0 / (1.0 / H_IN + sum(d / lam for d, lam in layers) + 1.0 / h_out)


print(f"rho c air = {RHO_C_AIR:.4f} J/(m3 K)")
for case, c in CASES.items():
    u_wall = u_value(c["wall"], H_OUT)
    u_roof = u_value(ROOF, H_OUT)
    u_floor = u_value(c["floor"], H_GROUND)
    ventilation = VOLUME * RHO_C_AIR * AIR_CHANGE  # [W/K]
    ua_outside = u_wall * WALLS_NET + u_roof * FLOOR + U_WINDOW * WINDOW + ventilation
    ua_ground = u_floor * FLOOR
    dt = T_SET - T_DESIGN
    design = 1.3 * (ua_outside * dt + ua_ground * (T_SET - T_GROUND))
    t_steady = (GAINS + ua_ground * T_GROUND) / (ua_outside + ua_ground)
    print(f"case {case}: U wall {u_wall:.6f}, roof {u_roof:.6f}, floor {u_floor:.6f} W/(m2 K); "
          f"ventilation {ventilation:.6f} W/K; design heating load {design:.4f} W; "
          f"steady air temperature {t_steady:.6f} degC")
