#include "interfaces/modinfo/cversionview.h"

#include "platform/mfc/cgdiobject.h"
#include "platform/mfc/controlstyles.h"
#include "platform/win/error.h"

#include <cstring>

#include <vector>

namespace {

struct Line {
  int index;
  const char* label;
};

// The order and labels of the lines below the application name.
const Line lines[] = {{7, "バージョン: "}, {4, "製品ID: "}, {2, "使用者: "}, {3, "会社名: "},
                      {10, "E-mail: "},   {6, ""},         {8, ""},         {9, ""}};

}  // namespace

CVersionView::CVersionView(const std::string& dataPath, UINT iconId, CWnd* parent)
    : CDialog(0, parent), dataPath_(dataPath), iconId_(iconId) {}

void CVersionView::setValue(int index, const std::string& text) {
  if (index < 0 || index >= valueCount) return;
  values_[static_cast<size_t>(index)] = Value{text, nullptr, {}, {}, true};
}

void CVersionView::setValue(int index, HKEY root, const std::string& keyPath, const std::string& valueName) {
  if (index < 0 || index >= valueCount) return;
  values_[static_cast<size_t>(index)] = Value{{}, root, keyPath, valueName, true};
}

std::string CVersionView::read(const Value& value) const {
  if (!value.root) return value.text;
  HKEY key = nullptr;
  if (RegOpenKeyEx(value.root, value.keyPath.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return {};
  char buffer[1024] = {};
  DWORD size = sizeof buffer - 1;
  DWORD type = 0;
  LONG rc = RegQueryValueEx(key, value.valueName.c_str(), nullptr, &type, reinterpret_cast<LPBYTE>(buffer), &size);
  RegCloseKey(key);
  if (rc != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return {};
  return std::string(buffer, strnlen(buffer, size));
}

std::string CVersionView::value(int index) const {
  if (index < 0 || index >= valueCount) return {};
  return values_[static_cast<size_t>(index)].text;
}

INT_PTR CVersionView::DoModal() {
  for (auto& v : values_) {
    if (v.root) {
      v.text = read(v);
      v.root = nullptr;
    }
  }
  pelna::DialogTemplate box;
  box.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  box.cx = 240;
  box.caption = value(0);
  box.fontName = "ＭＳ Ｐゴシック";
  box.pointSize = 9;
  box.items.push_back({WC_STATIC, "", 1000, SS_ICON | WS_VISIBLE, 0, 7, 7, 20, 20});
  short y = 7;
  box.items.push_back({WC_STATIC, value(1), 1001, SS_LEFT | WS_VISIBLE, 0, 34, y, 199, 10});
  y = static_cast<short>(y + 14);
  int id = 1002;
  for (const Line& line : lines) {
    std::string text = value(line.index);
    if (text.empty()) continue;
    box.items.push_back({WC_STATIC, std::string(line.label) + text, id++, SS_LEFT | 0x80 | WS_VISIBLE, 0, 34, y, 199, 10});
    y = static_cast<short>(y + 12);
  }
  if (!value(5).empty()) {
    y = static_cast<short>(std::max<int>(y, 32) + 4);
    box.items.push_back({WC_STATIC, value(5), 1020, SS_LEFT | 0x80 | WS_VISIBLE, 0, 7, y, 226, 40});
    y = static_cast<short>(y + 44);
  }
  y = static_cast<short>(std::max<int>(y, 32) + 4);
  box.items.push_back({WC_BUTTON, "OK", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_VISIBLE, 0, 183, y, 50, 14});
  box.cy = static_cast<short>(y + 21);
  InitModalIndirect(box);
  return CDialog::DoModal();
}

BOOL CVersionView::OnInitDialog() {
  CDialog::OnInitDialog();
  if (HICON icon = LoadIcon(nullptr, iconId_)) {
    // The static keeps showing the picture after the icon handle is gone.
    GetDlgItem(1000)->SendMessage(STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(icon));
    DestroyIcon(icon);
  }
  return TRUE;
}
