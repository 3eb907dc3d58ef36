#pragma once
// The version-information box: a modal dialog of up to eleven value lines, each either a text or
// a value that the box reads from the registry when it opens. Lines: 0 the caption, 1 the
// application name, 2 the user, 3 the company, 4 the product id, 5 a notice, 7 the version,
// 10 the e-mail address; other indices show as plain lines below them.

#include "platform/mfc/cdialog.h"
#include "platform/win/registry.h"

#include <array>
#include <string>

class CVersionView : public CDialog {
 public:
  // `dataPath` names the product's version data file, `iconId` the icon resource of the current
  // resource module shown in the box (none when missing).
  CVersionView(const std::string& dataPath, UINT iconId, CWnd* parent = nullptr);

  void setValue(int index, const std::string& text);
  // The value `valueName` of key `keyPath` below `root`, read when the box opens ("" when missing).
  void setValue(int index, HKEY root, const std::string& keyPath, const std::string& valueName);

  // Shows the box; answers when it is closed.
  INT_PTR DoModal() override;

  // The text that line `index` shows (after DoModal has read the registry values).
  std::string value(int index) const;
  const std::string& dataPath() const { return dataPath_; }

  static constexpr int valueCount = 11;

 protected:
  BOOL OnInitDialog() override;

 private:
  struct Value {
    std::string text;
    HKEY root = nullptr;
    std::string keyPath;
    std::string valueName;
    bool set = false;
  };
  std::string read(const Value& value) const;

  std::string dataPath_;
  UINT iconId_;
  std::array<Value, valueCount> values_;
};
