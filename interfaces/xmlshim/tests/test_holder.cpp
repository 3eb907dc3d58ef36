/*
 * Exercises the holder of an XML document: reading and setting text by element name, replacing or
 * copying its document, and saving and loading it. The fixture builds one small report document
 * for each test, with the same element names under two parents. Much of the file is about
 * ownership: nodes keep their document alive after a holder lets go of it, and holders may share a
 * document or have one each. Tests therefore compare nodes and documents for identity, or change
 * one side and look at the other.
 */
#include <gtest/gtest.h>

#include "interfaces/xmlshim/xcsxmlexception.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "testsupport.h"

using namespace xmlshimtest;

namespace {

// <報告書データ><基礎情報><発注者>国</発注者></基礎情報>
//   <報告書ファイル情報><報告書名>一</報告書名><キーワード>A</キーワード><キーワード>B</キーワード><備考/></報告書ファイル情報>
//   <報告書ファイル情報><報告書名>二</報告書名><キーワード>C</キーワード></報告書ファイル情報></報告書データ>
class XmlHolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        holder = newHolder();
        XcsXmlDocument doc = holder->createDocument("報告書データ");
        XcsXmlNode root = doc.getDocumentElement();
        add(add(root, "基礎情報"), "発注者", "国");
        XcsXmlNode first = add(root, "報告書ファイル情報");
        add(first, "報告書名", "一");
        add(first, "キーワード", "A");
        add(first, "キーワード", "B");
        add(first, "備考");
        XcsXmlNode second = add(root, "報告書ファイル情報");
        add(second, "報告書名", "二");
        add(second, "キーワード", "C");
    }

    // Appends an element to the parent and returns it, so calls can be nested to build a path. The
    // new nodes come from the holder's current document, so the parent must belong to that
    // document.
    XcsXmlNode add(XcsXmlNode parent, const std::string& name, const std::string& text = std::string())
    {
        XcsXmlDocument doc = holder->getDocument();
        XcsXmlNode element = parent.appendChild(doc.createElement(name));
        // An element without text gets no child at all, not an empty text node; the tests on 備考
        // start from that state.
        if (!text.empty())
            element.appendChild(doc.createTextNode(text));
        return element;
    }

    // Starts from an empty list because getXmlData appends to the list it is given.
    std::list<std::string> texts(const std::string& name)
    {
        std::list<std::string> values;
        holder->getXmlData(name, values);
        return values;
    }

    // For an element, getValue gives the tag name, so this shows the order of the children; a text
    // child would show up as its text.
    std::vector<std::string> childNames(const XcsXmlNode& parent)
    {
        std::vector<std::string> names;
        for (XcsXmlNode c = parent.getFirstChild(); !c.isNull(); c = c.getNextSibling())
            names.push_back(c.getValue());
        return names;
    }

    // Tests reset this to drop the holder's share of the document and see what the remaining nodes
    // keep alive.
    Holder holder;
};

} // namespace

TEST_F(XmlHolderTest, getXmlDataReadsTheFirstElementOfTheName)
{
    EXPECT_EQ(holder->getXmlData("報告書名"), "一");
    EXPECT_EQ(holder->getXmlData("発注者"), "国");
    EXPECT_EQ(holder->getXmlData("備考"), "");      // no text
    EXPECT_EQ(holder->getXmlData("基礎情報"), "");  // element content
    EXPECT_EQ(holder->getXmlData("ない"), "");

    // The values found go behind what the list already holds, and the result counts only those
    // found: 3, while the list ends with four entries.
    std::list<std::string> values{"先"};
    EXPECT_EQ(holder->getXmlData("キーワード", values), 3);
    EXPECT_EQ(values, (std::list<std::string>{"先", "A", "B", "C"}));
    EXPECT_EQ(newHolder()->getXmlData("報告書名"), "");
}

// The last argument chooses between the first element of the name (true) and all of them (false),
// whichever parents they have.
TEST_F(XmlHolderTest, setXmlDataSetsTheFirstOrEveryElement)
{
    EXPECT_TRUE(holder->setXmlData("報告書名", "壱", true));
    EXPECT_EQ(texts("報告書名"), (std::list<std::string>{"壱", "二"}));
    EXPECT_TRUE(holder->setXmlData("報告書名", "同", false));
    EXPECT_EQ(texts("報告書名"), (std::list<std::string>{"同", "同"}));

    EXPECT_TRUE(holder->setXmlData("備考", "記入", true)); // an element without text gets one
    EXPECT_EQ(holder->getXmlData("備考"), "記入");
    // An empty value removes the text node, so the element is again as if it never had text.
    EXPECT_TRUE(holder->setXmlData("備考", "", true));
    XcsXmlNode note = holder->getDocument().getElementsByTagName("備考").item(0);
    EXPECT_TRUE(note.getFirstChild().isNull());

    // A name that does not occur gives false, and no element is created for it.
    EXPECT_FALSE(holder->setXmlData("ない", "x", true));
    EXPECT_TRUE(holder->getDocument().getElementsByTagName("ない").item(0).isNull());
}

TEST_F(XmlHolderTest, setXmlDataOnAGroupKeepsItsChildren)
{
    EXPECT_TRUE(holder->setXmlData("基礎情報", "文字", true));
    XcsXmlNode group = holder->getDocument().getElementsByTagName("基礎情報").item(0);
    // The text goes in front of the child elements, where getXmlData can find it as the first
    // content.
    EXPECT_EQ(group.getFirstChild().getValue(), "文字");
    EXPECT_EQ(group.getLastChild().getValue(), "発注者");
}

// The list form works on the run of same-named elements under the first match's parent. Three
// values for two elements make the run grow by one, still between 報告書名 and 備考, and an empty string
// keeps its element.
TEST_F(XmlHolderTest, setXmlDataListReplacesTheRunInPlace)
{
    ASSERT_TRUE(holder->setXmlData("キーワード", std::list<std::string>{"X", "", "Z"}));
    XcsXmlNode first = holder->getDocument().getElementsByTagName("報告書ファイル情報").item(0);
    EXPECT_EQ(childNames(first), (std::vector<std::string>{"報告書名", "キーワード", "キーワード", "キーワード", "備考"}));
    EXPECT_EQ(texts("キーワード"), (std::list<std::string>{"X", "", "Z", "C"})); // the other parent's run stays

    // An empty list removes the run and counts as success; a name without any element to mark the
    // place gives false.
    ASSERT_TRUE(holder->setXmlData("キーワード", std::list<std::string>{}));
    EXPECT_EQ(childNames(first), (std::vector<std::string>{"報告書名", "備考"}));
    EXPECT_FALSE(holder->setXmlData("ない", std::list<std::string>{"a"}));
}

TEST_F(XmlHolderTest, createDocumentReplacesTheContent)
{
    XcsXmlNode old = holder->getDocument().getDocumentElement();
    XcsXmlDocument doc = holder->createDocument("TALVERN");
    EXPECT_EQ(doc, holder->getDocument());
    EXPECT_EQ(doc.getDocumentElement().getValue(), "TALVERN");
    EXPECT_TRUE(doc.getDocumentElement().getFirstChild().isNull());
    EXPECT_EQ(holder->getXmlData("報告書名"), "");
    EXPECT_EQ(old.getFirstChild().getValue(), "基礎情報"); // still alive
    // A name may not begin with a digit in XML. The failed call must leave the current document in
    // place, as the next check shows.
    EXPECT_THROW(holder->createDocument("1x"), XcsXmlException);
    EXPECT_EQ(holder->getDocument().getDocumentElement().getValue(), "TALVERN");
}

// Without a document, setXmlData answers false while setStyleSheet throws, so callers meet two
// kinds of failure.
TEST_F(XmlHolderTest, newHolderIsEmpty)
{
    Holder empty = newHolder();
    EXPECT_TRUE(empty->getDocument().isNull());
    EXPECT_EQ(empty->getPath(), "");
    EXPECT_FALSE(empty->setXmlData("a", "b", true));
    EXPECT_THROW(empty->setStyleSheet("a.xsl"), XcsXmlException);
}

TEST_F(XmlHolderTest, assignmentCopiesTheDocumentApart)
{
    Holder other = newHolder();
    other->createDocument("古い");
    // Holds on to the document that the assignment replaces, to show that it is let go and not
    // overwritten.
    XcsXmlNode kept = other->getDocument().getDocumentElement();
    other->setCharCode(XcsXmlDOMDocument::CHARCODE_UTF16);
    *other = *holder;
    EXPECT_EQ(other->getXmlData("報告書名"), "一");
    other->setXmlData("報告書名", "変更", true);
    EXPECT_EQ(holder->getXmlData("報告書名"), "一");
    EXPECT_EQ(kept.getValue(), "古い");
    EXPECT_NE(other->getDocument(), holder->getDocument());

    *other = *other;
    // Assigning a holder to itself must not lose its document: the changed value is still there.
    EXPECT_EQ(other->getXmlData("報告書名"), "変更");

    XmlDOMDocument<> copy(*static_cast<XmlDOMDocument<>*>(holder.get()));
    EXPECT_EQ(copy.getXmlData("発注者"), "国");
    EXPECT_NE(copy.getDocument(), holder->getDocument());
}

TEST_F(XmlHolderTest, assignmentKeepsTheHead)
{
    TempDir dir;
    holder->setDocType("REP04.DTD", false);
    holder->setStyleSheet("REP04.XSL");
    Holder other = newHolder();
    *other = *holder;
    other->save(dir.file("a.xml"), true);
    holder->save(dir.file("b.xml"), true);
    // Comparing whole files covers the document type and the style sheet instruction together with
    // the content.
    EXPECT_EQ(readBytes(dir.file("a.xml")), readBytes(dir.file("b.xml")));
}

// Unlike assignment and holdCopyOf, setDocument shares the document: a change made through the new
// holder is seen through a node obtained from the old one.
TEST_F(XmlHolderTest, setDocumentTakesOverANodesOwner)
{
    XcsXmlNode element = holder->getDocument().getElementsByTagName("発注者").item(0);
    Holder other = newHolder();
    other->setDocument(element.getOwner());
    holder.reset();
    EXPECT_EQ(other->getXmlData("発注者"), "国");
    other->setXmlData("発注者", "県", true);
    EXPECT_EQ(element.getFirstChild().getValue(), "県"); // one document, shared
}

TEST_F(XmlHolderTest, pathFollowsLoadAndSave)
{
    TempDir dir;
    holder->save(dir.file("a.xml"), true);
    EXPECT_EQ(holder->getPath(), dir.file("a.xml"));
    Holder other = newHolder();
    ASSERT_TRUE(other->load(dir.file("a.xml"), false));
    EXPECT_EQ(other->getPath(), dir.file("a.xml"));
    EXPECT_EQ(texts("キーワード"), (std::list<std::string>{"A", "B", "C"}));
}

// While another holder has the document, holdCopyOf must make a real copy, or the change below
// would reach that holder too.
TEST_F(XmlHolderTest, holdCopyOfLeavesADocumentKeptElsewhereAsItIs)
{
    XcsXmlNode root = holder->getDocument().getDocumentElement();
    Holder other = newHolder();
    other->holdCopyOf(root);
    EXPECT_EQ(other->getXmlData("報告書名"), "一");
    other->setXmlData("報告書名", "変更", true);
    EXPECT_EQ(holder->getXmlData("報告書名"), "一");
    EXPECT_NE(other->getDocument(), holder->getDocument());
}

TEST_F(XmlHolderTest, holdCopyOfTakesOverADocumentNoOneElseKeeps)
{
    XcsXmlNode root = holder->getDocument().getDocumentElement();
    // After this only the node keeps the document, and the node passed in does not count as
    // another keeper. The document can then be taken over without copying, which the identity of
    // the root proves.
    holder.reset();
    Holder other = newHolder();
    other->holdCopyOf(root);
    EXPECT_EQ(other->getDocument().getDocumentElement(), root);
    EXPECT_EQ(other->getXmlData("発注者"), "国");
}

// An inner element has to be copied even when no holder is left, since the node still belongs to
// its old document, whose root stays what it was.
TEST_F(XmlHolderTest, holdCopyOfAnInnerElementMakesItTheRoot)
{
    XcsXmlNode inner = holder->getDocument().getElementsByTagName("基礎情報").item(0);
    holder.reset();
    Holder other = newHolder();
    other->holdCopyOf(inner);
    EXPECT_EQ(other->getDocument().getDocumentElement().getValue(), "基礎情報");
    EXPECT_EQ(other->getXmlData("発注者"), "国");
    EXPECT_EQ(inner.getOwner().getDocumentElement().getValue(), "報告書データ");
}

// The document type and the style sheet instruction stand beside the root, not in it. Taking the
// document over would bring them along, so here the root is copied and becomes the first child of
// a new document.
TEST_F(XmlHolderTest, holdCopyOfCopiesTheRootWithoutWhatStandsBesideIt)
{
    holder->setDocType("REP04.DTD", true);
    holder->setStyleSheet("REP04.XSL");
    XcsXmlNode root = holder->getDocument().getDocumentElement();
    holder.reset();
    Holder other = newHolder();
    other->holdCopyOf(root);
    EXPECT_EQ(other->getDocument().getFirstChild(), other->getDocument().getDocumentElement());
    EXPECT_NE(other->getDocument().getDocumentElement(), root);
}

TEST_F(XmlHolderTest, holdCopyOfALoadedDocumentSavesAsANewOne)
{
    TempDir dir;
    writeBytes(dir.file("utf8.xml"), "<?xml version=\"1.0\" encoding=\"UTF-8\"?><r>漢字</r>");
    Holder loaded = newHolder();
    ASSERT_TRUE(loaded->load(dir.file("utf8.xml"), false));
    XcsXmlNode root = loaded->getDocument().getDocumentElement();
    loaded.reset();
    holder->holdCopyOf(root);
    holder->save(dir.file("copy.xml"), true);
    // The source declared UTF-8, yet the copy is saved as Shift_JIS, so the encoding of the loaded
    // file does not travel with its root element.
    EXPECT_EQ(readBytes(dir.file("copy.xml")), "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n" + toCp932("<r>漢字</r>") + "\n");
}
