/*
 * Checks the link-level tree functions attachNew, attachNewText, attachNewElement, detachChild and
 * insertChild by doing the same work twice, once through them and once through Xerces' own DOM
 * calls, and comparing the two results. A Builder turns a short spec string into a tree, handing
 * each attachment to a function it was given, so one spec yields a pair of twins that differ only
 * in how they were linked. The twins are compared by their links, their serialized text, their
 * order under a node iterator and what live element lists report. Fixtures build on one another:
 * AttachNew supplies a fresh document, AttachNewTest adds the shape parameter and a place in the
 * document, and DetachChildTest starts from a placed pair. Twins are put under separate parent
 * elements, so changing one does not touch the siblings of the other.
 */
#include <gtest/gtest.h>

#include <xercesc/dom/DOMAttr.hpp>
#include <xercesc/dom/DOMCDATASection.hpp>
#include <xercesc/dom/DOMComment.hpp>
#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/dom/DOMElement.hpp>
#include <xercesc/dom/DOMEntityReference.hpp>
#include <xercesc/dom/DOMException.hpp>
#include <xercesc/dom/DOMNodeIterator.hpp>
#include <xercesc/dom/DOMNodeList.hpp>
#include <xercesc/dom/DOMProcessingInstruction.hpp>
#include <xercesc/dom/DOMRange.hpp>
#include <xercesc/dom/DOMText.hpp>

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "interfaces/xmlshim/detail/nodelinks.h"
#include "testsupport.h"

using namespace xmlshimtest;
using xercesc::DOMDocument;
using xercesc::DOMElement;
using xercesc::DOMNode;
using xmlshim::detail::detachChild;

namespace {

// A tree written as its nodes in document order: e element, t text, d CDATA,
// c comment, p instruction, r entity reference; (...) holds an element's children.
struct Shape {
    // Becomes the suffix of the test's name, so it has to stay distinct within its table even
    // after spaces are turned into underscores.
    const char* name;
    // Must be balanced and not empty, since build reads it without checking: "e(t)" is an element
    // holding one text, while "e(t" would run past the end of the view.
    const char* spec;
};

// The shapes cover different neighbours a new or leaving node can have: none, one, elements only,
// texts side by side, and text following elements. The lone element has no children, so tests that
// loop over children do nothing for it.
const Shape kShapes[] = {
    {"lone element", "e"},
    {"one text", "e(t)"},
    {"records", "e(e(t)e(t)e(e(t)e)e)"},
    {"every kind", "e(tdcpe(t)r)"},
    {"deep", "e(e(e(e(e(t)))))"},
    {"adjacent texts", "e(ttt)"},
    {"text after elements", "e(e(t)et)"},
};

using Append = std::function<void(DOMNode* parent, DOMNode* child)>;

// Reads a spec by recursive descent. How a child gets attached is left to the function passed in,
// which lets the same spec be built through the functions under test and through Xerces.
class Builder
{
public:
    // Keeps a reference to the document, which must outlive the builder; the nodes it creates
    // belong to that document.
    Builder(DOMDocument& document, Append append) : m_document(document), m_append(std::move(append)) {}

    // A child is attached once its own children are, as a copy does it.
    DOMNode* build(std::string_view& spec)
    {
        // The view is the caller's and serves as the shared cursor of the recursion: each call
        // removes what it has read. For "e(te)" the outer call takes "e(", the nested calls take
        // "t" and "e", and the outer one ends by taking ")". A view is therefore used up after one
        // build.
        const char kind = spec.front();
        spec.remove_prefix(1);
        DOMNode* node = make(kind);
        if (!spec.empty() && spec.front() == '(') {
            spec.remove_prefix(1);
            // The nested build runs before the attachment, so the child arrives with its whole
            // subtree already linked while this node itself has no parent yet.
            while (spec.front() != ')')
                m_append(node, build(spec));
            spec.remove_prefix(1);
        }
        return node;
    }

    // Kinds other than the five named ones fall to the default and become an entity reference, so
    // a mistyped letter in a spec does not fail here.
    DOMNode* make(char kind)
    {
        // The counter advances for every node, elements included, and gives texts that show their
        // position: in "e(ttt)" the element uses up n0 and the texts read n1, n2 and n3. Swapped
        // or lost siblings thus show in the comparison. Past ten nodes the digit starts again at
        // 0.
        const std::u16string n = std::u16string(u"n") + static_cast<char16_t>(u'0' + m_count++ % 10);
        const XMLCh* name = reinterpret_cast<const XMLCh*>(n.c_str());
        switch (kind) {
        case 'e':
            return m_document.createElement(u"e");
        case 't':
            return m_document.createTextNode(name);
        case 'd':
            return m_document.createCDATASection(name);
        case 'c':
            return m_document.createComment(name);
        case 'p':
            return m_document.createProcessingInstruction(u"do", name);
        default:
            return m_document.createEntityReference(u"ent");
        }
    }

private:
    DOMDocument& m_document;
    Append m_append;
    // Starts at 0 in each Builder, so two builders given the same spec produce the same texts,
    // which the comparison of twins depends on.
    int m_count = 0;
};

// The way under test: the child must be freshly made and without a parent, which build ensures.
Append byAttachNew()
{
    return [](DOMNode* parent, DOMNode* child) { xmlshim::detail::attachNew(parent, child); };
}

// The reference way: whatever tree appendChild produces is what the other twin is held to.
Append byXerces()
{
    return [](DOMNode* parent, DOMNode* child) { parent->appendChild(child); };
}

// Flattens a subtree into one string of name=value pairs in the order a node iterator visits them,
// the top node first; a text n1 adds "#text=n1;". It follows the links as a reader of the document
// would, so a wrong sibling or child link shows as a missing or misplaced entry.
std::u16string iterated(DOMDocument& document, DOMNode* top)
{
    std::u16string out;
    xercesc::DOMNodeIterator* walk = document.createNodeIterator(top, xercesc::DOMNodeFilter::SHOW_ALL, nullptr, true);
    for (DOMNode* node = walk->nextNode(); node; node = walk->nextNode())
        out += xercesText(node->getNodeName()) + u"=" + xercesText(node->getNodeValue()) + u";";
    // The document keeps track of its iterators to adjust them when nodes are removed, so this one
    // is given back before later removals.
    walk->release();
    return out;
}

// Counts the node itself too, so it tells how many entries an element list gains or loses with the
// subtree: 3 for "e(e(t)et)", 0 for a single text.
XMLSize_t elementsIn(const DOMNode* node)
{
    XMLSize_t count = node->getNodeType() == DOMNode::ELEMENT_NODE ? 1 : 0;
    for (const DOMNode* child = node->getFirstChild(); child; child = child->getNextSibling())
        count += elementsIn(child);
    return count;
}

// Gives each test its own document with a root element and nothing else. The members are
// initialised from top to bottom and each initialiser uses the one above it, so their order must
// be kept.
class AttachNew : public ::testing::Test
{
protected:
    Holder holder = newHolder();
    XcsXmlDocument wrapper = holder->createDocument("root");
    // The Xerces document behind the wrapper, needed because the functions under test work on
    // Xerces nodes. It is a plain pointer, valid as long as the members above keep the document.
    DOMDocument* document = static_cast<DOMDocument*>(wrapper.getTarget());
};

// Adds the shape under test. Trees come out of build loose, and place puts them into the document,
// so a test can look at both states.
class AttachNewTest : public AttachNew, public ::testing::WithParamInterface<Shape>
{
protected:
    DOMNode* build(const Append& append)
    {
        // A fresh view and a fresh Builder for each call: the spec is read from its start and the
        // text counter begins at 0, making any two trees of one test equal in content.
        std::string_view spec = GetParam().spec;
        return Builder(*document, append).build(spec);
    }

    // Under an element of its own at the end of the document's root.
    DOMNode* place(DOMNode* top)
    {
        // The element is named differently from the "e" of the shapes, so it does not count in
        // lists of that name. It hides the fixture member called holder within this function. The
        // tree's top is returned, not this element.
        DOMNode* holder = document->getDocumentElement()->appendChild(document->createElement(u"holder"));
        return holder->appendChild(top);
    }
};

TEST_P(AttachNewTest, buildsTheTreeXercesAppendsBuild)
{
    // Both trees are compared while still loose, so nothing Xerces does on placing them can cover
    // up a difference.
    DOMNode* ours = build(byAttachNew());
    DOMNode* theirs = build(byXerces());
    EXPECT_EQ(nodeLinks(ours), nodeLinks(theirs));
    EXPECT_EQ(serialized(ours), serialized(theirs));
    EXPECT_EQ(ours->getOwnerDocument(), document);
}

TEST_P(AttachNewTest, aPlacedTreeIsListedWalkedAndWrittenAsXercesOwn)
{
    // The list is live. Asking its length now, while it is empty, gives it an answer to remember,
    // so the later checks fail if attaching the built tree goes unnoticed by the document.
    const xercesc::DOMNodeList* elements = document->getElementsByTagName(u"e");
    ASSERT_EQ(elements->getLength(), 0u);
    DOMNode* ours = place(build(byAttachNew()));
    // Counted by walking child and sibling links, independently of the list. The records shape has
    // 7 elements, so the list holds 7 after the first tree and 14 after the second.
    const XMLSize_t count = elementsIn(ours);
    EXPECT_EQ(elements->getLength(), count) << "a list made before sees the placed tree";
    // Reaches the last element of the tree through the list, which has to step through all the
    // elements before it.
    EXPECT_EQ(elements->item(count - 1)->getOwnerDocument(), document);
    DOMNode* theirs = place(build(byXerces()));
    EXPECT_EQ(elements->getLength(), 2 * count);
    // Lists are in document order and the second tree comes after the first, so the entry just
    // past the first tree's elements is the top of the second.
    EXPECT_EQ(elements->item(count), theirs);

    EXPECT_EQ(nodeLinks(ours), nodeLinks(theirs));
    EXPECT_EQ(iterated(*document, ours), iterated(*document, theirs));
    EXPECT_EQ(serialized(ours), serialized(theirs));
    EXPECT_EQ(serialized(ours->getParentNode()), serialized(theirs->getParentNode()));
}

TEST_P(AttachNewTest, removingAndAddingAfterwardsWorksAsOnXercesOwn)
{
    // A loose tree built only to count the children; not being in the document, it does not enter
    // the element lists below.
    const XMLSize_t children = build(byXerces())->getChildNodes()->getLength();
    for (XMLSize_t removed = 0; removed < children; ++removed) {
        SCOPED_TRACE("child " + std::to_string(removed));
        // Each pass starts from a new pair, so the child at this index is taken out of an
        // unchanged tree and not out of what the pass before left.
        DOMNode* ours = place(build(byAttachNew()));
        DOMNode* theirs = place(build(byXerces()));
        const xercesc::DOMNodeList* elements = document->getElementsByTagName(u"e");
        const XMLSize_t before = elements->getLength();
        DOMNode* gone = ours->removeChild(ours->getChildNodes()->item(removed));
        theirs->removeChild(theirs->getChildNodes()->item(removed))->release();
        EXPECT_EQ(gone->getParentNode(), nullptr);
        EXPECT_EQ(gone->getPreviousSibling(), nullptr);
        EXPECT_EQ(gone->getNextSibling(), nullptr);
        // The same child has left both twins, hence the factor two. Taking child 2 out of the
        // records shape removes "e(e(t)e)", three elements in each twin, and the length goes from
        // 14 to 8. The count has to be taken before the node is released.
        EXPECT_EQ(elements->getLength(), before - 2 * elementsIn(gone));
        gone->release();
        EXPECT_EQ(nodeLinks(ours), nodeLinks(theirs));

        // Adding at both ends after the removal uses the first and last child links again, where a
        // link left wrong by the building would lead astray.
        ours->appendChild(document->createElement(u"added"));
        theirs->appendChild(document->createElement(u"added"));
        ours->insertBefore(document->createComment(u"front"), ours->getFirstChild());
        theirs->insertBefore(document->createComment(u"front"), theirs->getFirstChild());
        EXPECT_EQ(nodeLinks(ours), nodeLinks(theirs));
        EXPECT_EQ(serialized(ours), serialized(theirs));
        DOMElement* root = document->getDocumentElement();
        // Removes the element that place made, and the tree with it, so the next pass counts only
        // its own pair. Xerces refuses to release a node that still has a parent, so removal comes
        // first.
        root->removeChild(ours->getParentNode())->release();
        root->removeChild(theirs->getParentNode())->release();
    }
}

// A tree built of elements and single texts, each linked as it comes without its siblings' kinds
// asked, is the tree Xerces' appends build, and works as Xerces' own once placed.
class AttachNewBuiltTest : public AttachNewTest
{
protected:
    // Picks the function by the child's kind. The casts are not checked, so the shapes used here
    // may contain only e and t, and a text must be an only child, since neighbours' kinds are not
    // looked at.
    static Append byBuiltLinks()
    {
        return [](DOMNode* parent, DOMNode* child) {
            auto* element = static_cast<DOMElement*>(parent);
            if (child->getNodeType() == DOMNode::TEXT_NODE)
                xmlshim::detail::attachNewText(element, static_cast<xercesc::DOMText*>(child));
            else
                xmlshim::detail::attachNewElement(element, static_cast<DOMElement*>(child));
        };
    }
};

// Kept apart from kShapes because of those limits: each text here stands alone in its element. The
// wide shape has seven children, enough for a run of siblings linked one after another.
const Shape kBuiltShapes[] = {
    {"lone element", "e"},
    {"one text", "e(t)"},
    {"records", "e(e(t)e(t)e(e(t)e)e)"},
    {"deep", "e(e(e(e(e(t)))))"},
    {"wide", "e(eeee(t)eee(e(t)e(t)))"},
};

TEST_P(AttachNewBuiltTest, buildsAndPlacesTheTreeXercesAppendsBuild)
{
    // Compared first while loose, then again once both are placed, since placing links the tops to
    // a parent and must leave the links below as they were.
    DOMNode* ours = build(byBuiltLinks());
    DOMNode* theirs = build(byXerces());
    EXPECT_EQ(nodeLinks(ours), nodeLinks(theirs));
    EXPECT_EQ(serialized(ours), serialized(theirs));
    place(ours);
    place(theirs);
    EXPECT_EQ(nodeLinks(ours), nodeLinks(theirs));
    EXPECT_EQ(iterated(*document, ours), iterated(*document, theirs));
    // The count is read once and stays right, as each pass takes out one child and adds one. The
    // first pass removes the last child that was built; the later ones remove the element added by
    // the pass before.
    const XMLSize_t children = ours->getChildNodes()->getLength();
    for (XMLSize_t i = 0; i < children; ++i) {
        ours->removeChild(ours->getLastChild())->release();
        theirs->removeChild(theirs->getLastChild())->release();
        ours->appendChild(document->createElement(u"added"));
        theirs->appendChild(document->createElement(u"added"));
        EXPECT_EQ(nodeLinks(ours), nodeLinks(theirs)) << i;
        EXPECT_EQ(serialized(ours), serialized(theirs)) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, AttachNewBuiltTest, ::testing::ValuesIn(kBuiltShapes),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             // GoogleTest accepts only letters, digits and underscores in a test
                             // name, so "lone element" becomes "lone_element". The cast to
                             // unsigned char is needed because isalnum is undefined for negative
                             // values.
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

// The parts of an entity reference are not reached by its class: it takes
// Xerces' own way there.
TEST_F(AttachNew, anEntityReferenceBetweenTextsIsLinkedAsByXerces)
{
    // The reference comes first, then before a text, then after one, so it is met both as the new
    // node and as the neighbour of a new node.
    DOMNode* ours = document->createElement(u"e");
    DOMNode* theirs = document->createElement(u"e");
    xmlshim::detail::attachNew(ours, document->createEntityReference(u"ent"));
    xmlshim::detail::attachNew(ours, document->createTextNode(u"x"));
    xmlshim::detail::attachNew(ours, document->createEntityReference(u"ent"));
    theirs->appendChild(document->createEntityReference(u"ent"));
    theirs->appendChild(document->createTextNode(u"x"));
    theirs->appendChild(document->createEntityReference(u"ent"));
    EXPECT_EQ(nodeLinks(ours), nodeLinks(theirs));
}

// A parameterized suite runs nothing until it is instantiated, so each fixture with TEST_P tests
// has its own instantiation, here with the full set of kinds.
INSTANTIATE_TEST_SUITE_P(Shapes, AttachNewTest, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

// Both twins built by Xerces, each under an element of its own; ours loses
// its children by detachChild, theirs by Xerces' removeChild.
class DetachChildTest : public AttachNewTest
{
protected:
    // Runs before each test and is also called again inside loops for a fresh pair. Earlier pairs
    // stay in the document, so tests that count elements have to ask below one twin's own parent
    // and not the whole document.
    void SetUp() override
    {
        ours = place(build(byXerces()));
        theirs = place(build(byXerces()));
    }

    // An index past the end gives null, as DOM lists do. The insertion test relies on this to mean
    // "at the end".
    DOMNode* child(DOMNode* parent, XMLSize_t index) { return parent->getChildNodes()->item(index); }

    DOMNode* ours = nullptr;
    DOMNode* theirs = nullptr;
};

TEST_P(DetachChildTest, takesOutEachChildAsXercesDoes)
{
    // Taken from the pair made before the test; the pairs made in the loop have the same shape, so
    // the count holds for them too.
    const XMLSize_t children = ours->getChildNodes()->getLength();
    for (XMLSize_t removed = 0; removed < children; ++removed) {
        SCOPED_TRACE("child " + std::to_string(removed));
        SetUp();
        // Rooted at the element around ours, so neither the other twin nor the pairs of earlier
        // passes enter the count.
        const xercesc::DOMNodeList* ourElements = static_cast<DOMElement*>(ours->getParentNode())->getElementsByTagName(u"e");
        const XMLSize_t before = ourElements->getLength();
        DOMNode* ourGone = child(ours, removed);
        DOMNode* theirGone = child(theirs, removed);
        // The list keeps its place at the element about to go.
        XMLSize_t listed = 0;
        // Steps the list up to the child about to go. With "e(e(t)et)" the list holds the top and
        // two elements, so child 0 is found at 1, and after the removal entry 1 must be the other
        // element. A text child is never found, listed ends equal to before, and the check below
        // is skipped.
        while (listed < before && ourElements->item(listed) != ourGone)
            ++listed;
        detachChild(ours, ourGone);
        // Asked before Xerces changes the document on its own.
        if (listed < before) {
            EXPECT_NE(ourElements->item(listed), ourGone) << "a list made before sees the removal";
        }
        EXPECT_EQ(ourElements->getLength(), before - elementsIn(ourGone));
        theirs->removeChild(theirGone);
        EXPECT_EQ(nodeLinks(ours), nodeLinks(theirs));
        // The removed subtree must match as well: no links left to its old parent or siblings, and
        // its own inside unharmed.
        EXPECT_EQ(nodeLinks(ourGone), nodeLinks(theirGone));
        EXPECT_EQ(ourGone->getOwnerDocument(), document);
        EXPECT_EQ(serialized(ours), serialized(theirs));

        // Taken out, a node goes anywhere again.
        ours->appendChild(ourGone);
        theirs->appendChild(theirGone);
        EXPECT_EQ(nodeLinks(ours), nodeLinks(theirs));
        ours->insertBefore(document->createComment(u"front"), ours->getFirstChild());
        theirs->insertBefore(document->createComment(u"front"), theirs->getFirstChild());
        // The last child is the node that was taken out and put back above, so this removes the
        // same node a second time, now from the end.
        detachChild(ours, ours->getLastChild());
        theirs->removeChild(theirs->getLastChild());
        ours->appendChild(document->createComment(u"end"));
        theirs->appendChild(document->createComment(u"end"));
        EXPECT_EQ(nodeLinks(ours), nodeLinks(theirs));
        EXPECT_EQ(iterated(*document, ours), iterated(*document, theirs));
    }
}

TEST_P(DetachChildTest, emptiesFromTheEndAndFromTheFront)
{
    for (const bool fromFront : {false, true}) {
        SCOPED_TRACE(fromFront ? "front" : "end");
        SetUp();
        // Compares after each single removal down to the last one, where both the first and the
        // last child link have to be cleared.
        while (ours->hasChildNodes()) {
            detachChild(ours, fromFront ? ours->getFirstChild() : ours->getLastChild());
            theirs->removeChild(fromFront ? theirs->getFirstChild() : theirs->getLastChild());
            EXPECT_EQ(nodeLinks(ours), nodeLinks(theirs));
        }
        EXPECT_FALSE(theirs->hasChildNodes());
        // Attaches to an element whose children are all gone; anything left over from them would
        // show in the links.
        xmlshim::detail::attachNew(ours, document->createTextNode(u"again"));
        theirs->appendChild(document->createTextNode(u"again"));
        EXPECT_EQ(nodeLinks(ours), nodeLinks(theirs));
    }
}

// An iterator or a range over the document follows what is taken out.
TEST_P(DetachChildTest, iteratorsAndRangesFollowTheRemoval)
{
    // Without a child there is nothing to remove.
    if (!ours->hasChildNodes())
        return;
    auto walk = [&](DOMNode* top) {
        xercesc::DOMNodeIterator* it = document->createNodeIterator(top, xercesc::DOMNodeFilter::SHOW_ALL, nullptr, true);
        // The first step returns the top and the second its first child, so the iterator stands
        // exactly on the node that is about to go.
        it->nextNode();
        it->nextNode();
        return it;
    };
    xercesc::DOMNodeIterator* ourWalk = walk(ours);
    xercesc::DOMNodeIterator* theirWalk = walk(theirs);
    xercesc::DOMRange* ourRange = document->createRange();
    xercesc::DOMRange* theirRange = document->createRange();
    // The ranges span all children of each top, from offset 0 to the number of children. Taking
    // out the first child must pull the end back by one while its container stays the same: with
    // three adjacent texts the end goes from 3 to 2.
    ourRange->setStart(ours, 0);
    ourRange->setEnd(ours, ours->getChildNodes()->getLength());
    theirRange->setStart(theirs, 0);
    theirRange->setEnd(theirs, theirs->getChildNodes()->getLength());

    detachChild(ours, ours->getFirstChild());
    theirs->removeChild(theirs->getFirstChild());
    EXPECT_EQ(nodeLinks(ours), nodeLinks(theirs));
    EXPECT_EQ(ourRange->getEndOffset(), theirRange->getEndOffset());
    EXPECT_EQ(ourRange->getEndContainer(), ours);
    // What each iterator still delivers after losing the node it stood on. With three adjacent
    // texts both should go on to the two that are left.
    std::u16string ourRest;
    std::u16string theirRest;
    for (DOMNode* node = ourWalk->nextNode(); node; node = ourWalk->nextNode())
        ourRest += xercesText(node->getNodeName()) + u";";
    for (DOMNode* node = theirWalk->nextNode(); node; node = theirWalk->nextNode())
        theirRest += xercesText(node->getNodeName()) + u";";
    EXPECT_EQ(ourRest, theirRest);
    // The document holds on to iterators and ranges to update them, so they are given back once
    // they are no longer needed.
    ourWalk->release();
    theirWalk->release();
    ourRange->release();
    theirRange->release();
}

INSTANTIATE_TEST_SUITE_P(Shapes, DetachChildTest, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

// Before each child and at the end, a new subtree goes into ours by insertChild
// and into theirs by Xerces' insertBefore.
using InsertChildTest = DetachChildTest;

TEST_P(InsertChildTest, insertsBeforeEachChildAsXercesDoes)
{
    const XMLSize_t children = ours->getChildNodes()->getLength();
    // One pass more than there are children: in the last, child returns null and the subtree goes
    // in at the end. For the lone element this is the only pass.
    for (XMLSize_t at = 0; at <= children; ++at) {
        SCOPED_TRACE("before child " + std::to_string(at));
        SetUp();
        const xercesc::DOMNodeList* ourElements = static_cast<DOMElement*>(ours->getParentNode())->getElementsByTagName(u"e");
        const XMLSize_t before = ourElements->getLength();
        std::string_view spec = "e(te(t))";
        DOMNode* ourNew = Builder(*document, byXerces()).build(spec);
        // The build above used up the view, so it is set again for the twin.
        spec = "e(te(t))";
        DOMNode* theirNew = Builder(*document, byXerces()).build(spec);
        xmlshim::detail::insertChild(ours, ourNew, child(ours, at));
        theirs->insertBefore(theirNew, child(theirs, at));
        // The subtree has two elements and two texts, and only the elements enter the list. The
        // length was asked before the insertion, so a remembered answer would show.
        EXPECT_EQ(ourElements->getLength(), before + 2) << "a list made before sees the insertion";
        EXPECT_EQ(ourNew->getParentNode(), ours);
        EXPECT_EQ(nodeLinks(ours), nodeLinks(theirs));
        EXPECT_EQ(serialized(ours), serialized(theirs));
        EXPECT_EQ(iterated(*document, ours), iterated(*document, theirs));

        // Placed so, it leaves and comes again as any child.
        detachChild(ours, ourNew);
        theirs->removeChild(theirNew);
        // In the lone element the removal has left no children, so the reference node is null here
        // and the subtree goes in as the only child.
        xmlshim::detail::insertChild(ours, ourNew, ours->getFirstChild());
        theirs->insertBefore(theirNew, theirs->getFirstChild());
        EXPECT_EQ(nodeLinks(ours), nodeLinks(theirs));
        EXPECT_EQ(serialized(ours), serialized(theirs));
    }
}

// InsertChildTest is only another name for the same fixture class, but GoogleTest goes by the
// name, so its tests need an instantiation of their own.
INSTANTIATE_TEST_SUITE_P(Shapes, InsertChildTest, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

// Turns the outcome into a number that can be compared: the DOM error code, or 0 when nothing was
// thrown, as the DOM codes start at 1. Other exceptions pass through and fail the test.
short insertionError(DOMNode* parent, DOMNode* child, DOMNode* ref)
{
    try {
        xmlshim::detail::insertChild(parent, child, ref);
    } catch (const xercesc::DOMException& error) {
        return error.code;
    }
    return 0;
}

// What Xerces refuses to insert is refused the same way, and what moves is moved as by Xerces.
TEST_F(AttachNew, whatCannotGoThereIsRefusedAsByXerces)
{
    DOMElement* root = document->getDocumentElement();
    DOMNode* a = root->appendChild(document->createElement(u"a"));
    DOMNode* b = root->appendChild(document->createElement(u"b"));
    DOMNode* inB = b->appendChild(document->createTextNode(u"x"));
    DOMNode* loose = document->createElement(u"loose");
    DOMNode* inLoose = loose->appendChild(document->createElement(u"in"));
    // Must stay alive until the checks are done, since the foreign element belongs to its
    // document.
    Holder otherHolder = newHolder();
    XcsXmlDocument other = otherHolder->createDocument("other");
    DOMNode* foreign = static_cast<DOMDocument*>(other.getTarget())->createElement(u"f");
    // Three refusals, each for one reason: the reference node is a child of b and not of a; the
    // element would end up inside its own descendant; the node belongs to another document.
    EXPECT_EQ(insertionError(a, document->createTextNode(u"t"), inB), xercesc::DOMException::NOT_FOUND_ERR);
    EXPECT_EQ(insertionError(inLoose, loose, nullptr), xercesc::DOMException::HIERARCHY_REQUEST_ERR);
    EXPECT_EQ(insertionError(a, foreign, nullptr), xercesc::DOMException::WRONG_DOCUMENT_ERR);
    // The refused calls must leave the tree as it was, so the links may be changed only after the
    // checks have passed.
    EXPECT_EQ(serialized(root), u"<root><a/><b>x</b></root>");
    // The text still has b as its parent, so inserting it here has to take it out there first; the
    // output shows b empty afterwards.
    EXPECT_EQ(insertionError(a, inB, nullptr), 0);
    EXPECT_EQ(serialized(root), u"<root><a>x</a><b/></root>");
    EXPECT_EQ(insertionError(b, loose, nullptr), 0);
    EXPECT_EQ(serialized(root), u"<root><a>x</a><b><loose><in/></loose></b></root>");
}

// The counterpart of insertionError for removal, again with 0 for success.
short removalError(DOMNode* parent, DOMNode* child)
{
    try {
        detachChild(parent, child);
    } catch (const xercesc::DOMException& error) {
        return error.code;
    }
    return 0;
}

TEST_F(AttachNew, whatIsNoChildOfTheElementIsNotFoundAsByXerces)
{
    DOMElement* root = document->getDocumentElement();
    DOMNode* a = root->appendChild(document->createElement(u"a"));
    DOMNode* b = root->appendChild(document->createElement(u"b"));
    DOMNode* inB = b->appendChild(document->createTextNode(u"x"));
    DOMNode* loose = document->createTextNode(u"loose");
    // A child of another element, a node without a parent, a sibling of the parent itself, and
    // null. The cast gives the braced list a single element type.
    for (DOMNode* stranger : {inB, loose, b, static_cast<DOMNode*>(nullptr)})
        EXPECT_EQ(removalError(a, stranger), xercesc::DOMException::NOT_FOUND_ERR);
    // An attribute is a node but never a child, so it is not found either.
    EXPECT_EQ(removalError(a, document->createAttribute(u"at")), xercesc::DOMException::NOT_FOUND_ERR);
    EXPECT_EQ(inB->getParentNode(), b);
    EXPECT_EQ(serialized(root), u"<root><a/><b>x</b></root>");
}

TEST_F(AttachNew, theDocumentElementLeavesTheDocumentAsByXerces)
{
    DOMElement* root = document->getDocumentElement();
    // Here the parent is the document and not an element, and the document answers for its root
    // element separately from its child list.
    detachChild(document, root);
    EXPECT_EQ(document->getDocumentElement(), nullptr);
    EXPECT_EQ(root->getParentNode(), nullptr);
    // A document takes only one root element, so this would be refused if the document still held
    // on to the removed one.
    document->appendChild(root);
    EXPECT_EQ(document->getDocumentElement(), root);
}

} // namespace
