#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <csignal>
#include <cstring>

#include "core/entry/eingabe.h"
#include "form1_fixture.h"
#include "ui/files/entwurfsdatei.h"

namespace zirkulon {
namespace {

class DateienFlow : public Form1Flow {
 protected:
  QString pfad(const char* name) const { return ordner.filePath(QString::fromUtf8(name)); }
  QTemporaryDir ordner;
};

// What a window shows and holds: the chart, the visible card, the field
// texts and every value behind them, bit for bit.
struct Bild {
  QImage chart;
  QImage karte;
  std::vector<std::string> felder;
  std::vector<std::string> werte;
  bool operator==(const Bild&) const = default;
};

Bild bild(TForm1& f) {
  Bild b{f.flaeche()->bild(), {}, {}, {}};
  for (int k = 1; k <= 5; ++k)
    if (!f.control(form1::Image[k])->isHidden()) b.karte = f.control(form1::Image[k])->bild();
  for (int i = 0; i < kAnzahlFelder; ++i) b.felder.push_back(f.control(static_cast<Feld>(i))->text().toStdString());
  const Zustand& z = f.zustand();
  for (const Extended Zustand::*w :
       {&Zustand::r_aus, &Zustand::x_aus, &Zustand::r_ein, &Zustand::x_ein, &Zustand::R_aus, &Zustand::X_aus,
        &Zustand::R_ein, &Zustand::X_ein, &Zustand::Rb, &Zustand::freq, &Zustand::omega})
    b.werte.emplace_back(reinterpret_cast<const char*>(&(z.*w)), 10);
  return b;
}

// Saves the design of the fixture's window, opens it in a fresh window and
// compares values, fields and pictures.
void rundreise(TForm1& form, const QString& datei) {
  ASSERT_TRUE(form.datei_speichern(datei));
  MessageRecorder m;
  TForm1 neu(m);
  neu.starten();
  ASSERT_TRUE(neu.datei_oeffnen(datei)) << (m.entries.empty() ? "" : m.entries.back().text);
  EXPECT_TRUE(bild(neu) == bild(form));
  EXPECT_EQ(neu.entwurf().art, form.entwurf().art);
  EXPECT_EQ(neu.entwurf().toleranzen, form.entwurf().toleranzen);
}

// For each input mode: set up by typing and pressing, save, open in a fresh
// window: the same values, fields and pictures.
TEST_F(DateienFlow, RoundTripNormalised) {
  waehlen(form1::RG_z_be, 0);
  eingeben(form1::E_rezan, "0,3");
  klicken(form1::B_ein);
  klicken(form1::B_nw_rechnen);
  klicken(form1::B_norm_nw2);
  rundreise(form, pfad("normiert.zirkulon"));
}

TEST_F(DateienFlow, RoundTripTechnical) {
  waehlen(form1::RG_z_be, 0);
  waehlen(form1::RG_imped, 1);
  eingeben(form1::E_rb, "33");
  klicken(form1::B_norm);
  klicken(form1::B_nw_rechnen);
  klicken(form1::B_tech_nw3);
  rundreise(form, pfad("technisch.zirkulon"));
}

TEST_F(DateienFlow, RoundTripSeriesElements) {
  waehlen(form1::RG_z_be, 1);
  waehlen(form1::RG_za_sp, 0);
  waehlen(form1::RG_ze_sp, 1);
  eingeben(form1::E_freq, "1234.5");
  klicken(form1::B_rechne_t_impedanz);
  klicken(form1::B_norm);
  klicken(form1::B_ein);
  rundreise(form, pfad("reihe.zirkulon"));
}

TEST_F(DateienFlow, RoundTripParallelElements) {
  waehlen(form1::rg_x2, 3);  // a tolerance choice travels too
  waehlen(form1::RG_z_be, 2);
  waehlen(form1::RG_za_sp, 1);
  waehlen(form1::RG_ze_sp, 0);
  klicken(form1::B_rechne_t_impedanz);
  klicken(form1::B_norm);
  klicken(form1::B_nw_rechnen);
  klicken(form1::B_norm_nw1);
  ASSERT_EQ(form.entwurf().toleranzen[4], 3);
  rundreise(form, pfad("parallel.zirkulon"));
}

// Bad files are refused with a message naming the file and what is wrong;
// nothing on screen changes.
TEST_F(DateienFlow, BadFilesAreRefusedAndChangeNothing) {
  const std::string gut =
      R"({"format": "zirkulon-entwurf", "version": 1, "eingabe": "normiert", "werte": {"r_aus": "0.5"}})";
  struct Fall {
    const char* name;
    std::string inhalt;
    const char* grund;
  };
  const Fall kFaelle[] = {
      {"leer", "", "kein gültiges JSON"},
      {"abgeschnitten", gut.substr(0, gut.size() - 5),
       "kein gültiges JSON (eine Zeichenkette ist nicht geschlossen an Stelle"},
      {"liste", "[1, 2]", "kein Zirkulon-Entwurf"},
      {"fremd", R"({"format": "anderes", "version": 1})", "kein Zirkulon-Entwurf"},
      {"neuer", R"({"format": "zirkulon-entwurf", "version": 3, "eingabe": "normiert"})", "neueren Version"},
      {"version als text", R"({"format": "zirkulon-entwurf", "version": "1", "eingabe": "normiert"})", "version"},
      {"eingabe", R"({"format": "zirkulon-entwurf", "version": 1, "eingabe": "quer"})", "eingabe"},
      {"ausserhalb",
       R"({"format": "zirkulon-entwurf", "version": 1, "eingabe": "normiert", "werte": {"r_aus": "2.5"}})",
       "r aus: Für den Realteil RE{z aus}"},
      {"riesig", R"({"format": "zirkulon-entwurf", "version": 1, "eingabe": "technisch", "werte": {"Rb": "1e400"}})",
       "Rb: Ihre Eingabe   1e400   liegt ausserhalb"},
      {"nan", R"({"format": "zirkulon-entwurf", "version": 1, "eingabe": "normiert", "werte": {"x_aus": "nan"}})",
       "x aus: Ihre Eingabe   nan\renthält unzulässige Zeichen"},
      {"inf", R"({"format": "zirkulon-entwurf", "version": 1, "eingabe": "normiert", "werte": {"x_ein": "-inf"}})",
       "x ein: Ihre Eingabe   -inf"},
      {"typ", R"({"format": "zirkulon-entwurf", "version": 1, "eingabe": "normiert", "werte": {"r_ein": true}})",
       "werte.r_ein"},
      {"toleranz", R"({"format": "zirkulon-entwurf", "version": 1, "eingabe": "normiert", "toleranzen": {"f": 3}})",
       "toleranzen.f"},
      {"netzwerk",
       R"({"format": "zirkulon-entwurf", "version": 1, "eingabe": "normiert", "fortschritt": {"netzwerk": 7}})",
       "fortschritt.netzwerk"},
      {"tief", std::string(100000, '[') + std::string(100000, ']'), "kein gültiges JSON (zu tief verschachtelt"},
      {"fern", R"({"format": "zirkulon-entwurf", "version": 1e300})", "(Dateiformat 1e300)"},
  };
  waehlen(form1::RG_z_be, 0);
  klicken(form1::B_nw_rechnen);
  klicken(form1::B_norm_nw1);
  const Bild vorher = bild(form);
  for (const Fall& f : kFaelle) {
    QFile datei(pfad(f.name));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(f.inhalt.data(), static_cast<qint64>(f.inhalt.size()));
    datei.close();
    meldungen.entries.clear();
    EXPECT_FALSE(form.datei_oeffnen(pfad(f.name))) << f.name;
    ASSERT_EQ(meldungen.entries.size(), 1u) << f.name;
    EXPECT_EQ(meldungen.entries[0].kind, MessageKind::Error);
    const std::string& text = meldungen.entries[0].text;
    EXPECT_NE(text.find(std::string("Die Datei  ") + f.name + "  kann nicht geöffnet werden"), std::string::npos)
        << text;
    EXPECT_NE(text.find(f.grund), std::string::npos) << f.name << ": " << text;
    EXPECT_TRUE(bild(form) == vorher) << f.name;
  }
  // 100 MB are refused by their size, without being read.
  QFile gross(pfad("gross"));
  ASSERT_TRUE(gross.open(QIODevice::WriteOnly));
  ASSERT_TRUE(gross.resize(100LL << 20));
  gross.close();
  meldungen.entries.clear();
  EXPECT_FALSE(form.datei_oeffnen(pfad("gross")));
  ASSERT_EQ(meldungen.entries.size(), 1u);
  EXPECT_NE(meldungen.entries[0].text.find("größer als 16 MB"), std::string::npos);
  // A file that is not there, and a folder: the reason in German.
  meldungen.entries.clear();
  EXPECT_FALSE(form.datei_oeffnen(pfad("fehlt")));
  ASSERT_EQ(meldungen.entries.size(), 1u);
  EXPECT_NE(meldungen.entries[0].text.find("Es gibt sie nicht."), std::string::npos) << meldungen.entries[0].text;
  meldungen.entries.clear();
  EXPECT_FALSE(form.datei_oeffnen(ordner.path()));
  ASSERT_EQ(meldungen.entries.size(), 1u);
  EXPECT_NE(meldungen.entries[0].text.find("Das ist ein Ordner, keine Datei."), std::string::npos)
      << meldungen.entries[0].text;
  EXPECT_TRUE(bild(form) == vorher);
}

// The shipped examples open without a word and show their network.
TEST_F(DateienFlow, TheExamplesOpen) {
  const std::pair<const char*, int> kBeispiele[] = {
      {"start.zirkulon", 1}, {"elemente.zirkulon", 1}, {"struktur1.zirkulon", 2}, {"gleiche_realteile.zirkulon", 3}};
  for (const auto& [name, netz] : kBeispiele) {
    meldungen.entries.clear();
    ASSERT_TRUE(form.datei_oeffnen(QStringLiteral(ZIRKULON_BEISPIELE "/") + QString::fromUtf8(name))) << name;
    EXPECT_TRUE(meldungen.entries.empty()) << name << ": " << meldungen.entries.front().text;
    EXPECT_EQ(form.zustand().netz_gewaehlt, netz) << name;
    EXPECT_FALSE(form.control(form1::Image[netz])->isHidden()) << name;
  }
}

// Unknown keys are ignored; missing parts keep the start values.
TEST_F(DateienFlow, UnknownKeysAreIgnored) {
  QFile datei(pfad("knapp.zirkulon"));
  ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
  datei.write(R"({"format": "zirkulon-entwurf", "version": 1, "eingabe": "normiert", "kommentar": "Übung 3",
                 "werte": {"r_aus": "0.25", "zukunft": [1, 2]}, "fortschritt": {"markiert": true}})");
  datei.close();
  ASSERT_TRUE(form.datei_oeffnen(pfad("knapp.zirkulon")));
  EXPECT_EQ(form.zustand().r_aus, 0.25L);
  EXPECT_EQ(form.zustand().x_ein, 0.5L);
  EXPECT_EQ(text(form1::E_rezan), " 2.500E-001");
  EXPECT_EQ(form.control(Id::P_norm)->y(), 70);
}

TEST_F(DateienFlow, AFailedSaveSaysSo) {
  meldungen.entries.clear();
  EXPECT_FALSE(form.datei_speichern(pfad("kein/ordner.zirkulon")));
  ASSERT_EQ(meldungen.entries.size(), 1u);
  EXPECT_EQ(meldungen.entries[0].kind, MessageKind::Error);
  EXPECT_NE(meldungen.entries[0].text.find("Die Datei  ordner.zirkulon  kann nicht gespeichert werden"),
            std::string::npos);
  EXPECT_NE(meldungen.entries[0].text.find("Den Ordner gibt es nicht."), std::string::npos)
      << meldungen.entries[0].text;
}

// The file size limit of the process: writing beyond it fails as on a full
// disk (with SIGXFSZ ignored, write gives EFBIG), for any user. The old
// limit and signal come back at the end.
class Dateigrenze {
 public:
  explicit Dateigrenze(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &vorher_);
    signal_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit r = vorher_;
    r.rlim_cur = bytes;
    gesetzt_ = setrlimit(RLIMIT_FSIZE, &r) == 0;
  }
  ~Dateigrenze() {
    setrlimit(RLIMIT_FSIZE, &vorher_);
    std::signal(SIGXFSZ, signal_);
  }
  Dateigrenze(const Dateigrenze&) = delete;
  Dateigrenze& operator=(const Dateigrenze&) = delete;
  bool gesetzt() const { return gesetzt_; }

 private:
  rlimit vorher_{};
  void (*signal_)(int) = SIG_DFL;
  bool gesetzt_ = false;
};

QByteArray inhalt(const QString& pfad) {
  QFile f(pfad);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

// Saving on a full disk fails with the reason; the file saved before stays
// as it was, a new file is not made, no temporary file is left, and the
// design still counts as unsaved.
TEST_F(DateienFlow, SavingOnAFullDiskKeepsTheOldFile) {
  ASSERT_TRUE(form.datei_speichern(pfad("voll.zirkulon")));
  const QByteArray alt = inhalt(pfad("voll.zirkulon"));
  waehlen(form1::RG_z_be, 0);
  eingeben(form1::E_rezan, "0.4");
  ASSERT_TRUE(form.sitzung().geaendert());
  for (const char* name : {"voll.zirkulon", "neu.zirkulon"}) {
    meldungen.entries.clear();
    {
      const Dateigrenze grenze(64);  // far less than a design
      ASSERT_TRUE(grenze.gesetzt());
      EXPECT_FALSE(form.datei_speichern(pfad(name))) << name;
    }
    EXPECT_EQ(inhalt(pfad("voll.zirkulon")), alt) << name;
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("voll.zirkulon")})
        << name;
    EXPECT_TRUE(form.sitzung().geaendert()) << name;
    ASSERT_EQ(meldungen.entries.size(), 1u) << name;
    EXPECT_EQ(meldungen.entries[0].kind, MessageKind::Error);
    EXPECT_EQ(meldungen.entries[0].text,
              std::string("Die Datei  ") + name +
                  "  kann nicht gespeichert werden:\rSie kann nicht geschrieben werden "
                  "(Datenträger voll?).\rEine vorhandene Datei dieses Namens ist unverändert.");
  }
}

// Without the right to write or to read, the message names the missing
// right and the old file stays. Root has every right, so as root these run
// as an unprivileged user in the ctest entry ohne_rechte.
TEST_F(DateienFlow, MissingPermissionsAreNamed) {
  if (geteuid() == 0) GTEST_SKIP() << "root may read and write anything; ctest's ohne_rechte runs this as nobody";
  ASSERT_TRUE(form.datei_speichern(pfad("gesperrt.zirkulon")));
  const QByteArray alt = inhalt(pfad("gesperrt.zirkulon"));
  ASSERT_TRUE(QFile::setPermissions(pfad("gesperrt.zirkulon"), QFile::ReadOwner));
  ASSERT_TRUE(QDir(ordner.path()).mkdir(QStringLiteral("ordner")));
  ASSERT_TRUE(QFile::setPermissions(pfad("ordner"), QFile::ReadOwner | QFile::ExeOwner));
  ASSERT_TRUE(form.datei_speichern(pfad("unlesbar.zirkulon")));
  ASSERT_TRUE(QFile::setPermissions(pfad("unlesbar.zirkulon"), QFile::WriteOwner));
  waehlen(form1::RG_z_be, 0);
  eingeben(form1::E_rezan, "0.4");

  const struct {
    const char* datei;
    const char* meldung;
  } kSpeichern[] = {
      {"gesperrt.zirkulon",
       "Die Datei  gesperrt.zirkulon  kann nicht gespeichert werden:\rDie vorhandene Datei darf nicht überschrieben "
       "werden (keine Schreibrechte).\rEine vorhandene Datei dieses Namens ist unverändert."},
      {"ordner/neu.zirkulon",
       "Die Datei  neu.zirkulon  kann nicht gespeichert werden:\rIn diesen Ordner darf nicht geschrieben werden "
       "(keine Schreibrechte).\rEine vorhandene Datei dieses Namens ist unverändert."},
  };
  for (const auto& f : kSpeichern) {
    meldungen.entries.clear();
    EXPECT_FALSE(form.datei_speichern(pfad(f.datei))) << f.datei;
    ASSERT_EQ(meldungen.entries.size(), 1u) << f.datei;
    EXPECT_EQ(meldungen.entries[0].text, f.meldung);
  }
  EXPECT_EQ(inhalt(pfad("gesperrt.zirkulon")), alt);
  EXPECT_TRUE(QDir(pfad("ordner")).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));

  meldungen.entries.clear();
  EXPECT_FALSE(form.datei_oeffnen(pfad("unlesbar.zirkulon")));
  ASSERT_EQ(meldungen.entries.size(), 1u);
  EXPECT_EQ(meldungen.entries[0].text,
            "Die Datei  unlesbar.zirkulon  kann nicht geöffnet werden:\rSie darf nicht gelesen werden (keine "
            "Leserechte).");
  EXPECT_EQ(form.zustand().r_aus, 0.4L);
}

// A design file says first what it is: format and version lead.
TEST_F(DateienFlow, FormatAndVersionComeFirst) {
  ASSERT_TRUE(form.datei_speichern(pfad("kopf.zirkulon")));
  QFile f(pfad("kopf.zirkulon"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.readAll().startsWith("{\n    \"format\": \"zirkulon-entwurf\",\n    \"version\": 1,\n    \"eingabe\""));
}

// "Extras" sits at the right end of the one row of the menu bar, so the
// chart keeps its client position.
TEST_F(DateienFlow, TheExtrasMenuKeepsTheMenuBarOneRow) {
  QMenuBar* leiste = form.menuBar();
  const QList<QAction*> eintraege = leiste->actions();
  ASSERT_EQ(eintraege.size(), 4);
  EXPECT_EQ(eintraege.back()->text().toStdString(), "Extras");
  const QRect erstes = leiste->actionGeometry(eintraege.front());
  const QRect extras = leiste->actionGeometry(eintraege.back());
  EXPECT_EQ(extras.top(), erstes.top());
  EXPECT_LE(extras.right(), leiste->width());
  EXPECT_EQ(form.flaeche()->y(), leiste->height());
  EXPECT_EQ(leiste->height(), erstes.height() + 2 * erstes.top());
  const QStringList texte = [&] {
    QStringList t;
    for (QAction* a : eintraege.back()->menu()->actions()) t << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return t;
  }();
  EXPECT_EQ(texte.join(QChar('|')).toStdString(),
            "Öffnen…|Speichern|Speichern unter…|-|Rückgängig|Wiederholen|-|Z aus aus Messdatei …|Z ein aus Messdatei "
            "…|-|Bild speichern…|"
            "Bild kopieren|Drucken…|-|Ansicht|"
            "Frequenzgang der Netzwerke…|Übung|Sprache|-|Über Zirkulon…");
}

// The caption names the design's file and marks unsaved changes; ending
// the program or opening another design asks before unsaved work is lost,
// and the start design asks nothing, as the program always did.
TEST_F(DateienFlow, UnsavedWorkIsNotLost) {
  const std::string titel = "    PROGRAMM    ZIRKULON    Version 02.01    Stand 06.09.15";
  EXPECT_EQ(form.windowTitle().toStdString(), titel);
  EXPECT_TRUE(form.fragen_beantworten(Vorhaben::Beenden));
  EXPECT_TRUE(meldungen.entries.empty());

  waehlen(form1::RG_z_be, 0);
  eingeben(form1::E_rezan, "0.4");
  EXPECT_EQ(form.windowTitle().toStdString(), "*Unbenannt –" + titel);
  meldungen.antwort = Entscheidung::Abbrechen;
  EXPECT_FALSE(form.close());  // cancelled: the window stays
  EXPECT_TRUE(form.isVisible());
  ASSERT_EQ(meldungen.entries.size(), 1u);
  EXPECT_EQ(meldungen.entries[0].text, "Änderungen speichern?");
  meldungen.entries.clear();
  form.OeffnenClick();  // cancelled before any dialog
  EXPECT_EQ(meldungen.entries.size(), 1u);
  EXPECT_EQ(form.zustand().r_aus, 0.4L);
  meldungen.antwort = Entscheidung::Verwerfen;
  EXPECT_TRUE(form.fragen_beantworten(Vorhaben::Beenden));

  // A design from a file: its name, the mark while changed, none once saved.
  ASSERT_TRUE(form.datei_speichern(pfad("eigen.zirkulon")));
  EXPECT_EQ(form.windowTitle().toStdString(), "eigen.zirkulon –" + titel);
  eingeben(form1::E_rezan, "0.45");
  EXPECT_EQ(form.windowTitle().toStdString(), "*eigen.zirkulon –" + titel);
  meldungen.entries.clear();
  meldungen.antwort = Entscheidung::Speichern;
  EXPECT_TRUE(form.fragen_beantworten(Vorhaben::Beenden));  // saved to its file
  EXPECT_EQ(form.windowTitle().toStdString(), "eigen.zirkulon –" + titel);
  const EntwurfGelesen g = entwurf_lesen(pfad("eigen.zirkulon"));
  ASSERT_TRUE(g.ok);
  EXPECT_EQ(g.entwurf.werte.r_aus, 0.45L);

  // During practice, saving writes the user's design, not the task.
  form.uebung_fortsetzen(4711);
  eingeben(form1::E_rezan, "0.55");  // the task's field, not the design
  form.SpeichernClick();
  const EntwurfGelesen h = entwurf_lesen(pfad("eigen.zirkulon"));
  ASSERT_TRUE(h.ok);
  EXPECT_EQ(h.entwurf.werte.r_aus, 0.45L);
}

// A measurement through the window: the technical entry shows the load at
// f0, and saved with the design it opens in a fresh window as it was. What
// cannot be read or taken is refused with its message and changes nothing.
TEST_F(DateienFlow, MeasurementFromAFile) {
  const QString antenne = QStringLiteral(ZIRKULON_BEISPIELE "/antenne.s1p");
  QFile zweitor(pfad("verstaerker.s2p"));
  ASSERT_TRUE(zweitor.open(QIODevice::WriteOnly));
  zweitor.write("# GHz S MA R 50\n1 0.5 0 0.1 0 0.1 0 0.2 90\n2 0.5 0 0.1 0 0.1 0 0.2 90\n");
  zweitor.close();
  QFile kaputt(pfad("kaputt.s1p"));
  ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
  kaputt.write("# MHz S RI R 50\n400 0.1 0.2\n390 0.1 0.2\n");
  kaputt.close();

  const Bild vorher = bild(form);
  const struct {
    QString datei;
    const char* f0;
    const char* meldung;
  } kAbgelehnt[] = {
      {antenne, "5.5e8", "f0 = 550.0 MHz liegt nicht im Messbereich von antenne.s1p"},
      {antenne, "", "Bitte geben Sie die Betriebsfrequenz f0 ein."},
      {pfad("kaputt.s1p"), "4e8", "Die Datei  kaputt.s1p  kann nicht geöffnet werden:\rZeile 3:"},
      {pfad("fehlt.s1p"), "4e8", "Die Datei  fehlt.s1p  kann nicht geöffnet werden:\rEs gibt sie nicht."},
  };
  for (const auto& f : kAbgelehnt) {
    meldungen.entries.clear();
    EXPECT_FALSE(form.messung_oeffnen(f.datei, Messseite::Aus, std::nullopt, QString::fromUtf8(f.f0))) << f.meldung;
    ASSERT_EQ(meldungen.entries.size(), 1u) << f.meldung;
    EXPECT_EQ(meldungen.entries[0].text.rfind(f.meldung, 0), 0u) << meldungen.entries[0].text;
    EXPECT_TRUE(bild(form) == vorher) << f.meldung;
  }

  // Port 2 of a two-port: its reflection 0.2 j at 1 GHz.
  ASSERT_TRUE(form.messung_oeffnen(pfad("verstaerker.s2p"), Messseite::Aus, Tor::S22, QStringLiteral("1e9")));
  const std::complex<Extended> z22 =
      50.0L * (1.0L + std::complex<Extended>(0, 0.2L)) / (1.0L - std::complex<Extended>(0, 0.2L));
  EXPECT_NEAR(static_cast<double>(form.zustand().R_aus), static_cast<double>(z22.real()), 1e-12);
  EXPECT_NEAR(static_cast<double>(form.zustand().X_aus), static_cast<double>(z22.imag()), 1e-12);

  meldungen.entries.clear();
  ASSERT_TRUE(form.messung_oeffnen(antenne, Messseite::Aus, std::nullopt, QStringLiteral("450e6")));
  EXPECT_TRUE(meldungen.entries.empty()) << "no message for a measurement taken";
  EXPECT_FALSE(form.control(form1::P_techn)->isHidden()) << "the technical entry shows";
  // The point at 450 MHz, Γ = -0.469009 - j0.206776: Z = 50 (1 + Γ) / (1 - Γ).
  EXPECT_EQ(form.control(Feld::R_aus)->text().toStdString(), "1.675E+001");
  EXPECT_EQ(form.control(Feld::X_aus)->text().toStdString(), "-9.396E+000");
  EXPECT_EQ(form.control(Feld::Rb)->text().toStdString(), "5.000E+001");
  klicken(form1::B_norm);
  klicken(form1::B_ein);
  klicken(form1::B_nw_rechnen);
  klicken(form1::B_norm_nw1);
  rundreise(form, pfad("mit_messung.zirkulon"));
  QFile gespeichert(pfad("mit_messung.zirkulon"));
  ASSERT_TRUE(gespeichert.open(QIODevice::ReadOnly));
  EXPECT_TRUE(gespeichert.readAll().contains("\"version\": 2,"));
}

// The menu item of "Extras" whose text begins so.
QAction* extras_eintrag(TForm1& form, const QString& anfang) {
  for (QAction* a : form.menuBar()->actions().back()->menu()->actions())
    if (a->text().startsWith(anfang)) return a;
  return nullptr;
}

// Ctrl+Z first takes back a field's own typing, then the design's steps;
// the items name their step, undo back to the saved point clears the
// title's mark, and the menu's undo drops typing not yet taken instead of
// taking it as one more step.
TEST_F(DateienFlow, UndoAndRedoByKeysAndMenu) {
  waehlen(form1::RG_z_be, 0);
  ASSERT_TRUE(form.datei_speichern(pfad("r.zirkulon")));
  eingeben(form1::E_rezan, "0.4");
  EXPECT_TRUE(form.windowTitle().startsWith(QChar('*')));
  QAction* zurueck = extras_eintrag(form, QStringLiteral("Rückgängig"));
  QAction* vor = extras_eintrag(form, QStringLiteral("Wiederholen"));
  ASSERT_TRUE(zurueck && vor);
  EXPECT_EQ(zurueck->text().toStdString(), "Rückgängig: r aus");
  EXPECT_FALSE(vor->isEnabled());

  auto* feld = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(feld, nullptr);
  ASSERT_NE(feld, form.control(form1::E_rezan));
  const QString vorher = feld->text();
  QTest::keyClicks(feld, "9");
  QTest::keyClick(feld, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(feld->text(), vorher);
  EXPECT_EQ(text(form1::E_rezan), " 4.000E-001");
  QTest::keyClick(feld, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(text(form1::E_rezan), " 7.000E-001");
  EXPECT_FALSE(form.windowTitle().startsWith(QChar('*')));
  EXPECT_EQ(vor->text().toStdString(), "Wiederholen: r aus");
  for (const QKeyCombination k :
       {QKeyCombination(Qt::CTRL, Qt::Key_Y), QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z)}) {
    QTest::keyClick(QApplication::focusWidget(), k.key(), k.keyboardModifiers());
    EXPECT_EQ(text(form1::E_rezan), " 4.000E-001");
    EXPECT_TRUE(form.windowTitle().startsWith(QChar('*')));
    if (k.key() == Qt::Key_Y) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
  }

  feld = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(feld, nullptr);
  QTest::keyClicks(feld, "9");
  zurueck->trigger();
  EXPECT_EQ(text(form1::E_rezan), " 7.000E-001");
  EXPECT_EQ(feld->text(), vorher);
  EXPECT_TRUE(meldungen.entries.empty());
  EXPECT_FALSE(form.sitzung().geaendert());
}

}  // namespace
}  // namespace zirkulon
