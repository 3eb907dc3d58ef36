#pragma once
// The rows of the XML input grid: the elements of a record that its schema
// section names as input items, in document order.

#include <list>
#include <map>
#include <memory>
#include <string>

#include "core/masters/masterdata.h"
#include "core/runtime/pelnaxmldata.h"
#include "interfaces/xmlshim/xcsxmlfilter.h"

namespace veltro {

using SectionMap = std::map<std::string, brisco::MasterData>;

struct ShowElement {
    std::string name;
    std::string text;
};

// Where a shown element stands in its record: its parent (name and place among the record's
// elements of that name), its place among the parent's children of its name and among all the
// record's elements of its name.
struct ShowElementPlace {
    std::string name;
    std::string text;
    std::string parent;
    int parentIndex = -1;
    int siblingIndex = -1;
    int occurrence = -1;
};

// The shown-element rule over one item of a section.
bool isShownItem(const brisco::MasterData& item);
// Whether the item's special codes hold `code`.
bool hasSpecialCode(const brisco::MasterData& item, unsigned code);
// An item that may appear more than once (appearance 2 or 3).
bool repeatsByAppearance(const brisco::MasterData& item);
// An item whose values form a list: a repeatable element, or one of a repeating parent's (23).
bool isRepeatedItem(const brisco::MasterData& item);
// Whether the item stands in a group that repeats, one the schema marks (23) or one whose parent
// item may appear more than once: its value is then written into the group where it stands, not
// into the record's first.
bool inRepeatedGroup(const brisco::MasterData& item, const brisco::MasterData& parentItem);

class ShowNodeFilter : public XcsXmlFilter {
public:
    explicit ShowNodeFilter(const SectionMap* sections) : m_sections(sections) {}
    short acceptNode(const XcsXmlNode& node) override;

private:
    const SectionMap* m_sections;
};

class PXDOperator : public brisco::PelnaXmlDataOperator {
public:
    ~PXDOperator() override = default;

    virtual int countShowElements();
    virtual int getShowElements(std::list<ShowElement>& elements);
    // 0xFFFF when no shown element matches.
    virtual int getShowElementIndex(std::string name, std::string parentName, int parentIndex);
    virtual std::string getElementData(std::string name, int repeatIndex, std::string parentName, int parentIndex);
    // The shown element at that position (from 0); an empty name when there is none.
    ShowElementPlace getShowElementPlace(int position);

    static constexpr int NOT_SHOWN = 0xFFFF;

protected:
    PXDOperator(brisco::PelnaXmlData* data, const SectionMap* sections)
        : PelnaXmlDataOperator(data), m_sections(sections) {}
    void setSectionMap(const SectionMap* sections) { m_sections = sections; }

private:
    template <typename Visit>
    void walk(Visit visit);
    XcsXmlNode parentOf(const std::string& parentName, int parentIndex);

    const SectionMap* m_sections;
};

// Over a section map that the caller keeps alive.
class XmlInputPXDOperator : public PXDOperator {
public:
    XmlInputPXDOperator(brisco::PelnaXmlData* data, const SectionMap* sections) : PXDOperator(data, sections) {}
};

// Builds its own section map from the record's schema master.
class XmlInputPXDOperatorEx : public PXDOperator {
public:
    explicit XmlInputPXDOperatorEx(brisco::PelnaXmlData* data);

private:
    std::unique_ptr<SectionMap> m_owned;
};

}  // namespace veltro
