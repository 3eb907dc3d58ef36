// A TECRIS registration file, decoded and read in both layouts as the import reads it.
#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <string>
#include <vector>

#include "addins/tecrisread/registrationfile.h"
#include "fuzz/fuzzfolder.h"
#include "fuzz/fuzzreached.h"

// Runs one input through the whole reading path and drops the results: the helpers have to cope
// with whatever lines come out.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzReaderRan();
    static FuzzFolder folder;
    const std::string path = folder.write("TECRIS.CSV", data, size);
    Tecris::RegistrationText text = Tecris::readRegistrationFile(path);
    if (!text.read)
        return 0;
    // Calling back() on an empty list is undefined, hence the empty line in its place.
    const std::string line = text.lines.empty() ? std::string() : text.lines.back();
    Tecris::csvProblem(line, 17);
    Tecris::gyoProblem(text.lines, 24);
    // Covers column 0, which matches no field, the summary column 11 and columns beyond a normal
    // line.
    for (int column = 0; column <= 40; ++column) {
        std::string field = Tecris::csvField(line, column, 11);
        Tecris::cutValue(field);
        Tecris::formatDate(field, "$$$$-$$-$$");
        Tecris::gyoLine(text.lines, Tecris::gyoLineOf(static_cast<unsigned>(column), 11));
    }
    // The minimum keeps the end iterator within lists shorter than four.
    std::vector<std::string> dates(text.lines.begin(), text.lines.begin() + static_cast<long>(std::min<std::size_t>(text.lines.size(), 4)));
    Tecris::latestEngineerEntry(dates);
    return 0;
}
