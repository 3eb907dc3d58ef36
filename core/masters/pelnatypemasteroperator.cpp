/*
 * Looks up and imports object types in their master. Nearly all lookups by id go through find,
 * which turns an id into a record index starting at 1, with 0 for not found, and the getters then
 * read one parameter of that record. find uses an index built by ids when there is one and
 * otherwise walks the records. The import methods change the master and demand an editable
 * operator, while the category and section searches walk every record.
 */
#include "core/masters/pelnatypemasteroperator.h"

#include "core/masters/recordindex.h"
#include "core/runtime/pelnacoreexception.h"

namespace brisco {

const char* const PelnaTypeMasterOperator::PRT_PELNAID = "pelnaID";
const char* const PelnaTypeMasterOperator::PRT_ROLETYPE = "roletype";
const char* const PelnaTypeMasterOperator::PRT_CREATETYPE = "createtype";
const char* const PelnaTypeMasterOperator::PRT_NAME = "typename";
const char* const PelnaTypeMasterOperator::PRT_PARENTID = "parentID";
const char* const PelnaTypeMasterOperator::PRT_REGULATION = "regulation";
const char* const PelnaTypeMasterOperator::PRT_SCHEMAID = "schemaID";
const char* const PelnaTypeMasterOperator::PRT_SCHEMAVERSION = "schemaVersion";
const char* const PelnaTypeMasterOperator::PRT_SCHEMASECTIONID = "schemaSectionID";
const char* const PelnaTypeMasterOperator::PRT_RELATEID = "relateID";
const char* const PelnaTypeMasterOperator::PRT_ATTR_RELATEMAX = "max";
const char* const PelnaTypeMasterOperator::PRT_COMMENT = "説明";
const char* const PelnaTypeMasterOperator::PRT_REGISTMAX = "registMax";

namespace {

const char* const TYPE_TARGET = "pelna_object";

} // namespace

PelnaTypeMasterOperator::PelnaTypeMasterOperator(IMaster* master, bool editable)
    : IMasterOperator(master, MT_PELNATYPE, editable)
{
    setTargetName(TYPE_TARGET);
}

PelnaTypeMasterOperator::~PelnaTypeMasterOperator() = default;

// Returns the index of the first record with the id, or 0. An index holds only until records are
// inserted or removed, so look it up again after a change.
unsigned PelnaTypeMasterOperator::find(unsigned id)
{
    // Every registration looks its types up several times, each a walk of the master.
    if (const IdIndex* index = ids()) {
        auto found = index->first.find(id);
        // An id the index does not know is taken as absent, without a walk.
        if (found == index->first.end())
            return 0;
        // The hit is checked against the record itself; if the record there has another id, the
        // walk below decides.
        if (indexOf(found->second).getParam(PRT_PELNAID).toUInt() == id)
            return found->second;
    }
    for (unsigned i = 1; i <= getCount(); ++i)
        if (indexOf(i).getParam(PRT_PELNAID).toUInt() == id)
            return i;
    return 0;
}

// The index is asked for with the master's read revision and record count, which tie it to one
// state of the records. emplace keeps the first index of a repeated id, so the answer agrees with
// the walk in find.
const PelnaTypeMasterOperator::IdIndex* PelnaTypeMasterOperator::ids()
{
    return recordIndexOf<IdIndex>(readRevision(), getCount(), [this](IdIndex& index) {
        for (unsigned i = 1; i <= index.count; ++i)
            index.first.emplace(indexOf(i).getParam(PRT_PELNAID).toUInt(), i);
    });
}

namespace {

// Turns index 0 into an empty item, so the getters below answer "" or 0 for an unknown id. A
// caller cannot tell that from a record whose parameter is empty.
template <class Op>
MasterItem paramOf(Op& op, unsigned index, const char* key)
{
    return index == 0 ? MasterItem() : op.indexOf(index).getParam(key);
}

} // namespace

std::string PelnaTypeMasterOperator::getName(unsigned id) { return paramOf(*this, find(id), PRT_NAME).toString(); }
unsigned PelnaTypeMasterOperator::getRoleType(unsigned id) { return paramOf(*this, find(id), PRT_ROLETYPE).toUInt(); }
unsigned PelnaTypeMasterOperator::getCreateType(unsigned id)
{
    return paramOf(*this, find(id), PRT_CREATETYPE).toUInt();
}
unsigned PelnaTypeMasterOperator::getParentID(unsigned id) { return paramOf(*this, find(id), PRT_PARENTID).toUInt(); }
std::string PelnaTypeMasterOperator::getRegulationName(unsigned id)
{
    return paramOf(*this, find(id), PRT_REGULATION).toString();
}
std::string PelnaTypeMasterOperator::getComment(unsigned id)
{
    return paramOf(*this, find(id), PRT_COMMENT).toString();
}
unsigned PelnaTypeMasterOperator::getRelateID(unsigned id) { return paramOf(*this, find(id), PRT_RELATEID).toUInt(); }
unsigned PelnaTypeMasterOperator::getSchemaType(unsigned id) { return paramOf(*this, find(id), PRT_SCHEMAID).toUInt(); }
std::string PelnaTypeMasterOperator::getSchemaVersion(unsigned id)
{
    return paramOf(*this, find(id), PRT_SCHEMAVERSION).toString();
}

// Unlike the getters above, throws for an unknown id, so a 0 here comes from the record itself.
unsigned PelnaTypeMasterOperator::getSchemaSectionID(unsigned id)
{
    const unsigned index = find(id);
    if (index == 0)
        throw PelnaCoreException();
    return indexOf(index).getParam(PRT_SCHEMASECTIONID).toUInt();
}

// Throws for an unknown id too, so that a missing type is not mistaken for a maximum of 0.
unsigned PelnaTypeMasterOperator::getFileRegistMax(unsigned id)
{
    const unsigned index = find(id);
    if (index == 0)
        throw PelnaCoreException();
    return indexOf(index).getParam(PRT_REGISTMAX).toUInt();
}

// An unknown id gives a default-constructed handle; makePelnaTypeMaster tests it with isNull
// before using it as an insertion point.
MasterData PelnaTypeMasterOperator::getPelnaType(unsigned id)
{
    const unsigned index = find(id);
    return index == 0 ? MasterData() : indexOf(index);
}

unsigned PelnaTypeMasterOperator::indexOfType(unsigned id) { return find(id); }

// True when at least one of the given bits is set: a role type of 6 matches bits 2 or 3, but not
// 1. An unknown id gives false.
bool PelnaTypeMasterOperator::existRoleType(unsigned id, unsigned bits)
{
    const unsigned index = find(id);
    return index != 0 && (indexOf(index).getParam(PRT_ROLETYPE).toUInt() & bits) != 0;
}

unsigned PelnaTypeMasterOperator::getCategory(unsigned id, std::vector<MasterData>& out)
{
    // The category is the first decimal digit of the id, whatever its length: 205 selects records
    // with ids such as 2, 21 and 2000.
    const char category = std::to_string(id).front();
    unsigned appended = 0;
    for (unsigned i = 1; i <= getCount(); ++i) {
        MasterData record = indexOf(i);
        const std::string text = record.getParam(PRT_PELNAID).toString();
        // The empty check comes first because front() on an empty string is undefined.
        if (!text.empty() && text.front() == category) {
            out.push_back(record);
            ++appended;
        }
    }
    // Counts only the records added by this call; out is not cleared, so several categories can be
    // gathered into one list.
    return appended;
}

unsigned PelnaTypeMasterOperator::getPelnaIDbySectionType(unsigned section, std::vector<MasterData>& out)
{
    // Starts afresh, unlike getCategory, so the size returned is the number of matches.
    out.clear();
    for (unsigned i = 1; i <= getCount(); ++i) {
        MasterData record = indexOf(i);
        if (record.getParam(PRT_SCHEMASECTIONID).toUInt() == section)
            out.push_back(record);
    }
    return static_cast<unsigned>(out.size());
}

// Takes the entry through importData before appending it, and appends what that returns, not the
// caller's handle. Returns false when the append gives a null record, and throws when the operator
// is not editable.
bool PelnaTypeMasterOperator::importType(MasterData entry)
{
    if (!isEditable())
        throw PelnaCoreException();
    MasterData imported = importData(entry);
    return !appendData(imported).isNull();
}

// As above, but places the type in front of the given record. That record should be one of this
// master, as getPelnaType returns it, and not null.
bool PelnaTypeMasterOperator::importType(MasterData entry, MasterData before)
{
    if (!isEditable())
        throw PelnaCoreException();
    MasterData imported = importData(entry);
    return !insertBeforeData(imported, before).isNull();
}

} // namespace brisco
