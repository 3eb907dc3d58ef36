// The head of a management file of a medium, read by text search before it is
// parsed: encoding, DTD version, DTD file, style sheet and guideline name.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/fuzz/fuzzhome.h"
#include "core/rules/xmlfileinforeader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzHome& home = FuzzHome::instance();
    const std::string path = (home.files() / "INDEX_D.XML").string();
    FuzzFolder::writeFile(path, data, size);
    XmlFileInfoReader reader(path);
    XMLFILE_INFO info;
    reader.getXmlFileInfo(info);
    std::string name;
    reader.getSpecBaseName(name);
    return 0;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzHome::warmUp("fileinfo", LLVMFuzzerTestOneInput);
    return 0;
}
