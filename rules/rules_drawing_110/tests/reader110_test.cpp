// DRAWING.XML of DTD version "1.1" read into a DRAWING 1.10 project: it is checked against the
// 1.10 DTD, which fixes that version. Each of the two editions also reads the other's file,
// checked against the DTD that fixes the file's version.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/rules/iimagereader.h"
#include "core/rules/imagereaddatacreater.h"
#include "core/rules/imageoperator.h"
#include "core/rules/readfileinfo.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnaxmldata.h"
#include "design/tests/recordingmainwindow.h"
#include "platform/text/cp932.h"
#include "platform/win/scriptedmessagebox.h"
#include "rules/rules_drawing_100/rule.h"
#include "rules/rules_drawing_100/tests/drawingfixture.h"
#include "rules/rules_drawing_110/rule.h"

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

// A drawing linked out of the medium: the part read registers nothing behind the link and names
// it; the drawing folder holds no sub-folders in these editions.
TEST_F(Drawing110Reader, aLinkedDrawingIsNamedAndNothingBehindItIsRegistered)
{
    const fs::path folder = root / "medium" / "DRAWING";
    fs::create_directories(folder);
    std::ofstream(folder / "DRAWING.XML", std::ios::binary) << *cp932::fromUtf8(DRAWING_110);
    std::ofstream(root / "outside.p21", std::ios::binary) << "ISO-10303-21;\r\n";
    fs::create_symlink(root / "outside.p21", folder / "D0PL001Z.P21");
    READIMAGE_INFO info;
    info.files = {{DRAWING_FOLDER, (folder / "DRAWING.XML").string()}};
    info.flag = true;
    pelna::ScriptedMessageBox boxes;
    CWinApp app;
    designtest::RecordingMainWindow window;
    ImageOperator(PRODUCT).readPartImage(DRAWING_FOLDER, &info, "DEF_2003_3");
    for (IPelna* drawing : all(DRAWING_FILE))
        EXPECT_NE(dynamic_cast<PelnaRealFile&>(drawing->getRole(ROLE_REALFILE)).getPath(), (folder / "D0PL001Z.P21").string());
    EXPECT_EQ(window.links(),
              std::vector<std::string>{"「" + (folder / "D0PL001Z.P21").string() + "」はリンクのため読み込みません。"});
}

// A project of one edition and a DRAWING.XML of the other's DTD version.
struct Crossing {
    const char* name;
    const char* projectTag;
    const char* fileVersion;
};

const Crossing CROSSINGS[] = {{"File11Into100", "DEF_2001_8", "1.1"}, {"File10Into110", "DEF_2003_3", "1.0"}};

class DrawingOtherVersion : public DrawingFixture, public ::testing::WithParamInterface<Crossing> {
protected:
    void SetUp() override
    {
        drawingTag = GetParam().projectTag;
        DrawingFixture::SetUp();
    }

    // The 1.10 example with the file version of the case.
    std::string management() const
    {
        std::string text = DRAWING_110;
        const std::string version = "DTD_version=\"1.1\"";
        text.replace(text.find(version), version.size(), std::string("DTD_version=\"") + GetParam().fileVersion + "\"");
        return *cp932::fromUtf8(text);
    }

    brisco::IImageReader* reader() const
    {
        return std::string(GetParam().projectTag) == "DEF_2001_8" ? rules_drawing_100::Rule::getInstance()->createImageReader()
                                                                  : rules_drawing_110::Rule::getInstance()->createImageReader();
    }

    void expectRead()
    {
        EXPECT_EQ(recordOf(first(DRAWING_XML)).getData("ソフトウェア名"), "作図ソフト");
        const std::vector<IPelna*> drawings = all(DRAWING_FILE);
        ASSERT_EQ(drawings.size(), 1u);
        EXPECT_EQ(recordOf(drawings[0]).getData("図面名"), "平面図");
        EXPECT_EQ(recordOf(drawings[0]).getData("受注者説明文"), "道路計画平面図");
    }
};

TEST_P(DrawingOtherVersion, aManagementFileOfTheOtherVersionReadsWithItsValues)
{
    const fs::path folder = root / "medium" / "DRAWING";
    fs::create_directories(folder);
    std::ofstream(folder / "DRAWING.XML", std::ios::binary) << management();
    std::ofstream(folder / "D0PL001Z.P21", std::ios::binary) << "ISO-10303-21;\r\n";
    READIMAGE_INFO info;
    info.files = {{DRAWING_FOLDER, (folder / "DRAWING.XML").string()}};
    info.flag = true;
    pelna::ScriptedMessageBox boxes;
    ASSERT_TRUE(ImageOperator(PRODUCT).readPartImage(DRAWING_FOLDER, &info, GetParam().projectTag));
    expectRead();
}

// A whole read after a part read of the edition's own version: the DTD that read left in the
// read folder does not decide the file of the other version.
TEST_P(DrawingOtherVersion, aWholeMediumOfTheOtherVersionReadsWithItsValues)
{
    const fs::path medium = root / "medium";
    fs::create_directories(medium / "DRAWING");
    std::ofstream(medium / "DRAWING" / "DRAWING.XML", std::ios::binary) << management();
    std::ofstream(medium / "DRAWING" / "D0PL001Z.P21", std::ios::binary) << "ISO-10303-21;\r\n";
    const fs::path work = ImageReadDataCreater(PRODUCT).getTemporaryPath();
    fs::create_directories(work / "DRAWING");
    fs::copy_file(medium / "DRAWING" / "DRAWING.XML", work / "DRAWING" / "DRAWING.XML");
    // the DTD of the project's own version, as a read of a file of that version leaves it
    const std::string own = std::string(GetParam().projectTag) == "DEF_2001_8" ? "V100" : "V110";
    fs::copy_file(fs::path(PELNA_SOURCE_DIR) / "master/1009/schema/DRAWING" / own / "DRAW01.DTD",
                  work / "DRAWING" / "DRAW01.DTD");
    READFILE_INFO xml{(medium / "DRAWING" / "DRAWING.XML").string()};
    READFILE_INFO drawing{(medium / "DRAWING" / "D0PL001Z.P21").string()};
    ReadFileMap files{{"DRAWING/DRAWING.XML", &xml}, {"DRAWING/D0PL001Z.P21", &drawing}};
    std::unique_ptr<IImageReader> imageReader(reader());
    pelna::ScriptedMessageBox boxes;
    ASSERT_TRUE(imageReader->readAllImage(medium.string(), work.string(), files, 1, 1));
    expectRead();
    EXPECT_TRUE(boxes.shown().empty());
}

INSTANTIATE_TEST_SUITE_P(Editions, DrawingOtherVersion, ::testing::ValuesIn(CROSSINGS),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
