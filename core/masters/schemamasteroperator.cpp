#include "core/masters/schemamasteroperator.h"

#include <cstdlib>
#include <list>

#include "core/masters/recordindex.h"
#include "core/runtime/pelnacoreexception.h"

namespace brisco {

const char* const SchemaMasterOperator::SCM_NAME = "項目名";
const char* const SchemaMasterOperator::SCM_PARENTNAME = "親項目名";
const char* const SchemaMasterOperator::SCM_ATTRIBUTE = "属性";
const char* const SchemaMasterOperator::SCM_DATATYPE = "データ型";
const char* const SchemaMasterOperator::SCM_REQUIRED = "入力必須";
const char* const SchemaMasterOperator::SCM_DATALENGTH = "データ長";
const char* const SchemaMasterOperator::SCM_FORMAT = "書式";
const char* const SchemaMasterOperator::SCM_INPUTTYPE = "表現";
const char* const SchemaMasterOperator::SCM_APPEARANCE = "出現回数";
const char* const SchemaMasterOperator::SCM_ROOT = "最上位";
const char* const SchemaMasterOperator::SCM_SECTION = "セクション";
const char* const SchemaMasterOperator::SCM_SPECIAL = "スペシャル";
const char* const SchemaMasterOperator::SCM_DEFAULT = "デフォルト値";
const char* const SchemaMasterOperator::SCM_REPEAT = "繰り返し上限";
const char* const SchemaMasterOperator::SCM_EXAMPLE = "記入例";
const char* const SchemaMasterOperator::SCM_ITEMTYPE = "基準項目";
const char* const SchemaMasterOperator::SCM_INPUTFORM = "入力方式";

namespace {

const char* const SCHEMA_TARGET = "項目";

} // namespace

SchemaMasterOperator::SchemaMasterOperator(IMaster* master, bool lock) : IMasterOperator(master, MT_SCHEMA, lock)
{
    setTargetName(SCHEMA_TARGET);
}

SchemaMasterOperator::~SchemaMasterOperator() = default;

unsigned SchemaMasterOperator::sectionOf(const MasterData& record)
{
    return record.getParam(SCM_SECTION).toUInt();
}

bool SchemaMasterOperator::matchesCodes(const MasterData& record, const std::vector<unsigned>& codes)
{
    std::list<MasterItem> specials;
    record.getParam(SCM_SPECIAL, specials);
    std::size_t pairs = 0;
    for (unsigned code : codes)
        for (const MasterItem& value : specials)
            if (value.toUInt() == code)
                ++pairs;
    return pairs == codes.size();
}

MasterData SchemaMasterOperator::getFirstElement()
{
    return getCount() == 0 ? MasterData() : indexOf(1);
}

MasterData SchemaMasterOperator::getEndElement()
{
    const unsigned count = getCount();
    return count == 0 ? MasterData() : indexOf(count);
}

MasterData SchemaMasterOperator::getBeforeElement(const MasterData& record)
{
    const unsigned index = getIndexByData(record);
    return index <= 1 ? MasterData() : indexOf(index - 1);
}

MasterData SchemaMasterOperator::getAfterElement(const MasterData& record)
{
    const unsigned index = getIndexByData(record);
    return index == 0 || index == getCount() ? MasterData() : indexOf(index + 1);
}

MasterData SchemaMasterOperator::getBeforeSiblingElement(MasterData& record)
{
    const unsigned index = getIndexByData(record);
    if (index == 0)
        return MasterData();
    const unsigned section = sectionOf(record);
    for (unsigned i = index - 1; i >= 1; --i) {
        MasterData candidate = indexOf(i);
        if (sectionOf(candidate) == section)
            return candidate;
    }
    return MasterData();
}

MasterData SchemaMasterOperator::getAfterSiblingElement(MasterData& record)
{
    const unsigned index = getIndexByData(record);
    if (index == 0)
        return MasterData();
    const unsigned section = sectionOf(record);
    const unsigned count = getCount();
    for (unsigned i = index + 1; i <= count; ++i) {
        MasterData candidate = indexOf(i);
        if (sectionOf(candidate) == section)
            return candidate;
    }
    return MasterData();
}

MasterData SchemaMasterOperator::getElement(const std::string& name)
{
    // A reader looks names up once per element of every record it reads.
    if (const NameIndex* index = names()) {
        auto found = index->first.find(name);
        if (found == index->first.end())
            return MasterData();
        MasterData record = indexOf(found->second);
        if (record.getParam(SCM_NAME) == name)
            return record;
    }
    const unsigned count = getCount();
    for (unsigned i = 1; i <= count; ++i) {
        MasterData record = indexOf(i);
        if (record.getParam(SCM_NAME) == name)
            return record;
    }
    return MasterData();
}

const SchemaMasterOperator::NameIndex* SchemaMasterOperator::names()
{
    return recordIndexOf<NameIndex>(readRevision(), getCount(), [this](NameIndex& index) {
        for (unsigned i = index.count; i >= 1; --i)
            index.first[indexOf(i).getParam(SCM_NAME).toString()] = i;
    });
}

const SchemaMasterOperator::SectionIndex* SchemaMasterOperator::sections()
{
    return recordIndexOf<SectionIndex>(readRevision(), getCount(), [this](SectionIndex& index) {
        for (unsigned i = 1; i <= index.count; ++i)
            index.positions[sectionOf(indexOf(i))].push_back(i);
    });
}

const SchemaMasterOperator::SpecialIndex* SchemaMasterOperator::specials()
{
    return recordIndexOf<SpecialIndex>(readRevision(), getCount(), [this](SpecialIndex& index) {
        for (unsigned i = 1; i <= index.count; ++i) {
            const MasterData record = indexOf(i);
            const unsigned section = sectionOf(record);
            std::list<MasterItem> codes;
            record.getParam(SCM_SPECIAL, codes);
            for (const MasterItem& code : codes)
                index.first.emplace(std::make_pair(section, code.toUInt()), i);
        }
    });
}

std::vector<unsigned> SchemaMasterOperator::positionsOf(unsigned section)
{
    // Each registered file looks up the elements of its section.
    if (const SectionIndex* index = sections()) {
        auto found = index->positions.find(section);
        return found == index->positions.end() ? std::vector<unsigned>() : found->second;
    }
    std::vector<unsigned> all(getCount());
    for (unsigned i = 1; i <= all.size(); ++i)
        all[i - 1] = i;
    return all;
}

MasterData SchemaMasterOperator::getElement(unsigned section, unsigned code)
{
    if (const SpecialIndex* index = specials()) {
        auto found = index->first.find({section, code});
        if (found == index->first.end())
            return MasterData();
        MasterData record = indexOf(found->second);
        if (sectionOf(record) == section && isIncludeSpecial(record, code))
            return record;
    }
    for (unsigned i : positionsOf(section)) {
        MasterData record = indexOf(i);
        if (sectionOf(record) == section && isIncludeSpecial(record, code))
            return record;
    }
    return MasterData();
}

MasterData SchemaMasterOperator::getElement(unsigned section, const std::vector<unsigned>& codes)
{
    if (codes.empty())
        throw PelnaCoreException();
    for (unsigned i : positionsOf(section)) {
        MasterData record = indexOf(i);
        if (sectionOf(record) == section && matchesCodes(record, codes))
            return record;
    }
    return MasterData();
}

MasterData SchemaMasterOperator::getSpecialElement(unsigned code)
{
    const unsigned count = getCount();
    for (unsigned i = 1; i <= count; ++i) {
        MasterData record = indexOf(i);
        if (isIncludeSpecial(record, code))
            return record;
    }
    return MasterData();
}

MasterData SchemaMasterOperator::getSpecialElement(const std::vector<unsigned>& codes)
{
    if (codes.empty())
        throw PelnaCoreException();
    const unsigned count = getCount();
    for (unsigned i = 1; i <= count; ++i) {
        MasterData record = indexOf(i);
        if (matchesCodes(record, codes))
            return record;
    }
    return MasterData();
}

std::string SchemaMasterOperator::getElementName(unsigned section, unsigned code)
{
    MasterData record = getElement(section, code);
    return record.isNull() ? std::string() : record.getParam(SCM_NAME).toString();
}

std::string SchemaMasterOperator::getElementName(unsigned section, const std::vector<unsigned>& codes)
{
    MasterData record = getElement(section, codes);
    return record.isNull() ? std::string() : record.getParam(SCM_NAME).toString();
}

unsigned SchemaMasterOperator::getSection(unsigned section, std::vector<MasterData>& out)
{
    for (unsigned i : positionsOf(section)) {
        MasterData record = indexOf(i);
        if (sectionOf(record) == section)
            out.push_back(record);
    }
    return static_cast<unsigned>(out.size());
}

bool SchemaMasterOperator::isIncludeSpecial(MasterData& record, unsigned code)
{
    std::list<MasterItem> specials;
    record.getParam(SCM_SPECIAL, specials);
    for (const MasterItem& value : specials)
        if (value.toUInt() == code)
            return true;
    return false;
}

MasterData SchemaMasterOperator::getExampleElement() const
{
    XcsXmlNode example = exampleNode();
    if (example.isNull())
        throw PelnaCoreException();
    return MasterData(isEditable(), example, nullptr);
}

bool SchemaMasterOperator::appendElement(MasterData& record)
{
    try {
        return !appendData(record).isNull();
    } catch (const PelnaCoreException&) {
        throw;
    } catch (...) {
        return false;
    }
}

bool SchemaMasterOperator::insertBeforeElement(MasterData& record, MasterData& reference)
{
    try {
        return !insertBeforeData(record, reference).isNull();
    } catch (const PelnaCoreException&) {
        throw;
    } catch (...) {
        return false;
    }
}

bool SchemaMasterOperator::insertAfterElement(MasterData& record, MasterData& reference)
{
    try {
        return !insertAfterData(record, reference).isNull();
    } catch (const PelnaCoreException&) {
        throw;
    } catch (...) {
        return false;
    }
}

} // namespace brisco
