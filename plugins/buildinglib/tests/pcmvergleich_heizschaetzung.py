#!/usr/bin/env python3
"""Hand estimate of the reference building's heating in the PCM comparison.

pcmvergleichjahr_test.cpp takes its band from this script; it is not part of
the build (python3, no packages). Run it after changing the bundled building
(programmordner/inputdata.xml), its weather or the calculation parameters
(programmordner/bin/hidpar.bin):

    python3 plugins/buildinglib/tests/pcmvergleich_heizschaetzung.py

The storey of 10 m x 8 m x 2.7 m (programmordner/inputdata.README.md) over
the heating period, days 274 to 120 (1 October to 30 April, 5088 hours), on
the hourly outside temperature and global irradiance of the bundled weather:

1. Heat-loss coefficient from the layers: U by 1/U = 1/h_in + sum(d/lambda)
   + 1/h_out with h_in 7.7 (the convective 2.5 and the long-wave exchange
   5.2 with the other surfaces, which the room air holds near its own
   temperature), h_out 8 and 100 against the ground; the windows
   conduct over their glass share (as the building counts them); the free
   air change 0.000139/s of 216 m3; the floor against the ground held at
   Tground 10 degC.
2. Inside temperature: the heating by power switches on below the set point
   20 degC and off at set point + hysteresis 22 degC, so heated hours (6:00
   to 21:59) stand at 21 degC. In the night setback (22:00 to 5:59) the
   building cools towards the temperature its internal gains hold against
   the outside, with the time constant of its capacity on the room side of
   the insulation: the night's mean falls short of 21 degC by
   (21 - T_eq) (1 - tau/8h (1 - exp(-8h/tau))).
3. Gains: 4 W/m2 internal; the sun through the south and west windows
   (beam and diffuse parts of the global irradiance by the Erbs correlation,
   isotropic sky, ground reflectance 0.2; behind the glass with the window
   transmission 0.9 (1 - (1 - cos theta)^2) of the building's radiation
   list, diffuse at 0.785; times g 0.6 and the glass share 0.7); the sun
   absorbed on the opaque roof and walls (U A alpha I / h_out, alpha 0.8).
   The shading factor 0.5 acts only in rooms above 22 degC, where the sun is
   surplus already: the estimate takes the unshaded sun and lets the
   utilisation factor discount the surplus (with the shading factor on every
   hour above 200 W/m2 the estimate would be 31 kWh/m2).
4. Utilisation month by month, as the monthly method of EN ISO 13790 does:
   gamma = gains / losses, a = 1 + tau / 15 h,
   eta = (1 - gamma^a) / (1 - gamma^(a + 1)); heating = losses - eta gains.
"""

import math
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
WEATHER = os.path.join(HERE, "..", "..", "..", "programmordner", "Database", "wetter", "pvgis",
                       "PVGIS_TMY_45N_8E.wbv")
HOURS = 8760
LAT, LON_EAST, UTC_OFFSET = math.radians(45.0), 8.0, 1  # hours of the file are CET

H_IN, H_OUT, H_GROUND = 2.5 + 5.2, 8.0, 100.0  # [W/(m2 K)]
T_GROUND, T_SET, HYSTERESIS = 10.0, 20.0, 2.0  # [degC], [K]
NIGHT_START, NIGHT_STOP = 22, 6  # [h]
RHO_C_AIR = 1210.8  # [J/(m3 K)] at 20 degC
FLOOR, VOLUME = 80.0, 216.0  # [m2], [m3]
ABSORPTANCE, G_VALUE, GLASS_SHARE, SHADING = 0.8, 0.6, 0.7, 0.5
U_WINDOW = 1.3


def read_weather():
    data = open(WEATHER, "rb").read()
    # The file ends with its hours: four floats each (T, G, wind, humidity).
    values = struct.unpack("<%df" % (4 * HOURS), data[-16 * HOURS:])
    return values[0::4], values[1::4]


def u_value(layers, h_out):
    return 1.0 / (1.0 / H_IN + sum(d / lam for d, lam in layers) + 1.0 / h_out)


U_WALL = u_value([(0.0125, 0.25), (0.022, 0.13), (0.236, 0.04), (0.024, 0.13)], H_OUT)
U_ROOF = u_value([(0.0125, 0.25), (0.022, 0.13), (0.169, 0.04), (0.024, 0.13)], H_OUT)
U_FLOOR = u_value([(0.05, 1.4), (0.087, 0.035), (0.15, 2.3)], H_GROUND)
# Facades (azimuth from south, west positive): gross and window areas [m2].
FACADES = {"S": (0.0, 27.0, 0.4 * 27.0), "W": (90.0, 21.6, 0.3 * 21.6),
           "N": (180.0, 27.0, 0.0), "E": (-90.0, 21.6, 0.0)}
WINDOWS = sum(w for _, _, w in FACADES.values())
OPAQUE = {k: gross - w for k, (_, gross, w) in FACADES.items()}

H_WALLS = U_WALL * sum(OPAQUE.values())
H_ROOF = U_ROOF * FLOOR
H_WINDOWS = U_WINDOW * GLASS_SHARE * WINDOWS
H_AIR = 0.000139 * VOLUME * RHO_C_AIR
H_OUTSIDE = H_WALLS + H_ROOF + H_WINDOWS + H_AIR
H_FLOOR = U_FLOOR * FLOOR
H_TOTAL = H_OUTSIDE + H_FLOOR

# Heat capacity on the room side of the insulation [J/K]: the screed, the
# plasterboard and OSB of the outer walls and the roof, both boards of the
# interior walls (48.6 m2 less two doors of 2 m2), the air.
BOARD, OSB = 0.0125 * 900 * 1000, 0.022 * 650 * 1700  # [J/(m2 K)]
CAPACITY = (FLOOR * 0.05 * 2000 * 1000 + (sum(OPAQUE.values()) + FLOOR) * (BOARD + OSB)
            + (48.6 - 4.0) * 2 * BOARD + VOLUME * RHO_C_AIR)
TAU = CAPACITY / H_TOTAL / 3600.0  # [h]

MONTH_ENDS = [31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365]


def heating_day(day):
    return day >= 274 or day <= 120


def sun(hour):
    """cos of the zenith angle, its sine and the sun's azimuth (from south,
    west positive) at the start of the hour, when the file's irradiance
    stands."""
    day = hour // 24 + 1
    b = 2 * math.pi * (day - 81) / 364
    equation_of_time = 9.87 * math.sin(2 * b) - 7.53 * math.cos(b) - 1.5 * math.sin(b)  # [min]
    solar_time = hour % 24 - UTC_OFFSET + LON_EAST / 15 + equation_of_time / 60
    w = math.radians(15 * (solar_time - 12))
    decl = math.radians(23.45) * math.sin(2 * math.pi * (284 + day) / 365)
    cz = math.sin(LAT) * math.sin(decl) + math.cos(LAT) * math.cos(decl) * math.cos(w)
    sz = math.sqrt(max(0.0, 1 - cz * cz))
    cos_az = (cz * math.sin(LAT) - math.sin(decl)) / (sz * math.cos(LAT))
    return cz, sz, math.copysign(math.acos(max(-1.0, min(1.0, cos_az))), w)


def diffuse_fraction(kt):  # Erbs, Klein and Duffie
    if kt <= 0.22:
        return 1 - 0.09 * kt
    if kt <= 0.8:
        return 0.9511 - 0.1604 * kt + 4.388 * kt ** 2 - 16.638 * kt ** 3 + 12.336 * kt ** 4
    return 0.165


def window_transmission(cos_theta):
    return 0.9 * (1 - (1 - cos_theta) ** 2) if cos_theta > 0 else 0.0


TAU_DIFFUSE = window_transmission(math.sin(math.radians(40)))


def sun_on_facades(hour, g):
    """Incident and behind-glass irradiance per facade [W/m2]."""
    day = hour // 24 + 1
    cz, sz, azimuth = sun(hour)
    extraterrestrial = 1367 * (1 + 0.033 * math.cos(2 * math.pi * day / 365))
    up = cz > 0.05
    diffuse = g * (diffuse_fraction(min(1.0, g / (extraterrestrial * cz))) if up else 1.0)
    beam_horizontal = g - diffuse
    result = {}
    for k, (facade_azimuth, _, _) in FACADES.items():
        cos_theta = max(0.0, sz * math.cos(azimuth - math.radians(facade_azimuth))) if up else 0.0
        beam = beam_horizontal / cz * cos_theta if up else 0.0
        scattered = diffuse / 2 + 0.2 * g / 2
        result[k] = (beam + scattered, beam * window_transmission(cos_theta) + scattered * TAU_DIFFUSE)
    return result


def estimate(shaded):
    t_out, g_hor = read_weather()
    t_day = T_SET + HYSTERESIS / 2
    night_share = 1 - TAU / 8 * (1 - math.exp(-8 / TAU))
    # Per month: losses, internal, windows, opaque [Wh]; degree hours against
    # the outside air and against the ground [Kh].
    months = [[0.0] * 6 for _ in range(12)]
    for hour in range(HOURS):
        day = hour // 24 + 1
        if not heating_day(day):
            continue
        m = next(i for i, end in enumerate(MONTH_ENDS) if day <= end)
        te = t_out[hour]
        t_in = t_day
        if hour % 24 >= NIGHT_START or hour % 24 < NIGHT_STOP:
            t_eq = (H_OUTSIDE * te + H_FLOOR * T_GROUND + 4 * FLOOR) / H_TOTAL
            t_in = t_day - (t_day - t_eq) * night_share
        row = months[m]
        row[0] += H_OUTSIDE * (t_in - te) + H_FLOOR * (t_in - T_GROUND)
        row[1] += 4 * FLOOR
        row[4] += t_in - te
        row[5] += t_in - T_GROUND
        g = g_hor[hour]
        if g <= 0:
            continue
        row[3] += U_ROOF * FLOOR * ABSORPTANCE * g / H_OUT
        for k, (incident, behind) in sun_on_facades(hour, g).items():
            row[3] += U_WALL * OPAQUE[k] * ABSORPTANCE * incident / H_OUT
            shading = SHADING if shaded and incident > 200 else 1.0
            row[2] += FACADES[k][2] * G_VALUE * GLASS_SHARE * shading * behind
    a = 1 + TAU / 15
    totals = [0.0] * 7
    for losses, internal, windows, opaque, outside_hours, ground_hours in months:
        if losses == 0:
            continue
        gains = internal + windows + opaque
        gamma = gains / losses
        eta = (1 - gamma ** a) / (1 - gamma ** (a + 1))
        for i, v in enumerate((losses, internal, windows, opaque, eta * gains, outside_hours, ground_hours)):
            totals[i] += v
    return totals


print(f"U wall {U_WALL:.4f}, roof {U_ROOF:.4f}, floor {U_FLOOR:.4f} W/(m2 K)")
print(f"H walls {H_WALLS:.2f}, roof {H_ROOF:.2f}, windows {H_WINDOWS:.2f}, air {H_AIR:.2f}: "
      f"{H_OUTSIDE:.2f} W/K to the outside air; floor {H_FLOOR:.2f} W/K to the ground")
print(f"capacity {CAPACITY / 1e6:.1f} MJ/K, tau {TAU:.1f} h")
for shaded in (False, True):
    losses, internal, windows, opaque, usable, outside_hours, ground_hours = estimate(shaded)
    heating = losses - usable
    print(f"{'shaded' if shaded else 'unshaded'}: degree hours against the outside air "
          f"{outside_hours / 1000:.1f} kKh, against the ground {ground_hours / 1000:.1f} kKh; losses {losses / 1000:.0f} kWh; gains: internal "
          f"{internal / 1000:.0f}, windows {windows / 1000:.0f}, opaque {opaque / 1000:.0f}, "
          f"usable {usable / 1000:.0f} kWh; heating {heating / 1000:.0f} kWh = "
          f"{heating / 1000 / FLOOR:.1f} kWh/m2")
