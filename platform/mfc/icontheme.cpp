#include "platform/mfc/icontheme.h"

#include <QIcon>
#include <QStandardPaths>
#include <QStringList>

namespace pelna::mfc {

void installIconThemeFallback() {
  // Without a desktop (offscreen, a bare X server) no theme is named and the themes the system
  // installs are not searched.
  QStringList paths = QIcon::themeSearchPaths();
  bool added = false;
  for (const QString& folder :
       QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"), QStandardPaths::LocateDirectory)) {
    if (paths.contains(folder)) continue;
    paths << folder;
    added = true;
  }
  if (added) QIcon::setThemeSearchPaths(paths);
  if (QIcon::themeName().isEmpty()) QIcon::setThemeName(QStringLiteral("Adwaita"));
  const QString current = QIcon::fallbackThemeName();
  if (current.isEmpty() || current == QLatin1String("hicolor")) QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));
}

}  // namespace pelna::mfc
