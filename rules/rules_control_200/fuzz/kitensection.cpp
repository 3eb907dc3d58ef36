// A project-file section of the control-point kind read into a project of SURVEY and KITEN. The
// first byte of the input picks the edition (1.10 or 2.00) and whether the section is read or
// imported into the open project; the rest is the section. What the input changed is put back.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <list>
#include <memory>
#include <string>

#include "core/rules/iassistfilereader.h"
#include "core/runtime/coremain.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "rules/rules_control_110/rule.h"
#include "rules/rules_control_200/rule.h"
#include "fuzz/fuzzfolder.h"
#include "fuzz/fuzzreached.h"
#include "fuzz/surveykindinput.h"

namespace fs = std::filesystem;
using namespace brisco;

namespace {

struct Reading {
    const char* tag;
    IRule* (*rule)();
    bool taking;
};

const Reading READINGS[] = {
    {"DEF_2003_3", [] { return static_cast<IRule*>(rules_control_110::Rule::getInstance()); }, false},
    {"DEF_2004_6", [] { return static_cast<IRule*>(rules_control_200::Rule::getInstance()); }, false},
    {"DEF_2004_6", [] { return static_cast<IRule*>(rules_control_200::Rule::getInstance()); }, true},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const Reading& reading = READINGS[data[0] % std::size(READINGS)];
    fs::path file;
    readSurveyKindInput(
        6004, reading.tag,
        [&](const fs::path& files) {
            file = files / "section.xml";
            FuzzFolder::writeFile(file.string(), data + 1, size - 1);
            const auto* content = reinterpret_cast<const uint8_t*>("content");
            FuzzFolder::writeFile((files / "W1A001.PDF").string(), content, 7);
        },
        [&] {
            fuzzReaderRan();
            std::unique_ptr<XcsXmlDOMDocument> document(XmlDocumentFactory::createDocument());
            std::list<std::string> errors;
            if (document->load(file.string(), errors, false)) {
                XcsXmlNode root = document->getDocument().getDocumentElement();
                std::unique_ptr<IAssistFileReader> reader(reading.rule()->createAssistFileReader());
                if (reading.taking)
                    reader->actionTaking(root, 0);
                else
                    reader->action(root, true);
            }
        });
    return 0;
}
