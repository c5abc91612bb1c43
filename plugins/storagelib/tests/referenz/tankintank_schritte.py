#!/usr/bin/env python3
"""Steps of the tank-in-tank coupling and of the inner tank's charging,
written from the model's equations on their own (no code of the program is
used). Prints the zones, the outlets and the outer layers after each step
for the cases of tankintank_test.cpp (TheCouplingStepsGiveTheEquationsValues,
OneChargingStepGivesTheEquationsValues).

The store is the test's: 0.5 m3 with an inner tank of 0.04 m3 between the
heights 0.01 and 0.99, zones of 10, 20 and 70 % with boundaries at 0.3 and
0.6, a wall of 3 mm; the outer water is the layered tank (0.46 m3), whose
shares count the outer water below them. Steps of 6 minutes, plain model."""
from math import pi, sqrt, exp, fabs

CP = 4180.0
V, VT, HD = 0.5, 0.04, 1.8
D = (4 * V / (pi * HD)) ** (1 / 3)
A = pi * D * D / 4
H = HD * D
VOUT = V - VT
HKW, H12, H23, HWW = 0.01, 0.3, 0.6, 0.99
V1, V2, V34 = VT * 0.1, VT * 0.2, VT * 0.7
D1 = sqrt(V1 / ((H12 - HKW) * H) / A)
D2 = sqrt(V2 / ((H23 - H12) * H) / A)
D3 = sqrt(V34 / ((HWW - H23) * H) / A)
# Heights and the outer water below them, as shares of the whole volume.
HEIGHTS = [0, HKW, H12, H23, HWW, 1]
VOLUMES = [0, HKW, H12 - V1 / V, H23 - (V1 + V2) / V, HWW - VT / V, 1 - VT / V]
OUTER = VOLUMES[5]
Z1, Z2, Z3, Z4 = (VOLUMES[i] / OUTER for i in (1, 2, 3, 4))
WALL = 0.003


def height_of_share(y):
    """Height of the outer water's share y (piecewise linear in the table)."""
    v = y * OUTER
    if v >= OUTER:
        return 1.0
    if v <= 0:
        return 0.0
    k = 0
    while k < 4 and v > VOLUMES[k + 1]:
        k += 1
    return HEIGHTS[k] + (v - VOLUMES[k]) * (HEIGHTS[k + 1] - HEIGHTS[k]) / (VOLUMES[k + 1] - VOLUMES[k])


def transfer(tz, tl):
    """Free convection on both sides of the wall [W/(m2 K)]."""
    if tz == tl:
        return 0.0
    dt = min(fabs(tz - tl) / 2, 50.0) ** (1 / 3)
    h1 = dt * (3.1 * (tz + 3 * tl) / 4 + 110)
    h2 = dt * (3.1 * (3 * tz + tl) / 4 + 110)
    return 1 / (1 / h1 + 1 / h2 + WALL / 20)


class Store:
    def __init__(self, layers, zones, z):
        self.layers = [list(l) for l in layers]   # [share, temperature], bottom first
        self.t = list(zones)                      # T1..T4
        self.z = z
        self.ta = 15.0
        self.low, self.up = 0.2, 0.3              # pipe coefficients [W/K]
        self.back = False                         # Rueckwaermung
        self.pipe_loss = 0.0

    def couple(self, draw, cold, step=6.0):
        """One pass of the coupling and the draw; returns the outlet."""
        t1, t2, t3, t4 = self.t
        zt = self.t
        z34 = Z3 + (Z4 - Z3) * self.z
        bounds = [Z1, Z2, Z3, z34, Z4]
        wall = [D1, D2, D3, D3]
        ring = [sqrt(D1) * A / 10, (sqrt(D2) - sqrt(D1)) * A / 10 if D2 > D1 else 0,
                (sqrt(D3) - sqrt(D2)) * A / 10 if D3 > D2 else 0, 0]
        # Cut the layers at the boundaries, so that each lies beside one zone
        # (or below or above the inner tank); each piece keeps its bottom and
        # top share.
        pieces = []
        y0 = 0.0
        for s, t in self.layers:
            y = y0 + s
            for b in bounds:
                if y0 < b < y:
                    pieces.append([b - y0, t, y0, b])
                    y0 = b
            pieces.append([y - y0, t, y0, y])
            y0 = y
        upper = [Z2, Z3, z34, Z4]

        def place(mid):
            if mid < Z1:
                return -1
            for k in range(4):
                if mid < upper[k]:
                    return k
            return 4

        heat = [0.0] * 4
        seen = set()
        for piece in pieces:
            s, tl, y0, y = piece
            where = place((y0 + y) / 2)
            first = where not in seen
            seen.add(where)
            out = 0.0
            if where == 4 and first:
                p = (tl - self.ta) * self.up
                self.pipe_loss += p
                q = (tl - t4) * transfer(t4, tl) * sqrt(D3) * A / 10
                if q < 0 and not self.back:
                    q = 0
                heat[3] += q
                out = p + q
            elif 0 <= where <= 3:
                u = height_of_share(y) - height_of_share(y0)
                area = u * H * wall[where] * D * pi
                if first:
                    area += ring[where]
                    if where == 0:
                        p = (tl - self.ta) * self.low
                        self.pipe_loss += p
                        out += p
                q = (tl - zt[where]) * transfer(zt[where], tl) * area
                if q < 0 and (not self.back or where == 3):
                    q = 0
                heat[where] += q
                out += q
            if s > 0 and out != 0:
                piece[1] = tl - out * step * 60 / (VOUT * 1000 * s * CP)
        self.layers = [[s, t] for s, t, _, _ in pieces]
        je = step * 60 / (1000 * CP)
        t1 += heat[0] * je / V1
        t2 += heat[1] * je / V2
        t3 += heat[2] * je / (self.z * V34)
        t4 += heat[3] * je / ((1 - self.z) * V34)
        # The draw.
        m = draw / 1000 * step * 60

        def through(v, tz, ein):
            if m >= v:
                return (v * tz + ein * (m - v)) / m, ein
            return tz, ((v - m) * tz + ein * m) / v

        d1, t1 = through(V1, t1, cold)
        d2, t2 = through(V2, t2, d1)
        z = self.z
        if (1 - z - 0.02) * V34 <= m:
            t3 = t4 = z * t3 + (1 - z) * t4
            z = 0.1
        if (1 - z) * V34 > m:
            outlet = t4
            t3 = (t3 * V34 * z + m * d2) / (m + V34 * z)
            z = (V34 * z + m) / V34
        else:
            t34 = z * t3 + (1 - z) * t4
            outlet, t34 = through(V34, t34, d2)
            t3 = t4 = t34
            z = 0.1
        self.t = [t1, t2, t3, t4]
        self.z = z
        return outlet

    def charge(self, flow, inlet, ka, r, coeff, low, up, step):
        """One step of the exchanger charging the inner tank; returns the
        outlet and the heat [W]."""
        t1, t2, t3, t4 = self.t
        loss = (low + up) * (t1 - self.ta)
        t1 -= step * loss * 60 / (V1 * 1000 * CP)
        c = flow * r
        n = ((inlet - 20) * coeff + 1) * ka / (fabs(c) * CP)
        x = exp(-n * (1 - r))
        e = (1 - x) / (1 - r * x)
        u = (inlet - t1) * e
        outlet = inlet - r * u
        heat = u * c * CP
        th = t1 + u
        v3 = self.z * V34
        if th >= t2:
            q = c * step * 60 / 1000
            t1 = ((V1 - q) * t1 + q * t2) / V1
            if th >= t3:
                t2 = (t2 * (V2 - q) + q * t3) / V2
                t3 = (q * th + t3 * (v3 - q)) / v3
            else:
                t2 = (t2 * (V2 - q) + q * th) / V2
        else:
            t1 += step * heat * 60 / (V1 * 1000 * CP)
        # One upward pass against inversions.
        if t2 < t1:
            t1 = t2 = (V1 * t1 + V2 * t2) / (V1 + V2)
        if t3 < t2:
            t2 = t3 = (V2 * t2 + v3 * t3) / (V2 + v3)
        if t4 < t3:
            t3 = t4 = self.z * t3 + (1 - self.z) * t4
        self.t = [t1, t2, t3, t4]
        return outlet, heat


def show(name, store, outlet):
    print(name)
    print("  outlet %.15g  Z %.15g" % (outlet, store.z))
    print("  zones " + " ".join("%.15g" % t for t in store.t))
    print("  layers " + " ".join("%.15g" % t for _, t in store.layers))


WARM = [[0.3, 40.0], [0.4, 55.0], [0.3, 65.0]]
ZONES = [30.0, 35.0, 45.0, 50.0]

if __name__ == "__main__":
    for name, draws in (("the draw moves Z", (0.02, 0.02, 0.005)), ("the third draw resets Z", (0.02, 0.02, 0.02))):
        s = Store(WARM, ZONES, 0.3)
        for k, draw in enumerate(draws):
            show("%s, step %d (draw %g kg/s)" % (name, k + 1, draw), s, s.couple(draw, 10.0))
        mids, y = [], 0.0
        for x, t in s.layers:
            mids.append("%.15g: %.15g" % (y + x / 2, t))
            y += x
        print("  layers by the middle of their share " + ", ".join(mids))
        print("  pipe loss of the three passes %.15g W" % s.pipe_loss)
    s = Store(WARM, [30.0, 45.0, 55.0, 60.0], 0.3)
    outlet, heat = s.charge(0.03, 50.0, 400.0, 0.99, 0.01, 0.1, 0.1, 1.0)
    print("charging, one minute")
    print("  outlet %.15g  heat %.15g" % (outlet, heat))
    print("  zones " + " ".join("%.15g" % t for t in s.t))
