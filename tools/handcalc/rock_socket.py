#!/usr/bin/env python3
"""Rock-socket load-settlement worked by hand for the tests of
engine/tests/rocksocket_tests.cpp (strong rock, types 4 and 7): the shafts of
the curve tests and the whole runs.

Double precision throughout; the engine works in single precision, so its
printed values may differ from these in the last printed digit at most.
Run: python3 tools/handcalc/rock_socket.py
"""
import math

PI_GEOMETRY = 3.142        # pi as the shaft geometry and the walk take it
QUARTER_PI = 0.7854


def strong_rock_side(qu_rock_psf, qu_concrete_psf):
    """Unit side resistance (tsf) of strong rock: the smaller strength decides."""
    qu = min(qu_rock_psf, qu_concrete_psf)
    if qu <= 40320.0:                       # 280 lb/sq in
        return 0.15 * qu / 2000.0
    return 2.5 * 144.0 * math.sqrt(qu / 144.0) / 2000.0


def strong_rock_base(qu_psf, spacing, opening, socket):
    """Base resistance (tons) of a strong-rock step."""
    ksp = (3.0 + spacing / socket) / (10.0 * math.sqrt(1.0 + 300.0 * opening / spacing))
    return 3.0 * (qu_psf / 2000.0) * ksp * socket ** 2 * QUARTER_PI


def interp(xs, ys, x):
    if x <= xs[0]:
        return ys[0]
    for i in range(1, len(xs)):
        if x <= xs[i]:
            return ys[i - 1] + (x - xs[i - 1]) * (ys[i] - ys[i - 1]) / (xs[i] - xs[i - 1])
    return ys[-1]


RQD = [0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 95, 100]
EM_EI = [0.1, 0.105, 0.11, 0.12, 0.13, 0.14, 0.17, 0.2, 0.47, 0.73, 0.85, 1.0]
SLENDER = [0, 1, 2, 4, 5, 6, 8, 10, 12, 20]
CURVE10 = [1.1, 0.5, 0.44, 0.395, 0.385, 0.375, 0.373, 0.37, 0.367, 0.365]
CURVES = {10: CURVE10,
          50: [1.1, 0.45, 0.35, 0.28, 0.26, 0.24, 0.23, 0.215, 0.205, 0.2],
          100: [1.1, 0.43, 0.34, 0.255, 0.235, 0.21, 0.19, 0.18, 0.16, 0.155],
          5000: [1.1, 0.4, 0.33, 0.23, 0.21, 0.19, 0.16, 0.13, 0.11, 0.085]}
SAND_A = [0, 0.22, 0.4, 0.54, 0.67, 0.74, 0.82, 0.87, 0.9, 0.92, 0.93, 0.93, 0.93, 0.93, 0.92,
          0.92, 0.92, 0.91, 0.91, 0.9, 0.9]
SAND_B = [0, 0.45, 0.76, 0.9, 0.95, 0.98] + [1.0] * 15
CLAY_A = [0, 0.29, 0.52, 0.7, 0.78, 0.84, 0.87, 0.89, 0.89, 0.88, 0.87, 0.86, 0.85,
          0.84, 0.83, 0.82, 0.8, 0.78, 0.77, 0.76, 0.75]
CLAY_B = [0, 0.74, 0.92, 0.97, 1.0, 1.01, 1.02, 1.02, 1.02, 1.01, 1.01, 1.0, 1.0, 0.99,
          0.98, 0.97, 0.96, 0.95, 0.94, 0.93, 0.92]


def clay_fraction(curve, ratio):
    return interp([0.001 * k for k in range(21)], curve, ratio)


def influence(x, R):
    """Settlement influence factor at slenderness x and modulus ratio R."""
    if R < 10:
        return 0.385 if x >= 20 else interp(SLENDER, CURVE10, x)
    labels = [10, 50, 100, 5000]
    for a, b in zip(labels, labels[1:]):
        if R < b:
            Ia, Ib = interp(SLENDER, CURVES[a], x), interp(SLENDER, CURVES[b], x)
            return Ia - (R - a) * (Ia - Ib) / (b - a)
    return interp(SLENDER, CURVES[5000], x)


def ratio_of_point(k):
    return {13: 0.025, 14: 0.05, 15: 0.1}.get(k, 0.00018 * 1.5 ** (k - 1))


def socket_curve(L, D0, QBtip, QS_tip, QS_above, Ei, rqd, Ec, Bs, D, clay_above):
    """15 points (top load t, top movement in, tip load t, tip movement in).
    clay_above: list of (thickness ft, side resistance of the layer t[, type])
    from the socket top up to the ground; type 1 takes the sand curves, every
    other type (the default) the clay curves."""
    LR = L - D0
    x = LR / Bs
    Em = Ei * interp(RQD, EM_EI, rqd)
    R = Ec / Em
    I = influence(x, R)
    QBt = QBtip + QS_tip - QS_above
    As = QUARTER_PI * Bs * Bs
    cap = I * QBt / (Bs * Bs * Em)
    print(f"  LR {LR:.4f}  x {x:.6f}  Em {Em:.2f}  R {R:.4f}  I {I:.6f}")
    print(f"  QBt {QBt:.4f}  QSab {QS_above:.4f}  cap {cap:.7e}")
    top = [0.0] * 16
    out = {}
    for p in (1, 2):
        for k in range(1, 16):
            w = min(ratio_of_point(k), cap)
            P = w * Bs * Bs * Em / I
            wS = Bs * w + P * LR / (Ec * As)
            m = top[k]
            QSa = QS_above * m / 0.017 if m <= 0.017 else QS_above
            top[k] = D0 * QSa / (Ec * As) + wS
            Ptop = QSa + P
            Wtip, Ptip = top[k], Ptop
            if clay_above:
                w0 = top[k] / D      # pass 2: the tip columns equal the top ones here
                wa, Q = w0, P
                for layer in clay_above:
                    H, dQ = layer[0], layer[1]
                    sand = len(layer) > 2 and layer[2] == 1
                    curve = (SAND_A if sand else CLAY_A) if p == 1 else (SAND_B if sand else CLAY_B)
                    F = clay_fraction(curve, wa)
                    Q0 = Q
                    Q = Q0 + dQ * F
                    while True:
                        d = H * Q / (QUARTER_PI * D * D * Ec) / D
                        wb = wa + d
                        G = clay_fraction(curve, wb)
                        Qprev = Q
                        Q = Q0 + dQ * (F + G) / 2
                        if dQ <= 1e-20 or abs(Q - Qprev) <= 0.1 * F * dQ:
                            break
                    wa = wb
                    Wtip, Ptip = (wb - w0) * D + Bs * w0, Q
                if p == 1:
                    top[k] = Wtip
            if p == 2:
                out[k] = (Ptop, top[k] * 12, Ptip, Wtip * 12)
    for k in range(1, 16):
        print("  %2d  top %10.4f t %11.7f in   tip %10.4f t %11.7f in   (ft: %.7e, %.7e)"
              % ((k,) + out[k] + (out[k][1] / 12, out[k][3] / 12)))
    return out


def unit_test_shafts():
    """The shafts of the RockSocketCurve tests (ft, tons, tsf)."""
    print("Rock from the ground to 40 ft, tip at 20 ft, D = Bs = 4, Ei 4320, QBTIP 500, QSL 300")
    socket_curve(20, 0, 500, 300, 0, 4320, 100, 216000, 4, 4, [])
    print("Clay 0-20 (QSL 60) over rock, tip at 30 ft, D 4, socket 3, Ei 2160, QBTIP 400, QSL 260")
    socket_curve(30, 20, 400, 260, 60, 2160, 100, 216000, 3, 4, [(20, 60, 2), (0, 0)])
    print("The same with sand above the rock")
    socket_curve(30, 20, 400, 260, 60, 2160, 100, 216000, 3, 4, [(20, 60, 1), (0, 0)])
    print("A layer 0-10 ft without side resistance over rock 10-30 ft, tip at 20 ft")
    socket_curve(20, 10, 500, 300, 0, 4320, 100, 216000, 4, 4, [(10, 0), (0, 0)])


def rock_from_the_ground():
    """Type 7 rock 0-50 ft: qu 800 lb/sq in, concrete 4000, spacing 2 ft,
    joints 0.01 ft, socket 3 ft, EL 1e6 lb/sq in, RQD 80; 3 ft stem, BS 2 ft,
    Ec 4e6 lb/sq in. The table ends at L = 16 ft (14 walk steps)."""
    print("Rock from the ground, L = 16 ft")
    f = strong_rock_side(800 * 144, 4000 * 144)
    per_step = PI_GEOMETRY * 3 * f
    QS = 14 * per_step
    QB = strong_rock_base(800 * 144, 2, 0.01, 3)
    print(f"  f {f:.6f} tsf  per step {per_step:.4f} t  QS(16) {QS:.4f}  QB {QB:.4f}")
    # Design load 418 t with FST 2, FSB 3: QDN(15) and QDN(16)
    for L in (15, 16):
        print(f"  QDN({L}) = {(L - 2) * per_step / 2 + QB / 3:.3f}")
    socket_curve(16, 0, QB, QS, 0, 1e6 * 144 / 2000, 80, 4e6 * 144 / 2000, 3, 3, [])
    print("  (the length less BS, 14 ft, as the design-load run took it before)")
    socket_curve(14, 0, QB, QS, 0, 1e6 * 144 / 2000, 80, 4e6 * 144 / 2000, 3, 3, [])


def clay_over_rock():
    """Clay 0-17 ft (cu 2000 -> 3000 psf, alpha 0.5) over the rock above,
    17-50 ft; proposed depth 23.6 ft, so the last row is L = 24 ft (z = 22)."""
    print("Clay over rock, L = 24 ft")
    per_ft = PI_GEOMETRY * 3 * 0.5 / 2000        # tons per psf of cu per step
    qs_clay = sum(per_ft * (2000 + 1000 * z / 17) for z in range(1, 18))
    qs_clay14 = sum(per_ft * (2000 + 1000 * z / 17) for z in range(1, 15))
    f = strong_rock_side(800 * 144, 4000 * 144)
    QS = qs_clay + 5 * PI_GEOMETRY * 3 * f
    QB = strong_rock_base(800 * 144, 2, 0.01, 3)
    print(f"  clay to 17 ft {qs_clay:.4f}  to 14 ft {qs_clay14:.4f}  QS(24) {QS:.4f}  QB {QB:.4f}")
    Ec = 4e6 * 144 / 2000
    socket_curve(24, 17, QB, QS, qs_clay, 1e6 * 144 / 2000, 80, Ec, 3, 3, [(17, qs_clay), (0, 0)])
    print("  (the clay cut at 14 ft, as before)")
    socket_curve(24, 17, QB, QS, qs_clay14, 1e6 * 144 / 2000, 80, Ec, 3, 3, [(17, qs_clay14), (0, 0)])

    # Design load 140 t (FST 2, FSB 3): the table ends at L = 18 ft, one foot
    # into the rock, less than BS below its top.
    print("Clay over rock, design load 140 t")
    for J in (17, 18):
        qs = sum(per_ft * (2000 + 1000 * z / 17) for z in range(1, J - 1))
        print(f"  QS({J}) {qs:.4f}  QDN({J}) {qs / 2 + QB / 3:.4f}")
    qs18 = sum(per_ft * (2000 + 1000 * z / 17) for z in range(1, 17))
    socket_curve(18, 17, QB, qs18, qs_clay, 1e6 * 144 / 2000, 80, Ec, 3, 3, [(17, qs_clay), (0, 0)])


if __name__ == "__main__":
    unit_test_shafts()
    rock_from_the_ground()
    clay_over_rock()
