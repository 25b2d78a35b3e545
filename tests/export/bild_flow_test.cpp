#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>

#include "core/model/sitzung.h"
#include "form1_fixture.h"
#include "ui/export/bild.h"
#include "ui/files/entwurfsdatei.h"
#include "ui/response/frequenzfenster.h"

namespace zirkulon {
namespace {

class BildFlow : public Form1Flow {
 protected:
  void start_nw1() {
    waehlen(form1::RG_z_be, 0);
    klicken(form1::B_nw_rechnen);
    klicken(form1::B_norm_nw1);
  }
  QImage bild(int skala) { return bild_rendern(form.zustand(), form.bildinhalt(), form.ausgabe_normiert(), skala); }
  QTemporaryDir ordner;
};

// At scale 1 the picture is the screen: chart and card, pixel for pixel.
TEST_F(BildFlow, ThePictureEqualsTheScreen) {
  start_nw1();
  const QImage b = bild(1);
  ASSERT_EQ(b.size(), QSize(kBildBreite, kBildHoehe));
  const QImage& chart = form.flaeche()->bild();
  int anders = 0;
  for (int y = 0; y < 705; ++y)
    for (int x = 0; x < 645; ++x) anders += b.pixel(x, y) != chart.pixel(x, y);
  EXPECT_EQ(anders, 0);
  const QImage& karte = form.control(form1::Image1)->bild();
  anders = 0;
  for (int y = 0; y < karte.height(); ++y)
    for (int x = 0; x < karte.width(); ++x) anders += b.pixel(kKarteLinks + x, kKarteOben + y) != karte.pixel(x, y);
  EXPECT_EQ(anders, 0);
}

// At scale 2 the picture is drawn at that scale, not enlarged: a grid line
// of one pixel is two pixels wide, and the text is finer than a blown-up copy.
TEST_F(BildFlow, ScaledPicturesAreRenderedAtTheirScale) {
  start_nw1();
  const QImage eins = bild(1), zwei = bild(2);
  ASSERT_EQ(zwei.size(), QSize(2 * kBildBreite, 2 * kBildHoehe));
  EXPECT_NE(zwei, eins.scaled(zwei.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
  // The thin vertical grid line at x = 80 + 27 = 107 (r = 0.1), where
  // nothing crosses it.
  const QRgb weiss = qRgb(255, 255, 255);
  int y = 20;
  while (y < 670 && !(eins.pixel(107, y) != weiss && eins.pixel(106, y) == weiss && eins.pixel(108, y) == weiss &&
                      eins.pixel(107, y + 1) == eins.pixel(107, y)))
    ++y;
  ASSERT_LT(y, 670);
  const QRgb grau = eins.pixel(107, y);
  EXPECT_EQ(zwei.pixel(213, 2 * y), grau);
  EXPECT_EQ(zwei.pixel(214, 2 * y), grau);
  EXPECT_EQ(zwei.pixel(212, 2 * y), weiss);
  EXPECT_EQ(zwei.pixel(215, 2 * y), weiss);
}

// Vector files are written; a tolerance cloud of 194,922 markers goes in as
// one path per colour, so the file stays small.
TEST_F(BildFlow, VectorFilesStaySmall) {
  waehlen(form1::RG_z_be, 0);
  klicken(form1::B_nw_rechnen);
  form.menu_item(Menue::Toleranzauswirkungen)->trigger();
  waehlen(form1::rg_f, 4);
  waehlen(form1::rg_ra, 4);
  klicken(form1::B_tol_nw1);
  ASSERT_EQ(form.bildinhalt().art, Bildinhalt::Art::Toleranz);
  for (const char* name : {"wolke.svg", "wolke.pdf", "wolke.png"}) {
    const QString pfad = ordner.filePath(QString::fromUtf8(name));
    ASSERT_TRUE(form.bild_speichern(pfad, 1)) << name;
    EXPECT_GT(QFile(pfad).size(), 1000) << name;
    EXPECT_LT(QFile(pfad).size(), 2'000'000) << name;
  }
  QFile svg(ordner.filePath(QStringLiteral("wolke.svg")));
  ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
  EXPECT_TRUE(svg.readAll().contains("<svg"));
  meldungen.entries.clear();
  EXPECT_FALSE(form.bild_speichern(ordner.filePath(QStringLiteral("bild.gif")), 1));
  ASSERT_EQ(meldungen.entries.size(), 1u);
  EXPECT_NE(meldungen.entries[0].text.find("bild.gif"), std::string::npos);
}

// An SVG looks like the PNG when an ordinary renderer draws it: nothing of
// the chart runs past its clip over the margin, the axis labels, the card or
// the caption. A dark pixel of the rendered SVG has a drawn pixel of the PNG
// within two pixels (anti-aliasing and glyph shapes aside), outside the card
// and caption, whose text the two rasterise differently.
TEST_F(BildFlow, AnSvgIsClippedLikeThePng) {
  start_nw1();
  const QString svg = ordner.filePath(QStringLiteral("bild.svg")), gerendert = ordner.filePath(QStringLiteral("s.png"));
  ASSERT_TRUE(form.bild_speichern(svg, 1));
  QProcess rsvg;
  rsvg.start(QStringLiteral("rsvg-convert"),
             {QStringLiteral("-w"), QString::number(kBildBreite), QStringLiteral("-h"), QString::number(kBildHoehe),
              QStringLiteral("-b"), QStringLiteral("white"), QStringLiteral("-o"), gerendert, svg});
  ASSERT_TRUE(rsvg.waitForFinished(30000)) << "rsvg-convert (librsvg2-bin) is needed";
  ASSERT_EQ(rsvg.exitCode(), 0) << rsvg.readAllStandardError().toStdString();
  const QImage s = QImage(gerendert).convertToFormat(QImage::Format_Grayscale8);
  const QImage p = bild(1).convertToFormat(QImage::Format_Grayscale8);
  ASSERT_EQ(s.size(), p.size());
  int fremd = 0;
  for (int y = 0; y < p.height(); ++y)
    for (int x = 0; x < p.width(); ++x) {
      if (x >= kKarteLinks - 4 && y >= kKarteOben - 4) continue;
      if (qGray(s.pixel(x, y)) >= 215) continue;
      bool gezeichnet = false;
      for (int dy = -2; dy <= 2 && !gezeichnet; ++dy)
        for (int dx = -2; dx <= 2 && !gezeichnet; ++dx)
          gezeichnet = p.rect().contains(x + dx, y + dy) && qGray(p.pixel(x + dx, y + dy)) < 250;
      fremd += !gezeichnet;
    }
  EXPECT_LT(fremd, 50);  // unclipped, the circles leave over 10,000
}

// The legend of all networks leaves the chart's "+j1.0" free and holds its
// longest line, "… Ohm" in technical entry, with room to its right edge.
TEST(NetzLegende, LeavesTheLabelFreeAndHoldsItsText) {
  for (const char* beispiel : {"start", "elemente"}) {
    SCOPED_TRACE(beispiel);
    const QString datei = QStringLiteral(ZIRKULON_BEISPIELE "/") + QString::fromUtf8(beispiel) + ".zirkulon";
    const EntwurfGelesen g = entwurf_lesen(datei);
    ASSERT_TRUE(g.ok) << g.fehler;
    Sitzung s;
    s.oeffnen(g.entwurf, datei.toStdString());
    const QImage ohne = bild_rendern(s.zustand(), s.bildinhalt(), s.ausgabe_normiert(), 1);
    s.ebene_schalten(&Ansicht::alle_netze, true);
    const QImage b = bild_rendern(s.zustand(), s.bildinhalt(), s.ausgabe_normiert(), 1);
    const QRgb silber = qRgb(192, 192, 192);
    // "+j1.0" in its framed box at 141 .. 186, 597 .. 622: no more silver
    // than the chart has there.
    int bedeckt = 0;
    for (int y = 597; y < 622; ++y)
      for (int x = 141; x < 186; ++x) bedeckt += (b.pixel(x, y) == silber) - (ohne.pixel(x, y) == silber);
    EXPECT_EQ(bedeckt, 0);
    // The box: silver from its left edge along the row above the text.
    const Kasten k = netzlegende_kasten(s.zustand().netze.gilt(3) ? 4 : 2);
    ASSERT_EQ(b.pixel(k.links + 3, k.oben + 3), silber);
    int rechts = k.links + 3;
    while (b.pixel(rechts + 1, k.oben + 3) == silber) ++rechts;
    int dunkel_am_rand = 0;
    for (int y = k.oben + 4; y < k.unten - 2; ++y)
      for (int x = rechts - 3; x <= rechts; ++x) dunkel_am_rand += qGray(b.pixel(x, y)) < 128;
    EXPECT_EQ(dunkel_am_rand, 0) << "right edge at " << rechts;
  }
}

// A full disk: a small tmpfs over a temporary folder (mounting needs root),
// filled to the last byte after an old file was put there.
class VollerOrdner {
 public:
  VollerOrdner() {
    gemountet_ = QProcess::execute(QStringLiteral("mount"),
                                   {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                    QStringLiteral("size=64k"), QStringLiteral("tmpfs"), ordner_.path()}) == 0;
  }
  ~VollerOrdner() {
    if (gemountet_) QProcess::execute(QStringLiteral("umount"), {ordner_.path()});
  }
  VollerOrdner(const VollerOrdner&) = delete;
  VollerOrdner& operator=(const VollerOrdner&) = delete;
  bool gemountet() const { return gemountet_; }
  QString pfad(const QString& name) const { return ordner_.filePath(name); }
  // Writes the old file, then fills the rest.
  void fuellen(const QString& alt) {
    QFile a(pfad(alt));
    ASSERT_TRUE(a.open(QIODevice::WriteOnly));
    a.write("alt");
    a.close();
    QFile f(pfad(QStringLiteral("fueller")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(512, 'x');
    while (f.write(block) == block.size()) {
    }
  }
  QStringList dateien() const { return QDir(ordner_.path()).entryList(QDir::Files | QDir::Hidden); }

 private:
  QTemporaryDir ordner_;
  bool gemountet_ = false;
};

// Every writer on a full disk and into a missing folder: the message names
// the reason, an existing file stays as it was and no partial file is left.
TEST_F(BildFlow, AFailedWriteNamesTheReasonAndLeavesTheOldFile) {
  start_nw1();
  form.FrequenzgangClick();
  TFrequenzgang* f = form.frequenzgang();
  ASSERT_NE(f, nullptr);
  const auto drucken = [this](const QString& pfad) {
    QPrinter drucker;
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(pfad);
    const Geschrieben g = auf_einer_seite_drucken(drucker, QSizeF(kBildBreite, kBildHoehe), [this](QPainter& p) {
      bild_malen(p, form.zustand(), form.bildinhalt(), form.ausgabe_normiert());
    });
    if (!g) meldungen.show(MessageKind::Error, g.fehler);
    return static_cast<bool>(g);
  };
  const struct {
    const char* name;
    std::function<bool(const QString&)> schreiben;
  } schreiber[] = {
      {"bild.png", [this](const QString& p) { return form.bild_speichern(p, 2); }},
      {"bild.svg", [this](const QString& p) { return form.bild_speichern(p, 1); }},
      {"bild.pdf", [this](const QString& p) { return form.bild_speichern(p, 1); }},
      {"frequenzgang.png", [f](const QString& p) { return f->bild_speichern(p); }},
      {"frequenzgang.svg", [f](const QString& p) { return f->bild_speichern(p); }},
      {"frequenzgang.pdf", [f](const QString& p) { return f->bild_speichern(p); }},
      {"blatt.pdf", [this](const QString& p) { return form.uebungsblatt_speichern(p, 4711, 2, false); }},
      {"druck.pdf", drucken},
  };
  const auto meldung = [this] {
    return meldungen.entries.size() == 1 ? meldungen.entries[0].text
                                         : "messages: " + std::to_string(meldungen.entries.size());
  };
  for (const auto& s : schreiber) {
    SCOPED_TRACE(s.name);
    const QString name = QString::fromUtf8(s.name);
    meldungen.entries.clear();
    EXPECT_FALSE(s.schreiben(ordner.filePath(QStringLiteral("fehlt/") + name)));
    EXPECT_NE(meldung().find(name.toStdString() + "  kann nicht gespeichert werden:\rDen Ordner gibt es nicht."),
              std::string::npos)
        << meldung();
    // And it works where there is room.
    meldungen.entries.clear();
    EXPECT_TRUE(s.schreiben(ordner.filePath(name)));
    EXPECT_GT(QFileInfo(ordner.filePath(name)).size(), 100);
  }
  VollerOrdner voll;
  if (!voll.gemountet()) GTEST_SKIP() << "no tmpfs could be mounted (needs root): the full disk is not tried";
  for (const auto& s : schreiber) {
    SCOPED_TRACE(s.name);
    const QString name = QString::fromUtf8(s.name);
    const QString alt = QStringLiteral("alt-") + name;
    voll.fuellen(alt);
    for (const QString& ziel : {alt, QStringLiteral("neu-") + name}) {
      meldungen.entries.clear();
      EXPECT_FALSE(s.schreiben(voll.pfad(ziel)));
      EXPECT_NE(meldung().find(ziel.toStdString() + "  kann nicht gespeichert werden:\rSie kann nicht geschrieben "
                                                    "werden (Datenträger voll?).\rEine vorhandene Datei"),
                std::string::npos)
          << meldung();
    }
    QFile a(voll.pfad(alt));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), QByteArray("alt"));
    EXPECT_EQ(voll.dateien(), (QStringList{alt, QStringLiteral("fueller")}));
    QFile::remove(voll.pfad(alt));
    QFile::remove(voll.pfad(QStringLiteral("fueller")));
  }
}

}  // namespace
}  // namespace zirkulon
