/*
 * Runs a modal folder dialog and hands the chosen folder back as one heap block holding its path.
 * A registered window class supplies the tree, so the dialog template can name it like a standard
 * control. The selection goes in by message, which the caller's callback may send while the dialog
 * opens, and comes out when OK copies it into a string that outlives the click.
 * SHGetPathFromIDList reads the block by its leading byte count, and CoTaskMemFree releases it
 * with the allocator that made it.
 */
#include "platform/mfc/folderbrowser.h"

#include "platform/mfc/afxwin.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/controlstyles.h"
#include "platform/mfc/widgetpeer.h"

#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QTreeView>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

const char* const treeClass = "PelnaFolderTree";
constexpr int PROMPT = 14146;
constexpr int TREE = 14145;

QWidget* makeFolderTree(HWND, const CREATESTRUCT&, QWidget* parent) {
  auto* tree = new QTreeView(parent);
  auto* model = new QFileSystemModel(tree);
  model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  // The root path sets the directory the model watches; the tree's own top is set apart from it by
  // setRootIndex below.
  model->setRootPath(QStringLiteral("/"));
  tree->setModel(model);
  tree->setHeaderHidden(true);
  for (int column = 1; column < model->columnCount(); ++column) tree->hideColumn(column);
  tree->setRootIndex(model->index(QStringLiteral("/")));
  return tree;
}

// The one static instance registers the class at program start, so that the template's tree item
// finds it.
struct FolderTreeRegistration {
  FolderTreeRegistration() { pelna::mfc::registerWindowClass(treeClass, ::DefWindowProc, makeFolderTree); }
} folderTreeRegistration;

QTreeView* folderTreeOf(HWND dialog) { return qobject_cast<QTreeView*>(pelna::mfc::widgetOf(::GetDlgItem(dialog, TREE))); }

// Answers an empty string when the tree is missing or has no current folder, which OnOK takes as
// nothing chosen.
std::string selectedFolder(HWND dialog) {
  QTreeView* tree = folderTreeOf(dialog);
  auto* model = tree ? qobject_cast<QFileSystemModel*>(tree->model()) : nullptr;
  if (!model || !tree->currentIndex().isValid()) return "";
  return model->filePath(tree->currentIndex()).toStdString();
}

class FolderBrowserDialog : public CDialog {
 public:
  explicit FolderBrowserDialog(const BROWSEINFO& info) : info_(info) {
    mapMessage(BFFM_SETSELECTION, [this](WPARAM, LPARAM lParam) -> LRESULT {
      QTreeView* tree = folderTreeOf(m_hWnd);
      auto* model = tree ? qobject_cast<QFileSystemModel*>(tree->model()) : nullptr;
      const char* path = reinterpret_cast<const char*>(lParam);
      // A null path or one that is no directory leaves the selection as it was.
      if (!model || !path || !std::filesystem::is_directory(path)) return FALSE;
      QModelIndex index = model->index(QString::fromUtf8(path));
      tree->setCurrentIndex(index);
      tree->scrollTo(index);
      return TRUE;
    });
  }

  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    if (info_.lpszTitle) SetDlgItemText(PROMPT, info_.lpszTitle);
    // The callback comes last, so a BFFM_SETSELECTION it sends from here reaches the handler
    // mapped in the constructor.
    if (info_.lpfn) info_.lpfn(m_hWnd, BFFM_INITIALIZED, 0, info_.lParam);
    return TRUE;
  }

  void OnOK() override {
    // Nothing chosen: the browser stays open, as its OK button would be disabled.
    chosen_ = selectedFolder(m_hWnd);
    if (chosen_.empty()) return;
    CDialog::OnOK();
  }

  const std::string& chosen() const { return chosen_; }

 private:
  // A shallow copy: the title and the callback's data must stay valid while the dialog runs.
  BROWSEINFO info_;
  std::string chosen_;
};

pelna::DialogTemplate browserTemplate() {
  pelna::DialogTemplate t;
  t.style = DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU;
  t.cx = 220;
  t.cy = 200;
  t.caption = "フォルダーの参照";
  t.fontName = "MS UI Gothic";
  t.pointSize = 9;
  t.items = {{WC_STATIC, "", PROMPT, SS_LEFT | WS_VISIBLE, 0, 7, 7, 206, 24},
             {treeClass, "", TREE, WS_VISIBLE | WS_TABSTOP | WS_BORDER, 0, 7, 34, 206, 136},
             {WC_BUTTON, "OK", IDOK, BS_DEFPUSHBUTTON | WS_VISIBLE | WS_TABSTOP, 0, 109, 178, 50, 14},
             {WC_BUTTON, "キャンセル", IDCANCEL, WS_VISIBLE | WS_TABSTOP, 0, 163, 178, 50, 14}};
  return t;
}

}  // namespace

LPITEMIDLIST SHBrowseForFolder(BROWSEINFO* info) {
  if (!info) return nullptr;
  FolderBrowserDialog dialog(*info);
  dialog.InitModalIndirect(browserTemplate(), CWnd::FromHandle(info->hwndOwner));
  if (dialog.DoModal() != IDOK || dialog.chosen().empty()) return nullptr;
  const std::string& path = dialog.chosen();
  if (info->pszDisplayName) {
    std::string name = std::filesystem::path(path).filename().string();
    // The root "/" has no file name part, so the whole path stands in; "/data/maps" gives "maps".
    if (name.empty()) name = path;
    std::strncpy(info->pszDisplayName, name.c_str(), MAX_PATH - 1);
    info->pszDisplayName[MAX_PATH - 1] = '\0';
  }
  // One item (its byte count, the path and its zero) and the list's closing zero count.
  size_t item = sizeof(WORD) + path.size() + 1;
  // The count is a WORD and cannot describe a longer item. For "/a" the item takes 2 + 2 + 1 = 5
  // bytes and the block 7.
  if (item > 0xFFFF) return nullptr;
  auto* list = static_cast<BYTE*>(std::calloc(item + sizeof(WORD), 1));
  if (!list) return nullptr;
  WORD count = static_cast<WORD>(item);
  std::memcpy(list, &count, sizeof count);
  std::memcpy(list + sizeof(WORD), path.c_str(), path.size() + 1);
  return reinterpret_cast<LPITEMIDLIST>(list);
}

BOOL SHGetPathFromIDList(LPCITEMIDLIST list, LPSTR path) {
  if (!list || !path) return FALSE;
  WORD count = 0;
  std::memcpy(&count, list, sizeof count);
  // A count of 0 is the end of a list, and 2 covers just the count itself, so neither holds a
  // path.
  if (count <= sizeof(WORD)) return FALSE;
  const char* text = reinterpret_cast<const char*>(list) + sizeof(WORD);
  // The search stops at the item's end, even if the text has no zero.
  size_t length = strnlen(text, count - sizeof(WORD));
  if (length + 1 > MAX_PATH) return FALSE;
  std::memcpy(path, text, length);
  path[length] = '\0';
  return TRUE;
}

void CoTaskMemFree(void* memory) { std::free(memory); }
