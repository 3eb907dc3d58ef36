#pragma once
// Converts a text to the character kind that an element demands.

#include <string>

namespace brisco {

class CharChanger {
public:
    // Kinds 1 to 7 of column "表現"; other kinds leave the text as it is.
    static std::string charDataChange(const std::string& text, unsigned kind);
};

} // namespace brisco
