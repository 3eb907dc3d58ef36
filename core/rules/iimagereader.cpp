/*
 * Gives the base behaviour for reading a delivery image back into the project: defaults for the
 * reading steps, and look-ups of schemas, objects and tree nodes in the active product.
 * addMediaRole ties the overridable parts together: setPelnaID names the object types, getBaseNode
 * the start of the walk, and getRegFolder and IsXMLorDTD shape the key by which an object finds
 * its entry in the file map. The hierarchy manager is fetched on first use and kept in the reader,
 * while file name tags are kept per thread and shared by the readers on it.
 */
#include "core/rules/iimagereader.h"

#include <memory>

#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/masters/revisioncache.h"
#include "core/masters/schemamastermanager.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/rules/checkermasters.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnamedia.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "platform/text/cp932.h"
#include "platform/win/files.h"

namespace brisco {

namespace {

SchemaVersions* schemaOf(unsigned schemaType)
{
    return fetchActiveManager<SchemaMasterManager>(SchemaMasterManager::MANAGER_ID)->getSchema(schemaType);
}

} // namespace

IImageReader::IImageReader(IRule* rule) : IRuleOperator(rule) {}

IImageReader::~IImageReader() = default;

// The defaults down to readAllUserFolder answer false and leave their reference parameters as they
// were; createConvertList, readConvertFile and checkDTDVer also do nothing but answer true.
bool IImageReader::readImageXMLFile(std::string, READIMAGE_INFO*) { return false; }
bool IImageReader::getIndexInfo(std::string, unsigned&, unsigned&) { return false; }
bool IImageReader::readAllImage(std::string, std::string, ReadFileMap&, unsigned, unsigned) { return false; }
bool IImageReader::readAllImageAfter() { return false; }
bool IImageReader::findRegFile(ReadFileMap&, std::string) { return false; }
bool IImageReader::checkStruct(std::vector<CheckResult>&, std::string) { return false; }
bool IImageReader::readPartUserFolder(unsigned, std::string) { return false; }
bool IImageReader::readAllUserFolder(unsigned, std::string, ReadFileMap&, unsigned) { return false; }
bool IImageReader::createConvertList(std::string, ConvertList&) { return true; }
bool IImageReader::readConvertFile(ConvertList&, std::string, bool) { return true; }
bool IImageReader::convertsOlderMedia() { return true; }
// Without an override the set is empty, and addMediaRole then returns before touching an object.
void IImageReader::setPelnaID(std::set<unsigned>& ids) { ids.clear(); }
bool IImageReader::IsXMLorDTD(unsigned) { return true; }
std::string IImageReader::getRegFolder() { return std::string(); }
unsigned IImageReader::getRegPelnaID() { return 0; }
bool IImageReader::isRepeatData(unsigned occurrence) { return occurrence == 2 || occurrence == 3; }
bool IImageReader::checkDTDVer(unsigned, std::string) { return true; }
SchemaMaster* IImageReader::getSchemaMaster() { return nullptr; }

std::string IImageReader::getXMLName()
{
    SchemaVersions* schema = schemaOf(getSchemaType());
    return schema ? schema->getXMLName() : std::string();
}

std::string IImageReader::getSchemaName()
{
    SchemaVersions* schema = schemaOf(getSchemaType());
    return schema ? schema->getSchemaName() : std::string();
}

std::string IImageReader::getXSLName()
{
    SchemaVersions* schema = schemaOf(getSchemaType());
    return schema ? schema->getXSLName() : std::string();
}

// The pointer is kept from the first call, so the reader stays with the product that was active
// then. The reader does not own the manager.
HierarchyManager* IImageReader::getHierarchy()
{
    if (!m_hierarchy)
        m_hierarchy = fetchActiveManager<HierarchyManager>(HierarchyManager::MANAGER_ID);
    return m_hierarchy;
}

IPelna* IImageReader::getIPelna(unsigned objectId)
{
    return fetchActiveManager<ObjectManager>(ObjectManager::MANAGER_ID)->getIPelna(objectId);
}

PelnaXmlData* IImageReader::getPelnaXmlData(unsigned objectId) { return checker::xmlDataOf(getIPelna(objectId)); }

bool IImageReader::findPath(std::string path)
{
    // Folders pass as well as files, since only the existence of attributes is tested.
    return !path.empty() && GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Answers the first node of the type in the walk, or null when the tree has none; addMediaRole
// checks for that.
TreeNode* IImageReader::getBaseNode()
{
    PelnaIDFilter filter(getRegPelnaID(), true);
    NodeIterator walk(getHierarchy()->getRoot(), true, &filter);
    return walk.getNext();
}

std::string IImageReader::getFileNameTag(unsigned pelnaId)
{
    // Every record of a read asks for its type's file name element: the answer is kept for the
    // revision of the object-type master and checked against the revision of the schema.
    struct FileNameTag {
        unsigned schemaType = 0;
        unsigned long long schemaRevision = 0;
        std::string tag;
    };
    thread_local RevisionCache<unsigned, FileNameTag> kept;
    IMaster* master = checker::activeCommonMaster(MT_PELNATYPE);
    // 0 stands for a master that is missing or not loaded.
    const unsigned long long typesRevision = master && master->isLoad() ? master->getRevision() : 0;
    if (const FileNameTag* known = kept.find(typesRevision, pelnaId)) {
        SchemaVersions* schema = schemaOf(known->schemaType);
        // A tag kept at schema revision 5 is used while the schema is loaded and still at 5; at 6
        // it is worked out anew below. A kept revision of 0 is never accepted.
        if (schema && schema->isLoad() && known->schemaRevision != 0 && schema->getRevision() == known->schemaRevision)
            return known->tag;
    }
    SchemaVersions* schema = nullptr;
    unsigned schemaType = 0;
    if (master) {
        PelnaTypeMasterOperator types(master, false);
        if (types.initData() && !types.getPelnaType(pelnaId).isNull()) {
            schemaType = types.getSchemaType(pelnaId);
            schema = schemaOf(schemaType);
        }
    }
    auto op = checker::openSchema(schema);
    // The failure exits answer an empty tag without keeping it, so the next call tries again.
    if (!op)
        return std::string();
    unsigned section = 0;
    if (!checker::sectionOfType(pelnaId, section))
        return std::string();
    std::string tag = op->getElementName(section, 1u);
    kept.keep(typesRevision, pelnaId, {schemaType, schema->getRevision(), tag});
    return tag;
}

bool IImageReader::clearTagDataFromParentTag(unsigned pelnaId, const std::string& parent)
{
    // Searches the whole tree, passing over objects of the type that have no XML data or an empty
    // schema. The first usable one is cleared and ends the walk.
    NodeIterator walk(getHierarchy()->getRoot(), true, nullptr);
    for (TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        IPelna* object = node->getReference();
        if (!object || object->getType().pelnaID != pelnaId)
            continue;
        PelnaXmlData* data = checker::xmlDataOf(object);
        if (!data)
            continue;
        auto schema = checker::openSchema(data->getSchemaMaster());
        if (!schema || schema->getCount() == 0)
            continue;
        for (unsigned i = 1; i <= schema->getCount(); ++i) {
            MasterData record = schema->indexOf(i);
            const std::string parentName = record.getParam(SchemaMasterOperator::SCM_PARENTNAME).toString();
            // In code page 932 the second byte of a character can equal an ASCII letter, so
            // folding case byte by byte could make different characters match; the comparison
            // therefore goes through cp932. Unequal lengths are ruled out first.
            if (parentName.size() == parent.size() && cp932::equalsNoCase(parentName, parent))
                data->setData(record.getParam(SchemaMasterOperator::SCM_NAME).toString(), std::string());
        }
        // True means that a usable record was found, even if none of its elements lies below
        // parent.
        return true;
    }
    return false;
}

void IImageReader::addMediaRole(ReadFileMap& files)
{
    TreeNode* base = getBaseNode();
    const std::string folder = getRegFolder();
    std::set<unsigned> ids;
    setPelnaID(ids);
    if (ids.empty() || !base)
        return;
    PelnaIdSetFilter filter(ids);
    NodeIterator walk(base, true, &filter);
    for (TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        IPelna* object = node->getReference();
        if (!object)
            continue;
        const PELNA_TYPE type = object->getType();
        std::string key;
        if (IsXMLorDTD(type.pelnaID)) {
            TreeNode* parent = node->getParentNode();
            const std::string parentName =
                parent && parent->getReference() ? parent->getReference()->getName() : std::string();
            // An object named a.xml in the image under a parent named m1 gets the key m1/a.xml.
            // Without a parent the key begins with the slash.
            key = parentName + "/" + object->getImageName();
        } else {
            const std::string path = object->hasRole(ROLE_REALFILE)
                                         ? dynamic_cast<PelnaRealFile&>(object->getRole(ROLE_REALFILE)).getPath()
                                         : std::string();
            key = path;
            if (!folder.empty()) {
                // For folder m5, the path C:/m5/old/m5/a.dat gives m5/a.dat: the last occurrence
                // counts, and at + 1 skips the slash before it. A path without the folder stays
                // whole as the key.
                const std::size_t at = path.rfind("/" + folder + "/");
                if (at != std::string::npos)
                    key = path.substr(at + 1);
            } else {
                // With no folder the bare file name is the key: C:/work/a.dat gives a.dat.
                const std::size_t at = path.rfind('/');
                if (at != std::string::npos)
                    key = path.substr(at + 1);
            }
        }
        // The role is added before the look-up, so an object whose file is not in the map still
        // gets one, with medium number 0.
        auto* media = new PelnaMedia({type.productID, type.pelnaID, ROLE_MEDIA});
        object->addRole(media);
        auto found = files.find(key);
        if (found != files.end() && found->second) {
            media->setMediaNum(static_cast<int>(found->second->mediaNum));
            // Marks the entry as claimed by an object; entries that no object matches keep their
            // earlier value.
            found->second->taken = true;
        } else {
            media->setMediaNum(0);
        }
    }
}

IImageReadChecker::IImageReadChecker(IRule* rule) : IRuleOperator(rule) {}

IImageReadChecker::~IImageReadChecker() = default;

} // namespace brisco
