/*
 * Collects layer template files into a table grouped by display name, and writes the drawing list
 * that refers to that table. ScanLayerTemplates walks the folder tree and passes plain files to
 * addTemplate, which filters them by name. WriteDrawingInformation later looks up the chosen
 * display names in the same table, so its names must match the scanned ones exactly.
 */
#include "cad/browser/layertemplates.h"

#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

#include "cad/browser/gtfilefind.h"
#include "cad/browser/pathfunctions.h"
#include "platform/text/cp932.h"
#include "platform/win/registry.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* MARKERS[] = {"_M-", "_m-", "_C-", "_c-", "_D-", "_d-", "_S-", "_s-"};

void addTemplate(const fs::path& file, std::vector<LayerTemplateEntry>& table) {
  const std::string name = file.filename().string();
  if (name.size() < 4 || ::strcasecmp(name.c_str() + name.size() - 4, ".qmf") != 0) return;
  if (std::none_of(std::begin(MARKERS), std::end(MARKERS),
                   [&name](const char* marker) { return name.find(marker) != std::string::npos; }))
    return;
  // "A_M-Plan.qmf" has the stem "A_M-Plan", the classification "A" and the drawing "Plan", shown
  // as 「A」－「Plan」.
  const std::string stem = name.substr(0, name.find_last_of('.'));
  const std::string classification = stem.substr(0, stem.find('_'));
  const std::string drawing = stem.substr(stem.find('-') + 1);
  const std::string display = "「" + classification + "」－「" + drawing + "」";
  // The marker is not part of the display name, so "A_M-Plan.qmf" and "A_C-Plan.qmf" share one
  // entry with two paths.
  auto found = std::find_if(table.begin(), table.end(),
                            [&display](const LayerTemplateEntry& entry) { return entry.name == display; });
  if (found == table.end()) {
    table.push_back({display, {file.string()}});
  } else {
    found->paths.push_back(file.string());
  }
}

}  // namespace

std::string LayerTemplateFolder(const std::string& programFolder) {
  std::string folder;
  if (pelna::readRegistryText(HKEY_CURRENT_USER, "Software\\QVX\\gtarn\\G-Kril.INI\\LayerTemplate", "Folder",
                              folder) &&
      PathExists(folder.c_str()))
    return folder;
  return JoinPath(programFolder, "LayerTemplate");
}

int ScanLayerTemplates(const char* folder, std::vector<LayerTemplateEntry>& table) {
  CGtFileFind find;
  BOOL more = find.FindFile(JoinPath(folder ? folder : "", "*.*").c_str());
  while (more) {
    // FindNextFile loads the current entry and tells whether another follows, so it runs before
    // the entry is read and the last one is still handled.
    more = find.FindNextFile();
    if (find.IsDots()) continue;
    const std::string path = find.GetFilePath();
    // A link to a folder is not followed: the scan stays below the template folder.
    if (find.IsDirectory()) {
      if (!IsShortcutPath(path.c_str())) ScanLayerTemplates(path.c_str(), table);
    } else {
      addTemplate(path, table);
    }
  }
  return 1;
}

// The text is built completely before the file is opened, so a refused path leaves an existing
// file as it was. A name missing from the table yields a line with the path alone.
bool WriteDrawingInformation(const std::string& file, const std::vector<DrawingChoice>& drawings,
                             const std::vector<LayerTemplateEntry>& table) {
  std::string text;
  for (const DrawingChoice& drawing : drawings) {
    std::string line = drawing.path;
    for (const LayerTemplateEntry& entry : table) {
      if (entry.name != drawing.name) continue;
      line += ", " + entry.name;
      for (const std::string& path : entry.paths) line += ", " + path;
    }
    // The editor reads the system code page; a path it cannot hold is refused, not garbled.
    std::optional<std::string> encoded = cp932::fromUtf8(line);
    if (!encoded) return false;
    text += *encoded + "\r\n";
  }
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  return out && out.write(text.data(), static_cast<std::streamsize>(text.size()));
}
