#!/usr/bin/env python3
"""The double glazing of the building cases, angle by angle.

fallverglasung.cpp takes its table from this script; it is not part of the
build (python3, no packages):

    python3 tools/bestest/fallverglasung.py

The glazing of the Standard's 2020 edition: two panes of 3.048 mm clear
glass with a solar transmittance of 0.834 and a reflectance of 0.075 each
at normal incidence, 12 mm of air between them, infrared emissivity 0.84;
the combined surface coefficients 8.29 W/(m2 K) inside and 21.0 outside.

1. One pane at the angle of incidence theta: the Fresnel reflectance of
   each face for both polarisations (refractive index 1.52, which gives the
   pane's reflectance of 0.075) and the absorption exp(-K d / cos theta_t)
   on the refracted path, K so that the pane passes 0.834 at normal
   incidence; the reflections between the faces summed.
2. Two panes: transmittance tau = T^2 / (1 - R^2), the absorptances of the
   outer pane A (1 + T R / (1 - R^2)) and of the inner one A T / (1 - R^2),
   each polarisation on its own, then averaged.
3. Solar heat gain coefficient SHGC = tau + N1 A1 + N2 A2, where N is the
   share of a pane's absorbed heat that flows inward: the resistance
   outside it over the resistance air to air, with the film coefficients
   above and the gap's conductance. The gap conducts k / s with still air
   (k 0.0250 W/(m K)) and radiates 4 sigma Tm^3 / (2/eps - 1) at 10 degC;
   with the earlier edition's glazing (3.175 mm panes of 0.86156 and
   0.07846, 13 mm of air, emissivity 0.9) the same sum gives 6.136 W/(m2 K)
   where that edition states 6.297, so the gap's conductance is scaled by
   their ratio; the earlier glazing then gives its stated SHGC 0.789 and
   transmittance 0.747, which checks the method.
4. Diffuse light: the hemispherical mean, 2 int f cos theta sin theta.
The table gives, every 10 degrees and for diffuse light, SHGC(theta) /
SHGC(0), the heat gain, and tau(theta) / SHGC(0), the part of it that
passes the panes directly; the case documents' g is SHGC(0) / 0.9 (the
window law's transmission at normal incidence is 0.9 g).
"""

import math

SIGMA = 5.670374e-8
H_IN, H_OUT = 8.29, 21.0  # [W/(m2 K)]


def pane(n, kd, theta):
    """Transmittance and reflectance of a pane per polarisation."""
    c = math.cos(theta)
    ct = math.cos(math.asin(math.sin(theta) / n))
    a = math.exp(-kd / ct)
    result = []
    for r in (((c - n * ct) / (c + n * ct)) ** 2, ((ct - n * c) / (ct + n * c)) ** 2):
        den = 1 - r * r * a * a
        result.append(((1 - r) ** 2 * a / den, r + (1 - r) ** 2 * r * a * a / den))
    return result


def glazing(n, kd, h_gap, theta):
    rt = 1 / H_IN + 1 / h_gap + 1 / H_OUT
    n1, n2 = (1 / H_OUT) / rt, (1 / H_OUT + 1 / h_gap) / rt
    tau = shgc = 0.0
    for t, r in pane(n, kd, theta):
        a = 1 - t - r
        double = t * t / (1 - r * r)
        tau += double / 2
        shgc += (double + n1 * a * (1 + t * r / (1 - r * r)) + n2 * a * t / (1 - r * r)) / 2
    return tau, shgc, 1 / rt


def absorption(n, thickness, t_normal):
    lo, hi = 0.0, 1.0
    for _ in range(100):
        mid = (lo + hi) / 2
        t = sum(x for x, _ in pane(n, mid * thickness, 1e-9)) / 2
        lo, hi = (mid, hi) if t > t_normal else (lo, mid)
    return lo * thickness


def refractive_index(thickness, t_normal, r_normal):
    lo, hi = 1.3, 1.8
    for _ in range(100):
        mid = (lo + hi) / 2
        r = sum(x for _, x in pane(mid, absorption(mid, thickness, t_normal), 1e-9)) / 2
        lo, hi = (mid, hi) if r < r_normal else (lo, mid)
    return lo


def gap(spacing, emissivity):
    tm = 283.15
    return 0.0250 / spacing + 4 * SIGMA * tm ** 3 / (2 / emissivity - 1)


SCALE = 6.297 / gap(0.013, 0.9)

n_old = 1.526
kd_old = absorption(n_old, 3.175, 0.86156)
tau, shgc, u = glazing(n_old, kd_old, 6.297, 1e-9)
print(f"earlier glazing: tau {tau:.4f}, SHGC {shgc:.4f}, U {u:.3f} W/(m2 K)")

n = refractive_index(3.048, 0.834, 0.075)
kd = absorption(n, 3.048, 0.834)
h_gap = SCALE * gap(0.012, 0.84)
tau0, shgc0, u = glazing(n, kd, h_gap, 1e-9)
print(f"2020 glazing: n {n:.4f}, K {kd / 3.048 * 1000:.2f} 1/m, gap {h_gap:.3f} W/(m2 K); "
      f"tau {tau0:.4f}, SHGC {shgc0:.4f} (g {shgc0 / 0.9 * 100:.2f} %), U {u:.3f} W/(m2 K)")
for deg in range(0, 90, 10):
    t, s, _ = glazing(n, kd, h_gap, math.radians(deg) if deg else 1e-9)
    print(f"  {deg:2d} deg: SHGC / SHGC(0) {s / shgc0:.4f}, tau / SHGC(0) {t / shgc0:.4f}")
steps = 4000
st = ss = 0.0
for i in range(steps):
    th = (i + 0.5) / steps * math.pi / 2
    t, s, _ = glazing(n, kd, h_gap, th)
    w = math.sin(2 * th) * math.pi / 2 / steps
    st += t * w
    ss += s * w
print(f"  diffuse: SHGC / SHGC(0) {ss / shgc0:.4f}, tau / SHGC(0) {st / shgc0:.4f}")
