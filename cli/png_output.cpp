#include "cli/png_output.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include "app/window/widgets.h"

bool drawing_area_png(std::string& png) {
  // The backing image only grows, so it may be larger than the area.
  const int width = static_cast<int>(newvdra_001->getProperty(WSNwidth()));
  const int height = static_cast<int>(newvdra_001->getProperty(WSNheight()));
  const QImage picture = newvdra_001->image().copy(0, 0, width, height);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG")) return false;
  png.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  return !png.empty();
}
