#!/usr/bin/env python3
"""Capacity rows of the whole weak-rock and decomposed-rock runs of
engine/tests/igm_cohesive_tests.cpp (fixtures igm_weakrock_english.axd and
igm_decomposed_english.axd, first diameter 3 ft), worked from the methods'
formulas in double precision.
Run: python3 tools/handcalc/geomaterial_runs.py
"""
import math

PI_GEOMETRY = 3.142      # perimeters of the walk
PI = 3.1416              # the geomaterial methods' pi
PA = 2115.7              # psf, the geomaterial methods' atmospheric pressure
ZONE_WEIGHTS = [0, 0.2, 0.4, 0.6, 0.6 * (2 - 4 / 6) / 1.5, 0.6 * (2 - 5 / 6) / 1.5]  # base zone of a 3 ft base


def one_way(xs, ys, x):
    if x <= xs[0]:
        return ys[0]
    for j in range(1, len(xs)):
        if x <= xs[j]:
            return ys[j - 1] + (ys[j] - ys[j - 1]) * (x - xs[j - 1]) / (xs[j] - xs[j - 1])
    return ys[-1]


def two_way(ps, xs, curves, p, x):
    k = 0
    if p >= ps[-1]:
        k = len(ps) - 1
    else:
        for i in range(len(ps) - 1):
            if ps[i] <= p < ps[i + 1]:
                k = i
    y1 = one_way(xs, curves[k], x)
    if k + 1 < len(ps) and p > ps[0]:
        y2 = one_way(xs, curves[k + 1], x)
        return y2 - (ps[k + 1] - p) * (y2 - y1) / (ps[k + 1] - ps[k])
    return y1


def chart2(slump, depth):
    return two_way([0, 13.12, 26.25, 39.37], [5, 6.89, 8.86],
                   [[1, 1, 1], [0.52, 0.96, 1], [0.47, 0.75, 1], [0.35, 0.65, 0.9]], depth, slump)


def emrqd1(rqd):
    return one_way([20, 50, 70, 100], [0.05, 0.15, 0.7, 1.0], rqd)


def rqdtb3(ratio):
    return one_way([0.02, 0.05, 0.1, 0.3, 0.5, 1.0], [0.3, 0.45, 0.55, 0.7, 0.8, 1.0], ratio)


def socket_rough_closed(qu, slump, rqd, Ei, Ec, B, L, zc, w):
    """Socket model for a rough interface with closed joints (condition 1):
    unit side resistance fs and unit base resistance qb, psf."""
    zc = min(zc, 40.0)
    sn = 150 * chart2(slump, zc) * zc
    fa = 0.5 * qu
    ratio = emrqd1(rqd)
    faa = fa * rqdtb3(ratio)
    Em = ratio * Ei
    n = sn / qu
    r = L / B
    s = math.log10(Ec / Em)
    omega = 1.14 * math.sqrt(r) - 0.05 * (math.sqrt(r) - 1) * s - 0.44
    gamma = 0.37 * math.sqrt(r) - 0.15 * (math.sqrt(r) - 1) * s + 0.13
    X = 2000 * Em * omega / (PI * L * gamma * faa) * w
    Ek = 2 * 47.88 * Em
    Lmm = 12 * 25.4 * L
    C = 0.0134 * Ek * r / (r + 1) * (200 * (math.sqrt(r) - omega) * (1 + r) / (PI * Lmm * gamma)) ** 0.67 \
        if gamma > 0 else 0
    qb = min(C * (12 * 25.4 * w) ** 0.67 * 20.88, 2.5 * qu)
    Kf = n + (X - n) * (1 - n) / (X - 2 * n + 1) if X > n else X
    return faa * Kf, qb, sn, n, omega, gamma, X


def weak_rock_row15():
    """Clay 0-10 ft (cu 2000 psf, alpha 0.55 computed: r = 0.945), weak rock 10-40 ft:
    qu 20830 psf, rough, closed joints, slump 6.89 in, RQD 100, socket 3 ft,
    EL 27778 lb/sq in = 2000.016 tsf; Ec 216000 tsf; proposed depth 25 ft; TOPLEN 0, BS 0."""
    print("Weak rock, 3 ft shaft, row 15 ft")
    per = PI_GEOMETRY * 3
    qs = 10 * per * 0.55 * 2000 / 2000
    print(f"  clay to 10 ft: 10 x {per:.3f} x 0.55 = {qs:.4f} t")
    Ei = 27778 * 144 / 2000
    zc = (25 + 10) / 2
    B = 3.0

    def step(z):
        L = max(z - 10, B)          # the socket from the top of the weak rock, at least B
        return socket_rough_closed(20830, 6.89, 100, Ei, 216000, B, L, zc, 0.05 * B)

    for z in range(11, 16):
        fs, qb, sn, n, om, ga, X = step(z)
        qs += per * fs / 2000
        print(f"  z {z}: L {max(z - 10, B):.0f}  sn {sn:.3f}  n {n:.6f}  Omega {om:.6f}  Gamma {ga:.6f}"
              f"  X {X:.5f}  fs {fs:.3f} psf  QS {qs:.4f}")
    base = []
    for z in range(16, 22):
        fs, qb, *_ = step(z)
        base.append(B * qb * B * 0.7854 / 2000)
    QB = sum(w * q for w, q in zip(ZONE_WEIGHTS, base)) / sum(ZONE_WEIGHTS)
    print("  base rows 16..21: " + ", ".join(f"{q:.4f}" for q in base))
    print(f"  QS {qs:.4f}  QB {QB:.4f}  QU {qs + QB:.4f}")


def granular(N, s):
    R = 0.2 * N * PA / s
    phi = math.atan((N / (12.2 + 20.3 * s / PA)) ** 0.34)
    K0 = (1 - math.sin(phi)) * R ** math.sin(phi)
    return math.tan(0.75 * phi) * K0 * s, 2.1459 * s * R ** 0.8, R, phi, K0


def decomposed_row12():
    """Sand 0-10 ft (phi 32, K 0.25 computed, 120 pcf), decomposed rock 10-40 ft
    (125 pcf, N 40 -> 60, no socket diameter, no modulus); design load 100 t
    (DGH = (10 + 40)/2 = 25 ft), water at 50 ft; 3 ft shaft, TOPLEN 0, BS 0."""
    print("Decomposed rock, 3 ft shaft, row 12 ft")
    per = PI_GEOMETRY * 3
    t = math.tan(32 / 57.29)
    qs = sum(per * 0.25 * t * 120 * z / 2000 for z in range(1, 11))
    print(f"  tan(32/57.29) = {t:.7f}; sand to 10 ft: {qs:.4f} t")

    def step(z):
        sigv = 1200 + 125 * (z - 10)
        N = 40 + 20 * (z - 10) / 30
        # 2 B + DGH = 31 > z: the walk's own stress, not the mid-layer one.
        return granular(N, sigv), sigv, N

    for z in (11, 12):
        (fs, qb, R, phi, K0), sigv, N = step(z)
        qs += per * fs / 2000
        print(f"  z {z}: SIGV {sigv}  N {N:.4f}  R {R:.6f}  phi {phi:.6f}  K0 {K0:.6f}  fs {fs:.4f}  QS {qs:.4f}")
    base = []
    for z in range(13, 19):
        (fs, qb, *_), sigv, N = step(z)
        base.append(PI * 9 * qb / 4 / 2000)
    QB = sum(w * q for w, q in zip(ZONE_WEIGHTS, base)) / sum(ZONE_WEIGHTS)
    print("  base rows 13..18: " + ", ".join(f"{q:.4f}" for q in base))
    V = 12 * (PI_GEOMETRY * 9 / 4) / 27
    QU = qs + QB
    print(f"  QS {qs:.4f}  QB {QB:.4f}  QU {QU:.4f}  QBD {qs + QB / 3:.4f}  QDN {qs / 2.5 + QB / 3:.4f}"
          f"  V {V:.4f}  QU/V {QU / V:.4f}")


if __name__ == "__main__":
    weak_rock_row15()
    decomposed_row12()
