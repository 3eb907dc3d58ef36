/*
 * Reads one item out of a boring exchange data file as text. The factory picks the class for an
 * id; the caller then sets the version and the document and calls action. extract turns the id
 * into an element name through the schema of that version and reads the element from the document,
 * and the subclasses build their value from one or more such texts.
 */
#include "rules/rules_boring_120/bedinfo.h"

#include <cstdlib>
#include <new>

#include "core/runtime/formatstring.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "rules/rules_boring_120/boringcommonfunction.h"

namespace rules_boring_120 {

namespace {

SpecialId special(unsigned id)
{
    return static_cast<SpecialId>(id);
}

}  // namespace

BEDInfo::BEDInfo(SpecialId id) : m_id(id) {}

BEDInfo::~BEDInfo() = default;

void BEDInfo::setVerNo(std::string version)
{
    m_version = std::move(version);
}

// The document is only borrowed: the destructor does not delete it, so it must outlive the calls
// to action.
void BEDInfo::setXmlDoc(XcsXmlDocument* document)
{
    m_document = document;
}

std::string BEDInfo::action()
{
    return extract(m_id);
}

std::string BEDInfo::getXmlElementName(SpecialId id)
{
    return BoringCommonFunction::getXMLSpecialElement(m_version, id);
}

std::string BEDInfo::extract(SpecialId id)
{
    // The name is looked up before the document is tested, so the exception for a missing schema
    // version can come even when no document is set.
    const std::string name = getXmlElementName(id);
    if (!m_document || m_document->isNull() || name.empty())
        return std::string();
    XcsXmlNode child = m_document->getElementsByTagName(name).item(0).getFirstChild();
    return child.isNull() ? std::string() : child.getValue();
}

// 35, 41 and 22.2 give 35 + 0.68333333 + 0.00616667, written as "35.68950000". A part that is not
// empty but holds no number counts as 0.
std::string BEDInfo::calcCoordinate(std::string degrees, std::string minutes, std::string seconds)
{
    if (degrees.empty() || minutes.empty() || seconds.empty())
        return std::string();
    const double value = std::strtod(degrees.c_str(), nullptr) + std::strtod(minutes.c_str(), nullptr) * (1.0 / 60.0)
                         + std::strtod(seconds.c_str(), nullptr) * (1.0 / 3600.0);
    std::string out;
    brisco::formatString(out, "%3.8f", value);
    return out;
}

BEDInfo_Division::BEDInfo_Division(SpecialId id) : BEDInfo(id) {}

std::string BEDInfo_Division::action()
{
    // A missing element gives "", which atoi turns into 0, so it ends in the default like an
    // unknown code.
    switch (std::atoi(extract(m_id).c_str())) {
    case 1: return "土質";
    case 2: return "岩盤";
    case 3: return "地すべり";
    case 9: return "その他";
    default: return std::string();
    }
}

BEDInfo_Latitude::BEDInfo_Latitude(SpecialId id) : BEDInfo(id) {}

// Degrees, minutes and seconds come from three fixed ids; the id given to the constructor plays no
// part in the result.
std::string BEDInfo_Latitude::action()
{
    return calcCoordinate(extract(special(1010)), extract(special(1050)), extract(special(1051)));
}

BEDInfo_Longitude::BEDInfo_Longitude(SpecialId id) : BEDInfo(id) {}

std::string BEDInfo_Longitude::action()
{
    return calcCoordinate(extract(special(1011)), extract(special(1052)), extract(special(1053)));
}

BEDInfoFactory::BEDInfoFactory() = default;

BEDInfoFactory::~BEDInfoFactory() = default;

// Allocation does not throw, so null can also mean that memory ran out, and callers must test the
// result for known ids too.
BEDInfo* BEDInfoFactory::createBEDInfo(SpecialId id)
{
    switch (static_cast<unsigned>(id)) {
    case 1008:
    case 1009:
    case 1012:
    case 1013: return new (std::nothrow) BEDInfo(id);
    case 1010: return new (std::nothrow) BEDInfo_Latitude(id);
    case 1011: return new (std::nothrow) BEDInfo_Longitude(id);
    case 1014: return new (std::nothrow) BEDInfo_Division(id);
    default: return nullptr;
    }
}

}  // namespace rules_boring_120
