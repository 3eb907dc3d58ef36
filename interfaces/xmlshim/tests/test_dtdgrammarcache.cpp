/*
 * Loads small XML documents against an external DTD and checks that a load on a grammar kept in
 * DtdGrammarCache cannot be told from a load that read the DTD itself. loadResult turns a load
 * into one string, holding its errors or the dumped document, so that two loads are compared by
 * comparing text. The cache is shared by the whole process, so the tests clear it before the loads
 * they measure and again when they end. That a kept grammar was really used is read from the
 * growth of served(), since equal text alone would not show it.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include <xercesc/dom/DOMAttr.hpp>
#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/dom/DOMDocumentType.hpp>
#include <xercesc/dom/DOMElement.hpp>
#include <xercesc/dom/DOMEntity.hpp>
#include <xercesc/dom/DOMNamedNodeMap.hpp>
#include <xercesc/dom/DOMNotation.hpp>

#include "interfaces/xmlshim/detail/access.h"
#include "interfaces/xmlshim/detail/dtdgrammarcache.h"
#include "interfaces/xmlshim/detail/utf16.h"
#include "testsupport.h"

using namespace xmlshimtest;
using xercesc::DOMNode;
using xmlshim::detail::Access;
using xmlshim::detail::DtdGrammarCache;
using xmlshim::detail::fromXml;

namespace {

// What the readers take from a DTD: defaults of every kind (one declared before its element,
// one of an element never declared), entities (one declared twice, one unparsed, one external
// and never used), notations.
const char* const kRichDtd = R"(<!ATTLIST item kind CDATA "plain" id ID #IMPLIED state (open|shut) "open">
<!ELEMENT root (item*, note?)>
<!ELEMENT item (#PCDATA)>
<!ELEMENT note EMPTY>
<!ATTLIST note fixed CDATA #FIXED "1.0" need CDATA #REQUIRED>
<!ATTLIST ghost a CDATA "b">
<!ENTITY co "Company &#38;#38; Co">
<!ENTITY co "the second is ignored">
<!ENTITY nested "&co;, Ltd">
<!NOTATION png SYSTEM "image/png">
<!NOTATION gif PUBLIC "-//G//NOTATION GIF//EN">
<!ENTITY pic SYSTEM "pic.png" NDATA png>
<!ENTITY ext SYSTEM "ext.txt">
)";

// Entities growing tenfold ten times over, and one that stays small.
std::string bombDtd()
{
    // a0 is 10 characters, a1 is ten times a0 and so 100, a2 is 1000, and a9 would be 10 to the
    // power of 10. The DTD itself stays small, because an entity reference inside an entity value
    // is stored as written and expanded where the entity is used: the value of a1 is ten times the
    // four characters of its reference to a0.
    std::string dtd = "<!ELEMENT r (#PCDATA)>\n<!ENTITY a0 \"xxxxxxxxxx\">\n<!ENTITY small \"s\">\n";
    for (int i = 1; i < 10; ++i) {
        std::string value;
        for (int k = 0; k < 10; ++k)
            value += "&a" + std::to_string(i - 1) + ";";
        dtd += "<!ENTITY a" + std::to_string(i) + " \"" + value + "\">\n";
    }
    return dtd;
}

// The system identifier is fixed, so a test must write its DTD as rich.dtd beside the document. A
// subset that is not empty goes in square brackets after it, as the document's own declarations.
std::string document(const std::string& root, const std::string& body, const std::string& subset = "")
{
    const std::string internal = subset.empty() ? "" : " [" + subset + "]";
    return "<?xml version=\"1.0\"?>\n<!DOCTYPE " + root + " SYSTEM \"rich.dtd\"" + internal + ">\n" + body + "\n";
}

// A null string gets a text of its own, so that a missing public or system identifier differs from
// an empty one in the dumps.
std::string text(const XMLCh* value) { return value ? fromXml(value) : std::string("(none)"); }

// Attributes come in the map's order and children in document order, so a difference in either
// shows in the string. A child that is not an element is written as its value in square brackets,
// without its type.
void dumpTree(const DOMNode* node, std::string& out)
{
    out += "<" + text(node->getNodeName());
    if (const xercesc::DOMNamedNodeMap* attributes = node->getAttributes()) {
        for (XMLSize_t i = 0; i < attributes->getLength(); ++i) {
            const auto* attribute = static_cast<const xercesc::DOMAttr*>(attributes->item(i));
            // The mark tells a value supplied by the DTD from the same value written in the
            // document: kind with the value plain may be either.
            out += " " + text(attribute->getName()) + "=" + text(attribute->getValue())
                   + (attribute->getSpecified() ? "" : "(default)");
        }
    }
    out += ">";
    for (const DOMNode* child = node->getFirstChild(); child; child = child->getNextSibling()) {
        if (child->getNodeType() == DOMNode::ELEMENT_NODE)
            dumpTree(child, out);
        else
            out += "[" + text(child->getNodeValue()) + "]";
    }
    out += "</>";
}

// The doctype's fields are compared as well as the tree, since entities and notations can be read
// from a document whose content uses none of them.
void dumpDoctype(const xercesc::DOMDocument* document, std::string& out)
{
    const xercesc::DOMDocumentType* type = document->getDoctype();
    if (!type) {
        out += "no doctype\n";
        return;
    }
    out += "doctype " + text(type->getName()) + " public " + text(type->getPublicId()) + " system "
           + text(type->getSystemId()) + " subset " + text(type->getInternalSubset()) + "\n";
    const xercesc::DOMNamedNodeMap* entities = type->getEntities();
    for (XMLSize_t i = 0; i < entities->getLength(); ++i) {
        const auto* entity = static_cast<const xercesc::DOMEntity*>(entities->item(i));
        // Both kinds of entity go through one line: pic has a notation and ext has none, which
        // prints as (none).
        out += "entity " + text(entity->getNodeName()) + " public " + text(entity->getPublicId()) + " system "
               + text(entity->getSystemId()) + " notation " + text(entity->getNotationName()) + " text "
               + text(entity->getTextContent()) + "\n";
    }
    const xercesc::DOMNamedNodeMap* notations = type->getNotations();
    for (XMLSize_t i = 0; i < notations->getLength(); ++i) {
        const auto* notation = static_cast<const xercesc::DOMNotation*>(notations->item(i));
        out += "notation " + text(notation->getNodeName()) + " public " + text(notation->getPublicId())
               + " system " + text(notation->getSystemId()) + "\n";
    }
}

// Every element's attributes taken away as a reader takes them: what stays is the defaults
// the document restores.
void removeEveryAttribute(const XcsXmlDocument& document)
{
    const auto& data = Access::data(document);
    // A stack of elements still to visit replaces recursion. The order of visits does not matter,
    // because removing attributes of one element leaves the others alone.
    std::vector<DOMNode*> pending{Access::target(document.getDocumentElement())};
    while (!pending.empty()) {
        DOMNode* node = pending.back();
        pending.pop_back();
        // The names are gathered before anything is removed. The map is live: a removal shortens
        // it or puts a default in the place of the removed attribute, and an index running over it
        // meanwhile would skip entries or meet the defaults.
        std::vector<std::string> names;
        for (XMLSize_t i = 0; i < node->getAttributes()->getLength(); ++i)
            names.push_back(text(node->getAttributes()->item(i)->getNodeName()));
        // The nodes are walked through Xerces, but the removal goes through the shim's own handle,
        // so the path a reader would take is the one under test.
        XcsXmlNode handle = Access::node(data, node);
        for (const std::string& name : names)
            handle.removeAttribute(name);
        // Text is left out because it has no attribute map, and the loop above uses the map
        // without a null check.
        for (DOMNode* child = node->getFirstChild(); child; child = child->getNextSibling()) {
            if (child->getNodeType() == DOMNode::ELEMENT_NODE)
                pending.push_back(child);
        }
    }
}

// This changes the document it dumps: afterwards the elements hold no more than the defaults that
// came back. An item written with kind x shows x in the first tree and plain(default) in the
// second.
std::string dumpDocument(XcsXmlDOMDocument& holder)
{
    std::string out;
    const auto* dom = static_cast<const xercesc::DOMDocument*>(Access::target(holder.getDocument()));
    dumpDoctype(dom, out);
    dumpTree(dom->getDocumentElement(), out);
    out += "\nwithout attributes: ";
    removeEveryAttribute(holder.getDocument());
    dumpTree(dom->getDocumentElement(), out);
    return out;
}

// Everything a reader sees of a load: the errors, or the document, its doctype, its defaults,
// and those of a copy of it made before any change.
std::string loadResult(const std::string& path, bool validate)
{
    Holder holder = newHolder();
    std::vector<XcsXmlError> errors;
    const bool loaded = holder->load(path, errors, validate);
    // The first line is the outcome, and the cache test compares exactly these seven characters to
    // see that the priming load succeeded.
    std::string out = loaded ? "loaded\n" : "failed\n";
    for (const XcsXmlError& error : errors)
        out += error.file + ":" + std::to_string(error.line) + ":" + std::to_string(error.column) + ": "
               + error.message + "\n";
    if (!loaded)
        return out;
    // The copy has to be taken before the holder is dumped, because the dump strips the attributes
    // and the copy would then start without them.
    Holder copy = newHolder();
    *copy = *holder;
    out += dumpDocument(*holder) + "\ncopy:\n" + dumpDocument(*copy);
    return out;
}

// One DTD with two documents that name it: the first load fills the cache, the second is compared
// with a load made on an empty cache.
struct CacheCase
{
    const char* name;
    std::string dtd;
    // Loaded first, so that the DTD's grammar is kept.
    std::string prime;
    std::string checked;
    bool validate;
    // Whether the DTD is kept after the first load, and the checked load parses on it.
    bool kept;
    // The two flags differ where the grammar is kept but the checked document brings declarations
    // of its own, as in ownDeclarations.
    bool served;
};

std::vector<CacheCase> cacheCases()
{
    // The note carries its required attribute, so this document is valid and its load can leave a
    // grammar in the cache in both modes.
    const std::string prime = document("root", "<root><note need=\"n\"/></root>");
    // The first item leaves state to its default, the second leaves kind to its default. The
    // reference to nested goes through co: the doubly escaped ampersand becomes a character
    // reference when co is declared and a plain ampersand when co is used, so the text reads
    // Company & Co, Ltd.
    const std::string rich = document(
        "root", "<root><item kind=\"x\" id=\"i1\">&co;</item><item state=\"shut\">&nested; &amp; &lt;</item>"
                "<note need=\"n\"/></root>");
    // Only the small entity is used here, so the priming load expands one character and the
    // growing entities are declared but untouched.
    const std::string bombPrime = document("r", "<r>&small;</r>");
    // The document's doctype lists these, a grammar holds none of them.
    const std::string parameterEntity = std::string(kRichDtd) + "<!ENTITY % part \"parameter\">\n";
    const std::string predefinedAgain = std::string(kRichDtd) + "<!ENTITY amp \"&#38;#38;\">\n";
    std::vector<CacheCase> cases;
    // Every case runs in both modes, since a grammar is looked up by the validation flag as well
    // as by the DTD.
    for (bool validate : {true, false}) {
        cases.push_back({"rich", kRichDtd, prime, rich, validate, true, true});
        cases.push_back({"parameterEntity", parameterEntity, prime, rich, validate, false, false});
        cases.push_back({"predefinedEntityAgain", predefinedAgain, prime, rich, validate, false, false});
        // From here several documents break a rule of the DTD. They are still expected to be
        // served, and their messages with line and column have to match those of a fresh load, as
        // does the outcome when nothing is validated.
        cases.push_back(
            {"undeclaredElement", kRichDtd, prime, document("root", "<root><bogus/></root>"), validate, true, true});
        cases.push_back(
            {"missingRequired", kRichDtd, prime, document("root", "<root><note/></root>"), validate, true, true});
        cases.push_back({"notInTheEnumeration", kRichDtd, prime,
                         document("root", "<root><item state=\"ajar\"/><note need=\"a\"/></root>"), validate, true,
                         true});
        cases.push_back({"notTheFixedValue", kRichDtd, prime,
                         document("root", "<root><note need=\"a\" fixed=\"2.0\"/></root>"), validate, true, true});
        cases.push_back({"duplicateId", kRichDtd, prime,
                         document("root", "<root><item id=\"a\"/><item id=\"a\"/></root>"), validate, true, true});
        cases.push_back({"undeclaredEntity", kRichDtd, prime, document("root", "<root><item>&none;</item></root>"),
                         validate, true, true});
        // The grammar was kept from a document with root as its document element; a doctype naming
        // item must be served by it all the same.
        cases.push_back({"otherRoot", kRichDtd, prime, document("item", "<item>&co;</item>"), validate, true, true});
        // The document adds an entity in its internal subset, so its declarations are more than
        // the DTD's bytes. The kept grammar stays in the cache but is not expected to serve this
        // load.
        cases.push_back({"ownDeclarations", kRichDtd, prime,
                         document("root", "<root><item>&mine;</item><note need=\"n\"/></root>", "<!ENTITY mine \"m\">"),
                         validate, true, false});
        // Using a9 asks for 10 to the power of 10 characters, so this row compares how both loads
        // deal with an expansion of that size.
        cases.push_back({"expansionBomb", bombDtd(), bombPrime, document("r", "<r>&a9;</r>"), validate, true, true});
        // This expands to 1000 characters from a2 and one from small, which checks that ordinary
        // use of the same DTD also gives equal results.
        cases.push_back({"expansionWithinLimits", bombDtd(), bombPrime, document("r", "<r>&a2;&small;</r>"), validate,
                         true, true});
        // The error comes after the doctype has been handled, so the load counts as served
        // although the document is not well formed.
        cases.push_back({"malformedAfterTheDoctype", kRichDtd, prime, document("root", "<root><item></root>"), validate,
                         true, true});
    }
    return cases;
}

} // namespace

// A load on a kept grammar gives what a load reading the DTD afresh gives, in everything the
// readers use.
TEST(DtdGrammarCache, aLoadOnAKeptGrammarSeesWhatAFreshLoadSees)
{
    for (const CacheCase& c : cacheCases()) {
        SCOPED_TRACE(std::string(c.name) + (c.validate ? " validating" : ""));
        TempDir dir;
        writeBytes(dir.file("rich.dtd"), c.dtd);
        writeBytes(dir.file("prime.xml"), c.prime);
        writeBytes(dir.file("checked.xml"), c.checked);

        // With an empty cache this load has to read the DTD. It is made from the same path as the
        // later one because the path is part of every error line.
        DtdGrammarCache::clear();
        const std::string fresh = loadResult(dir.file("checked.xml"), c.validate);
        // The fresh load may itself have left a grammar behind, so the cache is emptied again and
        // the prime document alone decides what is kept.
        DtdGrammarCache::clear();
        ASSERT_EQ(loadResult(dir.file("prime.xml"), c.validate).substr(0, 7), "loaded\n");
        ASSERT_EQ(DtdGrammarCache::find(c.validate, c.dtd) != nullptr, c.kept);
        // served() is a running count that other loads have already raised, so the difference is
        // tested and not the value.
        const std::size_t before = DtdGrammarCache::served();
        EXPECT_EQ(loadResult(dir.file("checked.xml"), c.validate), fresh);
        EXPECT_EQ(DtdGrammarCache::served() - before, c.served ? 1u : 0u);
    }
    DtdGrammarCache::clear();
}

TEST(DtdGrammarCache, aDtdIsKeptByItsBytesAndOnlyWhenItReadAloneAndCleanly)
{
    TempDir dir;
    const std::string plain = "<!ELEMENT r EMPTY>\n<!ATTLIST r a CDATA \"one\">\n";
    writeBytes(dir.file("rich.dtd"), plain);
    writeBytes(dir.file("d.xml"), document("r", "<r/>"));
    DtdGrammarCache::clear();
    ASSERT_TRUE(newHolder()->load(dir.file("d.xml"), true));
    EXPECT_TRUE(DtdGrammarCache::find(true, plain));
    EXPECT_FALSE(DtdGrammarCache::find(false, plain)) << "a grammar read with validation serves only validation";

    // The same path with other bytes is another DTD.
    const std::string changed = "<!ELEMENT r EMPTY>\n<!ATTLIST r a CDATA \"two\">\n";
    // The old grammar is still in the cache at this point. Reading two from the new load shows
    // that the path alone does not select a grammar.
    writeBytes(dir.file("rich.dtd"), changed);
    Holder holder = newHolder();
    ASSERT_TRUE(holder->load(dir.file("d.xml"), true));
    EXPECT_EQ(holder->getDocument().getDocumentElement().getAttribute("a"), "two");

    // A DTD that must not be in the cache after a document naming it was loaded.
    struct Unkept
    {
        const char* name;
        std::string dtd;
        std::string body;
    };
    // The reasons differ: the DTD pulls in a second file, the document's root is x where the
    // doctype says r, r is declared twice, or the document itself draws in an external entity. The
    // DTD texts are all different, so no row can find what another left.
    const Unkept unkept[] = {
        {"asksForAnotherFile", "<!ENTITY % more SYSTEM \"more.ent\">\n%more;\n<!ELEMENT r EMPTY>\n", "<r/>"},
        {"invalidDocument", "<!ELEMENT r EMPTY>\n<!ELEMENT x EMPTY>\n", "<x/>"},
        {"duplicateDeclaration", "<!ELEMENT r EMPTY>\n<!ELEMENT r ANY>\n", "<r/>"},
        {"documentUsesAnExternalEntity", "<!ELEMENT r (#PCDATA)>\n<!ENTITY e SYSTEM \"e.txt\">\n", "<r>&e;</r>"},
    };
    // Both referenced files exist, so the rows are about a further file being read and not about
    // one that is absent.
    writeBytes(dir.file("more.ent"), "<!ENTITY m \"m\">");
    writeBytes(dir.file("e.txt"), "text");
    for (const Unkept& u : unkept) {
        SCOPED_TRACE(u.name);
        writeBytes(dir.file("rich.dtd"), u.dtd);
        writeBytes(dir.file("d.xml"), document("r", u.body));
        // The outcome of the load is deliberately not asserted, since the rows do not share one;
        // what counts is that nothing was kept.
        newHolder()->load(dir.file("d.xml"), true);
        EXPECT_FALSE(DtdGrammarCache::find(true, u.dtd));
    }
    DtdGrammarCache::clear();
}

// Images and imports load on worker threads: loads on one kept grammar at once each see what a
// load alone sees.
TEST(DtdGrammarCache, loadsOnSeveralThreadsShareAKeptGrammar)
{
    TempDir dir;
    writeBytes(dir.file("rich.dtd"), kRichDtd);
    const std::string good = document(
        "root", "<root><item kind=\"x\">&co;</item><item>&nested;</item><note need=\"n\"/></root>");
    const std::string bad = document("root", "<root><item state=\"ajar\"/><bogus/></root>");
    writeBytes(dir.file("good.xml"), good);
    writeBytes(dir.file("bad.xml"), bad);
    DtdGrammarCache::clear();
    // This load starts on the empty cache, so it gives the reference text and also leaves the
    // grammar that the threads will share.
    const std::string goodAlone = loadResult(dir.file("good.xml"), true);
    const std::string badAlone = loadResult(dir.file("bad.xml"), true);
    ASSERT_TRUE(DtdGrammarCache::find(true, kRichDtd));

    // Taken after the single loads, so that the difference below counts the threads' loads alone.
    const std::size_t before = DtdGrammarCache::served();
    constexpr int kThreads = 6;
    constexpr int kLoads = 10;
    // Sized before the threads start and never resized. Each load writes a slot of its own, so no
    // lock is needed: thread 2, load 3 writes slot 23 and, 2 + 3 being odd, loads bad.xml.
    std::vector<std::string> results(kThreads * kLoads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // t is captured by value because the loop goes on changing it while the thread runs; the
        // rest is shared by reference and outlives the joins.
        threads.emplace_back([&, t] {
            for (int i = 0; i < kLoads; ++i)
                results[t * kLoads + i] = loadResult(dir.file((t + i) % 2 ? "bad.xml" : "good.xml"), true);
        });
    }
    // The results may be read only after every thread has been joined.
    for (std::thread& thread : threads)
        thread.join();
    for (int t = 0; t < kThreads; ++t) {
        for (int i = 0; i < kLoads; ++i)
            EXPECT_EQ(results[t * kLoads + i], (t + i) % 2 ? badAlone : goodAlone) << t << " " << i;
    }
    // Six threads of ten loads make 60, and each must have been served, the ones with errors
    // included.
    EXPECT_EQ(DtdGrammarCache::served() - before, static_cast<std::size_t>(kThreads * kLoads));
    DtdGrammarCache::clear();
}
