#include "core/rules/emptyelements.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <unordered_map>

#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlelementwalk.h"

namespace brisco {

namespace {

constexpr std::size_t kNever = std::numeric_limits<std::size_t>::max();
constexpr std::size_t kAhead = 8;

using Steps = std::vector<std::size_t>;

// For each element, the steps (places in names) at which its name comes; null when it never does.
std::vector<const Steps*> stepsOfEach(const XcsXmlElementTable& table, const std::vector<std::string>& names,
                                      std::unordered_map<std::string, Steps>& byName)
{
    for (std::size_t step = 0; step < names.size(); ++step)
        byName[names[step]].push_back(step);
    // The text of a name is made once a name key.
    std::unordered_map<const void*, const Steps*> byKey;
    std::vector<const Steps*> steps(table.size(), nullptr);
    for (std::size_t place = 0; place < table.size(); ++place) {
        const auto [known, added] = byKey.try_emplace(table.nameKey(place), nullptr);
        if (added) {
            const auto named = byName.find(table.node(place).getValue());
            known->second = named == byName.end() ? nullptr : &named->second;
        }
        steps[place] = known->second;
    }
    return steps;
}

}  // namespace

void removeEmptyElements(XcsXmlDOMDocument& document, const std::vector<std::string>& names)
{
    const XcsXmlElementTable table(document.getDocument().getDocumentElement());
    removeEmptyElements(table, std::vector<bool>(table.size(), false), names);
}

void removeEmptyElements(const XcsXmlElementTable& table, const std::vector<bool>& taken,
                         const std::vector<std::string>& names)
{
    if (table.size() == 0 || taken[0])
        return;
    // Out of the tree already: what was taken and what it holds.
    std::vector<bool> gone(table.size(), false);
    for (std::size_t place = 1; place < table.size(); ++place)
        gone[place] = taken[place] || gone[table.parent(place)];
    std::unordered_map<std::string, Steps> byName;
    const std::vector<const Steps*> steps = stepsOfEach(table, names, byName);

    // The step at which each element would go were nothing above it taken out, descendants
    // first: an element is empty from the step after the last of the elements it starts with
    // goes, and goes at the first step of its name from then on. The leads are those of the
    // tree as walked, which nothing changes before the removals: its element children are
    // the places that follow it.
    std::vector<std::size_t> at(table.size(), kNever);
    for (std::size_t place = table.size(); place-- > 0;) {
        if (!steps[place] || gone[place])
            continue;
        const XcsXmlElementTable::Lead& lead = table.lead(place);
        if (!lead.thenEmpty)
            continue;
        std::size_t from = 0;
        for (std::size_t k = 0, child = place + 1; k < lead.elements && from != kNever; ++k, child = table.end(child)) {
            if (!taken[child])
                from = at[child] == kNever ? kNever : std::max(from, at[child] + 1);
        }
        if (from == kNever)
            continue;
        const auto step = std::lower_bound(steps[place]->begin(), steps[place]->end(), from);
        if (step != steps[place]->end())
            at[place] = *step;
    }

    // The document element, once out, stays empty: its name coming again throws, and nothing
    // of that step or after is taken out.
    std::size_t last = names.size();
    if (at[0] != kNever) {
        const auto again = std::upper_bound(steps[0]->begin(), steps[0]->end(), at[0]);
        if (again != steps[0]->end())
            last = *again;
    }

    // An element inside one taken out below the document element is left alone from that
    // step on, the step itself included: its name's run meets it after the element above.
    std::vector<std::size_t> outFrom(table.size(), kNever);
    std::vector<std::size_t> out;
    for (std::size_t place = 0; place < table.size(); ++place) {
        const std::size_t parent = table.parent(place);
        if (place != 0 && parent != 0)
            outFrom[place] = std::min(outFrom[parent], at[parent]);
        if (at[place] < last && at[place] < outFrom[place])
            out.push_back(place);
        else
            at[place] = kNever;
    }

    // Nothing asks for the stamp between these removals.
    const XcsXmlElementTable::Removals removals(table);
    for (std::size_t k = 0; k < out.size(); ++k) {
        // The elements taken out lie apart: the ones a few steps on are asked for now.
        if (k + kAhead < out.size())
            table.prefetch(out[k + kAhead]);
        if (k + kAhead / 2 < out.size())
            table.prefetchSiblings(out[k + kAhead / 2]);
        table.takeOut(out[k]);
    }
    if (last < names.size())
        table.takeOut(0);
}

}  // namespace brisco
