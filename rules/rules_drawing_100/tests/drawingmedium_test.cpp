// What the DRAWING reader says of a medium before reading it: the structure findings of its
// DRAWING folder, and which of the medium's files are its own.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/rules/checkresult.h"
#include "core/rules/iimagereader.h"
#include "core/rules/readfileinfo.h"
#include "drawingfixture.h"
#include "rules/rules_drawing_100/rule.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace drawingtest;

namespace {

using DrawingMedium = DrawingFixture;

TEST_F(DrawingMedium, theStructureCheckNamesTheMissingFolderAndEachMissingFile)
{
    struct Case {
        const char* what;
        std::vector<std::string> present;  // below the medium; a name ending in / is a folder
        std::vector<std::string> findings;
    };
    // Findings are compared in order: the folder, the management file, then the DTD. A missing
    // folder does not hide the files in it, so the first case expects three findings.
    const Case cases[] = {
        {"no DRAWING folder",
         {},
         {"フォルダ構成|DRAWINGフォルダがありません。", "ファイル構成|DRAWING.XMLがありません。",
          "ファイル構成|DRAW01.DTDがありません。"}},
        {"an empty folder", {"DRAWING/"}, {"ファイル構成|DRAWING.XMLがありません。", "ファイル構成|DRAW01.DTDがありません。"}},
        {"no DTD", {"DRAWING/DRAWING.XML"}, {"ファイル構成|DRAW01.DTDがありません。"}},
        {"no management file", {"DRAWING/DRAW01.DTD"}, {"ファイル構成|DRAWING.XMLがありません。"}},
        {"both files, the style sheet not needed", {"DRAWING/DRAWING.XML", "DRAWING/DRAW01.DTD"}, {}},
    };
    std::unique_ptr<IImageReader> reader(rules_drawing_100::Rule::getInstance()->createImageReader());
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own folder, medium0 to medium4, so the files of one case cannot
        // satisfy the next.
        const fs::path medium = root / ("medium" + std::to_string(index++));
        // Created even when nothing is present, so the first case lacks only the DRAWING folder
        // and not the medium.
        fs::create_directories(medium);
        for (const std::string& name : c.present) {
            if (name.back() == '/') {
                fs::create_directories(medium / name);
            } else {
                fs::create_directories((medium / name).parent_path());
                // The content is not XML, yet the last case expects no finding: the structure
                // check is about presence alone.
                std::ofstream(medium / name) << "x";
            }
        }
        std::vector<CheckResult> results;
        // The check returns true even when it has findings; they are told only through the
        // results.
        EXPECT_TRUE(reader->checkStruct(results, medium.string()));
        std::vector<std::string> found;
        for (const CheckResult& result : results)
            found.push_back(result.kind + "|" + result.message);
        EXPECT_EQ(found, c.findings);
    }
}

TEST_F(DrawingMedium, theManagementFileItsDtdAndStyleSheetAreTheReadersOwnTheDrawingsAreNot)
{
    // Sized once, because the map below keeps pointers to the elements and a growing vector would
    // move them.
    std::vector<READFILE_INFO> infos(6);
    // The last two carry a right file name in the wrong folder, so a match on the name alone would
    // fail the test.
    const char* const keys[] = {"DRAWING/DRAWING.XML", "DRAWING/DRAW01.DTD", "DRAWING/DRAW01.XSL",
                                "DRAWING/D0PL001Z.P21", "DRAW01.DTD", "REPORT/DRAWING.XML"};
    ReadFileMap files;
    for (std::size_t i = 0; i < infos.size(); ++i)
        files[keys[i]] = &infos[i];
    std::unique_ptr<IImageReader> reader(rules_drawing_100::Rule::getInstance()->createImageReader());
    EXPECT_TRUE(reader->findRegFile(files, root.string()));
    std::vector<bool> taken;
    for (const READFILE_INFO& info : infos)
        taken.push_back(info.taken);
    // The flags follow the order of keys, not the sorted order a map may have.
    EXPECT_EQ(taken, (std::vector<bool>{true, true, true, false, false, false}));
}

}  // namespace
