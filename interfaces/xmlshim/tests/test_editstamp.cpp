/*
 * Checks the edit stamp of a document holder, a number that callers compare for equality to learn
 * whether what they derived from the content still holds. The fixture builds a small document
 * through the shim, and the tests note the stamp, do something and compare it again. One test runs
 * a table of actions in order on the same holder, where later steps use what earlier ones left.
 * The others cover copies, holders that share a document, and writes that leave an element's text
 * as it was.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "testsupport.h"

using namespace xmlshimtest;

namespace {

// <工事 版="1"><名称>橋梁補修</名称><区間><起点>A</起点><終点>B</終点></区間></工事>
class XmlEditStampTest : public ::testing::Test
{
public:
    // appendChild returns the node now in the tree, which lets the text be added to the new
    // element in the same statement.
    void SetUp() override
    {
        XcsXmlDocument doc = holder->createDocument("工事");
        XcsXmlNode root = doc.getDocumentElement();
        root.setAttribute("版", "1");
        root.appendChild(doc.createElement("名称")).appendChild(doc.createTextNode("橋梁補修"));
        XcsXmlNode section = root.appendChild(doc.createElement("区間"));
        section.appendChild(doc.createElement("起点")).appendChild(doc.createTextNode("A"));
        section.appendChild(doc.createElement("終点")).appendChild(doc.createTextNode("B"));
    }

    // The document is asked for anew on each call, because steps such as a load or a copy give the
    // holder other content and an older node would belong to the former.
    XcsXmlNode root() const { return holder->getDocument().getDocumentElement(); }
    XcsXmlNode first(const char* name) const { return holder->getDocument().getElementsByTagName(name).item(0); }

    Holder holder = newHolder();
    TempDir dir;
};

// One action on the fixture and whether it must give a new stamp. The fixture is passed as an
// argument, so the table's functions capture nothing.
struct Step {
    const char* what;
    bool changes;
    std::function<void(XmlEditStampTest&)> run;
};

} // namespace

// What readers keep from a document is good while its stamp stays: every change
// to the content, by whatever door, gives a new one, and nothing else does.
TEST_F(XmlEditStampTest, theStampChangesWithTheContentOnly)
{
    using T = XmlEditStampTest;
    // The order matters. The element removed is the one appended just before, the load reads the
    // file written by the save, and the moved element is gone from the document for the steps
    // after it.
    const Step steps[] = {
        {"reads", false,
         [](T& t) {
             t.holder->getXmlData("名称");
             t.root().getElementsByTagName("起点");
             t.first("起点").getFirstChild().getValue();
         }},
        {"a placed text's value", true, [](T& t) { t.first("起点").getFirstChild().setValue("C"); }},
        {"a placed element's attribute set", true, [](T& t) { t.root().setAttribute("版", "2"); }},
        {"a placed element's attribute removed", true, [](T& t) { t.root().removeAttribute("版"); }},
        {"an element appended", true,
         [](T& t) { t.root().appendChild(t.holder->getDocument().createElement("備考")); }},
        {"an element removed", true, [](T& t) { t.root().removeChild(t.first("備考")); }},
        {"nodes made and edited before they are placed", false,
         [](T& t) {
             // None of these nodes is in the document's tree, so building, editing, cloning and
             // importing them must leave the stamp alone.
             XcsXmlDocument doc = t.holder->getDocument();
             XcsXmlNode loose = doc.createElement("区間");
             loose.setAttribute("版", "3");
             loose.appendChild(doc.createElement("起点")).appendChild(doc.createTextNode("X"));
             loose.removeChild(loose.getFirstChild());
             // The deep clone has its own children: Y goes into the clone's first text and the
             // clone loses its last child, while the placed element keeps both.
             XcsXmlNode clone = t.first("区間").cloneNode(true);
             clone.getFirstChild().getFirstChild().setValue("Y");
             clone.removeChild(clone.getLastChild());
             doc.importNode(t.first("名称"), true);
         }},
        {"a placed element moved into a loose one", true,
         [](T& t) {
             // The target is loose, but the move takes the element out of the tree, and that loss
             // is the change.
             XcsXmlNode loose = t.holder->getDocument().createElement("外");
             loose.appendChild(t.first("終点"));
         }},
        {"text of the first element of a name", true, [](T& t) { t.holder->setXmlData("名称", "床版", true); }},
        {"a run of elements replaced", true,
         [](T& t) { t.holder->setXmlData("起点", std::list<std::string>{"P", "Q"}); }},
        {"the style sheet", true, [](T& t) { t.holder->setStyleSheet("K.XSL"); }},
        {"the DOCTYPE", true, [](T& t) { t.holder->setDocType("K.DTD", false); }},
        {"output settings and a save", false,
         [](T& t) {
             // These settings decide how the document is written, not what it holds. The save also
             // provides a.xml for the next step.
             t.holder->setCharCode(XcsXmlDOMDocument::CHARCODE_SHIFT_JIS);
             t.holder->setFormatOutput(false);
             t.holder->save(t.dir.file("a.xml"), true);
         }},
        {"a load", true, [](T& t) { ASSERT_TRUE(t.holder->load(t.dir.file("a.xml"), false)); }},
        {"a failed load", false, [](T& t) { EXPECT_FALSE(t.holder->load(t.dir.file("none.xml"), false)); }},
        {"a copy taken", true,
         [](T& t) {
             // The source holder ends with this step, so the stamp read afterwards must not depend
             // on it.
             Holder other = newHolder();
             other->createDocument("別");
             *t.holder = *other;
         }},
        {"a new document", true, [](T& t) { t.holder->createDocument("工事"); }},
    };
    // The first stamp goes in too, so that no later change can bring it back unnoticed.
    std::set<unsigned long long> seen{holder->editStamp()};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const unsigned long long before = holder->editStamp();
        step.run(*this);
        const unsigned long long after = holder->editStamp();
        if (step.changes) {
            EXPECT_NE(after, before);
            // Differing from the stamp just before is not enough. If a change brought back a stamp
            // from several steps ago, a caller that kept it would take old data for current.
            EXPECT_TRUE(seen.insert(after).second) << "a stamp came back";
        } else {
            EXPECT_EQ(after, before);
        }
    }
}

// A copy whose nodes are built only when asked for: its own stamp from the copy on,
// a change to its text is a change, building its nodes is none.
TEST_F(XmlEditStampTest, aCopyHasAStampOfItsOwn)
{
    Holder copy = newHolder();
    *copy = *holder;
    // Equal content does not mean an equal stamp: the copy has to be told apart from its source at
    // once.
    const unsigned long long copied = copy->editStamp();
    EXPECT_NE(copied, holder->editStamp());
    // The write comes before any node of the copy is asked for, so it tests a change to text whose
    // nodes are still to be built.
    ASSERT_TRUE(copy->setXmlData("起点", "Z", true));
    const unsigned long long written = copy->editStamp();
    EXPECT_NE(written, copied);
    // The returned document is dropped; the call is made to have the nodes built, and the stamp
    // must survive that.
    copy->getDocument();
    EXPECT_EQ(copy->editStamp(), written);
    // Now the source changes. The copy keeps both its stamp and its own text, Z, which shows that
    // they share no content.
    first("起点").getFirstChild().setValue("W");
    EXPECT_EQ(copy->editStamp(), written);
    EXPECT_EQ(copy->getXmlData("起点"), "Z");
}

// Holders sharing one document see each other's changes in their stamps.
TEST_F(XmlEditStampTest, holdersOfOneDocumentShareItsChanges)
{
    Holder other = newHolder();
    other->setDocument(holder->getDocument());
    // Both stamps are read after the document is shared, so taking it over is not mistaken for the
    // later change.
    const unsigned long long mine = holder->editStamp();
    const unsigned long long theirs = other->editStamp();
    // The change is made through one holder only, yet both must report it, since the content of
    // both has changed.
    other->getDocument().getDocumentElement().setAttribute("版", "5");
    EXPECT_NE(holder->editStamp(), mine);
    EXPECT_NE(other->editStamp(), theirs);
}

// Writing the text an element already has, in the form a write gives it, changes nothing and
// keeps the stamp; any other form is made that form, which is a change.
TEST_F(XmlEditStampTest, writingTheTextAnElementHasIsNoChange)
{
    struct Case {
        const char* what;
        std::vector<const char*> before; // children of 名称: "<>" an element, else a text
        const char* written;
        bool changes;
        const char* after; // the children as "t:value" and "e" in order
    };
    // A write leaves a single text in front, drops the other texts and keeps the elements. With x,
    // an element and x before, writing x gives t:x e, so the stamp moves although the first text
    // was already right. Writing nothing leaves no text node at all, which makes removing an empty
    // one a change as well.
    const Case cases[] = {
        {"the one text it has", {"x"}, "x", false, "t:x"},
        {"nothing on an element without text", {}, "", false, ""},
        {"nothing over an empty text", {""}, "", true, ""},
        {"another text", {"x"}, "y", true, "t:y"},
        {"its text, behind an element", {"<>", "x"}, "x", true, "t:x e"},
        {"its text, split in two", {"x", "y"}, "x", true, "t:x"},
        {"its first text, with one more behind an element", {"x", "<>", "x"}, "x", true, "t:x e"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        XcsXmlDocument doc = holder->getDocument();
        // The element is reused by all rows and read again after the write, so the write has to
        // alter its children and not put a new element in its place.
        XcsXmlNode name = first("名称");
        while (!name.getFirstChild().isNull())
            name.removeChild(name.getFirstChild());
        for (const char* child : c.before)
            name.appendChild(std::string(child) == "<>" ? doc.createElement("副") : doc.createTextNode(child));
        // Clearing and filling the element are changes themselves, so the stamp is noted only once
        // the starting form stands.
        const unsigned long long before = holder->editStamp();
        ASSERT_TRUE(holder->setXmlData("名称", c.written, true));
        EXPECT_EQ(holder->editStamp() != before, c.changes);
        std::string after;
        // Types and order are written out along with the values, because getXmlData alone would
        // not show an extra text or an element that moved.
        for (XcsXmlNode child = name.getFirstChild(); !child.isNull(); child = child.getNextSibling())
            after += (after.empty() ? "" : " ") +
                     (child.getNodeType() == XcsXmlNode::TEXT_NODE ? "t:" + child.getValue() : std::string("e"));
        EXPECT_EQ(after, c.after);
        EXPECT_EQ(holder->getXmlData("名称"), c.written);
    }
}
