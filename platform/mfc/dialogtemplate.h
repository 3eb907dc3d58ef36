#pragma once
// Dialog templates: the dialog's style, size in dialog units, caption and font, and its controls
// (class, text, id, style, position and size in dialog units). Registered per module under
// RT_DIALOG. A template whose controls all have no size is laid out in table order.

#include "platform/win/resource.h"
#include "platform/win/window.h"

#include <string>
#include <vector>

class QFont;

namespace pelna {

struct DialogItemTemplate {
  std::string className;
  std::string text;
  int id = -1;
  DWORD style = 0;
  DWORD exStyle = 0;
  short x = 0;
  short y = 0;
  short cx = 0;
  short cy = 0;
};

struct DialogTemplate {
  DWORD style = 0;
  DWORD exStyle = 0;
  short x = 0;
  short y = 0;
  short cx = 0;
  short cy = 0;
  std::string caption;
  std::string fontName = "MS Sans Serif";
  WORD pointSize = 8;
  std::vector<DialogItemTemplate> items;
};

class DialogResources {
 public:
  DialogResources(HMODULE module, std::vector<std::pair<UINT, DialogTemplate>> dialogs);

 private:
  static std::vector<ResourceRegistration::Entry> entries(
      std::vector<std::pair<UINT, DialogTemplate>> dialogs);
  ResourceRegistration registration_;
};

namespace mfc {

// The dialog base units of a font: the average width of its Latin letters and its height.
SIZE dialogBaseUnits(const QFont& font);
// A rectangle in dialog units to pixels with those base units (as MapDialogRect does).
RECT dialogUnitsToPixels(const RECT& units, SIZE baseUnits);

}  // namespace mfc
}  // namespace pelna
