// Taking empty optional elements out of an image's XML file.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/rules/emptyelements.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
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

class EmptyElementsTest : public TempFolder, public ::testing::WithParamInterface<Case> {
protected:
    std::unique_ptr<XcsXmlDOMDocument> load(const Case& c)
    {
        const std::filesystem::path file = root / "in.xml";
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
};

TEST_P(EmptyElementsTest, takesOutWhatIsEmptyWhenItsNameComes)
{
    std::unique_ptr<XcsXmlDOMDocument> document = load(GetParam());
    EmptyElements empty(*document);
    for (const std::string& name : GetParam().names)
        empty.remove(name);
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
    EmptyElements empty(*document);
    empty.remove("a");
    empty.remove("b");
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
    EmptyElements empty(*document);
    empty.remove("r");
    EXPECT_ANY_THROW(empty.remove("r"));
}

TEST_F(EmptyElementsEdge, aDocumentWithoutElementsHasNothingToTakeOut)
{
    std::unique_ptr<XcsXmlDOMDocument> document(XmlDocumentFactory::createDocument());
    EmptyElements empty(*document);
    EXPECT_NO_THROW(empty.remove("r"));
}

}  // namespace
