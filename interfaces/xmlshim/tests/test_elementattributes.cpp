/*
 * Applies the same attribute changes to two equal documents, one through the shim's setAttributeOf
 * and removeAttributeOf, the other through the methods of Xerces itself, and requires the same
 * result after each step. A case supplies a document body, a function that prepares an element,
 * and the steps. The comparison covers the attributes and their nodes, the exception codes, the
 * calls to user data handlers, the lookup by ID and the serialized document. Xerces is the
 * reference, so the cases state no expected values.
 */
#include <gtest/gtest.h>

#include <xercesc/dom/DOMAttr.hpp>
#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/dom/DOMElement.hpp>
#include <xercesc/dom/DOMEntityReference.hpp>
#include <xercesc/dom/DOMException.hpp>
#include <xercesc/dom/DOMNamedNodeMap.hpp>
#include <xercesc/dom/DOMText.hpp>
#include <xercesc/dom/DOMUserDataHandler.hpp>
#include <xercesc/dom/impl/DOMElementImpl.hpp>

#include <cctype>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "interfaces/xmlshim/detail/elementattributes.h"
#include "interfaces/xmlshim/detail/utf16.h"
#include "testsupport.h"

using namespace xmlshimtest;
using xercesc::DOMAttr;
using xercesc::DOMDocument;
using xercesc::DOMElement;
using xercesc::DOMNode;
using xmlshim::detail::XmlName;

namespace {

// What the handlers of user data on a document's nodes are told.
class UserDataRecorder : public xercesc::DOMUserDataHandler
{
public:
    void handle(DOMOperationType operation, const XMLCh* key, void*, const DOMNode* src, DOMNode* dst) override
    {
        // The two sides have different nodes, so only whether src and dst were given is noted and
        // not their addresses. One digit is enough for the operation, as the DOM numbers them from
        // 1 to 5: a deletion told for the key value with neither node reads 3 value;
        seen += std::u16string(1, static_cast<char16_t>(u'0' + operation)) + u" " + xercesText(key) +
                (src ? u" src" : u"") + (dst ? u" dst" : u"") + u";";
    }
    std::u16string seen;
};

// The element the steps work on, given what the case adds to it through Xerces.
using PrepareAttributes = std::function<DOMElement*(DOMDocument&, UserDataRecorder&)>;

// A removal leaves value at its empty default, which is not used then.
struct AttributeStep {
    enum Kind { Set, Remove } kind;
    const char* name;
    const char* value = "";
};

// The name also becomes part of the test's name, so two cases must still differ once their
// punctuation is replaced.
struct AttributeCase {
    const char* name;
    const char* body;
    PrepareAttributes prepare;
    std::vector<AttributeStep> steps;
};

// The recorder goes unused here and in firstRecordOf; it is taken so that both fit
// PrepareAttributes and can stand in the table directly.
DOMElement* rootOf(DOMDocument& document, UserDataRecorder&)
{
    return document.getDocumentElement();
}

DOMElement* firstRecordOf(DOMDocument& document, UserDataRecorder&)
{
    return document.getDocumentElement()->getFirstElementChild();
}

DOMAttr* attributeNamed(DOMElement* element, const char16_t* name)
{
    return element->getAttributeNode(name);
}

// The steps of a case run on one element without a reset, so an attribute often comes back after
// its removal, and some removals name an attribute that is not there. In the case of the defaults,
// removing the written d brings back the declared value, and removing d again meets that default.
const AttributeCase kAttributeCases[] = {
    {"a new element's first and further attributes", "<r/>",
     [](DOMDocument& document, UserDataRecorder&) {
         // Made through the DOM and not parsed, so the first step meets an element that has never
         // had an attribute.
         auto* record = static_cast<DOMElement*>(document.createElement(u"報告書ファイル情報"));
         document.getDocumentElement()->appendChild(record);
         return record;
     },
     {{AttributeStep::Set, "path", "a/b.pdf"},
      {AttributeStep::Set, "relate", ""},
      {AttributeStep::Set, "relate", "1 2"},
      {AttributeStep::Set, "版", "3"},
      {AttributeStep::Remove, "path"},
      {AttributeStep::Remove, "missing"},
      {AttributeStep::Remove, "relate"},
      {AttributeStep::Remove, "版"},
      {AttributeStep::Set, "path", "again"}}},
    {"a loaded record", "<r><報告書ファイル情報 path=\"a/b.pdf\" relate=\"1 2\"><filepath/></報告書ファイル情報></r>",
     firstRecordOf,
     {{AttributeStep::Remove, "relate"},
      {AttributeStep::Remove, "path"},
      {AttributeStep::Set, "path", "c.pdf"},
      {AttributeStep::Set, "relate", "4"},
      {AttributeStep::Set, "path", "d.pdf"},
      {AttributeStep::Remove, "path"}}},
    {"names in every order", "<r z=\"26\" b=\"2\"/>", rootOf,
     {{AttributeStep::Set, "c", "3"},
      {AttributeStep::Set, "a", "1"},
      {AttributeStep::Set, "y", "25"},
      {AttributeStep::Remove, "b"},
      {AttributeStep::Set, "b", "2"},
      {AttributeStep::Remove, "a"},
      {AttributeStep::Remove, "z"},
      {AttributeStep::Remove, "y"},
      {AttributeStep::Remove, "c"},
      {AttributeStep::Set, "a", "1"}}},
    {"values of several texts and of none", "<r v=\"1\" w=\"x\"/>",
     [](DOMDocument& document, UserDataRecorder&) {
         DOMElement* root = document.getDocumentElement();
         DOMAttr* v = attributeNamed(root, u"v");
         // The value of v now lies in three text nodes and reads 123, so removing the attribute
         // has to deal with more than one child.
         v->appendChild(document.createTextNode(u"2"));
         v->appendChild(document.createTextNode(u"3"));
         DOMAttr* w = attributeNamed(root, u"w");
         // The removed text belongs to the caller and is released here. w stays as an attribute
         // with no child at all, which differs from one holding an empty text.
         w->removeChild(w->getFirstChild())->release();
         return root;
     },
     {{AttributeStep::Remove, "v"}, {AttributeStep::Remove, "w"}, {AttributeStep::Set, "v", "4"}, {AttributeStep::Remove, "v"}}},
    {"a value holding an entity reference", "<!DOCTYPE r [<!ENTITY e \"実体\">]><r v=\"1\"/>",
     [](DOMDocument& document, UserDataRecorder&) {
         DOMElement* root = document.getDocumentElement();
         // The value becomes a text followed by an entity reference, so its children are no longer
         // all texts.
         attributeNamed(root, u"v")->appendChild(document.createEntityReference(u"e"));
         return root;
     },
     {{AttributeStep::Remove, "v"}, {AttributeStep::Set, "v", "2"}, {AttributeStep::Remove, "v"}}},
    {"defaults come back", "<!DOCTYPE r [<!ATTLIST r d CDATA \"既定\">]><r d=\"指定\" a=\"1\"/>", rootOf,
     {{AttributeStep::Remove, "d"},
      {AttributeStep::Remove, "a"},
      {AttributeStep::Set, "b", "2"},
      {AttributeStep::Remove, "d"},
      {AttributeStep::Set, "d", "3"},
      {AttributeStep::Remove, "d"},
      {AttributeStep::Remove, "b"}}},
    {"an ID", "<r><s/></r>",
     [](DOMDocument& document, UserDataRecorder& recorder) {
         DOMElement* element = firstRecordOf(document, recorder);
         element->setAttribute(u"id", u"k");
         // The document has no DTD, so the attribute counts as an ID only through this call. The
         // test then looks for the element by the value k after every step.
         element->setIdAttribute(u"id", true);
         return element;
     },
     {{AttributeStep::Remove, "id"}, {AttributeStep::Set, "id", "k"}, {AttributeStep::Remove, "id"}}},
    {"a namespace attribute", "<r/>",
     [](DOMDocument& document, UserDataRecorder&) {
         DOMElement* root = document.getDocumentElement();
         // The steps name this attribute by its qualified name p:q through the calls without a
         // namespace, so they must find it that way, and setting it after the removal makes one
         // without a namespace.
         root->setAttributeNS(u"urn:x", u"p:q", u"1");
         return root;
     },
     {{AttributeStep::Remove, "p:q"}, {AttributeStep::Set, "p:q", "2"}, {AttributeStep::Remove, "p:q"}}},
    {"a read-only element", "<r/>",
     [](DOMDocument& document, UserDataRecorder&) {
         auto* element = static_cast<DOMElement*>(document.createElement(u"ro"));
         element->setAttribute(u"a", u"1");
         document.getDocumentElement()->appendChild(element);
         // Locked last, because setting the attribute or changing the element before this point
         // would otherwise be refused. The second argument extends the lock to what the element
         // holds. The cast is needed because the public element interface has no such method.
         static_cast<xercesc::DOMElementImpl*>(element)->setReadOnly(true, true);
         return element;
     },
     {{AttributeStep::Set, "a", "2"}, {AttributeStep::Set, "b", "1"}, {AttributeStep::Remove, "a"}, {AttributeStep::Remove, "missing"}}},
    {"names a document refuses", "<r/>", rootOf,
     {{AttributeStep::Set, "1bad", "1"},
      {AttributeStep::Set, "", "1"},
      {AttributeStep::Set, "a b", "1"},
      {AttributeStep::Remove, "1bad"},
      {AttributeStep::Set, "good", "1"}}},
    {"watched attributes", "<r a=\"1\" b=\"2\"/>",
     [](DOMDocument& document, UserDataRecorder& recorder) {
         DOMElement* root = document.getDocumentElement();
         DOMAttr* a = attributeNamed(root, u"a");
         // Attribute and text are watched separately, so the record shows whether both are
         // reported and in which order. b has no handler and gives the unwatched case beside it.
         a->setUserData(u"attribute", a, &recorder);
         a->getFirstChild()->setUserData(u"value", a, &recorder);
         return root;
     },
     {{AttributeStep::Remove, "a"}, {AttributeStep::Remove, "b"}, {AttributeStep::Set, "a", "3"}}},
};

// Every attribute of the element in the map's order, what it answers and its value's nodes.
std::u16string attributesAsXercesTells(const DOMElement* element)
{
    std::u16string out;
    const xercesc::DOMNamedNodeMap* map = element->getAttributes();
    for (XMLSize_t i = 0; i < map->getLength(); ++i) {
        const auto* attribute = static_cast<const DOMAttr*>(map->item(i));
        // The owner is compared with the element and written as a word, since a pointer would
        // differ between the two sides even when both are right.
        out += xercesText(attribute->getName()) + u"=" + xercesText(attribute->getValue()) +
               (attribute->getSpecified() ? u" specified" : u" default") + (attribute->isId() ? u" id" : u"") +
               (attribute->getOwnerElement() == element ? u" owned" : u" stray") + u"\n" + nodeLinks(attribute);
    }
    return out + serialized(element);
}

// Zero stands for no exception, which is free for this because the DOM's codes start at 1.
// Exceptions of another type pass through and fail the test.
short domErrorOf(const std::function<void()>& change)
{
    try {
        change();
    } catch (const xercesc::DOMException& error) {
        return error.code;
    }
    return 0;
}

class ElementAttributesTest : public ::testing::TestWithParam<AttributeCase>
{
protected:
    // The recorder outlives the document, whose release tells it too.
    struct Side {
        // Members are destroyed in reverse order, so declaring the recorder before the holder is
        // what keeps it alive until the document is gone.
        UserDataRecorder recorder;
        Holder holder;
        // Both pointers refer into the holder's document and are usable only while the holder
        // keeps it.
        DOMDocument* document = nullptr;
        DOMElement* element = nullptr;
    };

    // Called once for each side with the same body, giving two documents that share no nodes but
    // start out alike.
    void prepare(Side& side)
    {
        side.holder = loadShiftJis(dir, "a.xml", std::string("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n") +
                                                     GetParam().body);
        side.document = static_cast<DOMDocument*>(side.holder->getDocument().getTarget());
        side.element = GetParam().prepare(*side.document, side.recorder);
    }

    TempDir dir;
    Side ours;
    Side theirs;
};

TEST_P(ElementAttributesTest, eachStepLeavesTheElementAsXercesLeavesIt)
{
    prepare(ours);
    prepare(theirs);
    // If the two sides differed before the first step, every later comparison would be
    // meaningless, so the test stops here.
    ASSERT_EQ(attributesAsXercesTells(ours.element), attributesAsXercesTells(theirs.element));
    // A copy, because further steps are added to it and the case itself is constant.
    std::vector<AttributeStep> steps = GetParam().steps;
    // What is made after the removals stands apart from what went.
    for (const char* made : {"x0", "x1", "x2", "x3"})
        steps.push_back({AttributeStep::Set, made, "new"});
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const AttributeStep& step = steps[i];
        SCOPED_TRACE("step " + std::to_string(i) + (step.kind == AttributeStep::Set ? ": set " : ": remove ") + step.name);
        // The converted strings are named variables because the calls below take pointers to their
        // characters.
        const XmlName name(step.name);
        const XmlName value(step.value);
        short ourError = 0;
        short theirError = 0;
        if (step.kind == AttributeStep::Set) {
            // The change runs inside domErrorOf so that a refusal becomes a code to compare and
            // the remaining steps still run, as with the read-only element and the refused names.
            ourError = domErrorOf([&] { xmlshim::detail::setAttributeOf(ours.element, name.chars(), value.chars()); });
            theirError = domErrorOf([&] { theirs.element->setAttribute(name.chars(), value.chars()); });
        } else {
            ourError = domErrorOf([&] { xmlshim::detail::removeAttributeOf(ours.element, name.chars()); });
            theirError = domErrorOf([&] { theirs.element->removeAttribute(name.chars()); });
        }
        EXPECT_EQ(ourError, theirError);
        EXPECT_EQ(attributesAsXercesTells(ours.element), attributesAsXercesTells(theirs.element));
        // The record is not cleared between steps, so the whole history of both sides has to
        // agree, its order included.
        EXPECT_EQ(ours.recorder.seen, theirs.recorder.seen);
        // Only whether an element is found can be compared, since each document answers with its
        // own.
        EXPECT_EQ(ours.document->getElementById(u"k") != nullptr, theirs.document->getElementById(u"k") != nullptr);
        // The whole document is compared as well, to catch a step that disturbed something outside
        // the element.
        EXPECT_EQ(serialized(ours.document), serialized(theirs.document));
    }
    // Every attribute and every node of its value is counted and also put in a set of addresses.
    // If a removed node had been handed out twice, one address would occur twice and the set would
    // be smaller than the count: four attributes with one text each must give 8 for both.
    std::set<const DOMNode*> nodes;
    std::size_t count = 0;
    const xercesc::DOMNamedNodeMap* map = ours.element->getAttributes();
    for (XMLSize_t i = 0; i < map->getLength(); ++i) {
        nodes.insert(map->item(i));
        ++count;
        for (const DOMNode* text = map->item(i)->getFirstChild(); text; text = text->getNextSibling()) {
            nodes.insert(text);
            ++count;
        }
    }
    EXPECT_EQ(nodes.size(), count) << "a node given back is in use twice";
}

INSTANTIATE_TEST_SUITE_P(Cases, ElementAttributesTest, ::testing::ValuesIn(kAttributeCases),
                         [](const ::testing::TestParamInfo<AttributeCase>& info) {
                             std::string name;
                             // Test names may hold only letters, digits and underscores, so a
                             // loaded record becomes a_loaded_record. The cast is needed because
                             // isalnum is undefined for negative values, which a plain char can
                             // have.
                             for (const char* c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

} // namespace
