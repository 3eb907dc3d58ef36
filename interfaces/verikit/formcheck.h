#pragma once

#include <string>

// Checks of a value against a format of column "書式" of the schema master.
//
// Format syntax: "$" stands for exactly one character (half- or full-width),
// "*" for any run of characters (also none); every other character stands for
// itself, compared exactly (case and width matter). So "$$$$-$$-$$" is a
// hyphenated date and "REPORT$$.*" a report file with any extension.
//
// An empty format and an empty value pass: whether a value is required is
// checked elsewhere. On false, message holds the reason; on true it is left
// as it was.

bool CheckInputFormChar(const std::string& value, const std::string& format, std::string& message);

// A file name (no folder part, not "." or "..", none of the characters
// \ / : * ? " < > | and no control character) that matches the file naming
// format.
bool CheckFileNameFormat(const std::string& value, const std::string& format, std::string& message);
