/*
 * Loads XML files from disk through a holder and checks the tree or the errors that come back.
 * Each test writes its input into a temporary directory of its own, then calls load, whose last
 * argument turns validation against the DTD on or off. On success the checks walk from the
 * document element or ask getXmlData for an element's text; on failure load returns false and the
 * caller's list says why. The cases go from encodings and white space through error positions,
 * reading and validation to the limits on outside files, entity expansion and attributes.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>

#include <xercesc/dom/DOMNode.hpp>

#include "interfaces/xmlshim/detail/documentloader.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "testsupport.h"

using namespace xmlshimtest;

namespace {

// The style sheet named here is never written beside the file, so a load has to succeed without
// it.
const char* const kStyleSheet = "<?xml-stylesheet type=\"text/xsl\" href=\"BRG0150.XSL\"?>";

// The guideline's example boring management file, given the style-sheet
// instruction that delivered files carry, in Shift_JIS beside its DTD.
std::string boringFile(const TempDir& dir)
{
    std::string text = readBytes(dataFile("BORING.XML"));
    // The instruction goes on the line after the DOCTYPE, so the sample must have a line break
    // after its DOCTYPE starts. With none, find gives npos, the sum wraps to 0 and the instruction
    // would land before the XML declaration, which XML forbids.
    size_t afterDoctype = text.find('\n', text.find("<!DOCTYPE")) + 1;
    text.insert(afterDoctype, std::string(kStyleSheet) + "\r\n");
    // The search and the insertion work on UTF-8 text; the conversion comes last so that the file
    // on disk agrees with the Shift_JIS its readers expect.
    writeBytes(dir.file("BORING.XML"), toCp932(text));
    writeBytes(dir.file("BRG0150.DTD"), readBytes(dataFile("BRG0150.DTD")));
    return dir.file("BORING.XML");
}

// Gives assertions something to print even when a load failed without an error, since front() on
// an empty vector is undefined.
std::string firstMessage(const std::vector<XcsXmlError>& errors)
{
    return errors.empty() ? std::string("(no error)") : errors.front().message;
}

} // namespace

TEST(XmlLoad, shiftJisManagementFileReadsAsUtf8)
{
    TempDir dir;
    std::string path = boringFile(dir);
    Holder holder = newHolder();
    std::vector<XcsXmlError> errors;
    ASSERT_TRUE(holder->load(path, errors, false)) << firstMessage(errors);
    EXPECT_EQ(holder->getPath(), path);

    XcsXmlNode root = holder->getDocument().getDocumentElement();
    EXPECT_EQ(root.getValue(), "BORING");
    EXPECT_EQ(root.getAttribute("DTD_version"), "1.50");
    EXPECT_EQ(holder->getXmlData("適用要領基準"), "土木200812-01");
    EXPECT_EQ(holder->getXmlData("ボーリングコメント"), "○○○○にて調査");

    XcsXmlNodeList borings = root.getElementsByTagName("ボーリング情報");
    // The checks below use item(1), the second boring, so the test ends here if there are fewer
    // than two.
    ASSERT_GE(borings.getLength(), 2);
    EXPECT_EQ(borings.item(1).getFirstChild().getValue(), "ボーリング名");
    EXPECT_EQ(borings.item(1).getFirstChild().getFirstChild().getValue(), "B-002");

    // The XML declaration is no DOM node and the style-sheet instruction was put after the
    // DOCTYPE, so the document type has to be the first child.
    auto* doctype = holder->getDocument().getTarget()->getFirstChild();
    ASSERT_NE(doctype, nullptr);
    EXPECT_EQ(doctype->getNodeType(), xercesc::DOMNode::DOCUMENT_TYPE_NODE);
}

TEST(XmlLoad, whiteSpaceBetweenElementsIsDropped)
{
    TempDir dir;
    Holder holder = newHolder();
    ASSERT_TRUE(holder->load(boringFile(dir), false));
    XcsXmlNode root = holder->getDocument().getDocumentElement();
    // Every child of a group is an element, and siblings are elements.
    EXPECT_EQ(root.getFirstChild().getValue(), "基礎情報");
    EXPECT_EQ(root.getFirstChild().getNextSibling().getValue(), "ボーリング情報");
    XcsXmlNode longitude = root.getElementsByTagName("経度").item(0);
    // Three child elements on lines of their own would count as up to seven nodes if the line
    // breaks around them were kept as text.
    EXPECT_EQ(longitude.getChildNodes().getLength(), 3);
    EXPECT_EQ(longitude.getFirstChild().getNodeType(), XcsXmlNode::ELEMENT_NODE);
}

// Covers both sides of the rule in one document: the blanks between the children of r go, while
// the single blank inside an element with nothing else stays as its text.
TEST(XmlLoad, whiteSpaceThatIsAnElementsWholeTextIsKept)
{
    TempDir dir;
    Holder holder = loadShiftJis(dir, "a.xml",
                                 "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<r>\n  <空白> </空白>\n  <無/>\n"
                                 "  <混在>前<b/>後</混在>\n  <!--注記-->\n</r>\n");
    XcsXmlNode root = holder->getDocument().getDocumentElement();
    XcsXmlNode blank = root.getFirstChild();
    EXPECT_EQ(blank.getFirstChild().getValue(), " ");
    // An empty element gets no text node at all, so its first child is a null node and not an
    // empty string.
    EXPECT_TRUE(blank.getNextSibling().getFirstChild().isNull());
    XcsXmlNode mixed = root.getElementsByTagName("混在").item(0);
    EXPECT_EQ(mixed.getFirstChild().getValue(), "前");
    // The comment is the direct next sibling only because the line break between the two was
    // dropped. Its value is the DOM node name, not the text of the comment.
    XcsXmlNode comment = mixed.getNextSibling();
    EXPECT_EQ(comment.getNodeType(), XcsXmlNode::COMMENT_NODE);
    EXPECT_EQ(comment.getValue(), "#comment");
}

namespace {

// The children of a node in a short form: text in quotes, elements with
// their children in brackets, comments as #, CDATA sections as [[]].
std::string shape(const XcsXmlNode& node)
{
    // Walks the siblings in document order and calls itself for each element, so nesting shows as
    // nested brackets: an a holding x, followed by an empty b, gives a('x')b().
    std::string out;
    for (XcsXmlNode child = node.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        switch (child.getNodeType()) {
        case XcsXmlNode::TEXT_NODE:
            out += "'" + child.getValue() + "'";
            break;
        // The content of a CDATA section is left out, so a case shows that the section is there
        // but not what it holds.
        case XcsXmlNode::CDATA_SECTION_NODE:
            out += "[[]]";
            break;
        case XcsXmlNode::COMMENT_NODE:
            out += "#";
            break;
        // Elements come here, and so would any node type without a case of its own, under its
        // getValue name.
        default:
            out += child.getValue() + "(" + shape(child) + ")";
        }
    }
    return out;
}

// One row of the white-space table: the XML after the declaration, and what shape must return for
// its root element.
struct BlankCase {
    const char* body;
    const char* shape;
};

} // namespace

// In these cases a blank text goes when its parent also has an element child; a comment or a CDATA
// section beside it is not enough. In the last row the blank in a stays, being alone there, the
// two in b go because of c, and those directly in r go because of a and b.
TEST(XmlLoad, whiteSpaceIsDroppedOnlyBesideElements)
{
    const BlankCase cases[] = {
        {"<r>\n  <a>x</a>\n  <b/>\n</r>", "a('x')b()"},
        {"<r>  </r>", "'  '"},
        {"<r><a>  x  </a></r>", "a('  x  ')"},
        {"<r>&amp; &amp;</r>", "'& &'"},
        {"<r>a <b/> c</r>", "'a 'b()' c'"},
        {"<r> <!--c--> </r>", "' '#' '"},
        {"<r>\n <!--c-->\n <a/>\n</r>", "#a()"},
        {"<r> <![CDATA[ ]]> </r>", "' '[[]]' '"},
        {"<r><a> </a> <b> <c/> </b> </r>", "a(' ')b(c())"},
    };
    for (const BlankCase& c : cases) {
        TempDir dir;
        Holder holder =
            loadShiftJis(dir, "a.xml", std::string("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n") + c.body);
        ASSERT_TRUE(holder) << c.body;
        EXPECT_EQ(shape(holder->getDocument().getDocumentElement()), c.shape) << c.body;
    }
}

TEST(XmlLoad, utf16FileWithByteOrderMarkLoads)
{
    TempDir dir;
    // The byte order mark FF FE announces little-endian UTF-16, so the loop below must write the
    // low byte of each unit first.
    std::string utf16 = "\xFF\xFE";
    std::u16string wide;
    // One unit per character is enough because the whole text lies below U+10000; a character
    // above that would need a surrogate pair and would be cut by the cast.
    for (char32_t c : std::u32string(U"<?xml version=\"1.0\" encoding=\"UTF-16\"?><報告書><名称>第1章～概要</名称></報告書>"))
        wide.push_back(static_cast<char16_t>(c));
    for (char16_t c : wide) {
        // For example, the opening bracket, 0x003C, becomes the bytes 3C 00.
        utf16.push_back(static_cast<char>(c & 0xFF));
        utf16.push_back(static_cast<char>(c >> 8));
    }
    writeBytes(dir.file("u.xml"), utf16);
    Holder holder = newHolder();
    ASSERT_TRUE(holder->load(dir.file("u.xml"), false));
    EXPECT_EQ(holder->getXmlData("名称"), "第1章～概要");
}

TEST(XmlLoad, cp932CharactersMapAsWindowsDoes)
{
    // Wave dash, minus, cent, circled one, roman numeral, NEC and IBM extensions.
    TempDir dir;
    std::string bytes = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><r>\x81\x60\x81\x7C\x81\x91\x87\x40\x87\x54\xED\x40\xFA\x40</r>";
    writeBytes(dir.file("c.xml"), bytes);
    Holder holder = newHolder();
    ASSERT_TRUE(holder->load(dir.file("c.xml"), false));
    std::string text = holder->getDocument().getDocumentElement().getFirstChild().getValue();
    // Skips the three bytes of the start tag and takes seven characters of two bytes each, 14 in
    // all, so the loader is held to the same mapping as the test's own conversion.
    EXPECT_EQ(text, fromCp932(bytes.substr(bytes.find("<r>") + 3, 14)));
    // The first character takes three bytes in UTF-8. It must be the full-width tilde U+FF5E that
    // Windows uses, not the wave dash U+301C of other Shift_JIS tables.
    EXPECT_EQ(text.substr(0, 3), "～");
}

TEST(XmlLoad, malformedFileReportsLineAndColumn)
{
    TempDir dir;
    // The end tag that does not match is on the third line, after the declaration and the start of
    // r, which is where the error must point.
    writeBytes(dir.file("bad.xml"), toCp932("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<r>\n  <名称>値</名前>\n</r>\n"));
    Holder holder = newHolder();
    std::vector<XcsXmlError> errors;
    EXPECT_FALSE(holder->load(dir.file("bad.xml"), errors, false));
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.front().line, 3u);
    EXPECT_GT(errors.front().column, 0u);
    EXPECT_FALSE(errors.front().message.empty());
    EXPECT_EQ(errors.front().file, dir.file("bad.xml"));

    // The overload that takes strings has no fields for the position, so it must put line and
    // column at the front of the text.
    std::list<std::string> texts;
    EXPECT_FALSE(holder->load(dir.file("bad.xml"), texts, false));
    ASSERT_FALSE(texts.empty());
    // rfind with position 0 can match only at the very start, which makes this a test of the
    // prefix.
    EXPECT_EQ(texts.front().rfind("line 3, column ", 0), 0u) << texts.front();
}

// Four loads fail in different ways on one holder: a missing file, an empty file, a directory and
// an empty path. None may replace the document created first.
TEST(XmlLoad, failedLoadKeepsWhatTheHolderHeld)
{
    TempDir dir;
    Holder holder = newHolder();
    holder->createDocument("元");
    std::vector<XcsXmlError> errors;
    EXPECT_FALSE(holder->load(dir.file("missing.xml"), errors, false));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().message.find("no such file"), std::string::npos);
    writeBytes(dir.file("empty.xml"), "");
    EXPECT_FALSE(holder->load(dir.file("empty.xml"), false));
    EXPECT_FALSE(holder->load(dir.path().string(), false));
    std::list<std::string> texts;
    EXPECT_FALSE(holder->load("", texts, false));
    EXPECT_EQ(texts.size(), 1u);
    EXPECT_EQ(holder->getDocument().getDocumentElement().getValue(), "元");
    // createDocument gave no path, so an empty one here shows that no failed load left its own
    // behind.
    EXPECT_EQ(holder->getPath(), "");
}

// A file is read whole, whatever its size against the reads it takes: its last element and the
// text before it are there.
TEST(XmlLoad, filesOfEverySizeAreReadWhole)
{
    TempDir dir;
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<根><本文>";
    const std::string tail = "</本文><終わり/></根>\n";
    // The sizes lie just below, at and just above 4096, with a tiny file and larger ones around
    // them, so that an error at the edge of a read would show.
    for (std::size_t size : {std::size_t{64}, std::size_t{4095}, std::size_t{4096}, std::size_t{4097},
                             std::size_t{16384}, std::size_t{1} << 20}) {
        SCOPED_TRACE(size);
        // The markup alone takes 80 bytes in UTF-8. The min keeps the unsigned subtraction from
        // wrapping: size 64 gives no filler and a file of 80 bytes, size 4096 gives 4016 filler
        // characters.
        const std::string text = head + std::string(size - std::min(size, head.size() + tail.size()), 'x') + tail;
        writeBytes(dir.file("sized.xml"), text);
        Holder holder = newHolder();
        std::vector<XcsXmlError> errors;
        ASSERT_TRUE(holder->load(dir.file("sized.xml"), errors, false)) << firstMessage(errors);
        const XcsXmlNode root = holder->getDocument().getDocumentElement();
        EXPECT_EQ(root.getLastChild().getValue(), "終わり");
        // For size 64 the element is empty, so this asks a null node for its value and expects a
        // length of 0.
        EXPECT_EQ(root.getFirstChild().getFirstChild().getValue().size(), text.size() - head.size() - tail.size());
    }
}

// One load after another on a thread reads into the same room: each document holds its own
// file's text alone, after a larger file and after a smaller one, and after one that failed.
TEST(XmlLoad, aRunOfFilesReadsEachFileAsItIs)
{
    TempDir dir;
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<根><本文>";
    const std::string tail = "</本文></根>\n";
    struct Run {
        std::size_t size;
        char fill;
        bool whole;
    };
    // The order matters: 64 bytes come straight after two megabytes, and 100 straight after the
    // file that fails. Each run has its own letter, so text left from an earlier file would show
    // in the comparison.
    const Run runs[] = {{std::size_t{2} << 20, 'a', true}, {64, 'b', true}, {16384, 'c', true},
                        {200, 'd', false}, {100, 'e', true}, {4097, 'f', true}};
    for (const Run& run : runs) {
        SCOPED_TRACE(std::string(1, run.fill));
        const std::string text = std::string(run.size, run.fill);
        // A file cut short inside its text does not load, and leaves nothing to the next.
        writeBytes(dir.file("run.xml"), run.whole ? head + text + tail : head + text);
        Holder holder = newHolder();
        std::vector<XcsXmlError> errors;
        ASSERT_EQ(holder->load(dir.file("run.xml"), errors, false), run.whole) << firstMessage(errors);
        if (run.whole) {
            EXPECT_EQ(holder->getDocument().getDocumentElement().getFirstChild().getFirstChild().getValue(), text);
        }
    }
}

// boringFile puts the DTD beside the document, where validation finds it by the name in the
// DOCTYPE. The added style-sheet instruction must not make the document invalid.
TEST(XmlLoad, validationAcceptsTheExampleAgainstItsDtd)
{
    TempDir dir;
    Holder holder = newHolder();
    std::vector<XcsXmlError> errors;
    EXPECT_TRUE(holder->load(boringFile(dir), errors, true)) << firstMessage(errors);
}

TEST(XmlLoad, validationCatchesAnElementTheDtdDoesNotAllow)
{
    TempDir dir;
    std::string path = boringFile(dir);
    // The file was written in Shift_JIS, so it is decoded before searching: the literals here are
    // UTF-8.
    std::string text = fromCp932(readBytes(path));
    size_t at = text.find("</基礎情報>");
    text.insert(at, "<余計な要素>x</余計な要素>");
    writeBytes(path, toCp932(text));
    std::string lineOfIt = text.substr(0, at);
    // Lines count from 1, hence the number of line breaks before the insertion plus one. The
    // inserted element contains no break, so it stands wholly on that line.
    unsigned expectedLine = static_cast<unsigned>(std::count(lineOfIt.begin(), lineOfIt.end(), '\n') + 1);

    Holder holder = newHolder();
    std::vector<XcsXmlError> errors;
    EXPECT_FALSE(holder->load(path, errors, true));
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.front().line, expectedLine);
    EXPECT_NE(errors.front().message.find("余計な要素"), std::string::npos) << errors.front().message;

    EXPECT_TRUE(holder->load(path, false)); // without validation it is just a document
}

// A file with the same fault on each of many elements: the load lists the first thousand errors,
// each where it is, and then says that it left the rest out.
TEST(XmlLoad, validityErrorsBeyondTheLimitAreLeftOutAndSaidToBe)
{
    TempDir dir;
    writeBytes(dir.file("R.DTD"), "<!ELEMENT r (s*)><!ELEMENT s EMPTY>");
    // The DTD declares only r and s, so each t is an error. Each stands on its own line to give
    // every error a position that can be worked out.
    const auto withWrongElements = [](int count) {
        std::string text = "<?xml version=\"1.0\"?>\n<!DOCTYPE r SYSTEM \"R.DTD\">\n<r>\n";
        for (int i = 0; i < count; ++i)
            text += "<t/>\n";
        return text + "</r>";
    };
    using xmlshim::detail::VALIDITY_ERROR_LIMIT;
    const int limit = static_cast<int>(VALIDITY_ERROR_LIMIT);
    // The cases sit on both sides of the limit, counting the one extra error for r. With a limit
    // of 1000, 999 wrong elements make exactly 1000 errors, all listed; 1000 make 1001, so one is
    // left out and the notice takes its place.
    struct Case {
        int wrongElements;
        bool unlisted;
    } cases[] = {{limit / 2, false}, {limit - 1, false}, {limit, true}, {limit * 3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wrongElements);
        writeBytes(dir.file("many.xml"), withWrongElements(c.wrongElements));
        Holder holder = newHolder();
        std::vector<XcsXmlError> errors;
        EXPECT_FALSE(holder->load(dir.file("many.xml"), errors, true));
        // Each wrong element is undeclared; the end of r says once that its content is wrong.
        const std::size_t found = static_cast<std::size_t>(c.wrongElements) + 1;
        const std::size_t listed = std::min(found, VALIDITY_ERROR_LIMIT);
        ASSERT_EQ(errors.size(), listed + (c.unlisted ? 1 : 0));
        for (std::size_t i = 0; i + 1 < listed; ++i) {
            EXPECT_EQ(errors[i].line, 4 + i) << i;
            EXPECT_NE(errors[i].message.find("'t'"), std::string::npos) << errors[i].message;
            EXPECT_EQ(errors[i].file, dir.file("many.xml")) << i;
        }
        // Compares two truths: the notice must be the last entry when errors were left out, and
        // must not be there otherwise.
        EXPECT_EQ(errors.back().message == xmlshim::detail::UNLISTED_ERRORS, c.unlisted) << errors.back().message;
    }
}

TEST(XmlLoad, validationNeedsADoctypeAndItsDtd)
{
    TempDir dir;
    writeBytes(dir.file("nodtd.xml"), "<?xml version=\"1.0\"?><r/>");
    writeBytes(dir.file("gone.xml"), "<?xml version=\"1.0\"?><!DOCTYPE r SYSTEM \"GONE.DTD\"><r/>");
    Holder holder = newHolder();
    std::vector<XcsXmlError> errors;
    EXPECT_FALSE(holder->load(dir.file("nodtd.xml"), errors, true));
    EXPECT_NE(firstMessage(errors).find("no DTD"), std::string::npos) << firstMessage(errors);
    // firstMessage reads the front of the list, so a message left from the load before could be
    // taken for this one's.
    errors.clear();
    EXPECT_FALSE(holder->load(dir.file("gone.xml"), errors, true));
    EXPECT_NE(firstMessage(errors).find("GONE.DTD"), std::string::npos) << firstMessage(errors);
    // A plain load does not need the DTD.
    EXPECT_TRUE(holder->load(dir.file("gone.xml"), false));
}

TEST(XmlLoad, dtdNameDiffersInCaseFromTheFile)
{
    TempDir dir;
    writeBytes(dir.file("c.xml"), "<?xml version=\"1.0\"?><!DOCTYPE r SYSTEM \"MINE.DTD\"><r><a/></r>");
    // On a file system that tells case apart, MINE.DTD does not open this file directly; the
    // loader has to find it by a comparison that ignores case.
    writeBytes(dir.file("mine.dtd"), "<!ELEMENT r (a)><!ELEMENT a EMPTY>");
    Holder holder = newHolder();
    std::vector<XcsXmlError> errors;
    EXPECT_TRUE(holder->load(dir.file("c.xml"), errors, true)) << firstMessage(errors);
}

namespace {

// A local listener that tells whether anyone connected to it.
class Listener
{
public:
    // The address is zeroed, so the port is 0 and the system picks a free one at bind; getsockname
    // then reads back which. The socket is bound to the loopback address and cannot be reached
    // from other machines.
    Listener()
    {
        m_fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        // From here the system completes connections by itself and queues them, so a client counts
        // as connected although accept is never called.
        listen(m_fd, 4);
        socklen_t length = sizeof address;
        getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
    }
    ~Listener() { close(m_fd); }
    int port() const { return m_port; }
    bool contacted() const
    {
        // A listening socket becomes readable when a connection waits in its queue. The call
        // returns at once in that case and otherwise gives up after 200 milliseconds. Nothing
        // takes the connection out, so an earlier contact is still seen.
        pollfd p{m_fd, POLLIN, 0};
        return poll(&p, 1, 200) > 0;
    }

private:
    int m_fd = -1;
    int m_port = 0;
};

} // namespace

TEST(XmlLoad, networkDtdIsNeverFetched)
{
    TempDir dir;
    Listener listener;
    std::string url = "http://127.0.0.1:" + std::to_string(listener.port()) + "/BRG0150.DTD";
    writeBytes(dir.file("net.xml"), "<?xml version=\"1.0\"?>\n<!DOCTYPE r SYSTEM \"" + url + "\">\n<r><a>1</a></r>\n");

    Holder holder = newHolder();
    EXPECT_TRUE(holder->load(dir.file("net.xml"), false)); // skipped
    EXPECT_EQ(holder->getXmlData("a"), "1");

    std::vector<XcsXmlError> errors;
    EXPECT_FALSE(holder->load(dir.file("net.xml"), errors, true)); // said so
    // Exactly one error: the refused DTD must not be followed by complaints about elements that
    // have no declaration.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().message.find("network"), std::string::npos) << errors.front().message;
    EXPECT_NE(errors.front().message.find(url), std::string::npos);
    // Asked once at the end, this covers both loads, as a connection made by either would still be
    // queued.
    EXPECT_FALSE(listener.contacted());
}

TEST(XmlLoad, externalEntitiesStayInsideTheDocumentsFolder)
{
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "inner");
    // The file really exists one level above the document, so an empty result for it means that it
    // was refused and not that it was missing.
    writeBytes(dir.file("secret.txt"), "SECRET");
    writeBytes(dir.file("inner/part.txt"), "PART");
    struct Case {
        const char* systemId;
        const char* expected;
    } cases[] = {
        {"part.txt", "PART"},
        {"../secret.txt", ""},
        {"/etc/hostname", ""},
        {"file:///etc/hostname", ""},
        {"http://127.0.0.1:9/x", ""},
    };
    for (const Case& c : cases) {
        writeBytes(dir.file("inner/e.xml"), std::string("<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY e SYSTEM \"")
                                                + c.systemId + "\">]><r>&e;</r>");
        Holder holder = newHolder();
        // A refused entity does not fail the load; it expands to nothing, and r is left with empty
        // text.
        ASSERT_TRUE(holder->load(dir.file("inner/e.xml"), false)) << c.systemId;
        EXPECT_EQ(holder->getXmlData("r"), c.expected) << c.systemId;
    }
}

TEST(XmlLoad, symbolicLinkOutOfTheFolderIsRefused)
{
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "inner");
    // This DTD would make the document valid, so the load can fail only because the link's target
    // lies outside the folder, although the link itself lies inside.
    writeBytes(dir.file("outer.dtd"), "<!ELEMENT r EMPTY>");
    std::filesystem::create_symlink(dir.path() / "outer.dtd", dir.path() / "inner" / "LINK.DTD");
    writeBytes(dir.file("inner/l.xml"), "<?xml version=\"1.0\"?><!DOCTYPE r SYSTEM \"LINK.DTD\"><r/>");
    Holder holder = newHolder();
    std::vector<XcsXmlError> errors;
    EXPECT_FALSE(holder->load(dir.file("inner/l.xml"), errors, true));
    EXPECT_NE(firstMessage(errors).find("outside"), std::string::npos) << firstMessage(errors);
}

// A document whose folder is reached through a link (a home on another disk) reads the DTD beside
// it as from a plain folder; a DTD that lies outside stays refused, whatever way leads to it.
TEST(XmlLoad, aFolderReachedThroughALinkReadsItsOwnDtdAndNoOther)
{
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "disk" / "medium");
    std::filesystem::create_symlink(dir.path() / "disk", dir.path() / "linked");
    writeBytes(dir.file("disk/medium/R.DTD"), "<!ELEMENT r (a)><!ELEMENT a (#PCDATA)>");
    // The same declarations as the DTD inside the folder: if this one were read, the document
    // would be valid and the cases that expect a refusal would fail.
    writeBytes(dir.file("disk/outer.dtd"), "<!ELEMENT r (a)><!ELEMENT a (#PCDATA)>");
    // Reached as OTHER.DTD, this joins two steps: the name matches only when case is ignored, and
    // the file it matches is a link leading out of the folder.
    std::filesystem::create_symlink(dir.path() / "disk" / "outer.dtd", dir.path() / "disk" / "medium" / "Other.dtd");
    struct Case {
        const char* systemId;
        bool valid;
    } cases[] = {
        {"R.DTD", true},
        {"r.dtd", true},
        {"../outer.dtd", false},
        {"../../linked/outer.dtd", false},
        {"OTHER.DTD", false},
    };
    for (const Case& c : cases) {
        writeBytes(dir.file("disk/medium/r.xml"),
                   std::string("<?xml version=\"1.0\"?><!DOCTYPE r SYSTEM \"") + c.systemId + "\"><r><a>1</a></r>");
        Holder holder = newHolder();
        std::vector<XcsXmlError> errors;
        // The document is written through the real folder but loaded through the link, so the
        // folder and the DTD have to be compared by where they really lie.
        EXPECT_EQ(holder->load(dir.file("linked/medium/r.xml"), errors, true), c.valid)
            << c.systemId << ": " << firstMessage(errors);
        if (!c.valid) {
            EXPECT_NE(firstMessage(errors).find("outside"), std::string::npos) << c.systemId << ": " << firstMessage(errors);
        }
    }
}

// Entities that expand to 100 000 (a1), two million (a2), ten million (a3)
// and forty million (a4) characters in fewer expansions than the count limit
// allows, in the document's text or in an attribute.
std::string wideEntities(const std::string& body)
{
    std::string dtd = "<!ENTITY a0 \"" + std::string(5000, 'x') + "\">";
    // Each level repeats the one before: 5000 × 20 × 20 × 5 × 4 gives the forty million characters
    // of a4. The expansions stay few: a3 takes 1 + 5 + 100 + 2000 = 2106, and a4 four times that
    // plus one, 8425.
    const int fanOut[] = {20, 20, 5, 4};
    for (int i = 1; i <= 4; ++i) {
        std::string value;
        for (int k = 0; k < fanOut[i - 1]; ++k)
            value += "&a" + std::to_string(i - 1) + ";";
        dtd += "<!ENTITY a" + std::to_string(i) + " \"" + value + "\">";
    }
    return "<?xml version=\"1.0\"?><!DOCTYPE r [" + dtd + "]>" + body;
}

TEST(XmlLoad, entitiesExpandingFarBeyondTheFileAreStoppedLikeTooManyExpansions)
{
    TempDir dir;
    // The last body uses a2 five times, in an attribute and in the text of two elements. No single
    // use passes two million characters, so it is stopped only if the ten million are added up
    // over the whole document.
    const std::string bodies[] = {"<r>&a3;</r>", "<r a=\"&a3;\"/>", "<r a=\"&a4;\"/>",
                                  "<r><s a=\"&a2;\">&a2;</s><s>&a2;&a2;&a2;</s></r>"};
    for (const std::string& body : bodies) {
        writeBytes(dir.file("wide.xml"), wideEntities(body));
        Holder holder = newHolder();
        std::vector<XcsXmlError> errors;
        EXPECT_FALSE(holder->load(dir.file("wide.xml"), errors, false)) << body;
        EXPECT_NE(firstMessage(errors).find("entity expansions in the document; this is the limit imposed by the "
                                            "application"),
                  std::string::npos)
            << firstMessage(errors);
    }
}

TEST(XmlLoad, entitiesExpandingWithinTheMarginStillLoad)
{
    TempDir dir;
    // Expands to 100 000 characters in the attribute and two million in each s, 4.1 million
    // together, which must stay under the limit.
    writeBytes(dir.file("wide.xml"), wideEntities("<r a=\"&a1;\"><s>&a2;</s><s>&a2;</s></r>"));
    Holder holder = newHolder();
    ASSERT_TRUE(holder->load(dir.file("wide.xml"), false));
    // The size is that of one s, not of both joined, and shows that the expansion arrived uncut.
    EXPECT_EQ(holder->getXmlData("s").size(), 2000000u);
}

TEST(XmlLoad, entityExpansionBombIsStopped)
{
    TempDir dir;
    std::string dtd = "<!ENTITY a0 \"xxxxxxxxxx\">";
    // Each level holds ten of the level below, so a9 would stand for ten to the tenth power
    // characters, from a file that stays small. The load has to stop during the expansion and not
    // after it.
    for (int i = 1; i < 10; ++i) {
        std::string prev = "&a" + std::to_string(i - 1) + ";";
        std::string value;
        for (int k = 0; k < 10; ++k)
            value += prev;
        dtd += "<!ENTITY a" + std::to_string(i) + " \"" + value + "\">";
    }
    writeBytes(dir.file("bomb.xml"), "<?xml version=\"1.0\"?><!DOCTYPE r [" + dtd + "]><r>&a9;</r>");
    Holder holder = newHolder();
    std::vector<XcsXmlError> errors;
    EXPECT_FALSE(holder->load(dir.file("bomb.xml"), errors, false));
    EXPECT_FALSE(errors.empty());
}

// Each attribute was looked for among the element's others: 200 000 on one element took minutes,
// 60 000 some tens of seconds.
// The file is refused quickly with the load's message; an element at the bound still loads.
TEST(XmlLoad, anElementWithTooManyAttributesIsRefusedQuickly)
{
    TempDir dir;
    // The names are numbered because XML forbids the same attribute twice on an element; a
    // repeated name would fail the load for another reason.
    const auto withAttributes = [](int count) {
        std::string text = "<?xml version=\"1.0\"?><r";
        for (int i = 0; i < count; ++i)
            text += " a" + std::to_string(i) + "=\"v\"";
        return text + "/>";
    };
    writeBytes(dir.file("many.xml"), withAttributes(60000));
    Holder holder = newHolder();
    std::vector<XcsXmlError> errors;
    const std::clock_t start = std::clock();  // processor time: a hang, not a busy machine
    EXPECT_FALSE(holder->load(dir.file("many.xml"), errors, false));
    EXPECT_LT(double(std::clock() - start) / CLOCKS_PER_SEC, 5.0);
    EXPECT_NE(firstMessage(errors).find("attributes; this is the limit imposed by the application"),
              std::string::npos)
        << firstMessage(errors);

    // The names start at a0, so the last of the 1000 is a999, and finding it shows that none was
    // dropped at the bound.
    writeBytes(dir.file("bound.xml"), withAttributes(1000));
    Holder bound = newHolder();
    ASSERT_TRUE(bound->load(dir.file("bound.xml"), false));
    EXPECT_EQ(bound->getDocument().getDocumentElement().getAttribute("a999"), "v");
}

