// The header reader of management files and the image-load master it falls back on.

#include <gtest/gtest.h>

#include <iconv.h>

#include <filesystem>
#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/imageloadmasteroperator.h"
#include "core/masters/mastertype.h"
#include "core/rules/xmlfileinforeader.h"
#include "core/runtime/coremain.h"
#include "checkfixture.h"
#include "platform/text/cp932.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace checktest;

namespace {

// iconv's "UTF-16LE" writes no byte-order mark, so FF FE is put in front by hand. The input is
// UTF-8; the declaration inside the text is left as written, so a file can say Shift_JIS and still
// be UTF-16.
std::string utf16WithMark(const std::string& text)
{
    iconv_t cd = ::iconv_open("UTF-16LE", "UTF-8");
    // One UTF-8 byte becomes at most two bytes of UTF-16, so this size takes the whole text in a
    // single iconv call.
    std::string out(text.size() * 4 + 4, '\0');
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    ::iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    ::iconv_close(cd);
    // iconv lowers outLeft by what it wrote, so the difference is the length used. For "a" the
    // buffer has 8 bytes, 6 stay free and 2 are kept.
    out.resize(out.size() - outLeft);
    return std::string("\xFF\xFE", 2) + out;
}

// Held as UTF-8 although it declares Shift_JIS. A test has to convert it, to CP932 or to UTF-16,
// before writing it to disk.
const std::string INDEX_FILE =
    "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n"
    "<?xml-stylesheet type=\"text/xsl\" href=\"INDE_D03.XSL\"?>\n"
    "<!DOCTYPE 業務管理ファイル SYSTEM \"INDE_D03.DTD\">\n"
    "<業務管理ファイル><適用要領基準>土木201003-01</適用要領基準><DTDバージョン>03.0</DTDバージョン>"
    "<発注者名>関東地方整備局</発注者名></業務管理ファイル>\n";

class XmlFileInfoReaderTest : public CheckProduct {
protected:
    void SetUp() override
    {
        // The override replaces the base's set-up, which therefore runs only through this call.
        CheckProduct::SetUp();
        // The rows are picked to differ in few fields. The two INDEX_D.XML rows share file, DTD,
        // version and ID, so only the 適用要領基準 tells DEF_2004_6 from DEF_2004_7. A new row changes
        // the counts ImageLoadSearches expects.
        writeText(masters / "IMAGELOAD.XML",
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<imageloadmaster><example><loadmapitem><管理ファイル名/>"
                  "<DTDファイル名/><DTDバージョン/><フォルダ名/><PelnaID/><SPEC/><DEPENDENCY/><適用要領基準/>"
                  "</loadmapitem></example>"
                  + item("REPORT.XML", "REP01.DTD", "1.0", "REPORT", "2000", "DEF_2001_8", "")
                  + item("REPORT.XML", "REP03.DTD", "2.0", "DISK\\REPORT", "2000", "DEF_2004_6", "土木200406-01")
                  + item("INDEX_D.XML", "INDE_D02.DTD", "2.0", "", "1001", "DEF_2004_6", "土木200406-01")
                  + item("INDEX_D.XML", "INDE_D02.DTD", "2.0", "", "1001", "DEF_2004_7", "電気200406-01")
                  + "</imageloadmaster>\n");
        auto* common = CoreMain::getCommonMasterManager(PRODUCT);
        // The file is complete on disk before its path is registered, so it does not matter when
        // the manager loads it. loads() asks for it under the same product and type.
        common->setMasterType(MT_IMAGELOAD, (masters / "IMAGELOAD.XML").string());
    }

    // Values are pasted in unescaped, so an argument must not hold "<" or "&". DEPENDENCY is 0 in
    // the rows built here.
    static std::string item(const std::string& file, const std::string& dtd, const std::string& version,
                            const std::string& folder, const std::string& id, const std::string& spec,
                            const std::string& specName)
    {
        return "<loadmapitem><管理ファイル名>" + file + "</管理ファイル名><DTDファイル名>" + dtd + "</DTDファイル名>"
               + "<DTDバージョン>" + version + "</DTDバージョン><フォルダ名>" + folder + "</フォルダ名><PelnaID>" + id
               + "</PelnaID><SPEC>" + spec + "</SPEC><DEPENDENCY>0</DEPENDENCY><適用要領基準>" + specName
               + "</適用要領基準></loadmapitem>";
    }

    // Writes the bytes and reads them with a new reader, so a loop may reuse one file name. A
    // false answer does not fail the test by itself; a caller that cares passes the pointer.
    XMLFILE_INFO read(const std::string& name, const std::string& bytes, bool* answer = nullptr)
    {
        const fs::path path = files / name;
        writeText(path, bytes);
        XmlFileInfoReader reader(path.string());
        EXPECT_FALSE(reader.isRead());
        XMLFILE_INFO info;
        const bool ok = reader.getXmlFileInfo(info);
        if (answer)
            *answer = ok;
        // isRead() has to follow the answer: false before the call, then true exactly when the
        // call succeeded.
        EXPECT_EQ(reader.isRead(), ok);
        return info;
    }

    // The operator comes back without its data; the caller runs initData() before searching.
    ImageLoadMasterOperator loads()
    {
        return ImageLoadMasterOperator(CoreMain::getCommonMasterManager(PRODUCT)->getMaster({PRODUCT, MT_IMAGELOAD}),
                                       false);
    }
};

TEST_F(XmlFileInfoReaderTest, ShiftJisFile)
{
    XMLFILE_INFO info = read("INDEX_D.XML", *cp932::fromUtf8(INDEX_FILE));
    EXPECT_EQ(info.encoding, "shift_jis");
    EXPECT_EQ(info.dtdVersion, "03.0");
    EXPECT_EQ(info.dtdFile, "INDE_D03.DTD");
    EXPECT_EQ(info.styleSheet, "INDE_D03.XSL");

    const fs::path path = files / "INDEX_D.XML";
    std::string base;
    // This reader never had getXmlFileInfo called, so the base name must be found without that
    // step.
    EXPECT_TRUE(XmlFileInfoReader(path.string()).getSpecBaseName(base));
    EXPECT_EQ(base, "土木201003-01");
}

// The head is read from the start of a large file, with the answers of the whole file.
TEST_F(XmlFileInfoReaderTest, ShiftJisHeadOfALargeFile)
{
    // In CP932 a line takes 62 bytes plus its digits, so the 2000 lines come to about 130 KB. What
    // follows the body lies far from the start of the file.
    std::string body;
    for (int i = 0; i < 2000; ++i)
        body += "<報告書ファイル><報告書名>報告書 " + std::to_string(i) + "</報告書名></報告書ファイル>\n";
    const std::string head = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n"
                             "<?xml-stylesheet type=\"text/xsl\" href=\"REP03.XSL\"?>\n"
                             "<!DOCTYPE 報告書管理ファイル SYSTEM \"REP03.DTD\">\n<報告書管理ファイル>";
    struct Case {
        const char* what;
        std::string text;
        // Added after the conversion, since a lone lead byte or a zero byte followed by text has
        // to reach the file exactly as given.
        std::string bytesAfter;
        std::string version;
        std::string dtd;
        std::string styleSheet;
    };
    // In CP932 "ゥ" is 83 44, and 44 is also "D", so "ゥTD_version=9" holds the bytes of
    // "DTD_version=9". A search by bytes would answer 9; the expected 5.0 needs a search by
    // characters. The string with the zero byte is given its length, 18, because it would
    // otherwise end at that byte.
    const std::vector<Case> cases = {
        {"head first", head + "<DTDバージョン>03.0</DTDバージョン>" + body + "</報告書管理ファイル>\n", "", "03.0",
         "REP03.DTD", "REP03.XSL"},
        {"version past the head", head + body + "<DTDバージョン>04.0</DTDバージョン>" + body, "", "04.0", "REP03.DTD",
         "REP03.XSL"},
        {"the Japanese name wins over a nearer Latin one",
         head + "<DTD_version>1.0</DTD_version>" + body + "<DTDバージョン>2.0</DTDバージョン>", "", "2.0", "REP03.DTD",
         "REP03.XSL"},
        {"a version named by the bytes of other characters", head + "<a>ゥTD_version=9</a>" + body + "<DTD_version>5.0<",
         "", "5.0", "REP03.DTD", "REP03.XSL"},
        // A byte that does not convert, even at the end, leaves the file as it stands, where the
        // Japanese name is not found.
        {"broken byte at the end", head + "<DTDバージョン>03.0</DTDバージョン>" + body, "\x81", "", "REP03.DTD",
         "REP03.XSL"},
        {"bytes after a zero byte are not read", head + "<a/>" + body, std::string("\0<DTD_version>7.0<", 18), "",
         "REP03.DTD", "REP03.XSL"},
        {"a declared UTF-8 file stands as it is",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><!DOCTYPE a SYSTEM \"U.DTD\">" + body + "<DTD_version>6.0<", "",
         "6.0", "U.DTD", ""},
        {"a value that runs to the end", head + body + "<DTD_version 8.0 ", "", "8.0", "REP03.DTD", "REP03.XSL"},
    };
    for (const Case& c : cases) {
        const bool utf8 = c.text.find("UTF-8") != std::string::npos;
        // The dereference needs a text that CP932 can hold in full, which a new case must respect.
        // The case declaring UTF-8 is written unconverted.
        const std::string bytes = (utf8 ? c.text : *cp932::fromUtf8(c.text)) + c.bytesAfter;
        XMLFILE_INFO info = read("R.XML", bytes);
        // Expected even for the file that declares UTF-8: without the FF FE mark the encoding
        // reported is shift_jis, whatever the declaration says.
        EXPECT_EQ(info.encoding, "shift_jis") << c.what;
        EXPECT_EQ(info.dtdVersion, c.version) << c.what;
        EXPECT_EQ(info.dtdFile, c.dtd) << c.what;
        EXPECT_EQ(info.styleSheet, c.styleSheet) << c.what;
    }
}

TEST_F(XmlFileInfoReaderTest, Utf16FileWithByteOrderMark)
{
    // The text still declares Shift_JIS, so the answer UTF-16 shows that the mark outweighs the
    // declaration.
    XMLFILE_INFO info = read("INDEX_D.XML", utf16WithMark(INDEX_FILE));
    EXPECT_EQ(info.encoding, "UTF-16");
    EXPECT_EQ(info.dtdVersion, "03.0");
    EXPECT_EQ(info.dtdFile, "INDE_D03.DTD");
    EXPECT_EQ(info.styleSheet, "INDE_D03.XSL");
}

TEST_F(XmlFileInfoReaderTest, BigEndianMarkIsReadAsShiftJis)
{
    // FE FF is not taken as a UTF-16 mark. The text after it is plain single-byte text.
    EXPECT_EQ(read("X.XML", std::string("\xFE\xFF", 2) + "<a DTD_version=\"1.0\"/>").encoding, "shift_jis");
}

TEST_F(XmlFileInfoReaderTest, AttributeVersionQuotesAndFallback)
{
    // The blanks around 2.0 are trimmed from the version.
    XMLFILE_INFO info = read("A.XML", "<!DOCTYPE a SYSTEM 'A.DTD'><a><DTD_version>  2.0  </DTD_version></a>");
    EXPECT_EQ(info.dtdVersion, "2.0");
    EXPECT_EQ(info.dtdFile, "'A.DTD'") << "single quotes stay";
    EXPECT_EQ(info.styleSheet, "");

    // No version in the file: the image-load master's entry of its name and DTD (any case).
    info = read("index_d.xml", "<!DOCTYPE INDEX SYSTEM \"INDE_D02.DTD\"><INDEX/>");
    // index_d.xml meets the INDEX_D.XML rows despite its case. Both rows with this DTD carry 2.0,
    // so the answer does not depend on which one is taken.
    EXPECT_EQ(info.dtdVersion, "2.0");
    bool answer = false;
    info = read("OTHER.XML", "<!DOCTYPE INDEX SYSTEM \"INDE_D02.DTD\"><INDEX/>", &answer);
    // True means the file was read, not that a version was found: no row is named OTHER.XML, and
    // the version stays empty.
    EXPECT_TRUE(answer);
    EXPECT_EQ(info.dtdVersion, "");
}

TEST_F(XmlFileInfoReaderTest, SpecBaseNameMissingOrBlank)
{
    std::string name = "old";
    writeText(files / "N.XML", "<a><適用要領基準>   </適用要領基準></a>");
    EXPECT_FALSE(XmlFileInfoReader((files / "N.XML").string()).getSpecBaseName(name));
    // A blank element is found and clears the name, whereas an element that is not found leaves
    // the name as it was.
    EXPECT_EQ(name, "");
    writeText(files / "M.XML", "<a/>");
    EXPECT_FALSE(XmlFileInfoReader((files / "M.XML").string()).getSpecBaseName(name));
    XMLFILE_INFO info;
    // Constructing a reader on a file that does not exist does not fail; the call that reads it
    // answers false.
    XmlFileInfoReader missing((files / "NONE.XML").string());
    EXPECT_FALSE(missing.getSpecBaseName(name));
}

// The base name's search starts after the file's first byte; a file that starts with a zero byte
// answers true and leaves the name as it was.
TEST_F(XmlFileInfoReaderTest, SpecBaseNameBytesAtTheStart)
{
    const std::string element = *cp932::fromUtf8("<適用要領基準>土木201003-01<");
    // Drops the "<", so the element's name starts at the very first byte, where the search does
    // not look. One byte in front, as in the " " case, is enough to find it.
    const std::string key = element.substr(1);
    struct Case {
        const char* what;
        std::string bytes;
        bool answer;
        std::string name;
    };
    const std::vector<Case> cases = {
        {"the element after the first byte", element, true, "土木201003-01"},
        {"a key that starts at the first byte is not seen", key, false, "old"},
        {"a key right after the first byte", " " + key, true, "土木201003-01"},
        {"a zero first byte", std::string("\0", 1) + element, true, "old"},
        {"one byte", "<", false, "old"},
        {"an empty file", "", false, "old"},
        {"bytes after a zero byte are not read", "<a/>" + std::string("\0", 1) + element, false, "old"},
    };
    for (const Case& c : cases) {
        writeText(files / "B.XML", c.bytes);
        // The starting value tells a name left untouched from one that was cleared.
        std::string name = "old";
        EXPECT_EQ(XmlFileInfoReader((files / "B.XML").string()).getSpecBaseName(name), c.answer) << c.what;
        EXPECT_EQ(name, c.name) << c.what;
    }
}

// A reader that has read the head answers the base name from the same bytes, as a reader of its
// own reading the file would: the whole text's conversion found for the head holds past a first
// byte only when that byte is a character by itself.
TEST_F(XmlFileInfoReaderTest, SpecBaseNameAfterTheHeadAsAlone)
{
    const std::string element = *cp932::fromUtf8("<適用要領基準>土木201003-01</適用要領基準>");
    const std::string utf8 = "<適用要領基準>土木201003-01</適用要領基準>";
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The first bytes decide whether a conversion of the whole text also fits the text without its
    // first byte. 81 40 is one character, but past the first byte only "@" is left. 81 before "<"
    // is no character, so the whole does not convert while the rest does. "utf-8" without its
    // first letter declares nothing.
    const std::vector<Case> cases = {
        {"an index file", *cp932::fromUtf8(INDEX_FILE)},
        {"a first byte that leads a character of two", "\x81\x40" + element},
        {"a lead byte whose next byte ends no character", "\x81" + element},
        {"a first byte that is no character", "\xFD" + element},
        {"a one-byte katakana first", "\xB1" + element},
        {"bytes that do not convert after the element", element + "\x81"},
        {"a file that declares UTF-8", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + utf8},
        {"a declaration only the first byte makes", "utf-8?>" + utf8},
        {"UTF-8 undeclared", "<a>" + utf8},
        {"a zero first byte", std::string("\0", 1) + element},
        {"an empty file", ""},
        {"a UTF-16 file", utf16WithMark("<a>" + utf8 + "</a>")},
    };
    for (const Case& c : cases) {
        writeText(files / "H.XML", c.bytes);
        std::string alone = "old";
        const bool aloneAnswer = XmlFileInfoReader((files / "H.XML").string()).getSpecBaseName(alone);
        // Both calls go to this one object, so that the second meets the state the first has left.
        XmlFileInfoReader reader((files / "H.XML").string());
        XMLFILE_INFO info;
        // The answer is not checked, because some cases, such as the empty file, need not have a
        // head to read.
        reader.getXmlFileInfo(info);
        std::string after = "old";
        EXPECT_EQ(reader.getSpecBaseName(after), aloneAnswer) << c.what;
        EXPECT_EQ(after, alone) << c.what;
    }
    // The loop compares two answers with each other and would pass if both were wrong alike, so
    // one case is held to the real name.
    std::string name;
    writeText(files / "H.XML", *cp932::fromUtf8(INDEX_FILE));
    ASSERT_TRUE(XmlFileInfoReader((files / "H.XML").string()).getSpecBaseName(name));
    EXPECT_EQ(name, "土木201003-01");
}

// Of a UTF-16 file the byte-order mark and the last two bytes are left out of the search.
TEST_F(XmlFileInfoReaderTest, Utf16FileEnds)
{
    struct Case {
        const char* what;
        std::string bytes;
        std::string version;
    };
    // With "95" the last unit is the "5", which leaves "9"; the whole element loses just its final
    // ">". The mark alone, or the mark with one unit, leaves nothing to search, and the encoding
    // is still UTF-16.
    const std::vector<Case> cases = {
        {"the last unit is not read", utf16WithMark("<a DTD_version 95"), "9"},
        {"a whole element", utf16WithMark("<DTD_version>3.0</DTD_version>"), "3.0"},
        {"the mark alone", std::string("\xFF\xFE", 2), ""},
        {"the mark and one unit", utf16WithMark("a"), ""},
    };
    for (const Case& c : cases) {
        XMLFILE_INFO info = read("U.XML", c.bytes);
        EXPECT_EQ(info.encoding, "UTF-16") << c.what;
        EXPECT_EQ(info.dtdVersion, c.version) << c.what;
    }
}

TEST_F(XmlFileInfoReaderTest, ImageLoadSearches)
{
    ImageLoadMasterOperator op = loads();
    ASSERT_TRUE(op.initData());
    std::vector<MasterData> out;
    // One row has REP01.DTD, but a search without a file name finds nothing. In the next call the
    // empty keys do not filter, and the name matches in any case.
    EXPECT_FALSE(op.findItems(out, "", "", "", "", "", "REP01.DTD"));
    EXPECT_TRUE(op.findItems(out, "report.xml", "", "", "", "", ""));
    EXPECT_EQ(out.size(), 2u);
    EXPECT_TRUE(op.findItems(out, "report.xml", "", "", "", "", ""));
    EXPECT_EQ(out.size(), 4u) << "entries are appended";

    out.clear();
    // No row is named ANY.XML, yet the three rows of version 2.0 answer: the name does not select
    // rows here, though an empty one is refused below.
    EXPECT_TRUE(op.getSpecs(out, "ANY.XML", "2.0", ""));
    EXPECT_EQ(out.size(), 3u);
    out.clear();
    // The folder REPORT finds the row whose folder is DISK\REPORT, so the whole path need not be
    // given. The row with the plain folder REPORT drops out through its version, 1.0.
    EXPECT_TRUE(op.getSpecs(out, "ANY.XML", "2.0", "REPORT"));
    // An ASSERT, since the next line indexes the first entry.
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(op.getSpecStr(out[0]), "DEF_2004_6");
    out.clear();
    EXPECT_FALSE(op.getSpecs(out, "", "2.0", ""));
    EXPECT_TRUE(op.getSpecs(out, 1001u));
    EXPECT_EQ(out.size(), 2u);
    EXPECT_EQ(op.getPelnaID(out[0]), 1001u);

    out.clear();
    EXPECT_TRUE(op.findItemsEx(out, "INDEX_D.XML", "2.0", "", "", "", "", "電気200406-01"));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(op.getSpecStr(out[0]), "DEF_2004_7");
    out.clear();
    // An unknown 適用要領基準 does not empty the result. File and version match DEF_2004_6 and then
    // DEF_2004_7, and the later one is returned.
    EXPECT_TRUE(op.findItemsEx(out, "INDEX_D.XML", "2.0", "", "", "", "", "未知の要領"));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(op.getSpecStr(out[0]), "DEF_2004_7") << "the last record that matched the other keys";
}

}  // namespace
