// A levelling management file read back as a medium's SUIJUN.XML into a project of the SURVEY and
// levelling guidelines of one edition. The first byte of the input picks the edition (1.00, 1.10,
// 2.00) and the road: the image reader of the medium (validated, with a result file and a manual
// file beside it), the project-file form, or the sections of an older version cut by the edition's
// reader and put together again by it; the rest is the file. What the input changed is put back
// afterwards.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <memory>

#include "core/rules/iimagereader.h"
#include "core/rules/readfileinfo.h"
#include "fuzz/fuzzfolder.h"
#include "fuzz/fuzzreached.h"
#include "fuzz/surveykindinput.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"

namespace fs = std::filesystem;
using namespace brisco;

namespace {

const char* const EDITIONS[] = {"DEF_2002_7", "DEF_2003_3", "DEF_2004_6"};

void readImage(unsigned road, const fs::path& xml)
{
    IRule* rule = surveyKindRule(6019);
    std::unique_ptr<IImageReader> reader(rule ? rule->createImageReader() : nullptr);
    if (!reader)
        return;
    fuzzReaderRan();
    READIMAGE_INFO info;
    info.flag = true;
    if (road == 0) {
        reader->readImageXMLFile(xml.string(), &info);
    } else if (road == 1) {
        reader->readImageAssistFile(xml.string(), &info);
    } else {
        IImageReader::ConvertList sections;
        try {
            reader->createConvertList(xml.string(), sections);
            reader->readConvertFile(sections, xml.string(), true);
        } catch (...) {
            for (auto& [section, type] : sections)
                delete section;
            throw;
        }
        for (auto& [section, type] : sections)
            delete section;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const char* tag = EDITIONS[data[0] % std::size(EDITIONS)];
    const unsigned road = (data[0] / std::size(EDITIONS)) % 3;
    fs::path xml;
    readSurveyKindInput(
        6019, tag,
        [&](const fs::path& files) {
            const fs::path kind = files / "DISK01" / "SURVEY" / "SUIJUN";
            const auto* content = reinterpret_cast<const uint8_t*>("content");
            FuzzFolder::writeFile((kind / "WORK" / "SUIJUN_A" / "SKAKB001.PDF").string(), content, 7);
            FuzzFolder::writeFile((kind / "WORK" / "MANUAL.TXT").string(), content, 7);
            xml = kind / "SUIJUN.XML";
            FuzzFolder::writeFile(xml.string(), data + 1, size - 1);
        },
        [&] { readImage(road, xml); });
    return 0;
}
