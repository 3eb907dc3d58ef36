#include "core/masters/relatemasteroperator.h"

#include <algorithm>
#include <list>

namespace brisco {

namespace {

constexpr const char* RELATE_ID = "relateID";
constexpr const char* PELNA_ID = "pelnaID";

}  // namespace

RelateMasterOperator::RelateMasterOperator(IMaster* master) : PelnaTypeMasterOperator(master, false) {}

bool RelateMasterOperator::listsType(const MasterData& entry, unsigned id) const
{
    std::list<MasterItem> values;
    entry.getParam(RELATE_ID, values);
    return std::any_of(values.begin(), values.end(), [id](const MasterItem& v) { return v.toUInt() == id; });
}

unsigned RelateMasterOperator::getRelateList(unsigned id, RELATE_TYPE type, std::vector<unsigned>& out)
{
    out.clear();
    if (type == RELATE_OWNER) {
        MasterData entry = getPelnaType(id);
        if (entry.isNull())
            return 0;
        std::list<MasterItem> values;
        entry.getParam(RELATE_ID, values);
        for (const MasterItem& value : values) {
            if (value.toUInt() != 0)
                out.push_back(value.toUInt());
        }
    } else if (type == RELATE_SUB) {
        for (unsigned i = 1; i <= getCount(); ++i) {
            MasterData entry = indexOf(i);
            const unsigned other = entry.getParam(PELNA_ID).toUInt();
            if (other != id && listsType(entry, id))
                out.push_back(other);
        }
    }
    return static_cast<unsigned>(out.size());
}

RelateMasterOperator::RELATE_TYPE RelateMasterOperator::isOwner(unsigned id)
{
    if (getPelnaType(id).isNull())
        return RELATE_NONE;
    std::vector<unsigned> list;
    if (getRelateList(id, RELATE_OWNER, list) > 0)
        return RELATE_OWNER;
    if (getRelateList(id, RELATE_SUB, list) > 0)
        return RELATE_SUB;
    return RELATE_NONE;
}

RelateMasterOperator::RELATE_TYPE RelateMasterOperator::isOwnerOrSub(unsigned id, unsigned other)
{
    MasterData entry = getPelnaType(id);
    if (entry.isNull())
        return RELATE_NONE;
    std::vector<unsigned> list;
    getRelateList(id, RELATE_SUB, list);
    if (std::find(list.begin(), list.end(), other) != list.end())
        return RELATE_OWNER;
    if (listsType(entry, other))
        return RELATE_SUB;
    return RELATE_NONE;
}

unsigned RelateMasterOperator::getRelateMax(unsigned owner, unsigned sub)
{
    MasterData entry = getPelnaType(owner);
    if (entry.isNull())
        return 0;
    std::list<MasterItem> values;
    std::list<MasterItem> maxima;
    entry.getParam(RELATE_ID, values);
    entry.getParamAttribute(RELATE_ID, "max", maxima);
    // One "max" per "relateID" element, empty where the attribute is missing.
    auto max = maxima.begin();
    for (auto value = values.begin(); value != values.end(); ++value) {
        const bool haveMax = max != maxima.end();
        if (value->toUInt() == sub)
            return haveMax ? max->toUInt() : 0;
        if (haveMax)
            ++max;
    }
    return 0;
}

}  // namespace brisco
