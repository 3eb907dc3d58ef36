// The reading half of the image operator: a whole image or one guideline's
// part of it back into the open project, older guideline versions converted
// up to the version in use.

#include <iterator>
#include <memory>
#include <set>
#include <string>

#include "core/masters/commonmastermanager.h"
#include "core/masters/imageloadmasteroperator.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/masters/readingcache.h"
#include "core/masters/schemamaster.h"
#include "core/masters/schemamastermanager.h"
#include "core/masters/schemaversions.h"
#include "core/masters/specdefmasteroperator.h"
#include "core/masters/structmastercache.h"
#include "core/masters/structmasteroperator.h"
#include "core/rules/checkresult.h"
#include "core/rules/iimagereader.h"
#include "core/rules/imagefiles.h"
#include "core/rules/imageoperator.h"
#include "core/rules/irule.h"
#include "core/rules/rulesfactory.h"
#include "core/rules/xmlfileinforeader.h"
#include "core/runtime/coremain.h"
#include "core/runtime/exportlookup.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/msgloader.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/treenode.h"
#include "interfaces/xmlrevise/xwconverter.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "interfaces/xmlshim/xmldomdocument.h"
#include "platform/text/cp932.h"
#include "platform/win/messagebox.h"
#include "platform/win/module.h"

namespace brisco {

namespace {

constexpr unsigned MSG_NEWER_VERSION = 61247;
constexpr unsigned MSG_VERSIONS = 61261;
constexpr unsigned MSG_READ_CAPTION = 61262;
// Tested as one bit, so a type with further roles counts too: 0x21 & 0x20 is not zero.
constexpr unsigned ROLE_MANAGEMENT_FILE = 0x20;
// As the schema version on either side, this makes convertData pass over the document.
constexpr const char* SCHEMA_NONE = "SCHEMANONE";

using Reader = std::unique_ptr<IImageReader>;

// The lengths must agree before the case-blind comparison: "ABC" matches "abc" but not "ABC ".
bool sameText(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && cp932::equalsNoCase(a, b);
}

std::string text(unsigned id)
{
    std::string message;
    MsgLoader::LoadMsg(id, message);
    return message;
}

std::string field(const MasterData& record, const char* name)
{
    return record.getParam(name).toString();
}

unsigned number(const MasterData& record, const char* name)
{
    return record.getParam(name).toUInt();
}

// The guideline-definition master of the product, ready to read; null when its target is not found.
std::unique_ptr<SpecDefMasterOperator> specDefinitions(unsigned productId)
{
    auto* masters = fetchActiveManager<CommonMasterManager>(CommonMasterManager::MANAGER_ID);
    // A missing manager throws, while a missing or unreadable master gives null. Callers turn null
    // into a plain false; readAllImage and readPartImage pass the exception on.
    if (masters == nullptr)
        throw PelnaCoreException();
    IMaster* master = masters->getMaster({productId, MT_SPECDEF});
    if (master == nullptr)
        return nullptr;
    auto specs = std::make_unique<SpecDefMasterOperator>(master, false);
    if (!specs->initData())
        return nullptr;
    return specs;
}

// A guideline's structure master with its reader; both null when the guideline has none.
struct Structure {
    // Declared before `types`, which reads through a raw pointer to it. Members are destroyed in
    // reverse order, so the reader goes before its master; swapping the two would break that.
    std::unique_ptr<IMaster> master;
    std::unique_ptr<StructMasterOperator> types;
};

Structure structureOf(SpecDefMasterOperator& specs, unsigned pelnaId)
{
    Structure structure;
    structure.master.reset(specs.getStructMaster(pelnaId));
    if (!structure.master)
        return structure;
    structure.types = std::make_unique<StructMasterOperator>(structure.master.get(), false);
    return structure;
}

// The name the structure gives the spec tag; "" when it has none. The same
// structure file read once answers alike, so the name is kept for the reading
// that its unchanged masters share.
std::string specName(Structure& structure, const std::string& spec)
{
    thread_local ReadingCache<std::string, std::string> kept;
    // Reads through the master, so the caller must have checked that the structure exists;
    // versionLine does so by testing `types`.
    const unsigned long long reading = StructMasterCache::readingOf(*structure.master);
    if (const std::string* found = kept.find(reading, spec))
        return *found;
    std::string name;
    for (unsigned i = 0; i < structure.types->getSpecCount(); ++i) {
        if (cp932::equalsNoCase(structure.types->getSpecTag(i), spec)) {
            name = structure.types->getSpecName(i);
            break;
        }
    }
    // An empty name is kept as well, which spares a second scan for a tag the structure does not
    // have.
    kept.keep(reading, spec, name);
    return name;
}

// "name : version\n" of one guideline record.
std::string versionLine(SpecDefMasterOperator& specs, const MasterData& record)
{
    const std::string spec = field(record, SpecDefMasterOperator::MFM_SPEC);
    std::string version;
    // A guideline set to "NONE" is shown as not used, without opening its structure. One whose
    // structure is missing keeps an empty version, so its line reads "name : ".
    if (cp932::equalsNoCase(spec, "NONE")) {
        version = "なし";
    } else {
        Structure structure = structureOf(specs, number(record, SpecDefMasterOperator::MFM_PELNAID));
        if (structure.types)
            version = specName(structure, spec);
    }
    return field(record, SpecDefMasterOperator::MFM_NAME) + " : " + version + "\n";
}

void showVersions(const std::string& message)
{
    MessageBox(nullptr, message.c_str(), text(MSG_READ_CAPTION).c_str(), MB_ICONINFORMATION | MB_SYSTEMMODAL);
}

TreeNode* rootNode()
{
    auto* hierarchy = fetchActiveManager<HierarchyManager>(HierarchyManager::MANAGER_ID);
    TreeNode* root = hierarchy != nullptr ? hierarchy->getRoot() : nullptr;
    // Tested here once, so that callers may use the root's object without a check of their own.
    if (root == nullptr || root->getReference() == nullptr)
        throw PelnaCoreException();
    return root;
}

RulesFactory* factoryOrThrow()
{
    auto* factory = fetchActiveManager<RulesFactory>(RulesFactory::MANAGER_ID);
    if (factory == nullptr)
        throw PelnaCoreException();
    return factory;
}

// Hands every guideline's image reader to `visit`; false when the guideline definitions or the
// rules factory cannot be had, or a step throws.
template <typename Visit>
bool eachImageReader(unsigned productId, Visit visit)
{
    try {
        RulesFactory* factory = factoryOrThrow();
        auto specs = specDefinitions(productId);
        if (!specs)
            return false;
        // Records are numbered from 1, so the loop includes getCount() itself. Each reader lives
        // only for its own visit, and a guideline without one is passed over.
        for (unsigned i = 1; i <= specs->getCount(); ++i) {
            if (Reader reader{factory->createImageReader(number(specs->indexOf(i), SpecDefMasterOperator::MFM_PELNAID))})
                visit(*reader);
        }
        return true;
    } catch (...) {
        return false;
    }
}

// The part after the last separator, or the whole path when it has none.
std::string lastName(const std::string& path)
{
    // "A/B/C.XML" gives "C.XML", and "A/B/" gives "".
    const std::size_t at = path.find_last_of('/');
    return at == std::string::npos ? path : path.substr(at + 1);
}

}  // namespace

std::string ImageOperator::getBottomFolder(std::string path)
{
    return lastName(path);
}

// Works in three rounds: every guideline's reader reads its part, the root type's reader takes the
// user folders, and then each guideline's reader finishes with readAllImageAfter. The versions are
// shown last, after all of the reading.
bool ImageOperator::readAllImage(std::string path, std::string folder, ReadFileMap& files, unsigned mediaNum,
                                 unsigned mediaCount)
{
    try {
        RulesFactory* factory = factoryOrThrow();
        auto specs = specDefinitions(m_productId);
        if (!specs)
            return false;
        TreeNode* root = rootNode();
        const unsigned rootType = root->getReference()->getType().pelnaID;
        Reader rootReader(factory->createImageReader(rootType));

        std::string message = text(MSG_VERSIONS);
        std::vector<Reader> kept;
        for (unsigned i = 1; i <= specs->getCount(); ++i) {
            const MasterData record = specs->indexOf(i);
            const unsigned id = number(record, SpecDefMasterOperator::MFM_PELNAID);
            if (id == 0)
                continue;
            // Added before the reader is asked for, so a guideline without a reader still appears
            // in the version message.
            message += versionLine(*specs, record);
            Reader reader(factory->createImageReader(id));
            if (!reader)
                continue;
            reader->readAllImage(path, folder, files, mediaNum, mediaCount);
            // The reader is kept because readAllImageAfter must run on the same object, and only
            // once all guidelines and the user folders have been read.
            kept.push_back(std::move(reader));
        }
        if (rootReader) {
            rootReader->readAllUserFolder(rootType, path, files, mediaNum);
            rootReader.reset();
        }
        for (Reader& reader : kept) {
            reader->readAllImageAfter();
            reader.reset();
        }
        showVersions(message);
        return true;
    } catch (const PelnaCoreException& e) {
        // The caller gets the text of the stop; any other exception becomes false.
        throw PelnaCoreException(e.what());
    } catch (...) {
        return false;
    }
}

bool ImageOperator::findRegurationFile(ReadFileMap& files, std::string path)
{
    // True means the sweep over the guidelines came to its end, not that a file was found: what
    // the readers find goes into `files`. checkImageStruct works the same way with `results`.
    return eachImageReader(m_productId, [&](IImageReader& reader) { reader.findRegFile(files, path); });
}

bool ImageOperator::checkImageStruct(std::vector<CheckResult>& results, std::string path)
{
    return eachImageReader(m_productId, [&](IImageReader& reader) { reader.checkStruct(results, path); });
}

// Reads one guideline's part by one of two ways. When the image has the version in use, the
// current reader takes the file directly. Otherwise the rule module of the image's version turns
// the file into documents, these are converted step by step, and the current reader takes the
// converted list. Nothing is read when the guideline has no file in `info`, no readers, no record
// or no structure.
bool ImageOperator::readPartImage(unsigned typeID, READIMAGE_INFO* info, std::string imageVersion)
{
    ConvertList list;
    try {
        TreeNode* root = rootNode();
        RulesFactory* factory = factoryOrThrow();
        std::string path;
        // The first entry with the type wins; an empty path afterwards means that none was given.
        for (const auto& [id, file] : info->files) {
            if (id == typeID) {
                path = file;
                break;
            }
        }
        if (path.empty())
            return false;
        Reader reader(factory->createImageReader(typeID));
        const unsigned rootType = root->getReference()->getType().pelnaID;
        Reader rootReader(factory->createImageReader(rootType));
        if (!reader || !rootReader)
            return false;

        auto specs = specDefinitions(m_productId);
        if (!specs)
            return false;
        const MasterData record = specs->getSpecDataByPelnaID(typeID);
        if (record.isNull())
            return false;
        const std::string inUse = field(record, SpecDefMasterOperator::MFM_SPEC);
        std::string message = text(MSG_VERSIONS) + versionLine(*specs, record);
        // Without a version in use there is nothing to compare the image with or to convert to.
        if (inUse.empty())
            return false;

        Structure structure = structureOf(*specs, typeID);
        if (!structure.types)
            return false;
        // Newer is decided by position in the structure's list of versions, not by the text: an
        // image at index 3 with index 2 in use is refused with a warning.
        if (structure.types->getSpecTagIndex(imageVersion) > structure.types->getSpecTagIndex(inUse)) {
            MessageBox(nullptr, text(MSG_NEWER_VERSION).c_str(), text(MSG_CAPTION).c_str(),
                       MB_ICONWARNING | MB_SYSTEMMODAL);
            return false;
        }

        if (sameText(imageVersion, inUse)) {
            // In these two modes the assist file is read and the user folders are not. In the
            // others the user folders follow only after the XML file was read.
            if (info->mode == 2 || info->mode == 4) {
                reader->readImageAssistFile(path, info);
            } else if (reader->readImageXMLFile(path, info)) {
                rootReader->readPartUserFolder(typeID, path);
            }
            showVersions(message);
            return true;
        }

        // Chosen by the image's version, since the files must be read by the rules they were
        // written under.
        const std::string library = structure.types->getRulesLibrary(imageVersion);
        // A library name from the master never leaves the RULES folder.
        if (library.empty() || library.find('/') != std::string::npos || library == "." || library == "..")
            return false;
        IRule* old = loadRule(CoreMain::getApplicationPath() + "/RULES/" + library);
        if (old == nullptr)
            return false;
        // The reader's code lies in the loaded module. Declaring it in the condition destroys it
        // at the end of this statement, before freeRule unloads the module.
        if (Reader oldReader{old->createImageReader()})
            oldReader->createConvertList(path, list);

        // Both maps must be filled before convertData, which looks up each document's id in them
        // to find where it starts and where it has to end.
        collectVersions(typeID, imageVersion, imageVersions);
        collectVersions(typeID, inUse, projectVersions);
        convertData(list);
        freeRule();

        const bool read = reader->readConvertFile(list, path, info->flag);
        // The list owns its documents, so they are freed once readConvertFile is done with them,
        // whatever it answered.
        freeList(list);
        rootReader->readPartUserFolder(typeID, path);
        if (read)
            showVersions(message);
        return true;
    } catch (const PelnaCoreException& e) {
        // Reached from any step. freeRule does nothing when no module is loaded, and freeList
        // leaves null pointers behind, so a stop after the normal release does not delete a
        // document twice.
        freeRule();
        freeList(list);
        throw PelnaCoreException(e.what());
    } catch (...) {
        freeRule();
        freeList(list);
        return false;
    }
}

// Records, for one guideline version, the schema id and schema version of each management-file
// type, keyed by type id. Types of the guidelines it depends on are taken in when they share its
// schema.
void ImageOperator::collectVersions(unsigned typeID, const std::string& version,
                                    std::map<unsigned, SchemaVersionInfo>& out)
{
    auto specs = specDefinitions(m_productId);
    if (!specs)
        return;
    Structure structure = structureOf(*specs, typeID);
    if (!structure.types)
        return;
    std::vector<MasterData> types;
    structure.types->getPelnaTypeList(version, types);
    const auto managed = [](const MasterData& type) {
        return (number(type, PelnaTypeMasterOperator::PRT_ROLETYPE) & ROLE_MANAGEMENT_FILE) != 0;
    };
    std::string keySchema;
    // The first management-file type gives the schema that the dependencies are compared with;
    // with no such type the key stays empty.
    for (const MasterData& type : types) {
        if (managed(type)) {
            keySchema = field(type, PelnaTypeMasterOperator::PRT_SCHEMAID);
            break;
        }
    }
    std::vector<StructMasterOperator::DependSpec> dependencies;
    structure.types->getDependency(version, dependencies);
    for (const auto& dependency : dependencies) {
        // A dependency marked "NONE" names no guideline to look into.
        if (cp932::equalsNoCase(dependency.defname, "NONE"))
            continue;
        Structure other = structureOf(*specs, dependency.id);
        if (!other.types)
            continue;
        std::vector<MasterData> otherTypes;
        other.types->getPelnaTypeList(version, otherTypes);
        for (const MasterData& type : otherTypes) {
            // Compared by schema alone; the role is tested in the last loop, which drops the types
            // that are not management files.
            if (field(type, PelnaTypeMasterOperator::PRT_SCHEMAID) == keySchema)
                types.push_back(type);
        }
    }
    for (const MasterData& type : types) {
        if (!managed(type))
            continue;
        const unsigned id = number(type, PelnaTypeMasterOperator::PRT_PELNAID);
        // A later type with the same id replaces the earlier one, so an entry from a dependency
        // wins over the guideline's own.
        out[id] = {id, number(type, PelnaTypeMasterOperator::PRT_SCHEMAID),
                   field(type, PelnaTypeMasterOperator::PRT_SCHEMAVERSION)};
    }
}

// Brings each document from its image version to its project version by running the
// transformations between neighbouring versions. Documents that need no conversion, or whose
// versions the schema does not list, stay as they are; a transformation that cannot be loaded or
// fails ends the work with false.
bool ImageOperator::convertData(ConvertList& list)
{
    auto* schemas = fetchActiveManager<SchemaMasterManager>(SchemaMasterManager::MANAGER_ID);
    for (auto& [document, id] : list) {
        const auto fromAt = imageVersions.find(id);
        const auto toAt = projectVersions.find(id);
        // An id that was not collected gets an empty version. Missing on both sides, the two are
        // equal and the document is passed over.
        const SchemaVersionInfo from = fromAt != imageVersions.end() ? fromAt->second : SchemaVersionInfo{};
        const SchemaVersionInfo to = toAt != projectVersions.end() ? toAt->second : SchemaVersionInfo{};
        if (from.version == to.version || from.version == SCHEMA_NONE || to.version == SCHEMA_NONE)
            continue;
        // Compares as text, the same order std::set keeps, so the direction always agrees with the
        // steps taken below.
        const bool downward = from.version > to.version;
        if (schemas == nullptr)
            throw PelnaCoreException();
        SchemaVersions* versions = schemas->getSchema(to.schemaId);
        if (versions == nullptr)
            throw PelnaCoreException();
        std::set<std::string> numbers;
        for (SchemaMaster* version : *versions)
            numbers.insert(version->getVerNo());
        // The last part of the schema's name is used twice, as folder and as start of the file
        // name: for "A/B" the step from 01 to 02 is ".../schema/A/B/B01_02.TRX".
        const std::string base = CoreMain::getMasterPath(m_productId) + "/schema/" + versions->getVerName() + "/" +
                                 getBottomFolder(versions->getVerName());
        auto step = numbers.find(from.version);
        const auto last = numbers.find(to.version);
        // Both ends must be in the set; otherwise the walk below would run past it.
        if (step == numbers.end() || last == numbers.end())
            continue;
        // At the top of each round the document has the version `step` points to. With 01, 02 and
        // 03 listed, going from 01 to 03 uses 01_02 and then 02_03; going from 03 to 01 uses 02_03
        // and then 01_02.
        while (step != last) {
            const auto next = downward ? std::prev(step) : std::next(step);
            // The file name has the lower version first in both directions; `downward` tells the
            // converter which way to apply it.
            const std::string& lower = downward ? *next : *step;
            const std::string& higher = downward ? *step : *next;
            XWConverter converter(base + lower + "_" + higher + ".TRX");
            if (!converter.isReady())
                return false;
            std::unique_ptr<XmlDOMDocument<>> copy(XmlDocumentFactory::createDocument());
            // The converter is given a copy, so the document keeps its content until the step has
            // succeeded. The result is taken over while converter and copy are still alive.
            static_cast<XcsXmlDOMDocument&>(*copy) = *document;
            XmlDOMDocument<>* converted = converter.convert(*copy, downward);
            if (converted == nullptr)
                return false;
            *document = *converted;
            step = next;
        }
    }
    return true;
}

bool ImageOperator::freeList(ConvertList& list)
{
    for (auto& [document, id] : list) {
        delete document;
        // The entries stay in the list with null pointers, so a second call deletes nothing.
        document = nullptr;
    }
    return true;
}

// Finds which guideline version a management file was written under, from its DTD version, file
// name and folder. "" stands for every failure: an unreadable head, a missing master, no match or
// an exception.
std::string ImageOperator::getReadXMLSpec(std::string path, unsigned typeID)
{
    try {
        XmlFileInfoReader reader(path);
        XMLFILE_INFO head;
        if (!reader.getXmlFileInfo(head))
            return std::string();
        const std::string fileName = lastName(path);
        const std::size_t slash = path.find_last_of('/');
        // "X/Y/INDEX.XML" gives the folder "Y"; a bare file name gives "", which then matches only
        // records with an empty folder name.
        const std::string folderName = slash == std::string::npos ? std::string() : lastName(path.substr(0, slash));

        auto* masters = fetchActiveManager<CommonMasterManager>(CommonMasterManager::MANAGER_ID);
        IMaster* master = masters->getMaster({m_productId, MT_IMAGELOAD});
        if (master == nullptr)
            return std::string();
        ImageLoadMasterOperator loads(master, false);
        if (!loads.initData())
            return std::string();
        std::vector<MasterData> records;
        loads.getSpecs(records, typeID);
        for (const MasterData& record : records) {
            // All three must agree, apart from case, and the first such record decides.
            if (sameText(field(record, ImageLoadMasterOperator::LOADMAP_DTDVER), head.dtdVersion) &&
                sameText(field(record, ImageLoadMasterOperator::LOADMAP_FILENAME), fileName) &&
                sameText(field(record, ImageLoadMasterOperator::LOADMAP_FOLDERNAME), folderName))
                return field(record, ImageLoadMasterOperator::LOADMAP_SPEC);
        }
        // The file name is compared too: a version text of another kind's file names another guideline.
        std::vector<MasterData> byFile;
        // Second try, across the master rather than the records of `typeID`, and with the folder
        // left out, so that a file lying in a differently named folder can still be recognised.
        if (!loads.findItems(byFile, fileName, head.dtdVersion, std::string(), std::string(), std::string(),
                             std::string()))
            return std::string();
        return field(byFile.front(), ImageLoadMasterOperator::LOADMAP_SPEC);
    } catch (...) {
        return std::string();
    }
}

// The rule handed back comes from the module and may be used until freeRule or the next loadRule;
// the caller does not delete it. Null means that the file is missing, the earlier module would not
// go, or the new one could not be set up.
IRule* ImageOperator::loadRule(std::string path)
{
    if (!imagefiles::findFile(path))
        return nullptr;
    // One module at a time.
    if (ruleModule != nullptr && !freeRule())
        return nullptr;
    // The flag makes Windows look for the module's own dependencies beginning in the module's
    // folder instead of the program's.
    HINSTANCE module = LoadLibraryEx(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (module == nullptr)
        return nullptr;
    try {
        auto getRules = lookupExport<GetRulesFunc>(module, "getRules");
        IRule* rule = getRules != nullptr ? getRules() : nullptr;
        if (rule != nullptr) {
            // Given before load, so the rule knows its product while it sets itself up.
            rule->setProductID(m_productId);
            if (rule->load()) {
                // Noted only after load succeeded. On every other way, a thrown exception
                // included, control falls through to FreeLibrary and the operator holds no module.
                ruleModule = module;
                return rule;
            }
        }
    } catch (...) {
    }
    FreeLibrary(module);
    return nullptr;
}

bool ImageOperator::freeRule()
{
    if (ruleModule == nullptr)
        return true;
    try {
        auto getRules = lookupExport<GetRulesFunc>(ruleModule, "getRules");
        // A false answer leaves ruleModule set, and loadRule then refuses to load another module.
        if (getRules == nullptr)
            return false;
        // The rule is asked for again through the export, as the operator keeps only the module
        // handle. It must unload before FreeLibrary, since its code goes with the module.
        if (IRule* rule = getRules())
            rule->unload();
        FreeLibrary(ruleModule);
        ruleModule = nullptr;
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace brisco
