// A rule module for the tests of the index guideline (1001): INDEX_D.XML and its
// DTD in the root of every medium, written from the index record as the core
// builds it, with the writer's removal of empty optional elements.

#include <list>
#include <memory>
#include <stdexcept>

#include "core/rules/createmakerinfo.h"
#include "core/rules/iassistfilecreater.h"
#include "core/rules/iimagecreater.h"
#include "core/rules/inamingrule.h"
#include "core/rules/ipelnasequenceoperator.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "core/tests/modules/fixturesupport.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "rules/skeleton/modulerule.h"
#include "rules/skeleton/ruleentry.h"

using namespace brisco;

namespace {

constexpr unsigned INDEX = 1001;
constexpr unsigned DTD = 1002;
constexpr unsigned SCHEMA_TYPE = 1;

using fixturerules::dataOf;
using fixturerules::hierarchy;

IPelna* first(unsigned pelnaId)
{
    PelnaIDFilter filter(pelnaId, true);
    NodeIterator it(hierarchy()->getRoot(), true, &filter);
    TreeNode* node = it.getNext();
    return node != nullptr ? node->getReference() : nullptr;
}

class IndexNaming : public INamingRule {
public:
    explicit IndexNaming(IRule* owner) : INamingRule(owner) {}
    std::string getImageFileName(IPelna* object) override { return object->getName(); }
    bool setImageFileName(IPelna*, std::string) override { return false; }
};

// The index record is the guideline's only record; it lies in the project's root.
class IndexSequence : public IPelnaSequenceOperator {
public:
    explicit IndexSequence(IRule* owner) : IPelnaSequenceOperator(owner) {}
    unsigned getSpecFolderID() override { return INDEX; }
    unsigned getSequenceList(std::list<IPelna*>& out) override
    {
        out.clear();
        if (IPelna* index = first(INDEX))
            out.push_back(index);
        return static_cast<unsigned>(out.size());
    }
};

// The section is the record itself: its root with the version attribute and its children.
class IndexSectionCreater : public fixturerules::SectionCreater {
public:
    explicit IndexSectionCreater(IRule* owner) : SectionCreater(owner) {}
    XcsXmlNode action(std::list<IPelna*> objects, unsigned) override
    {
        if (objects.empty())
            return XcsXmlNode();
        PelnaXmlData& data = dataOf(objects.front());
        XcsXmlNode record = data.getXmlDocument()->getDocument().getDocumentElement();
        XcsXmlDocument document = newSection(record.getValue());
        XcsXmlNode root = document.getDocumentElement();
        root.setAttribute("DTD_version", record.getAttribute("DTD_version"));
        for (XcsXmlNode child = record.getFirstChild(); !child.isNull(); child = child.getNextSibling())
            root.appendChild(document.importNode(child, true));
        return root;
    }
};

// Lists nothing of its own; puts INDEX_D.XML, its DTD and style sheet at the head of every medium.
class IndexImageCreater : public IImageCreater {
public:
    explicit IndexImageCreater(IRule* owner) : IImageCreater(owner) {}
    bool action(std::string&) override { return false; }
    bool createXMLData(XcsXmlDOMDocument* document) override { return deleteElement(document, INDEX); }
    bool setImageData(ImageList&, std::int64_t, std::int64_t&, IMAGE_INFO*) override { return true; }
    bool insertIndexInfo(ImageList& list, IMAGE_INFO*) override
    {
        IPelna* index = first(INDEX);
        IPelna* dtd = first(DTD);
        if (index == nullptr || dtd == nullptr)
            return false;
        for (auto entry = list.begin(); entry != list.end(); ++entry) {
            if (entry->first == nullptr && entry->second == 0)
                list.insert(std::next(entry), {{index, 2}, {dtd, 2}, {nullptr, 1}});
        }
        return true;
    }
    unsigned getXMLID() override { return INDEX; }
    bool remakeXML() override { return false; }
    bool remakeXMLFile(XcsXmlDOMDocument*, IPelna*, unsigned, unsigned) override { return false; }
    bool setMakerInfo(XcsXmlDOMDocument* document, unsigned) override
    {
        return CreateMakerInfo().setData(document, INDEX, SCHEMA_TYPE);
    }
    unsigned getSchemaType() override { return SCHEMA_TYPE; }

protected:
    bool createImageList(std::list<IPelna*>&) override { return false; }
    bool checkMediaSize(ImageList&) override { return true; }
};

using Operators =
    rules_skeleton::Creates<IndexNaming, IndexImageCreater, IndexSectionCreater, IndexSequence>;

class Rule : public rules_skeleton::ModuleRule<Operators> {
    PELNA_RULE_SINGLETON(Rule)

    IDataChecker* createDataChecker() override { throw std::runtime_error("no checker in this fixture"); }
};

}  // namespace

PELNA_RULE_MODULE(Rule)
