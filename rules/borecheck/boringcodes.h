#pragma once
// The code table of the boring exchange data items: for an element name and a file version, the
// rule its text must meet and the message of a failure.

#include <functional>
#include <string>
#include <vector>

namespace borecheck {

class BoringDataChecker;

struct CodeRule {
    enum Kind { VALUE, FOLDER };
    std::vector<const char*> names;
    // Versions the row holds for; `except` turns the list into the versions it does not hold for;
    // an empty list is every version.
    std::vector<const char*> versions;
    bool except = false;
    Kind kind = VALUE;
    std::function<bool(const std::string&, BoringDataChecker&)> accepts;
    // The message id of a failure, or its own text when `text` is set.
    unsigned message = 0;
    const char* text = nullptr;
};

// The first row whose names and versions match; null when none does.
const CodeRule* findCodeRule(const std::string& name, const std::string& version);
bool passesCodeRule(const CodeRule& rule, const std::string& text, BoringDataChecker& checker);

// Whether the text (8 or 10 characters, with or without "-") names a day of the calendar.
bool isExistingDate(const std::string& text);

}  // namespace borecheck
