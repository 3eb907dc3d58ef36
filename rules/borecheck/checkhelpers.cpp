/*
 * Looks up element rules in the schema master, tests values against them, and supplies small text,
 * file and XML helpers. A lookup goes through openSchema, which takes its reader from the
 * innermost SchemaLookups living on the thread, or else opens one that the caller's owner holds
 * for that single call. checkItemFormat builds on this: it fetches the data type, then the format,
 * tries each "|" alternative with matchDigitPattern, and composes a hint only when none fits. The
 * SchemaLookups objects of a thread form a stack, so they have to be destroyed in reverse order of
 * creation.
 */
#include "rules/borecheck/checkhelpers.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <utility>

#include "core/masters/masterdata.h"
#include "core/masters/schemamaster.h"
#include "core/masters/schemamastermanager.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/rules/checkresult.h"
#include "core/runtime/formatstring.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnacoreexception.h"
#include "interfaces/xmlshim/xcsxmlnode.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "platform/text/cp932.h"
#include "platform/win/files.h"
#include "platform/win/resource.h"

namespace borecheck {

using namespace brisco;

std::string loadMessage(HINSTANCE module, unsigned id)
{
    // loadString receives a null handle, so the module comes from this scope, which has to stay
    // alive until the text is loaded.
    pelna::ResourceModuleScope scope(module);
    return pelna::loadString(nullptr, id);
}

namespace {

// The operator over the file's schema version; null when the schema cannot be read.
std::unique_ptr<SchemaMasterOperator> readSchema(unsigned schemaId, const std::string& version)
{
    // A missing manager throws, while an unknown schema id, an unknown version or a failed
    // initData gives null, which the lookups report as "unknown".
    auto* manager = fetchActiveManager<SchemaMasterManager>(SchemaMasterManager::MANAGER_ID);
    if (!manager)
        throw PelnaCoreException();
    SchemaVersions* schema = manager->getSchema(schemaId);
    SchemaMaster* master = schema ? schema->getSchemaVersion(version) : nullptr;
    if (!master)
        return nullptr;
    auto reader = std::make_unique<SchemaMasterOperator>(master, false);
    if (!reader->initData())
        return nullptr;
    return reader;
}

// Top of the thread's stack of SchemaLookups, linked downwards through m_outer; null when none
// lives.
thread_local SchemaLookups* t_lookups = nullptr;

}  // namespace

struct SchemaLookups::Open {
    // A reader that could not be opened is stored as null too, so a bad schema is tried once and
    // not again for every element.
    std::map<std::pair<unsigned, std::string>, std::unique_ptr<SchemaMasterOperator>> readers;

    static SchemaMasterOperator* of(SchemaLookups& lookups, unsigned schemaId, const std::string& version)
    {
        auto& readers = lookups.m_open->readers;
        const auto key = std::make_pair(schemaId, version);
        auto found = readers.find(key);
        if (found == readers.end()) {
            std::unique_ptr<SchemaMasterOperator> reader = readSchema(schemaId, version);
            // Counts attempts, failed ones included. If readSchema throws, neither the count nor
            // the map changes.
            ++lookups.m_opened;
            found = readers.emplace(key, std::move(reader)).first;
        }
        return found->second.get();
    }
};

// A nested object starts with an empty map and hides the outer one; it does not share the readers
// already open there.
SchemaLookups::SchemaLookups() : m_open(std::make_unique<Open>()), m_outer(t_lookups)
{
    t_lookups = this;
}

SchemaLookups::~SchemaLookups()
{
    // Restores the outer lookups before the members are freed. Readers handed out by this object
    // die with it, so no pointer from openSchema may be kept beyond its life.
    t_lookups = m_outer;
}

namespace {

// The operator over the file's schema version, kept by the thread's lookups when there are
// some, else by owner; null when the schema cannot be read.
SchemaMasterOperator* openSchema(unsigned schemaId, const std::string& version,
                                 std::unique_ptr<SchemaMasterOperator>& owner)
{
    // In this branch owner stays empty and the map keeps the reader. In the other the returned
    // pointer is valid only as long as owner, so callers declare owner ahead of whatever they read
    // through it.
    if (t_lookups)
        return SchemaLookups::Open::of(*t_lookups, schemaId, version);
    owner = readSchema(schemaId, version);
    return owner.get();
}

MasterData elementOf(unsigned schemaId, const std::string& version, const std::string& name,
                     std::unique_ptr<SchemaMasterOperator>& owner)
{
    SchemaMasterOperator* reader = openSchema(schemaId, version, owner);
    // An unreadable schema becomes a null row, so callers need a single isNull test.
    return reader ? reader->getElement(name) : MasterData();
}

}  // namespace

int getRequiredFlag(std::string elementName, unsigned schemaId, std::string version)
{
    std::unique_ptr<SchemaMasterOperator> owner;
    MasterData row = elementOf(schemaId, version, elementName, owner);
    if (row.isNull())
        return -1;
    // atoi turns an empty or non-numeric entry into 0, which keeps "no number given" apart from
    // the -1 of an unknown element.
    return std::atoi(row.getParam(SchemaMasterOperator::SCM_REQUIRED).toString().c_str());
}

bool getRequiredItems(std::string parentName, unsigned schemaId, std::string version,
                      std::list<std::string>& names)
{
    names.clear();
    std::unique_ptr<SchemaMasterOperator> owner;
    SchemaMasterOperator* reader = openSchema(schemaId, version, owner);
    if (!reader)
        return false;
    // Master rows are counted from 1, so the last index is getCount() itself.
    for (unsigned i = 1; i <= reader->getCount(); ++i) {
        MasterData row = reader->indexOf(i);
        if (row.getParam(SchemaMasterOperator::SCM_PARENTNAME).toString() != parentName)
            continue;
        // Only the number 1 makes an item required; any other number leaves it out.
        if (std::atoi(row.getParam(SchemaMasterOperator::SCM_REQUIRED).toString().c_str()) == 1)
            names.push_back(row.getParam(SchemaMasterOperator::SCM_NAME).toString());
    }
    return true;
}

bool getItemFormat(std::string elementName, unsigned schemaId, std::string version, std::string& format)
{
    std::unique_ptr<SchemaMasterOperator> owner;
    MasterData row = elementOf(schemaId, version, elementName, owner);
    if (row.isNull())
        return false;
    format = row.getParam(SchemaMasterOperator::SCM_FORMAT).toString();
    return !format.empty();
}

MasterItem getItemDataType(std::string elementName, unsigned schemaId, std::string version)
{
    std::unique_ptr<SchemaMasterOperator> owner;
    MasterData row = elementOf(schemaId, version, elementName, owner);
    if (row.isNull())
        return MasterItem("-1");
    // The round trip through atoi normalises the text: "03" becomes "3" and an empty entry "0".
    return MasterItem(std::to_string(std::atoi(row.getParam(SchemaMasterOperator::SCM_DATATYPE).toString().c_str())));
}

// Walks pattern and value together, one digit run and one following byte at a time. With "#0.00"
// and "5.25" the first run allows 1 to 2 digits and finds 1, the points agree, then "00" needs
// exactly 2 and finds 2, and both texts end. "5.2" fails in the second run, having 1 digit where 2
// are needed.
bool matchDigitPattern(const std::string& value, const std::string& pattern)
{
    // Lets a format that is a plain word match itself whatever the case. Values containing "0" or
    // "#" skip this and go through the walk.
    if (value.find_first_of("0#") == std::string::npos && value.size() == pattern.size()
        && cp932::equalsNoCase(value, pattern))
        return true;
    // Both walks look one byte past the run, the terminator included.
    const char* p = pattern.c_str();
    const char* v = value.c_str();
    const char* pEnd = p + pattern.size();
    const char* vEnd = v + value.size();
    while (true) {
        std::size_t run = 0;
        std::size_t optional = 0;
        // Only the numbers of "0" and "#" in a run count, not their order.
        while (p + run < pEnd && (p[run] == '0' || p[run] == '#')) {
            if (p[run] == '#')
                ++optional;
            ++run;
        }
        std::size_t digits = 0;
        while (v + digits < vEnd && v[digits] >= '0' && v[digits] <= '9')
            ++digits;
        if (digits < run - optional || digits > run)
            return false;
        // Compares the separators, or the terminators when both runs reach the end. A value with
        // text left over after the pattern fails here.
        if (p[run] != v[digits])
            return false;
        if (p + run >= pEnd)
            return true;
        // Keeps v from stepping past the terminator in the advance below.
        if (v + digits >= vEnd)
            return false;
        // The extra 1 skips the separator just compared. Literal letters pass through the loop as
        // runs of length zero, one byte a turn.
        p += run + 1;
        v += digits + 1;
    }
}

namespace {

// The hint of a number format without "|".
std::string numberHint(const std::string& base, const std::string& format)
{
    const int length = static_cast<int>(format.size());
    std::string out;
    const std::size_t point = format.find('.');
    if (point == std::string::npos) {
        // "0" is looked for before "#", so it decides the wording: "000" asks for 3 characters,
        // "###" for 3 or fewer.
        if (format.find('0') != std::string::npos)
            formatString(out, "%s(%d文字で記入してください。)", base.c_str(), length);
        else if (format.find('#') != std::string::npos)
            formatString(out, "%s(%d文字以下で記入してください。)", base.c_str(), length);
        else
            out = base;
        return out;
    }
    const int p = static_cast<int>(point);
    const std::string integer = format.substr(0, point);
    const std::string fraction = format.substr(point + 1);
    std::string integerHint;
    std::string fractionHint;
    if (integer.find('0') != std::string::npos)
        formatString(integerHint, "整数部分%d桁", p);
    else if (integer.find('#') != std::string::npos)
        formatString(integerHint, "整数部分%d桁以下", p);
    // The digits after the point are the length less the integer part and the point: "000.00" has
    // length 6 and p 3, which leaves 2.
    if (fraction.find('0') != std::string::npos)
        formatString(fractionHint, "小数部分%d桁", length - p - 1);
    else if (fraction.find('#') != std::string::npos)
        formatString(fractionHint, "小数部分%d桁以内", length - p - 1);
    // Both halves are needed for the sentence; a format such as ".00" has no integer hint and gets
    // the base message alone.
    if (integerHint.empty() || fractionHint.empty())
        return base;
    formatString(out, "%s(%s,%sで記入してください。)", base.c_str(), integerHint.c_str(), fractionHint.c_str());
    return out;
}

}  // namespace

bool checkItemFormat(HINSTANCE module, unsigned schemaId, std::string version, std::string value,
                     std::string elementName, CheckResult* result)
{
    const int type = std::atoi(getItemDataType(elementName, schemaId, version).toString().c_str());
    // Elements of another type pass, and so does an unknown element, whose type reads as -1.
    if (type != 2 && type != 3)
        return true;
    std::string format;
    if (!getItemFormat(elementName, schemaId, version, format))
        return true;
    // Tries the alternatives from left to right: for "00|0000" first "00", then start becomes 3
    // and "0000" is tried. One match is enough, and result is not touched then.
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = format.find('|', start);
        if (matchDigitPattern(value, format.substr(start, bar == std::string::npos ? std::string::npos : bar - start)))
            return true;
        if (bar == std::string::npos)
            break;
        start = bar + 1;
    }
    result->mark = "×";
    result->repeatIndex = 0;
    const std::string base = loadMessage(module, 37);
    if (type == 3) {
        formatString(result->message, "%s(CCYY-MM-DD形式で記入してください。)", base.c_str());
    } else {
        // Of several alternatives the hint describes the last, the longest form the guideline gives.
        const std::size_t bar = format.rfind('|');
        // For "00|0000" the hint is built from "0000" and speaks of 4 characters.
        result->message = numberHint(base, bar == std::string::npos ? format : format.substr(bar + 1));
    }
    return false;
}

std::string fillIn(std::string message, std::initializer_list<std::string> texts)
{
    std::size_t at = 0;
    for (const std::string& text : texts) {
        at = message.find("%s", at);
        // Surplus texts are dropped; surplus "%s" stay in the message.
        if (at == std::string::npos)
            break;
        message.replace(at, 2, text);
        // Continues behind the inserted text, so a "%s" inside a file name or value is not taken
        // for the next placeholder.
        at += text.size();
    }
    return message;
}

bool existsFile(const std::string& path)
{
    if (path.empty())
        return false;
    WIN32_FIND_DATA data;
    // Searches the directory without opening the file, so a file that exists may still fail to
    // open; findInFile tests fopen separately for that reason.
    HANDLE search = ::FindFirstFile(path.c_str(), &data);
    if (search == INVALID_HANDLE_VALUE)
        return false;
    ::FindClose(search);
    return true;
}

bool findInFile(const std::string& text, const std::string& path)
{
    if (text.empty() || path.empty() || !existsFile(path))
        return false;
    // Holds the stream so that each return below closes it, the early one on a match included.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "r"), &std::fclose);
    if (!file)
        return false;
    char piece[1024];
    while (std::fgets(piece, sizeof piece, file.get()))
        if (std::strstr(piece, text.c_str()))
            return true;
    return false;
}

std::string elementText(const XcsXmlNode& element)
{
    // Looks at the first child only, so text that follows a child element is not seen.
    XcsXmlNode child = element.getFirstChild();
    if (child.isNull() || child.getNodeType() != XcsXmlNode::TEXT_NODE)
        return std::string();
    return child.getValue();
}

bool onlyOf(const std::string& text, const char* allowed)
{
    return text.find_first_not_of(allowed) == std::string::npos;
}

// These tests check the characters, not the form: "1.2.3-" is a depth text. An empty text passes
// all three, so a caller that needs a value has to test for it.
bool isDepthText(const std::string& text) { return onlyOf(text, "1234567890.-"); }
bool isDigitText(const std::string& text) { return onlyOf(text, "1234567890"); }
bool isNumberLikeText(const std::string& text) { return onlyOf(text, "1234567890."); }

bool sameName(const std::string& a, const std::string& b)
{
    return cp932::byteLength(a) == cp932::byteLength(b) && cp932::equalsNoCase(a, b);
}

bool sameSerial(const std::string& a, const std::string& b)
{
    // The empty tests matter because isDigitText accepts "": without them "" and "0" would both
    // strip to nothing and count as the same number.
    if (!a.empty() && !b.empty() && isDigitText(a) && isDigitText(b)) {
        const std::size_t aFirst = a.find_first_not_of('0');
        const std::size_t bFirst = b.find_first_not_of('0');
        // A number of zeros only strips to "", so "0" equals "000". Comparing the stripped texts
        // instead of integers lets serials of any length work without overflow.
        return (aFirst == std::string::npos ? std::string() : a.substr(aFirst)) ==
               (bFirst == std::string::npos ? std::string() : b.substr(bFirst));
    }
    return sameName(a, b);
}

XcsXmlNode firstNamed(const XcsXmlNode& node, const std::string& name)
{
    // Lets calls be chained: a null result of one search can be passed in as the node of the next.
    if (node.isNull())
        return XcsXmlNode();
    return node.getElementsByTagName(name).item(0);
}

}  // namespace borecheck
