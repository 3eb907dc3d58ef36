#pragma once

#include <string>

// The properties of a PDF file that the report check asks for.
struct PDFCHECKINFO
{
    bool initialZoom100 = false;  // the document opens at 100 %
    bool hasBookmarks = false;    // it has an outline (bookmarks)
    bool hasThumbnails = false;   // every page carries an embedded thumbnail
    bool noSecurity = false;      // it is not encrypted
};

// Reads the properties of the PDF file at path into info. False when the file
// cannot be read as a PDF (missing, unreadable, broken, or locked by a user
// password); info is then all false.
bool checkPDFFileInfo(std::string path, PDFCHECKINFO& info);
