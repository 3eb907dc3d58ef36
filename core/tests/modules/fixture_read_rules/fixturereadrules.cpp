// A rule module for the tests of reading a delivery image back into the
// REPORT guideline folder (2000): an image reader that rebuilds the folder,
// its management file, DTD and one record file per record element, the file
// of each record taken from the medium; and a section reader for importing a
// project file. Calls are logged to the file named by FIXTURE_RULES_LOG.

#include <memory>

#include "core/rules/iassistfilereader.h"
#include "core/rules/iimagereader.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/treenode.h"
#include "core/tests/modules/fixturesupport.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "platform/win/path.h"
#include "rules/skeleton/ruleentry.h"

using namespace brisco;
using namespace fixturerules;

namespace {

// Only the first child is looked at, and it must be a text node (DOM node type 3). An empty
// element, or one that begins with another element, gives an empty string. The null test has to
// stand first, because || then skips the calls on a null node.
std::string textOf(const XcsXmlNode& element)
{
    XcsXmlNode text = element.getFirstChild();
    return text.isNull() || text.getNodeType() != 3 ? std::string() : text.getValue();
}

// Three ways lead to build(): readAllImage, readImageXMLFile, and createConvertList followed by
// readConvertFile, which uses the document parked in the list. The remaining overrides log their
// call and answer true without touching the tree.
class FixtureImageReader : public IImageReader {
public:
    explicit FixtureImageReader(IRule* owner) : IImageReader(owner) {}

    // `path` is the medium, `folder` the temporary folder of the prepared management files.
    bool readAllImage(std::string path, std::string folder, ReadFileMap& files, unsigned mediaNum,
                      unsigned mediaCount) override
    {
        log("readAllImage " + std::to_string(mediaNum) + "/" + std::to_string(mediaCount));
        // The management file must be among the files found on the medium, yet it is loaded from
        // the prepared folder. Both tests come before build(), so a false answer leaves the tree
        // as it was.
        if (files.count("REPORT/REPORT.XML") == 0)
            return false;
        std::unique_ptr<XcsXmlDOMDocument> document(XmlDocumentFactory::createDocument());
        if (!document->load(folder + "/REPORT/REPORT.XML", false))
            return false;
        build(*document, path + "/REPORT");
        return true;
    }
    bool readAllImageAfter() override
    {
        log("readAllImageAfter");
        return true;
    }
    bool readAllUserFolder(unsigned pelnaId, std::string, ReadFileMap&, unsigned) override
    {
        log("readAllUserFolder " + std::to_string(pelnaId));
        return true;
    }
    bool readPartUserFolder(unsigned pelnaId, std::string) override
    {
        log("readPartUserFolder " + std::to_string(pelnaId));
        return true;
    }
    bool findRegFile(ReadFileMap&, std::string) override
    {
        log("findRegFile");
        return true;
    }
    bool checkStruct(std::vector<CheckResult>&, std::string) override
    {
        log("checkStruct");
        return true;
    }
    bool readImageXMLFile(std::string path, READIMAGE_INFO*) override
    {
        log("readImageXMLFile");
        std::unique_ptr<XcsXmlDOMDocument> document(XmlDocumentFactory::createDocument());
        if (!document->load(path, false))
            return false;
        build(*document, pelna::path::parent(path));
        return true;
    }
    bool readImageAssistFile(std::string, READIMAGE_INFO*) override
    {
        log("readImageAssistFile");
        return true;
    }
    bool createConvertList(std::string path, ConvertList& list) override
    {
        log("createConvertList");
        std::unique_ptr<XcsXmlDOMDocument> document(XmlDocumentFactory::createDocument());
        if (!document->load(path, false))
            return false;
        // release() ends the unique_ptr's hold, so the document outlives this call;
        // readConvertFile walks it later. The CONTROL tag is what that method selects by.
        list.emplace_back(document.release(), CONTROL);
        return true;
    }
    bool readConvertFile(ConvertList& list, std::string path, bool) override
    {
        log("readConvertFile");
        for (auto& [document, id] : list) {
            if (id == CONTROL)
                build(*document, pelna::path::parent(path));
        }
        // An empty list is the failure case. A list that has entries but none tagged CONTROL still
        // answers true, with nothing built.
        return !list.empty();
    }
    unsigned getSchemaType() override { return 2; }

private:
    // The record files are looked for in `folder`; a name that leaves it is not read.
    void build(XcsXmlDOMDocument& document, const std::string& folder)
    {
        auto* objects = fetchActiveManager<ObjectManager>(ObjectManager::MANAGER_ID);
        const unsigned product = getIRule()->getProductID();
        // Id 0 asks the object manager for the next number. The new folder goes under the tree's
        // root, and its children follow in the order management file, DTD, records.
        TreeNode* folderAt = hierarchy()->appendChild(objects->create({product, FOLDER, 4480}, 0), hierarchy()->getRoot());
        hierarchy()->appendChild(objects->create({product, CONTROL, 36}, 0), folderAt);
        hierarchy()->appendChild(objects->create({product, DTD, 8}, 0), folderAt);
        XcsXmlNodeList records = document.getDocument().getElementsByTagName(RECORD_ELEMENT);
        for (int i = 0; i < records.getLength(); ++i) {
            XcsXmlNode record = records.item(i);
            std::string name;
            // For an element getValue() gives the tag name, for a text node the text, hence the
            // comparison here and textOf() for the content. If the name element occurs twice, the
            // last one counts.
            for (XcsXmlNode child = record.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
                if (child.getValue() == FILE_NAME)
                    name = textOf(child);
            }
            // An empty result from inside() marks a name that is refused; an empty name is refused
            // whatever inside() answers. The test comes before create(), so a refused record
            // leaves no object in the tree, only a log line, and the loop goes on with the next
            // record.
            const std::string file = pelna::path::inside(folder, name);
            if (name.empty() || file.empty()) {
                log("refused " + name);
                continue;
            }
            // 97 is 0x40 | 0x20 | 0x1. The 0x1 bit gives the real-file role that setPath() needs
            // below; without it getRole() would throw.
            IPelna* object = objects->create({product, RECORD, 97}, 0);
            hierarchy()->appendChild(object, folderAt);
            dynamic_cast<PelnaRealFile&>(object->getRole(ROLE_REALFILE)).setPath(file);
            for (XcsXmlNode child = record.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
                // Node type 1 is an element, so white space between the fields is skipped. Each
                // field is stored under its tag name, the file name included.
                if (child.getNodeType() == 1)
                    dataOf(object).setData(child.getValue(), textOf(child));
            }
        }
    }
};

// Logs how each section is handed over: read in full or merged, with its first element.
class FixtureSectionReader : public IAssistFileReader {
public:
    explicit FixtureSectionReader(IRule* owner) : IAssistFileReader(owner) {}
    bool action(XcsXmlNode& section, bool flag) override
    {
        // The section may be null, in which case the logged line ends after the flag and a blank.
        log("action " + std::to_string(flag) + " " + (section.isNull() ? std::string() : section.getValue()));
        return true;
    }
    bool actionTaking(XcsXmlNode& section, int mode) override
    {
        log("actionTaking " + std::to_string(mode) + " " + (section.isNull() ? std::string() : section.getValue()));
        return true;
    }
    bool afterAction() override
    {
        log("afterAction");
        return true;
    }
};

using Operators = rules_skeleton::Creates<FixtureImageReader, FixtureSectionReader>;

// With `refusable` false the load succeeds even while FIXTURE_RULES_REFUSE is set. Both operators
// are made through the skeleton's Creates, and load and unload are logged by the base.
class Rule : public LoggedRule<Operators, false> {
    PELNA_RULE_SINGLETON(Rule)
};

}  // namespace

PELNA_RULE_MODULE(Rule)
