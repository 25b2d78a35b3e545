#include "ui/practice/blatt.h"

#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "core/platform/number_text.h"
#include "core/practice/texte.h"
#include "core/practice/uebung.h"
#include "ui/export/bild.h"

namespace zirkulon {

bool uebungsblatt_schreiben(const QString& pfad, std::uint32_t start, int anzahl, bool technisch) {
  QPdfWriter pdf(pfad);
  pdf.setResolution(72);
  pdf.setPageSize(QPageSize(QPageSize::A4));
  pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
  pdf.setTitle(QString::fromUtf8(texte::kBlattTitel));
  QPainter p;
  if (!p.begin(&pdf)) return false;
  const QRect seite(50, 50, 495, 742);  // A4 in points, with margins
  QFont titel(QStringLiteral("Liberation Sans"));
  titel.setPixelSize(16);
  titel.setBold(true);
  QFont text(QStringLiteral("Liberation Sans"));
  text.setPixelSize(11);

  if (!aufgaben_im_bereich(start, anzahl)) return false;
  const qreal s = seite.width() / static_cast<qreal>(kBildBreite);

  // One page per task: its text, an empty chart with z aus and z ein to
  // solve it on by hand, and lines for the answer.
  for (int i = 0; i < anzahl; ++i) {
    if (i > 0) pdf.newPage();
    const std::uint32_t nr = start + static_cast<std::uint32_t>(i);
    const TechnischeAufgabe t = technische_aufgabe(nr);
    Zustand z = aufgabe_zustand(t.aufgabe);
    z.norm_input = true;
    p.setFont(titel);
    p.drawText(seite.left(), seite.top() + 16,
               QString::fromUtf8(texte::kBlattTitel) + QStringLiteral(" – ") +
                   QString::fromStdString(texte::blatt_aufgabe_kopf(nr)));
    p.setFont(text);
    p.drawText(QRect(seite.left(), seite.top() + 28, seite.width(), 30), Qt::TextWordWrap,
               QString::fromStdString(aufgabe_beschreibung(t, technisch)));
    // The chart alone, as wide as the page: room to draw.
    constexpr int kDiagrammBreite = 645, kDiagrammHoehe = 705;
    const qreal d = seite.width() / static_cast<qreal>(kDiagrammBreite);
    p.save();
    p.translate(seite.left(), seite.top() + 64);
    p.scale(d, d);
    p.setClipRect(0, 0, kDiagrammBreite, kDiagrammHoehe);
    bild_malen(p, z, {Bildinhalt::Art::Markiert, 0, 0, true}, true);
    p.restore();
    int zeile = seite.top() + 64 + static_cast<int>(kDiagrammHoehe * d) + 30;
    for (const char* antwort :
         {technisch ? texte::kBlattAntwortTechnisch1 : texte::kBlattAntwort1, texte::kBlattAntwort2}) {
      p.drawText(seite.left(), zeile, QString::fromUtf8(antwort));
      zeile += 28;
    }
  }

  // One page of solution per task.
  for (int i = 0; i < anzahl; ++i) {
    pdf.newPage();
    const std::uint32_t nr = start + static_cast<std::uint32_t>(i);
    const TechnischeAufgabe t = technische_aufgabe(nr);
    Zustand z = aufgabe_zustand(t.aufgabe);
    z.norm_input = true;
    int erstes = 0;
    for (int k = 4; k >= 1; --k)
      if (z.nw_valid[k]) erstes = k;
    p.setFont(titel);
    p.drawText(seite.left(), seite.top() + 16, QString::fromStdString(texte::blatt_loesung_kopf(nr)));
    p.setFont(text);
    p.drawText(QRect(seite.left(), seite.top() + 28, seite.width(), 30), Qt::TextWordWrap,
               QString::fromStdString(aufgabe_beschreibung(t, technisch)));
    p.save();
    p.translate(seite.left(), seite.top() + 64);
    p.scale(s, s);
    bild_malen(p, z, {Bildinhalt::Art::Netz, erstes, erstes, true}, true);
    p.restore();
    int zeile = seite.top() + 64 + static_cast<int>(kBildHoehe * s) + 20;
    p.setFont(text);
    for (int k = 1; k <= 4; ++k) {
      if (!z.nw_valid[k]) continue;
      p.drawText(seite.left(), zeile,
                 QString::fromStdString(texte::loesung_zeile(k, struktur(k), loesung_beschreibung(t, k, technisch))));
      zeile += 16;
    }
  }
  return p.end();
}

}  // namespace zirkulon
