#pragma once

#include <stdexcept>
#include <string>

// Raised by the wrapper for a DOM operation that cannot be done (wrong
// document, node of the wrong kind, text that is not UTF-8, ...).
class XcsXmlException : public std::runtime_error
{
public:
    explicit XcsXmlException(const std::string& message);
};
