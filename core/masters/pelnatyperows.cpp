#include "core/masters/pelnatyperows.h"

#include "core/masters/imaster.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/masters/revisioncache.h"

namespace brisco {

namespace {

using KeptRows = std::shared_ptr<const PelnaTypeRows>;

RevisionCache<int, KeptRows>& keptRows()
{
    thread_local RevisionCache<int, KeptRows> kept;
    return kept;
}

} // namespace

std::shared_ptr<const PelnaTypeRows> PelnaTypeRows::of(IMaster* master)
{
    const unsigned long long revision = master != nullptr ? master->getRevision() : 0;
    if (const KeptRows* kept = keptRows().find(revision, 0))
        return *kept;
    PelnaTypeMasterOperator types(master, false);
    if (!types.initData())
        return nullptr;
    auto rows = std::make_shared<PelnaTypeRows>();
    using T = PelnaTypeMasterOperator;
    for (unsigned i = 1; i <= types.getCount(); ++i) {
        const MasterData record = types.indexOf(i);
        const unsigned id = record.getParam(T::PRT_PELNAID).toUInt();
        rows->m_first.emplace(id, rows->m_records.size());
        rows->m_records.emplace_back(id, Row{record.getParam(T::PRT_NAME).toString(),
                                             record.getParam(T::PRT_ROLETYPE).toUInt(),
                                             record.getParam(T::PRT_SCHEMAID).toUInt(),
                                             record.getParam(T::PRT_SCHEMASECTIONID).toUInt(),
                                             record.getParam(T::PRT_REGISTMAX).toUInt()});
    }
    keptRows().keep(revision, 0, rows);
    return rows;
}

const PelnaTypeRows::Row* PelnaTypeRows::find(unsigned pelnaId) const
{
    const std::size_t position = positionOf(pelnaId);
    return position == NONE ? nullptr : &m_records[position].second;
}

const std::vector<PelnaTypeRows::Record>& PelnaTypeRows::records() const
{
    return m_records;
}

std::size_t PelnaTypeRows::positionOf(unsigned pelnaId) const
{
    auto found = m_first.find(pelnaId);
    return found == m_first.end() ? NONE : found->second;
}

} // namespace brisco
