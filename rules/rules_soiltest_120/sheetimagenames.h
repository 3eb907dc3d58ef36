#pragma once
// The image files a data sheet's exchange file names: the graph images (イメージファイル名,
// グラフイメージファイル名) and the sketch images (the sketch elements). The images registered in
// the sheet's store folder are delivered under these names, for the medium to hold what the
// exchange file refers to.

#include <string>
#include <vector>

#include "core/runtime/ipelna.h"

namespace rules_soiltest_120 {

inline constexpr const char* GRAPH_IMAGE_ELEMENTS[] = {"イメージファイル名", "グラフイメージファイル名"};
inline constexpr const char* SKETCH_IMAGE_ELEMENTS[] = {"供試体スケッチ",   "金属製リブスケッチ",
                                                        "試験装置スケッチ", "試料状態スケッチ",
                                                        "試験方法スケッチ", "直線勾配法_試験方法スケッチ",
                                                        "観測井の構造"};

struct SheetImageNames {
    std::vector<std::string> graphs;
    std::vector<std::string> sketches;
};

// The names the exchange file at the path gives, each kind in document order and once; none for a
// file that cannot be read. A file is read again only when it changed on disk, as the names are
// asked for whenever an image's delivery name is, on any thread.
SheetImageNames sheetImageNames(const std::string& exchangeFilePath);

// The exchange file registered below the data sheet (on its place-holder); null without one.
brisco::IPelna* exchangeFileOf(brisco::IPelna* dataSheet);

// The name the sheet's exchange file gives the graph (GRAPH_FILE) or sketch (SKETCH_FILE) image
// of its store folder: an image registered from a file of one of the names takes it, the others
// the names left, in tree order and document order. Empty when the sheet gives it none, or a name
// that is no delivery name (eight capitals, digits or underscores, a three-character extension).
std::string sheetGivenName(brisco::IPelna* image);

}  // namespace rules_soiltest_120
