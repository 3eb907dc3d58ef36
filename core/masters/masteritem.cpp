/*
 * Stores each value as text and converts it on every numeric request, so the original spelling is
 * kept.
 */
#include "core/masters/masteritem.h"

#include <cstdlib>

namespace brisco {

MasterItem::MasterItem() = default;
MasterItem::MasterItem(const std::string& text) : m_text(text) {}
// A std::string cannot be built from null, so null becomes empty text.
MasterItem::MasterItem(const char* text) : m_text(text ? text : "") {}
MasterItem::MasterItem(unsigned number) : m_text(std::to_string(number)) {}
MasterItem::~MasterItem() = default;

bool MasterItem::operator==(const std::string& text) const
{
    return m_text == text;
}

bool MasterItem::operator==(unsigned number) const
{
    // Compares as numbers: "007" equals 7 here but not the text "7".
    return getIntValue() == number;
}

unsigned MasterItem::getIntValue() const
{
    // Reads leading digits only: "12a" gives 12, and empty text gives 0.
    return static_cast<unsigned>(std::atoi(m_text.c_str()));
}

unsigned MasterItem::toUInt() const { return getIntValue(); }
MasterItem::operator unsigned int() const { return getIntValue(); }
bool MasterItem::toBool() const { return getIntValue() != 0; }
const std::string& MasterItem::toString() const { return m_text; }
MasterItem::operator std::string() const { return m_text; }

} // namespace brisco
