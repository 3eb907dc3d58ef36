// A control-point management file on a delivery medium read into a project of SURVEY and KITEN.
// The first byte of the input picks the edition (1.00, 1.10 or 2.00) and whether the file is read
// as the project's own version or split for a project of another version; the rest is KITEN.XML.
// What the input changed is put back.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "core/rules/iimagereader.h"
#include "core/rules/readfileinfo.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "fuzz/fuzzfolder.h"
#include "fuzz/surveykindinput.h"

namespace fs = std::filesystem;
using namespace brisco;

namespace {

// The medium's file read as the project's own version, or split for a project of another version.
const SurveyKindRoad MEDIUM_READINGS[] = {
    {"DEF_2002_7", false}, {"DEF_2002_7", true}, {"DEF_2003_3", false}, {"DEF_2003_3", true}, {"DEF_2004_6", false},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fs::path file;
    readSurveyKindRoad(
        6004, MEDIUM_READINGS, data, size,
        [&](const fs::path& files, const uint8_t* rest, size_t restSize) {
            const fs::path kiten = files / "medium" / "SURVEY" / "KITEN";
            std::error_code ignored;
            fs::create_directories(kiten / "WORK" / "KITEN_A", ignored);
            file = kiten / "KITEN.XML";
            FuzzFolder::writeFile(file.string(), rest, restSize);
            const auto* content = reinterpret_cast<const uint8_t*>("content");
            FuzzFolder::writeFile((kiten / "WORK" / "KITEN_A" / "W1A001.PDF").string(), content, 7);
        },
        [&](IRule& rule, const SurveyKindRoad& reading) {
            std::unique_ptr<IImageReader> reader(rule.createImageReader());
            if (reading.other) {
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
