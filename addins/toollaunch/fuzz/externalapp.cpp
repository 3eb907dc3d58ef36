// A tool list file as the add-in reads it, written back and read again as the settings dialog does.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "addins/toollaunch/externalapp.h"
#include "fuzz/fuzzfolder.h"
#include "platform/win/shell.h"
#include "fuzz/fuzzreached.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzReaderRan();
    static FuzzFolder folder;
    const std::string path = folder.write("ExternalApp.xml", data, size);
    Extern::ExternalApp tools;
    if (!tools.loadFile(path))
        return 0;
    for (const auto& [number, tool] : tools.entries())
        pelna::splitParameters(tool.parameter);
    // A name the file's encoding cannot hold leaves no file (the write goes unnoticed, as the
    // dialog's owner expects); a file that was written reads back with every named tool.
    const std::string copy = folder.file("copy.xml");
    std::remove(copy.c_str());
    tools.saveFile(copy);
    Extern::ExternalApp again;
    // (Blank names are white space between elements to the reader, and go.)
    size_t named = 0;
    for (const auto& [number, tool] : tools.entries())
        named += tool.command.find_first_not_of(" \t\r\n") != std::string::npos ? 1 : 0;
    if (again.loadFile(copy) && again.entries().size() != named)
        std::abort();
    return 0;
}
