#pragma once
// The layer templates of the CAD standard check: ".qmf" files named
// "<classification>_<kind>-<drawing name>.qmf" below the template folder, grouped by display name.

#include <string>
#include <vector>

struct LayerTemplateEntry {
  std::string name;
  std::vector<std::string> paths;
};

// The user's "Folder" setting of the CAD editor when it names an existing folder, else
// "LayerTemplate" in `programFolder`.
std::string LayerTemplateFolder(const std::string& programFolder);

// Adds the templates below `folder` (sub-folders where they are met) to `table`; TRUE.
int ScanLayerTemplates(const char* folder, std::vector<LayerTemplateEntry>& table);

// One drawing to check and the display name chosen for it.
struct DrawingChoice {
  std::string path;
  std::string name;
};

// Writes the drawing-information file: per drawing its path, ", " and the chosen name, then
// ", " and each of that entry's template paths; lines end in CR LF, text in Shift-JIS.
bool WriteDrawingInformation(const std::string& file, const std::vector<DrawingChoice>& drawings,
                             const std::vector<LayerTemplateEntry>& table);
