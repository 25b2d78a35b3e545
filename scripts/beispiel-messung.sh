#!/usr/bin/env bash
# Writes beispiele/antenne.s1p, the example measurement: a model of a small
# antenna, not a measurement. A short dipole near its first resonance acts
# as a series circuit: a radiation resistance growing with the square of
# the frequency, a loss resistance, the inductance of the arms and their
# capacitance. Printed with six decimals, so any awk writes the same file.
set -euo pipefail
export LC_ALL=C
cd "$(dirname "$0")/.."
awk -v rs=15 -v rv=3 -v f0=470e6 -v q=6 -v rb=50 'BEGIN {
  pi = atan2(0, -1)
  w0 = 2 * pi * f0
  l = q * (rs + rv) / w0           # inductance (H) for the quality factor q at f0
  c = 1 / (w0 * w0 * l)            # capacitance (F) that resonates with it at f0
  print "! Example measurement of Zirkulon: a small antenna, 400 to 500 MHz."
  print "! Not measured but computed by scripts/beispiel-messung.sh as a series circuit:"
  printf "! R = %g Ohm * (f / %g MHz)^2 radiation resistance + %g Ohm loss,\n", rs, f0 / 1e6, rv
  printf "! L = %.2f nH, C = %.3f pF (resonance at %g MHz, Q = %g there).\n", l * 1e9, c * 1e12, f0 / 1e6, q
  print "! S11 against 50 Ohm, real and imaginary part."
  printf "# MHz S RI R %g\n", rb
  for (mhz = 400; mhz <= 500; mhz++) {
    f = mhz * 1e6
    w = 2 * pi * f
    r = rs * (f / f0) * (f / f0) + rv
    x = w * l - 1 / (w * c)
    # S11 = (Z - rb) / (Z + rb)
    n = (r + rb) * (r + rb) + x * x
    printf "%d %.6f %.6f\n", mhz, ((r - rb) * (r + rb) + x * x) / n, 2 * x * rb / n
  }
}' >beispiele/antenne.s1p
