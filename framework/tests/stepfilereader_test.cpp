/*
 * Drives STEPFileReader over small P21 and SFC drawings in a scratch directory and checks the
 * temporary copy it makes, the reference records it leaves on the drawing and the warnings it
 * sends. A typical case builds a Drawing from a source path and a delivery name, calls
 * isIncludeRefFile(), which puts role 0x10000 on the drawing, and then write() or writeMulti().
 * The first uses one delivery name for the rasters, the second numbers them. Erasing the role
 * removes the temporary files, which the fixture can watch because it points TMPDIR into its own
 * directory.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/runtime/pelnahascadreffile.h"
#include "framework/sxf/stepfilereader.h"
#include "framework/tests/loosedrawing.h"
#include "platform/text/cp932.h"

namespace fs = std::filesystem;

namespace {

using Drawing = sxftest::Drawing;

// The warnings it would send to the log tab.
class Reader : public veltro::STEPFileReader {
public:
    using STEPFileReader::STEPFileReader;
    // Kept in the order sent; the tests compare the whole list, so a warning sent twice fails as
    // well.
    std::vector<std::string> warnings;

protected:
    void outputWarning(const std::string& message) override { warnings.push_back(message); }
};

// Only for text that code page 932 can hold, since the result is dereferenced directly.
std::string sjis(const std::string& text)
{
    return *cp932::fromUtf8(text);
}

// Replaces each occurrence. The search goes on behind the inserted text, so a replacement that
// contains the searched text is not replaced again. The searched text must not be empty: it would
// match at each position and the loop would not end.
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// A P21 drawing naming 地図1.tif in \X2\ form and site.TIF, twice; its last line has no line break.
const std::string P21 =
    "ISO-10303-21;\r\n"
    "HEADER;\r\n"
    "FILE_NAME('plan.p21','2026-04-01T10:00:00',('\\X2\\8A2D8A08\\X0\\'),(''),'','','');\r\n"
    "ENDSEC;\r\n"
    "DATA;\r\n"
    "#10=RASTER_FEATURE('1','$$RASTER$$\\X2\\573056F3\\X0\\1.tif',10.0,20.0);\r\n"
    "#11=RASTER_FEATURE('1','$$RASTER$$site.TIF',0.0,0.0);\r\n"
    "#12=TEXT_FEATURE('it''s \\X2\\56F3\\X0\\ $$RASTER$$site.TIF again');\r\n"
    "ENDSEC;\r\n"
    "END-ISO-10303-21;";

// An SFC drawing in Shift-JIS naming 地図2.tif and map.tif, with plain line feeds.
const std::string SFC = sjis(
    "/** 平面図 **/\n"
    "%%raster_feature\t$$RASTER$$地図2.tif\t1.0\n"
    "%%text\t道路\n"
    "%%raster_feature\t$$RASTER$$map.tif\t2.0\n");

// Gives each test its own directory with four rasters in it, "tmp" for the reader's temporary
// files and "out" for delivered ones. The rasters differ in content, so a delivered file shows
// which one it was copied from.
class SxfDrawing : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the final name over the six X characters, so this has to be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/sxf-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        fs::create_directories(root / "tmp");
        fs::create_directories(root / "out");
        // An unset variable is kept as an empty string, which TearDown turns back into unset.
        previousTmp = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "";
        setenv("TMPDIR", (root / "tmp").c_str(), 1);
        write(root / "地図1.tif", "raster one");
        write(root / "site.TIF", "raster two");
        write(root / "地図2.tif", "raster three");
        write(root / "map.tif", "raster four");
    }
    void TearDown() override
    {
        if (previousTmp.empty())
            unsetenv("TMPDIR");
        else
            setenv("TMPDIR", previousTmp.c_str(), 1);
        fs::remove_all(root);
    }
    // Binary mode keeps the line ends exactly as given, which the byte comparisons rely on. The
    // stream is a temporary, so the file is closed and complete when this returns.
    static void write(const fs::path& path, const std::string& content)
    {
        std::ofstream(path, std::ios::binary) << content;
    }
    // A file that cannot be opened reads as an empty string, so comparing it with real content
    // fails.
    static std::string read(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    // Creates the file, or overwrites one of the same name, and returns its full path for a
    // Drawing.
    std::string file(const std::string& name, const std::string& content)
    {
        write(root / name, content);
        return (root / name).string();
    }
    // Puts each reference record into one line of kind, source path below the root and delivery
    // name, as in "0|site.TIF|D0PL001Z.TIF". The relative path is worked out from the text alone,
    // so a link would show under its own name. The order is that of getRefList, and the tests
    // depend on it.
    std::vector<std::string> records(const Drawing& drawing) const
    {
        std::vector<brisco::RefFile> refs;
        drawing.cad().getRefList(refs);
        std::vector<std::string> out;
        for (const auto& ref : refs)
            out.push_back(std::to_string(ref.kind) + "|" + fs::path(ref.path).lexically_relative(root).string() + "|" +
                          ref.fileName);
        return out;
    }
    // Counts the entries directly in "tmp"; a default-made directory_iterator is the end position.
    std::size_t temporaryFiles() const
    {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(root / "tmp"), fs::directory_iterator()));
    }

    fs::path root;
    std::string previousTmp;
};

TEST_F(SxfDrawing, referencesAreRewrittenAndEveryOtherByteStays)
{
    struct Case {
        const char* what;
        std::string drawing;
        std::string content;
        std::string deliveryName;
        bool multi;
        std::string expected;
        std::vector<std::string> records;
        std::map<std::string, std::string> delivered;  // name on the medium, content
    };
    // Both rasters get the same name here, and the replacement also reaches site.TIF inside the
    // text of #12, since a marker stands before it there too.
    const std::string p21One = replaced(replaced(P21, "\\X2\\573056F3\\X0\\1.tif", "D0PL001Z.TIF"), "site.TIF",
                                        "D0PL001Z.TIF");
    const std::string p21Multi = replaced(replaced(P21, "\\X2\\573056F3\\X0\\1.tif", "D0PL0011.TIF"), "site.TIF",
                                          "D0PL0012.TIF");
    const std::string sfcOne = replaced(replaced(SFC, sjis("地図2.tif"), "D0ST002Z.TIF"), "map.tif", "D0ST002Z.TIF");
    const std::string sfcMulti = replaced(replaced(SFC, sjis("地図2.tif"), "D0ST0021.TIF"), "map.tif", "D0ST0022.TIF");
    // With one name, only the raster named last is recorded and delivered: site.TIF for the P21
    // drawing, map.tif for the SFC one. With a name each, the order of the records need not follow
    // the numbers: map.tif has number 2 but is listed before 地図2.tif with number 1.
    const Case cases[] = {
        {"P21, one name", "plan.p21", P21, "D0PL001Z.P21", false, p21One,
         {"0|site.TIF|D0PL001Z.TIF"}, {{"D0PL001Z.TIF", "raster two"}}},
        {"P21, a name each", "plan.p21", P21, "D0PL001Z.P21", true, p21Multi,
         {"0|地図1.tif|D0PL0011.TIF", "0|site.TIF|D0PL0012.TIF"},
         {{"D0PL0011.TIF", "raster one"}, {"D0PL0012.TIF", "raster two"}}},
        {"SFC, one name", "road.Sfc", SFC, "D0ST002Z.SFC", false, sfcOne,
         {"0|map.tif|D0ST002Z.TIF"}, {{"D0ST002Z.TIF", "raster four"}}},
        {"SFC, a name each", "road.Sfc", SFC, "D0ST002Z.SFC", true, sfcMulti,
         {"0|map.tif|D0ST0022.TIF", "0|地図2.tif|D0ST0021.TIF"},
         {{"D0ST0021.TIF", "raster three"}, {"D0ST0022.TIF", "raster four"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Drawing drawing(file(c.drawing, c.content), c.deliveryName);
        Reader reader(&drawing);
        // Has to come before the writing, which depends on the role this call sets.
        ASSERT_TRUE(reader.isIncludeRefFile());
        EXPECT_EQ(reader.getSXFLevel(), 2);
        ASSERT_TRUE(c.multi ? reader.writeMulti() : reader.write());
        EXPECT_TRUE(reader.warnings.empty());
        const std::string copy = drawing.cad().getCadTmpPath();
        EXPECT_EQ(fs::path(copy).parent_path(), root / "tmp");
        EXPECT_EQ(fs::path(copy).filename().string().substr(0, 3), "XQN");
        // Covers the bytes around the names too: CR LF or plain LF, the doubled apostrophe,
        // Shift-JIS text and a last line without a break.
        EXPECT_EQ(read(copy), c.expected);
        // The source drawing is only read; the new names exist in the copy alone.
        EXPECT_EQ(read(root / c.drawing), c.content);
        EXPECT_EQ(records(drawing), c.records);
        // Emptied for each case, or files delivered by the case before would show up in the map
        // below.
        fs::remove_all(root / "out");
        fs::create_directories(root / "out");
        // Copies the recorded references under their delivery names. The expected maps hold
        // rasters only, so the drawing itself must not appear there.
        ASSERT_TRUE(drawing.cad().fileCopy((root / "out").string()));
        std::map<std::string, std::string> delivered;
        for (const auto& entry : fs::directory_iterator(root / "out"))
            delivered[entry.path().filename().string()] = read(entry.path());
        EXPECT_EQ(delivered, c.delivered);
        if (!c.multi) {
            EXPECT_EQ(drawing.cad().getRefImageName(), c.delivered.begin()->first);
            // Cuts the source name out of the record: in "0|site.TIF|D0PL001Z.TIF" the name starts
            // at 2 and the next bar is at 10, which leaves 8 characters, "site.TIF".
            const std::string& only = c.records[0];
            EXPECT_EQ(fs::path(drawing.cad().getRefOrgPath()).lexically_relative(root).string(),
                      only.substr(2, only.find('|', 2) - 2));
        }
        // The temporary copy lives as long as the role does.
        drawing.eraseRole(0x10000);
        EXPECT_FALSE(fs::exists(copy));
    }
}

// One reference whose end cannot be found stops the rewriting of the whole drawing. That is not an
// error: the call still returns true, with a single warning and no copy, record or temporary file.
TEST_F(SxfDrawing, referencesThatCannotBeRewrittenLeaveTheDrawingAsItIs)
{
    struct Case {
        const char* what;
        std::string content;
        std::string warning;
    };
    // Keeps 8 characters from the start of the escape, "\X2\5730", so the content ends inside the
    // run. The warning shows this piece as it stands, not decoded.
    const std::string cut = P21.substr(0, P21.find("\\X2\\573056F3") + 8);
    // Without a known extension the name in the warning runs to the end of the line:
    // "site.png',0.0);". The .TIF on the next line does not end it, and the good reference there
    // is not rewritten either.
    const Case cases[] = {
        {"cut after the marker", cut,
         "「plan.p21」が参照している「\\X2\\5730」が見つからないため、ラスタデータは出力されません。"},
        {"no .TIF after the marker", "DATA;\r\n#10=RASTER_FEATURE('1','$$RASTER$$site.png',0.0);\r\n#11=RASTER_FEATURE('1','$$RASTER$$site.TIF');\r\n",
         "「plan.p21」が参照している「site.png',0.0);」が見つからないため、ラスタデータは出力されません。"},
        {"marker at the very end", "DATA;\r\n#10=X('$$RASTER$$",
         "「plan.p21」が参照している「」が見つからないため、ラスタデータは出力されません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const bool multi : {false, true}) {
            Drawing drawing(file("plan.p21", c.content), "D0PL001Z.P21");
            Reader reader(&drawing);
            ASSERT_TRUE(reader.isIncludeRefFile());
            EXPECT_TRUE(multi ? reader.writeMulti() : reader.write());
            EXPECT_EQ(drawing.cad().getCadTmpPath(), "");
            EXPECT_TRUE(records(drawing).empty());
            EXPECT_EQ(reader.warnings, std::vector<std::string>{c.warning});
            EXPECT_EQ(temporaryFiles(), 0u);
            EXPECT_EQ(read(root / "plan.p21"), c.content);
        }
    }
}

// Unlike a reference with no end, a raster that is missing or lies outside the drawing's directory
// still has its name replaced in the copy; only the record and the delivery are left out.
TEST_F(SxfDrawing, aMissingOrOutsideRasterIsNamedAndNotCopied)
{
    struct Case {
        std::string reference;
        std::vector<std::string> records;
        std::string warned;
    };
    // The warning names the last part of the path only, so "../outside.tif" is reported as
    // "outside.tif". SITE.tif finds site.TIF, as letter case is ignored when the file is looked
    // up.
    const Case cases[] = {
        {"gone.tif", {}, "gone.tif"},
        {"../outside.tif", {}, "outside.tif"},
        {"/etc/outside.tif", {}, "outside.tif"},
        {"SITE.tif", {"0|site.TIF|D0PL001Z.TIF"}, ""},
        {"link.tif", {}, "link.tif"},
        // no other spelling leads to the link either: the raster is missing
        {"LINK.TIF", {}, "LINK.TIF"},
    };
    // The file really exists beside the root, so "../outside.tif" is refused for where it lies and
    // not because it is missing.
    write(root.parent_path() / "outside.tif", "not ours");
    fs::create_symlink(root.parent_path() / "outside.tif", root / "link.tif");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reference);
        const std::string content = "DATA;\r\n#1=R('$$RASTER$$" + c.reference + "');\r\n";
        Drawing drawing(file("plan.sfc", content), "D0PL001Z.SFC");
        Reader reader(&drawing);
        ASSERT_TRUE(reader.isIncludeRefFile());
        EXPECT_TRUE(reader.write());
        // The same text is expected for each case, found or not.
        EXPECT_EQ(read(drawing.cad().getCadTmpPath()), "DATA;\r\n#1=R('$$RASTER$$D0PL001Z.TIF');\r\n");
        // What is warned of is left out of the image: no record, no source whose size is asked.
        EXPECT_EQ(records(drawing), c.records);
        // The source path is empty exactly when a warning is expected.
        EXPECT_EQ(drawing.cad().getRefOrgPath().empty(), !c.warned.empty());
        if (c.warned.empty())
            EXPECT_TRUE(reader.warnings.empty());
        else
            EXPECT_EQ(reader.warnings, std::vector<std::string>{"「plan.sfc」が参照している「" + c.warned +
                                                                "」が見つからないため、ラスタデータは出力されません。"});
        drawing.eraseRole(0x10000);
    }
    // Lies outside the root, so TearDown would not remove it.
    fs::remove(root.parent_path() / "outside.tif");
}

// The extension must be P21 or SFC in full, in either letter case; P2 and p211 are refused. The
// marker itself has to be in capitals.
TEST_F(SxfDrawing, onlyP21AndSfcDrawingsWithAMarkerGetTheRole)
{
    struct Case {
        const char* name;
        std::string content;
        bool found;
        bool extOK;
        int level;
    };
    // The level is 0 when no reference is found and 2 with a raster marker. $$ATRU$$ in the text
    // is not enough for 3: the drawing with " y " after it stays at 2, the one with "a.atr" after
    // it reaches 3.
    const Case cases[] = {
        {"a.p21", "$$RASTER$$a.tif\n", true, true, 2},
        {"a.Sfc", "$$RASTER$$a.tif\n", true, true, 2},
        {"a.P2", "$$RASTER$$a.tif\n", false, false, 0},
        {"a.p211", "$$RASTER$$a.tif\n", false, false, 0},
        {"a.tif", "$$RASTER$$a.tif\n", false, false, 0},
        {"a.p21", "nothing here\n", false, true, 0},
        {"a.p21", "x $$ATRU$$ y $$RASTER$$a.tif\n", true, true, 2},
        {"a.sfc", "x $$ATRU$$a.atr\n$$RASTER$$a.tif\n", true, true, 3},
        {"a.sfc", "$$raster$$a.tif\n", false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.content);
        Drawing drawing(file(c.name, c.content), "D0PL001Z.P21");
        Reader reader(&drawing);
        EXPECT_EQ(reader.isIncludeRefFile(), c.found);
        EXPECT_EQ(reader.IsExtOK(), c.extOK);
        EXPECT_EQ(reader.getSXFLevel(), c.level);
        EXPECT_EQ(drawing.hasRole(0x10000), c.found);
        fs::remove(root / c.name);
    }
    // The extension is judged from the name alone, so it passes even though there is no file to
    // search.
    Drawing missing((root / "missing.p21").string(), "D0PL001Z.P21");
    Reader reader(&missing);
    EXPECT_FALSE(reader.isIncludeRefFile());
    EXPECT_TRUE(reader.IsExtOK());
    // Without the role of a reference check, nothing is rewritten.
    Drawing plain(file("plain.p21", P21), "D0PL001Z.P21");
    EXPECT_FALSE(Reader(&plain).write());
}

// The attribute file is found beside the drawing by the drawing's base name and the given
// extension. Its copy is put into capitals, with the drawing's name replaced by the delivery name
// in whatever case it was written.
TEST_F(SxfDrawing, anAttributeFileTakesTheDeliveryNameAndGoesWithTheRole)
{
    Drawing drawing(file("PLAN.SFC", "$$ATRU$$PLAN.SAF\r\n"), "D0PL001Z.SFC");
    // "ツリー" in Shift-JIS: the second byte of "ツ" is the letter c.
    const std::string tree = "\x83\x63\x83\x8a\x81\x5b";
    // Capitals must be made character by character: treated as a single byte, the 0x63 in "ツ"
    // would become 0x43 and change the character.
    write(root / "PLAN.SAF", "file PLAN.SFC\r\nname plan.sfc\r\n" + tree + " a\r\n");
    Reader reader(&drawing);
    ASSERT_TRUE(reader.searchSXFAttributeFile(&drawing, ".SAF"));
    std::vector<brisco::RefFile> refs;
    drawing.cad().getRefList(refs);
    ASSERT_EQ(refs.size(), 1u);
    // Kind 1 marks the attribute file; the rasters in the other tests have kind 0.
    EXPECT_EQ(refs[0].kind, 1);
    EXPECT_EQ(refs[0].fileName, "D0PL001Z.SAF");
    EXPECT_EQ(read(refs[0].path), "FILE D0PL001Z.SFC\r\nNAME D0PL001Z.SFC\r\n" + tree + " A\r\n");
    // The drawing gets a temporary copy as well, but its content stays as it was, the name
    // PLAN.SAF included.
    EXPECT_EQ(read(drawing.cad().getCadTmpPath()), "$$ATRU$$PLAN.SAF\r\n");
    const std::string attribute = refs[0].path;
    drawing.eraseRole(0x10000);
    EXPECT_FALSE(fs::exists(attribute));
    EXPECT_EQ(temporaryFiles(), 0u);
    EXPECT_FALSE(reader.searchSXFAttributeFile(&drawing, ".XYZ"));
    // The answer is the number of exchanges held. A second one for "D0" takes the place of the
    // first, so it stays at 1; "PL" makes it 2.
    EXPECT_EQ(reader.setExchangeNameTIF("D0", "D1"), 1);
    EXPECT_EQ(reader.setExchangeNameTIF("D0", "D2"), 1);
    EXPECT_EQ(reader.setExchangeNameTIF("PL", "ST"), 2);
}

// The rasters of a drawing are numbered in the place of its eighth character, in the order the
// drawing first names them; a shorter name takes the number at its end. Each keeps its own
// extension, and a drawing of more rasters than numbers cannot be rewritten.
TEST_F(SxfDrawing, eachRasterIsNamedAfterItsDrawingWithItsNumberAndItsOwnExtension)
{
    struct Case {
        std::string delivery;
        std::vector<std::string> records;
    };
    // "AB" and "ABCDE" are shorter than eight characters and get the number appended; in D0PL001Z
    // it replaces the Z.
    const Case cases[] = {
        {"AB.P21", {"0|地図1.tif|AB1.TIF", "0|site.TIF|AB2.TIF"}},
        {"ABCDE.P21", {"0|地図1.tif|ABCDE1.TIF", "0|site.TIF|ABCDE2.TIF"}},
        {"D0PL001Z.P21", {"0|地図1.tif|D0PL0011.TIF", "0|site.TIF|D0PL0012.TIF"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delivery);
        Drawing drawing(file("plan.p21", P21), c.delivery);
        Reader reader(&drawing);
        ASSERT_TRUE(reader.isIncludeRefFile());
        ASSERT_TRUE(reader.writeMulti());
        EXPECT_EQ(records(drawing), c.records);
        drawing.eraseRole(0x10000);
    }

    // The guideline's own example: three rasters of D0PL001Z, the second a JPEG.
    write(root / "a.tif", "one");
    write(root / "b.jpg", "two");
    write(root / "c.TIF", "three");
    // #4 names a.tif a second time: it gets number 1 again and adds no record.
    const std::string three = "DATA;\r\n#1=R('$$RASTER$$a.tif');\r\n#2=R('$$RASTER$$b.jpg');\r\n"
                              "#3=R('$$RASTER$$c.TIF');\r\n#4=R('$$RASTER$$a.tif');\r\n";
    {
        Drawing drawing(file("plan.p21", three), "D0PL001Z.P21");
        Reader reader(&drawing);
        ASSERT_TRUE(reader.isIncludeRefFile());
        ASSERT_TRUE(reader.writeMulti());
        EXPECT_EQ(records(drawing), (std::vector<std::string>{"0|a.tif|D0PL0011.TIF", "0|b.jpg|D0PL0012.JPG",
                                                               "0|c.TIF|D0PL0013.TIF"}));
        EXPECT_EQ(read(drawing.cad().getCadTmpPath()),
                  "DATA;\r\n#1=R('$$RASTER$$D0PL0011.TIF');\r\n#2=R('$$RASTER$$D0PL0012.JPG');\r\n"
                  "#3=R('$$RASTER$$D0PL0013.TIF');\r\n#4=R('$$RASTER$$D0PL0011.TIF');\r\n");
        drawing.eraseRole(0x10000);
    }
    // Makes 36 different names, r0.tif to r35.tif, one more than there are numbers. None of them
    // exists on disk, but a missing raster alone would only warn and still return true, so the
    // false below comes from the count.
    std::string many = "DATA;\r\n";
    for (int i = 0; i < 36; ++i)
        many += "#" + std::to_string(i) + "=R('$$RASTER$$r" + std::to_string(i) + ".tif');\r\n";
    Drawing drawing(file("plan.p21", many), "D0PL001Z.P21");
    Reader reader(&drawing);
    ASSERT_TRUE(reader.isIncludeRefFile());
    EXPECT_FALSE(reader.writeMulti()) << "a 36th raster has no number left";
    EXPECT_EQ(drawing.cad().getCadTmpPath(), "");
}

// The exchange works on the delivery name: D0PL001Z becomes D1PL001Z, and the number then takes
// the place of the Z. It is set before the drawing is written, as the names are made then.
TEST_F(SxfDrawing, exchangeNamesChangeTheRasterNames)
{
    Drawing drawing(file("plan.p21", P21), "D0PL001Z.P21");
    Reader reader(&drawing);
    reader.setExchangeNameTIF("D0", "D1");
    ASSERT_TRUE(reader.isIncludeRefFile());
    ASSERT_TRUE(reader.writeMulti());
    EXPECT_EQ(records(drawing), (std::vector<std::string>{"0|地図1.tif|D1PL0011.TIF", "0|site.TIF|D1PL0012.TIF"}));
}

}  // namespace
