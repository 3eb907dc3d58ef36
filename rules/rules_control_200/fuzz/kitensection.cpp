// A project-file section of the control-point kind read into a project of SURVEY and KITEN. The
// first byte of the input picks the edition (1.10 or 2.00) and whether the section is read or
// imported into the open project; the rest is the section. What the input changed is put back.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <list>
#include <memory>
#include <string>

#include "core/rules/iassistfilereader.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "fuzz/fuzzfolder.h"
#include "fuzz/surveykindinput.h"

namespace fs = std::filesystem;
using namespace brisco;

namespace {

// The section read, or imported into the open project.
const SurveyKindRoad READINGS[] = {{"DEF_2003_3", false}, {"DEF_2004_6", false}, {"DEF_2004_6", true}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fs::path file;
    readSurveyKindRoad(
        6004, READINGS, data, size,
        [&](const fs::path& files, const uint8_t* rest, size_t restSize) {
            file = files / "section.xml";
            FuzzFolder::writeFile(file.string(), rest, restSize);
            const auto* content = reinterpret_cast<const uint8_t*>("content");
            FuzzFolder::writeFile((files / "W1A001.PDF").string(), content, 7);
        },
        [&](IRule& rule, const SurveyKindRoad& reading) {
            std::unique_ptr<XcsXmlDOMDocument> document(XmlDocumentFactory::createDocument());
            std::list<std::string> errors;
            if (!document->load(file.string(), errors, false))
                return;
            XcsXmlNode root = document->getDocument().getDocumentElement();
            std::unique_ptr<IAssistFileReader> reader(rule.createAssistFileReader());
            if (reading.other)
                reader->actionTaking(root, 0);
            else
                reader->action(root, true);
        });
    return 0;
}
