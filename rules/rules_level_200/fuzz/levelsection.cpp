// A levelling section of a project file read into a project of the SURVEY and levelling
// guidelines of one edition. The first byte of the input picks the edition (1.00, 1.10, 2.00) and,
// in 2.00, whether the section is imported (its subdivision codes converted first); the rest is
// the section. What the input changed is put back afterwards.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <list>
#include <memory>
#include <string>

#include "core/rules/iassistfilereader.h"
#include "fuzz/fuzzfolder.h"
#include "fuzz/fuzzreached.h"
#include "fuzz/surveykindinput.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"

namespace fs = std::filesystem;
using namespace brisco;

namespace {

const char* const TAGS[] = {"DEF_2002_7", "DEF_2003_3", "DEF_2004_6"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const char* tag = TAGS[data[0] % std::size(TAGS)];
    const bool taking = (data[0] / std::size(TAGS)) % 2 == 1;
    fs::path file;
    readSurveyKindInput(
        6019, tag,
        [&](const fs::path& files) {
            file = files / "section.xml";
            FuzzFolder::writeFile(file.string(), data + 1, size - 1);
        },
        [&] {
            std::unique_ptr<XcsXmlDOMDocument> document(XmlDocumentFactory::createDocument());
            std::list<std::string> errors;
            IRule* rule = surveyKindRule(6019);
            if (rule)
                fuzzReaderRan();
            if (rule && document->load(file.string(), errors, false)) {
                std::unique_ptr<IAssistFileReader> reader(rule->createAssistFileReader());
                XcsXmlNode section = document->getDocument().getDocumentElement();
                if (taking)
                    reader->actionTaking(section, data[0] % 3);
                else
                    reader->action(section, true);
            }
        });
    return 0;
}
