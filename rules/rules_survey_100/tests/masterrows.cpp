/*
 * Builds master set entries as text and splices them into files without parsing any XML. The two
 * builders only return strings, while the two editing functions read a whole file, change it and
 * write it back. Matching is by plain text, so indentation and line breaks are part of the
 * contract between entries and marks.
 */
#include "masterrows.h"

#include <gtest/gtest.h>

#include "rules/rules_report_100/tests/reportfixture.h"

namespace surveytest {

// The text starts with the '>' that closes the preceding tag and leaves its own last tag open for
// the next entry, so it fits only between two entries.
std::string structEntry(unsigned type, unsigned roles, const std::string& name, unsigned section, unsigned parent,
                        bool created)
{
    const std::string id = std::to_string(type);
    return "  ><pelna_object\n    ><pelnaID>" + id + "</pelnaID\n    ><roletype>" + std::to_string(roles) +
           "</roletype\n    ><createtype>" + (created ? "1" : "0") + "</createtype\n    ><typename>" + name +
           "</typename\n    ><parentID>" + std::to_string(parent) + "</parentID\n    ><regulation></regulation\n    ><schemaID>" +
           (section ? "5" : "") + "</schemaID\n    ><schemaVersion></schemaVersion\n    ><schemaSectionID>" +
           (section ? id : "") + "</schemaSectionID\n    ><relateID></relateID\n    ><説明>" + name +
           "</説明\n    ><registMax>999</registMax\n  ></pelna_object\n";
}

// An empty parent yields a top-level row of data type 0; with a parent it is 1 and not top-level.
std::string schemaRow(const std::string& name, const std::string& parent, unsigned section, unsigned special)
{
    return "  <項目>\n    <項目名>" + name + "</項目名>\n    " +
           (parent.empty() ? "<親項目名/>" : "<親項目名>" + parent + "</親項目名>") +
           "\n    <属性>0</属性>\n    <データ型>" + (parent.empty() ? "0" : "1") +
           "</データ型>\n    <入力必須>0</入力必須>\n    <データ長>0</データ長>\n    <書式/>\n    <表現>0</表現>\n"
           "    <出現回数>0</出現回数>\n    <最上位>" +
           (parent.empty() ? "1" : "0") + "</最上位>\n    <セクション>" + std::to_string(section) + "</セクション>\n    " +
           (special ? "<スペシャル>" + std::to_string(special) + "</スペシャル>" : "<スペシャル/>") +
           "\n    <デフォルト値/>\n    <繰り返し上限/>\n    <記入例/>\n    <基準項目>0</基準項目>\n    <入力方式>0</入力方式>\n"
           "  </項目>\n";
}

void insertBefore(const std::filesystem::path& file, const std::string& mark, const std::string& text)
{
    std::string content = reporttest::readFile(file);
    const auto at = content.find(mark);
    // A missing mark ends the function before the write, leaving the file as it was.
    ASSERT_NE(at, std::string::npos) << mark;
    content.insert(at, text);
    reporttest::writeFile(file, content);
}

void removeSection(const std::filesystem::path& file, unsigned section)
{
    std::string content = reporttest::readFile(file);
    const std::string mark = "<セクション>" + std::to_string(section) + "</セクション>";
    // Each erase shifts the text, so the search restarts from the beginning. The mark includes
    // both tags, so section 600 doesn't match 6003.
    for (std::size_t at = content.find(mark); at != std::string::npos; at = content.find(mark)) {
        const std::size_t begin = content.rfind("  <項目>", at);
        const std::size_t end = content.find("</項目>\n", at);
        ASSERT_TRUE(begin != std::string::npos && end != std::string::npos);
        content.erase(begin, end + std::string("</項目>\n").size() - begin);
    }
    reporttest::writeFile(file, content);
}

}  // namespace surveytest
