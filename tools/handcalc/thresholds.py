#!/usr/bin/env python3
"""Values on both sides of the exact thresholds of the side and base rules,
for the rows of engine/tests/echo_tests.cpp, walk_tests.cpp and base_tests.cpp.
Run: python3 tools/handcalc/thresholds.py
"""
import math

PA = 2116.8  # psf, the alpha rule's atmospheric pressure


def alpha(cu):
    r = cu / PA
    return 0.55 - 0.1 * (r - 1.5) if 1.5 < r < 2.5 else 0.55


def sand_beta(z, n):
    v = 1.5 - 0.135 * math.sqrt(z)
    if 0 < n < 15:
        v *= n / 15
    return min(1.2, max(0.25, v))


def gravelly(z):
    return min(1.8, max(0.25, 2.0 - 0.15 * (0.3048 * z) ** 0.75))


def gravel(z):
    return min(3.0, max(0.25, 3.4 * math.exp(-0.085 * 0.3048 * z)))


def rock_side_tsf(qu_psi):
    qu = qu_psi * 144
    return (0.15 * qu if qu <= 40320 else 2.5 * 144 * math.sqrt(qu / 144)) / 2000


def rock_base(qu_psi, spacing=2.0, opening=0.01, socket=3.0):
    ksp = (3 + spacing / socket) / (10 * math.sqrt(1 + 300 * opening / spacing))
    return 3 * (qu_psi * 144 / 2000) * ksp * socket ** 2 * 0.7854


print("alpha: r = 1.5 -> %.6f, r = 1.51 -> %.6f, r = 2.49 -> %.6f, r = 2.5 -> %.6f"
      % (alpha(1.5 * PA), alpha(1.51 * PA), alpha(2.49 * PA), alpha(2.5 * PA)))
print("  CU for r = 1.51: %.4f, r = 2.49: %.4f" % (1.51 * PA, 2.49 * PA))
print("sand beta at 25 ft: N 14.9 -> %.6f, N 15 -> %.6f" % (sand_beta(25, 14.9), sand_beta(25, 15)))
print("sand beta at 16 ft: N 14 -> %.6f, N 15 -> %.6f" % (sand_beta(16, 14), sand_beta(16, 15)))
print("  walk f = beta x (100 x 16 - 50) / 2000: N 14 -> %.7f, N 15 -> %.7f"
      % (sand_beta(16, 14) * 1550 / 2000, sand_beta(16, 15) * 1550 / 2000))
# Depths where the coefficients reach their caps.
print("sand beta reaches 1.2 at z = %.4f ft" % ((0.3 / 0.135) ** 2))
print("gravelly sand reaches 1.8 at z = %.4f ft" % ((0.2 / 0.15) ** (4 / 3) / 0.3048))
print("gravel reaches 3.0 at z = %.4f ft" % (math.log(3.4 / 3.0) / (0.085 * 0.3048)))
for z in (4.8, 4.9, 5.0):
    print("  z %.1f: sand beta %.6f (raw %.6f), gravelly %.6f (raw %.6f), gravel %.6f (raw %.6f)"
          % (z, sand_beta(z, 0), 1.5 - 0.135 * math.sqrt(z), gravelly(z),
             2.0 - 0.15 * (0.3048 * z) ** 0.75, gravel(z), 3.4 * math.exp(-0.085 * 0.3048 * z)))
for psi in (280, 281, 1000, 1001):
    f = rock_side_tsf(psi)
    print("rock %4d lb/sq in: f %.6f tsf, QS(5) = 5 x 9.426 x f = %.5f; base %.4f"
          % (psi, f, 5 * 9.426 * f, rock_base(psi)))
