#!/usr/bin/env python3
"""Load-settlement points of a shaft tipped in decomposed rock/gravel (type 5),
for DecomposedTip.ClssetHandWorkedPoints in engine/tests/igm_cohesionless_tests.cpp.

Tip layer 10-30 ft (125 pcf, N 40 -> 60, no socket diameter: B = 3 ft) under
sand 0-10 ft (120 pcf), water at 50 ft, Ec 259200 tsf; side resistance of the
last row 200 tons. Run: python3 tools/handcalc/decomposed_settlement.py
"""
import math

PA = 2115.7
PI = 3.1416
NU = 0.4


def case(what, el_top, el_bot, dgh, si=False, N=60.0, walk_depth=30.0, walk_sigv=3000.0):
    B = 3.0
    s = (120 + 120) / 2 * 10 + (125 + 125) / 4 * 20      # mid-layer stress, dry: 2450 psf
    if 2 * B + dgh > walk_depth:
        s = walk_sigv
    Ls = dgh - 0.0                                       # top of the layer above the tip is 0
    if Ls < 0.0001:
        Ls = 30.0
    R = 0.2 * N * PA / s
    qb = 2.1459 * s * R ** 0.8
    r = Ls / B
    if el_bot > 0.001:
        E, rho = el_bot * 2000, (el_top + el_bot) / 2 / el_bot
    else:
        E, rho = 46545.4 * N ** 0.82, 40 / 60
    lam = 2.6 * 2000 * 259200 / E
    zeta = math.log((0.25 + 2.5 * (2.5 * rho * (1 - NU) - 0.25)) * 2 * r)
    muL = 2 * r * math.sqrt(2 / (zeta * lam))
    th = math.tanh(muL)
    K = 4 * (1 + NU) * (1 + 8 * th * r / (2.5 * PI * (1 - NU) * lam * muL)) / \
        (16 / (1 - NU) + 4 * PI * rho * th * r / (zeta * muL))
    Qs = 2000 * 200
    Pt = Qs / (1 - K / (2.5 * (1 - NU) * (1 + NU) * math.cosh(muL)))
    Qult = PI * B * B * qb / 4 + Qs
    Pt = min(Pt, Qult)
    wt = K * Pt / (E * B)
    dw = (1 - NU) * (1 + NU) * (Qult - Pt) / (0.4 * E * B)
    length = (lambda ft: ft / 3.2808) if si else (lambda ft: ft * 12)
    load = (lambda lb: lb / 2000 * 8.896) if si else (lambda lb: lb / 2000)
    print(f"{what}: s {s:.1f}  R {R:.6f}  qb {qb:.1f}  E {E:.0f}  rho {rho:.6f}  lambda {lam:.3f}"
          f"  zeta {zeta:.6f}  muL {muL:.6f}  K {K:.6f}  Pt {Pt:.0f}  wt {wt:.7f}  dw {dw:.7f}")
    print(f"   point 1: {load(Pt / 10):.6g}, {length(wt / 10):.6g};  point 10: {load(Pt):.6g}, {length(wt):.6g};"
          f"  point 14: {load(Qult):.6g}, {length(wt + dw):.6g};  point 15 movement {length(1.2 * (wt + dw)):.6g}")


if __name__ == "__main__":
    case("modulus from the blow count", 0, 0, 22)
    case("SI", 0, 0, 22, si=True)
    case("modulus given", 500, 1000, 22)
    case("embedded length from the layer's bottom", 0, 0, 0)
