#pragma once
// The text of a PDF file's pages, read by the page-text program beside the add-in: a page whose
// text layout takes minutes is abandoned at once when the check is stopped, as the library
// itself cannot be broken off there.

#include <functional>
#include <string>

namespace OrgCheck {

// How a reading ended.
enum class PdfRead { READ, STOPPED, ENCRYPTED, UNREADABLE };

// The page-text program of the installation (in the folder above the add-in's file); "" when
// the add-in's file cannot be told.
std::string pageTextProgram();

// Reads the pages of the PDF file at `path` with `program`, handing each to `onPage` (page number
// from 1, its text) as it comes. `stop` is asked before anything is read, whenever the program
// writes, and at least every 50 ms meanwhile; when it answers true the program is ended at once
// (STOPPED). A program that cannot be started, a file that is no PDF and a program that ends
// before the last page give UNREADABLE; the pages handed on until then stay handed on.
PdfRead readPdfPages(const std::string& path, const std::function<bool()>& stop,
                     const std::function<void(int, const std::string&)>& onPage,
                     const std::string& program = pageTextProgram());

}  // namespace OrgCheck
