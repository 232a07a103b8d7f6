#include "app/toolkit/settings.h"

#include <QSettings>

#include "app/toolkit/application.h"

namespace {

QSettings settings() {
  // The application's name: ~/.config/sorafumi/sorafumi.conf.
  const char* name = WSGIappDev()->instanceName();
  const QString app = QString::fromUtf8(*name ? name : "sorafumi");
  return QSettings(app, app);
}

}  // namespace

std::string toolkit_setting(const char* key, const std::string& fallback) {
  const QVariant v = settings().value(QString::fromUtf8(key));
  return v.isValid() ? v.toString().toStdString() : fallback;
}

void toolkit_store_setting(const char* key, const std::string& value) {
  QSettings s = settings();
  s.setValue(QString::fromUtf8(key), QString::fromStdString(value));
  s.sync();
}
