// A control-point management file on a delivery medium read into a project of SURVEY and KITEN.
// The first byte of the input picks the edition (1.00, 1.10 or 2.00) and whether the file is read
// as the project's own version or split for a project of another version; the rest is KITEN.XML.
// What the input changed is put back.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>

#include "core/rules/iimagereader.h"
#include "core/rules/readfileinfo.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "rules/rules_control_100/rule.h"
#include "rules/rules_control_110/rule.h"
#include "rules/rules_control_200/rule.h"
#include "fuzz/fuzzfolder.h"
#include "fuzz/fuzzreached.h"
#include "fuzz/surveykindinput.h"

namespace fs = std::filesystem;
using namespace brisco;

namespace {

struct MediumReading {
    const char* tag;
    IRule* (*rule)();
    bool split;
};

const MediumReading MEDIUM_READINGS[] = {
    {"DEF_2002_7", [] { return static_cast<IRule*>(rules_control_100::Rule::getInstance()); }, false},
    {"DEF_2002_7", [] { return static_cast<IRule*>(rules_control_100::Rule::getInstance()); }, true},
    {"DEF_2003_3", [] { return static_cast<IRule*>(rules_control_110::Rule::getInstance()); }, false},
    {"DEF_2003_3", [] { return static_cast<IRule*>(rules_control_110::Rule::getInstance()); }, true},
    {"DEF_2004_6", [] { return static_cast<IRule*>(rules_control_200::Rule::getInstance()); }, false},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const MediumReading& reading = MEDIUM_READINGS[data[0] % std::size(MEDIUM_READINGS)];
    fs::path file;
    readSurveyKindInput(
        6004, reading.tag,
        [&](const fs::path& files) {
            const fs::path kiten = files / "medium" / "SURVEY" / "KITEN";
            std::error_code ignored;
            fs::create_directories(kiten / "WORK" / "KITEN_A", ignored);
            file = kiten / "KITEN.XML";
            FuzzFolder::writeFile(file.string(), data + 1, size - 1);
            const auto* content = reinterpret_cast<const uint8_t*>("content");
            FuzzFolder::writeFile((kiten / "WORK" / "KITEN_A" / "W1A001.PDF").string(), content, 7);
        },
        [&] {
            fuzzReaderRan();
            std::unique_ptr<IImageReader> reader(reading.rule()->createImageReader());
            if (reading.split) {
                IImageReader::ConvertList pieces;
                reader->createConvertList(file.string(), pieces);
                for (auto& [piece, type] : pieces)
                    delete piece;
            } else {
                READIMAGE_INFO info;
                info.files = {{6004, file.string()}};
                info.flag = true;
                reader->readImageXMLFile(file.string(), &info);
            }
        });
    return 0;
}
