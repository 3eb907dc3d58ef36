#pragma once
// Source files of a delivery as a consultant's software leaves them, made for the tests that
// register them: a drawing with its raster files, a photo, a boring exchange data file and a
// soil-test list.

#include <filesystem>
#include <string>

namespace apptest {

// An SXF drawing that refers to two raster files beside it, a TIFF by a Japanese name and a
// second one (a JPEG in the drawing guideline's rows).
std::filesystem::path writeDrawingNamed(const std::filesystem::path& folder, const std::string& name,
                                        const std::string& second = "site.jpg");
// A small JPEG "現場写真.jpg" in the folder.
std::filesystem::path writePhoto(const std::filesystem::path& folder);
// A BED file of the boring check library's fixtures ("V210/BED210.XML"), as "柱状図データ.xml".
std::filesystem::path writeBedFrom(const std::filesystem::path& folder, const std::string& fixture);
// The laboratory's data-sheet exchange file of the boring check library's fixtures (a liquid and
// plastic limit test of the BED 2.10 fixture's sample T-1 in BRG0001), as "TS001A01.XML"; with
// `withGraph` it keeps its graph, which refers to the image "G001.JPG" (writeGraphImage).
std::filesystem::path writeExchangeFile(const std::filesystem::path& folder, bool withGraph = false);
// The flow curve the laboratory's software drew for that graph, a small JPEG "g001.jpg".
std::filesystem::path writeGraphImage(const std::filesystem::path& folder);
// The laboratory's photo of a specimen, a small JPEG "試料写真.jpg".
std::filesystem::path writeSamplePhoto(const std::filesystem::path& folder);
// The laboratory's drawn sketch of a specimen, a small JPEG "供試体スケッチ.jpg".
std::filesystem::path writeSketchImage(const std::filesystem::path& folder);
// The soil-test list without its shear and consolidation test codes: the code table they are
// checked against is not part of the shipped master set (master/README.md), so every code fails.
std::string withoutTestCodes(std::string list);

}  // namespace apptest
