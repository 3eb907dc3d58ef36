/*
 * Answers look-ups in two masters from maps that are filled on demand and hold good for one
 * revision of their master. Both paths get the master through the shared manager pointer, compare
 * its revision with the stored one, and read through an operator class when nothing usable is
 * kept. A new revision empties the map once the master has been opened, so a failed read leaves
 * the older entries in place. During a command batch, tag answers pass through a further cache in
 * front of this.
 */
#include "addins/survimport/importmasters.h"

#include "addins/survimport/surveyclassdataexchangemasteroperator.h"
#include "core/masters/commonmastermanager.h"
#include "core/masters/commonmasteroperator.h"
#include "core/masters/imaster.h"
#include "core/masters/masterdata.h"
#include "core/runtime/coremain.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnacoreexception.h"

namespace survimport {

namespace {

constexpr unsigned EXCHANGE_MASTER = 401;

}  // namespace

brisco::IMaster* ImportMasters::master(unsigned masterId)
{
    // The product id is taken together with the manager at the first look-up; a later change of
    // the active product does not reach this object.
    if (!m_manager) {
        m_manager = brisco::fetchActiveManager<brisco::CommonMasterManager>(brisco::CommonMasterManager::MANAGER_ID);
        m_productId = brisco::CoreMain::getActiveProductID();
    }
    // A master that is not registered and cannot be found is unreadable as any other.
    try {
        return m_manager->getMaster({m_productId, masterId});
    } catch (const brisco::PelnaCoreException&) {
        return nullptr;
    }
}

std::optional<std::string> ImportMasters::exchangeTag(const std::string& typeId, const std::string& definition,
                                                      const std::string& tag)
{
    if (veltro::commandprogress::batchNumber() == 0)
        return readExchangeTag(typeId, definition, tag);
    std::string key;
    key.reserve(typeId.size() + definition.size() + tag.size() + 2);
    // With line breaks between the parts, "1" + "23" and "12" + "3" give different keys; the 2 in
    // the reserved size is for the two breaks.
    key.append(typeId).append(1, '\n').append(definition).append(1, '\n').append(tag);
    return m_batchTags.get(key, [&] { return readExchangeTag(typeId, definition, tag); });
}

std::optional<std::string> ImportMasters::readExchangeTag(const std::string& typeId, const std::string& definition,
                                                          const std::string& tag)
{
    brisco::IMaster* exchange = master(EXCHANGE_MASTER);
    if (!exchange)
        return std::nullopt;
    const std::string key = typeId + '\n' + definition;
    // A revision that was read once opens again, and its entries are the ones read then.
    const unsigned long long revision = exchange->getRevision();
    auto kept = m_exchangeTags.end();
    // Revision 0 is not matched, so a master reporting 0 is read again at each call that gets
    // here.
    if (revision != 0 && revision == m_exchangeRevision)
        kept = m_exchangeTags.find(key);
    if (kept == m_exchangeTags.end()) {
        brisco::CommonMasterOperator reader(exchange, false);
        if (!reader.initData())
            return std::nullopt;
        if (revision != m_exchangeRevision) {
            m_exchangeTags.clear();
            m_exchangeRevision = revision;
        }
        std::vector<brisco::MasterData> entries;
        reader.getData(entries, typeId, definition);
        Tags tags;
        for (const brisco::MasterData& entry : entries) {
            // emplace leaves an existing key alone, which is how the first entry of a repeated tag
            // wins.
            tags.emplace(entry.getParam(brisco::CommonMasterOperator::PRT_DATA).toString(),
                         entry.getParam(brisco::CommonMasterOperator::PRT_DISP).toString());
        }
        // Under revision 0 the key can be present already, so the fresh tags have to replace the
        // old ones.
        kept = m_exchangeTags.insert_or_assign(key, std::move(tags)).first;
    }
    const auto found = kept->second.find(tag);
    return found == kept->second.end() ? std::string() : found->second;
}

const std::vector<ClassEntry>* ImportMasters::classItems(const std::string& path, const std::string& level)
{
    brisco::IMaster* classes = master(SurveyClassDataExchangeMasterOperator::MASTER_ID);
    if (!classes)
        return nullptr;
    const std::pair<std::string, std::string> key(path, level);
    const unsigned long long revision = classes->getRevision();
    if (revision != 0 && revision == m_classRevision) {
        if (const auto kept = m_classItems.find(key); kept != m_classItems.end())
            return &kept->second;
    }
    std::vector<brisco::MasterData> entries;
    // Unlike in the tag look-up, an exception from opening or reading ends here as null, the same
    // answer as for an absent master.
    try {
        SurveyClassDataExchangeMasterOperator reader(classes, false);
        if (!reader.initData())
            return nullptr;
        reader.getMasterData(path, level, entries);
    } catch (const brisco::PelnaCoreException&) {
        return nullptr;
    }
    if (revision != m_classRevision) {
        m_classItems.clear();
        m_classRevision = revision;
    }
    using Op = SurveyClassDataExchangeMasterOperator;
    std::vector<ClassEntry> items;
    items.reserve(entries.size());
    for (const brisco::MasterData& entry : entries) {
        items.push_back({entry.getParam(Op::SVY_CLASSNAME).toString(), entry.getParam(Op::SVY_REGULATION).toString(),
                         entry.getParam(Op::SVY_PELNAID).toString(), entry.getParam(Op::SVY_PARENTPATH).toString()});
    }
    // The address stays valid while other keys are added, since std::map does not move its
    // elements. A changed revision clears the map, so callers should not hold the pointer across
    // look-ups.
    return &m_classItems.insert_or_assign(key, std::move(items)).first->second;
}

}  // namespace survimport
