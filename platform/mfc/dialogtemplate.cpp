/*
 * Wraps dialog templates as resource entries registered under RT_DIALOG, and converts dialog units
 * to pixels with base units measured from a font.
 */
#include "platform/mfc/dialogtemplate.h"

#include <QFont>
#include <QFontMetrics>

#include <memory>

namespace pelna {

DialogResources::DialogResources(HMODULE module, std::vector<std::pair<UINT, DialogTemplate>> dialogs)
    : registration_(module, RT_DIALOG, entries(std::move(dialogs))) {}

std::vector<ResourceRegistration::Entry> DialogResources::entries(
    std::vector<std::pair<UINT, DialogTemplate>> dialogs) {
  std::vector<ResourceRegistration::Entry> result;
  for (auto& [id, dialog] : dialogs) {
    result.emplace_back(id, std::make_shared<const DialogTemplate>(std::move(dialog)));
  }
  return result;
}

namespace mfc {

SIZE dialogBaseUnits(const QFont& font) {
  QFontMetrics metrics(font);
  int width = metrics.horizontalAdvance(
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  // The 52 letters over 26 give twice the average width; adding 1 before halving rounds to
  // nearest: 338 pixels give 13, then 7.
  return SIZE{(width / 26 + 1) / 2, metrics.height()};
}

RECT dialogUnitsToPixels(const RECT& units, SIZE base) {
  // Widened so the product cannot overflow LONG; the division truncates, so 7 units at base 6 give
  // 42 / 4 = 10.
  auto x = [&](LONG v) { return static_cast<LONG>((static_cast<long long>(v) * base.cx) / 4); };
  auto y = [&](LONG v) { return static_cast<LONG>((static_cast<long long>(v) * base.cy) / 8); };
  return RECT{x(units.left), y(units.top), x(units.right), y(units.bottom)};
}

}  // namespace mfc
}  // namespace pelna
