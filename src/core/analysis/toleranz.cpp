#include "core/analysis/toleranz.h"

#include <array>
#include <climits>

#include "core/chart/diagramm.h"
#include "core/chart/markieren.h"
#include "core/chart/smith.h"
#include "core/networks/solver.h"
#include "core/parts/bauteil.h"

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
  // Nominal value sets: z aus, and network n's ladder values (zero for a
  // network without a solution, whose cloud is not drawn).
  const Extended ra0 = z.netze.aus.real(), xa0 = z.netze.aus.imag();
  Reihe ra, xa;
  ra.fill(ra0);
  xa.fill(xa0);
  const Leiterwerte l = z.netze.gilt(n) ? leiterwerte(z.netze[n].netz) : Leiterwerte{};
  Reihe b1, x2, b3;
  b1.fill(l.b1);
  x2.fill(l.x2);
  b3.fill(l.b3);
  // Frequency.
  if (z.tol_f != 0) {
    for (int i = 0; i < kSchritte; ++i) {
      xa[i] = frequenz_skaliert(xa0, schritt(i), z.tol_f);
      b1[i] = frequenz_skaliert(l.b1, schritt(i), z.tol_f);
      x2[i] = frequenz_skaliert(l.x2, schritt(i), z.tol_f);
      b3[i] = frequenz_skaliert(l.b3, schritt(i), z.tol_f);
    }
  }
  // Z aus.
  if (z.tol_ra != 0 || z.tol_xa != 0) {
    for (int i = 0; i < kSchritte; ++i) {
      ra[i] = ra[i] * schrittfaktor(schritt(i), z.tol_ra);
      xa[i] = xa[i] * schrittfaktor(schritt(i), z.tol_xa);
    }
  }
  // Elements: X1 is the element at z aus, X2 the one toward z ein.
  const bool s1 = z.netze.gilt(n) && l_struktur(z.netze[n].netz) == 1;
  Reihe& element1 = s1 ? x2 : b1;
  Reihe& element2 = s1 ? b3 : x2;
  if (z.tol_x1 != 0)
    for (int i = 0; i < kSchritte; ++i) element1[i] = element1[i] * schrittfaktor(schritt(i), z.tol_x1);
  if (z.tol_x2 != 0)
    for (int i = 0; i < kSchritte; ++i) element2[i] = element2[i] * schrittfaktor(schritt(i), z.tol_x2);

  Punktwolken w;
  // Z aus cloud.
  w.z_aus.reserve(kSchritte * kSchritte);
  for (int sx = 0; sx < kSchritte; ++sx)
    for (int sr = 0; sr < kSchritte; ++sr) w.z_aus.push_back({ra[sr], xa[sx]});
  // Z ein cloud.
  if (!z.netze.gilt(n)) return w;
  w.z_ein.reserve(kSchritte * kSchritte * kSchritte * kSchritte);
  const Netzwerk& kette = z.netze[n].netz;
  if (!konzentriert(kette)) {
    // Lines and stubs: X1 and X2 act on the first and second element's
    // length, which grows with the frequency like an electrical length;
    // each moved chain is walked from the moved z aus at f0.
    std::array<Reihe, 2> laenge{};
    for (std::size_t e = 0; e < 2 && e < kette.laenge(); ++e)
      for (int i = 0; i < kSchritte; ++i)
        laenge[e][static_cast<std::size_t>(i)] = kette[e].wert * schrittfaktor(schritt(i), z.tol_f) *
                                                 schrittfaktor(schritt(i), e == 0 ? z.tol_x1 : z.tol_x2);
    for (int i1 = 0; i1 < kSchritte; ++i1)
      for (int i2 = 0; i2 < kSchritte; ++i2)
        for (int i3 = 0; i3 < kSchritte; ++i3)
          for (int i4 = 0; i4 < kSchritte; ++i4) {
            Netzwerk bewegt;
            for (std::size_t e = 0; e < kette.laenge(); ++e) {
              Element el = kette[e];
              if (e < 2) el.wert = laenge[e][static_cast<std::size_t>(e == 0 ? i3 : i4)];
              bewegt.anhaengen(el);
            }
            const Komplex p = eingang(bewegt, {ra[static_cast<std::size_t>(i1)], xa[static_cast<std::size_t>(i2)]}, 1);
            w.z_ein.push_back({p.real(), p.imag()});
          }
    return w;
  }
  const auto kehrwert = [](Extended a, Extended b) {
    const Extended d = a * a + b * b;
    return ZPunkt{a / d, -b / d};
  };
  for (int i1 = 0; i1 < kSchritte; ++i1) {
    for (int i2 = 0; i2 < kSchritte; ++i2) {
      if (s1) {
        for (int i3 = 0; i3 < kSchritte; ++i3) {
          const ZPunkt y = kehrwert(ra[i1], xa[i2] + x2[i3]);  // g + jb of z_m
          for (int i4 = 0; i4 < kSchritte; ++i4) {
            const ZPunkt p = kehrwert(y.r, y.x + b3[i4]);
            w.z_ein.push_back(p);
          }
        }
      } else {
        const ZPunkt y = kehrwert(ra[i1], xa[i2]);
        for (int i3 = 0; i3 < kSchritte; ++i3) {
          const ZPunkt m = kehrwert(y.r, y.x + b1[i3]);
          for (int i4 = 0; i4 < kSchritte; ++i4) w.z_ein.push_back({m.r, m.x + x2[i4]});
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
