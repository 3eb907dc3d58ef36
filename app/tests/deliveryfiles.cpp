/*
 * Each writer creates its target folder when missing, puts one or more files there under fixed or
 * given names and returns the path a test then registers. The images and the drawing are made from
 * nothing, while the boring and exchange files come from fixtures under PELNA_SOURCE_DIR. Two
 * functions cut elements out of CP932 text: they convert the tags to that encoding first and then
 * search and erase bytes, without an XML parser.
 */
#include "deliveryfiles.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <fstream>
#include <iterator>

#include "platform/text/cp932.h"

namespace apptest {

namespace fs = std::filesystem;

fs::path writeDrawingNamed(const fs::path& folder, const std::string& name, const std::string& second)
{
    fs::create_directories(folder);
    std::ofstream(folder / "地図.tif", std::ios::binary) << "II*\0raster one";
    std::ofstream(folder / second, std::ios::binary) << "raster two";
    const fs::path drawing = folder / name;
    // The first raster's name is escaped as UTF-16 code units, 5730 for 地 and 56F3 for 図, and so
    // matches the 地図.tif written above. `second` goes in unescaped, so it has to be plain ASCII
    // without an apostrophe.
    std::ofstream(drawing, std::ios::binary)
        << "ISO-10303-21;\r\nHEADER;\r\nFILE_NAME('plan.p21','2026-04-01T10:00:00',(''),(''),'','','');\r\n"
           "ENDSEC;\r\nDATA;\r\n#10=RASTER_FEATURE('1','$$RASTER$$\\X2\\573056F3\\X0\\.tif',10.0,20.0);\r\n"
           "#11=RASTER_FEATURE('1','$$RASTER$$" + second + "',0.0,0.0);\r\nENDSEC;\r\nEND-ISO-10303-21;\r\n";
    return drawing;
}

namespace {

fs::path writeFilledJpeg(const fs::path& file, Qt::GlobalColor colour)
{
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(colour);
    fs::create_directories(file.parent_path());
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(picture.save(QString::fromStdString(file.string()), "JPG"));
    return file;
}

}  // namespace

fs::path writePhoto(const fs::path& folder)
{
    return writeFilledJpeg(folder / "現場写真.jpg", Qt::darkGreen);
}

fs::path writeGraphImage(const fs::path& folder)
{
    return writeFilledJpeg(folder / "g001.jpg", Qt::darkBlue);
}

fs::path writeSamplePhoto(const fs::path& folder)
{
    return writeFilledJpeg(folder / "試料写真.jpg", Qt::darkYellow);
}

fs::path writeSketchImage(const fs::path& folder)
{
    return writeFilledJpeg(folder / "供試体スケッチ.jpg", Qt::darkMagenta);
}

fs::path writeBedFrom(const fs::path& folder, const std::string& fixture)
{
    fs::create_directories(folder);
    const fs::path bed = folder / "柱状図データ.xml";
    // Without overwrite_existing a second call on the same folder would throw, as the target name
    // is the same for every fixture.
    fs::copy_file(fs::path(PELNA_SOURCE_DIR) / "rules/borecheck/tests/data/BED" / fixture, bed,
                  fs::copy_options::overwrite_existing);
    return bed;
}

fs::path writeExchangeFile(const fs::path& folder, bool withGraph)
{
    fs::create_directories(folder);
    const fs::path file = folder / "TS001A01.XML";
    std::ifstream in(fs::path(PELNA_SOURCE_DIR) / "rules/borecheck/tests/data/DS/V200/TS001A01.XML", std::ios::binary);
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string open = cp932::fromUtf8("<グラフ>").value_or("");
    const std::string close = cp932::fromUtf8("</グラフ>").value_or("");
    const std::size_t from = content.find(open);
    const std::size_t to = content.find(close);
    EXPECT_TRUE(!open.empty() && from != std::string::npos && to != std::string::npos) << "the fixture's graph";
    // The length covers both tags: with `from` 100, `to` 150 and the 9 bytes of the closing tag,
    // 59 bytes go. When a tag is not found the content is written whole and the expectation above
    // has failed the test.
    if (!withGraph && !open.empty() && from != std::string::npos && to != std::string::npos)
        content.erase(from, to + close.size() - from);
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

std::string withoutTestCodes(std::string list)
{
    for (const char* element : {"せん断試験条件コード", "圧密試験方法コード"}) {
        const std::string open = cp932::fromUtf8(std::string("<") + element + ">").value_or("");
        const std::string close = cp932::fromUtf8(std::string("</") + element + ">").value_or("");
        // After an erase the search resumes at the same position, where the following text has
        // moved up, so adjacent elements are found too. An empty `open` would match everywhere,
        // hence the check.
        for (std::size_t at = list.find(open); !open.empty() && at != std::string::npos; at = list.find(open, at)) {
            const std::size_t end = list.find(close, at);
            if (end == std::string::npos)
                break;
            list.erase(at, end + close.size() - at);
        }
    }
    return list;
}

}  // namespace apptest
