#include "app/toolkit/settings.h"

#include <QSettings>
#include <QString>

namespace {

QSettings& settings() {
  static QSettings stored(QStringLiteral("Sorafumi"), QStringLiteral("sorafumi"));
  return stored;
}

}  // namespace

std::string toolkit_setting(const char* key, const std::string& fallback) {
  const QVariant value = settings().value(QString::fromLatin1(key));
  return value.isValid() ? value.toString().toStdString() : fallback;
}

void toolkit_set_setting(const char* key, const std::string& value) {
  settings().setValue(QString::fromLatin1(key), QString::fromStdString(value));
  settings().sync();
}
