/*
 * Exercises saving through the XML holder: the bytes that reach the disk, and what happens to the
 * files when a save fails. Most tests build or load a document in a temporary folder, save it,
 * check the raw bytes or the text decoded from them, and often load the result into a second
 * holder to see that it reads back. The encoding tests cover the choice between Shift_JIS, UTF-16
 * and the document's own encoding, and characters an encoding cannot hold. The file tests look at
 * inode, mode and folder content to tell a replaced file from one written in place and to see that
 * no temporary file stays behind. Some tests fork a child process, for a write limit that must not
 * reach the test run or for the id of a process that has ended.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include <xercesc/dom/DOMElement.hpp>

#include "interfaces/xmlshim/detail/access.h"
#include "interfaces/xmlshim/detail/plainwriter.h"
#include "interfaces/xmlshim/xcsxmlexception.h"
#include "platform/text/cp932.h"
#include "testsupport.h"

using namespace xmlshimtest;

namespace {

// The expected head is written with CR LF, while the saved text has plain LF, so the CRs are
// dropped before comparing.
std::string withoutCr(std::string text)
{
    std::erase(text, '\r');
    return text;
}

// Returns fewer lines when the text is shorter, without their line ends. For "a\nb" and a count of
// 3 it gives a and b; a final line end does not add an empty line.
std::vector<std::string> firstLines(const std::string& text, size_t count)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (lines.size() < count && start < text.size()) {
        // On a last line without a line end this is npos; substr then stops at the end of the
        // text, and start is set to the size so that the loop ends.
        size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

// A known head with declaration, document type and style sheet, in the order the writer is
// expected to keep.
const std::string kHead = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n"
                          "<!DOCTYPE BORING SYSTEM \"BRG0150.DTD\">\r\n"
                          "<?xml-stylesheet type=\"text/xsl\" href=\"BRG0150.XSL\"?>\r\n";

std::string boringText()
{
    std::string text = readBytes(dataFile("BORING.XML"));
    // Replaces whatever head the data file has. The search finds the root element and not the
    // document type line, because there the name follows a space and not "<".
    return kHead + text.substr(text.find("<BORING"));
}

// Lets UTF-16 output be compared with the UTF-8 literals of the tests. It takes the bytes in
// pairs, low byte first, and handles one 16-bit unit at a time, which suits text within the BMP.
// The bytes 2C 7B become U+7B2C and come out as E7 AC AC.
std::string utf16leToUtf8(const std::string& bytes)
{
    std::u16string wide;
    // Comparing i + 1 with the size keeps an empty string or a single last byte from being read
    // past its end.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        wide.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i])
                                             | (static_cast<unsigned char>(bytes[i + 1]) << 8)));
    std::string out;
    for (char16_t c : wide) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            // From here on the unit's bits are spread over bytes carrying six bits each: U+00A9
            // gives C2 A9, with 2 left in the lead byte after the shift by six.
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

} // namespace

TEST(XmlSave, shiftJisFileWrittenBackKeepsItsHeadAndText)
{
    TempDir dir;
    Holder holder = loadShiftJis(dir, "BORING.XML", boringText());
    // The document type names the DTD by a relative name, which is resolved against the document
    // holding it, so a copy goes beside OUT.XML before that file is loaded again.
    writeBytes(dir.file("BRG0150.DTD"), readBytes(dataFile("BRG0150.DTD")));
    ASSERT_TRUE(holder->save(dir.file("OUT.XML"), true));
    // A save also moves the holder to the new file: its path is now the one written.
    EXPECT_EQ(holder->getPath(), dir.file("OUT.XML"));

    std::string written = readBytes(dir.file("OUT.XML"));
    std::string text = fromCp932(written); // throws unless it is CP932
    EXPECT_EQ(firstLines(text, 3), firstLines(withoutCr(kHead), 3));
    // Searched in the raw bytes as CP932, so it shows the element name and text were written as
    // characters and not as references.
    EXPECT_NE(written.find(toCp932("<ボーリングコメント>○○○○にて調査</ボーリングコメント>")), std::string::npos);

    Holder again = newHolder();
    std::vector<XcsXmlError> errors;
    // The message is evaluated only when the load fails, so the first error is not asked for when
    // the list is empty.
    ASSERT_TRUE(again->load(dir.file("OUT.XML"), errors, true)) << errors.front().message;
    EXPECT_EQ(again->getXmlData("適用要領基準"), "土木200812-01");
    EXPECT_EQ(again->getDocument().getDocumentElement().getAttribute("DTD_version"), "1.50");

    // Read and written once more, nothing changes.
    again->save(dir.file("OUT2.XML"), true);
    EXPECT_EQ(readBytes(dir.file("OUT2.XML")), written);
}

TEST(XmlSave, outputIsIndentedAndReadsBackWithoutWhiteSpaceNodes)
{
    TempDir dir;
    Holder holder = newHolder();
    XcsXmlDocument doc = holder->createDocument("管理");
    // appendChild returns the node it added, which lets the calls be chained downwards: the text
    // goes into the element just appended.
    XcsXmlNode group = doc.getDocumentElement().appendChild(doc.createElement("基礎情報"));
    group.appendChild(doc.createElement("名称")).appendChild(doc.createTextNode("値"));
    holder->save(dir.file("i.xml"), true);
    std::string text = fromCp932(readBytes(dir.file("i.xml")));
    // Each level is indented by two spaces, but an element holding only text stays on one line,
    // since added white space would become part of its value.
    EXPECT_NE(text.find("<管理>\n  <基礎情報>\n    <名称>値</名称>\n  </基礎情報>\n</管理>"), std::string::npos) << text;

    Holder again = newHolder();
    ASSERT_TRUE(again->load(dir.file("i.xml"), false));
    XcsXmlNode root = again->getDocument().getDocumentElement();
    // If the indentation came back as text nodes, the first child would be white space. For an
    // element, getValue gives its name here; only the innermost node is the text itself.
    EXPECT_EQ(root.getFirstChild().getValue(), "基礎情報");
    EXPECT_EQ(root.getFirstChild().getFirstChild().getFirstChild().getValue(), "値");

    // With formatting off the elements follow each other directly, without line ends or spaces
    // between them.
    holder->setFormatOutput(false);
    holder->save(dir.file("flat.xml"), true);
    EXPECT_NE(readBytes(dir.file("flat.xml")).find(toCp932("<管理><基礎情報><名称>")), std::string::npos);
}

TEST(XmlSave, charCodeChoosesTheEncoding)
{
    TempDir dir;
    Holder holder = newHolder();
    XcsXmlDocument doc = holder->createDocument("報告書データ");
    doc.getDocumentElement().appendChild(doc.createElement("名称")).appendChild(doc.createTextNode("第1章～概要"));
    holder->setDocType("REP04.DTD", false);

    // An unknown code is refused by the return value and not by an exception.
    EXPECT_FALSE(holder->setCharCode(2));
    ASSERT_TRUE(holder->setCharCode(XcsXmlDOMDocument::CHARCODE_UTF16));
    holder->save(dir.file("u.xml"), true);
    std::string bytes = readBytes(dir.file("u.xml"));
    ASSERT_GE(bytes.size(), 2u);
    // UTF-16 output begins with a byte order mark, low byte first. It is cut off before decoding
    // so that the text starts with the declaration.
    EXPECT_EQ(bytes.substr(0, 2), "\xFF\xFE");
    std::string text = utf16leToUtf8(bytes.substr(2));
    // Searching backwards from position 0 can match only there, so the result is 0 when the text
    // starts with this head.
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<!DOCTYPE 報告書データ SYSTEM \"REP04.DTD\">", 0), 0u)
        << text;
    Holder back = newHolder();
    ASSERT_TRUE(back->load(dir.file("u.xml"), false));
    EXPECT_EQ(back->getXmlData("名称"), "第1章～概要");

    ASSERT_TRUE(holder->setCharCode(XcsXmlDOMDocument::CHARCODE_SHIFT_JIS));
    holder->save(dir.file("s.xml"), false); // the code set wins over the flag
    EXPECT_EQ(readBytes(dir.file("s.xml")).rfind("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>", 0), 0u);
}

TEST(XmlSave, withoutACharCodeTheFlagKeepsTheDocumentsOwnEncoding)
{
    TempDir dir;
    // The file is UTF-8 and no code is set on the holder, so the flag passed to save alone
    // decides.
    writeBytes(dir.file("utf8.xml"), "<?xml version=\"1.0\" encoding=\"UTF-8\"?><r>漢字</r>");
    Holder holder = newHolder();
    ASSERT_TRUE(holder->load(dir.file("utf8.xml"), false));
    holder->save(dir.file("kept.xml"), true);
    // Compared whole: the declaration keeps UTF-8, a line end follows it, and another follows the
    // root element.
    EXPECT_EQ(readBytes(dir.file("kept.xml")), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r>漢字</r>\n");
    // With the flag off the same document goes out as UTF-16, known by its byte order mark.
    holder->save(dir.file("wide.xml"), false);
    EXPECT_EQ(readBytes(dir.file("wide.xml")).substr(0, 2), "\xFF\xFE");

    Holder fresh = newHolder();
    fresh->createDocument("新規");
    // A new document brings no encoding of its own to keep, and the flag then leads to Shift_JIS.
    fresh->save(dir.file("new.xml"), true);
    EXPECT_EQ(readBytes(dir.file("new.xml")), "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n" + toCp932("<新規/>") + "\n");
}

TEST(XmlSave, textShiftJisCannotHoldIsWrittenAsCharacterReference)
{
    TempDir dir;
    Holder holder = newHolder();
    XcsXmlDocument doc = holder->createDocument("r");
    // Mixes characters Shift_JIS has with two it lacks. In text a character reference can stand
    // for them, so the save succeeds and the reload gives the same string back.
    doc.getDocumentElement().appendChild(doc.createTextNode("野家 © Ā"));
    holder->save(dir.file("ref.xml"), true);
    EXPECT_NE(readBytes(dir.file("ref.xml")).find("&#xA9;"), std::string::npos);
    Holder back = newHolder();
    ASSERT_TRUE(back->load(dir.file("ref.xml"), false));
    EXPECT_EQ(back->getXmlData("r"), "野家 © Ā");
}

// A JIS X 0208 character is written as its Shift_JIS bytes in whichever Unicode form it was typed
// (a Linux input method types 〜 as WAVE DASH, Windows as FULLWIDTH TILDE) and reads back in the
// CP932 form of the same bytes, the count the checks make of it; a character Shift_JIS lacks is
// a reference, also beside one written as bytes, and also one Xerces' converter would drop.
TEST(XmlSave, aJisCharacterIsWrittenAsItsShiftJisBytesWhateverItsUnicodeForm)
{
    // One row: the character as typed, the bytes or reference expected in the file, and the form
    // expected after loading. The last two can differ from the first, as several Unicode
    // characters share one pair of bytes.
    struct Case {
        const char* typed;
        std::string written;
        const char* readBack;
    };
    // Pairs of rows with equal bytes are the two Unicode forms of one character: both waves are
    // written as 81 60 and read back as the full-width tilde. Rows whose bytes begin with "&#x"
    // are characters without a Shift_JIS form, and the last row puts both sorts side by side.
    const Case cases[] = {
        {"〜", "\x81\x60", "～"},  {"～", "\x81\x60", "～"}, {"−", "\x81\x7C", "－"},  {"－", "\x81\x7C", "－"},
        {"‖", "\x81\x61", "∥"},  {"∥", "\x81\x61", "∥"}, {"¬", "\x81\xCA", "￢"},  {"￢", "\x81\xCA", "￢"},
        {"¢", "\x81\x91", "￠"},  {"£", "\x81\x92", "￡"}, {"—", "\x81\x5C", "―"},  {"―", "\x81\x5C", "―"},
        {"①", "\x87\x40", "①"},  {"☃", "&#x2603;", "☃"},   {"€", "&#x20AC;", "€"},   {"¥", "&#xA5;", "¥"},
        {"\u200B", "&#x200B;", "\u200B"}, {"〜☃", "\x81\x60&#x2603;", "～☃"},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Holder holder = newHolder();
        XcsXmlDocument doc = holder->createDocument("r");
        // The same characters go into an attribute and into a text, so both kinds of value are
        // seen to be written alike.
        doc.getDocumentElement().setAttribute("v", c.typed);
        XcsXmlNode text = doc.createElement("t");
        text.appendChild(doc.createTextNode(c.typed));
        doc.getDocumentElement().appendChild(text);
        holder->save(dir.file("jis.xml"), true);
        const std::string bytes = readBytes(dir.file("jis.xml"));
        EXPECT_NE(bytes.find("v=\"" + c.written + "\""), std::string::npos) << bytes;
        EXPECT_NE(bytes.find("<t>" + c.written + "</t>"), std::string::npos) << bytes;
        // Only rows written purely as bytes are counted, since a reference is longer than the
        // character it stands for. For these, byteLength must agree with the file, here two bytes.
        if (c.written.find('&') == std::string::npos) {
            EXPECT_EQ(cp932::byteLength(c.typed), c.written.size());
        }
        Holder back = newHolder();
        ASSERT_TRUE(back->load(dir.file("jis.xml"), false));
        EXPECT_EQ(back->getDocument().getDocumentElement().getAttribute("v"), c.readBack);
        EXPECT_EQ(back->getXmlData("t"), c.readBack);
    }
}

TEST(XmlSave, characterBeyondTheBmpIsRefusedInShiftJisAndKeptInUtf16)
{
    TempDir dir;
    Holder holder = newHolder();
    XcsXmlDocument doc = holder->createDocument("r");
    // This character lies outside the BMP, so Xerces holds it as two UTF-16 units.
    doc.getDocumentElement().setAttribute("a", "𠮷");
    // Written out with try and catch because the message matters as well: it has to name the
    // encoding that could not take the character.
    try {
        holder->save(dir.file("sjis.xml"), true);
        ADD_FAILURE() << "saved";
    } catch (const XcsXmlException& error) {
        EXPECT_NE(std::string(error.what()).find("Shift_JIS"), std::string::npos) << error.what();
    }
    // The refusal comes without a file left under the name, not even an empty or partial one.
    EXPECT_FALSE(std::filesystem::exists(dir.file("sjis.xml")));

    // Only the encoding changes; the same document in the same holder can then be saved and read
    // back whole.
    holder->setCharCode(XcsXmlDOMDocument::CHARCODE_UTF16);
    holder->save(dir.file("wide.xml"), true);
    Holder back = newHolder();
    ASSERT_TRUE(back->load(dir.file("wide.xml"), false));
    EXPECT_EQ(back->getDocument().getDocumentElement().getAttribute("a"), "𠮷");
}

// Where the serializer itself stops (a CDATA section cannot hold a character the encoding
// lacks, nor its own end, nor a lone surrogate stand in a value), the save says why.
TEST(XmlSave, aDocumentTheSerializerStopsAtIsRefusedWithItsReason)
{
    TempDir dir;
    writeBytes(dir.file("keep.xml"), "original");
    writeBytes(dir.file("cdata.xml"), "<?xml version=\"1.0\" encoding=\"UTF-8\"?><r><![CDATA[a©b]]></r>");
    Holder holder = newHolder();
    ASSERT_TRUE(holder->load(dir.file("cdata.xml"), false));
    holder->setCharCode(XcsXmlDOMDocument::CHARCODE_SHIFT_JIS);
    try {
        holder->save(dir.file("keep.xml"), true);
        ADD_FAILURE() << "saved";
    } catch (const XcsXmlException& error) {
        // Said in the program's language, Xerces' own reason after it.
        const std::string said = error.what();
        const std::string head = "文書をShift_JISで書き込めません。";
        // The message must begin with the program's own sentence and be longer than it, so that a
        // reason follows; the wording of that reason is left open.
        EXPECT_EQ(said.rfind(head, 0), 0u) << said;
        EXPECT_GT(said.size(), head.size()) << said;
    }
    // The target existed before, and the failed save must not have touched it. The same name is
    // then used for the save that succeeds.
    EXPECT_EQ(readBytes(dir.file("keep.xml")), "original");
    holder->setCharCode(XcsXmlDOMDocument::CHARCODE_UTF16);
    EXPECT_TRUE(holder->save(dir.file("keep.xml"), true));

    XcsXmlDocument doc = holder->createDocument("r");
    // A high surrogate with no low one after it, which is no valid character in any encoding.
    const XMLCh lone[] = {u'a', 0xD800, 0};
    // Set on the Xerces element directly, since a lone surrogate has no valid UTF-8 form in which
    // it could be passed as a string.
    static_cast<xercesc::DOMElement*>(xmlshim::detail::Access::target(doc.getDocumentElement()))
        ->setAttribute(u"v", lone);
    EXPECT_THROW(holder->save(dir.file("lone.xml"), true), XcsXmlException);
    EXPECT_FALSE(std::filesystem::exists(dir.file("lone.xml")));
}

// The writer is shared: a document nested beyond the depth it writes is refused with the reason,
// in either encoding, before any deep recursion or indentation; one at that depth is written whole.
TEST(XmlSave, aDocumentNestedBeyondTheWrittenDepthIsRefusedWithItsReason)
{
    TempDir dir;
    // Makes a chain of elements, each the only child of the one above, with a text in the
    // innermost. For 2 it gives <e><e>x</e></e> after the declaration.
    const auto nested = [](unsigned depth) {
        std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
        for (unsigned i = 0; i < depth; ++i)
            text += "<e>";
        text += "x";
        for (unsigned i = 0; i < depth; ++i)
            text += "</e>";
        return text;
    };
    // Taken from the writer's own constant, so the test follows when the limit is changed.
    const unsigned limit = xmlshim::detail::kMaxWrittenDepth;
    for (const unsigned code : {XcsXmlDOMDocument::CHARCODE_SHIFT_JIS, XcsXmlDOMDocument::CHARCODE_UTF16}) {
        writeBytes(dir.file("at.xml"), nested(limit));
        Holder holder = newHolder();
        ASSERT_TRUE(holder->load(dir.file("at.xml"), false));
        holder->setCharCode(code);
        ASSERT_TRUE(holder->save(dir.file("out.xml"), true)) << code;
        Holder back = newHolder();
        ASSERT_TRUE(back->load(dir.file("out.xml"), false)) << code;
        // Each level adds exactly one element, so the number of elements equals the depth, and a
        // lost level would show.
        EXPECT_EQ(back->listElements().size(), limit) << code;

        // The first depth is the smallest that must be refused. The second is far past it and
        // would strain the stack if the writer went down before checking.
        for (const unsigned depth : {limit + 1, 100000u}) {
            writeBytes(dir.file("deep.xml"), nested(depth));
            Holder deep = newHolder();
            // Loading has no such limit at these depths; only the save refuses.
            ASSERT_TRUE(deep->load(dir.file("deep.xml"), false)) << depth;
            deep->setCharCode(code);
            try {
                deep->save(dir.file("deep-out.xml"), true);
                ADD_FAILURE() << depth << " levels saved";
            } catch (const XcsXmlException& error) {
                // The reason is the user's to read, in the program's language, as every other message.
                const std::string label = code == XcsXmlDOMDocument::CHARCODE_UTF16 ? "UTF-16" : "Shift_JIS";
                // The whole message is compared, with the encoding's name and the limit as a
                // number, so a change of its wording has to be made here too.
                EXPECT_EQ(std::string(error.what()), "文書を" + label + "で書き込めません。要素の入れ子が" +
                                                         std::to_string(limit) + "階層を超えています。");
            }
            EXPECT_FALSE(std::filesystem::exists(dir.file("deep-out.xml"))) << depth;
        }
    }
}

TEST(XmlSave, failedSaveLeavesTheExistingFileAsItWas)
{
    TempDir dir;
    writeBytes(dir.file("keep.xml"), "original");
    // A mode that a newly made file would not normally get, so that keeping it can be told from
    // creating the file anew.
    chmod(dir.file("keep.xml").c_str(), 0640);
    Holder holder = newHolder();
    // A character reference may stand in text and attribute values but not in a name, so this
    // document cannot be written in Shift_JIS at all.
    holder->createDocument("名前Ā"); // no Shift_JIS form for the name
    EXPECT_THROW(holder->save(dir.file("keep.xml"), true), XcsXmlException);
    EXPECT_EQ(readBytes(dir.file("keep.xml")), "original");
    // Only keep.xml may be in the folder; a second entry would be a temporary file left by the
    // failed save.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);

    holder->createDocument("r");
    // A folder that does not exist is an error and is not created.
    EXPECT_THROW(holder->save(dir.file("no/such/folder.xml"), true), XcsXmlException);
    ASSERT_TRUE(holder->save(dir.file("keep.xml"), true));
    struct stat info;
    stat(dir.file("keep.xml").c_str(), &info);
    // The mask drops the file type bits and leaves the permissions.
    EXPECT_EQ(info.st_mode & 0777, 0640u); // replacing keeps the file's permissions

    Holder empty = newHolder();
    // This holder was given no document, so there is nothing to write and the save throws.
    EXPECT_THROW(empty->save(dir.file("e.xml"), true), XcsXmlException);
}

// Unsynced, a save still goes through a temporary file: all or nothing under the name.
TEST(XmlSave, aSaveWithoutSyncStillReplacesTheFileWhole)
{
    TempDir dir;
    writeBytes(dir.file("scratch.xml"), "original");
    chmod(dir.file("scratch.xml").c_str(), 0640);
    Holder holder = newHolder();
    // Turns the sync off; the checks that follow are those of a synced save, as the replacing
    // itself must not change.
    holder->setSyncOnSave(false);
    holder->createDocument("名前Ā");
    EXPECT_THROW(holder->save(dir.file("scratch.xml"), true), XcsXmlException);
    EXPECT_EQ(readBytes(dir.file("scratch.xml")), "original");

    holder->createDocument("r");
    ASSERT_TRUE(holder->save(dir.file("scratch.xml"), true));
    EXPECT_EQ(readBytes(dir.file("scratch.xml")), "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<r/>\n");
    struct stat info;
    stat(dir.file("scratch.xml").c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    // One entry after a failed and a successful save: neither left its temporary file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

// The empty file a scratch save was given (reserved for it, as a temporary file name is) is
// written in place: same file, same mode; a write that fails leaves it empty again.
TEST(XmlSave, anUnsyncedSaveIntoAnEmptyFileWritesIntoIt)
{
    TempDir dir;
    const std::string file = dir.file("XQN1.tmp");
    writeBytes(file, "");
    chmod(file.c_str(), 0600);
    // Remembers the inode, the identity of the file whatever its content, for comparison after the
    // save.
    struct stat before;
    ASSERT_EQ(stat(file.c_str(), &before), 0);
    Holder holder = newHolder();
    holder->setSyncOnSave(false);
    holder->createDocument("r");

    // Past a file-size limit the write fails part way, in a child so that the limit stays there.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // Sixteen bytes are fewer than the XML declaration alone needs, so the write breaks off
        // within it. The signal sent for passing the limit is ignored first, as it would otherwise
        // end the child before the write could report an error.
        const rlimit limit{16, 16};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        bool told = false;
        // The child reports only through its exit status: 0 if the save threw and its message
        // named the file, 1 otherwise. It leaves by _exit, so no destructors or exit handlers of
        // the test program run in it.
        try {
            holder->save(file, true);
        } catch (const XcsXmlException& error) {
            told = std::string(error.what()).find(file) != std::string::npos;
        }
        ::_exit(told ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // An exception of another type would end the child by a signal, which WIFEXITED catches.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the failed save was not reported";
    // Read by the parent from the shared folder: the part that was written has been taken away
    // again.
    EXPECT_EQ(readBytes(file), "");

    ASSERT_TRUE(holder->save(file, true));
    EXPECT_EQ(readBytes(file), "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<r/>\n");
    struct stat after;
    ASSERT_EQ(stat(file.c_str(), &after), 0);
    // The same inode proves that the content went into the existing file; putting a temporary file
    // in its place would have changed it.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode & 0777, 0600u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

// Neither a link to an empty file, nor an empty file with a second name (an image keeps a source
// so), nor a synced save writes in place: the name is replaced.
TEST(XmlSave, onlyAnUnsyncedSaveIntoAnEmptyFileOfItsNameWritesInPlace)
{
    TempDir dir;
    writeBytes(dir.file("empty.xml"), "");
    // The target is given relative to the link's own folder, so it leads to the empty file beside
    // it.
    std::filesystem::create_symlink("empty.xml", dir.file("link.xml"));
    Holder holder = newHolder();
    holder->setSyncOnSave(false);
    holder->createDocument("r");
    ASSERT_TRUE(holder->save(dir.file("link.xml"), true));
    // The name now stands for a regular file with the document in it, and the file the link
    // pointed to is still empty.
    EXPECT_FALSE(std::filesystem::is_symlink(dir.file("link.xml")));
    EXPECT_NE(readBytes(dir.file("link.xml")).find("<r/>"), std::string::npos);
    EXPECT_EQ(readBytes(dir.file("empty.xml")), "");

    // Gives the empty file a second name. Writing in place would show under both names, so the
    // save has to put a new file under the one it was given.
    std::filesystem::create_hard_link(dir.file("empty.xml"), dir.file("kept.xml"));
    ASSERT_TRUE(holder->save(dir.file("empty.xml"), true));
    EXPECT_NE(readBytes(dir.file("empty.xml")).find("<r/>"), std::string::npos);
    EXPECT_EQ(readBytes(dir.file("kept.xml")), "");
    // The name now holds a saved document, so an empty file with a single name is made again for
    // the synced case.
    std::filesystem::remove(dir.file("empty.xml"));
    writeBytes(dir.file("empty.xml"), "");

    struct stat before;
    ASSERT_EQ(stat(dir.file("empty.xml").c_str(), &before), 0);
    holder->setSyncOnSave(true);
    ASSERT_TRUE(holder->save(dir.file("empty.xml"), true));
    struct stat after;
    ASSERT_EQ(stat(dir.file("empty.xml").c_str(), &after), 0);
    // A different inode shows that the synced save replaced the file, although it was empty and
    // had no other name.
    EXPECT_NE(after.st_ino, before.st_ino);
    EXPECT_NE(readBytes(dir.file("empty.xml")).find("<r/>"), std::string::npos);
}

// A save that was killed leaves its temporary file; the next save of the same file removes it,
// and leaves alone what a running save or another file has beside it.
TEST(XmlSave, theTemporaryFileOfAKilledSaveGoesWithTheNextSave)
{
    TempDir dir;
    // Yields a process id that belonged to a real process which has ended. Waiting for the child
    // matters, as until then its entry would still exist and could pass for a running process.
    const pid_t gone = ::fork();
    if (gone == 0)
        ::_exit(0);
    ASSERT_GT(gone, 0);
    ::waitpid(gone, nullptr, 0);
    // Temporary names are the target's name, then .tmp, the process id, an underscore and a
    // number. This one fits the file to be saved and names the ended process, so it is the one to
    // go.
    const std::string killed = dir.file("data.xml.tmp" + std::to_string(gone) + "_3");
    // Same pattern, but with the id of the parent process, which is still running, so its save
    // could still be under way.
    const std::string running = dir.file("data.xml.tmp" + std::to_string(::getppid()) + "_3");
    // Goes on after the number and so does not fit the pattern to its end, although it begins with
    // the same characters.
    const std::string longer = dir.file("data.xml.tmp" + std::to_string(gone) + "_3.keep");
    // Names the ended process but belongs to another target, so a save of data.xml must leave it
    // alone.
    const std::string another = dir.file("other.xml.tmp" + std::to_string(gone) + "_3");
    for (const std::string& left : {killed, running, longer, another})
        writeBytes(left, "<r");

    Holder holder = newHolder();
    holder->createDocument("r");
    ASSERT_TRUE(holder->save(dir.file("data.xml"), true));
    EXPECT_NE(readBytes(dir.file("data.xml")).find("<r/>"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(killed));
    for (const std::string& kept : {running, longer, another})
        EXPECT_TRUE(std::filesystem::exists(kept)) << kept;
}

TEST(XmlSave, styleSheetAndDocTypeAreReplacedNotAdded)
{
    TempDir dir;
    // The loaded head already has a document type and a style sheet, so setting them again shows
    // whether the old ones are replaced.
    Holder holder = loadShiftJis(dir, "BORING.XML", boringText());
    holder->setStyleSheet("OTHER.XSL");
    holder->setDocType("BRG0200.DTD", false);
    holder->save(dir.file("o.xml"), true);
    std::string text = fromCp932(readBytes(dir.file("o.xml")));
    // Four lines in exact order, with the root directly after the style sheet, so a second
    // instruction left over from the load would push it down and fail.
    EXPECT_EQ(firstLines(text, 4), (std::vector<std::string>{
                                       "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>",
                                       "<!DOCTYPE BORING SYSTEM \"BRG0200.DTD\">",
                                       "<?xml-stylesheet type=\"text/xsl\" href=\"OTHER.XSL\"?>",
                                       "<BORING DTD_version=\"1.50\">",
                                   }));

    // Takes both lines out of the head again, so that the root follows the declaration; the true
    // passed to setDocType appears there as standalone="yes".
    holder->setStyleSheet("");
    holder->setDocType("", true);
    holder->save(dir.file("p.xml"), true);
    text = fromCp932(readBytes(dir.file("p.xml")));
    EXPECT_EQ(firstLines(text, 2), (std::vector<std::string>{
                                       "<?xml version=\"1.0\" encoding=\"Shift_JIS\" standalone=\"yes\"?>",
                                       "<BORING DTD_version=\"1.50\">",
                                   }));
    // The name is put between double quotes in the instruction, so a quote inside it would end the
    // value early; it is refused when set, before any save.
    EXPECT_THROW(holder->setStyleSheet("a\"b.xsl"), XcsXmlException);
}

TEST(XmlSave, headIsAddedToANewDocument)
{
    TempDir dir;
    Holder holder = newHolder();
    // Starts from nothing but a root element, so each line of the head comes from the calls below
    // and none from a loaded file.
    holder->createDocument("INDEX");
    holder->setStyleSheet("INDE_D05.XSL");
    holder->setDocType("INDE_D05.DTD", false);
    holder->setCharCode(XcsXmlDOMDocument::CHARCODE_SHIFT_JIS);
    holder->save(dir.file("INDEX_D.XML"), true);
    // The whole file is compared, so the order of the head, the plain LF line ends, the short form
    // of the empty root and the final line end are all fixed here.
    EXPECT_EQ(readBytes(dir.file("INDEX_D.XML")), "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n"
                                                   "<!DOCTYPE INDEX SYSTEM \"INDE_D05.DTD\">\n"
                                                   "<?xml-stylesheet type=\"text/xsl\" href=\"INDE_D05.XSL\"?>\n"
                                                   "<INDEX/>\n");
}
