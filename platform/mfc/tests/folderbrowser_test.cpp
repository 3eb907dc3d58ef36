/*
 * Runs the folder browser modally within the test process. browse() installs a driver callback,
 * which notes the caption and prompt and then plays the user's part, and only then makes the
 * blocking SHBrowseForFolder call. The tests turn the returned id list back into a path with
 * SHGetPathFromIDList and free it themselves. One test skips the browser and hands the path
 * function lists built byte by byte.
 */
#include "platform/mfc/cdialog.h"
#include "platform/mfc/controlstyles.h"
#include "platform/mfc/folderbrowser.h"
#include "qtenvironment.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The template dialog's callback: caption and preselected folder when the browser starts.
int initialise(HWND window, UINT message, LPARAM, LPARAM data) {
  // data is the lParam given in BROWSEINFO, here the start folder's path; the TRUE sent with
  // BFFM_SETSELECTION says that it is a path string and not an id list.
  if (message == BFFM_INITIALIZED) {
    ::SetWindowText(window, "テンプレートファイルの保存先");
    ::SendMessage(window, BFFM_SETSELECTION, TRUE, data);
  }
  return 0;
}

// What one run of the browser left behind. list stays null after a cancel; otherwise the caller
// owns it and releases it with CoTaskMemFree.
struct Browse {
  LPITEMIDLIST list = nullptr;
  char name[MAX_PATH] = "";
  std::string caption;
  std::string prompt;
};

Browse browse(const std::string& start, const std::function<void(CDialog&)>& user) {
  Browse result;
  // The driver has to be in place before the browser opens, since SHBrowseForFolder does not
  // return until the dialog ends. The callback may capture locals by reference because they
  // outlive that call.
  pelna::mfc::ModalDriverScope driver([&](CDialog& dialog) {
    CString text;
    dialog.GetWindowText(text);
    result.caption = text.GetString();
    // The prompt is the browser's first child.
    CWnd* first = dialog.GetWindow(GW_CHILD);
    if (first) {
      first->GetWindowText(text);
      result.prompt = text.GetString();
    }
    user(dialog);
  });
  // info holds bare pointers into result.name and start, so both must stay alive until the call
  // returns.
  BROWSEINFO info{nullptr, nullptr, result.name, "テンプレートファイルを保存するフォルダを選択して下さい。",
                  BIF_RETURNONLYFSDIRS, &initialise, reinterpret_cast<LPARAM>(start.c_str()), 0};
  result.list = SHBrowseForFolder(&info);
  return result;
}

TEST(FolderBrowser, AnswersTheChosenFolderAsAnIdListWithItsPath) {
  fs::path start = fs::path(PELNA_TEST_BINARY_DIR) / "browse" / "テンプレート";
  fs::create_directories(start);
  fs::path other = start.parent_path() / "出力";
  fs::create_directories(other);

  Browse accepted = browse(start.string(), [](CDialog& dialog) {
    mfctest::grab(dialog.m_hWnd, "folderbrowser.png");
    dialog.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
  });
  EXPECT_EQ(accepted.caption, "テンプレートファイルの保存先");
  EXPECT_EQ(accepted.prompt, "テンプレートファイルを保存するフォルダを選択して下さい。");
  ASSERT_NE(accepted.list, nullptr);
  char path[MAX_PATH] = "";
  ASSERT_TRUE(SHGetPathFromIDList(accepted.list, path));
  EXPECT_EQ(fs::path(path), start);
  // The display name is the last folder of the path alone, while the id list gives the whole path.
  EXPECT_STREQ(accepted.name, "テンプレート");
  CoTaskMemFree(accepted.list);

  // The user picks another folder.
  std::string otherPath = other.string();
  Browse moved = browse(start.string(), [&](CDialog& dialog) {
    EXPECT_TRUE(dialog.SendMessage(BFFM_SETSELECTION, TRUE, reinterpret_cast<LPARAM>(otherPath.c_str())));
    // A folder that does not exist is refused and must leave the earlier selection in place, as OK
    // still answers the other folder.
    EXPECT_FALSE(dialog.SendMessage(BFFM_SETSELECTION, TRUE, reinterpret_cast<LPARAM>("/no/such/folder")));
    dialog.SendMessage(WM_COMMAND, IDOK, 0);
  });
  ASSERT_NE(moved.list, nullptr);
  ASSERT_TRUE(SHGetPathFromIDList(moved.list, path));
  EXPECT_EQ(fs::path(path), other);
  CoTaskMemFree(moved.list);

  Browse cancelled = browse(start.string(), [](CDialog& dialog) { dialog.SendMessage(WM_COMMAND, IDCANCEL, 0); });
  EXPECT_EQ(cancelled.list, nullptr);
}

TEST(FolderBrowser, APathThatDoesNotFitTheCallersBufferIsRefused) {
  std::string longPath = "/" + std::string(MAX_PATH, 'a');
  // One hand-made item and the zero WORD that ends a list. The item's count includes its own two
  // bytes: with a MAX_PATH of 260 the path has 261 characters, so the count is 2 + 261 + 1 = 264
  // and the buffer holds 266 bytes.
  std::vector<BYTE> list(sizeof(WORD) + longPath.size() + 1 + sizeof(WORD), 0);
  WORD count = static_cast<WORD>(sizeof(WORD) + longPath.size() + 1);
  std::memcpy(list.data(), &count, sizeof count);
  std::memcpy(list.data() + sizeof(WORD), longPath.c_str(), longPath.size() + 1);
  char path[MAX_PATH] = "unchanged";
  EXPECT_FALSE(SHGetPathFromIDList(reinterpret_cast<LPCITEMIDLIST>(list.data()), path));
  EXPECT_STREQ(path, "unchanged");
  // A list that is nothing but its terminator has no item to take a path from.
  const BYTE empty[2] = {0, 0};
  EXPECT_FALSE(SHGetPathFromIDList(reinterpret_cast<LPCITEMIDLIST>(empty), path));
}

}  // namespace
