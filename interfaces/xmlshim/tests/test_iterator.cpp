/*
 * Checks the node iterator: its order, its filtering, and how it behaves when nodes vanish during
 * a walk. The fixture loads a small Shift_JIS document in which c occurs at different depths, and
 * walk gathers the values an iterator returns until it gives a null node. Two tests drive the
 * iterator by hand in order to remove nodes between its steps.
 */
#include <gtest/gtest.h>

#include "interfaces/xmlshim/xcsxmlfilter.h"
#include "interfaces/xmlshim/xcsxmlnodeiterator.h"
#include "testsupport.h"

using namespace xmlshimtest;

namespace {

class NameFilter : public XcsXmlFilter
{
public:
    explicit NameFilter(std::string name)
        : m_name(std::move(name))
    {
    }
    // Answers skip, not reject, for other names, so the walk still goes down into their children.
    short acceptNode(const XcsXmlNode& node) override
    {
        ++asked;
        return node.getValue() == m_name ? FILTER_ACCEPT : FILTER_SKIP;
    }
    int asked = 0;

private:
    std::string m_name;
};

class XmlIteratorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The directory is gone when SetUp returns; the loaded document no longer needs its file.
        TempDir dir;
        holder = loadShiftJis(dir, "t.xml",
                              "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n"
                              "<a>\n <b>文<c>x</c></b>\n <c>y</c>\n <d><c><c>z</c></c></d>\n</a>\n");
        root = holder->getDocument().getDocumentElement();
    }

    std::vector<std::string> walk(const XcsXmlNode& start, XcsXmlFilter* filter, unsigned long show)
    {
        std::vector<std::string> seen;
        XcsXmlNodeIterator it(start, filter, show);
        for (XcsXmlNode n = it.nextNode(); !n.isNull(); n = it.nextNode())
            seen.push_back(n.getValue());
        return seen;
    }

    Holder holder;
    XcsXmlNode root;
};

} // namespace

TEST_F(XmlIteratorTest, walksElementsInDocumentOrderStartingWithTheRoot)
{
    EXPECT_EQ(walk(root, nullptr, XcsXmlNodeIterator::SHOW_ELEMENT),
              (std::vector<std::string>{"a", "b", "c", "c", "d", "c", "c"}));
    EXPECT_EQ(walk(holder->getDocument(), nullptr, XcsXmlNodeIterator::SHOW_ELEMENT).front(), "a");
    EXPECT_EQ(walk(root.getElementsByTagName("d").item(0), nullptr, 1),
              (std::vector<std::string>{"d", "c", "c"}));
    // The line breaks and indentation of the file do not appear, so only the four real texts
    // remain after loading.
    EXPECT_EQ(walk(root, nullptr, XcsXmlNodeIterator::SHOW_TEXT), (std::vector<std::string>{"文", "x", "y", "z"}));
    // A null start node gives an empty walk, not an error.
    EXPECT_TRUE(walk(XcsXmlNode(), nullptr, 1).empty());
}

TEST_F(XmlIteratorTest, skippedNodesDoNotHideTheirChildren)
{
    NameFilter filter("c");
    EXPECT_EQ(walk(root, &filter, XcsXmlNodeIterator::SHOW_ELEMENT), (std::vector<std::string>{"c", "c", "c", "c"}));
    EXPECT_EQ(filter.asked, 7); // each element is asked once, text is not shown
}

TEST_F(XmlIteratorTest, acceptedNodesCanBeRemovedOnceTheWalkHasMovedPast)
{
    NameFilter filter("c");
    XcsXmlNodeIterator it(holder->getDocument(), &filter, XcsXmlNodeIterator::SHOW_ELEMENT);
    XcsXmlNode previous;
    // Removal lags one step behind: a node is taken out only after the iterator has moved on from
    // it. For the nested pair under d, the outer c goes while the inner one is current, and the
    // inner one is later removed from its detached parent.
    for (XcsXmlNode n = it.nextNode(); !n.isNull(); n = it.nextNode()) {
        if (!previous.isNull())
            previous.getParentNode().removeChild(previous);
        previous = n;
    }
    // The loop ends with the last match still in place. This relies on at least one match.
    previous.getParentNode().removeChild(previous);
    EXPECT_EQ(holder->getDocument().getElementsByTagName("c").getLength(), 0);
    EXPECT_EQ(walk(root, nullptr, 1), (std::vector<std::string>{"a", "b", "d"}));
}

TEST_F(XmlIteratorTest, removingTheCurrentNodeDoesNotDerailTheWalk)
{
    XcsXmlNodeIterator it(root, nullptr, XcsXmlNodeIterator::SHOW_ELEMENT);
    std::vector<std::string> seen;
    for (XcsXmlNode n = it.nextNode(); !n.isNull(); n = it.nextNode()) {
        seen.push_back(n.getValue());
        // Removing b takes its child c along, so the walk goes on with the next sibling: six names
        // instead of seven.
        if (n.getValue() == "b")
            n.getParentNode().removeChild(n);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c", "d", "c", "c"}));
}

TEST_F(XmlIteratorTest, iteratorKeepsTheDocumentAlive)
{
    XcsXmlNodeIterator it(root, nullptr, XcsXmlNodeIterator::SHOW_ELEMENT);
    holder.reset();
    // With holder and root both cleared, the iterator alone keeps the document.
    root = XcsXmlNode();
    int count = 0;
    while (!it.nextNode().isNull())
        ++count;
    EXPECT_EQ(count, 7);
}
