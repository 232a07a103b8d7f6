#include "cli_qt_reader.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include "app/window/widgets.h"

namespace {

Picture picture_of(const QImage& image) {
  Picture picture;
  if (image.isNull()) return picture;
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  picture.width = rgb.width();
  picture.height = rgb.height();
  for (int y = 0; y < rgb.height(); ++y)
    for (int x = 0; x < rgb.width(); ++x) picture.rgb.push_back(rgb.pixel(x, y) & 0xFFFFFFu);
  return picture;
}

bool read_strings(const QJsonValue& value, std::vector<std::string>& out) {
  if (!value.isArray()) return false;
  for (const QJsonValue& item : value.toArray()) {
    if (!item.isString()) return false;
    out.push_back(item.toString().toStdString());
  }
  return true;
}

bool read_month(const QJsonValue& value, GridMonthView& month) {
  const QJsonObject object = value.toObject();
  if (!object.value("label").isString() || !object.value("days").isArray()) return false;
  month.label = object.value("label").toString().toStdString();
  for (const QJsonValue& day : object.value("days").toArray()) {
    const QJsonObject d = day.toObject();
    if (!d.value("text").isString() || !d.value("marker").isDouble()) return false;
    month.days.push_back({d.value("text").toString().toStdString(), d.value("marker").toInt()});
  }
  return true;
}

// The program's output as one JSON object; false, with the parser's word, when it is none.
bool parse_object(const std::string& json, QJsonObject& top, std::string& error) {
  QJsonParseError parse_error;
  const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(json), &parse_error);
  if (document.isNull() || !document.isObject()) {
    error = "no JSON object: " + parse_error.errorString().toStdString();
    return false;
  }
  top = document.object();
  return true;
}

}  // namespace

Picture read_png_file(const std::string& path) {
  QImage image;
  if (!image.load(QString::fromStdString(path), "PNG")) return {};
  return picture_of(image);
}

Picture drawing_area_picture() {
  const int width = static_cast<int>(newvdra_001->getProperty(WSNwidth()));
  const int height = static_cast<int>(newvdra_001->getProperty(WSNheight()));
  return picture_of(newvdra_001->image().copy(0, 0, width, height));
}

bool read_almanac_json(const std::string& json, AlmanacView& view, std::string& error) {
  QJsonObject top;
  if (!parse_object(json, top, error)) return false;
  const QJsonObject grid = top.value("grid").toObject();
  if (!top.value("date").isString() || !top.value("line").isString() || !grid.value("title").isString() ||
      !grid.value("calendar").isString() || !grid.value("months").isArray()) {
    error = "a key is missing or of the wrong type";
    return false;
  }
  view.date = top.value("date").toString().toStdString();
  view.line = top.value("line").toString().toStdString();
  view.grid_title = grid.value("title").toString().toStdString();
  view.grid_calendar = grid.value("calendar").toString().toStdString();
  if (!read_strings(top.value("terms"), view.terms) || !read_strings(top.value("phases"), view.phases)) {
    error = "terms or phases is no array of strings";
    return false;
  }
  for (const QJsonValue& value : grid.value("months").toArray()) {
    GridMonthView month;
    if (!read_month(value, month)) {
      error = "a month is not {label, days: [{text, marker}]}";
      return false;
    }
    view.months.push_back(std::move(month));
  }
  return true;
}

namespace {

bool read_precise(const QJsonValue& value, std::vector<PreciseItem>& out) {
  if (!value.isArray()) return false;
  for (const QJsonValue& v : value.toArray()) {
    const QJsonObject o = v.toObject();
    if (!o.value("name").isString() || !o.value("time").isString() || !o.value("sigma_s").isDouble() ||
        !o.value("date_differs").isBool() || !o.value("date_uncertain").isBool() ||
        !(o.value("traditional").isString() || o.value("traditional").isNull()))
      return false;
    PreciseItem item;
    item.name = o.value("name").toString().toStdString();
    item.time = o.value("time").toString().toStdString();
    item.traditional = o.value("traditional").isNull() ? "null" : o.value("traditional").toString().toStdString();
    item.sigma_s = o.value("sigma_s").toDouble();
    item.date_differs = o.value("date_differs").toBool();
    item.date_uncertain = o.value("date_uncertain").toBool();
    out.push_back(item);
  }
  return true;
}

bool read_dated(const QJsonValue& value, std::vector<DatedName>& out) {
  if (!value.isArray()) return false;
  for (const QJsonValue& v : value.toArray()) {
    const QJsonObject o = v.toObject();
    if (!o.value("date").isString() || !o.value("name").isString()) return false;
    out.push_back({o.value("date").toString().toStdString(), o.value("name").toString().toStdString()});
  }
  return true;
}

bool read_clock(const QJsonObject& day, const char* key, std::string& out) {
  const QJsonValue v = day.value(key);
  if (v.isNull()) {
    out = "null";
    return true;
  }
  if (!v.isString()) return false;
  out = v.toString().toStdString();
  return true;
}

}  // namespace

bool read_cli_json_extras(const std::string& json, CliJsonExtras& extras, std::string& error) {
  QJsonObject top;
  if (!parse_object(json, top, error)) return false;
  extras.has_converted_from = top.contains("converted_from");
  extras.converted_from = top.value("converted_from").toString().toStdString();
  extras.has_note = top.contains("note");
  extras.note = top.value("note").toString().toStdString();
  extras.has_precise = top.contains("precise");
  if (extras.has_precise) {
    const QJsonObject precise = top.value("precise").toObject();
    if (!read_precise(precise.value("terms"), extras.terms) || !read_precise(precise.value("phases"), extras.phases)) {
      error = "precise is not {terms: [...], phases: [...]} of full items";
      return false;
    }
  }
  extras.has_almanac = top.contains("almanac");
  if (extras.has_almanac) {
    const QJsonObject almanac = top.value("almanac").toObject();
    const QJsonObject day = almanac.value("day").toObject();
    if (!read_dated(almanac.value("holidays"), extras.holidays) ||
        !read_dated(almanac.value("zassetsu"), extras.zassetsu) || !day.value("moon_age").isDouble() ||
        !read_clock(day, "sunrise", extras.sunrise) || !read_clock(day, "sunset", extras.sunset) ||
        !read_clock(day, "moonrise", extras.moonrise) || !read_clock(day, "moonset", extras.moonset)) {
      error = "almanac is not {holidays, zassetsu, day: {moon_age, sunrise, ...}}";
      return false;
    }
    extras.moon_age = day.value("moon_age").toDouble();
  }
  return true;
}
