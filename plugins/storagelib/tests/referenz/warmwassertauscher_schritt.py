#!/usr/bin/env python3
"""One step of the hot-water exchanger WT1 of the layered tank, plain and
refined, written from the model's equations on their own (no code of the
program is used). Prints the outlet and the layers after the step for the
cases of warmwassertauscher_test.cpp (TheWaterLeavesAtTheTemperatureTheEquationsGive).

The tank: 300 litres without losses, the exchanger from height 0 to 1
(so no layer is cut at its ends), kA 1500 W/K per unit of height, cold water
at 10 degC and 0.05 kg/s, a 6-minute step, layers of 0.3, 0.3 and 0.4 at
25, 45 and 60 degC."""
from math import exp, fabs

CP = 4180.0
V = 0.3          # [m3]
STEP = 6.0       # [min]
KA = 1500.0      # [W/K]
INLET = 10.0     # [degC]
FLOW = 0.05      # [kg/s]
LAYERS = [[0.3, 25.0], [0.3, 45.0], [0.4, 60.0]]


def counterflow(n, w):
    if w == 1.0:
        return n / (n + 1)
    x = exp(-n * (1 - w))
    return (1 - x) / (1 - w * x)


def plain(layers, convection=0.2):
    """Without the refined model; the layers are changed in place."""
    k = len(layers) - 1
    w = fabs(layers[k][1] - INLET) * ((1.0 - 0.0) * V * 1000 / 3600) / 70 * convection / FLOW
    w = min(max(w, 0.1), 2.0)
    a = KA / (FLOW * w * CP)
    tf = INLET
    j = 0
    while j <= k:
        s, t = layers[j]
        if s <= 1e-10:
            j += 1
            continue
        if fabs(tf - t) > 5 and s > 0.1:
            layers[j][0] = s / 2
            layers.insert(j + 1, [s / 2, t])
            k += 1
            continue
        n = s * a
        if w == 1:
            e = n / (n + 1)
        elif n > 100:
            e = 1.0 if w < 1 else 1 / w
        else:
            e = counterflow(n, w)
        g = 1.0 if tf < t else -1.0
        dt = fabs(tf - t) * e
        q = FLOW * CP * dt * w
        dtl = STEP * q * 60 / (V * 1000 * s * CP)
        if fabs(t - tf) < dtl:
            dtl = fabs(t - tf)
            q = V * 1000 * s * CP * dtl / (STEP * 60)
            dt = q / (FLOW * CP * w)
        tf += dt * w * g
        layers[j][1] = t - g * dtl
        j += 1
    return tf


def refined(layers, r, flow_exp, temp_exp, b1, b2, f1, f2, f3):
    """With the refined model; the layers are changed in place."""
    k = len(layers) - 1
    m = FLOW * 60 * STEP
    tf = INLET
    y = 0.0

    def units(t, f):
        return KA * FLOW ** flow_exp * fabs(t) ** temp_exp / (FLOW * r * CP) * f

    u = units(layers[0][1], f1)
    zone2 = zone3 = False
    j = 0
    while j <= k:
        s, t = layers[j]
        if s <= 1e-10:
            y += s
            j += 1
            continue
        if fabs(tf - t) > 3 and s > 0.05:
            layers[j][0] = s / 2
            layers.insert(j + 1, [s / 2, t])
            k += 1
            continue
        if not zone2 and y > b1:
            zone2 = True
            u = units(t, f2)
        if not zone3 and y > b2:
            zone3 = True
            u = units(t, f3)
        e = counterflow(s * u, r)
        ml = V * 1000 * s
        if ml >= m:
            dtf = (t - tf) * e
            dt = -dtf * m / ml
        else:
            dt = (tf - t) * e
            dtf = -dt * ml / m
        layers[j][1] = t + dt
        tf += dtf
        y += s
        j += 1
    return tf


def show(name, tf, layers):
    print(name)
    print("  outlet %.15g" % tf)
    for s, t in layers:
        print("  layer %.15g %.15g" % (s, t))


if __name__ == "__main__":
    layers = [list(x) for x in LAYERS]
    show("plain", plain(layers), layers)
    layers = [list(x) for x in LAYERS]
    show("refined, flow exponent 0.2, temperature exponent 0.3",
         refined(layers, 0.99, 0.2, 0.3, 0.32, 0.62, 0.4, 0.2, 0.4), layers)
