#pragma once

// The user texts of the chart: its captions and the messages of marking.
#include <string>

#include "core/platform/sprache.h"

namespace zirkulon::texte {

// Captions drawn on the chart.
inline constexpr Text kAchseImaginaer = Text::zeichen("jIM{Z}");
inline constexpr Text kAchseReell = Text::zeichen("RE{Z}");
inline constexpr Text kAchseNenner = Text::zeichen(" Rb");
inline constexpr Text kLegende{"Zeichenerklärung: z aus -->         z ein -->",
                               "Legend:           z out -->         z in  -->"};

// The Smith chart's key of its two grids.
inline constexpr Text kSmithImpedanz{"r, x (Impedanz)", "r, x (impedance)"};
inline constexpr Text kSmithAdmittanz{"g, b (Admittanz)", "g, b (admittance)"};

// The layers of the chart.
// As short as the German: the first colour box stands at a fixed place.
inline constexpr Text kBereichLegende{"Lösbar:", "Region:"};
inline constexpr Text kBereichStruktur1{"nur Struktur 1", "structure 1 only"};
inline constexpr Text kBereichStruktur2{"nur Struktur 2", "structure 2 only"};
inline constexpr Text kBereichBeide{"beide", "both"};
inline constexpr Text kMenueAnsicht{"Ansicht", "View"};
inline constexpr Text kMenueGuete{"Linien konstanter Güte", "Lines of constant Q"};
inline constexpr Text kMenueStehwelle{"Stehwellenkreise", "VSWR circles"};
inline constexpr Text kMenueAnpassung{"Anpassungskreise um z ein", "Match circles around z in"};
inline constexpr Text kMenueBereiche{"Lösbarkeitsbereiche", "Regions of solvability"};
inline constexpr Text kMenueAlleNetze{"Alle Netzwerke im Diagramm", "All networks in the chart"};
inline constexpr Text kMenueSchritte{"Schritt für Schritt", "Step by step"};
inline constexpr Text kMenueProjektion{"Projektion", "Projection"};
inline constexpr Text kMenueDiagramm{"Diagramm", "Chart"};
inline constexpr Text kMenueNetzform{"Netzform", "Network form"};
inline constexpr Text kMenueLeitungsdaten{"Leitungsdaten…", "Line data…"};
inline constexpr Text kMenueImpedanzebene{"Impedanzebene", "Impedance plane"};
inline constexpr Text kMenueSmith{"Smith-Diagramm", "Smith chart"};
inline constexpr Text kMenueAusschnitt{"Ausschnitt", "Zoom"};
inline constexpr Text kMenueWellenskala{"Wellenlängen- und Winkelskala", "Wavelength and angle scale"};
inline constexpr Text kSkalaGenerator{"λ zum Generator", "λ toward generator"};
inline constexpr Text kSkalaLast{"λ zur Last", "λ toward load"};
inline constexpr Text kSkalaWinkel{"Winkel von Γ", "angle of Γ"};
inline constexpr Text kAusschnittGanz{"Ganzes Diagramm (|Γ| ≤ 1)", "Whole chart (|Γ| ≤ 1)"};
inline constexpr Text kAusschnittHalb{"Mitte (|Γ| ≤ 0.5)", "Centre (|Γ| ≤ 0.5)"};
inline constexpr Text kAusschnittMitte{"Nahe der Anpassung (|Γ| ≤ 0.2)", "Near the match (|Γ| ≤ 0.2)"};

// The legend of all networks in one chart: a network and its two element
// values as its card gives them.
inline std::string netzlegende(int k, const std::string& x1, const std::string& x2) {
  std::string t = "NW " + std::to_string(k) + ":";
  for (const std::string* x : {&x1, &x2})
    if (!x->empty()) t += "  " + *x;
  return waehle(t, t);
}

// The value of a growing step: a series reactance or a shunt susceptance.
inline std::string schrittwert(bool laengs, int n, const std::string& wert) {
  return (laengs ? "x " : "b ") + std::to_string(n) + " = " + wert;
}
// A line's (d) or a stub's (l) length so far, in wavelengths.
inline std::string schrittlaenge(bool leitung, const std::string& laenge) {
  return (leitung ? "d = " : "l = ") + laenge + " λ";
}

// The cursor readout.
inline std::string ablesung_gamma(const std::string& betrag, const std::string& winkel) {
  return "|Γ| = " + betrag + "  ∠ " + winkel + "°";
}
inline std::string ablesung_vswr(const std::string& s) { return "VSWR = " + s; }
inline std::string ablesung_guete(const std::string& q) { return "Q = " + q; }

inline constexpr Text kPixelBereich{
    "Der Punkt liegt zu weit außerhalb des Diagramms\rund kann nicht gezeichnet werden.",
    "The point lies too far outside the chart\rand cannot be drawn."};

// Hints before marking; name is "z aus" or "z ein".
inline std::string impedanz_null(const std::string& name) {
  return "Die Impedanz  " + name +
         "  ist 0 (Real- und Imaginärteil sind 0);\r"
         "sie kann im Diagramm nicht eingetragen werden.";
}
inline std::string wege_ausserhalb(const std::string& name) {
  return "Bei den aktuellen Werten von  " + name +
         "  verlaufen die\rTransformationswege unter Umständen teilweise außerhalb des Bildes.\r"
         "ABHILFE: Umnormierung mit einem größeren Wert von   R b.";
}
inline std::string ungenaues_ablesen(const std::string& name) {
  return "Bei dem aktuellen Wert von  IM{" + name + "}  ist nur ein ungenaues Ablesen\rim Diagramm möglich.";
}

}  // namespace zirkulon::texte
