#include "core/rules/assistfileoperator.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/commonmasteroperator.h"
#include "core/masters/pelnatypemasterinitializer.h"
#include "core/masters/specdefmasteroperator.h"
#include "core/rules/assistfilemaster.h"
#include "core/rules/iassistfilecreater.h"
#include "core/rules/iassistfilereader.h"
#include "core/rules/illegalassistfileversion.h"
#include "core/rules/imagefilenames.h"
#include "core/rules/imagerunrecord.h"
#include "core/rules/ipelnasequenceoperator.h"
#include "core/rules/rulesfactory.h"
#include "core/runtime/formatstring.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/msgloader.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/xmlproblemtext.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmlerror.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "platform/win/path.h"

namespace brisco {

const char* const AssistFileOperator::TAG_DATA = "pelnadata";
const char* const AssistFileOperator::ATTRI_VERSION = "version";
const char* const AssistFileOperator::ATTRI_PRODUCTID = "productID";
const char* const AssistFileOperator::TAG_ITEM = "pelnaitem";
const char* const AssistFileOperator::ATTRI_PELNAID = "pelnaid";
const char* const AssistFileOperator::ATTRI_SPECVER = "specdef";
const char* const AssistFileOperator::TEMPLATE_TAG = "template";
const char* const AssistFileOperator::TEMPLATE_ITEMTAG = "templateitem";
const char* const AssistFileOperator::TEMPLATE_TARGET = "対象";
const char* const AssistFileOperator::TEMPLATE_DATA = "データ";
const char* const AssistFileOperator::TEMPLATE_DISP = "表示";
const char* const AssistFileOperator::TEMPLATE_CONDITION = "条件";
const char* const AssistFileOperator::AFMST_TEMP_PREFIX = "AFMST_TEMP_";

namespace {

constexpr const char* FILE_VERSION = "4.0";
constexpr const char* ASSIST_FILE_PATH = "ASSISTFILEPATH";
// Beside the project while it is saved.
constexpr const char* SAVING = ".saving";
constexpr unsigned MSG_OPEN_FAILED = 61233;

CommonMasterManager* assistCommonMasters(unsigned productId)
{
    return fetchManager<CommonMasterManager>(productId, CommonMasterManager::MANAGER_ID);
}

IMaster* productMaster(unsigned masterType)
{
    const unsigned product = CoreMain::getActiveProductID();
    return assistCommonMasters(product)->getMaster({product, masterType});
}

unsigned assistTypeId(const std::string& text)
{
    return static_cast<unsigned>(std::atoi(text.c_str()));
}

std::string throughLinks(const std::string& path)
{
    const std::string real = pelna::path::resolved(path);
    return real.empty() ? path : real;
}

// Makes the temporary file of a save, empty, with the project's mode before anything is written
// to it, so that no copy of a private project is ever readable by others; a new project gets the
// mode of a new file. One that a killed save left is taken over with the right mode.
bool prepareTemporary(const std::string& temporary, const std::string& target)
{
    struct stat existing {};
    const bool replacing = ::stat(target.c_str(), &existing) == 0;
    if (!replacing && errno != ENOENT)
        return false;
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW,
                          replacing ? 0600 : 0666);
    if (fd < 0)
        return false;
    bool ok = !replacing || ::fchmod(fd, existing.st_mode & 07777) == 0;
    if (::close(fd) != 0)
        ok = false;
    return ok;
}

std::vector<XcsXmlNode> elementsNamed(const XcsXmlDocument& document, const char* name)
{
    std::vector<XcsXmlNode> found;
    XcsXmlNodeList list = document.getElementsByTagName(name);
    for (int i = 0; i < list.getLength(); ++i)
        found.push_back(list.item(i));
    return found;
}

}  // namespace

AssistFileOperator::AssistFileOperator(unsigned productId)
    : m_productId(productId), m_document(XmlDocumentFactory::createDocument())
{
    initAssistFileVoz();
}

AssistFileOperator::~AssistFileOperator()
{
    try {
        initAssistFileVoz();
    } catch (...) {
    }
}

bool AssistFileOperator::initAssistFileVoz()
{
    const unsigned product = CoreMain::getActiveProductID();
    CommonMasterManager* manager = assistCommonMasters(product);
    IMaster* master = manager->getMaster({product, MT_ASSISTFILE});
    if (master == nullptr) {
        auto created = std::make_unique<AssistFileMaster>(MASTER_TYPE{product, MT_ASSISTFILE});
        created->create();
        master = created.get();
        manager->setMasterType(MT_ASSISTFILE, created.release());
    }
    CommonMasterOperator entries(master, true);
    if (!entries.initData())
        return true;
    bool result = true;
    for (unsigned i = 1; i <= entries.getCount();) {
        const std::string key = entries.indexOf(i).getParam(CommonMasterOperator::PRT_TARGET).toString();
        if (key.find(AFMST_TEMP_PREFIX) == std::string::npos) {
            ++i;
            continue;
        }
        // A record that will not go stays at its index; the walk moves past it.
        if (!entries.removeData(i)) {
            result = false;
            ++i;
        }
    }
    return result;
}

void AssistFileOperator::open(const std::string& path)
{
    std::vector<XcsXmlError> errors;
    m_loaded = false;
    m_items.clear();
    if (m_document->load(path, errors, false)) {
        m_loaded = true;
        // The version check, the object-type master and the read each go over the items.
        m_items = elementsNamed(m_document->getDocument(), TAG_ITEM);
        return;
    }
    const XcsXmlError first = errors.empty() ? XcsXmlError{0, 0, std::string(), path} : errors.front();
    std::string templ;
    MsgLoader::LoadMsg(MSG_OPEN_FAILED, templ);
    std::string text;
    formatString(text, templ.c_str(), first.file.c_str(), xmlProblemText(first.message, atEndOfFile(first.file, first.line, first.column)).c_str(), first.line,
                 first.column);
    throw PelnaCoreException(text.c_str());
}

bool AssistFileOperator::checkAssistFileVersion()
{
    if (!m_loaded)
        return false;
    XcsXmlDocument document = m_document->getDocument();
    if (m_items.empty())
        throw IllegalAssistFileVersion();
    if (document.getDocumentElement().getAttribute(ATTRI_VERSION) != FILE_VERSION)
        throw IllegalAssistFileVersion();
    return true;
}

bool AssistFileOperator::initRead(const std::string& path)
{
    // What a killed save left beside the project: the project file itself is whole.
    const std::string killedSave = throughLinks(path) + SAVING;
    struct stat left {};
    if (::lstat(killedSave.c_str(), &left) == 0 && S_ISREG(left.st_mode))
        ::unlink(killedSave.c_str());
    open(path);
    return checkAssistFileVersion() && initPelnaTypeMaster();
}

bool AssistFileOperator::initPelnaTypeMaster()
{
    if (!m_loaded)
        return false;
    try {
        std::vector<SpecDefItem> items;
        for (const XcsXmlNode& item : m_items) {
            items.push_back(SpecDefItem{assistTypeId(item.getAttribute(ATTRI_PELNAID)), item.getAttribute(ATTRI_SPECVER)});
        }
        PelnaTypeMasterInitializer initializer(m_productId);
        if (initializer.initData(items))
            initializer.makePelnaTypeMaster();
        return true;
    } catch (...) {
        return false;
    }
}

bool AssistFileOperator::readAssistFile()
{
    try {
        RulesFactory* factory = fetchActiveManager<RulesFactory>(RulesFactory::MANAGER_ID);
        XcsXmlDocument document = m_document->getDocument();
        std::list<std::unique_ptr<IAssistFileReader>> readers;
        for (const XcsXmlNode& item : m_items) {
            std::unique_ptr<IAssistFileReader> reader(
                factory->createAssistFileReader(assistTypeId(item.getAttribute(ATTRI_PELNAID))));
            if (!reader)
                continue;
            XcsXmlNode section = item.getFirstChild();
            readers.push_back(std::move(reader));
            readers.back()->readProjectFile();
            readers.back()->action(section, true);
        }
        for (auto& reader : readers) {
            reader->afterAction();
            reader.reset();
        }

        CommonMasterOperator templates(productMaster(MT_TEMPLATEAPPLY), true);
        if (templates.initData()) {
            for (const XcsXmlNode& item : elementsNamed(document, TEMPLATE_ITEMTAG)) {
                MasterData record = templates.appendData();
                XcsXmlNode child = item.getFirstChild();
                for (const char* column : {CommonMasterOperator::PRT_TARGET, CommonMasterOperator::PRT_DATA,
                                           CommonMasterOperator::PRT_DISP, CommonMasterOperator::PRT_CONDITION}) {
                    if (child.isNull())
                        break;
                    if (!child.getFirstChild().isNull())
                        record.setParam(column, MasterItem(child.getFirstChild().getValue()));
                    child = child.getNextSibling();
                }
            }
        }
        setAssistFilePath(m_document->getPath());
        return true;
    } catch (...) {
        return false;
    }
}

bool AssistFileOperator::setImageFileName(std::list<IPelna*> objects)
{
    storeImageFileNames(objects);
    return true;
}

bool AssistFileOperator::createAssistFile(const std::string& path)
{
    try {
        CommonMasterManager* manager = assistCommonMasters(m_productId);
        SpecDefMasterOperator specDef(manager->getMaster({m_productId, MT_SPECDEF}), false);
        specDef.initData();
        RulesFactory* factory = fetchActiveManager<RulesFactory>(RulesFactory::MANAGER_ID);

        std::unique_ptr<MasterDocument> holder(XmlDocumentFactory::createDocument());
        XcsXmlDocument document = holder->createDocument(TAG_DATA);
        XcsXmlNode root = document.getDocumentElement();
        root.setAttribute(ATTRI_VERSION, FILE_VERSION);
        root.setAttribute(ATTRI_PRODUCTID, std::to_string(CoreMain::getActiveProductID()));

        for (unsigned i = 1; i <= specDef.getCount(); ++i) {
            MasterData entry = specDef.indexOf(i);
            const std::string id = entry.getParam(SpecDefMasterOperator::MFM_PELNAID).toString();
            XcsXmlNode item = root.appendChild(document.createElement(TAG_ITEM));
            item.setAttribute(ATTRI_PELNAID, id);
            item.setAttribute(ATTRI_SPECVER, entry.getParam(SpecDefMasterOperator::MFM_SPEC).toString());

            const unsigned pelnaId = assistTypeId(id);
            std::unique_ptr<IPelnaSequenceOperator> sequence(factory->createPelnaSequenceOperator(pelnaId));
            if (!sequence)
                continue;
            std::unique_ptr<IAssistFileCreater> creater(factory->createAssistFileCreater(pelnaId));
            if (!creater)
                continue;
            std::list<IPelna*> objects;
            sequence->getSequenceList(objects);
            setImageFileName(objects);
            XcsXmlNode section = creater->action(objects, pelnaId);
            if (!section.isNull())
                item.appendChild(document.importNode(section, true));
        }

        XcsXmlNode templateElement = root.appendChild(document.createElement(TEMPLATE_TAG));
        CommonMasterOperator templates(productMaster(MT_TEMPLATEAPPLY), true);
        if (templates.initData()) {
            for (unsigned i = 1; i <= templates.getCount(); ++i) {
                MasterData record = templates.indexOf(i);
                XcsXmlNode item = templateElement.appendChild(document.createElement(TEMPLATE_ITEMTAG));
                for (const char* column : {TEMPLATE_TARGET, TEMPLATE_DATA, TEMPLATE_DISP, TEMPLATE_CONDITION}) {
                    XcsXmlNode element = item.appendChild(document.createElement(column));
                    element.appendChild(document.createTextNode(record.getParam(column).toString()));
                }
            }
        }

        holder->setCharCode(1);
        // A link is written through to its file, which keeps its mode.
        const std::string target = throughLinks(path);
        const std::string temporary = target + SAVING;
        if (!prepareTemporary(temporary, target) || !holder->save(temporary, true)) {
            std::remove(temporary.c_str());
            return false;
        }
        if (std::rename(temporary.c_str(), target.c_str()) != 0) {
            std::remove(temporary.c_str());
            return false;
        }
        setAssistFilePath(path);
        // The file holds where the project's files are now.
        ImageRunRecord::forgetSaved(target);
        return true;
    } catch (...) {
        return false;
    }
}

std::string AssistFileOperator::assistFilePath()
{
    try {
        IMaster* master = productMaster(MT_ASSISTFILE);
        if (master == nullptr)
            return {};
        CommonMasterOperator entries(master, false);
        std::vector<MasterData> found;
        if (!entries.initData() || entries.getData(found, ASSIST_FILE_PATH, "") == 0)
            return {};
        return found.front().getParam(CommonMasterOperator::PRT_DATA).toString();
    } catch (const PelnaCoreException&) {
        return {};
    }
}

bool AssistFileOperator::setAssistFilePath(const std::string& path)
{
    CommonMasterOperator entries(productMaster(MT_ASSISTFILE), true);
    if (!entries.initData())
        return false;
    std::vector<MasterData> found;
    if (entries.getData(found, ASSIST_FILE_PATH, "") > 0) {
        found.front().setParam(CommonMasterOperator::PRT_DATA, MasterItem(path));
    } else {
        MasterData record = entries.appendData();
        record.setParam(CommonMasterOperator::PRT_TARGET, MasterItem(ASSIST_FILE_PATH));
        record.setParam(CommonMasterOperator::PRT_DATA, MasterItem(path));
    }
    return true;
}

}  // namespace brisco
