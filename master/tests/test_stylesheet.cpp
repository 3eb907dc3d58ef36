// Each version's style sheet renders its example as an HTML table of element names and values.
#include <gtest/gtest.h>

#include <memory>

#include <libxml/parser.h>
#include <libxslt/transform.h>
#include <libxslt/xsltutils.h>

#include "masterset.h"

using namespace mastertest;

namespace {

// Lets unique_ptr release a libxml2 document through xmlFreeDoc; the deleter is not run for a null
// pointer, so a failed parse needs no special care.
struct DocFree {
    void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};
struct SheetFree {
    void operator()(xsltStylesheet* s) const { xsltFreeStylesheet(s); }
};

// A failure comes back as a short text in parentheses. None of these begins with the html tag, so
// the caller's first assertion fails and prints the reason.
std::string render(const fs::path& sheetPath, const fs::path& documentPath)
{
    // Declared before the document and the result, so it is destroyed after both; it must also
    // still be alive when the result is saved below.
    std::unique_ptr<xsltStylesheet, SheetFree> sheet(
        xsltParseStylesheetFile(reinterpret_cast<const xmlChar*>(sheetPath.c_str())));
    if (!sheet)
        return "(style sheet not parsed)";
    // XML_PARSE_NONET keeps the parser from fetching anything over the network, so the outcome
    // rests on local files.
    std::unique_ptr<xmlDoc, DocFree> document(xmlReadFile(documentPath.c_str(), nullptr, XML_PARSE_NONET));
    if (!document)
        return "(document not parsed)";
    std::unique_ptr<xmlDoc, DocFree> result(xsltApplyStylesheet(sheet.get(), document.get(), nullptr));
    if (!result)
        return "(no result)";
    xmlChar* text = nullptr;
    int length = 0;
    // The sheet is passed again because its output settings, such as method and encoding, govern
    // how the result tree is written. The buffer belongs to libxml2, hence the copy into a string
    // before xmlFree.
    xsltSaveResultToString(&text, &length, result.get(), sheet.get());
    std::string html(reinterpret_cast<const char*>(text), static_cast<size_t>(length));
    xmlFree(text);
    return html;
}

// Leaf elements of the example with their values, in UTF-8.
void leaves(const xercesc::DOMElement* e, std::vector<std::pair<std::string, std::string>>& out)
{
    // An element with children adds nothing itself; the recursion goes on to its children, so the
    // pairs come out in document order.
    const auto c = children(e);
    if (c.empty())
        out.emplace_back(name(e), text(e));
    for (const auto* child : c)
        leaves(child, out);
}

}  // namespace

TEST(MasterSetStyleSheet, EveryVersionRendersItsExampleAsATableOfNamesAndValues)
{
    unsigned rendered = 0;
    for (const auto& [id, folder] : schemaList())
        for (const SchemaVersion& v : schemaVersions(folder)) {
            // A version that names no XML file has no example to render, and is left out of the
            // count at the end too.
            if (v.header.at("XMLNAME").empty())
                continue;
            SCOPED_TRACE(folder + "/" + v.folder);
            const fs::path example = masterRoot() / "tests" / "examples" / folder / v.folder / v.header.at("XMLNAME");
            const std::string html = render(v.path / v.header.at("XSLNAME"), example);
            // Searching backwards from position 0 can match only at the very start, so this is a
            // prefix test.
            ASSERT_EQ(html.rfind("<html>", 0), 0u) << html.substr(0, 200);
            EXPECT_NE(html.find("charset=UTF-8"), std::string::npos);
            EXPECT_NE(html.find("<title>" + v.header.at("COMMENT") + "</title>"), std::string::npos);
            XmlFile doc(example);
            std::vector<std::pair<std::string, std::string>> values;
            leaves(doc.root(), values);
            // Guards the loop below against passing with little or nothing to compare.
            ASSERT_GT(values.size(), 5u);
            // Each pair is sought anywhere in the page, so order and repeats go unchecked, but the
            // line break between the two cells must match exactly.
            for (const auto& [element, value] : values)
                EXPECT_NE(html.find("<th>" + element + "</th>\n<td>" + value + "</td>"), std::string::npos) << element;
            ++rendered;
        }
    // the versions of the guidelines' files, KITEN's, CHIKEI's, TISEKI's, BORING's, KASEN's, ROSEN's, GRNDTEST's,
    // COREPIC's, YOUCHI's and OTHRFLS's among them
    EXPECT_EQ(rendered, 48u);
}
