// DRAWING.XML of DTD version "1.1" read into a DRAWING 1.10 project: it is checked against the
// 1.10 DTD, which fixes that version.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/rules/imageoperator.h"
#include "core/rules/readfileinfo.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "platform/text/cp932.h"
#include "platform/win/scriptedmessagebox.h"
#include "rules/rules_drawing_100/tests/drawingfixture.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace drawingtest;

namespace {

const char* const DRAWING_110 =
    "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<!DOCTYPE drawingdata SYSTEM \"DRAW01.DTD\">\n"
    "<drawingdata DTD_version=\"1.1\">\n"
    "  <基礎情報>\n    <図面フォルダ名>DRAWING</図面フォルダ名>\n    <適用要領基準>土木200108-01</適用要領基準>\n"
    "  </基礎情報>\n"
    "  <ソフトウェア情報>\n    <ソフトウェア名>作図ソフト</ソフトウェア名>\n  </ソフトウェア情報>\n"
    "  <図面情報>\n    <図面名>平面図</図面名>\n    <図面ファイル名>D0PL001Z.P21</図面ファイル名>\n"
    "    <図面ファイル作成ソフトウェア名>CAD1</図面ファイル作成ソフトウェア名>\n    <図面番号>1</図面番号>\n"
    "    <その他>\n      <受注者説明文>道路計画平面図</受注者説明文>\n    </その他>\n"
    "  </図面情報>\n"
    "</drawingdata>\n";

class Drawing110Reader : public DrawingFixture {
protected:
    void SetUp() override
    {
        drawingTag = "DEF_2003_3";
        DrawingFixture::SetUp();
    }
};

TEST_F(Drawing110Reader, aManagementFileOfVersion11ReadsIntoA110ProjectWithItsValues)
{
    const fs::path folder = root / "medium" / "DRAWING";
    fs::create_directories(folder);
    std::ofstream(folder / "DRAWING.XML", std::ios::binary) << *cp932::fromUtf8(DRAWING_110);
    std::ofstream(folder / "D0PL001Z.P21", std::ios::binary) << "ISO-10303-21;\r\n";
    READIMAGE_INFO info;
    info.files = {{DRAWING_FOLDER, (folder / "DRAWING.XML").string()}};
    info.flag = true;
    pelna::ScriptedMessageBox boxes;
    ASSERT_TRUE(ImageOperator(PRODUCT).readPartImage(DRAWING_FOLDER, &info, "DEF_2003_3"));

    EXPECT_EQ(recordOf(first(DRAWING_XML)).getData("ソフトウェア名"), "作図ソフト");
    const std::vector<IPelna*> drawings = all(DRAWING_FILE);
    ASSERT_EQ(drawings.size(), 1u);
    EXPECT_EQ(recordOf(drawings[0]).getData("図面名"), "平面図");
    EXPECT_EQ(recordOf(drawings[0]).getData("受注者説明文"), "道路計画平面図");
}

}  // namespace
