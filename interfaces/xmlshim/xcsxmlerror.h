#pragma once

#include <string>

// One problem reported while loading a file.
struct XcsXmlError
{
    unsigned line = 0;   // 1-based; 0 when the problem has no position
    unsigned column = 0; // 1-based; 0 when the problem has no position
    std::string message;
    std::string file;    // the file (document or DTD) in which it was found
};
