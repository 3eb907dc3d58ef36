#pragma once
// What the checkers of borecheck share: messages of the library's string table, the schema-master
// lookups of an exchange file's elements, the schema-driven format check and small text tests.

#include <initializer_list>
#include <list>
#include <memory>
#include <string>

#include "core/masters/masteritem.h"
#include "platform/win/types.h"

class XcsXmlNode;

namespace brisco {
class CheckResult;
}

namespace borecheck {

// The handle of borecheck.so, whose string table holds the messages.
HINSTANCE libraryModule();

// Text `id` of the module's string table; "" when it has none.
std::string loadMessage(HINSTANCE module, unsigned id);

// While one lives on a thread, the schema lookups below open each schema version once and keep
// it: a check looks up every item of its file. Without one, each lookup opens the schema afresh.
class SchemaLookups {
public:
    SchemaLookups();
    ~SchemaLookups();
    SchemaLookups(const SchemaLookups&) = delete;
    SchemaLookups& operator=(const SchemaLookups&) = delete;

    // How many schema versions were opened while it lived.
    unsigned opened() const { return m_opened; }

    // What it keeps open (checkhelpers.cpp).
    struct Open;

private:
    std::unique_ptr<Open> m_open;
    SchemaLookups* m_outer;
    unsigned m_opened = 0;
};

// The element's "入力必須" number; -1 when the element or the schema cannot be read.
int getRequiredFlag(std::string elementName, unsigned schemaId, std::string version);
// The names of the required items whose parent is parentName, in master order; false when the
// schema cannot be read. The list is emptied first in every case.
bool getRequiredItems(std::string parentName, unsigned schemaId, std::string version,
                      std::list<std::string>& names);
// The element's "書式"; true when it is not empty. False, format untouched, when unknown.
bool getItemFormat(std::string elementName, unsigned schemaId, std::string version, std::string& format);
// The element's "データ型" as decimal text, "-1" when unknown.
brisco::MasterItem getItemDataType(std::string elementName, unsigned schemaId, std::string version);

// Whether the value fits one alternative of a format ("0" a digit, "#" an optional digit).
bool matchDigitPattern(const std::string& value, const std::string& pattern);
// The format check of a number (type 2) or date (type 3) element; false writes the finding's
// result text, evaluation and repeat number into result.
bool checkItemFormat(HINSTANCE module, unsigned schemaId, std::string version, std::string value,
                     std::string elementName, brisco::CheckResult* result);

// The message with each "%s" replaced by the next of the texts, in order.
std::string fillIn(std::string message, std::initializer_list<std::string> texts);

// Whether some line of the text file at path contains text.
bool findInFile(const std::string& text, const std::string& path);
bool existsFile(const std::string& path);

// Text of an element: the value of its first child when that is a text node, else "".
std::string elementText(const XcsXmlNode& element);
// Only characters of `allowed` (an empty text passes).
bool onlyOf(const std::string& text, const char* allowed);
bool isDepthText(const std::string& text);
bool isDigitText(const std::string& text);
bool isNumberLikeText(const std::string& text);
// Names compared as the guideline files are: equal byte length, case ignored, double-byte
// characters as units.
bool sameName(const std::string& a, const std::string& b);
// Boring serial numbers: two of digits only are the same number ("0001" and "1"); others compare
// as names.
bool sameSerial(const std::string& a, const std::string& b);
// The first element of that name below node (document order); null when none.
XcsXmlNode firstNamed(const XcsXmlNode& node, const std::string& name);

}  // namespace borecheck
