/*
 * Cuts the two number characters out of a delivery name and gives a single character its value.
 */
#include "rules/rules_report_300/numbercharacters.h"

namespace rules_report_300 {

namespace {

constexpr const char* ALPHABET = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

}  // namespace

std::string numberCharacters(const std::string& name)
{
    // Six characters or fewer hold no number; REPORT01.PDF gives 01.
    return name.size() > 6 ? name.substr(6, 2) : std::string();
}

unsigned numberValue(const std::string& character)
{
    for (unsigned i = 0; i < 36; ++i) {
        // Compares whole strings, so empty text, a lower-case letter or two characters give
        // NOT_A_NUMBER.
        if (character == std::string(1, ALPHABET[i]))
            return i;
    }
    return NOT_A_NUMBER;
}

}  // namespace rules_report_300
