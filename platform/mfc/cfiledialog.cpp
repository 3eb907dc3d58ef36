#include "platform/mfc/cfiledialog.h"

#include "platform/mfc/afxwin.h"
#include "platform/mfc/controlstyles.h"
#include "platform/mfc/filedialogcolumns.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/error.h"
#include "platform/win/module.h"
#include "platform/win/resource.h"

#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLayout>
#include <QLineEdit>
#include <QAbstractItemView>
#include <QPointer>
#include <QTreeView>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>

IMPLEMENT_DYNAMIC(CFileDialog, CDialog)

namespace {

// The control of a child template that stands for the standard controls of the file dialog.
constexpr int STANDARD_CONTROLS = 1119;

// Every file, as the filters of the other platform say it: here it would leave out each file
// without an extension, so it stands for "*", and a text that shows it shows "(*)" as this
// desktop's own dialogs do.
constexpr const char* EVERY_FILE_THERE = "*.*";

std::string inThisDesktopsWords(std::string text) {
  const std::string shown = std::string("(") + EVERY_FILE_THERE + ")";
  const std::size_t at = text.rfind(shown);
  if (at == std::string::npos || at + shown.size() != text.size()) return text;
  text.replace(at, shown.size(), at > 0 && text[at - 1] != ' ' ? " (*)" : "(*)");
  return text;
}

// The patterns of a filter, blank-separated as Qt reads them; blanks around a pattern are not
// part of it (" INDEX_D.XML" is the pattern "INDEX_D.XML").
std::string joined(const std::string& patterns) {
  std::string result;
  std::size_t start = 0;
  while (start <= patterns.size()) {
    std::size_t end = patterns.find(';', start);
    if (end == std::string::npos) end = patterns.size();
    std::string pattern = patterns.substr(start, end - start);
    const std::size_t first = pattern.find_first_not_of(' ');
    const std::size_t last = pattern.find_last_not_of(' ');
    if (first != std::string::npos) {
      if (!result.empty()) result += ' ';
      pattern = pattern.substr(first, last - first + 1);
      result += pattern == EVERY_FILE_THERE ? std::string("*") : pattern;
    }
    start = end + 1;
  }
  return result;
}

}  // namespace

CFileDialog::CFileDialog(BOOL openFileDialog, LPCSTR defaultExtension, LPCSTR fileName, DWORD flags,
                         LPCSTR filter, CWnd* parent)
    : m_bOpenFileDialog(openFileDialog),
      defaultExtension_(defaultExtension ? defaultExtension : ""),
      path_(fileName ? fileName : ""),
      filters_(parseFilter(filter)) {
  m_ofn.Flags = flags | OFN_EXPLORER;
  m_pParentWnd = parent;
}

std::vector<std::pair<std::string, std::string>> CFileDialog::parseFilter(LPCSTR filter) {
  std::vector<std::pair<std::string, std::string>> result;
  if (!filter) return result;
  std::string text = filter;
  std::vector<std::string> parts;
  size_t start = 0;
  while (start < text.size()) {
    size_t bar = text.find('|', start);
    if (bar == std::string::npos) bar = text.size();
    // "||" ends the list.
    if (bar == start) break;
    parts.push_back(text.substr(start, bar - start));
    start = bar + 1;
  }
  for (size_t i = 0; i + 1 < parts.size(); i += 2) result.emplace_back(parts[i], parts[i + 1]);
  return result;
}

void CFileDialog::selectPath(LPCSTR path) {
  chosen_ = path ? path : "";
  chosenPaths_.assign(1, chosen_);
}

void CFileDialog::selectPaths(const std::vector<std::string>& paths) {
  chosenPaths_ = paths;
  chosen_ = paths.empty() ? std::string() : paths.front();
}

// A position is the index of the next path plus one.
POSITION CFileDialog::GetStartPosition() const {
  return paths_.empty() ? nullptr : reinterpret_cast<POSITION>(static_cast<std::uintptr_t>(1));
}

CString CFileDialog::GetNextPathName(POSITION& position) const {
  const auto index = reinterpret_cast<std::uintptr_t>(position);
  if (index == 0 || index > paths_.size()) {
    position = nullptr;
    return CString();
  }
  position = index < paths_.size() ? reinterpret_cast<POSITION>(index + 1) : nullptr;
  return CString(paths_[index - 1]);
}

CString CFileDialog::GetFileName() const { return CString(std::filesystem::path(path_).filename().string()); }

CString CFileDialog::GetFileExt() const {
  std::string ext = std::filesystem::path(path_).extension().string();
  return CString(ext.empty() ? ext : ext.substr(1));
}

CString CFileDialog::GetFileTitle() const { return CString(std::filesystem::path(path_).stem().string()); }

INT_PTR CFileDialog::DoModal() {
  if (pelna::mfc::hasGui() && !pelna::mfc::onGuiThread()) {
    INT_PTR result = -1;
    pelna::mfc::runOnGui([&] { result = DoModal(); });
    return result;
  }
  if (!pelna::mfc::hasGui()) {
    std::fprintf(stderr, "file dialog: no user interface to run it\n");
    return -1;
  }
  return run();
}

INT_PTR CFileDialog::run() {
  // The dialog's own window: the child template's controls, or none.
  pelna::DialogTemplate own;
  own.style = WS_POPUP;
  if (m_ofn.Flags & OFN_ENABLETEMPLATE) {
    UINT id = IS_INTRESOURCE(m_ofn.lpTemplateName)
                  ? static_cast<UINT>(reinterpret_cast<std::uintptr_t>(m_ofn.lpTemplateName))
                  : 0;
    auto t = pelna::findResourceAs<pelna::DialogTemplate>(
        m_ofn.hInstance ? m_ofn.hInstance : pelna::currentResourceModule(), RT_DIALOG, id);
    if (!t) {
      std::fprintf(stderr, "file dialog: no template %u in the resource module\n", id);
      SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
      return -1;
    }
    own = *t;
    m_nIDTemplate = id;
    own.style = (own.style & ~static_cast<DWORD>(WS_CHILD | WS_VISIBLE)) | WS_POPUP;
  }
  m_nModalResult = -1;
  chosen_ = path_;
  chosenPaths_.clear();
  if (!path_.empty()) chosenPaths_.push_back(path_);
  HWND owner = m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr;
  if (!owner) {
    if (CWnd* main = AfxGetMainWnd()) owner = main->m_hWnd;
  }
  QWidget* ownerWidget = owner ? pelna::mfc::widgetOf(owner) : nullptr;
  QPointer<QFileDialog> files = new QFileDialog(ownerWidget ? ownerWidget->window() : nullptr);
  files->setOption(QFileDialog::DontUseNativeDialog);
  files->setAcceptMode(m_bOpenFileDialog ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  if (m_bOpenFileDialog) {
    files->setFileMode(m_ofn.Flags & OFN_ALLOWMULTISELECT ? QFileDialog::ExistingFiles
                       : m_ofn.Flags & OFN_FILEMUSTEXIST  ? QFileDialog::ExistingFile
                                                           : QFileDialog::AnyFile);
    // Several names typed in quotes are what the user chose: the dialog takes the list's
    // selection before the typed names, and its completion selects the one name last typed,
    // so the selection is let go once the field holds more than one quoted name. Each name is
    // then taken, and one that is not there is named by the dialog, which stays open.
    auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* list = files->findChild<QAbstractItemView*>(QStringLiteral("listView"));
    if ((m_ofn.Flags & OFN_ALLOWMULTISELECT) && name && list) {
      QObject::connect(name, &QLineEdit::textChanged, files, [list](const QString& text) {
        if (text.count(QLatin1Char('"')) >= 4 && list->selectionModel()) list->selectionModel()->clearSelection();
      });
    }
  } else {
    files->setFileMode(QFileDialog::AnyFile);
    if (!(m_ofn.Flags & OFN_OVERWRITEPROMPT)) files->setOption(QFileDialog::DontConfirmOverwrite);
  }
  if (m_ofn.lpstrTitle) files->setWindowTitle(QString::fromUtf8(m_ofn.lpstrTitle));
  // Without a folder of its own the dialog starts in the user's home, not wherever the
  // program was started from.
  files->setDirectory(m_ofn.lpstrInitialDir && *m_ofn.lpstrInitialDir ? QString::fromUtf8(m_ofn.lpstrInitialDir)
                                                                      : QDir::homePath());
  QStringList names;
  for (const auto& [given, patterns] : filters_) {
    const std::string text = inThisDesktopsWords(given);
    // Qt reads the patterns from the last parentheses; a text that shows them already keeps its form.
    std::string shown = "(" + joined(patterns) + ")";
    bool showsThem = text.size() >= shown.size() && text.compare(text.size() - shown.size(), shown.size(), shown) == 0;
    names << QString::fromUtf8(showsThem ? text : text + " " + shown);
  }
  if (!names.isEmpty()) {
    files->setNameFilters(names);
    int index = static_cast<int>(m_ofn.nFilterIndex) - 1;
    if (index >= 0 && index < names.size()) files->selectNameFilter(names.at(index));
  }
  files->setDefaultSuffix(QString::fromUtf8(defaultExtension_));
  // Room for the names and the columns beside them.
  files->setViewMode(QFileDialog::Detail);
  files->resize(std::max(files->width(), 820), std::max(files->height(), 520));
  if (auto* list = files->findChild<QTreeView*>(QStringLiteral("treeView"))) list->header()->resizeSection(0, 360);
  pelna::mfc::localiseFileColumns(*files);
  if (!path_.empty()) files->selectFile(QString::fromUtf8(path_));

  if (!CreateIndirect(own, nullptr)) {
    delete files.data();
    return -1;
  }
  QWidget* mine = pelna::mfc::widgetOf(m_hWnd);
  if (mine && (m_ofn.Flags & OFN_ENABLETEMPLATE)) {
    // Only the rows that hold the dialog's visible controls go under the file list.
    CRect shown;
    for (HWND child : pelna::childWindows(m_hWnd)) {
      if (::GetDlgCtrlID(child) == STANDARD_CONTROLS || !(::GetWindowLong(child, GWL_STYLE) & WS_VISIBLE)) continue;
      CRect r;
      ::GetWindowRect(child, &r);
      ScreenToClient(&r);
      shown.UnionRect(&shown, &r);
    }
    for (HWND child : pelna::childWindows(m_hWnd)) {
      CRect r;
      ::GetWindowRect(child, &r);
      ScreenToClient(&r);
      ::MoveWindow(child, r.left, r.top - shown.top + 4, r.Width(), r.Height(), FALSE);
    }
    mine->setParent(files, Qt::Widget);
    mine->setFixedHeight(shown.Height() + 8);
    mine->setMinimumWidth(shown.right + 4);
    if (QLayout* layout = files->layout()) layout->addWidget(mine);
    mine->show();
  }
  pelna::mfc::ModalDriver current = pelna::mfc::setModalDriver(nullptr);
  pelna::mfc::setModalDriver(current);
  if (current) {
    current(*this);
    if (m_nModalResult == -1 && m_hWnd) std::fprintf(stderr, "file dialog: the modal driver left it open\n");
  } else {
    int answer = files->exec();
    if (files && answer == QDialog::Accepted && !files->selectedFiles().isEmpty()) {
      chosen_ = files->selectedFiles().constFirst().toStdString();
      chosenPaths_.clear();
      for (const QString& file : files->selectedFiles()) chosenPaths_.push_back(file.toStdString());
      // The filter the user ended with, counted from 1 as the caller gave them.
      const qsizetype filter = names.indexOf(files->selectedNameFilter());
      if (filter >= 0) m_ofn.nFilterIndex = static_cast<DWORD>(filter + 1);
      m_nModalResult = IDOK;
    } else {
      m_nModalResult = IDCANCEL;
    }
  }
  if (m_nModalResult == IDOK) {
    path_ = chosen_;
    paths_ = chosenPaths_;
    std::filesystem::path chosen(path_);
    // An extension given with its dot gets no second one, as the desktop's dialog does.
    const std::string extension = defaultExtension_.rfind('.', 0) == 0 ? defaultExtension_.substr(1) : defaultExtension_;
    if (!m_bOpenFileDialog && !extension.empty() && !chosen.has_extension()) path_ += "." + extension;
  }
  if (m_hWnd) DestroyWindow();
  delete files.data();
  // The owner takes the focus back from its closed dialog, as on Windows.
  if (QWidget* owned = owner && ::IsWindow(owner) ? pelna::mfc::widgetOf(owner) : nullptr;
      owned && owned->window()->isVisible()) {
    owned->window()->activateWindow();
  }
  return m_nModalResult;
}
