// Taking empty optional elements out of an image's XML file.

#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/rules/emptyelements.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlelementwalk.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "objectmodelfixture.h"

using namespace brisco;
using namespace objectmodeltest;

namespace {

// What a document holds: an element as name(children), a text in quotes,
// CDATA in brackets, ! a comment, ? an instruction.
std::string dump(const XcsXmlNode& node)
{
    switch (node.getNodeType()) {
    case XcsXmlNode::ELEMENT_NODE: {
        std::string out = node.getValue() + "(";
        for (XcsXmlNode child = node.getFirstChild(); !child.isNull(); child = child.getNextSibling())
            out += dump(child);
        return out + ")";
    }
    case XcsXmlNode::TEXT_NODE:
        return "\"" + node.getValue() + "\"";
    case XcsXmlNode::CDATA_SECTION_NODE:
        return "[" + node.getValue() + "]";
    case XcsXmlNode::COMMENT_NODE:
        return "!";
    default:
        return "?";
    }
}

std::string dump(XcsXmlDOMDocument& document)
{
    const XcsXmlNode top = document.getDocument().getDocumentElement();
    return top.isNull() ? "none" : dump(top);
}

struct Case {
    const char* what;
    const char* xml;
    // Elements of these names get an empty text as their first child.
    std::vector<std::string> emptyTextIn;
    std::vector<std::string> names;
    const char* expected;
};

const Case kCases[] = {
    {"empty ones of the names go", "<r><a/><b>x</b><a></a><c/></r>", {}, {"a", "b"}, "r(b(\"x\")c())"},
    {"a name not there changes nothing", "<r><a/></r>", {}, {"z"}, "r(a())"},
    {"emptied by an earlier name", "<r><p><q/></p><p><q>1</q></p></r>", {}, {"q", "p"}, "r(p(q(\"1\")))"},
    {"not yet emptied", "<r><p><q/></p><p><q>1</q></p></r>", {}, {"p", "q"}, "r(p()p(q(\"1\")))"},
    {"an empty first text counts as none", "<r><a><b>1</b></a><c>2</c></r>", {"a", "c"}, {"a", "c"}, "r()"},
    {"only the first child counts", "<r><a><b/></a></r>", {}, {"a", "b"}, "r(a())"},
    {"inside an element taken out", "<r><a><b/><b/></a><b/></r>", {"a"}, {"a", "b"}, "r()"},
    {"other first children keep it", "<r><a><![CDATA[]]></a><b><!--x--></b><c> </c><d><?p?></d><e><![CDATA[y]]></e></r>",
     {}, {"a", "b", "c", "d", "e"}, "r(b(!)c(\" \")d(?)e([y]))"},
    {"a name twice", "<r><a/><a>t</a><a/></r>", {}, {"a", "a"}, "r(a(\"t\"))"},
    {"the document element", "<r/>", {}, {"r"}, "none"},
    {"below a document element taken out", "<r><a/></r>", {"r"}, {"r", "a"}, "none"},
    {"nested of one name", "<r><a><a/></a><a><a>x</a></a></r>", {}, {"a", "a"}, "r(a(a(\"x\")))"},
};

// The case's document read from a file below folder, with its empty texts put in.
std::unique_ptr<XcsXmlDOMDocument> loadCase(const std::filesystem::path& folder, const Case& c)
{
    const std::filesystem::path file = folder / "in.xml";
    writeFile(file, std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + c.xml);
    std::unique_ptr<XcsXmlDOMDocument> document(XmlDocumentFactory::createDocument());
    EXPECT_TRUE(document->load(file.string(), false));
    XcsXmlDocument dom = document->getDocument();
    for (const std::string& name : c.emptyTextIn) {
        std::vector<XcsXmlNode> named;
        if (dom.getDocumentElement().getValue() == name)
            named.push_back(dom.getDocumentElement());
        XcsXmlNodeList below = dom.getElementsByTagName(name);
        for (int i = 0; i < below.getLength(); ++i)
            named.push_back(below.item(i));
        for (XcsXmlNode& node : named)
            node.insertBefore(dom.createTextNode(""), node.getFirstChild());
    }
    return document;
}

class EmptyElementsTest : public TempFolder, public ::testing::WithParamInterface<Case> {
protected:
    std::unique_ptr<XcsXmlDOMDocument> load(const Case& c) { return loadCase(root, c); }
};

TEST_P(EmptyElementsTest, takesOutWhatIsEmptyWhenItsNameComes)
{
    std::unique_ptr<XcsXmlDOMDocument> document = load(GetParam());
    removeEmptyElements(*document, GetParam().names);
    EXPECT_EQ(dump(*document), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Documents, EmptyElementsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name;
                             for (const char* c = info.param.what; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

using EmptyElementsEdge = TempFolder;

// What is taken out stays as it was, and what stays in its place: the
// handles of the caller see the same nodes.
TEST_F(EmptyElementsEdge, whatIsTakenOutIsLeftWhole)
{
    const std::filesystem::path file = root / "in.xml";
    writeFile(file, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r><a><b/></a><c>1</c></r>");
    std::unique_ptr<XcsXmlDOMDocument> document(XmlDocumentFactory::createDocument());
    ASSERT_TRUE(document->load(file.string(), false));
    XcsXmlNode a = document->getDocument().getDocumentElement().getFirstChild();
    XcsXmlNode b = a.getFirstChild();
    a.insertBefore(document->getDocument().createTextNode(""), b);
    removeEmptyElements(*document, {"a", "b"});
    EXPECT_TRUE(a.getParentNode().isNull());
    EXPECT_EQ(b.getParentNode(), a) << "not looked at inside what was taken out";
    EXPECT_EQ(dump(*document), "r(c(\"1\"))");
}

TEST_F(EmptyElementsEdge, theDocumentElementAskedForAgainThrows)
{
    const std::filesystem::path file = root / "in.xml";
    writeFile(file, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r/>");
    std::unique_ptr<XcsXmlDOMDocument> document(XmlDocumentFactory::createDocument());
    ASSERT_TRUE(document->load(file.string(), false));
    EXPECT_ANY_THROW(removeEmptyElements(*document, {"r", "r"}));
    EXPECT_TRUE(document->getDocument().getDocumentElement().isNull()) << "taken out the first time";
}

TEST_F(EmptyElementsEdge, aDocumentWithoutElementsHasNothingToTakeOut)
{
    std::unique_ptr<XcsXmlDOMDocument> document(XmlDocumentFactory::createDocument());
    EXPECT_NO_THROW(removeEmptyElements(*document, {"r"}));
}

}  // namespace

namespace {

// Where each element hangs: the place of its parent among elements, -1 below the document, -2 loose.
std::vector<int> hangingOf(const std::vector<XcsXmlNode>& elements)
{
    std::vector<int> places;
    for (const XcsXmlNode& element : elements) {
        const XcsXmlNode parent = element.getParentNode();
        int place = parent.isNull() ? -2 : parent.getNodeType() == XcsXmlNode::DOCUMENT_NODE ? -1 : -3;
        for (std::size_t i = 0; i < elements.size() && place == -3; ++i)
            place = elements[i] == parent ? static_cast<int>(i) : -3;
        places.push_back(place);
    }
    return places;
}

void elementsBelow(const XcsXmlNode& node, std::vector<XcsXmlNode>& out)
{
    out.push_back(node);
    for (XcsXmlNode child = node.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        if (child.getNodeType() == XcsXmlNode::ELEMENT_NODE)
            elementsBelow(child, out);
    }
}

// Name after name through the handles: each name goes over the elements of the document as it
// was, skipping those inside one taken out below the document element, and takes out those with
// no first child of a value.
void nameByName(const std::vector<XcsXmlNode>& elements, const std::vector<std::string>& names)
{
    for (const std::string& name : names) {
        for (const XcsXmlNode& element : elements) {
            if (element.getValue() != name)
                continue;
            XcsXmlNode up = element;
            while (up.getParentNode().getNodeType() == XcsXmlNode::ELEMENT_NODE)
                up = up.getParentNode();
            if (up != elements.front())
                continue;
            const XcsXmlNode first = element.getFirstChild();
            if (first.isNull() || first.getValue().empty())
                element.getParentNode().removeChild(element);
        }
    }
}

}  // namespace

namespace {

// Documents of nested names, empty texts, texts of spaces, comments and CDATA.
const Case kRunDocuments[] = {
    {"", "<r><a/><b>x</b><a></a><c/></r>", {}, {}, ""},
    {"", "<r><a><b/></a><a><b>1</b></a><c><a/></c></r>", {}, {}, ""},
    {"", "<r><a><b/><b/></a><b/></r>", {"a"}, {}, ""},
    {"", "<r><a><a/></a><a><a>x</a></a></r>", {}, {}, ""},
    {"", "<r><a><b/><c/></a><c><b/>t</c><b><a/><!--n--></b></r>", {}, {}, ""},
    {"", "<r><a><b><c/></b> <c/></a><c><![CDATA[]]></c></r>", {}, {}, ""},
    {"", "<r><c><a><b/></a><b/><a/></c><a><c><b></b></c></a></r>", {"c"}, {}, ""},
    {"", "<r><b/><a><r/></a></r>", {"r"}, {}, ""},
    {"", "<r/>", {}, {}, ""},
    {"", "<r><a><b><a/></b><b/></a><c><c/><a/></c></r>", {"b"}, {}, ""},
    {"", "<r><a><a/><b/></a><b><b><a/></b></b></r>", {"a", "b"}, {}, ""},
};

// Every run of names of r, a, b and c up to the length.
std::vector<std::vector<std::string>> runsUpTo(std::size_t length)
{
    const std::vector<std::string> alphabet{"r", "a", "b", "c"};
    std::vector<std::vector<std::string>> runs{{}};
    for (std::size_t from = 0; runs.back().size() < length;) {
        const std::size_t to = runs.size();
        for (std::size_t i = from; i < to; ++i) {
            for (const std::string& name : alphabet) {
                runs.push_back(runs[i]);
                runs.back().push_back(name);
            }
        }
        from = to;
    }
    return runs;
}

// A document of its own holding what the original holds: reading the file again for every run
// would take most of the time.
std::unique_ptr<XcsXmlDOMDocument> copyOf(XcsXmlDOMDocument& original)
{
    std::unique_ptr<XcsXmlDOMDocument> copy(XmlDocumentFactory::createDocument());
    copy->holdCopyOf(original.getDocument().getDocumentElement());
    EXPECT_EQ(dump(*copy), dump(original));
    return copy;
}

std::string runText(const std::vector<std::string>& names)
{
    std::string run;
    for (const std::string& name : names)
        run += name + " ";
    return run;
}

// Two copies of a document, each with its elements in document order: ours for the removal
// tested, theirs for its reference.
struct Copies {
    std::unique_ptr<XcsXmlDOMDocument> ours;
    std::unique_ptr<XcsXmlDOMDocument> theirs;
    std::vector<XcsXmlNode> ourElements;
    std::vector<XcsXmlNode> theirElements;
};

Copies copiesOf(XcsXmlDOMDocument& original)
{
    Copies copies{copyOf(original), copyOf(original), {}, {}};
    elementsBelow(copies.ours->getDocument().getDocumentElement(), copies.ourElements);
    elementsBelow(copies.theirs->getDocument().getDocumentElement(), copies.theirElements);
    return copies;
}

// Runs our removal and the reference's, each on its own copy, and expects the same refusal, the
// same tree and the same places of every element that was there; says whether the reference threw.
template <class Ours, class Theirs>
bool expectAlike(Ours runOurs, Theirs runTheirs, const Copies& copies)
{
    const auto threw = [](auto& run) {
        try {
            run();
        } catch (...) {
            return true;
        }
        return false;
    };
    const bool oursThrew = threw(runOurs);
    const bool theirsThrew = threw(runTheirs);
    EXPECT_EQ(oursThrew, theirsThrew);
    EXPECT_EQ(dump(*copies.ours), dump(*copies.theirs));
    EXPECT_EQ(hangingOf(copies.ourElements), hangingOf(copies.theirElements));
    return theirsThrew;
}

}  // namespace

// Every run of up to four names over documents of nested names, empty texts, texts of spaces,
// comments and CDATA: the same tree, the same places of what was taken out, and the same refusal,
// as taking the names out one after the other.
TEST_F(EmptyElementsEdge, everyRunOfNamesIsTakingThemOutOneAfterTheOther)
{
    int threw = 0;
    for (const Case& c : kRunDocuments) {
        const std::unique_ptr<XcsXmlDOMDocument> original = loadCase(root, c);
        for (const std::vector<std::string>& names : runsUpTo(4)) {
            SCOPED_TRACE(std::string(c.xml) + " / " + runText(names));
            const Copies copies = copiesOf(*original);
            threw += expectAlike([&] { removeEmptyElements(*copies.ours, names); },
                                 [&] { nameByName(copies.theirElements, names); }, copies) ? 1 : 0;
        }
    }
    EXPECT_GT(threw, 0) << "the document element asked for again is among the runs";
}

// Over a table made before elements were taken out, with those marked: the same tree, the same
// places of what was taken out and the same refusal as over the document as it is then.
TEST_F(EmptyElementsEdge, aTableMadeBeforeElementsWereTakenOutMarksThem)
{
    int threw = 0;
    for (const Case& c : kRunDocuments) {
        const std::unique_ptr<XcsXmlDOMDocument> original = loadCase(root, c);
        for (const char* taking : {"a", "b", "c", "r"}) {
            for (const std::vector<std::string>& names : runsUpTo(3)) {
                SCOPED_TRACE(std::string(c.xml) + " / " + taking + " / " + runText(names));
                const Copies copies = copiesOf(*original);
                const XcsXmlElementTable table(copies.ours->getDocument().getDocumentElement());
                ASSERT_EQ(table.size(), copies.ourElements.size());
                std::vector<bool> taken(table.size(), false);
                for (std::size_t i = 0; i < copies.theirElements.size(); ++i) {
                    const XcsXmlNode& element = copies.theirElements[i];
                    if (element.getValue() != taking)
                        continue;
                    table.takeOut(i);
                    taken[i] = true;
                    element.getParentNode().removeChild(element);
                }
                threw += expectAlike([&] { removeEmptyElements(table, taken, names); },
                                     [&] { removeEmptyElements(*copies.theirs, names); }, copies) ? 1 : 0;
            }
        }
    }
    EXPECT_GT(threw, 0);
}
