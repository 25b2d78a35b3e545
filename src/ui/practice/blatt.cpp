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

namespace {

std::string aufgabe_zeile(const Aufgabe& a) {
  return texte::aufgabe_text(format_f(a.r_aus, 2), format_f(a.x_aus, 2), format_f(a.r_ein, 2), format_f(a.x_ein, 2));
}

}  // namespace

bool uebungsblatt_schreiben(const QString& pfad, std::uint32_t start, int anzahl) {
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

  // The tasks.
  int y = seite.top();
  p.setFont(titel);
  p.drawText(seite.left(), y + 16, QString::fromUtf8(texte::kBlattTitel));
  y += 40;
  p.setFont(text);
  for (int i = 0; i < anzahl; ++i) {
    if (y > seite.bottom() - 30) {
      pdf.newPage();
      y = seite.top();
    }
    const std::uint32_t nr = start + static_cast<std::uint32_t>(i);
    p.drawText(QRect(seite.left(), y, seite.width(), 40), Qt::TextWordWrap,
               QString::fromStdString(texte::blatt_aufgabe(nr, aufgabe_zeile(aufgabe_erzeugen(nr)))));
    y += 44;
  }

  // One page of solution per task.
  const qreal s = seite.width() / static_cast<qreal>(kBildBreite);
  for (int i = 0; i < anzahl; ++i) {
    pdf.newPage();
    const std::uint32_t nr = start + static_cast<std::uint32_t>(i);
    const Aufgabe a = aufgabe_erzeugen(nr);
    Zustand z = aufgabe_zustand(a);
    z.norm_input = true;
    int erstes = 0;
    for (int k = 4; k >= 1; --k)
      if (z.nw_valid[k]) erstes = k;
    p.setFont(titel);
    p.drawText(seite.left(), seite.top() + 16, QString::fromStdString(texte::blatt_loesung_kopf(nr)));
    p.setFont(text);
    p.drawText(QRect(seite.left(), seite.top() + 28, seite.width(), 30), Qt::TextWordWrap,
               QString::fromStdString(aufgabe_zeile(a)));
    p.save();
    p.translate(seite.left(), seite.top() + 64);
    p.scale(s, s);
    bild_malen(p, z, {Bildinhalt::Art::Netz, erstes, erstes, true}, true);
    p.restore();
    int zeile = seite.top() + 64 + static_cast<int>(kBildHoehe * s) + 20;
    p.setFont(text);
    for (int k = 1; k <= 4; ++k) {
      if (!z.nw_valid[k]) continue;
      const Antwort l = loesung(z, k);
      p.drawText(seite.left(), zeile,
                 QString::fromStdString(texte::blatt_netz(k, l.struktur, format_f(l.x, 4), format_f(l.b, 4))));
      zeile += 16;
    }
  }
  return p.end();
}

}  // namespace zirkulon
