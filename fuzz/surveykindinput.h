#pragma once
// One input of a survey kind reader's fuzz target, read into a project of the SURVEY guideline and
// the kind, both of one edition, over the managers the rule modules register with: `place` writes
// the input's files into the folder it is given, `read` reads them once the project is open.
// Message boxes take their default answers, a file a reader refuses (PelnaCoreException) ends the
// read, and what the input changed is put back afterwards.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>

#include "core/fuzz/fuzzhome.h"
#include "core/rules/irule.h"
#include "core/runtime/coremain.h"
#include "core/runtime/pelnacoreexception.h"
#include "fuzz/controllermanagers.h"
#include "fuzz/fuzzreached.h"
#include "platform/win/scriptedmessagebox.h"

inline void readSurveyKindInput(unsigned kindType, const char* tag,
                                const std::function<void(const std::filesystem::path& files)>& place,
                                const std::function<void()>& read)
{
    FuzzHome& home = FuzzHome::instance();
    installControllerManagers(FuzzHome::PRODUCT);
    place(home.files());
    pelna::ScriptedMessageBox boxes;
    try {
        if (home.newProject({{0, "DEFAULT"}, {1001, "DEF_2001_8"}, {2000, "DEF_2001_8"}, {6000, tag}, {kindType, tag}}))
            read();
    } catch (const brisco::PelnaCoreException&) {
        // A file that cannot be read or validated says why; the project stays as it was.
    }
    home.reset();
}

// An edition of the kind and which of a reader's two roads an input takes, picked by its first byte.
struct SurveyKindRoad {
    const char* tag;
    bool other;
};

// The rule of the kind in the open project's edition; null when its module did not load.
inline brisco::IRule* surveyKindRule(unsigned kindType)
{
    auto getRules =
        reinterpret_cast<brisco::IRule* (*)()>(brisco::CoreMain::getSpecLibraryRules(FuzzHome::PRODUCT, kindType));
    return getRules ? getRules() : nullptr;
}

// An input whose first byte picks one of `roads`, read as readSurveyKindInput reads: `place` writes
// the rest of the input, `read` is given the kind's rule in the open project's edition (the input
// has reached the reader once the rule is there) and the road.
inline void readSurveyKindRoad(
    unsigned kindType, std::span<const SurveyKindRoad> roads, const uint8_t* data, size_t size,
    const std::function<void(const std::filesystem::path& files, const uint8_t* rest, size_t restSize)>& place,
    const std::function<void(brisco::IRule& rule, const SurveyKindRoad& road)>& read)
{
    if (size == 0 || roads.empty())
        return;
    const SurveyKindRoad& road = roads[data[0] % roads.size()];
    readSurveyKindInput(
        kindType, road.tag, [&](const std::filesystem::path& files) { place(files, data + 1, size - 1); },
        [&] {
            if (brisco::IRule* rule = surveyKindRule(kindType)) {
                fuzzReaderRan();
                read(*rule, road);
            }
        });
}
