#pragma once
// The program with a project of INDEX 1.00 and REPORT 1.00 whose report files are written as an
// image and read back through File > 納品媒体読込.

#include <filesystem>
#include <list>
#include <string>
#include <vector>

#include "platform/win/messagebox.h"
#include "programfixture.h"

namespace apptest {

class MediaReadProgramTest : public ProgramTest {
protected:
    void SetUp() override;

    // Registers a PDF of that name from the source folder into REPORT.
    bool registerReport(const char* name);
    // The object types in tree order, then each report file's values and the index's title.
    std::vector<std::string> snapshot();
    // Writes the open project as the image out/DISK01 with the user folders chosen, then closes
    // the project; the index file.
    std::filesystem::path writeImageAndClose(const std::list<unsigned>& userFolders = {});
    // Reads the medium of `index` through File > 納品媒体読込, choosing it in the file dialog and
    // cancelling any other dialog; the message boxes the read showed.
    std::vector<pelna::MessageBoxRequest> readThroughMenu(const std::filesystem::path& index);
    // The same with OK in every dialog after the file dialog; the message boxes the read showed.
    std::vector<pelna::MessageBoxRequest> readAcceptingEachDialog(const std::filesystem::path& chosen);

private:
    std::vector<pelna::MessageBoxRequest> readChoosing(const std::filesystem::path& chosen, bool accept);
};

}  // namespace apptest
