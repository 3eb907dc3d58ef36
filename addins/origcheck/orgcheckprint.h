#pragma once
// The printed findings list: the four columns under their header on A4 pages
// with one-inch margins, the header again on every page, into a PDF file
// through a printer context.

#include <string>

namespace OrgCheck {

class OrgCheckInfoManager;

// False when the file cannot be written (nothing is left then).
bool printFindings(OrgCheckInfoManager& findings, const std::string& documentName, const std::string& pdfPath);

}  // namespace OrgCheck
