// The guidelines' own example management files, as an owner receives them: each on a medium of
// its own beside an index file, read back into a new project through the program and delivered
// again. The delivered file must carry every value of the example, element by element.

#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "interfaces/xmlshim/tests/elementvalues.h"
#include "platform/text/cp932.h"
#include "programfixture.h"
#include "roadfixture.h"
#include "testids.h"

namespace {

namespace fs = std::filesystem;
using namespace apptest;

// Each test lays out a medium named DISK01: an index naming one guideline's folders, that
// guideline's management file and the files belonging to it. The medium is read into a new
// project, written out as an image and compared with what went in. Management files are compared
// by their element values, not byte for byte, and the accompanying files only by their presence.
// The whole medium has to be on disk before readAndDeliver runs, as the index is read there and
// the project closed again.
constexpr unsigned PHOTO_GUIDELINE_FOLDER = 4000;

const fs::path EXAMPLES = fs::path(PELNA_SOURCE_DIR) / "master/tests/examples";

std::string utf8Of(const fs::path& cp932File)
{
    const std::optional<std::string> text = cp932::toUtf8(pelnatest::readFile(cp932File));
    // A failed conversion marks the test as failed but still returns an empty string, since an
    // ASSERT can't be used in a function that returns a value.
    EXPECT_TRUE(text.has_value()) << cp932File;
    return text.value_or("");
}

void writeCp932(const fs::path& file, const std::string& utf8)
{
    const std::optional<std::string> text = cp932::fromUtf8(utf8);
    // Text that doesn't fit CP932 stops here before a file is written. The ASSERT leaves only this
    // helper, so the calling test goes on.
    ASSERT_TRUE(text.has_value()) << file;
    pelnatest::writeFile(file, *text);
}

// A small JPEG, as a camera writes one.
void writeJpeg(const fs::path& file)
{
    QImage picture(32, 24, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    // QImage doesn't create missing folders when saving, so the parent has to exist first.
    fs::create_directories(file.parent_path());
    ASSERT_TRUE(picture.save(QString::fromStdString(file.string()), "JPG"));
}

class GuidelinesExamples : public RoadTest {
protected:
    fs::path medium() const { return home / "medium" / "DISK01"; }

    // The index example of 3.00, naming the guideline folders the medium holds.
    void writeIndex(const std::vector<std::pair<std::string, std::string>>& folders)
    {
        std::string index = utf8Of(EXAMPLES / "INDEX/V300/INDEX_D.XML");
        for (const auto& [element, folder] : folders) {
            // Only an element written as an empty start and end tag pair is matched. For 図面フォルダ名
            // and DRAWING, the empty pair becomes the same pair around DRAWING. A name that is
            // absent or already filled ends the helper with a failure, and no index is written.
            const std::string empty = "<" + element + "></" + element + ">";
            const std::size_t at = index.find(empty);
            ASSERT_NE(at, std::string::npos) << element;
            index.replace(at, empty.size(), "<" + element + ">" + folder + "</" + element + ">");
        }
        writeCp932(medium() / "INDEX_D.XML", index);
    }

    // Reads the medium into a new project and delivers it again; the delivered medium.
    fs::path readAndDeliver(unsigned folder)
    {
        readBack(medium() / "INDEX_D.XML");
        const fs::path out = home / "out" / "delivered";
        // A failed delivery is recorded without stopping, so the project is still closed before
        // the path is returned.
        EXPECT_TRUE(writeImage({INDEX_FOLDER, folder}, out));
        closeProject();
        return out / "DISK01";
    }
};

TEST_F(GuidelinesExamples, theReportExampleIsDeliveredAgainWithEveryValue)
{
    writeIndex({{"報告書フォルダ名", "REPORT"}, {"報告書オリジナルファイルフォルダ名", "REPORT/ORG"}});
    const fs::path published = fs::path(PELNA_SOURCE_DIR) / "rules/rules_report_300/tests/data/REPORT.XML";
    // This example is handed over as UTF-8 and converted to CP932, while the drawing and photo
    // examples are copied unchanged.
    writeCp932(medium() / "REPORT" / "REPORT.XML", pelnatest::readFile(published));
    for (const char* report : {"REPORT01.PDF", "REPORT02.PDF"})
        writeDeliverablePdf(medium() / "REPORT" / report);
    for (const char* original : {"REP01_01.XXX", "REP01_02.XXX", "REP02_01.XXX"})
        pelnatest::writeFile(medium() / "REPORT" / "ORG" / original, original);

    const fs::path delivered = readAndDeliver(REPORT_FOLDER);
    const std::vector<std::string> example = xmltest::elementValues(medium() / "REPORT" / "REPORT.XML");
    // The lower bound keeps the next comparison meaningful: two files yielding no values at all
    // would otherwise count as equal.
    EXPECT_GE(example.size(), 25u);
    EXPECT_EQ(xmltest::elementValues(delivered / "REPORT" / "REPORT.XML"), example);
    for (const char* file : {"REPORT01.PDF", "REPORT02.PDF", "ORG/REP01_01.XXX", "ORG/REP01_02.XXX", "ORG/REP02_01.XXX"})
        EXPECT_TRUE(fs::exists(delivered / "REPORT" / file)) << file;
}

TEST_F(GuidelinesExamples, theDrawingExampleIsDeliveredAgainWithEveryValueItsRastersAndItsAttributeFile)
{
    writeIndex({{"図面フォルダ名", "DRAWING"}});
    fs::create_directories(medium() / "DRAWING");
    fs::copy_file(EXAMPLES / "DRAWING/V300/DRAWING.XML", medium() / "DRAWING" / "DRAWING.XML");
    const fs::path road = medium() / "DRAWING" / "ROAD01";
    // The same prefix goes before all three raster names, so D0PL0012.JPG is also referenced
    // behind a prefix containing tif.
    const std::string picture = "$$.tif$$\\X2\\753B50CF\\X0\\$$";
    pelnatest::writeFile(road / "D0PL001Z.P21",
                         "ISO-10303-21;\r\nDATA;\r\n#1=ATTR('$$ATRU$$D0PL001Z.SAF');\r\n#2=R('" + picture +
                             "D0PL0011.TIF');\r\n#3=R('" + picture + "D0PL0012.JPG');\r\n#4=R('" + picture +
                             "D0PL0013.TIF');\r\n");
    // The rasters hold just their own names as text, unlike the photo test's files, which are real
    // JPEG pictures.
    for (const char* raster : {"D0PL0011.TIF", "D0PL0012.JPG", "D0PL0013.TIF"})
        pelnatest::writeFile(road / raster, raster);
    // The attribute file names the drawing, just as the drawing's first record names the attribute
    // file, so the references run both ways.
    pelnatest::writeFile(road / "D0PL001Z.SAF", "FILE D0PL001Z.P21\r\n");

    const fs::path delivered = readAndDeliver(DRAWING_FOLDER);
    const std::vector<std::string> example = xmltest::elementValues(medium() / "DRAWING" / "DRAWING.XML");
    EXPECT_GE(example.size(), 30u);
    EXPECT_EQ(xmltest::elementValues(delivered / "DRAWING" / "DRAWING.XML"), example);
    // The files have to arrive under ROAD01 again; a delivery that put them directly into DRAWING
    // would fail here.
    for (const char* file : {"D0PL001Z.P21", "D0PL0011.TIF", "D0PL0012.JPG", "D0PL0013.TIF", "D0PL001Z.SAF"})
        EXPECT_TRUE(fs::exists(delivered / "DRAWING" / "ROAD01" / file)) << file;
}

TEST_F(GuidelinesExamples, thePhotoExampleIsDeliveredAgainWithEveryValue)
{
    writeIndex({{"写真フォルダ名", "PHOTO"}});
    fs::create_directories(medium() / "PHOTO");
    fs::copy_file(EXAMPLES / "PHOTO/V310/PHOTO.XML", medium() / "PHOTO" / "PHOTO.XML");
    for (const char* photo : {"P0000001.JPG", "P0000002.JPG", "P0000003.JPG", "P0000004.JPG"})
        writeJpeg(medium() / "PHOTO" / "PIC" / photo);

    const fs::path delivered = readAndDeliver(PHOTO_GUIDELINE_FOLDER);
    // The expected values are read from the copy on the medium, so both sides go through the same
    // reader.
    const std::vector<std::string> example = xmltest::elementValues(medium() / "PHOTO" / "PHOTO.XML");
    EXPECT_GE(example.size(), 40u);
    EXPECT_EQ(xmltest::elementValues(delivered / "PHOTO" / "PHOTO.XML"), example);
    for (const char* photo : {"P0000001.JPG", "P0000002.JPG", "P0000003.JPG", "P0000004.JPG"})
        EXPECT_TRUE(fs::exists(delivered / "PHOTO" / "PIC" / photo)) << photo;
}

}  // namespace
