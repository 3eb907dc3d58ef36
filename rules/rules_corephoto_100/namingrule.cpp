/*
 * Builds delivery names from the object's type ID and, for a photo, from its kind text and its
 * relations. A photo's name is put together from its first related object, the letter from
 * getFixedString, two zero-padded indexes and the extension; if the first two steps yield nothing,
 * the name is empty. Nothing is stored, so a name changes as soon as the relation list or a
 * record's kind does. For that reason action queues a name update for each photo under the same
 * acceptor and runs them as one macro.
 */
#include "rules/rules_corephoto_100/namingrule.h"

#include <cstdio>
#include <list>
#include <memory>

#include "core/masters/masterdata.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnaxmldata.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/icommand.h"
#include "rules/designbase/designcommonfunction.h"
#include "platform/text/cp932.h"
#include "rules/rules_corephoto_100/corephototypes.h"

namespace rules_corephoto_100 {

using brisco::IPelna;

namespace {

constexpr unsigned IMAGE_NAME_UPDATE = 32822;

const char* const KIND_TEXTS[] = {"", "デジタルコア写真ファイル", "デジタルコア写真整理結果ファイル"};

// The index of the kind text equal to the value (same length, case ignored); 3 for none.
unsigned kindOf(const std::string& value)
{
    // The empty text is itself an entry, so an empty value gives 0 (NONE), while an unknown text
    // gives 3, which lies outside PICFILETYPE. The order of KIND_TEXTS must therefore follow the
    // enum's values.
    for (unsigned kind = 0; kind < std::size(KIND_TEXTS); ++kind) {
        const std::string text = KIND_TEXTS[kind];
        if (cp932::byteLength(text) == cp932::byteLength(value) && cp932::equalsNoCase(text, value))
            return kind;
    }
    return 3;
}

brisco::PelnaRelate* relationsOf(IPelna* object)
{
    if (!object || !object->hasRole(brisco::ROLE_RELATE))
        return nullptr;
    // The cast is to a reference, so a role of another class throws std::bad_cast instead of
    // giving null.
    return &dynamic_cast<brisco::PelnaRelate&>(object->getRole(brisco::ROLE_RELATE));
}

veltro::CommandUtils* picCommandUtils()
{
    return brisco::fetchActiveManager<veltro::CommandUtils>(veltro::CommandUtils::MANAGER_ID);
}

}  // namespace

NamingRule::NamingRule(brisco::IRule* rule) : INamingRule(rule) {}

NamingRule::~NamingRule() = default;

std::string NamingRule::getImageFileName(IPelna* object)
{
    try {
        switch (object->getType().pelnaID) {
        case PIC_FILE: {
            IPelna* main = getAcceptor(object);
            if (!main)
                return "";
            // The letter also decides whether there is a name at all: a photo of empty or unknown
            // kind stops here, before an index is computed for it.
            const std::string fixed = getFixedString(object);
            if (fixed.empty())
                return "";
            return fixed + getParentIndexString(main) + getRelateIndexString(main, object) + "." + getExtString(object);
        }
        case PIC_RECORD:
            return getFixedString(object) + "." + "xml";
        case PIC_FOLDER:
            return getRegulationName(object);
        default:
            return "";
        }
    } catch (...) {
        // Any exception thrown on the way, a failed role cast included, ends as an empty name, so
        // callers need to test only for that.
        return "";
    }
}

bool NamingRule::setImageFileName(IPelna*, std::string)
{
    return true;
}

std::string NamingRule::getFixedString(IPelna* object)
{
    if (object->getType().pelnaID == PIC_RECORD)
        return "COREPIC";
    if (!object->hasRole(brisco::ROLE_XMLDATA))
        return "";
    auto& record = dynamic_cast<brisco::PelnaXmlData&>(object->getRole(brisco::ROLE_XMLDATA));
    if (!record.getSchemaMaster())
        return "";
    brisco::SchemaMasterOperator schema(record.getSchemaMaster(), false);
    if (!schema.initData())
        return "";
    // The kind element's name comes from the schema the record was made with and is not fixed
    // here; a schema without that special element leaves the letter empty.
    const std::string element =
        schema.getSpecialElement(SPECIAL_PIC_KIND).getParam(brisco::SchemaMasterOperator::SCM_NAME).toString();
    std::list<std::string> values;
    if (element.empty() || !record.getData(element, values) || values.empty())
        return "";
    switch (kindOf(values.front())) {
    case RuleSchemaDefsType::CORE_PHOTO:
        return "C";
    case RuleSchemaDefsType::ARRANGED_PHOTO:
        return "R";
    default:
        return "";
    }
}

std::string NamingRule::getParentIndexString(IPelna* object)
{
    char text[16];
    // Four digits are a minimum width: 3 gives "0003", 12345 stays "12345".
    std::snprintf(text, sizeof text, "%04u", getParentIndex(object));
    return text;
}

unsigned NamingRule::getRelateIndex(IPelna* main, IPelna* photo)
{
    const unsigned kind = getFileType(photo);
    // Only NONE leaves here. Photos of unknown kind (3) go on and are numbered among themselves.
    if (kind == RuleSchemaDefsType::NONE)
        return 0;
    brisco::PelnaRelate* relations = relationsOf(main);
    if (!relations)
        return 0;
    unsigned count = 0;
    for (IPelna* related : relations->getRelateList()) {
        // Each kind has its own numbering in list order: for core, arranged, core the indexes are
        // 1, 1, 2. Reordering the relation list renumbers the photos.
        if (related->getType().pelnaID != PIC_FILE || getFileType(related) != kind)
            continue;
        ++count;
        if (related == photo)
            return count;
    }
    // Reached when the photo is not in main's list; the answer is then the number of photos of its
    // kind there.
    return count;
}

std::string NamingRule::getRelateIndexString(IPelna* main, IPelna* photo)
{
    if (!main || !photo)
        return "";
    char text[16];
    std::snprintf(text, sizeof text, "%03u", getRelateIndex(main, photo));
    return text;
}

unsigned NamingRule::getFileType(IPelna* photo)
{
    const std::string element = vanto::DesignCommonFunction::getXMLSpecialElement(photo, SPECIAL_PIC_KIND);
    // A photo without a kind element or without XML data counts as kind 0, the same as one whose
    // kind text is empty.
    if (element.empty() || !photo->hasRole(brisco::ROLE_XMLDATA))
        return kindOf("");
    return kindOf(dynamic_cast<brisco::PelnaXmlData&>(photo->getRole(brisco::ROLE_XMLDATA)).getData(element));
}

NamingRule::PICFILETYPE NamingRule::getFileType(std::string name)
{
    // C is looked for first and anywhere in the name, so it wins over R; a name with neither is
    // also taken as a core photo.
    if (name.find('C') != std::string::npos)
        return RuleSchemaDefsType::CORE_PHOTO;
    if (name.find('R') != std::string::npos)
        return RuleSchemaDefsType::ARRANGED_PHOTO;
    return RuleSchemaDefsType::CORE_PHOTO;
}

std::string NamingRule::getFileTypeString(PICFILETYPE kind)
{
    // The bound covers values outside the enum, such as the 3 from kindOf, which would index past
    // the table.
    return kind < std::size(KIND_TEXTS) ? KIND_TEXTS[kind] : "";
}

IPelna* NamingRule::getAcceptor(IPelna* photo)
{
    brisco::PelnaRelate* relations = relationsOf(photo);
    if (!relations || relations->getRelateList().empty())
        return nullptr;
    return relations->getRelateList().front();
}

veltro::ICommand* NamingRule::createImageNameUpdateCommand(unsigned objectId)
{
    veltro::ICommand* command = picCommandUtils()->createCommand(IMAGE_NAME_UPDATE);
    if (!command)
        return nullptr;
    auto* bag = new veltro::CommandParameter(command->getType());
    command->setParameter(bag);
    bag->setTarget(new unsigned(objectId));
    return command;
}

bool NamingRule::action(IPelna* object)
{
    if (object->getType().pelnaID != PIC_FILE)
        return true;
    veltro::CommandUtils* utils = picCommandUtils();
    std::unique_ptr<veltro::MacroCommand> macro(utils->createMacroCommand(IMAGE_NAME_UPDATE, true));
    if (!macro)
        throw brisco::PelnaCoreException();
    macro->setParameter(new veltro::CommandParameter(macro->getType()));
    // The way goes up to the acceptor and down to its photos, because one photo's change can shift
    // the index of the others. With no acceptor there is nothing to rename, which counts as
    // success.
    brisco::PelnaRelate* relations = relationsOf(getAcceptor(object));
    if (!relations)
        return true;
    for (IPelna* related : relations->getRelateList()) {
        if (related->getType().pelnaID != PIC_FILE)
            continue;
        // A photo for which no command could be created is left out; the others are still renamed.
        if (veltro::ICommand* update = createImageNameUpdateCommand(related->getID()))
            macro->appendCommand(update);
    }
    // The macro is lent to the call and destroyed on return, so it must not be needed after
    // inProcessCommand comes back.
    return utils->inProcessCommand(macro.get());
}

}  // namespace rules_corephoto_100
