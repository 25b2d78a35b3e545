#include "core/analysis/toleranz.h"

#include <array>
#include <climits>

#include "core/chart/diagramm.h"
#include "core/chart/markieren.h"
#include "core/chart/smith.h"

namespace zirkulon {

namespace {
constexpr int kSchritte = 21;  // s = -10 .. 10
using Reihe = std::array<Extended, kSchritte>;
int schritt(int i) { return i - 10; }
}  // namespace

Extended schrittfaktor(int s, Extended t) { return s * t / 10 + 1; }

Extended frequenz_skaliert(Extended v, int s, Extended tol_f) {
  const Extended f = schrittfaktor(s, tol_f);
  return v >= 0 ? v * f : v / f;
}

Extended toleranz_aus_index(int index) {
  constexpr std::array<Extended, 5> kWerte{0, 0.01L, 0.02L, 0.05L, 0.10L};
  return index >= 0 && index < 5 ? kWerte[static_cast<std::size_t>(index)] : -1;
}

Punktwolken toleranz_punkte(const Zustand& z, int n) {
  // Nominal value sets.
  Reihe ra, xa;
  ra.fill(z.nw_r_aus);
  xa.fill(z.nw_x_aus);
  OneBased<Reihe, 4> b1, x2, b3;
  for (int m = 1; m <= 4; ++m) {
    b1[m].fill(z.nw_elements[m].b1);
    x2[m].fill(z.nw_elements[m].x2);
    b3[m].fill(z.nw_elements[m].b3);
  }
  // Frequency.
  if (z.tol_f != 0) {
    for (int i = 0; i < kSchritte; ++i) {
      xa[i] = frequenz_skaliert(z.nw_x_aus, schritt(i), z.tol_f);
      for (int m = 1; m <= 4; ++m) {
        b1[m][i] = frequenz_skaliert(z.nw_elements[m].b1, schritt(i), z.tol_f);
        x2[m][i] = frequenz_skaliert(z.nw_elements[m].x2, schritt(i), z.tol_f);
        b3[m][i] = frequenz_skaliert(z.nw_elements[m].b3, schritt(i), z.tol_f);
      }
    }
  }
  // Z aus.
  if (z.tol_ra != 0 || z.tol_xa != 0) {
    for (int i = 0; i < kSchritte; ++i) {
      ra[i] = ra[i] * schrittfaktor(schritt(i), z.tol_ra);
      xa[i] = xa[i] * schrittfaktor(schritt(i), z.tol_xa);
    }
  }
  // Elements: X1 and X2 act on the stored ladder values.
  if (z.tol_x1 != 0) {
    for (int i = 0; i < kSchritte; ++i) {
      for (const int m : netze_der_struktur(1)) x2[m][i] = x2[m][i] * schrittfaktor(schritt(i), z.tol_x1);
      for (const int m : netze_der_struktur(2)) b1[m][i] = b1[m][i] * schrittfaktor(schritt(i), z.tol_x1);
    }
  }
  if (z.tol_x2 != 0) {
    for (int i = 0; i < kSchritte; ++i) {
      for (const int m : netze_der_struktur(1)) b3[m][i] = b3[m][i] * schrittfaktor(schritt(i), z.tol_x2);
      for (const int m : netze_der_struktur(2)) x2[m][i] = x2[m][i] * schrittfaktor(schritt(i), z.tol_x2);
    }
  }

  Punktwolken w;
  // Z aus cloud.
  w.z_aus.reserve(kSchritte * kSchritte);
  for (int sx = 0; sx < kSchritte; ++sx)
    for (int sr = 0; sr < kSchritte; ++sr) w.z_aus.push_back({ra[sr], xa[sx]});
  // Z ein cloud.
  if (!z.nw_valid[n]) return w;
  w.z_ein.reserve(kSchritte * kSchritte * kSchritte * kSchritte);
  const auto kehrwert = [](Extended a, Extended b) {
    const Extended d = a * a + b * b;
    return ZPunkt{a / d, -b / d};
  };
  for (int s1 = 0; s1 < kSchritte; ++s1) {
    for (int s2 = 0; s2 < kSchritte; ++s2) {
      if (struktur(n) == 1) {
        for (int s3 = 0; s3 < kSchritte; ++s3) {
          const ZPunkt y = kehrwert(ra[s1], xa[s2] + x2[n][s3]);  // g + jb of z_m
          for (int s4 = 0; s4 < kSchritte; ++s4) {
            const ZPunkt p = kehrwert(y.r, y.x + b3[n][s4]);
            w.z_ein.push_back(p);
          }
        }
      } else {
        const ZPunkt y = kehrwert(ra[s1], xa[s2]);
        for (int s3 = 0; s3 < kSchritte; ++s3) {
          const ZPunkt m = kehrwert(y.r, y.x + b1[n][s3]);
          for (int s4 = 0; s4 < kSchritte; ++s4) w.z_ein.push_back({m.r, m.x + x2[n][s4]});
        }
      }
    }
  }
  return w;
}

namespace {

// Maps the points one by one; a point beyond the pixel range ends the cloud
// after the markers before it, as drawing them one at a time would.
void wolke_zeichnen(const Zustand& z, Canvas& c, Farbe farbe, const std::vector<ZPunkt>& punkte) {
  std::vector<Punkt> pixel;
  pixel.reserve(punkte.size());
  try {
    for (const ZPunkt& p : punkte) {
      const Punkt q = diagramm_punkt(z, p.r, p.x);
      // Room for the marker's corners within the integer range.
      if (q.x < INT_MIN + 3 || q.x > INT_MAX - 3 || q.y < INT_MIN + 3 || q.y > INT_MAX - 3) throw PixelBereichsfehler();
      pixel.push_back(q);
    }
  } catch (const PixelBereichsfehler&) {
    c.KleineMarken(farbe, pixel);
    throw;
  }
  c.KleineMarken(farbe, pixel);
}

}  // namespace

void toleranz_zeichnen(Zustand& z, Canvas& c, int n) {
  diagramm_zeichnen(z, c);
  const RandClip rand(z, c);
  const Punktwolken w = toleranz_punkte(z, n);
  wolke_zeichnen(z, c, kFarbeZaus, w.z_aus);
  wolke_zeichnen(z, c, clLime, w.z_ein);
  z_aus_markieren(z, c, false);
  z_ein_markieren(z, c, false);
}

}  // namespace zirkulon
