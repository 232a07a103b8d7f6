#include "cli/qt_messages.h"

#include <unistd.h>

#include <cstdlib>

#include <QString>
#include <QtGlobal>

#include "cli/checked_output.h"
#include "app/toolkit/application.h"
#include "engine/true_sky.h"

namespace {

std::string last_warning;
std::string last_critical;

std::string first_line(const QString& message) {
  const QString line = message.section(QLatin1Char('\n'), 0, 0).trimmed();
  return line.toUtf8().toStdString();
}

void keep(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  std::string line = first_line(message);
  if (context.category != nullptr && std::string_view(context.category) != "default" && !line.empty())
    line = std::string(context.category) + ": " + line;
  switch (type) {
    case QtFatalMsg: {
      // Qt would abort after this, dumping core; the reason is the warning
      // that came before (e.g. "could not connect to display") when there
      // is one.
      const std::string reason = "Qt could not start: " + (last_warning.empty() ? line : last_warning);
      write_all(STDERR_FILENO, reason + "\n");
      _exit(1);
    }
    case QtCriticalMsg:
      last_critical = line;
      break;
    case QtWarningMsg:
      last_warning = line;
      break;
    default:
      break;
  }
}

}  // namespace

void quiet_qt_messages() { qInstallMessageHandler(keep); }

std::string last_qt_problem() { return last_critical.empty() ? last_warning : last_critical; }

QtProgramScope::QtProgramScope() {
  // Qt reads the platform when the application is created.
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform == nullptr || *platform == '\0') setenv("QT_QPA_PLATFORM", "offscreen", 1);
  quiet_qt_messages();
}

QtProgramScope::~QtProgramScope() {
  toolkit_release_application();
  True_Sky_Close();
}
