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
#include <string>

#include "core/fuzz/fuzzhome.h"
#include "core/rules/iimagereader.h"
#include "core/rules/irule.h"
#include "core/rules/readfileinfo.h"
#include "core/runtime/coremain.h"
#include "core/runtime/pelnacoreexception.h"
#include "fuzz/controllermanagers.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "platform/win/scriptedmessagebox.h"
#include "fuzz/fuzzreached.h"

namespace fs = std::filesystem;
using namespace brisco;

namespace {

const char* const EDITIONS[] = {"DEF_2002_7", "DEF_2003_3", "DEF_2004_6"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    FuzzHome& home = FuzzHome::instance();
    installControllerManagers(FuzzHome::PRODUCT);
    const char* tag = EDITIONS[data[0] % std::size(EDITIONS)];
    const unsigned road = (data[0] / std::size(EDITIONS)) % 3;
    const fs::path kind = home.files() / "DISK01" / "SURVEY" / "SUIJUN";
    const auto* content = reinterpret_cast<const uint8_t*>("content");
    FuzzFolder::writeFile((kind / "WORK" / "SUIJUN_A" / "SKAKB001.PDF").string(), content, 7);
    FuzzFolder::writeFile((kind / "WORK" / "MANUAL.TXT").string(), content, 7);
    const fs::path xml = kind / "SUIJUN.XML";
    FuzzFolder::writeFile(xml.string(), data + 1, size - 1);

    pelna::ScriptedMessageBox boxes;
    try {
        if (home.newProject({{0, "DEFAULT"}, {1001, "DEF_2001_8"}, {6000, tag}, {6019, tag}})) {
            auto getRules = reinterpret_cast<IRule* (*)()>(CoreMain::getSpecLibraryRules(FuzzHome::PRODUCT, 6019));
            std::unique_ptr<IImageReader> reader(getRules ? getRules()->createImageReader() : nullptr);
            if (reader)
                fuzzReaderRan();
            READIMAGE_INFO info;
            info.flag = true;
            if (reader && road == 0) {
                reader->readImageXMLFile(xml.string(), &info);
            } else if (reader && road == 1) {
                reader->readImageAssistFile(xml.string(), &info);
            } else if (reader) {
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
    } catch (const PelnaCoreException&) {
        // A file that cannot be read says why; the project stays as it was.
    }
    home.reset();
    return 0;
}
