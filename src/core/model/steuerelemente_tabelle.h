#pragma once

// The controls of the main window as designed, in creation order (later
// siblings lie on top of earlier ones). This one table gives the build
// data, the control enum and the typed names; see steuerelemente.h.
//
// X(name, kind, parent, left, top, width, height, colour, caption, items,
//   columns, item_index, tab)
//   parent:     Form1 for the window itself
//   colour:     kKeineFarbe for the parent's colour or the button face
//   caption:    caption, label text or design text of an edit (Text: German
//               and English; Text::zeichen for numbers and symbols)
//   items:      radio group items separated by '\n'
//   item_index: radio group selection at creation, -1 for none
//   tab:        tab order within the parent, -1 if not a tab stop

#include "core/platform/sprache.h"

// clang-format off
#define ZIRKULON_FORM1_STEUERELEMENTE(X) \
  X(Image1, Image, Form1, 648, 475, 367, 190, kKeineFarbe, kKeinText, kKeinText, 0, -1, -1) \
  X(Image2, Image, Form1, 648, 475, 367, 190, kKeineFarbe, kKeinText, kKeinText, 0, -1, -1) \
  X(Image3, Image, Form1, 648, 475, 367, 190, kKeineFarbe, kKeinText, kKeinText, 0, -1, -1) \
  X(Image4, Image, Form1, 648, 475, 367, 190, kKeineFarbe, kKeinText, kKeinText, 0, -1, -1) \
  X(Image5, Image, Form1, 648, 475, 367, 190, kKeineFarbe, kKeinText, kKeinText, 0, -1, -1) \
  X(B_beenden, Button, Form1, 671, 670, 327, 21, kKeineFarbe, (Text{"Programm beenden", "Exit program"}), kKeinText, 0, -1, 0) \
  X(RG_imped, RadioGroup, Form1, 648, -4, 367, 35, clMoneyGreen, (Text{" Eingabe der Impedanzen ", " Entry of the impedances "}), (Text{"normiert\ntechnisch / Ohm", "normalised\ntechnical / Ohm"}), 2, 0, 1) \
  X(P_norm, Panel, Form1, 648, 170, 367, 95, clMoneyGreen, kKeinText, kKeinText, 0, -1, 2) \
  X(B_ein, Button, P_norm, 27, 53, 300, 18, kKeineFarbe, (Text{"Normierte Impedanzen eintragen", "Mark normalised impedances"}), kKeinText, 0, -1, 0) \
  X(B_nw_rechnen, Button, P_norm, 27, 73, 300, 18, kKeineFarbe, (Text{"Transformations-Netzwerke berechnen", "Compute matching networks"}), kKeinText, 0, -1, 1) \
  X(P_zan, Panel, P_norm, 0, 0, 373, 25, clAqua, kKeinText, kKeinText, 0, -1, 2) \
  X(Label2, Label, P_zan, 8, 5, 224, 16, kKeineFarbe, (Text{"r aus                  x aus", "r out                  x out"}), kKeinText, 0, -1, -1) \
  X(E_rezan, Edit, P_zan, 60, 1, 105, 24, kKeineFarbe, Text::zeichen("0.5"), kKeinText, 0, -1, 0) \
  X(E_imzan, Edit, P_zan, 255, 1, 105, 24, kKeineFarbe, Text::zeichen("0.5"), kKeinText, 0, -1, 1) \
  X(P_zen, Panel, P_norm, 0, 25, 373, 25, clRed, kKeinText, kKeinText, 0, -1, 3) \
  X(Label3, Label, P_zen, 8, 6, 224, 16, kKeineFarbe, (Text{"r ein                  x ein", "r in                   x in"}), kKeinText, 0, -1, -1) \
  X(E_rezen, Edit, P_zen, 60, 1, 105, 24, kKeineFarbe, Text::zeichen("0.5"), kKeinText, 0, -1, 0) \
  X(E_imzen, Edit, P_zen, 255, 1, 105, 24, kKeineFarbe, Text::zeichen("0.5"), kKeinText, 0, -1, 1) \
  X(P_techn, Panel, Form1, 648, 35, 367, 105, clSkyBlue, kKeinText, kKeinText, 0, -1, 3) \
  X(Label13, Label, P_techn, 8, 56, 224, 16, kKeineFarbe, (Text{"Normierung mit Bezugswid. Rb", "Reference resistance Rb"}), kKeinText, 0, -1, -1) \
  X(B_norm, Button, P_techn, 27, 83, 300, 18, kKeineFarbe, (Text{"Impedanzen normieren", "Normalise impedances"}), kKeinText, 0, -1, 0) \
  X(E_rb, Edit, P_techn, 255, 54, 105, 24, kKeineFarbe, Text::zeichen("100"), kKeinText, 0, -1, 1) \
  X(P_zat, Panel, P_techn, 0, 0, 373, 25, clAqua, kKeinText, kKeinText, 0, -1, 2) \
  X(Label4, Label, P_zat, 17, 6, 232, 16, kKeineFarbe, (Text{"R aus                   X aus", "R out                   X out"}), kKeinText, 0, -1, -1) \
  X(E_rezat, Edit, P_zat, 60, 0, 105, 24, kKeineFarbe, Text::zeichen("50"), kKeinText, 0, -1, 0) \
  X(E_imzat, Edit, P_zat, 255, -2, 105, 24, kKeineFarbe, Text::zeichen("50"), kKeinText, 0, -1, 1) \
  X(P_zet, Panel, P_techn, 0, 25, 373, 25, clRed, kKeinText, kKeinText, 0, -1, 3) \
  X(Label5, Label, P_zet, 17, 3, 232, 16, kKeineFarbe, (Text{"R ein                   X ein", "R in                    X in"}), kKeinText, 0, -1, -1) \
  X(E_rezet, Edit, P_zet, 60, 0, 105, 24, kKeineFarbe, Text::zeichen("100"), kKeinText, 0, -1, 0) \
  X(E_imzet, Edit, P_zet, 255, 0, 105, 24, kKeineFarbe, Text::zeichen("0"), kKeinText, 0, -1, 1) \
  X(P_norm_anzeigen, Panel, Form1, 648, 285, 367, 23, clMoneyGreen, kKeinText, kKeinText, 0, -1, 4) \
  X(Label1, Label, P_norm_anzeigen, 25, 4, 136, 16, kKeineFarbe, (Text{"Wege + NW (norm.)", "Paths + NW (norm.)"}), kKeinText, 0, -1, -1) \
  X(B_norm_nw1, Button, P_norm_anzeigen, 167, 3, 40, 18, kKeineFarbe, (Text{"NW 1", "NW 1"}), kKeinText, 0, -1, 0) \
  X(B_norm_nw2, Button, P_norm_anzeigen, 213, 3, 40, 18, kKeineFarbe, (Text{"NW 2", "NW 2"}), kKeinText, 0, -1, 1) \
  X(B_norm_nw3, Button, P_norm_anzeigen, 259, 3, 40, 18, kKeineFarbe, (Text{"NW 3", "NW 3"}), kKeinText, 0, -1, 2) \
  X(B_norm_nw4, Button, P_norm_anzeigen, 305, 3, 40, 18, kKeineFarbe, (Text{"NW 4", "NW 4"}), kKeinText, 0, -1, 3) \
  X(P_techn_anzeigen, Panel, Form1, 648, 370, 367, 23, clSkyBlue, kKeinText, kKeinText, 0, -1, 5) \
  X(Label8, Label, P_techn_anzeigen, 20, 4, 144, 16, kKeineFarbe, (Text{"Wege + NW (techn.)", "Paths + NW (tech.)"}), kKeinText, 0, -1, -1) \
  X(B_tech_nw1, Button, P_techn_anzeigen, 167, 3, 40, 18, kKeineFarbe, (Text{"NW 1", "NW 1"}), kKeinText, 0, -1, 0) \
  X(B_tech_nw2, Button, P_techn_anzeigen, 213, 3, 40, 18, kKeineFarbe, (Text{"NW 2", "NW 2"}), kKeinText, 0, -1, 1) \
  X(B_tech_nw3, Button, P_techn_anzeigen, 259, 3, 40, 18, kKeineFarbe, (Text{"NW 3", "NW 3"}), kKeinText, 0, -1, 2) \
  X(B_tech_nw4, Button, P_techn_anzeigen, 305, 3, 40, 18, kKeineFarbe, (Text{"NW 4", "NW 4"}), kKeinText, 0, -1, 3) \
  X(P_toleranz, Panel, Form1, 8, 8, 367, 350, kKeineFarbe, kKeinText, kKeinText, 0, -1, 6) \
  X(Label10, Label, P_toleranz, 50, 2, 272, 16, kKeineFarbe, (Text{"Untersuchungen mit +/- Toleranzen ", "Investigations with +/- tolerances "}), kKeinText, 0, -1, -1) \
  X(Label11, Label, P_toleranz, 20, 240, 304, 16, kKeineFarbe, (Text{"Im Zirkulon werden die Bewegungen", "The chart shows the movements"}), kKeinText, 0, -1, -1) \
  X(Label14, Label, P_toleranz, 30, 255, 280, 16, kKeineFarbe, (Text{"von   z aus  und  z ein   als Folge", "of   z out  and  z in   caused by"}), kKeinText, 0, -1, -1) \
  X(Label19, Label, P_toleranz, 20, 269, 320, 16, kKeineFarbe, (Text{"der eingestellten Toleranzen eingetragen", "the tolerances set"}), kKeinText, 0, -1, -1) \
  X(rg_ra, RadioGroup, P_toleranz, 34, 71, 290, 31, clSkyBlue, (Text{" Realteil { Z aus } ", " Real part { Z out } "}), Text::zeichen("0%   \n1%   \n2%    \n5%    \n10%    "), 5, 0, 0) \
  X(rg_xa, RadioGroup, P_toleranz, 34, 112, 290, 31, clSkyBlue, (Text{" Imaginärteil { Z aus } ", " Imaginary part { Z out } "}), Text::zeichen("0%   \n1%   \n2%    \n5%    \n10%    "), 5, 0, 1) \
  X(rg_x1, RadioGroup, P_toleranz, 34, 160, 290, 31, clAqua, (Text{" Blindelement X1 ", " Reactive element X1 "}), Text::zeichen("0%   \n1%   \n2%    \n5%    \n10%    "), 5, 0, 2) \
  X(rg_x2, RadioGroup, P_toleranz, 34, 201, 290, 31, clAqua, (Text{" Blindelement X2 ", " Reactive element X2 "}), Text::zeichen("0%   \n1%   \n2%    \n5%    \n10%    "), 5, 0, 3) \
  X(rg_f, RadioGroup, P_toleranz, 34, 24, 290, 31, clYellow, (Text{" Betriebsfrequenz f  ", " Operating frequency f  "}), Text::zeichen("0%  \n1% \n2%   \n5%  \n10%    "), 5, 0, 4) \
  X(B_ende_tol, Button, P_toleranz, 25, 325, 300, 18, kKeineFarbe, (Text{"Toleranz-Untersuchungen beenden", "End tolerance investigations"}), kKeinText, 0, -1, 5) \
  X(B_tol_nw1, Button, P_toleranz, 27, 295, 50, 18, kKeineFarbe, (Text{"NW 1", "NW 1"}), kKeinText, 0, -1, 6) \
  X(B_tol_nw2, Button, P_toleranz, 110, 295, 50, 18, kKeineFarbe, (Text{"NW 2", "NW 2"}), kKeinText, 0, -1, 7) \
  X(B_tol_nw3, Button, P_toleranz, 193, 295, 50, 18, kKeineFarbe, (Text{"NW 3", "NW 3"}), kKeinText, 0, -1, 8) \
  X(B_tol_nw4, Button, P_toleranz, 275, 295, 50, 18, kKeineFarbe, (Text{"NW 4", "NW 4"}), kKeinText, 0, -1, 9) \
  X(P_verh_anzeigen, Panel, Form1, 8, 386, 367, 110, clLime, kKeinText, kKeinText, 0, -1, 7) \
  X(Label20, Label, P_verh_anzeigen, 46, 6, 264, 16, kKeineFarbe, (Text{"Strom- und Spannungsverhältnisse ", "Current and voltage ratios "}), kKeinText, 0, -1, -1) \
  X(Label21, Label, P_verh_anzeigen, 83, 22, 176, 16, kKeineFarbe, (Text{"der Netzwerke anzeigen", "of the networks"}), kKeinText, 0, -1, -1) \
  X(B_verh1, Button, P_verh_anzeigen, 27, 48, 50, 18, kKeineFarbe, (Text{"NW 1", "NW 1"}), kKeinText, 0, -1, 0) \
  X(B_verh2, Button, P_verh_anzeigen, 110, 48, 50, 18, kKeineFarbe, (Text{"NW 2", "NW 2"}), kKeinText, 0, -1, 1) \
  X(B_verh3, Button, P_verh_anzeigen, 193, 48, 50, 18, kKeineFarbe, (Text{"NW 3", "NW 3"}), kKeinText, 0, -1, 2) \
  X(B_verh4, Button, P_verh_anzeigen, 275, 48, 50, 18, kKeineFarbe, (Text{"NW 4", "NW 4"}), kKeinText, 0, -1, 3) \
  X(B_verh_ende, Button, P_verh_anzeigen, 77, 80, 195, 18, kKeineFarbe, (Text{"Anzeige beenden", "End display"}), kKeinText, 0, -1, 4) \
  X(p_verh, Panel, Form1, 8, 492, 367, 173, clLime, kKeinText, kKeinText, 0, -1, 8) \
  X(L_verh1, Label, p_verh, 35, 10, 256, 16, kKeineFarbe, (Text{"Beim ausgewählten NW 1 gilt für ", "For the selected NW 1 "}), kKeinText, 0, -1, -1) \
  X(L1, Label, p_verh, 20, 77, 16, 16, kKeineFarbe, Text::zeichen("L1"), kKeinText, 0, -1, -1) \
  X(L2, Label, p_verh, 20, 99, 16, 16, kKeineFarbe, Text::zeichen("L2"), kKeinText, 0, -1, -1) \
  X(L_verh3, Label, p_verh, 25, 42, 264, 16, kKeineFarbe, (Text{"z aus, x1 (quer), x2(längs) z ein", "z out, x1 (shunt), x2(series) z in"}), kKeinText, 0, -1, -1) \
  X(L3, Label, p_verh, 20, 121, 16, 16, kKeineFarbe, Text::zeichen("L3"), kKeinText, 0, -1, -1) \
  X(L_verh2, Label, p_verh, 25, 26, 280, 16, kKeineFarbe, (Text{"die Signalverhältnisse (Struktur 1)", "the signal ratios are (structure 1)"}), kKeinText, 0, -1, -1) \
  X(L4, Label, p_verh, 20, 143, 16, 16, kKeineFarbe, Text::zeichen("L4"), kKeinText, 0, -1, -1) \
  X(RG_z_be, RadioGroup, Form1, 296, 32, 367, 35, clFuchsia, (Text{"  Eingabe der Kennwerte als ", "  Entry of the values as "}), (Text{"Impedanzen\nSer-Elemente\nPar-Elemente", "Impedance\nSeries elements\nShunt elements"}), 3, -1, 9) \
  X(p_elemente, Panel, Form1, 296, 68, 367, 189, clSkyBlue, kKeinText, kKeinText, 0, -1, 10) \
  X(B_rechne_t_impedanz, Button, p_elemente, 27, 167, 300, 18, kKeineFarbe, (Text{"Umrechnen in technische Impedanzen", "Convert into technical impedances"}), kKeinText, 0, -1, 0) \
  X(P_ra, Panel, p_elemente, 0, 34, 183, 25, clAqua, kKeinText, kKeinText, 0, -1, 1) \
  X(L_ra, Label, P_ra, 8, 3, 80, 16, kKeineFarbe, (Text{"R aus/Ohm ", "R out/Ohm "}), kKeinText, 0, -1, -1) \
  X(E_ra, Edit, P_ra, 85, -3, 88, 24, kKeineFarbe, kKeinText, kKeinText, 0, -1, 0) \
  X(P_laca, Panel, p_elemente, 183, 34, 183, 25, clAqua, kKeinText, kKeinText, 0, -1, 2) \
  X(L_laca, Label, P_laca, 18, 3, 56, 16, kKeineFarbe, (Text{"L aus/H", "L out/H"}), kKeinText, 0, -1, -1) \
  X(E_laca, Edit, P_laca, 85, 1, 88, 24, kKeineFarbe, kKeinText, kKeinText, 0, -1, 0) \
  X(P_re, Panel, p_elemente, 0, 92, 183, 25, clRed, kKeinText, kKeinText, 0, -1, 3) \
  X(L_re, Label, P_re, 8, 3, 72, 16, kKeineFarbe, (Text{"R ein/Ohm", "R in/Ohm"}), kKeinText, 0, -1, -1) \
  X(E_re, Edit, P_re, 85, 1, 88, 24, kKeineFarbe, kKeinText, kKeinText, 0, -1, 0) \
  X(P_lece, Panel, p_elemente, 184, 92, 183, 25, clRed, kKeinText, kKeinText, 0, -1, 4) \
  X(L_lece, Label, P_lece, 18, 3, 56, 16, kKeineFarbe, (Text{"L ein/H", "L in/H"}), kKeinText, 0, -1, -1) \
  X(E_lece, Edit, P_lece, 82, 5, 88, 24, kKeineFarbe, kKeinText, kKeinText, 0, -1, 0) \
  X(RG_za_sp, RadioGroup, p_elemente, 0, 2, 367, 30, clAqua, (Text{" Z aus besteht aus der Serienschaltung von ", " Z out is the series connection of "}), (Text{"R aus und L aus\nR aus und C aus", "R out and L out\nR out and C out"}), 2, -1, 5) \
  X(RG_ze_sp, RadioGroup, p_elemente, 0, 61, 367, 30, clYellow, (Text{" Z ein besteht aus der Serienschaltung von ", " Z in is the series connection of "}), (Text{"R ein und L ein\nR ein und C ein", "R in and L in\nR in and C in"}), 2, -1, 6) \
  X(P_freq, Panel, Form1, 296, 184, 367, 45, clYellow, kKeinText, kKeinText, 0, -1, 11) \
  X(Label23, Label, P_freq, 40, 2, 288, 16, kKeineFarbe, (Text{"Eingabe der Betriebs-(Kreis)frequenz", "Operating (angular) frequency"}), kKeinText, 0, -1, -1) \
  X(Label26, Label, P_freq, 39, 24, 40, 16, kKeineFarbe, Text::zeichen("f/Hz "), kKeinText, 0, -1, -1) \
  X(Label27, Label, P_freq, 217, 24, 40, 16, kKeineFarbe, Text::zeichen("w·sec"), kKeinText, 0, -1, -1) \
  X(E_freq, Edit, P_freq, 85, 20, 88, 24, kKeineFarbe, kKeinText, kKeinText, 0, -1, 0) \
  X(E_omeg, Edit, P_freq, 272, 20, 88, 24, kKeineFarbe, kKeinText, kKeinText, 0, -1, 1)
// clang-format on
