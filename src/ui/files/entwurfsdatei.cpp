#include "ui/files/entwurfsdatei.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "core/files/texte.h"
#include "core/state/startup.h"

namespace zirkulon {

namespace {

constexpr std::array<int, 5> kProzente{0, 1, 2, 5, 10};
constexpr std::array<const char*, 5> kToleranzSchluessel{"f", "R_aus", "X_aus", "X1", "X2"};

std::string text(const QString& s) { return s.toStdString(); }

}  // namespace

QByteArray entwurf_als_json(const Entwurf& e) {
  QJsonObject werte;
  for (const Entwurfswert& w : entwurfswerte()) {
    if (abgeleitet(e.art, w)) continue;
    const std::string t = exakter_text(e.werte.*w.wert);
    // A value an inactive field could not take is left out (start value).
    if (entwurfswert_pruefen(w, t).ok) werte[QString::fromUtf8(w.schluessel)] = QString::fromStdString(t);
  }
  QJsonObject toleranzen;
  for (std::size_t i = 0; i < kToleranzSchluessel.size(); ++i)
    toleranzen[QString::fromUtf8(kToleranzSchluessel[i])] = kProzente[static_cast<std::size_t>(e.toleranzen[i])];
  QJsonObject fortschritt{
      {QStringLiteral("umgerechnet"), e.umgerechnet},
      {QStringLiteral("normiert"), e.normiert},
      {QStringLiteral("markiert"), e.markiert},
      {QStringLiteral("berechnet"), e.berechnet},
      {QStringLiteral("netzwerk"), e.netzwerk},
      {QStringLiteral("karte"), e.karte_normiert ? QStringLiteral("normiert") : QStringLiteral("technisch")}};
  if (e.art == Eingabeart::Technisch) fortschritt[QStringLiteral("frequenz")] = e.frequenz_gegeben;
  QJsonObject o{{QStringLiteral("eingabe"), QString::fromUtf8(eingabeart_name(e.art))},
                {QStringLiteral("werte"), werte},
                {QStringLiteral("elemente"), QJsonObject{{QStringLiteral("z_aus"), e.werte.za_with_L ? "L" : "C"},
                                                         {QStringLiteral("z_ein"), e.werte.ze_with_L ? "L" : "C"}}},
                {QStringLiteral("toleranzen"), toleranzen},
                {QStringLiteral("fortschritt"), fortschritt}};
  // Format and version first, so a reader sees at once what the file is;
  // Qt's writer sorts the keys, so the two lead by hand.
  const QByteArray rest = QJsonDocument(o).toJson(QJsonDocument::Indented);
  return "{\n    \"format\": " +
         QJsonDocument(QJsonArray{QString::fromUtf8(kFormatName)}).toJson(QJsonDocument::Compact).mid(1).chopped(1) +
         ",\n    \"version\": " + QByteArray::number(kFormatVersion) + ",\n" + rest.mid(2);
}

EntwurfGelesen entwurf_aus_json(const QByteArray& daten) {
  EntwurfGelesen g;
  const auto fehler = [&g](std::string f) {
    g.ok = false;
    g.fehler = std::move(f);
    return g;
  };
  QJsonParseError p{};
  const QJsonDocument doc = QJsonDocument::fromJson(daten, &p);
  if (p.error != QJsonParseError::NoError) {
    const int i = static_cast<int>(p.error) - static_cast<int>(QJsonParseError::UnterminatedObject);
    const char* grund =
        i >= 0 && i < static_cast<int>(std::size(texte::kJsonFehler)) ? texte::kJsonFehler[i] : texte::kJsonFehlerSonst;
    return fehler(texte::kein_json(grund, p.offset));
  }
  if (!doc.isObject()) return fehler(texte::kKeinEntwurf);
  const QJsonObject o = doc.object();
  if (o.value(QStringLiteral("format")).toString() != QString::fromUtf8(kFormatName))
    return fehler(texte::kKeinEntwurf);
  const QJsonValue version = o.value(QStringLiteral("version"));
  const double v = version.toDouble(-1);
  if (!version.isDouble() || v != std::floor(v) || v < 1) return fehler(texte::falscher_eintrag("version"));
  if (v > kFormatVersion) {
    // The version as the file writes it.
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("\"version\"\\s*:\\s*([-+0-9.eE]+)")).match(QString::fromUtf8(daten));
    return fehler(
        texte::neuere_version(m.hasMatch() ? text(m.captured(1)) : text(QString::number(v, 'g', 17)), kFormatVersion));
  }

  Entwurf& e = g.entwurf;
  const std::optional<Eingabeart> art = eingabeart_aus_name(text(o.value(QStringLiteral("eingabe")).toString()));
  if (!art) return fehler(texte::falscher_eintrag("eingabe"));
  e.art = *art;

  // A missing part keeps the start values; a present one must be right.
  const auto teil = [&](const char* name, QJsonObject& aus) {
    const QJsonValue t = o.value(QString::fromUtf8(name));
    if (t.isUndefined()) return true;
    if (!t.isObject()) return false;
    aus = t.toObject();
    return true;
  };
  QJsonObject werte, elemente, toleranzen, fortschritt;
  if (!teil("werte", werte)) return fehler(texte::falscher_eintrag("werte"));
  if (!teil("elemente", elemente)) return fehler(texte::falscher_eintrag("elemente"));
  if (!teil("toleranzen", toleranzen)) return fehler(texte::falscher_eintrag("toleranzen"));
  if (!teil("fortschritt", fortschritt)) return fehler(texte::falscher_eintrag("fortschritt"));

  startwerte_setzen(e.werte);
  for (const Entwurfswert& w : entwurfswerte()) {
    if (abgeleitet(e.art, w)) continue;
    const QJsonValue x = werte.value(QString::fromUtf8(w.schluessel));
    if (x.isUndefined()) continue;
    // Exact values are texts; a plain JSON number is taken as written.
    std::string t;
    if (x.isString())
      t = text(x.toString());
    else if (x.isDouble())
      t = exakter_text(static_cast<Extended>(x.toDouble()));
    else
      return fehler(texte::falscher_eintrag(std::string("werte.") + w.schluessel));
    const Wertpruefung pr = entwurfswert_pruefen(w, t);
    if (!pr.ok) return fehler(pr.meldung);
    e.werte.*w.wert = pr.wert;
  }

  for (const auto& [schluessel, ziel] :
       {std::pair{"z_aus", &e.werte.za_with_L}, std::pair{"z_ein", &e.werte.ze_with_L}}) {
    const QJsonValue x = elemente.value(QString::fromUtf8(schluessel));
    if (x.isUndefined()) continue;
    if (x.toString() != QStringLiteral("L") && x.toString() != QStringLiteral("C"))
      return fehler(texte::falscher_eintrag(std::string("elemente.") + schluessel));
    *ziel = x.toString() == QStringLiteral("L");
  }

  for (std::size_t i = 0; i < kToleranzSchluessel.size(); ++i) {
    const QJsonValue x = toleranzen.value(QString::fromUtf8(kToleranzSchluessel[i]));
    if (x.isUndefined()) continue;
    const auto it = std::find(kProzente.begin(), kProzente.end(), x.isDouble() ? x.toDouble() : -1);
    if (it == kProzente.end())
      return fehler(texte::falscher_eintrag(std::string("toleranzen.") + kToleranzSchluessel[i]));
    e.toleranzen[i] = static_cast<int>(it - kProzente.begin());
  }

  for (const auto& [schluessel, ziel] : {std::pair{"umgerechnet", &e.umgerechnet}, std::pair{"normiert", &e.normiert},
                                         std::pair{"markiert", &e.markiert}, std::pair{"berechnet", &e.berechnet},
                                         std::pair{"frequenz", &e.frequenz_gegeben}}) {
    const QJsonValue x = fortschritt.value(QString::fromUtf8(schluessel));
    if (x.isUndefined()) continue;
    if (!x.isBool()) return fehler(texte::falscher_eintrag(std::string("fortschritt.") + schluessel));
    *ziel = x.toBool();
  }
  const QJsonValue nw = fortschritt.value(QStringLiteral("netzwerk"));
  if (!nw.isUndefined()) {
    const double k = nw.toDouble(-1);
    if (!nw.isDouble() || k != std::floor(k) || k < 0 || k > 4)
      return fehler(texte::falscher_eintrag("fortschritt.netzwerk"));
    e.netzwerk = static_cast<int>(k);
  }
  const QJsonValue karte = fortschritt.value(QStringLiteral("karte"));
  if (!karte.isUndefined()) {
    if (karte.toString() != QStringLiteral("normiert") && karte.toString() != QStringLiteral("technisch"))
      return fehler(texte::falscher_eintrag("fortschritt.karte"));
    e.karte_normiert = karte.toString() == QStringLiteral("normiert");
  }
  g.ok = true;
  return g;
}

QString letzter_ordner() { return QSettings().value(QStringLiteral("dateien/letzter_ordner")).toString(); }

void ordner_merken(const QString& pfad) {
  QSettings().setValue(QStringLiteral("dateien/letzter_ordner"), QFileInfo(pfad).absolutePath());
}

EntwurfGelesen entwurf_lesen(const QString& pfad) {
  const std::string name = text(QFileInfo(pfad).fileName());
  EntwurfGelesen g;
  QFile f(pfad);
  if (!f.open(QIODevice::ReadOnly)) {
    const QFileInfo i(pfad);
    g.fehler = texte::nicht_geoeffnet(name, !i.exists()       ? texte::kGibtEsNicht
                                            : i.isDir()       ? texte::kIstOrdner
                                            : !i.isReadable() ? texte::kKeineLeserechte
                                                              : texte::kNichtLesbar);
    return g;
  }
  if (QFileInfo(pfad).isDir()) {
    g.fehler = texte::nicht_geoeffnet(name, texte::kIstOrdner);
    return g;
  }
  if (f.size() > kHoechsteDateigroesse) {
    g.fehler = texte::nicht_geoeffnet(name, texte::kZuGross);
    return g;
  }
  const QByteArray daten = f.read(kHoechsteDateigroesse + 1);
  if (daten.size() > kHoechsteDateigroesse) {
    g.fehler = texte::nicht_geoeffnet(name, texte::kZuGross);
    return g;
  }
  g = entwurf_aus_json(daten);
  if (!g.ok) g.fehler = texte::nicht_geoeffnet(name, g.fehler);
  return g;
}

std::string entwurf_schreiben(const Entwurf& e, const QString& pfad) {
  const std::string name = text(QFileInfo(pfad).fileName());
  // Why writing fails, from what the file system says, not from the
  // library's English text.
  const auto grund = [&pfad]() -> const char* {
    const QFileInfo i(pfad);
    const QFileInfo ordner(i.absolutePath());
    if (!ordner.exists() || !ordner.isDir()) return texte::kOrdnerFehlt;
    if (i.isDir()) return texte::kIstOrdner;
    if (i.exists() && !i.isWritable()) return texte::kDateiGesperrt;
    if (!ordner.isWritable()) return texte::kOrdnerGesperrt;
    return texte::kNichtSchreibbar;
  };
  QSaveFile f(pfad);
  if (!f.open(QIODevice::WriteOnly)) return texte::nicht_gespeichert(name, grund());
  const QByteArray daten = entwurf_als_json(e);
  if (f.write(daten) != daten.size()) {
    f.cancelWriting();
    return texte::nicht_gespeichert(name, grund());
  }
  if (!f.commit()) return texte::nicht_gespeichert(name, grund());
  return {};
}

}  // namespace zirkulon
