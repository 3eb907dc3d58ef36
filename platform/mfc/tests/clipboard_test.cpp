#include "platform/mfc/clipboard.h"
#include "qtenvironment.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Puts `text` on the clipboard as the result tabs do: a shareable block with the zero.
bool copyText(const std::string& text) {
  if (!OpenClipboard(nullptr)) return false;
  EmptyClipboard();
  HGLOBAL block = GlobalAlloc(GMEM_DDESHARE, text.size() + 1);
  std::memcpy(GlobalLock(block), text.c_str(), text.size() + 1);
  GlobalUnlock(block);
  bool given = SetClipboardData(CF_TEXT, block) == block;
  CloseClipboard();
  return given;
}

// Reads the text back as the paste controllers do; "<none>" when there is no text.
std::string pasteText() {
  if (!OpenClipboard(nullptr)) return "<closed>";
  std::string text = "<none>";
  if (HGLOBAL block = GetClipboardData(CF_TEXT)) {
    text = static_cast<const char*>(GlobalLock(block));
    GlobalUnlock(block);
  }
  CloseClipboard();
  return text;
}

TEST(Clipboard, TextGoesOnAndComesBackWithItsTabsAndLines) {
  ASSERT_TRUE(copyText("種類\t内容\nエラー\t報告書がありません\n"));
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
  EXPECT_EQ(pasteText(), "種類\t内容\nエラー\t報告書がありません\n");
  // Emptied: no text to read.
  ASSERT_TRUE(OpenClipboard(nullptr));
  EXPECT_TRUE(EmptyClipboard());
  CloseClipboard();
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
  EXPECT_EQ(pasteText(), "<none>");
}

TEST(Clipboard, OneOpenerAtATimeAndNothingWithoutOpening) {
  HGLOBAL block = GlobalAlloc(GMEM_DDESHARE, 2);
  EXPECT_EQ(SetClipboardData(CF_TEXT, block), nullptr);
  EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr);
  EXPECT_FALSE(EmptyClipboard());
  ASSERT_TRUE(OpenClipboard(nullptr));
  // A clipboard another window holds cannot be opened.
  EXPECT_FALSE(OpenClipboard(nullptr));
  EXPECT_EQ(SetClipboardData(2 /* CF_BITMAP */, block), nullptr);
  EXPECT_TRUE(CloseClipboard());
  EXPECT_FALSE(CloseClipboard());
  EXPECT_EQ(GlobalFree(block), nullptr);
}

}  // namespace
