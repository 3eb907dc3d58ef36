/*
 * Computes delivery names from the special elements of an object's XML record. The folder, the XML
 * and the DTD take their regulation names, while a drawing's name is put together from its parts
 * on each request. Asking for a drawing's name can change the project: without a valid serial
 * number the stored file name is emptied through an XML update command.
 */
#include "rules/rules_drawing_100/libraryids.h"
#include "rules/rules_drawing_100/namingrule.h"

#include <cstdio>
#include <memory>

#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnaxmldata.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/icommand.h"
#include "rules/rules_drawing_100/drawingtypes.h"

namespace rules_drawing_100 {

using brisco::IPelna;

namespace {

constexpr unsigned SPECIAL_FILE_NAME = 1;
constexpr unsigned SPECIAL_LIFE_CYCLE = 1002;
constexpr unsigned SPECIAL_REFERENCE = 1003;
constexpr unsigned SPECIAL_DRAWING_TYPE = 1004;
constexpr unsigned SPECIAL_REVISION = 1005;
using drawing100ids::SPECIAL_SERIAL;
constexpr unsigned XML_UPDATE = 32771;

// The leading digits as a number; 0 when the text holds anything but digits.
unsigned long serialOf(const std::string& text)
{
    // One character that is not a digit makes the whole text invalid, so "12a" gives 0, as does an
    // empty text. Digits stop counting once nine significant ones are taken, which keeps the value
    // below 1000000000 and within a 32-bit unsigned long.
    unsigned long serial = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return 0;
        if (serial < 100000000UL)
            serial = serial * 10 + static_cast<unsigned long>(c - '0');
    }
    return serial;
}

}  // namespace

NamingRule::NamingRule(brisco::IRule* rule) : INamingRule(rule) {}

NamingRule::~NamingRule() = default;

std::string NamingRule::getImageFileName(IPelna* object)
{
    try {
        switch (object->getType().pelnaID) {
        case DRAWING_FOLDER:
        case DRAWING_XML:
        case DRAWING_DTD:
            return getRegulationName(object);
        case DRAWING_FILE:
            return drawingName(object);
        default:
            return std::string();
        }
    } catch (...) {
        // A failure on the way, such as an object without the expected XML data, comes out as an
        // empty name, so callers cannot tell it from an object that has no name.
        return std::string();
    }
}

std::string NamingRule::drawingName(IPelna* object)
{
    const std::string lifeCycle = getSpecialData(object, SPECIAL_LIFE_CYCLE);
    const std::string reference = getSpecialData(object, SPECIAL_REFERENCE);
    const std::string type = getSpecialData(object, SPECIAL_DRAWING_TYPE);
    const unsigned long serial = serialOf(getSpecialData(object, SPECIAL_SERIAL));
    char number[32];
    // Three digits are a minimum, not a limit: 1 gives "001", 12 gives "012" and 1234 stays
    // "1234".
    std::snprintf(number, sizeof number, "%03lu", serial);
    const std::string revision = getSpecialData(object, SPECIAL_REVISION);
    const std::string ext = getExtString(object);
    if (!lifeCycle.empty() && !reference.empty() && !type.empty() && !revision.empty() && !ext.empty() &&
        serial > 0)
        return lifeCycle + reference + type + number + revision + "." + ext;
    // With a part or the extension missing but the serial number valid, the name held in the
    // record is answered and left as it is.
    if (serial != 0)
        return getSpecialData(object, SPECIAL_FILE_NAME);
    clearFileName(object);
    return std::string();
}

bool NamingRule::setImageFileName(IPelna*, std::string)
{
    return true;
}

std::string NamingRule::getSpecialData(IPelna* object, unsigned specialId)
{
    if (!object)
        throw brisco::PelnaCoreException();
    auto& data = dynamic_cast<brisco::PelnaXmlData&>(object->getRole(brisco::ROLE_XMLDATA));
    return data.getData(getSpecialElement(data.getSchemaType(), specialId));
}

void NamingRule::clearFileName(IPelna* object)
{
    auto& data = dynamic_cast<brisco::PelnaXmlData&>(object->getRole(brisco::ROLE_XMLDATA));
    const std::string element = getSpecialElement(data.getSchemaType(), SPECIAL_FILE_NAME);
    // With no such element, or with nothing stored in it, no update command is run.
    if (element.empty() || data.getData(element).empty())
        return;
    auto bag = std::make_unique<veltro::CommandParameter>(
        veltro::COMMAND_TYPE{brisco::CoreMain::getActiveProductID(), XML_UPDATE, 1});
    bag->setTarget(new unsigned(object->getID()));
    bag->setParameter("ElementName", new std::string(element), nullptr);
    bag->setParameter("ElementData", new std::string(), nullptr);
    std::unique_ptr<veltro::ICommand> command(veltro::createCommandWithParameter(XML_UPDATE, bag.get()));
    if (!command)
        return;
    // The command has the parameters from here on. Until it exists the pointer keeps them, so they
    // are freed when no command could be made.
    bag.release();
    veltro::runInProcessCommand(command.get());
}

}  // namespace rules_drawing_100
