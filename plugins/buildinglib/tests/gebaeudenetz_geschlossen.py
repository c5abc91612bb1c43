#!/usr/bin/env python3
"""Reference values of the building network's closed-form checks.

gebaeudenetz_geschlossen_test.cpp takes its literals from this script; it is
not part of the build (python3, no packages). Run it after changing a case:

    python3 plugins/buildinglib/tests/gebaeudenetz_geschlossen.py

The cases are one room of 5 m x 4 m x 2.5 m whose constructions are concrete
(lambda 2 W/(m K), rho 2400 kg/m3, c 1000 J/(kg K)), inside surface
coefficient 4 W/(m2 K) on every surface, outside 8 W/(m2 K), one-minute steps.

1. Steady state: all six surfaces (85 m2) outside with one 200 mm layer,
   0.5 air changes per hour, 1000 W of gains, 0 degC outside.
2. Step response: the same room without gains and air change, every node at
   20 degC, 0 degC outside from the first step: room air and the walls form
   two nodes. Explicit recurrence of the network step (Euler forward, as the
   network computes it) and the continuous solution of the same two nodes.
3. Periodic response of one wall to 10 + 10 sin(2 pi t / 24 h) outside with
   the room air held at 20 degC: the heat-transfer matrix of a homogeneous
   layer for a 24 h period (EN ISO 13786) gives the periodic transmittance
   |Y12| and its time shift; the same figures of the lumped layer chains the
   builder makes (ten 20 mm nodes and one 200 mm node), in continuous time
   and for the explicit one-minute step, and a time-stepped run of the chain
   evaluated as the test does (Fourier projection of day ten).
"""

import cmath
import math

LAMBDA, RHO, C = 2.0, 2400.0, 1000.0
H_IN, H_OUT = 4.0, 8.0
DT = 60.0


def rho_c_air():
    """Volumetric heat capacity of air at 20 degC and 101325 Pa [J/(m3 K)]."""
    t = 20.0 + 273.15
    rho = 101325.0 * 0.02897 / (t * 8.314472)
    cp = t * (t * 3.94853e-4 - 0.192536) + 1027.93
    return rho * cp


def steady_state():
    area = 2 * 20.0 + 2 * 12.5 + 2 * 10.0
    d = 0.2
    u = 1.0 / (1.0 / H_IN + d / LAMBDA + 1.0 / H_OUT)
    ua = u * area
    h_air = 0.5 / 3600.0 * 50.0 * rho_c_air()
    t = 1000.0 / (ua + h_air)
    print("steady state: U %.5f W/(m2K), A %.1f m2, UA %.4f W/K, air change %.5f W/K, T %.6f degC"
          % (u, area, ua, h_air, t))


def two_nodes():
    area, d = 85.0, 0.2
    ca = 50.0 * rho_c_air()
    cw = area * d * RHO * C
    gi = area / (1.0 / H_IN + d / 2.0 / LAMBDA)
    go = area / (1.0 / H_OUT + d / 2.0 / LAMBDA)
    print("two nodes: Ca %.3f J/K, Cw %.0f J/K, Gi %.4f W/K, Go %.4f W/K" % (ca, cw, gi, go))

    # Explicit step of the network: both nodes from the committed state.
    ta = tw = 20.0
    explicit = {}
    for k in range(1, 24 * 60 + 1):
        qa = gi * (tw - ta)
        qw = gi * (ta - tw) + go * (0.0 - tw)
        ta, tw = ta + DT * qa / ca, tw + DT * qw / cw
        if k in (60, 24 * 60):
            explicit[k] = ta

    # Continuous: x' = A x, x = (Ta, Tw); eigen-decomposition of the 2x2 A.
    a11, a12 = -gi / ca, gi / ca
    a21, a22 = gi / cw, -(gi + go) / cw
    tr, det = a11 + a22, a11 * a22 - a12 * a21
    disc = math.sqrt(tr * tr / 4.0 - det)
    l1, l2 = tr / 2.0 + disc, tr / 2.0 - disc
    # Ta(t) = p e^{l1 t} + q e^{l2 t}, Ta(0) = 20, Ta'(0) = a11 20 + a12 20.
    ta0, dta0 = 20.0, (a11 + a12) * 20.0
    p = (dta0 - l2 * ta0) / (l1 - l2)
    q = ta0 - p

    def ta_cont(t):
        return p * math.exp(l1 * t) + q * math.exp(l2 * t)

    print("  time constants %.1f s and %.3f h" % (-1.0 / l2, -1.0 / l1 / 3600.0))
    for k, t in ((60, 3600.0), (24 * 60, 86400.0)):
        print("  after %5d s: explicit %.7f degC, continuous %.7f degC" % (t, explicit[k], ta_cont(t)))


def iso13786(d_total, period=86400.0):
    """Periodic transmittance Y12 [W/(m2K)] of a homogeneous layer between
    the surface resistances 1/H_IN and 1/H_OUT."""
    delta = math.sqrt(LAMBDA * period / (math.pi * RHO * C))
    xi = d_total / delta
    k = xi * (1 + 1j)
    z11 = cmath.cosh(k)
    z12 = -d_total / (LAMBDA * k) * cmath.sinh(k)
    z21 = -LAMBDA * k / d_total * cmath.sinh(k)
    z22 = cmath.cosh(k)

    def mul(a, b):
        return ((a[0][0] * b[0][0] + a[0][1] * b[1][0], a[0][0] * b[0][1] + a[0][1] * b[1][1]),
                (a[1][0] * b[0][0] + a[1][1] * b[1][0], a[1][0] * b[0][1] + a[1][1] * b[1][1]))

    surface_in = ((1, -1.0 / H_IN), (0, 1))
    surface_out = ((1, -1.0 / H_OUT), (0, 1))
    z = mul(surface_out, mul(((z11, z12), (z21, z22)), surface_in))
    return -1.0 / z[0][1]


def chain(n, d_total):
    """Capacities [J/(m2K)] and conductances [W/(m2K)] of n equal lumped
    layers as the builder joins them: room air - G[0] - node 0 - ... -
    node n-1 - G[n] - outside."""
    d = d_total / n
    cap = [RHO * C * d] * n
    g = [1.0 / (1.0 / H_IN + d / 2.0 / LAMBDA)]
    g += [1.0 / (d / 2.0 / LAMBDA + d / 2.0 / LAMBDA)] * (n - 1)
    g += [1.0 / (1.0 / H_OUT + d / 2.0 / LAMBDA)]
    return cap, g


def chain_response(n, d_total, s):
    """Flow into the room air per kelvin of outside amplitude for the chain,
    with the operator s on the capacities: (s C + G) theta = g_out theta_out.
    s = i omega is the continuous chain, s = (z - 1)/dt with z = e^{i omega dt}
    the explicit step whose input at step k acts on step k + 1."""
    cap, g = chain(n, d_total)
    # Tridiagonal solve (Thomas) of the complex system.
    diag = [s * cap[k] + g[k] + g[k + 1] for k in range(n)]
    off = [-g[k + 1] for k in range(n - 1)]
    rhs = [0j] * n
    rhs[-1] = g[n] * 1.0
    for k in range(1, n):
        m = off[k - 1] / diag[k - 1]
        diag[k] -= m * off[k - 1]
        rhs[k] -= m * rhs[k - 1]
    theta = [0j] * n
    theta[-1] = rhs[-1] / diag[-1]
    for k in range(n - 2, -1, -1):
        theta[k] = (rhs[k] - off[k] * theta[k + 1]) / diag[k]
    return g[0] * theta[0]


def chain_run(n, d_total, days=10):
    """Time-stepped chain as the network steps it, air at 20 degC: the mean,
    amplitude per kelvin and lag of the flow into the room air over the last
    day, each step's flow paired with the outside temperature of its step."""
    cap, g = chain(n, d_total)
    theta = [20.0] * n
    omega = 2 * math.pi / 86400.0
    steps = days * 1440
    flows = []
    for k in range(steps):
        t_out = 10.0 + 10.0 * math.sin(omega * k * DT)
        temps = [20.0] + theta + [t_out]
        q = [g[j] * (temps[j + 1] - temps[j]) for j in range(n + 1)]  # into node j from j+1
        flows.append(q[0])
        theta = [theta[j] + DT * (q[j + 1] - q[j]) / cap[j] for j in range(n)]
    day = flows[-1440:]
    ts = [(steps - 1440 + k) * DT for k in range(1440)]
    mean = sum(day) / 1440
    a = 2 / 1440 * sum(f * math.sin(omega * t) for f, t in zip(day, ts))
    b = 2 / 1440 * sum(f * math.cos(omega * t) for f, t in zip(day, ts))
    amplitude = math.hypot(a, b) / 10.0
    lag = -math.atan2(b, a) / omega / 3600.0
    return mean, amplitude, lag


def periodic():
    omega = 2 * math.pi / 86400.0
    y = iso13786(0.2)
    u = 1.0 / (1.0 / H_IN + 0.2 / LAMBDA + 1.0 / H_OUT)
    # A lag is the negative phase: the flow follows the outside temperature.
    lag = -cmath.phase(y) / omega / 3600.0
    print("EN ISO 13786, 200 mm: |Y12| %.4f W/(m2K), time shift %.3f h, decrement %.4f, mean flow %.4f W/m2"
          % (abs(y), lag, abs(y) / u, u * (10.0 - 20.0)))
    for n in (10, 1):
        cont = chain_response(n, 0.2, 1j * omega)
        disc = chain_response(n, 0.2, (cmath.exp(1j * omega * DT) - 1) / DT)
        print("  %2d nodes: continuous |Y| %.4f, lag %.3f h; explicit step |Y| %.4f, lag %.3f h"
              % (n, abs(cont), -cmath.phase(cont) / omega / 3600.0,
                 abs(disc), -cmath.phase(disc) / omega / 3600.0))
        mean, amplitude, lag_run = chain_run(n, 0.2)
        print("            run of 10 days, day 10: mean %.4f W/m2, |Y| %.4f, lag %.3f h"
              % (mean, amplitude, lag_run))


if __name__ == "__main__":
    print("rho c air %.4f J/(m3K), air node of 50 m3 %.2f J/K" % (rho_c_air(), 50 * rho_c_air()))
    steady_state()
    two_nodes()
    periodic()
