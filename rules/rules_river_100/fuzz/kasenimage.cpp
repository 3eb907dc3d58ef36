// A river management file on a delivery medium read into a project of SURVEY 1.10 and KASEN. The
// first byte of the input says whether it is read as the project's own version or split for a
// project of another version; the rest is KASEN.XML. What the input changed is put back.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "core/fuzz/fuzzhome.h"
#include "core/rules/iimagereader.h"
#include "core/rules/readfileinfo.h"
#include "core/runtime/pelnacoreexception.h"
#include "fuzz/controllermanagers.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "platform/win/scriptedmessagebox.h"
#include "rules/rules_river_100/rule.h"
#include "fuzz/fuzzreached.h"

namespace fs = std::filesystem;
using namespace brisco;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    FuzzHome& home = FuzzHome::instance();
    installControllerManagers(FuzzHome::PRODUCT);
    const bool split = data[0] % 2 == 1;
    const fs::path kasen = home.files() / "medium" / "SURVEY" / "KASEN";
    std::error_code ignored;
    fs::create_directories(kasen / "WORK" / "SUIHYO_A", ignored);
    fs::create_directories(kasen / "DATA" / "JUDAN_A", ignored);
    const fs::path file = kasen / "KASEN.XML";
    FuzzFolder::writeFile(file.string(), data + 1, size - 1);
    const auto* content = reinterpret_cast<const uint8_t*>("content");
    FuzzFolder::writeFile((kasen / "WORK" / "SUIHYO_A" / "WAA001.PDF").string(), content, 7);
    FuzzFolder::writeFile((kasen / "DATA" / "JUDAN_A" / "DBA001.PDF").string(), content, 7);

    pelna::ScriptedMessageBox boxes;
    try {
        if (home.newProject({{0, "DEFAULT"}, {1001, "DEF_2001_8"}, {2000, "DEF_2001_8"}, {6000, "DEF_2003_3"},
                             {6073, "DEF_2003_3"}})) {
            fuzzReaderRan();
            std::unique_ptr<IImageReader> reader(rules_river_100::Rule::getInstance()->createImageReader());
            if (split) {
                IImageReader::ConvertList pieces;
                reader->createConvertList(file.string(), pieces);
                for (auto& [piece, type] : pieces)
                    delete piece;
            } else {
                READIMAGE_INFO info;
                info.files = {{6073, file.string()}};
                info.flag = true;
                reader->readImageXMLFile(file.string(), &info);
            }
        }
    } catch (const PelnaCoreException&) {
        // A file that cannot be read or validated says why; the project stays as it was.
    }
    home.reset();
    return 0;
}
