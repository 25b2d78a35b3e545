#pragma once

// The controls of the main window as designed, in creation order (later
// siblings lie on top of earlier ones). This one table gives the build
// data, the control enum and the typed names; see steuerelemente.h.
//
// X(name, kind, parent, left, top, width, height, colour, caption, items,
//   columns, item_index, tab)
//   parent:     Form1 for the window itself
//   colour:     kKeineFarbe for the parent's colour or the button face
//   caption:    caption, label text or design text of an edit
//   items:      radio group items separated by '\n'
//   item_index: radio group selection at creation, -1 for none
//   tab:        tab order within the parent, -1 if not a tab stop

// clang-format off
#define ZIRKULON_FORM1_STEUERELEMENTE(X) \
  X(Image1, Image, Form1, 648, 475, 367, 190, kKeineFarbe, "", "", 0, -1, -1) \
  X(Image2, Image, Form1, 648, 475, 367, 190, kKeineFarbe, "", "", 0, -1, -1) \
  X(Image3, Image, Form1, 648, 475, 367, 190, kKeineFarbe, "", "", 0, -1, -1) \
  X(Image4, Image, Form1, 648, 475, 367, 190, kKeineFarbe, "", "", 0, -1, -1) \
  X(Image5, Image, Form1, 648, 475, 367, 190, kKeineFarbe, "", "", 0, -1, -1) \
  X(B_beenden, Button, Form1, 671, 670, 327, 21, kKeineFarbe, "Programm beenden", "", 0, -1, 0) \
  X(RG_imped, RadioGroup, Form1, 648, -4, 367, 35, clMoneyGreen, " Eingabe der Impedanzen ", "normiert\ntechnisch / Ohm", 2, 0, 1) \
  X(P_norm, Panel, Form1, 648, 170, 367, 95, clMoneyGreen, "", "", 0, -1, 2) \
  X(B_ein, Button, P_norm, 27, 53, 300, 18, kKeineFarbe, "Normierte Impedanzen eintragen", "", 0, -1, 0) \
  X(B_nw_rechnen, Button, P_norm, 27, 73, 300, 18, kKeineFarbe, "Transformations-Netzwerke berechnen", "", 0, -1, 1) \
  X(P_zan, Panel, P_norm, 0, 0, 373, 25, clAqua, "", "", 0, -1, 2) \
  X(Label2, Label, P_zan, 8, 5, 224, 16, kKeineFarbe, "r aus                  x aus", "", 0, -1, -1) \
  X(E_rezan, Edit, P_zan, 60, 1, 105, 24, kKeineFarbe, "0.5", "", 0, -1, 0) \
  X(E_imzan, Edit, P_zan, 255, 1, 105, 24, kKeineFarbe, "0.5", "", 0, -1, 1) \
  X(P_zen, Panel, P_norm, 0, 25, 373, 25, clRed, "", "", 0, -1, 3) \
  X(Label3, Label, P_zen, 8, 6, 224, 16, kKeineFarbe, "r ein                  x ein", "", 0, -1, -1) \
  X(E_rezen, Edit, P_zen, 60, 1, 105, 24, kKeineFarbe, "0.5", "", 0, -1, 0) \
  X(E_imzen, Edit, P_zen, 255, 1, 105, 24, kKeineFarbe, "0.5", "", 0, -1, 1) \
  X(P_techn, Panel, Form1, 648, 35, 367, 105, clSkyBlue, "", "", 0, -1, 3) \
  X(Label13, Label, P_techn, 8, 56, 224, 16, kKeineFarbe, "Normierung mit Bezugswid. Rb", "", 0, -1, -1) \
  X(B_norm, Button, P_techn, 27, 83, 300, 18, kKeineFarbe, "Impedanzen normieren", "", 0, -1, 0) \
  X(E_rb, Edit, P_techn, 255, 54, 105, 24, kKeineFarbe, "100", "", 0, -1, 1) \
  X(P_zat, Panel, P_techn, 0, 0, 373, 25, clAqua, "", "", 0, -1, 2) \
  X(Label4, Label, P_zat, 17, 6, 232, 16, kKeineFarbe, "R aus                   X aus", "", 0, -1, -1) \
  X(E_rezat, Edit, P_zat, 60, 0, 105, 24, kKeineFarbe, "50", "", 0, -1, 0) \
  X(E_imzat, Edit, P_zat, 255, -2, 105, 24, kKeineFarbe, "50", "", 0, -1, 1) \
  X(P_zet, Panel, P_techn, 0, 25, 373, 25, clRed, "", "", 0, -1, 3) \
  X(Label5, Label, P_zet, 17, 3, 232, 16, kKeineFarbe, "R ein                   X ein", "", 0, -1, -1) \
  X(E_rezet, Edit, P_zet, 60, 0, 105, 24, kKeineFarbe, "100", "", 0, -1, 0) \
  X(E_imzet, Edit, P_zet, 255, 0, 105, 24, kKeineFarbe, "0", "", 0, -1, 1) \
  X(P_norm_anzeigen, Panel, Form1, 648, 285, 367, 23, clMoneyGreen, "", "", 0, -1, 4) \
  X(Label1, Label, P_norm_anzeigen, 25, 4, 136, 16, kKeineFarbe, "Wege + NW (norm.)", "", 0, -1, -1) \
  X(B_norm_nw1, Button, P_norm_anzeigen, 167, 3, 40, 18, kKeineFarbe, "NW 1", "", 0, -1, 0) \
  X(B_norm_nw2, Button, P_norm_anzeigen, 213, 3, 40, 18, kKeineFarbe, "NW 2", "", 0, -1, 1) \
  X(B_norm_nw3, Button, P_norm_anzeigen, 259, 3, 40, 18, kKeineFarbe, "NW 3", "", 0, -1, 2) \
  X(B_norm_nw4, Button, P_norm_anzeigen, 305, 3, 40, 18, kKeineFarbe, "NW 4", "", 0, -1, 3) \
  X(P_techn_anzeigen, Panel, Form1, 648, 370, 367, 23, clSkyBlue, "", "", 0, -1, 5) \
  X(Label8, Label, P_techn_anzeigen, 20, 4, 144, 16, kKeineFarbe, "Wege + NW (techn.)", "", 0, -1, -1) \
  X(B_tech_nw1, Button, P_techn_anzeigen, 167, 3, 40, 18, kKeineFarbe, "NW 1", "", 0, -1, 0) \
  X(B_tech_nw2, Button, P_techn_anzeigen, 213, 3, 40, 18, kKeineFarbe, "NW 2", "", 0, -1, 1) \
  X(B_tech_nw3, Button, P_techn_anzeigen, 259, 3, 40, 18, kKeineFarbe, "NW 3", "", 0, -1, 2) \
  X(B_tech_nw4, Button, P_techn_anzeigen, 305, 3, 40, 18, kKeineFarbe, "NW 4", "", 0, -1, 3) \
  X(P_toleranz, Panel, Form1, 8, 8, 367, 350, kKeineFarbe, "", "", 0, -1, 6) \
  X(Label10, Label, P_toleranz, 50, 2, 272, 16, kKeineFarbe, "Untersuchungen mit +/- Toleranzen ", "", 0, -1, -1) \
  X(Label11, Label, P_toleranz, 20, 240, 304, 16, kKeineFarbe, "Im Zirkulon werden die Bewegungen", "", 0, -1, -1) \
  X(Label14, Label, P_toleranz, 30, 255, 280, 16, kKeineFarbe, "von   z aus  und  z ein   als Folge", "", 0, -1, -1) \
  X(Label19, Label, P_toleranz, 20, 269, 320, 16, kKeineFarbe, "der eingestellten Toleranzen eingetragen", "", 0, -1, -1) \
  X(rg_ra, RadioGroup, P_toleranz, 34, 71, 290, 31, clSkyBlue, " Realteil { Z aus } ", "0%   \n1%   \n2%    \n5%    \n10%    ", 5, 0, 0) \
  X(rg_xa, RadioGroup, P_toleranz, 34, 112, 290, 31, clSkyBlue, " Imaginärteil { Z aus } ", "0%   \n1%   \n2%    \n5%    \n10%    ", 5, 0, 1) \
  X(rg_x1, RadioGroup, P_toleranz, 34, 160, 290, 31, clAqua, " Blindelement X1 ", "0%   \n1%   \n2%    \n5%    \n10%    ", 5, 0, 2) \
  X(rg_x2, RadioGroup, P_toleranz, 34, 201, 290, 31, clAqua, " Blindelement X2 ", "0%   \n1%   \n2%    \n5%    \n10%    ", 5, 0, 3) \
  X(rg_f, RadioGroup, P_toleranz, 34, 24, 290, 31, clYellow, " Betriebsfrequenz f  ", "0%  \n1% \n2%   \n5%  \n10%    ", 5, 0, 4) \
  X(B_ende_tol, Button, P_toleranz, 25, 325, 300, 18, kKeineFarbe, "Toleranz-Untersuchungen beenden", "", 0, -1, 5) \
  X(B_tol_nw1, Button, P_toleranz, 27, 295, 50, 18, kKeineFarbe, "NW 1", "", 0, -1, 6) \
  X(B_tol_nw2, Button, P_toleranz, 110, 295, 50, 18, kKeineFarbe, "NW 2", "", 0, -1, 7) \
  X(B_tol_nw3, Button, P_toleranz, 193, 295, 50, 18, kKeineFarbe, "NW 3", "", 0, -1, 8) \
  X(B_tol_nw4, Button, P_toleranz, 275, 295, 50, 18, kKeineFarbe, "NW 4", "", 0, -1, 9) \
  X(P_verh_anzeigen, Panel, Form1, 8, 386, 367, 110, clLime, "", "", 0, -1, 7) \
  X(Label20, Label, P_verh_anzeigen, 46, 6, 264, 16, kKeineFarbe, "Strom- und Spannungsverhältnisse ", "", 0, -1, -1) \
  X(Label21, Label, P_verh_anzeigen, 83, 22, 176, 16, kKeineFarbe, "der Netzwerke anzeigen", "", 0, -1, -1) \
  X(B_verh1, Button, P_verh_anzeigen, 27, 48, 50, 18, kKeineFarbe, "NW 1", "", 0, -1, 0) \
  X(B_verh2, Button, P_verh_anzeigen, 110, 48, 50, 18, kKeineFarbe, "NW 2", "", 0, -1, 1) \
  X(B_verh3, Button, P_verh_anzeigen, 193, 48, 50, 18, kKeineFarbe, "NW 3", "", 0, -1, 2) \
  X(B_verh4, Button, P_verh_anzeigen, 275, 48, 50, 18, kKeineFarbe, "NW 4", "", 0, -1, 3) \
  X(B_verh_ende, Button, P_verh_anzeigen, 77, 80, 195, 18, kKeineFarbe, "Anzeige beenden", "", 0, -1, 4) \
  X(p_verh, Panel, Form1, 8, 492, 367, 173, clLime, "", "", 0, -1, 8) \
  X(L_verh1, Label, p_verh, 35, 10, 256, 16, kKeineFarbe, "Beim ausgewählten NW 1 gilt für ", "", 0, -1, -1) \
  X(L1, Label, p_verh, 20, 77, 16, 16, kKeineFarbe, "L1", "", 0, -1, -1) \
  X(L2, Label, p_verh, 20, 99, 16, 16, kKeineFarbe, "L2", "", 0, -1, -1) \
  X(L_verh3, Label, p_verh, 25, 42, 264, 16, kKeineFarbe, "z aus, x1 (quer), x2(längs) z ein", "", 0, -1, -1) \
  X(L3, Label, p_verh, 20, 121, 16, 16, kKeineFarbe, "L3", "", 0, -1, -1) \
  X(L_verh2, Label, p_verh, 25, 26, 280, 16, kKeineFarbe, "die Signalverhältnisse (Struktur 1)", "", 0, -1, -1) \
  X(L4, Label, p_verh, 20, 143, 16, 16, kKeineFarbe, "L4", "", 0, -1, -1) \
  X(RG_z_be, RadioGroup, Form1, 296, 32, 367, 35, clFuchsia, "  Eingabe der Kennwerte als ", "Impedanzen\nSer-Elemente\nPar-Elemente", 3, -1, 9) \
  X(p_elemente, Panel, Form1, 296, 68, 367, 189, clSkyBlue, "", "", 0, -1, 10) \
  X(B_rechne_t_impedanz, Button, p_elemente, 27, 167, 300, 18, kKeineFarbe, "Umrechnen in technische Impedanzen", "", 0, -1, 0) \
  X(P_ra, Panel, p_elemente, 0, 34, 183, 25, clAqua, "", "", 0, -1, 1) \
  X(L_ra, Label, P_ra, 8, 3, 80, 16, kKeineFarbe, "R aus/Ohm ", "", 0, -1, -1) \
  X(E_ra, Edit, P_ra, 85, -3, 88, 24, kKeineFarbe, "", "", 0, -1, 0) \
  X(P_laca, Panel, p_elemente, 183, 34, 183, 25, clAqua, "", "", 0, -1, 2) \
  X(L_laca, Label, P_laca, 18, 3, 56, 16, kKeineFarbe, "L aus/H", "", 0, -1, -1) \
  X(E_laca, Edit, P_laca, 85, 1, 88, 24, kKeineFarbe, "", "", 0, -1, 0) \
  X(P_re, Panel, p_elemente, 0, 92, 183, 25, clRed, "", "", 0, -1, 3) \
  X(L_re, Label, P_re, 8, 3, 72, 16, kKeineFarbe, "R ein/Ohm", "", 0, -1, -1) \
  X(E_re, Edit, P_re, 85, 1, 88, 24, kKeineFarbe, "", "", 0, -1, 0) \
  X(P_lece, Panel, p_elemente, 184, 92, 183, 25, clRed, "", "", 0, -1, 4) \
  X(L_lece, Label, P_lece, 18, 3, 56, 16, kKeineFarbe, "L ein/H", "", 0, -1, -1) \
  X(E_lece, Edit, P_lece, 82, 5, 88, 24, kKeineFarbe, "", "", 0, -1, 0) \
  X(RG_za_sp, RadioGroup, p_elemente, 0, 2, 367, 30, clAqua, " Z aus besteht aus der Serienschaltung von ", "R aus und L aus\nR aus und C aus", 2, -1, 5) \
  X(RG_ze_sp, RadioGroup, p_elemente, 0, 61, 367, 30, clYellow, " Z ein besteht aus der Serienschaltung von ", "R ein und L ein\nR ein und C ein", 2, -1, 6) \
  X(P_freq, Panel, Form1, 296, 184, 367, 45, clYellow, "", "", 0, -1, 11) \
  X(Label23, Label, P_freq, 40, 2, 288, 16, kKeineFarbe, "Eingabe der Betriebs-(Kreis)frequenz", "", 0, -1, -1) \
  X(Label26, Label, P_freq, 39, 24, 40, 16, kKeineFarbe, "f/Hz ", "", 0, -1, -1) \
  X(Label27, Label, P_freq, 217, 24, 40, 16, kKeineFarbe, "w·sec", "", 0, -1, -1) \
  X(E_freq, Edit, P_freq, 85, 20, 88, 24, kKeineFarbe, "", "", 0, -1, 0) \
  X(E_omeg, Edit, P_freq, 272, 20, 88, 24, kKeineFarbe, "", "", 0, -1, 1)
// clang-format on
