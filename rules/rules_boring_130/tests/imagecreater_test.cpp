// The BORING folder in the delivery image: which objects are listed, the media break that a file
// opens (BORING and the file's sub-folder again on the new medium), the DTD and style-sheet
// options, and an SXF drawing delivered rewritten with its raster beside it under its own name.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/rules/iimagecreater.h"
#include "core/rules/imageinfo.h"
#include "core/rules/imageoperator.h"
#include "core/rules/rulesfactory.h"
#include "core/runtime/managerfetch.h"
#include "platform/win/scriptedmessagebox.h"
#include "rules/rules_boring_130/tests/boringfixture.h"

namespace {

using namespace boringtest;
using Entries = std::vector<std::pair<unsigned, IMAGETYPE>>;

class BoringImage : public BoringRoad {
protected:
    bool v130() const { return std::string(GetParam().name) == "BORING_130"; }

    // The creater's entries for a medium of `mediaSize` bytes with `rest` left on it.
    Entries listed(std::int64_t mediaSize, std::int64_t& rest, std::list<unsigned> options)
    {
        std::unique_ptr<IImageCreater> creater(factory()->createImageCreater(BORING_FOLDER));
        IMAGE_INFO info = imageInfo(std::move(options));
        ImageList list;
        EXPECT_TRUE(creater->setImageData(list, mediaSize, rest, &info));
        return reporttest::entries(list);
    }

    // Folders of the edition in tree order, as entries.
    Entries folders()
    {
        Entries expected = {{BORING_FOLDER, 2}, {DATA_FOLDER, 2}, {LOG_FOLDER, 2}, {DRA_FOLDER, 2}};
        if (!v130())
            expected.insert(expected.end(), {{PIC_FOLDER, 2}, {TEST_FOLDER, 2}});
        return expected;
    }
};

TEST_P(BoringImage, WithoutABoringOnlyTheFoldersAreListedAndNothingIsCharged)
{
    std::int64_t rest = 1000;
    EXPECT_EQ(listed(100000, rest, {1, 2}), folders());
    EXPECT_EQ(rest, 1000);
}

TEST_P(BoringImage, AFileThatDoesNotFitOpensTheNextMediumWithItsFolders)
{
    IPelna* bed = registerInto(DATA_FOLDER, "data1.xml", "<?xml version=\"1.0\"?><ボーリング情報/>");
    ASSERT_NE(bed, nullptr);
    const auto size = static_cast<std::int64_t>(fs::file_size(root / "source" / "data1.xml"));
    // 1.00 and 1.20 charge the BED DTD before the file.
    const std::int64_t dtd =
        v130() ? 0 : static_cast<std::int64_t>(fs::file_size(fs::path(PELNA_SOURCE_DIR) / "master/1009/schema/BED/V200/BED0200.DTD"));
    // Exactly the rest: the file stays on the medium.
    std::int64_t rest = dtd + size;
    Entries same = listed(100000, rest, {});
    EXPECT_EQ(rest, 0);
    EXPECT_EQ(std::count(same.begin(), same.end(), std::make_pair(0u, IMAGETYPE(0))), 0);
    // One byte more: a new medium with BORING and DATA first, charged with the file.
    rest = dtd + size - 1;
    Entries broken = listed(100000, rest, {});
    EXPECT_EQ(rest, 100000 - size);
    const auto at = std::find(broken.begin(), broken.end(), std::make_pair(BED_FILE, IMAGETYPE(2)));
    ASSERT_NE(at, broken.end());
    ASSERT_GE(at - broken.begin(), 3);
    EXPECT_EQ((Entries(at - 3, at + 1)),
              (Entries{{0, 0}, {BORING_FOLDER, 2}, {DATA_FOLDER, 2}, {BED_FILE, 2}}));
}

TEST_P(BoringImage, TheOptionsDecideTheDtdsAndTheStyleSheet)
{
    ASSERT_NE(registerInto(DATA_FOLDER, "data1.xml", "<?xml version=\"1.0\"?><ボーリング情報/>"), nullptr);
    std::int64_t rest = 1 << 30;
    const Entries styleOnly = listed(1 << 30, rest, {2});
    EXPECT_EQ(std::count(styleOnly.begin(), styleOnly.end(), std::make_pair(BORING_DTD, IMAGETYPE(2))), 0);
    EXPECT_EQ(std::count(styleOnly.begin(), styleOnly.end(), std::make_pair(0u, IMAGETYPE(1))), 1);
    // 1.00 and 1.20 deliver the BED DTD whatever the options say.
    EXPECT_EQ(std::count(styleOnly.begin(), styleOnly.end(), std::make_pair(BED_DTD, IMAGETYPE(2))), v130() ? 0 : 1);
    const std::int64_t before = rest = 1 << 30;
    const Entries dtdOnly = listed(1 << 30, rest, {1});
    EXPECT_EQ(std::count(dtdOnly.begin(), dtdOnly.end(), std::make_pair(BORING_DTD, IMAGETYPE(2))), 1);
    EXPECT_EQ(std::count(dtdOnly.begin(), dtdOnly.end(), std::make_pair(0u, IMAGETYPE(1))), 0);
    // 1.30 delivers the BED DTD with the option and charges it as the BORING DTD.
    EXPECT_EQ(std::count(dtdOnly.begin(), dtdOnly.end(), std::make_pair(BED_DTD, IMAGETYPE(2))), 1);
    if (v130()) {
        const auto dtd = static_cast<std::int64_t>(
            fs::file_size(fs::path(PELNA_SOURCE_DIR) / "master/1009/schema/BORING/V130" / GetParam().dtd));
        const auto file = static_cast<std::int64_t>(fs::file_size(root / "source" / "data1.xml"));
        EXPECT_EQ(before - rest, 2 * dtd + file);
    }
}

// A BED file of the exchange-data guideline declares its DTD: the medium holds it beside the
// file, so the file is valid from the medium alone (1.30 with the DTD option, 1.00 and 1.20 always).
TEST_P(BoringImage, EachBedFileHasTheDtdItDeclaresBesideIt)
{
    IPelna* bed = registerInto(DATA_FOLDER, "data1.xml",
                               readFile(fs::path(PELNA_SOURCE_DIR) / "rules/borecheck/tests/data/BED/V200/BED200.XML"));
    ASSERT_NE(bed, nullptr);
    for (const std::list<unsigned>& options : {std::list<unsigned>{1, 2}, std::list<unsigned>{}}) {
        if (options.empty() && v130())
            continue;
        SCOPED_TRACE(options.size());
        ASSERT_NO_FATAL_FAILURE(writeBoringImage(options));
        const fs::path data = root / "out" / "DISK01" / "BORING" / "DATA";
        ASSERT_TRUE(fs::exists(data / "BED0001.XML"));
        EXPECT_NE(readFile(data / "BED0001.XML").find("SYSTEM \"BED0200.DTD\""), std::string::npos);
        EXPECT_TRUE(fs::exists(data / "BED0200.DTD"));
        EXPECT_EQ(lintOf(data / "BED0001.XML"), "");
    }
}

// An SXF drawing that refers to a raster file beside it.
fs::path writeBoringDrawing(const fs::path& folder)
{
    fs::create_directories(folder);
    writeFile(folder / "site.tif", std::string("II*\0raster", 10));
    const fs::path drawing = folder / "plan.p21";
    writeFile(drawing, "ISO-10303-21;\r\nHEADER;\r\nFILE_NAME('plan.p21','2026-04-01T10:00:00',(''),(''),'','','');\r\n"
                       "ENDSEC;\r\nDATA;\r\n#11=RASTER_FEATURE('1','$$RASTER$$site.tif',0.0,0.0);\r\nENDSEC;\r\n"
                       "END-ISO-10303-21;\r\n");
    return drawing;
}

TEST_P(BoringImage, AnSxfDrawingIsDeliveredRewrittenWithItsRasterUnderItsName)
{
    IPelna* bed = registerInto(DATA_FOLDER, "data1.xml", "<?xml version=\"1.0\"?><ボーリング情報/>");
    ASSERT_NE(bed, nullptr);
    const fs::path source = writeBoringDrawing(root / "drawings");
    IPelna* drawing = registerInto(DRA_FOLDER, "plan.p21", readFile(source));
    ASSERT_NE(drawing, nullptr);
    writeFile(root / "source" / "site.tif", std::string("II*\0raster", 10));
    ASSERT_TRUE(relate(bed, drawing));
    IMAGE_INFO image = imageInfo({1, 2});
    image.specIDs = {1001, BORING_FOLDER};
    ImageResultList written;
    pelna::ScriptedMessageBox boxes;
    ASSERT_TRUE(ImageOperator(pelnatest::PRODUCT).createImage(&image, written));
    const fs::path dra = root / "out" / "DISK01" / "BORING" / "DRA";
    ASSERT_TRUE(fs::exists(dra / "BRG0001.P21"));
    const std::string delivered = readFile(dra / "BRG0001.P21");
    EXPECT_NE(delivered.find("$$RASTER$$BRG0001.TIF"), std::string::npos) << delivered;
    EXPECT_EQ(delivered.find("site.tif"), std::string::npos);
    EXPECT_TRUE(fs::exists(dra / "BRG0001.TIF"));
    // The registered drawing itself is left as it was.
    EXPECT_EQ(readFile(root / "source" / "plan.p21"), readFile(source));
}

INSTANTIATE_TEST_SUITE_P(Editions, BoringImage, ::testing::ValuesIn(EDITIONS),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
