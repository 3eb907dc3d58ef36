// The data-sheet exchange file read for its DTD: the system identifier of its document type
// declaration, whatever the file's encoding; a file that is broken, truncated, without a
// declaration or missing gives no name; nothing is fetched and no copy is left behind.

#include "rules/rules_soiltest_120/tests/soiltest120fixture.h"

#include <iconv.h>

#include "rules/rules_soiltest_120/idatasheetfilereader.h"

namespace {

using namespace soiltest120;

// Converts UTF-8 text to CP932 bytes with one iconv call, which moves the two pointers forward and
// lowers both counters as it works.
std::string toShiftJis(const std::string& text)
{
    iconv_t convert = iconv_open("CP932", "UTF-8");
    std::string in = text;
    // A UTF-8 character of one byte or more becomes at most two bytes in CP932, so twice the input
    // size is enough for a single call. A text of 100 bytes gets a buffer of 216.
    std::string out(text.size() * 2 + 16, '\0');
    char* from = in.data();
    char* to = out.data();
    std::size_t left = in.size();
    std::size_t room = out.size();
    iconv(convert, &from, &left, &to, &room);
    iconv_close(convert);
    // What is left in room was not written, so the difference is the converted length. With 216
    // bytes of buffer and 130 left, 86 bytes stay and the zero filling is cut off.
    out.resize(out.size() - room);
    return out;
}

using SoilTest120DataSheetReader = SoilTest120Project;

// Each case writes the same path again and reads it with a new reader, so no name or document can
// carry over from the case before.
TEST_F(SoilTest120DataSheetReader, TheDtdNameIsTheSystemIdentifierOfTheDeclaration)
{
    // The Japanese element name gives the UTF-8 and Shift_JIS cases different bytes in the body,
    // so the encoding matters beyond the ASCII declaration.
    const std::string body = "<T_GRP><試料番号>T-1</試料番号></T_GRP>";
    struct Case {
        const char* what;
        std::string content;
        // An empty name also marks a sheet that must be refused: the loop derives from it whether
        // a document is expected.
        std::string dtd;
    };
    const std::vector<Case> cases = {
        {"a UTF-8 sheet", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE T_GRP SYSTEM \"T_GRP_02.DTD\">\n" + body,
         "T_GRP_02.DTD"},
        {"a Shift_JIS sheet",
         toShiftJis("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<!DOCTYPE T_GRP SYSTEM \"A1205_02.DTD\">\n" + body),
         "A1205_02.DTD"},
        {"a public and a system identifier",
         "<?xml version=\"1.0\"?><!DOCTYPE T_GRP PUBLIC \"-//sheet//EN\" \"T_IND_02.DTD\">" + body, "T_IND_02.DTD"},
        // Only the name is read: a DTD that is not there, or not local, is never opened.
        {"a DTD that is not in the set", "<?xml version=\"1.0\"?><!DOCTYPE T_GRP SYSTEM \"NOSUCH.DTD\">" + body,
         "NOSUCH.DTD"},
        {"a remote DTD", "<?xml version=\"1.0\"?><!DOCTYPE T_GRP SYSTEM \"http://127.0.0.1:9/x.dtd\">" + body,
         "http://127.0.0.1:9/x.dtd"},
        {"no declaration", "<?xml version=\"1.0\"?>" + body, ""},
        {"a truncated sheet", "<?xml version=\"1.0\"?><!DOCTYPE T_GRP SYSTEM \"T_GRP_02.DTD\"><T_GRP><試料", ""},
        {"a broken declaration", "<?xml version=\"1.0\"?><!DOCTYPE T_GRP SYSTEM>" + body, ""},
        {"an empty file", "", ""},
    };
    const fs::path folder = root / "source";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = folder / "TS001001.XML";
        writeFile(file, c.content);
        rules_soiltest_120::IDataSheetFileReader reader;
        // This call does the read; getDTDName and getDocument then answer from what it left in the
        // reader, so it has to come first. With a broken sheet the name is empty and the document
        // null.
        EXPECT_EQ(reader.getDTDNameOnly(file.string()), c.dtd);
        EXPECT_EQ(reader.getDTDName(), c.dtd);
        EXPECT_EQ(reader.getDocument() != nullptr, !c.dtd.empty());
        // The file read stays as it was.
        EXPECT_EQ(readFile(file), c.content);
    }
    // The folder exists by now, but this file was never written, so only the file itself is
    // missing.
    rules_soiltest_120::IDataSheetFileReader missing;
    EXPECT_EQ(missing.getDTDNameOnly((folder / "TS009999.XML").string()), "");
}

// TMPDIR is pointed at a new, empty folder for the length of the test, so that anything the reader
// leaves behind shows up there and files of other programs do not disturb the check.
TEST_F(SoilTest120DataSheetReader, NoCopyOutlivesTheRead)
{
    const fs::path temp = root / "tmp";
    fs::create_directories(temp);
    const char* previous = std::getenv("TMPDIR");
    // The text is copied because the setenv below may overwrite what getenv pointed to. Afterwards
    // previous is only tested for null.
    const std::string kept = previous ? previous : "";
    setenv("TMPDIR", temp.c_str(), 1);
    const fs::path file = root / "source" / "TS001001.XML";
    // One content parses and the other fails, so the temporary folder is checked after both ways
    // out of the read.
    for (const std::string& content : {std::string("<?xml version=\"1.0\"?><!DOCTYPE T SYSTEM \"T_IND_02.DTD\"><T/>"),
                                       std::string("<broken")}) {
        writeFile(file, content);
        {
            // The inner block ends the reader's life before the folder is checked, so a clean-up
            // done in its destructor counts too.
            rules_soiltest_120::IDataSheetFileReader reader;
            reader.getDTDNameOnly(file.string());
        }
        EXPECT_TRUE(fs::is_empty(temp)) << content;
    }
    // The environment belongs to the whole process, so later tests would see the changed folder. A
    // variable that was not set is removed, not set to an empty text.
    if (previous)
        setenv("TMPDIR", kept.c_str(), 1);
    else
        unsetenv("TMPDIR");
}

// Unlike getDTDNameOnly, which answers a bad file with an empty name, the static
// readDoctypeSystemId throws.
TEST(SoilTest120DoctypeReader, AFileWithoutADeclarationOrThatDoesNotParseIsRefused)
{
    // mkdtemp writes the generated name over the six X characters, so this must be a writable
    // array and not a pointer to a literal.
    char pattern[] = "/tmp/soil120doctype-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path file = fs::path(pattern) / "TS.XML";
    writeFile(file, "<?xml version=\"1.0\"?><!DOCTYPE R SYSTEM \"R.DTD\"><R/>");
    EXPECT_EQ(rules_soiltest_120::IDataSheetFileReader::readDoctypeSystemId(file.string()), "R.DTD");
    writeFile(file, "<?xml version=\"1.0\"?><R/>");
    EXPECT_THROW(rules_soiltest_120::IDataSheetFileReader::readDoctypeSystemId(file.string()), PelnaCoreException);
    writeFile(file, "<R");
    EXPECT_THROW(rules_soiltest_120::IDataSheetFileReader::readDoctypeSystemId(file.string()), PelnaCoreException);
    fs::remove_all(pattern);
}

}  // namespace
