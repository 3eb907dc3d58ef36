/*
 * Checks the XML node handles, the element table and the searches by name against small trees with
 * known contents and against one another. The fixture tests build one tree through the handles and
 * try navigation, naming, editing, copying and lifetime on it. The walk tests load short documents
 * and take a plain walk over the handles, or getElementsByTagName, as the expected answer for the
 * table and the quicker searches. The two tests of removal through the table load the same text
 * twice, edit the copies in two ways and compare them by place, since nodes of separate documents
 * are never equal. A table is read once, when it is made, so later edits leave its places
 * unchanged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interfaces/xmlshim/xcsxmlelementwalk.h"
#include "interfaces/xmlshim/xcsxmlexception.h"
#include "interfaces/xmlshim/xcsxmlnamekey.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "testsupport.h"

using namespace xmlshimtest;

namespace {

// <工事 版="1"><名称>橋梁補修</名称><区間><起点>A</起点><終点>B</終点></区間><名称>二つ目</名称></工事>
class XmlNodeTest : public ::testing::Test
{
protected:
    // Builds the tree drawn above through the handles alone, so no parser takes part and there is
    // no whitespace text between the elements. That is why root has exactly three children and
    // siblings can be compared directly.
    void SetUp() override
    {
        holder = newHolder();
        doc = holder->createDocument("工事");
        root = doc.getDocumentElement();
        root.setAttribute("版", "1");
        name1 = root.appendChild(doc.createElement("名称"));
        name1.appendChild(doc.createTextNode("橋梁補修"));
        section = root.appendChild(doc.createElement("区間"));
        // appendChild answers the node it inserted, not the parent, so the chained second call
        // puts the text inside 起点 rather than beside it.
        section.appendChild(doc.createElement("起点")).appendChild(doc.createTextNode("A"));
        section.appendChild(doc.createElement("終点")).appendChild(doc.createTextNode("B"));
        name2 = root.appendChild(doc.createElement("名称"));
        name2.appendChild(doc.createTextNode("二つ目"));
    }

    // GoogleTest makes a new fixture object for each test, so a test may edit, detach or reset
    // these without affecting the next one. The handles stay usable even after holder is reset,
    // which a test below relies on.
    Holder holder;
    XcsXmlDocument doc;
    XcsXmlNode root, name1, section, name2;
};

} // namespace

TEST_F(XmlNodeTest, navigationAnswersNullWhereThereIsNoNode)
{
    // A default-made handle is the null node. Reads on it give neutral answers instead of
    // throwing: type 0, which is no DOM node type as those start at 1, an empty value, further
    // null nodes and empty lists. Callers can therefore chain reads without testing each step.
    XcsXmlNode none;
    EXPECT_TRUE(none.isNull());
    EXPECT_EQ(none.getNodeType(), 0);
    EXPECT_EQ(none.getValue(), "");
    EXPECT_TRUE(none.getFirstChild().isNull());
    EXPECT_TRUE(none.getParentNode().isNull());
    EXPECT_TRUE(none.getOwner().isNull());
    EXPECT_EQ(none.getElementsByTagName("名称").getLength(), 0);

    EXPECT_TRUE(root.getNextSibling().isNull());
    EXPECT_TRUE(root.getPreviousSibling().isNull());
    EXPECT_TRUE(name1.getPreviousSibling().isNull());
    EXPECT_TRUE(name2.getNextSibling().isNull());
    // The first getFirstChild reaches the text 橋梁補修, and a text has no children, so the second
    // step gives the null node.
    EXPECT_TRUE(name1.getFirstChild().getFirstChild().isNull());
    EXPECT_TRUE(doc.getParentNode().isNull());
}

TEST_F(XmlNodeTest, walksTheTreeInBothDirections)
{
    EXPECT_EQ(root.getFirstChild(), name1);
    EXPECT_EQ(root.getLastChild(), name2);
    EXPECT_EQ(name1.getNextSibling(), section);
    EXPECT_EQ(name2.getPreviousSibling(), section);
    EXPECT_EQ(section.getFirstChild().getParentNode(), section);
    EXPECT_EQ(root.getParentNode(), doc);
    EXPECT_EQ(name1.getOwner(), doc);
    // The document answers itself as its owner. The DOM's own getOwnerDocument gives null for a
    // document, so code using these handles needs no special case for it.
    EXPECT_EQ(doc.getOwner(), doc);
    // Equality is about which node a handle stands for, not about its name: both elements are
    // called 名称 and still differ.
    EXPECT_NE(name1, name2);

    XcsXmlNodeList children = root.getChildNodes();
    ASSERT_EQ(children.getLength(), 3);
    EXPECT_EQ(children.item(1), section);
}

TEST_F(XmlNodeTest, valueIsTagNameForElementsTextForTextAndNodeNameOtherwise)
{
    EXPECT_EQ(root.getValue(), "工事");
    EXPECT_EQ(root.getNodeType(), XcsXmlNode::ELEMENT_NODE);
    XcsXmlNode text = name1.getFirstChild();
    EXPECT_EQ(text.getNodeType(), XcsXmlNode::TEXT_NODE);
    EXPECT_EQ(text.getValue(), "橋梁補修");
    EXPECT_EQ(doc.getValue(), "#document");

    // Setting the value through one handle must show through another handle fetched afresh, so a
    // handle refers to the node in the tree and holds no copy of its text.
    text.setValue("床版補修");
    EXPECT_EQ(name1.getFirstChild().getValue(), "床版補修");
    // An element's value is its tag name, which cannot be assigned, so the call throws instead of
    // renaming the element or replacing its content.
    EXPECT_THROW(root.setValue("x"), XcsXmlException);
}

TEST_F(XmlNodeTest, onlyAnElementIsNamedAndByItsWholeName)
{
    XcsXmlNode report = root.appendChild(doc.createElement("Report"));
    // This element holds a text equal to its own tag name. The row using its first child proves
    // that the node type is tested and not just the characters.
    XcsXmlNode same = root.appendChild(doc.createElement("名称"));
    same.appendChild(doc.createTextNode("名称"));
    // One row for each question to isElementNamed: the node, the name asked for, whether letter
    // case is ignored, and the expected answer. The rows cover a name that is too short (名), one
    // that is too long (名称名) and one differing in case only, because a comparison of prefixes
    // would pass for the first two.
    struct Case {
        XcsXmlNode node;
        const char* name;
        bool caseBlind;
        bool named;
    } cases[] = {
        {root, "工事", false, true},
        {name1, "名称", true, true},
        {name1, "名", true, false},
        {name1, "名称名", true, false},
        {section, "名称", true, false},
        {report, "Report", false, true},
        {report, "REPORT", false, false},
        {report, "rEPORT", true, true},
        {report, "Repor", true, false},
        // A text of the same characters is no element.
        {same.getFirstChild(), "名称", true, false},
        {doc, "#document", true, false},
        {XcsXmlNode(), "", true, false},
        {XcsXmlNode(), "名称", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.node.isElementNamed(c.name, c.caseBlind), c.named) << c.node.getValue() << " / " << c.name;
        // For an element and a case-sensitive question, the answer must agree with comparing
        // getValue with the name. This lets callers replace one form with the other. Rows that
        // ignore case are left out, as REPORT would differ from Report here.
        if (c.node.getNodeType() == XcsXmlNode::ELEMENT_NODE && !c.caseBlind) {
            EXPECT_EQ(c.named, c.node.getValue() == c.name) << c.name;
        }
    }
    // A name that is no UTF-8 names nothing and is no error.
    EXPECT_FALSE(name1.isElementNamed("\xff", true));
}

TEST_F(XmlNodeTest, attributesReadEmptyWhenAbsent)
{
    EXPECT_TRUE(root.hasAttribute("版"));
    EXPECT_EQ(root.getAttribute("版"), "1");
    EXPECT_FALSE(root.hasAttribute("DTD_version"));
    EXPECT_EQ(root.getAttribute("DTD_version"), "");
    root.setAttribute("版", "2");
    EXPECT_EQ(root.getAttribute("版"), "2");
    root.removeAttribute("版");
    EXPECT_FALSE(root.hasAttribute("版"));
    // Reading an attribute of a text node gives the empty string, just like an absent attribute on
    // an element, while writing one throws. An empty answer therefore does not tell the cases
    // apart; hasAttribute does so for elements.
    EXPECT_EQ(name1.getFirstChild().getAttribute("版"), "");
    EXPECT_THROW(name1.getFirstChild().setAttribute("a", "b"), XcsXmlException);
}

TEST_F(XmlNodeTest, insertBeforeWithNullReferenceAppendsAndAnswersTheInsertedNode)
{
    // A null reference node means the end of the children, as in the DOM, so this is the same as
    // appendChild.
    XcsXmlNode added = root.insertBefore(doc.createElement("末尾"), XcsXmlNode());
    EXPECT_EQ(added, root.getLastChild());
    EXPECT_EQ(added.getValue(), "末尾");

    XcsXmlNode head = root.insertBefore(doc.createElement("先頭"), name1);
    EXPECT_EQ(root.getFirstChild(), head);
    EXPECT_EQ(head.getNextSibling(), name1);

    XcsXmlNode appended = section.appendChild(doc.createElement("距離"));
    EXPECT_EQ(section.getLastChild(), appended);
}

TEST_F(XmlNodeTest, removeChildTakesEffectAtOnceAndTheNodeStaysUsable)
{
    XcsXmlNode removed = root.removeChild(section);
    // removeChild answers the very node that was passed in. The node is only detached: it loses
    // its parent but keeps its subtree, and it can be appended again, which puts section last,
    // after name2.
    EXPECT_EQ(removed, section);
    EXPECT_EQ(name1.getNextSibling(), name2);
    EXPECT_TRUE(section.getParentNode().isNull());
    EXPECT_EQ(section.getFirstChild().getValue(), "起点");
    root.appendChild(section);
    EXPECT_EQ(root.getLastChild(), section);
    // The element belongs to the same document but is not a child of root, so there is nothing to
    // remove and the call throws.
    EXPECT_THROW(root.removeChild(doc.createElement("他人")), XcsXmlException);
}

TEST_F(XmlNodeTest, elementsByTagNameAreDescendantsInDocumentOrderByExactName)
{
    XcsXmlNodeList names = root.getElementsByTagName("名称");
    ASSERT_EQ(names.getLength(), 2);
    EXPECT_EQ(names.item(0), name1);
    EXPECT_EQ(names.item(1), name2);
    // Places outside the list, past the end or negative, give the null node. The test for the last
    // element further down relies on this when it asks an empty list for item(-1).
    EXPECT_TRUE(names.item(2).isNull());
    EXPECT_TRUE(names.item(-1).isNull());

    EXPECT_EQ(section.getElementsByTagName("名称").getLength(), 0);
    EXPECT_EQ(root.getElementsByTagName("工事").getLength(), 0); // not the node itself
    EXPECT_EQ(doc.getElementsByTagName("工事").getLength(), 1);
    // The star is taken as a literal name. In the DOM the same call would answer all descendants,
    // so code moved over from there must not expect a wildcard.
    EXPECT_EQ(root.getElementsByTagName("*").getLength(), 0);
    EXPECT_EQ(root.getElementsByTagName("起").getLength(), 0);
    EXPECT_EQ(doc.getElementsByTagName("終点").item(0).getFirstChild().getValue(), "B");
}

TEST_F(XmlNodeTest, elementsByTagNameMatchNeitherLongerNamesNorTheEmptyName)
{
    // Together with the prefix 起 tried above, these rule out a match on the common beginning: 名称二
    // begins with 名称 and 起点A begins with 起点, yet neither finds anything.
    EXPECT_EQ(root.getElementsByTagName("名称二").getLength(), 0);
    EXPECT_EQ(root.getElementsByTagName("起点A").getLength(), 0);
    EXPECT_EQ(root.getElementsByTagName("").getLength(), 0);
    // The byte 0xFF never occurs in UTF-8. A search by such a name throws, whereas isElementNamed
    // simply answers false for it.
    EXPECT_THROW(root.getElementsByTagName("\xff"), XcsXmlException);
}

TEST_F(XmlNodeTest, tagNameListIsASnapshotThatRemovalsDoNotShift)
{
    XcsXmlNodeList names = doc.getElementsByTagName("名称");
    // A live DOM list would shrink to one entry here and item(1) would become null. The list must
    // still hold two, so a loop that removes what it finds can count upwards without skipping
    // elements.
    root.removeChild(names.item(0));
    ASSERT_EQ(names.getLength(), 2);
    EXPECT_EQ(names.item(1), name2);
    EXPECT_EQ(doc.getElementsByTagName("名称").getLength(), 1);
}

TEST_F(XmlNodeTest, nodesKeepTheirDocumentAliveAfterTheHolderIsDeleted)
{
    // From the next lines on this is the only handle left: the holder is gone and the fixture's
    // own handles are overwritten with null ones. Reading, getting the owner and even adding a new
    // element must still work from it.
    XcsXmlNode kept = section;
    holder.reset();
    doc = XcsXmlDocument();
    root = name1 = name2 = section = XcsXmlNode();
    EXPECT_EQ(kept.getFirstChild().getFirstChild().getValue(), "A");
    XcsXmlDocument owner = kept.getOwner();
    EXPECT_EQ(owner.getDocumentElement().getValue(), "工事");
    kept.appendChild(owner.createElement("追加"));
    EXPECT_EQ(kept.getLastChild().getValue(), "追加");
}

TEST_F(XmlNodeTest, nodesOfAnotherDocumentMustBeImported)
{
    Holder other = newHolder();
    XcsXmlDocument target = other->createDocument("受入");
    // A document accepts only its own nodes. The refusal must also leave section where it was,
    // which the check of its parent further down confirms.
    EXPECT_THROW(target.getDocumentElement().appendChild(section), XcsXmlException);

    // With true the whole subtree is copied, so the text B under 終点 arrives too; with false only
    // the element itself is. Either way the copy belongs to target but hangs nowhere until it is
    // appended.
    XcsXmlNode copy = target.importNode(section, true);
    EXPECT_TRUE(copy.getParentNode().isNull()); // not yet placed
    target.getDocumentElement().appendChild(copy);
    EXPECT_EQ(copy.getOwner(), target);
    EXPECT_EQ(copy.getLastChild().getFirstChild().getValue(), "B");
    EXPECT_EQ(section.getParentNode(), root); // the source is untouched

    XcsXmlNode shallow = target.importNode(section, false);
    EXPECT_TRUE(shallow.getFirstChild().isNull());
    // There is nothing to copy from a null node, and this throws instead of answering another null
    // node.
    EXPECT_THROW(target.importNode(XcsXmlNode(), true), XcsXmlException);
}

TEST_F(XmlNodeTest, cloneNodeCopiesWithinTheDocument)
{
    XcsXmlNode deep = section.cloneNode(true);
    XcsXmlNode shallow = section.cloneNode(false);
    EXPECT_TRUE(deep.getParentNode().isNull());
    EXPECT_EQ(deep.getOwner(), doc);
    EXPECT_EQ(deep.getElementsByTagName("終点").getLength(), 1);
    EXPECT_TRUE(shallow.getFirstChild().isNull());
    // Changing the copy's text to Z must leave the A in the source alone, which shows that the
    // deep clone shares no text nodes with it.
    deep.getFirstChild().getFirstChild().setValue("Z");
    EXPECT_EQ(section.getFirstChild().getFirstChild().getValue(), "A");
}

TEST_F(XmlNodeTest, mutatingANullNodeThrows)
{
    XcsXmlNode none;
    // Reads on a null node are harmless, but edits throw, whether the null node is the receiver or
    // the argument. An edit that did nothing would otherwise pass unnoticed.
    EXPECT_THROW(none.appendChild(doc.createElement("a")), XcsXmlException);
    EXPECT_THROW(root.appendChild(none), XcsXmlException);
    EXPECT_THROW(none.setAttribute("a", "b"), XcsXmlException);
    EXPECT_THROW(XcsXmlDocument().createElement("a"), XcsXmlException);
}

TEST_F(XmlNodeTest, badNamesAndTextAreRefusedWithAMessage)
{
    EXPECT_THROW(doc.createElement("1番"), XcsXmlException);
    EXPECT_THROW(doc.createElement("a b"), XcsXmlException);
    EXPECT_THROW(doc.createTextNode(std::string("\x82\xa0", 2)), XcsXmlException); // Shift-JIS bytes
    // The explicit length 3 keeps the NUL and the b in the string; built from the literal alone it
    // would end after the a. NUL is not allowed in XML text, so the whole string must be refused
    // rather than cut short.
    EXPECT_THROW(doc.createTextNode(std::string("a\0b", 3)), XcsXmlException);
    // That the call throws is asserted above. This block looks only at the message, which must
    // quote the refused name so that a log shows which one it was.
    try {
        doc.createElement("a b");
    } catch (const XcsXmlException& error) {
        EXPECT_NE(std::string(error.what()).find("a b"), std::string::npos);
    }
}

TEST_F(XmlNodeTest, targetExposesTheXercesNode)
{
    EXPECT_NE(root.getTarget(), nullptr);
    EXPECT_EQ(XcsXmlNode().getTarget(), nullptr);
}

// A shared key is a shared name, whatever made the elements; nothing has the key of a null node.
TEST(XmlNameKey, elementsWithOneKeyHaveOneName)
{
    Holder holder = newHolder();
    XcsXmlDocument doc = holder->createDocument("写真情報");
    XcsXmlNode root = doc.getDocumentElement();
    // Two names come twice, so elements made by separate calls with equal names are compared as
    // well as elements with different ones.
    for (const char* name : {"写真ファイル名", "メディア番号", "写真ファイル名", "撮影情報", "メディア番号"})
        root.appendChild(doc.createElement(name));
    Holder other = newHolder();
    XcsXmlDocument otherDoc = other->createDocument("別");
    // The imported element got its name in another document, which is a second way for an element
    // to come into this tree.
    root.appendChild(doc.importNode(otherDoc.getDocumentElement(), true));
    std::vector<XcsXmlNode> nodes{root};
    for (XcsXmlNode child = root.getFirstChild(); !child.isNull(); child = child.getNextSibling())
        nodes.push_back(child);
    for (const XcsXmlNode& a : nodes) {
        SCOPED_TRACE(a.getValue());
        EXPECT_NE(xcsXmlNameKey(a), nullptr);
        for (const XcsXmlNode& b : nodes) {
            // The claim runs one way only: equal keys mean equal names. Equal names with different
            // keys would pass, so code using the keys may take a match as proof but must not read
            // a mismatch as a different name.
            if (xcsXmlNameKey(a) == xcsXmlNameKey(b)) {
                EXPECT_EQ(a.getValue(), b.getValue()) << b.getValue();
            }
        }
    }
    EXPECT_EQ(xcsXmlNameKey(XcsXmlNode()), nullptr);
}

namespace {

// Documents of the shapes the walks meet: texts, comments, instructions and CDATA between
// elements, names repeated at several depths, elements of other documents' names.
const char* const kWalkedDocuments[] = {
    "<r/>",
    "<r>text</r>",
    "<工事><名称>橋梁</名称><区間><起点>A</起点><名称/><終点><名称>x</名称></終点></区間><名称>二</名称></工事>",
    "<r>a<b>c</b>d<!-- 注 --><?do it?><![CDATA[<x>]]><e><f><g/></f>t<f/></e><b/></r>",
    "<r><a><a><a/></a></a><a/><b><a>1</a></b></r>",
    "<r><b><a><b/></a></b><a><b><a/></b></a><c><b/><a/></c></r>",
};

// Runs of names the walks for several names are asked: repeated, missing, nested, none.
const std::vector<std::vector<std::string>> kNamings{
        {"名称", "a", "r", "f", "名称", "g", "none", "b"},
        {"b", "a", "名称", "区間", "e", "g", "f"},
        {"区間", "起点", "終点", "名称"},
        {"a", "a"},
        {},
};

// The elements below and with node as a walk over the handles finds them, with the place of each parent.
void elementsOf(const XcsXmlNode& node, std::size_t parent, std::vector<std::pair<XcsXmlNode, std::size_t>>& out)
{
    // The place is taken before the element is added, so it is the element's own index and can be
    // handed to its children as their parent. In the third document 工事 is 0, 名称 1, 区間 2 and 起点 3,
    // and the parents of places 0 to 3 are 0, 0, 0 and 2. The top is its own parent because the
    // caller passes 0.
    const std::size_t self = out.size();
    out.emplace_back(node, parent);
    for (XcsXmlNode child = node.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        // Texts, comments, instructions and CDATA sections take no place, so the numbering counts
        // elements alone.
        if (child.getNodeType() == XcsXmlNode::ELEMENT_NODE)
            elementsOf(child, self, out);
    }
}

// Each walked document loaded afresh for each naming, and searched from the document, from its
// element and from that element's first child.
template <typename Search>
void searchEachWalkedDocument(TempDir& dir, const Search& search)
{
    for (const char* xml : kWalkedDocuments) {
        for (const std::vector<std::string>& names : kNamings) {
            // Loading happens inside the innermost loop because a search may take elements out of
            // the tree, and the next round must start from a complete one.
            for (int from = 0; from < 3; ++from) {
                SCOPED_TRACE(std::string(xml) + " from " + std::to_string(from));
                Holder holder = loadShiftJis(dir, "walk.xml",
                                             std::string("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>") + xml);
                // Starting from the first child also yields odd starting points: the null node for
                // an empty r and a text node for the second document. The searches have to agree
                // on those too.
                const XcsXmlNode root = from == 0   ? XcsXmlNode(holder->getDocument())
                                        : from == 1 ? holder->getDocument().getDocumentElement()
                                                    : holder->getDocument().getDocumentElement().getFirstChild();
                search(root, names);
            }
        }
    }
}

} // namespace

// Each element in document order, its parent's place, the end of its descendants' run and its
// name key, as a walk over the handles tells them.
TEST(XmlElementWalk, placesAreThoseOfAWalkOverTheNodes)
{
    TempDir dir;
    for (const char* xml : kWalkedDocuments) {
        SCOPED_TRACE(xml);
        Holder holder = loadShiftJis(dir, "walk.xml", std::string("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>") + xml);
        for (const XcsXmlNode& top : {holder->getDocument().getDocumentElement(),
                                      holder->getDocument().getDocumentElement().getFirstChild()}) {
            std::vector<std::pair<XcsXmlNode, std::size_t>> expected;
            // The first child may be null or a text. The table must then be empty, and so the
            // expected list stays empty.
            if (top.getNodeType() == XcsXmlNode::ELEMENT_NODE)
                elementsOf(top, 0, expected);
            const XcsXmlElementTable table(top);
            ASSERT_EQ(table.size(), expected.size());
            for (std::size_t i = 0; i < table.size(); ++i) {
                EXPECT_EQ(table.node(i), expected[i].first) << i;
                EXPECT_EQ(table.parent(i), expected[i].second) << i;
                EXPECT_EQ(table.nameKey(i), xcsXmlNameKey(table.node(i))) << i;
                // The run of descendants: exactly those whose chain of parents reaches i.
                for (std::size_t j = i + 1; j < table.size(); ++j) {
                    std::size_t up = j;
                    // Parents come before their children, so climbing from j always goes down in
                    // place and stops at i or before it. In the third document with i = 2, place 6
                    // climbs 6, 5, 2 and lies inside the run, which ends at 7; place 7 climbs
                    // straight to 0 and lies outside.
                    while (up > i)
                        up = table.parent(up);
                    EXPECT_EQ(up == i, j < table.end(i)) << i << " " << j;
                }
                EXPECT_LE(table.end(i), table.size());
            }
        }
    }
    // A table is built from an element only. A null node, a text and even the document itself give
    // an empty table, so a caller holding a document has to pass its document element.
    EXPECT_EQ(XcsXmlElementTable(XcsXmlNode()).size(), 0u);
    Holder holder = newHolder();
    XcsXmlDocument doc = holder->createDocument("r");
    EXPECT_EQ(XcsXmlElementTable(doc.createTextNode("t")).size(), 0u);
    EXPECT_EQ(XcsXmlElementTable(doc).size(), 0u);
}

// The places outlive the holder's document and stay those of the walk as the tree changes.
TEST(XmlElementWalk, placesStayWhenTheTreeChanges)
{
    Holder holder = newHolder();
    XcsXmlDocument doc = holder->createDocument("r");
    XcsXmlNode a = doc.getDocumentElement().appendChild(doc.createElement("a"));
    a.appendChild(doc.createElement("b"));
    const XcsXmlElementTable table(doc.getDocumentElement());
    doc.getDocumentElement().removeChild(a);
    // The holder now has another document, yet the table goes on answering nodes of the first one.
    // Its nodes also reflect the removal: a has no parent any more, while b still hangs below a.
    holder->createDocument("other");
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table.node(1).getValue(), "a");
    EXPECT_TRUE(table.node(1).getParentNode().isNull());
    EXPECT_EQ(table.node(2).getParentNode(), table.node(1));
    EXPECT_EQ(table.node(0).getOwner().getDocumentElement(), table.node(0));
    for (std::size_t i = 0; i < table.size(); ++i)
        EXPECT_EQ(table.nameKey(i), xcsXmlNameKey(table.node(i))) << i;
}

// For each name, the elements getElementsByTagName finds, in its order, when the searches run name
// after name and each takes out what it found, and the first of them alone; a name it cannot look
// up is refused as it refuses it.
TEST(XmlElementWalk, elementsByNamesAreThoseOfEachSearchInTurn)
{
    TempDir dir;
    searchEachWalkedDocument(dir, [](const XcsXmlNode& root, const std::vector<std::string>& names) {
        // All lists are worked out before anything is removed, and each must already allow for the
        // removals of the names before it. For the last document searched from r with b and then
        // a, the first list has four elements and the second only two, since two of the four a
        // elements lie inside a b that was taken out.
        const std::vector<XcsXmlNodeList> lists = xcsXmlElementsByNames(root, names);
        ASSERT_EQ(lists.size(), names.size());
        for (std::size_t i = 0; i < names.size(); ++i) {
            SCOPED_TRACE(names[i]);
            const XcsXmlNodeList one = root.getElementsByTagName(names[i]);
            EXPECT_EQ(xcsXmlFirstElementNamed(root, names[i]), one.item(0));
            ASSERT_EQ(lists[i].getLength(), one.getLength());
            for (int j = 0; j < one.getLength(); ++j)
                EXPECT_EQ(lists[i].item(j), one.item(j)) << j;
            // Carries out the removals that the next list has assumed. A nested match still has
            // its parent even when that parent was itself just removed, so each item can be taken
            // out in list order.
            for (int j = 0; j < one.getLength(); ++j)
                one.item(j).getParentNode().removeChild(one.item(j));
        }
    });
    Holder holder = loadShiftJis(dir, "walk.xml", "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><r><a/></r>");
    const XcsXmlNode root = holder->getDocument().getDocumentElement();
    // The good name comes first on purpose: the unreadable one must be refused before any result
    // for a is acted on, and the tree must still hold a afterwards.
    EXPECT_THROW(xcsXmlElementsByNames(root, {"a", "\xff"}), XcsXmlException);
    EXPECT_THROW(root.getElementsByTagName("\xff"), XcsXmlException);
    EXPECT_THROW(xcsXmlFirstElementNamed(root, "\xff"), XcsXmlException);
    EXPECT_EQ(root.getFirstChild().getValue(), "a") << "refused before anything is found";
    // With a null root the name is not looked at, so the same bytes that throw above give a null
    // node here, and the search for several names gives one empty list per name.
    EXPECT_TRUE(xcsXmlFirstElementNamed(XcsXmlNode(), "\xff").isNull());
    EXPECT_EQ(xcsXmlElementsByNames(XcsXmlNode(), {"a", "\xff"}).size(), 2u);
}

// The last element and the one at each place are those of getElementsByTagName, whatever the tree
// holds after them; past the last place and below a null root there is none.
TEST(XmlElementWalk, lastAndPlacedElementsAreThoseOfTheSearch)
{
    TempDir dir;
    searchEachWalkedDocument(dir, [](const XcsXmlNode& root, const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            SCOPED_TRACE(name);
            const XcsXmlNodeList all = root.getElementsByTagName(name);
            // When nothing is found the length is 0 and item(-1) gives the null node, which is
            // also what the search for the last element must answer.
            EXPECT_EQ(xcsXmlLastElementNamed(root, name), all.item(all.getLength() - 1));
            // The loop runs one step past the last place, so the null answer beyond the end is
            // compared as well.
            for (int j = 0; j <= all.getLength(); ++j)
                EXPECT_EQ(xcsXmlElementNamedAt(root, name, static_cast<std::size_t>(j)), all.item(j)) << j;
        }
    });
    Holder holder = loadShiftJis(dir, "walk.xml", "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><r><a/></r>");
    const XcsXmlNode root = holder->getDocument().getDocumentElement();
    EXPECT_THROW(xcsXmlLastElementNamed(root, "\xff"), XcsXmlException);
    EXPECT_THROW(xcsXmlElementNamedAt(root, "\xff", 0), XcsXmlException);
    EXPECT_TRUE(xcsXmlLastElementNamed(root, "r").isNull()) << "the root itself is not searched";
    EXPECT_TRUE(xcsXmlLastElementNamed(XcsXmlNode(), "a").isNull());
    EXPECT_TRUE(xcsXmlElementNamedAt(XcsXmlNode(), "a", 0).isNull());
}

// Over a table with no entity reference, the places for each name are the elements the walk for
// several names finds, in its order, and a name it refuses is refused.
TEST(XmlElementWalk, placesByNamesAreTheElementsTheWalkForNamesFinds)
{
    TempDir dir;
    // Taking out the document element too, which the searches in turn cannot compare.
    std::vector<std::vector<std::string>> namings = kNamings;
    namings.push_back({"r", "b"});
    for (const char* xml : kWalkedDocuments) {
        Holder holder = loadShiftJis(dir, "walk.xml", std::string("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>") + xml);
        const XcsXmlNode root = holder->getDocument().getDocumentElement();
        const XcsXmlElementTable table(root);
        EXPECT_TRUE(table.whole()) << xml;
        for (const std::vector<std::string>& names : namings) {
            SCOPED_TRACE(std::string(xml) + " " + std::to_string(names.size()));
            const std::vector<XcsXmlNodeList> lists = xcsXmlElementsByNames(root, names);
            // Places are indexes into the table, so they are compared by turning them back into
            // nodes. Neither call may change the tree, because the one table serves all the
            // namings of this document.
            const std::vector<std::vector<std::size_t>> places = xcsXmlPlacesByNames(table, names);
            ASSERT_EQ(places.size(), lists.size());
            for (std::size_t i = 0; i < names.size(); ++i) {
                ASSERT_EQ(places[i].size(), static_cast<std::size_t>(lists[i].getLength())) << names[i];
                for (std::size_t j = 0; j < places[i].size(); ++j)
                    EXPECT_EQ(table.node(places[i][j]), lists[i].item(static_cast<int>(j))) << names[i] << " " << j;
            }
        }
        EXPECT_THROW(xcsXmlPlacesByNames(table, {"a", "\xff"}), XcsXmlException);
    }
    EXPECT_EQ(xcsXmlPlacesByNames(XcsXmlElementTable(XcsXmlNode()), {"a", "\xff"}).size(), 2u)
        << "an empty table, as a null root, refuses nothing";
    // The entity stands for an element, so reading must put x into the tree in place of the
    // reference. The table then has four places, r, a, x and b, and the search by name has to find
    // x like any other element.
    Holder holder = loadShiftJis(dir, "entity.xml",
                                 "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><!DOCTYPE r [<!ENTITY e \"<x/>\">]>"
                                 "<r><a>&e;</a><b/></r>");
    const XcsXmlNode root = holder->getDocument().getDocumentElement();
    const XcsXmlElementTable table(root);
    EXPECT_TRUE(table.whole()) << "a document read expands its entities";
    ASSERT_EQ(table.size(), 4u);
    ASSERT_EQ(xcsXmlPlacesByNames(table, {"x"})[0].size(), 1u);
    EXPECT_EQ(table.node(xcsXmlPlacesByNames(table, {"x"})[0][0]), xcsXmlElementsByNames(root, {"x"})[0].item(0));
}

// How an element's children begin is what the children's values say, for every kind of node a
// document holds, as the element was when the table was made: the run of elements first, and
// whether the child after it would leave the element without a first child of a value.
TEST(XmlElementWalk, aLeadIsTheElementsFirstThenAChildWithoutValue)
{
    TempDir dir;
    Holder holder = loadShiftJis(dir, "values.xml",
                                 "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><r><a>値</a><b><![CDATA[]]></b>"
                                 "<c><![CDATA[x]]></c><d><!----></d><e><?p?></e><f/><g><h/></g><i/>"
                                 "<j><k/><l>1</l>2</j><m><n/><o/><![CDATA[]]><p/></m><q><s/><!--t--></q></r>");
    XcsXmlDocument doc = holder->getDocument();
    const XcsXmlElementTable table(doc.getDocumentElement());
    XcsXmlNode i = xcsXmlFirstElementNamed(doc.getDocumentElement(), "i");
    // The table was made before this, when i had no child at all. An absent child and an empty
    // text both count as having no value, so the table's answer still matches the walk done
    // afterwards.
    i.appendChild(doc.createTextNode(""));
    int without = 0;
    for (std::size_t place = 0; place < table.size(); ++place) {
        SCOPED_TRACE(table.node(place).getValue());
        std::size_t elements = 0;
        // The expected lead is counted by hand: step over the leading elements, then look at the
        // node that stopped the run. If no node is left, the null node's empty value makes
        // thenEmpty true.
        XcsXmlNode after = table.node(place).getFirstChild();
        for (; after.getNodeType() == XcsXmlNode::ELEMENT_NODE; after = after.getNextSibling())
            ++elements;
        const XcsXmlElementTable::Lead lead = table.lead(place);
        EXPECT_EQ(lead.elements, elements);
        EXPECT_EQ(lead.thenEmpty, after.getValue().empty());
        // Counts the elements that have no leading element and no value after it. The comment in d
        // and the instruction in e are not among them even without content, because their value is
        // their node name.
        without += lead.elements == 0 && lead.thenEmpty ? 1 : 0;
    }
    EXPECT_EQ(without, 9) << "the empty CDATA section, f, h, the empty text of i, k, n, o, p and s";
    // Finds the element as the tree is now, then looks up its place in the old table by node
    // identity. This separates the present tree from the recorded answer. The count 99 for an
    // element that is not in the table matches none of the counts expected below.
    const auto lead = [&](const char* name) {
        const XcsXmlNode element = xcsXmlFirstElementNamed(doc.getDocumentElement(), name);
        for (std::size_t place = 0; place < table.size(); ++place) {
            if (table.node(place) == element)
                return table.lead(place);
        }
        return XcsXmlElementTable::Lead{99, false};
    };
    EXPECT_EQ(lead("g").elements, 1u);
    EXPECT_TRUE(lead("g").thenEmpty) << "nothing after h";
    EXPECT_EQ(lead("j").elements, 2u);
    EXPECT_FALSE(lead("j").thenEmpty) << "a text after k and l";
    EXPECT_EQ(lead("m").elements, 2u);
    EXPECT_TRUE(lead("m").thenEmpty) << "an empty CDATA section after n and o";
    EXPECT_FALSE(lead("q").thenEmpty) << "a comment after s";
    EXPECT_EQ(table.lead(0).elements, 11u);
    EXPECT_TRUE(table.lead(0).thenEmpty);
    // Filling the CDATA section of b changes what a new walk would say but not the recorded lead.
    // The same goes for j, whose closing text is removed next: the old table keeps false, while a
    // table made afterwards says true.
    xcsXmlFirstElementNamed(doc.getDocumentElement(), "b").getFirstChild().setValue("v");
    EXPECT_TRUE(lead("b").thenEmpty) << "as the element was when the table was made";
    XcsXmlNode j = xcsXmlFirstElementNamed(doc.getDocumentElement(), "j");
    j.removeChild(j.getLastChild());
    EXPECT_FALSE(lead("j").thenEmpty) << "as the element was when the table was made";
    EXPECT_EQ(XcsXmlElementTable(doc.getDocumentElement()).lead(0).elements, 11u);
    const XcsXmlElementTable again(j);
    EXPECT_EQ(again.lead(0).elements, 2u);
    EXPECT_TRUE(again.lead(0).thenEmpty) << "a new table reads the element as it is";
}

namespace {

// Where each element of the table hangs: its parent's place, -1 below the document, -2 loose.
std::vector<long> hangingOf(const XcsXmlElementTable& table)
{
    std::vector<long> places;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const XcsXmlNode parent = table.node(i).getParentNode();
        // Here -3 means that the parent is an element whose place is still to be found. The loop
        // looks for it and stops at the first match; a parent outside the table would leave -3 in
        // the result.
        long place = parent.isNull() ? -2 : parent.getNodeType() == XcsXmlNode::DOCUMENT_NODE ? -1 : -3;
        for (std::size_t j = 0; j < table.size() && place == -3; ++j)
            place = table.node(j) == parent ? static_cast<long>(j) : -3;
        places.push_back(place);
    }
    return places;
}

} // namespace

// Taking an element out through the table is removing it through the handles: the same tree after
// each step, the same changes of the holder's stamp (none below an element already out) and the
// same refusal of the document element taken out twice.
TEST(XmlElementWalk, takingOutIsRemovingThroughTheHandles)
{
    TempDir dir;
    for (const char* xml : kWalkedDocuments) {
        const std::string text = std::string("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>") + xml;
        // Loaded only to learn the number of elements, which the orders of removal are built from.
        // The trees that are edited are loaded anew for each order.
        Holder probe = loadShiftJis(dir, "walk.xml", text);
        const std::size_t count = XcsXmlElementTable(probe->getDocument().getDocumentElement()).size();
        std::vector<std::vector<std::size_t>> orders(3);
        for (std::size_t i = 0; i < count; ++i) {
            orders[0].push_back(i);
            orders[1].push_back(count - 1 - i);
        }
        // Takes the document element out twice, the second time expecting a refusal, and then the
        // rest from the back, all of them below an element that is already out.
        orders[2] = {0, 0};
        // The decrement happens in the condition, so the body sees count - 1 down to 1 and place 0
        // is skipped. With a count of 3 it adds 2 and then 1, and with a count of 1 nothing.
        for (std::size_t i = count; i-- > 1;)
            orders[2].push_back(i);
        for (const std::vector<std::size_t>& order : orders) {
            Holder taken = loadShiftJis(dir, "taken.xml", text);
            Holder removed = loadShiftJis(dir, "removed.xml", text);
            // Both tables are made before the first removal, so a place means the same element in
            // both trees at every later step.
            const XcsXmlElementTable byTable(taken->getDocument().getDocumentElement());
            const XcsXmlElementTable byHandles(removed->getDocument().getDocumentElement());
            for (const std::size_t place : order) {
                SCOPED_TRACE(std::string(xml) + " place " + std::to_string(place));
                const unsigned long long takenBefore = taken->editStamp();
                const unsigned long long removedBefore = removed->editStamp();
                bool tableThrew = false;
                bool handlesThrew = false;
                try {
                    byTable.takeOut(place);
                } catch (const XcsXmlException&) {
                    tableThrew = true;
                }
                try {
                    // Place 0 is its own parent in the table, so its real parent has to be asked
                    // from the node. On the second removal that parent is null, and removing from
                    // a null node throws, which is the refusal the table has to match.
                    const XcsXmlNode node = byHandles.node(place);
                    (place == 0 ? node.getParentNode() : byHandles.node(byHandles.parent(place))).removeChild(node);
                } catch (const XcsXmlException&) {
                    handlesThrew = true;
                }
                EXPECT_EQ(tableThrew, handlesThrew);
                EXPECT_EQ(hangingOf(byTable), hangingOf(byHandles));
                // Only whether the stamp moved is compared, since the two holders need not have
                // the same stamp values.
                EXPECT_EQ(taken->editStamp() != takenBefore, removed->editStamp() != removedBefore);
            }
        }
    }
}

// A run of removals held together leaves the tree as the same removals one by one, keeps the stamp
// while it lasts and moves it once at its end exactly when one of them would have moved it; a
// removal that throws midway still has the ones before it stamped.
TEST(XmlElementWalk, removalsHeldTogetherAreStampedOnceAtTheirEnd)
{
    TempDir dir;
    for (const char* xml : kWalkedDocuments) {
        const std::string text = std::string("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>") + xml;
        Holder probe = loadShiftJis(dir, "walk.xml", text);
        const std::size_t count = XcsXmlElementTable(probe->getDocument().getDocumentElement()).size();
        struct Run
        {
            const char* what;
            std::vector<std::size_t> places;
        };
        std::vector<Run> runs{
            {"none", {}}, {"the last", {}}, {"back to front", {}}, {"front to back", {}}, {"one twice", {}}};
        for (std::size_t i = count; i-- > 1;)
            runs[2].places.push_back(i);
        for (std::size_t i = 1; i < count; ++i)
            runs[3].places.push_back(i);
        // A document with a single element has no place below the top, and its runs stay empty.
        // They then check that a held run without removals leaves the stamp alone.
        if (count > 1) {
            runs[1].places = {count - 1};
            runs[4].places = {count - 1, count - 1, 1};
        }
        for (const Run& run : runs) {
            // In the second round the top is taken out first, and the stamps are read only after
            // that, so the measured removals all happen inside a loose tree.
            for (const bool looseFirst : {false, true}) {
                SCOPED_TRACE(std::string(xml) + " " + run.what + (looseFirst ? " after the top" : ""));
                Holder taken = loadShiftJis(dir, "taken.xml", text);
                Holder removed = loadShiftJis(dir, "removed.xml", text);
                const XcsXmlElementTable held(taken->getDocument().getDocumentElement());
                const XcsXmlElementTable single(removed->getDocument().getDocumentElement());
                if (looseFirst) {
                    held.takeOut(0);
                    single.takeOut(0);
                }
                const unsigned long long takenBefore = taken->editStamp();
                const unsigned long long removedBefore = removed->editStamp();
                std::vector<bool> heldThrew;
                std::vector<bool> singleThrew;
                // Takes the places from from up to but not including to, and notes for each
                // whether it threw. Catching inside the loop keeps a refused removal from ending
                // the held run early.
                const auto takeHeld = [&](std::size_t from, std::size_t to) {
                    for (std::size_t i = from; i < to; ++i) {
                        try {
                            held.takeOut(run.places[i]);
                            heldThrew.push_back(false);
                        } catch (const XcsXmlException&) {
                            heldThrew.push_back(true);
                        }
                    }
                };
                {
                    // The run lasts as long as this object, so the braces around it matter: the
                    // stamp may move only when the outer one goes out of scope.
                    const XcsXmlElementTable::Removals removals(held);
                    // Splits the places between an inner and an outer run. For "one twice" there
                    // are three places and half is 1, so the inner run takes the last element, and
                    // the outer one is asked for the same element again and then for place 1.
                    const std::size_t half = run.places.size() / 2;
                    {
                        const XcsXmlElementTable::Removals inner(held);
                        takeHeld(0, half);
                    }
                    EXPECT_EQ(taken->editStamp(), takenBefore) << "an inner run leaves the stamp to the outer one";
                    takeHeld(half, run.places.size());
                    EXPECT_EQ(taken->editStamp(), takenBefore) << "kept while the run lasts";
                }
                // The same places in the same order without a held run, so both lists of refusals
                // can be compared entry by entry.
                for (const std::size_t place : run.places) {
                    try {
                        single.takeOut(place);
                        singleThrew.push_back(false);
                    } catch (const XcsXmlException&) {
                        singleThrew.push_back(true);
                    }
                }
                EXPECT_EQ(heldThrew, singleThrew);
                EXPECT_EQ(hangingOf(held), hangingOf(single));
                // The single removals may move their stamp several times and the held ones once,
                // so the test compares moved or not moved rather than how often.
                EXPECT_EQ(taken->editStamp() != takenBefore, removed->editStamp() != removedBefore);
                // Place 1 may already be out after some of the runs. The check therefore does not
                // expect success; it wants the same refusal or the same stamping from both trees.
                if (count > 1) {
                    // Once the run is over, each removal is stamped again.
                    const unsigned long long takenAfter = taken->editStamp();
                    const unsigned long long removedAfter = removed->editStamp();
                    bool heldLaterThrew = false;
                    bool singleLaterThrew = false;
                    try {
                        held.takeOut(1);
                    } catch (const XcsXmlException&) {
                        heldLaterThrew = true;
                    }
                    try {
                        single.takeOut(1);
                    } catch (const XcsXmlException&) {
                        singleLaterThrew = true;
                    }
                    EXPECT_EQ(heldLaterThrew, singleLaterThrew);
                    EXPECT_EQ(taken->editStamp() != takenAfter, removed->editStamp() != removedAfter);
                }
            }
        }
    }
}
