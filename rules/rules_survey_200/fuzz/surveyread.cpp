// A SURVEY.XML read by the survey readers into a project of SURVEY 2.00. The first byte of the
// input picks the reader: the 1.00, 1.10 or 2.00 reader cuts the file into records, which the
// 2.00 reader puts together and reads, or the 2.00 reader reads it as its own. The rest of the
// input is SURVEY.XML, beside its edition's DTD and a DOC folder with one document. What the
// input changed is put back afterwards.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <memory>

#include "core/fuzz/fuzzhome.h"
#include "core/rules/iimagereader.h"
#include "core/rules/readfileinfo.h"
#include "core/runtime/coremain.h"
#include "core/runtime/pelnacoreexception.h"
#include "fuzz/controllermanagers.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "platform/win/scriptedmessagebox.h"
#include "rules/rules_survey_100/rule.h"
#include "rules/rules_survey_110/rule.h"
#include "rules/rules_survey_200/rule.h"
#include "fuzz/fuzzreached.h"

namespace fs = std::filesystem;
using namespace brisco;

namespace {

struct Edition {
    IRule* (*rule)();
    const char* folder;
    const char* dtd;
    bool own;
};

const Edition EDITIONS[] = {
    {[] { return static_cast<IRule*>(rules_survey_100::Rule::getInstance()); }, "V100", "SURV01.DTD", false},
    {[] { return static_cast<IRule*>(rules_survey_110::Rule::getInstance()); }, "V110", "SURV02.DTD", false},
    {[] { return static_cast<IRule*>(rules_survey_200::Rule::getInstance()); }, "V200", "SURV03.DTD", false},
    {[] { return static_cast<IRule*>(rules_survey_200::Rule::getInstance()); }, "V200", "SURV03.DTD", true},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    FuzzHome& home = FuzzHome::instance();
    installControllerManagers(FuzzHome::PRODUCT);
    const Edition& edition = EDITIONS[data[0] % std::size(EDITIONS)];
    const fs::path folder = home.files() / "DISK01" / "SURVEY";
    const fs::path schema = fs::path(PELNA_SOURCE_DIR) / "master/1009/schema/SURVEY" / edition.folder / edition.dtd;
    FuzzFolder::copy(schema.string(), (folder / edition.dtd).string());
    const auto* content = reinterpret_cast<const uint8_t*>("content");
    FuzzFolder::writeFile((folder / "DOC" / "SUVRP.PDF").string(), content, 7);
    const fs::path xml = folder / "SURVEY.XML";
    FuzzFolder::writeFile(xml.string(), data + 1, size - 1);

    pelna::ScriptedMessageBox boxes;
    try {
        if (home.newProject({{0, "DEFAULT"}, {1001, "DEF_2001_8"}, {2000, "DEF_2001_8"}, {6000, "DEF_2004_6"}})) {
            fuzzReaderRan();
            std::unique_ptr<IImageReader> reader(rules_survey_200::Rule::getInstance()->createImageReader());
            READIMAGE_INFO info;
            info.flag = true;
            if (edition.own) {
                reader->readImageXMLFile(xml.string(), &info);
            } else {
                IImageReader::ConvertList list;
                struct Freed {
                    IImageReader::ConvertList& list;
                    ~Freed()
                    {
                        for (auto& entry : list)
                            delete entry.first;
                    }
                } freed{list};
                std::unique_ptr<IImageReader> older(edition.rule()->createImageReader());
                older->createConvertList(xml.string(), list);
                reader->readConvertFile(list, xml.string(), true);
            }
        }
    } catch (const PelnaCoreException&) {
        // A file that cannot be read says why; the project stays as it was.
    }
    home.reset();
    return 0;
}
