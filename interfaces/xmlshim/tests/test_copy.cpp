/*
 * Checks that a copied XML document holder matches its original, stays apart from it, and gives
 * the same answers whether or not its nodes have been asked for. Two kinds of comparison carry
 * most tests: a text dump of the DOM tree, and the bytes of the saved files. The parameterised
 * tests load small documents, copy them and compare the copy, or nodes imported from it, with the
 * original. The later fixture holds one original and two copies: one has its nodes asked for at
 * once, the other is left plain, and both get the same calls. Dumping a holder asks for its nodes,
 * so a test that needs the plain copy plain must dump it last or dump a copy of it.
 */
#include <gtest/gtest.h>

#include <xercesc/dom/DOMAttr.hpp>
#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/dom/DOMElement.hpp>
#include <xercesc/dom/DOMNamedNodeMap.hpp>
#include <xercesc/dom/DOMNode.hpp>

#include <string>
#include <vector>

#include "interfaces/xmlshim/xcsxmlexception.h"
#include "testsupport.h"

using namespace xmlshimtest;
using xercesc::DOMNode;

namespace {

// Every node in document order: type, name, value, attributes (with whether
// they were written or defaulted) and where the children end.
void dump(const DOMNode* node, std::u16string& out)
{
    // The node type becomes one character: an element (1) gives "1", a text (3) gives "3". Types
    // from 10 on run past the digits, so a document type (10) gives ":", which is still a mark of
    // its own.
    out += static_cast<char16_t>(u'0' + node->getNodeType());
    // Elements have a null node value in the DOM, so xercesText is also called with null here. The
    // element <b>c</b> dumps as "1 b=", "3 #text=c", "/", "/", one per line.
    out += u" " + xercesText(node->getNodeName()) + u"=" + xercesText(node->getNodeValue());
    // getAttributes() is null for nodes other than elements, which then get no attribute part.
    if (const xercesc::DOMNamedNodeMap* attributes = node->getAttributes()) {
        for (XMLSize_t i = 0; i < attributes->getLength(); ++i) {
            const auto* attribute = static_cast<const xercesc::DOMAttr*>(attributes->item(i));
            out += u" @" + xercesText(attribute->getName()) + u"=" + xercesText(attribute->getValue()) +
                   (attribute->getSpecified() ? u"" : u"(default)");
        }
    }
    out += u"\n";
    for (const DOMNode* child = node->getFirstChild(); child; child = child->getNextSibling())
        dump(child, out);
    // The end mark keeps nesting visible. Without it, <a><b/></a> and <a/> followed by a sibling
    // <b/> would dump alike.
    out += u"/\n";
}

// Dumps from the document node, so comments and processing instructions beside the root count too,
// then adds the root's name and the standalone flag, which no node carries. The document must have
// a root, as its name is read without a null check. The declared encoding is not part of the text;
// comparing saved files covers what the dump leaves out.
std::u16string structure(const XcsXmlDOMDocument& holder)
{
    std::u16string out;
    dump(holder.getDocument().getTarget(), out);
    const auto* document = static_cast<const xercesc::DOMDocument*>(holder.getDocument().getTarget());
    out += u"root " + xercesText(document->getDocumentElement()->getNodeName());
    out += document->getXmlStandalone() ? u" standalone" : u"";
    return out;
}

struct CopyCase {
    const char* name;
    const char* text;
    const char* changed; // an element whose text the copy changes
};

// The tests rely on three things in each case: "changed" names an element that setXmlData can find
// and fill, the root has a first child, which one test imports by itself, and the name stays
// unique once it is turned into a test name. Each text declares Shift_JIS and is loaded through
// loadShiftJis.
const CopyCase kCopyCases[] = {
    {"record", "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n"
               "<報告書ファイル情報 path=\"a/b.pdf\" relate=\"1 2\"><filepath/><報告書名>一&amp;二</報告書名>"
               "<その他><予備>x</予備><予備>y</予備></その他></報告書ファイル情報>",
     "報告書名"},
    {"mixed content", "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n"
                      "<r>a<b>c</b>d<!-- 注 --><?do it?><![CDATA[<x> & ]]><e/></r>",
     "b"},
    {"around the root", "<?xml version=\"1.0\" encoding=\"Shift_JIS\" standalone=\"yes\"?>\n"
                        "<?xml-stylesheet type=\"text/xsl\" href=\"REP04.XSL\"?>\n<!-- 前 -->\n"
                        "<r><s>1</s></r>\n<!-- 後 -->",
     "s"},
    {"DOCTYPE", "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n"
                "<!DOCTYPE r [<!ATTLIST r d CDATA #IMPLIED><!ENTITY e \"実体\">]>\n"
                "<r a=\"1\" d=\"2\"><s>&e;</s></r>",
     "s"},
    // What Xerces alone copies, met deep inside after plain nodes were already made.
    {"entity deep inside", "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n"
                           "<!DOCTYPE r [<!ENTITY e \"実体\">]>\n"
                           "<r><a>1</a><b><c>x</c><d><s>t&e;u</s></d></b><t/></r>",
     "c"},
};

class XmlCopyTest : public ::testing::TestWithParam<CopyCase>
{
};

// Compares the copy with the original twice, as a tree and as saved bytes, and only then changes
// the copy. The changes go both through the holder's own setXmlData and through a node, since
// either way could reach nodes shared with the original.
TEST_P(XmlCopyTest, copyIsTheSameDocumentApart)
{
    TempDir dir;
    Holder original = loadShiftJis(dir, "a.xml", GetParam().text);
    Holder copy = newHolder();
    *copy = *original;
    EXPECT_EQ(structure(*copy), structure(*original));
    copy->save(dir.file("copy.xml"), true);
    original->save(dir.file("original.xml"), true);
    EXPECT_EQ(readBytes(dir.file("copy.xml")), readBytes(dir.file("original.xml")));

    // Taken before the copy is changed, so that the later comparison shows a change leaking into
    // the original.
    const std::u16string before = structure(*original);
    ASSERT_TRUE(copy->setXmlData(GetParam().changed, "変更", true));
    copy->getDocument().getDocumentElement().setAttribute("added", "1");
    EXPECT_EQ(structure(*original), before);
    EXPECT_EQ(copy->getXmlData(GetParam().changed), "変更");
}

// The copy gives its root through importDocumentElement without having been asked for its nodes in
// this test, while the original's root goes through the ordinary importNode. Both land in the same
// target document and must dump alike.
TEST_P(XmlCopyTest, theRootImportedFromACopyIsTheRootImportedFromTheOriginal)
{
    TempDir dir;
    Holder original = loadShiftJis(dir, "a.xml", GetParam().text);
    Holder copy = newHolder();
    *copy = *original;
    Holder target = newHolder();
    XcsXmlDocument into = target->createDocument("into");
    XcsXmlNode fromCopy = copy->importDocumentElement(into);
    XcsXmlNode fromOriginal = into.importNode(original->getDocument().getDocumentElement(), true);
    ASSERT_FALSE(fromCopy.isNull());
    EXPECT_EQ(fromCopy.getOwner(), into);
    // An ASSERT, because the lines below read the node's owner, parent and target.
    EXPECT_TRUE(fromCopy.getParentNode().isNull()) << "not placed";
    std::u16string copied;
    std::u16string imported;
    dump(fromCopy.getTarget(), copied);
    dump(fromOriginal.getTarget(), imported);
    EXPECT_EQ(copied, imported);
}

// Uses Xerces' own importNode as the measure for the wrapper's. The root brings in the whole tree;
// its first child, an element or in the mixed case a text, checks an import that starts further
// down.
TEST_P(XmlCopyTest, anImportedNodeIsWhatXercesImports)
{
    TempDir dir;
    Holder original = loadShiftJis(dir, "a.xml", GetParam().text);
    Holder target = newHolder();
    XcsXmlDocument into = target->createDocument("into");
    const XcsXmlNode root = original->getDocument().getDocumentElement();
    for (const XcsXmlNode& node : {root, root.getFirstChild()}) {
        XcsXmlNode imported = into.importNode(node, true);
        // Imported into the same document as the wrapper's node, so the two results can differ
        // only in how they were made. Neither is placed in the tree, so the second import does not
        // see the first.
        const DOMNode* byXerces =
            static_cast<xercesc::DOMDocument*>(into.getTarget())->importNode(node.getTarget(), true);
        EXPECT_EQ(imported.getOwner(), into);
        EXPECT_TRUE(imported.getParentNode().isNull()) << "not placed";
        std::u16string ours;
        std::u16string theirs;
        dump(imported.getTarget(), ours);
        dump(byXerces, theirs);
        EXPECT_EQ(ours, theirs);
    }
}

INSTANTIATE_TEST_SUITE_P(Documents, XmlCopyTest, ::testing::ValuesIn(kCopyCases),
                         [](const ::testing::TestParamInfo<CopyCase>& info) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, so "mixed content" becomes "mixed_content". The cast matters
                             // because std::isalnum is undefined for a negative char.
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

// A built record keeps the empty texts of its data elements: lists of values
// count them.
TEST(XmlCopy, builtDocumentKeepsEmptyTexts)
{
    Holder original = newHolder();
    XcsXmlDocument document = original->createDocument("報告書ファイル情報");
    XcsXmlNode root = document.getDocumentElement();
    // Three elements each get a text node of length zero, while the group added afterwards gets no
    // child at all. The copy has to keep that difference.
    for (const char* name : {"報告書名", "キーワード", "キーワード"})
        root.appendChild(document.createElement(name)).appendChild(document.createTextNode(""));
    root.appendChild(document.createElement("その他"));
    Holder copy = newHolder();
    *copy = *original;
    EXPECT_EQ(structure(*copy), structure(*original));
    XcsXmlNode first = copy->getDocument().getDocumentElement().getFirstChild();
    ASSERT_FALSE(first.getFirstChild().isNull());
    EXPECT_EQ(first.getFirstChild().getNodeType(), XcsXmlNode::TEXT_NODE);
    EXPECT_EQ(copy->getDocument().getElementsByTagName("キーワード").getLength(), 2);
    // Both handles being equal would mean that the copy merely points at the original's document.
    EXPECT_NE(copy->getDocument(), original->getDocument());
}

// A copy answers and changes before its nodes are asked for as one whose
// nodes were asked for at once.
class XmlCopyBeforeNodes : public ::testing::Test
{
protected:
    // Builds the original first and copies it afterwards, so both copies start from the finished
    // tree. The tree mixes the shapes the tests need: a text, an empty text, an element with no
    // child, a name that occurs twice, and a group holding further elements.
    void SetUp() override
    {
        XcsXmlDocument document = original->createDocument("報告書ファイル情報");
        XcsXmlNode root = document.getDocumentElement();
        root.setAttribute("DTD_version", "04");
        add(root, "filepath", "");
        add(root, "報告書名", "一");
        add(root, "キーワード", "A");
        add(root, "キーワード", "");
        XcsXmlNode other = root.appendChild(document.createElement("その他"));
        other.appendChild(document.createElement("予備"));
        add(other, "受注者説明文", "");
        root.appendChild(document.createElement("備考"));
        *plain = *original;
        *built = *original;
        // Called for its effect alone: asking for the document makes this copy's nodes now. The
        // plain copy must not be asked here, or the two would no longer differ in kind.
        built->getDocument();
    }

    // The plain copy and the built one hold and save the same, and neither changed what they copied.
    void expectAlikeAndOriginalUntouched()
    {
        // Asks the plain copy for its nodes, which ends its plain state, so tests call this method
        // last.
        EXPECT_EQ(structure(*plain), structure(*built));
        TempDir dir;
        plain->save(dir.file("plain.xml"), true);
        built->save(dir.file("built.xml"), true);
        EXPECT_EQ(readBytes(dir.file("plain.xml")), readBytes(dir.file("built.xml")));
        // Only this field of the original is read back, so the check has force in tests that set
        // 報告書名 in a copy.
        EXPECT_EQ(original->getXmlData("報告書名"), "一");
    }

    // The parent must belong to the original's document, because the new nodes are created there
    // and the DOM refuses to append a node of another document. An empty text still makes a text
    // node.
    void add(XcsXmlNode parent, const char* name, const char* text)
    {
        XcsXmlDocument document = original->getDocument();
        parent.appendChild(document.createElement(name)).appendChild(document.createTextNode(text));
    }

    Holder original = newHolder();
    Holder plain = newHolder();
    Holder built = newHolder();
};

struct CopyStep {
    // The trace of a failing step prints the kind as its number: GET is 0, GET_ALL 1, SET_FIRST 2
    // and SET_ALL 3.
    enum Kind { GET, GET_ALL, SET_FIRST, SET_ALL } kind;
    const char* name;
    // Read only by the two SET kinds; the GET steps leave it empty.
    const char* value;
};

TEST_F(XmlCopyBeforeNodes, answersAndChangesAsABuiltCopy)
{
    // The steps run in order on the same two copies, so each sees what the earlier ones left:
    // キーワード is read as a list before and after SET_ALL empties it, and the root's text is read
    // after being set. No result is written down here; the two copies only have to agree, also for
    // 無い, which no element is called.
    const CopyStep steps[] = {
        {CopyStep::GET, "報告書名", ""},           {CopyStep::GET, "その他", ""},
        {CopyStep::GET, "無い", ""},               {CopyStep::GET_ALL, "キーワード", ""},
        {CopyStep::GET_ALL, "予備", ""},           {CopyStep::SET_FIRST, "報告書名", "二"},
        {CopyStep::SET_ALL, "キーワード", ""},     {CopyStep::SET_FIRST, "備考", "x"},
        {CopyStep::SET_FIRST, "filepath", ""},     {CopyStep::SET_FIRST, "その他", ""},
        {CopyStep::SET_ALL, "予備", "y"},          {CopyStep::SET_FIRST, "無い", "v"},
        {CopyStep::GET_ALL, "キーワード", ""},     {CopyStep::SET_FIRST, "報告書ファイル情報", "t"},
        {CopyStep::GET, "報告書ファイル情報", ""}, {CopyStep::SET_FIRST, "備考", ""},
    };
    for (const CopyStep& step : steps) {
        SCOPED_TRACE(std::string(step.name) + " " + std::to_string(step.kind));
        switch (step.kind) {
        case CopyStep::GET:
            EXPECT_EQ(plain->getXmlData(step.name), built->getXmlData(step.name));
            break;
        case CopyStep::GET_ALL: {
            // Both lists start with an entry, so the comparison also shows whether the call keeps
            // or drops what the caller already had in the list.
            std::list<std::string> fromPlain{"before"};
            std::list<std::string> fromBuilt{"before"};
            EXPECT_EQ(plain->getXmlData(step.name, fromPlain), built->getXmlData(step.name, fromBuilt));
            EXPECT_EQ(fromPlain, fromBuilt);
            break;
        }
        case CopyStep::SET_FIRST:
        case CopyStep::SET_ALL: {
            const bool firstOnly = step.kind == CopyStep::SET_FIRST;
            EXPECT_EQ(plain->setXmlData(step.name, step.value, firstOnly),
                      built->setXmlData(step.name, step.value, firstOnly));
            break;
        }
        }
    }
    expectAlikeAndOriginalUntouched();
}

// A name that is no UTF-8 is refused however often it is asked, and the names asked
// around it still find their own elements.
TEST_F(XmlCopyBeforeNodes, aNameThatIsNoTextIsRefusedEachTime)
{
    // The byte 0xff occurs nowhere in UTF-8, so the name starts with good characters and then
    // breaks.
    const std::string broken = "報告\xff";
    for (const char* name : {"報告書名", "キーワード"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(plain->getXmlData(name), built->getXmlData(name));
        // The second round repeats the same bad name, which would show a first refusal that left
        // something behind to be taken for an answer. The good name is asked before and after, to
        // show that it still finds its element.
        for (int round = 0; round < 2; ++round) {
            EXPECT_ANY_THROW(plain->getXmlData(broken));
            std::list<std::string> values;
            EXPECT_ANY_THROW(plain->getXmlData(broken, values));
            EXPECT_ANY_THROW(plain->setXmlData(broken, "x", true));
            EXPECT_TRUE(values.empty());
        }
        EXPECT_EQ(plain->getXmlData(name), built->getXmlData(name));
    }
    expectAlikeAndOriginalUntouched();
}

// A record's fields are asked in turn, file after file: more names than are kept in their
// looked-for form, asked in rounds and in changing orders, each find their own element.
TEST(XmlCopy, manyNamesAskedInTurnFindTheirOwnElements)
{
    Holder original = newHolder();
    XcsXmlDocument document = original->createDocument("報告書ファイル情報");
    XcsXmlNode root = document.getDocumentElement();
    std::vector<std::string> names;
    // The count is prime on purpose of the strides below: steps of 1, 3 and 5 each reach all 13
    // names once. With 12 names, a stride of 3 would reach only 0, 3, 6 and 9.
    for (int i = 0; i < 13; ++i) {
        names.push_back("項目" + std::to_string(i));
        root.appendChild(document.createElement(names.back())).appendChild(document.createTextNode("-"));
    }
    Holder plain = newHolder();
    Holder built = newHolder();
    *plain = *original;
    *built = *original;
    built->getDocument();
    for (std::size_t round = 0; round < 4; ++round) {
        // In round 2, step 5 gives (5 * 3) % 13 = 2; in round 1, the same step gives 12 - (5 * 3)
        // % 13 = 10.
        for (std::size_t step = 0; step < names.size(); ++step) {
            // Rounds 0 and 2 walk forwards, 1 and 3 backwards over a different stride.
            const std::size_t at = round % 2 == 0 ? (step * (round + 1)) % names.size()
                                                  : names.size() - 1 - (step * (round + 2)) % names.size();
            const std::string& name = names[at];
            // The value carries both the name and the round, so neither another element's text nor
            // one left from an earlier round can pass for it.
            const std::string value = name + "=" + std::to_string(round);
            SCOPED_TRACE(name + " round " + std::to_string(round));
            EXPECT_TRUE(plain->setXmlData(name, value, true));
            EXPECT_TRUE(built->setXmlData(name, value, true));
            EXPECT_EQ(plain->getXmlData(name), value);
            // Asks a second name, never the one just set, since 7 is no multiple of 13. Its value
            // depends on whether this round has reached it yet: in round 0, step 0 asks name 7,
            // which still holds "-". The built copy therefore supplies the expected value.
            EXPECT_EQ(plain->getXmlData(names[(at + 7) % names.size()]),
                      built->getXmlData(names[(at + 7) % names.size()]));
        }
    }
    EXPECT_EQ(structure(*plain), structure(*built));
}

// The medium number is written into every photo's record between the two builds of the
// image's management file: a plain copy takes it as a built one does.
TEST_F(XmlCopyBeforeNodes, setFirstChildValueChangesAsABuiltCopy)
{
    struct Step {
        const char* name;
        const char* value;
        // The expected return value, which tells whether an element of that name was found below
        // the root; it does not tell whether the text changed.
        bool found;
    };
    const Step steps[] = {
        {"報告書名", "二", true},            // over a text
        {"キーワード", "B", true},           // the first of two
        {"備考", "x", true},                 // no child: a new text
        {"filepath", "p", true},             // over an empty text
        {"予備", "y", true},                 // childless, inside a group
        {"報告書ファイル情報", "r", false}, // the root is not below itself
        {"無い", "z", false},
        {"キーワード", "C", true},
        {"受注者説明文", "", true},          // an empty value over an empty text
        {"備考", "", true},                  // an empty value over a text
    };
    // The plain copy is looked at through copies of it, which leave it plain.
    const auto shapeOf = [](const Holder& holder) {
        // The probe is asked for its nodes in place of the holder, so the plain copy can be looked
        // at after each step and still be plain for the next.
        Holder probe = newHolder();
        *probe = *holder;
        return structure(*probe);
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.name) + "=" + step.value);
        // Stamp and shape are both taken before the change. The built copy's stamp is not looked
        // at.
        const unsigned long long before = plain->editStamp();
        const std::u16string shape = shapeOf(plain);
        EXPECT_EQ(plain->setFirstChildValue(step.name, step.value), step.found);
        EXPECT_EQ(built->setFirstChildValue(step.name, step.value), step.found);
        EXPECT_EQ(shapeOf(plain), structure(*built));
        // The stamp has to move only when the tree did. A step such as an empty value over an
        // empty text, or a name that is not found, leaves the shape alone, and nothing is asked of
        // the stamp then.
        if (shapeOf(plain) != shape) {
            EXPECT_NE(plain->editStamp(), before);
        }
    }
    // Reads the first of the two キーワード elements, which was set to "B" and later to "C".
    EXPECT_EQ(plain->getXmlData("キーワード"), "C");
    EXPECT_EQ(plain->getXmlData("予備"), "y");
    // An element holding elements has no value to set, in either.
    EXPECT_THROW(plain->setFirstChildValue("その他", "v"), XcsXmlException);
    EXPECT_THROW(built->setFirstChildValue("その他", "v"), XcsXmlException);
    expectAlikeAndOriginalUntouched();
}

// Only elements below the root are looked for, also where the root alone has the name and a text.
TEST(XmlCopy, setFirstChildValueLeavesTheRootAlone)
{
    Holder original = newHolder();
    XcsXmlDocument document = original->createDocument("メディア番号");
    document.getDocumentElement().appendChild(document.createTextNode("1"));
    Holder plain = newHolder();
    *plain = *original;
    // Tried on the plain copy first and then on the original, whose nodes exist. Both report that
    // nothing was found.
    EXPECT_FALSE(plain->setFirstChildValue("メディア番号", "2"));
    EXPECT_FALSE(original->setFirstChildValue("メディア番号", "2"));
    // getXmlData does find the root by this name, unlike setFirstChildValue, so it can show that
    // the text is still "1".
    EXPECT_EQ(plain->getXmlData("メディア番号"), "1");
    EXPECT_EQ(structure(*plain), structure(*original));
}

// Records of a project go into one file by thousands: a plain copy's root is made
// in the file's document as the root of its built twin would be imported.
TEST_F(XmlCopyBeforeNodes, aPlainCopysRootIsImportedAsABuiltCopysRoot)
{
    // With false as the last argument the value goes to all elements of the name, so both キーワード
    // elements hold "B" before the import.
    ASSERT_TRUE(plain->setXmlData("キーワード", "B", false));
    ASSERT_TRUE(built->setXmlData("キーワード", "B", false));
    Holder target = newHolder();
    XcsXmlDocument into = target->createDocument("reportdata");
    XcsXmlNode section = into.getDocumentElement();
    // The order fixes which child is which: the plain copy's root is the section's first child and
    // the built copy's is the next sibling. The plain copy has not been asked for its nodes up to
    // here.
    section.appendChild(plain->importDocumentElement(into));
    section.appendChild(built->importDocumentElement(into));
    XcsXmlNode first = section.getFirstChild();
    std::u16string fromPlain;
    std::u16string fromBuilt;
    dump(first.getTarget(), fromPlain);
    dump(first.getNextSibling().getTarget(), fromBuilt);
    EXPECT_EQ(fromPlain, fromBuilt);
    // Guards against two dumps that agree only because both lack the changed value.
    EXPECT_NE(fromPlain.find(u"=B"), std::u16string::npos);
    // The copy made in the file is apart from the record.
    first.getFirstChild().setAttribute("x", "1");
    // Changes the record after its root was imported. Item 0 is the element that came from the
    // plain copy, as it stands first in the file, and it must still read "一".
    ASSERT_TRUE(plain->setXmlData("報告書名", "二", true));
    EXPECT_EQ(into.getElementsByTagName("報告書名").item(0).getFirstChild().getValue(), "一");
    EXPECT_EQ(structure(*plain).find(u"@x"), std::u16string::npos);
}

// Writes each element as name=text ^parent, where the parent is the position of the parent element
// in the same list and -1 stands for the root's missing parent.
std::vector<std::string> listing(const XcsXmlDOMDocument& holder)
{
    std::vector<std::string> lines;
    for (const XcsXmlDOMDocument::ElementEntry& element : holder.listElements())
        lines.push_back(element.name + "=" + element.text + " ^" + std::to_string(element.parent));
    return lines;
}

// The data check reads a record's elements this way, thousands of records in a row.
TEST_F(XmlCopyBeforeNodes, aPlainCopyListsItsElementsAsABuiltCopy)
{
    // Elements come in document order. その他 is at position 5, so its two children carry ^5. An
    // element with an empty text and one with no child both list an empty text here, unlike in the
    // dump.
    const std::vector<std::string> expected{"報告書ファイル情報= ^-1", "filepath= ^0", "報告書名=一 ^0",
                                            "キーワード=A ^0", "キーワード= ^0", "その他= ^0",
                                            "予備= ^5", "受注者説明文= ^5", "備考= ^0"};
    EXPECT_EQ(listing(*built), expected);
    EXPECT_EQ(listing(*plain), expected);
    ASSERT_TRUE(plain->setXmlData("キーワード", "B", false));
    ASSERT_TRUE(built->setXmlData("キーワード", "B", false));
    EXPECT_EQ(listing(*plain), listing(*built));
    // Position 4 is the second キーワード, which was empty before, so this shows that the change
    // reached more than the first one.
    EXPECT_EQ(listing(*plain)[4], "キーワード=B ^0");
}

TEST(XmlCopy, aBuiltDocumentListsOnlyElementsWithTheirFirstTexts)
{
    Holder holder = newHolder();
    XcsXmlDocument document = holder->createDocument("root");
    XcsXmlNode root = document.getDocumentElement();
    XcsXmlNode mixed = root.appendChild(document.createElement("mixed"));
    mixed.appendChild(document.createTextNode("head"));
    mixed.appendChild(document.createElement("inner")).appendChild(document.createTextNode("deep"));
    root.appendChild(document.createElement("last"));
    // The text "head" takes no position in the list, so mixed is 1 and inner names it as ^1. The
    // text of inner is not added to that of mixed.
    EXPECT_EQ(listing(*holder), (std::vector<std::string>{"root= ^-1", "mixed=head ^0", "inner=deep ^1", "last= ^0"}));
    EXPECT_TRUE(newHolder()->listElements().empty());
}

TEST(XmlCopy, anEmptyHolderImportsNoRoot)
{
    Holder empty = newHolder();
    Holder target = newHolder();
    XcsXmlDocument into = target->createDocument("into");
    // A holder with no document answers with a null node, so callers have to test the result
    // before placing it.
    EXPECT_TRUE(empty->importDocumentElement(into).isNull());
}

TEST_F(XmlCopyBeforeNodes, copiesOfACopyStayApart)
{
    // Copies a plain copy, then changes a different field in each of the two. Each is asked for
    // the field that only the other changed, and the original for one of them, so a change passing
    // in either direction shows.
    Holder second = newHolder();
    *second = *plain;
    ASSERT_TRUE(second->setXmlData("報告書名", "二", true));
    ASSERT_TRUE(plain->setXmlData("キーワード", "B", false));
    EXPECT_EQ(plain->getXmlData("報告書名"), "一");
    EXPECT_EQ(second->getXmlData("キーワード"), "A");
    EXPECT_EQ(original->getXmlData("キーワード"), "A");
    // The nodes of the second copy are asked for only after its change, so they have to be made
    // with the new value in place.
    XcsXmlNode named = second->getDocument().getElementsByTagName("報告書名").item(0);
    EXPECT_EQ(named.getFirstChild().getValue(), "二");
    EXPECT_EQ(second->getDocument(), named.getOwner());
    EXPECT_EQ(plain->getDocument().getDocumentElement().getAttribute("DTD_version"), "04");
}

} // namespace
