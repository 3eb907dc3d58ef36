/*
 * Copies, moves and trashes files, and exchanges lists of files with the desktop's clipboard.
 * RunFileOperation goes through its sources one by one: a failure is told and makes the final
 * answer false, but the remaining sources are still handled. The thumbnail cache is told of paths
 * that were removed or replaced. FileDropEffect makes its decision from the paths alone, before
 * anything is run.
 */
#include "cad/browser/fileoperation.h"

#include <QByteArray>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>

#include <cstdio>
#include <filesystem>

#include "cad/browser/gtimagelist.h"
#include "cad/browser/pathfunctions.h"
#include "platform/mfc/coledroptarget.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/messagebox.h"
#include "platform/win/path.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* DROP_EFFECT = "Preferred DropEffect";
constexpr const char* DESKTOP_FILES = "x-special/gnome-copied-files";
constexpr unsigned MOVE_EFFECT = 2;
constexpr unsigned COPY_EFFECT = 1;

// Measures first, then writes: the first snprintf returns the length without the terminator, and
// the second gets size() + 1 because it also writes the terminator. The pattern must hold exactly
// one %s and no other conversion.
std::string format(const char* pattern, const std::string& value) {
  const int size = std::snprintf(nullptr, 0, pattern, value.c_str());
  std::string text(static_cast<std::size_t>(size), '\0');
  std::snprintf(text.data(), text.size() + 1, pattern, value.c_str());
  return text;
}

void tell(HWND owner, const std::string& text) { ::MessageBox(owner, text.c_str(), nullptr, MB_OK | MB_ICONWARNING); }

// Paths are compared as text further on, so "/work/" has to become "/work"; the root "/" keeps its
// only slash.
std::string withoutSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// True when `inner` is `outer` or lies below it.
bool within(const std::string& inner, const std::string& outer) {
  // The character after the prefix must be a slash: "/a/b/c" lies in "/a/b", but "/a/bc" does not.
  // The root is tested apart because its own slash is already part of the prefix.
  return inner == outer || (inner.size() > outer.size() && inner.compare(0, outer.size(), outer) == 0 &&
                            (outer == "/" || inner[outer.size()] == '/'));
}

bool copyOne(const std::string& source, const std::string& target) {
  std::error_code failed;
  // Links are copied as links, not followed, and folders are copied with all they contain.
  fs::copy(source, target,
           fs::copy_options::recursive | fs::copy_options::copy_symlinks | fs::copy_options::overwrite_existing,
           failed);
  return !failed;
}

bool moveOne(const std::string& source, const std::string& target) {
  std::error_code failed;
  // A rename is tried first since it needs no copying; it fails between file systems, and the
  // slower way below takes over.
  fs::rename(source, target, failed);
  if (!failed) return true;
  // Another file system: copied, then the source removed once the copy is whole.
  if (!copyOne(source, target)) {
    fs::remove_all(target, failed);
    return false;
  }
  fs::remove_all(source, failed);
  return !failed;
}

bool deleteOne(const std::string& path) {
  bool moved = false;
  // The Qt call is run on the GUI thread, and its answer comes back through the captured flag.
  pelna::mfc::runOnGui([&] { moved = QFile::moveToTrash(QString::fromStdString(path)); });
  return moved;
}

}  // namespace

bool RunFileOperation(HWND owner, FileOperationKind kind, const std::vector<std::string>& sources,
                      const std::string& targetFolder) {
  if (sources.empty()) return false;
  CGtImageList cache;
  if (kind == FileOperationKind::Delete) {
    const std::string question =
        sources.size() == 1 ? format("「%s」をごみ箱に移動しますか？", GetPathLastName(sources.front().c_str()))
                            : format("これらの %s 個の項目をごみ箱に移動しますか？", std::to_string(sources.size()));
    if (::MessageBox(owner, question.c_str(), nullptr, MB_YESNO | MB_ICONQUESTION) != IDYES) return false;
    bool all = true;
    for (const std::string& source : sources) {
      if (!deleteOne(source)) {
        tell(owner, format("「%s」を削除できませんでした。", source));
        all = false;
        continue;
      }
      cache.RemoveEntriesOf(source);
    }
    return all;
  }
  const std::string target = withoutSlash(targetFolder);
  // The bit 0x10 marks a folder. The target is tested once, before the loop, so a wrong target
  // gives one message and not one for each source.
  if (!(GetPathAttributes(target.c_str()) & 0x10)) {
    tell(owner, format("フォルダ「%s」がありません。", target));
    return false;
  }
  bool all = true;
  for (const std::string& given : sources) {
    const std::string source = withoutSlash(given);
    const std::string name = GetPathLastName(source.c_str());
    // The name becomes the last part of the destination, so an empty name, "." or ".." is refused:
    // joined to the target, they would name the target itself or its parent.
    if (name.empty() || name == "." || name == ".." || !PathExists(source.c_str())) {
      tell(owner, format("「%s」が見つかりません。", source));
      all = false;
      continue;
    }
    const std::string destination = JoinPath(target, name);
    if (destination == source) {
      // Dropped where it lies already: nothing to do for a move, no second name for a copy.
      if (kind == FileOperationKind::Copy) {
        tell(owner, format("「%s」は同じフォルダにはコピーできません。", name));
        all = false;
      }
      continue;
    }
    // Without this test a folder could be copied into its own subtree, for example "/a" into
    // "/a/b".
    if ((GetPathAttributes(source.c_str()) & 0x10) && within(target, source)) {
      tell(owner, format("フォルダ「%s」をそのフォルダの中へは移せません。", name));
      all = false;
      continue;
    }
    if (PathExists(destination.c_str())) {
      if (::MessageBox(owner, format("「%s」は既にあります。置き換えますか？", destination).c_str(), nullptr,
                       MB_YESNO | MB_ICONQUESTION) != IDYES) {
        all = false;
        continue;
      }
      std::error_code ignored;
      fs::remove_all(destination, ignored);
      cache.RemoveEntriesOf(destination);
    }
    const bool done = kind == FileOperationKind::Move ? moveOne(source, destination) : copyOne(source, destination);
    if (!done) {
      tell(owner, format(kind == FileOperationKind::Move ? "「%s」を移動できませんでした。" : "「%s」をコピーできませんでした。",
                         source));
      all = false;
      continue;
    }
    // After a copy the source is still there, so its cache entries stay valid; after a move they
    // belong to a path that is gone.
    if (kind == FileOperationKind::Move) cache.RemoveEntriesOf(source);
  }
  return all;
}

DWORD FileDropEffect(const std::vector<std::string>& files, const std::string& folder, DWORD keyState) {
  const std::string target = withoutSlash(folder);
  if (files.empty() || target.empty()) return DROPEFFECT_NONE;
  bool somewhereElse = false;
  for (const std::string& given : files) {
    const std::string file = withoutSlash(given);
    // A folder never goes into itself or below itself.
    if (within(target, file)) return DROPEFFECT_NONE;
    // One file from another folder is enough: with "/a/x" and "/b/y" over "/a" the drop is allowed
    // because of "/b/y".
    somewhereElse = somewhereElse || pelna::path::parent(file) != target;
  }
  if (!somewhereElse) return DROPEFFECT_NONE;
  return (keyState & MK_CONTROL) ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}

void PutFilesOnClipboard(const std::vector<std::string>& paths, bool cut) {
  pelna::mfc::runOnGui([&] {
    auto* data = new QMimeData;
    QList<QUrl> urls;
    // This format is plain text: the word "cut" or "copy", then one encoded URL on each following
    // line, with no line break at the end.
    QByteArray desktop = cut ? "cut" : "copy";
    for (const std::string& path : paths) {
      const QUrl url = QUrl::fromLocalFile(QString::fromStdString(path));
      urls.push_back(url);
      desktop += "\n" + url.toEncoded();
    }
    data->setUrls(urls);
    const unsigned effect = cut ? MOVE_EFFECT : COPY_EFFECT;
    QByteArray bytes(4, '\0');
    // The effect is written as four bytes, lowest first: a cut gives 02 00 00 00, a copy 01 00 00
    // 00.
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>((effect >> (8 * i)) & 0xFF);
    data->setData(DROP_EFFECT, bytes);
    data->setData(DESKTOP_FILES, desktop);
    // The clipboard takes ownership of data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
  });
}

bool FilesOnClipboard(std::vector<std::string>& paths, bool& cut) {
  paths.clear();
  cut = false;
  pelna::mfc::runOnGui([&] {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasUrls()) return;
    for (const QUrl& url : data->urls())
      if (url.isLocalFile()) paths.push_back(url.toLocalFile().toStdString());
    const QByteArray effect = data->data(DROP_EFFECT);
    // The four-byte effect decides when it is there; otherwise the first word of the desktop's
    // text does. With neither of them, the files count as copied.
    if (effect.size() == 4) {
      cut = (static_cast<unsigned char>(effect[0]) & MOVE_EFFECT) != 0;
    } else {
      cut = data->data(DESKTOP_FILES).startsWith("cut");
    }
  });
  return !paths.empty();
}
