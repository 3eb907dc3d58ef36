#pragma once
// The documents a check covers: the selected file, or the files directly in
// the selected folder (sub-folders are not entered).

#include <string>
#include <vector>

namespace brisco {
class IPelna;
class PelnaRealFile;
}  // namespace brisco

namespace OrgCheck {

std::vector<brisco::PelnaRealFile*> targetFiles(brisco::IPelna* object);
// The registered name of a file (its object's name).
std::string fileNameOf(brisco::PelnaRealFile& file);
// Whether a name has one of the extensions the check reads ("doc", "xls",
// "jtd", and the text and PDF files it reads itself), in any case.
bool isTargetName(const std::string& name);

}  // namespace OrgCheck
