#pragma once

// The user texts of the chart: its captions and the messages of marking.
#include <string>

namespace zirkulon::texte {

// Captions drawn on the chart.
inline constexpr const char* kAchseImaginaer = "jIM{Z}";
inline constexpr const char* kAchseReell = "RE{Z}";
inline constexpr const char* kAchseNenner = " Rb";
inline constexpr const char* kLegende = "Zeichenerklärung: z aus -->         z ein -->";

// The layers of the chart.
inline constexpr const char* kBereichLegende = "Lösbar:";
inline constexpr const char* kBereichStruktur1 = "nur Struktur 1";
inline constexpr const char* kBereichStruktur2 = "nur Struktur 2";
inline constexpr const char* kBereichBeide = "beide";
inline constexpr const char* kMenueAnsicht = "Ansicht";
inline constexpr const char* kMenueGuete = "Linien konstanter Güte";
inline constexpr const char* kMenueStehwelle = "Stehwellenkreise";
inline constexpr const char* kMenueAnpassung = "Anpassungskreise um z ein";
inline constexpr const char* kMenueBereiche = "Lösbarkeitsbereiche";
inline constexpr const char* kMenueAlleNetze = "Alle Netzwerke im Diagramm";
inline constexpr const char* kMenueSchritte = "Schritt für Schritt";
inline constexpr const char* kMenueProjektion = "Projektion";

// The legend of all networks in one chart: a network and its two element
// values as its card gives them.
inline std::string netzlegende(int k, const std::string& x1, const std::string& x2) {
  std::string t = "NW " + std::to_string(k) + ":";
  for (const std::string* x : {&x1, &x2})
    if (!x->empty()) t += "  " + *x;
  return t;
}

// The value of a growing step: a series reactance or a shunt susceptance.
inline std::string schrittwert(bool laengs, int n, const std::string& wert) {
  return (laengs ? "x " : "b ") + std::to_string(n) + " = " + wert;
}

// The cursor readout.
inline std::string ablesung_gamma(const std::string& betrag, const std::string& winkel) {
  return "|Γ| = " + betrag + "  ∠ " + winkel + "°";
}
inline std::string ablesung_vswr(const std::string& s) { return "VSWR = " + s; }
inline std::string ablesung_guete(const std::string& q) { return "Q = " + q; }

inline constexpr const char* kPixelBereich =
    "Der Punkt liegt zu weit außerhalb des Diagramms\rund kann nicht gezeichnet werden.";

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
