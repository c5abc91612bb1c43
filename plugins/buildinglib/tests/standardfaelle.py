#!/usr/bin/env python3
"""Reference values of the building cases of ANSI/ASHRAE Standard 140.

standardfaelle_test.cpp takes its literals from this script; it is not part
of the build (python3, no packages). Run it after changing a case document
(daten/fall600.xml, daten/fall900.xml) or the case parameters
(daten/fallparameter.ini):

    python3 plugins/buildinglib/tests/standardfaelle.py

One room of 8 m x 6 m x 2.7 m, 12 m2 of window (U 3.0 W/(m2 K)) in the
south wall, the floor raised over outside air, convective coefficients
2.5 W/(m2 K) inside with a long-wave exchange of 5.2 among the inner
surfaces and the window's inner pane, the combined coefficient 29.3
outside, 0.414 air changes per hour, 200 W of gains.

1. U of every construction: R = 1/(h_c + h_r) + sum(d/lambda) + 1/h_out.
2. Design heating load at 20 degC inside and -12 degC outside: 1.3 x (sum of
   U A dT of the opaque surfaces, the window and the air change).
3. Steady state without sun and heating, 0 degC outside: the air
   temperature where the 200 W of gains leave. Each surface is a node
   joined to the air by h_c A and to the centre of its room-side layer by
   that layer's half, A / (d0/(2 lambda0)); the layer's centre is joined to
   the outside by the rest of the construction's resistance; the surfaces
   and the window pane exchange h_r A with one radiant node; the pane lies
   between the air (h_c A), that node and the outside
   (A / (1/U - 1/(h_c + h_r))). The linear system of air, surfaces, layer
   centres, pane and radiant node is solved here by Gaussian elimination,
   independently of the program's star elimination.
4. For the ideal thermostat of tools/bestest: the power that holds the air
   at 20 degC with -10 degC outside, and at 27 degC with 40 degC outside
   (negative: cooling), in the same network.
"""

H_C, H_R, H_OUT = 2.5, 5.2, 29.3  # [W/(m2 K)]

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
# Opaque areas of floor, walls 1 (south, with the window) to 4, roof [m2].
AREAS = [FLOOR, 21.6 - WINDOW, 16.2, 21.6, 16.2, FLOOR]
AIR_CHANGE = 0.414 / 3600.0  # [1/s]
GAINS = 200.0  # [W]
T_SET, T_DESIGN = 20.0, -12.0  # [degC]


def u_value(layers, h_out):
    return 1.0 / (1.0 / (H_C + H_R) + sum(d / lam for d, lam in layers) + 1.0 / h_out)


def solve(m, rhs):
    n = len(rhs)
    m = [row[:] + [rhs[i]] for i, row in enumerate(m)]
    for c in range(n):
        p = max(range(c, n), key=lambda r: abs(m[r][c]))
        m[c], m[p] = m[p], m[c]
        for r in range(n):
            if r != c:
                f = m[r][c] / m[c][c]
                m[r] = [a - f * b for a, b in zip(m[r], m[c])]
    return [m[i][n] / m[i][i] for i in range(n)]


def steady(c, t_out=0.0, t_air=None):
    # The concrete and slab are split into layers of 25 and 20 mm, as the
    # documents give them; the inner node is the first layer's centre.
    wall, floor = c["wall"], c["floor"]
    if wall[0][0] == 0.100:
        wall = [(0.025, 0.51)] * 4 + wall[1:]
        floor = [(0.020, 1.13)] * 4 + floor[1:]
    layers = [floor, wall, wall, wall, wall, ROOF]
    # Unknowns: air, six surfaces, six layer centres, pane, radiant node;
    # the outside at t_out.
    n = 15
    pane, radiant = 13, 14
    g = [[0.0] * n for _ in range(n)]
    rhs = [0.0] * n

    def link(a, b, k):
        g[a][a] += k
        g[b][b] += k
        g[a][b] -= k
        g[b][a] -= k

    def to_boundary(a, k, t):
        g[a][a] += k
        rhs[a] += k * t

    to_boundary(0, VOLUME * RHO_C_AIR * AIR_CHANGE, t_out)
    rhs[0] += GAINS
    for j in range(6):
        d0, l0 = layers[j][0]
        a = AREAS[j]
        surface, centre = 1 + j, 7 + j
        link(0, surface, H_C * a)
        link(surface, centre, a / (d0 / (2 * l0)))
        rest = d0 / (2 * l0) + sum(d / lam for d, lam in layers[j][1:]) + 1.0 / H_OUT
        to_boundary(centre, a / rest, t_out)
        link(surface, radiant, H_R * a)
    link(pane, 0, H_C * WINDOW)
    link(pane, radiant, H_R * WINDOW)
    to_boundary(pane, WINDOW / (1.0 / U_WINDOW - 1.0 / (H_C + H_R)), t_out)
    if t_air is None:
        return solve(g, rhs)[0]
    # The air held at t_air: the power that holds it is what its row lacks.
    row, rest = g[0][:], rhs[0]
    for i in range(1, n):
        g[i][0], rhs[i] = 0.0, rhs[i] - g[i][0] * t_air
    g[0] = [1.0] + [0.0] * (n - 1)
    rhs[0] = t_air
    t = solve(g, rhs)
    return sum(k * x for k, x in zip(row, t)) - rest


print(f"rho c air = {RHO_C_AIR:.4f} J/(m3 K)")
for case, c in CASES.items():
    u_wall = u_value(c["wall"], H_OUT)
    u_roof = u_value(ROOF, H_OUT)
    u_floor = u_value(c["floor"], H_OUT)
    ventilation = VOLUME * RHO_C_AIR * AIR_CHANGE  # [W/K]
    ua = u_wall * sum(AREAS[1:5]) + u_roof * FLOOR + u_floor * FLOOR + U_WINDOW * WINDOW + ventilation
    design = 1.3 * ua * (T_SET - T_DESIGN)
    print(f"case {case}: U wall {u_wall:.6f}, roof {u_roof:.6f}, floor {u_floor:.6f} W/(m2 K); "
          f"ventilation {ventilation:.6f} W/K; design heating load {design:.4f} W; "
          f"steady air temperature {steady(c):.6f} degC")
    if case == 600:
        print(f"case 600: power holding 20 degC at -10 outside {steady(c, -10.0, 20.0):.4f} W, "
              f"27 degC at 40 outside {steady(c, 40.0, 27.0):.4f} W (the bestest tool's thermostat test)")
