// The masters name each other: structures name schema versions and sections, the image-load
// master names DTDs, versions and edition tags, the schema rows name the elements the modules
// look for. These tests keep them in step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <set>

#include "masterset.h"
#include "testreset/testshared.h"

using namespace mastertest;

namespace {

constexpr unsigned kXmlData = 0x20, kControlFile = 0x4, kSchema = 0x8, kGuidelineFolder = 0x100,
                   kCanRegister = 0x1000, kRealFile = 0x1, kThumbnailFolder = 0x800, kVirtualFile = 0x2;

const SchemaVersion* versionOf(const std::map<std::string, std::vector<SchemaVersion>>& all, unsigned schemaId,
                               const std::string& version)
{
    const auto list = schemaList();
    const auto folder = list.find(schemaId);
    if (folder == list.end() || !all.count(folder->second))
        return nullptr;
    return findVersion(all.at(folder->second), version);
}

std::map<std::string, std::vector<SchemaVersion>> allSchemas()
{
    std::map<std::string, std::vector<SchemaVersion>> out;
    for (const auto& [id, folder] : schemaList())
        out[folder] = schemaVersions(folder);
    return out;
}

// The version each edition element makes current for a schema: the first entry naming it.
std::map<unsigned, std::string> currentVersions(const SpecElement& e)
{
    std::map<unsigned, std::string> out;
    for (const TypeEntry& t : e.types)
        if (!t.schemaVersion.empty() && !out.count(t.schemaId))
            out[t.schemaId] = t.schemaVersion;
    return out;
}

}  // namespace

TEST(MasterSetConsistency, SpecDefinitionStartsWithTheDefaultSpecAndEveryStructureStartsWithNone)
{
    const auto all = specs();
    ASSERT_GE(all.size(), 3u);
    EXPECT_EQ(all[0].id, 0u);
    EXPECT_EQ(all[1].id, 1001u);  // the index comes first among the root's children
    std::set<unsigned> ids;
    for (const Spec& spec : all) {
        SCOPED_TRACE(spec.structure);
        EXPECT_TRUE(ids.insert(spec.id).second);
        EXPECT_EQ(spec.firstChild, "NONE");
        ASSERT_FALSE(spec.elements.empty());
        std::set<std::string> tags;
        for (const SpecElement& e : spec.elements) {
            EXPECT_TRUE(tags.insert(e.tag).second) << e.tag;
            EXPECT_FALSE(e.name.empty());
            EXPECT_EQ(e.target, "1");
            EXPECT_TRUE(e.lib.size() > 3 && e.lib.ends_with(".so")) << e.lib;
        }
    }
    ASSERT_NE(all[0].element("DEFAULT"), nullptr);
    EXPECT_EQ(all[0].element("DEFAULT")->types.front().id, 0u);  // the root type
}

// For every choice of one edition tag per guideline the object-type master is the concatenation of
// the type lists in guideline order, the types of a guideline that names a place ("insertBefore")
// going there; a parent must precede its children. A guideline that depends on another (a survey
// kind on SURVEY) may be left out, and is chosen only with the edition it names.
TEST(MasterSetConsistency, EveryCombinationOfGuidelinesGivesParentsBeforeChildren)
{
    const auto all = specs();
    // The choices of guideline s: one of its editions, or none when its editions depend on another.
    std::vector<size_t> choices;
    for (const Spec& spec : all)
        choices.push_back(spec.elements.size() + (spec.elements.front().dependencies.empty() ? 0 : 1));

    // Each type id by a dense index, each parent by its index (none: kNoParent; an id no guideline
    // has: an index never placed), so that a step of the walk allocates nothing: there are tens of
    // thousands of combinations.
    constexpr size_t kNoParent = SIZE_MAX;
    std::map<unsigned, size_t> index;
    for (const Spec& spec : all)
        for (const SpecElement& e : spec.elements)
            for (const TypeEntry& t : e.types)
                index.emplace(t.id, index.size());
    const size_t unknown = index.size();
    // Per edition element: its types (own index, parent index) and the editions it needs beside it
    // (guideline index, element index; kNoParent when that guideline or edition does not exist).
    using Pairs = std::vector<std::pair<size_t, size_t>>;
    std::vector<std::vector<Pairs>> placed(all.size()), needs(all.size());
    for (size_t s = 0; s < all.size(); ++s)
        for (const SpecElement& e : all[s].elements) {
            auto& types = placed[s].emplace_back();
            for (const TypeEntry& t : e.types) {
                const auto parent = index.find(t.parent);
                types.emplace_back(index.at(t.id),
                                   t.parent == 0 ? kNoParent : parent == index.end() ? unknown : parent->second);
            }
            auto& list = needs[s].emplace_back();
            for (const auto& [id, tag] : e.dependencies) {
                list.emplace_back(kNoParent, kNoParent);
                const auto parent = std::find_if(all.begin(), all.end(), [id = id](const Spec& p) { return p.id == id; });
                if (parent == all.end())
                    continue;
                const auto element = std::find_if(parent->elements.begin(), parent->elements.end(),
                                                  [&tag = tag](const SpecElement& p) { return p.tag == tag; });
                if (element == parent->elements.end())
                    continue;
                list.back() = {static_cast<size_t>(parent - all.begin()),
                               static_cast<size_t>(element - parent->elements.begin())};
                // The walk decides an edition's dependencies when it chooses it.
                ASSERT_LT(list.back().first, s) << e.tag << " depends on a later guideline";
            }
        }

    // A depth-first walk in guideline order: the types of the editions chosen so far are placed
    // (counted per index), each choice checked against them once for all combinations that share it.
    std::vector<size_t> pick(all.size(), 0);
    std::vector<unsigned> count(unknown + 1, 0);
    size_t combinations = 0;
    const auto label = [&all, &pick](size_t last) {
        std::string out;
        for (size_t s = 0; s <= last; ++s)
            if (pick[s] != all[s].elements.size())
                out += all[s].elements[pick[s]].tag + " ";
        return out;
    };
    // The steps go through plain pointers: the tests' own code is unoptimised, where each vector
    // access and each standard algorithm's step is a call of its own.
    size_t* const picked = pick.data();
    unsigned* const counts = count.data();
    std::function<void(size_t)> walk = [&](size_t s) {
        if (s == all.size()) {
            ++combinations;
            return;
        }
        const size_t editions = all[s].elements.size();
        for (picked[s] = 0; picked[s] < choices[s]; ++picked[s]) {
            const size_t chosen = picked[s];
            if (chosen == editions) {
                walk(s + 1);
                continue;
            }
            const Pairs& required = needs[s][chosen];
            const std::pair<size_t, size_t>* need = required.data();
            const std::pair<size_t, size_t>* const needsEnd = need + required.size();
            while (need != needsEnd && need->first != kNoParent && picked[need->first] == need->second)
                ++need;
            if (need != needsEnd)
                continue;
            const Pairs& types = placed[s][chosen];
            const std::pair<size_t, size_t>* const type = types.data();
            const size_t typeCount = types.size();
            for (size_t i = 0; i < typeCount; ++i) {
                const size_t self = type[i].first, parent = type[i].second;
                if (parent != kNoParent && counts[parent] == 0)
                    ADD_FAILURE() << "parent after child: " << label(s) << all[s].elements[chosen].types[i].id;
                if (counts[self]++ != 0)
                    ADD_FAILURE() << "type twice: " << label(s) << all[s].elements[chosen].types[i].id;
            }
            walk(s + 1);
            for (size_t i = 0; i < typeCount; ++i)
                --counts[type[i].first];
        }
    };
    walk(0);
    // 768 without a survey kind; the rest with the KITEN, SUIJUN and CHIKEI editions on their SURVEY editions
    // and KASEN, ROSEN 1.00 and YOUCHI 1.00 on SURVEY 1.10 and KASEN, ROSEN and YOUCHI 2.00 on SURVEY 2.00; each with BORING
    // 1.00, 1.20, 1.30, 1.40 or 1.50, 1.30 also with any of its soil tests 1.00, core photos 1.00 and other files
    // 1.00, 1.40 also with any of its soil tests 1.10, core photos 1.00 and other files 1.01, and 1.50 also with
    // any of its soil tests 1.20, core photos 1.10 and other files 1.10.
    EXPECT_EQ(combinations, 26 * 26304u);
}

TEST(MasterSetConsistency, ObjectTypesNameExistingSchemaVersionsSectionsAndFileNames)
{
    const auto schemas = allSchemas();
    for (const Spec& spec : specs())
        for (const SpecElement& e : spec.elements) {
            const auto current = currentVersions(e);
            for (const TypeEntry& t : e.types) {
                SCOPED_TRACE(e.tag + " type " + std::to_string(t.id));
                EXPECT_TRUE(t.hasRegistMax);
                if (t.schemaId == 0) {
                    EXPECT_FALSE(t.role & (kXmlData | kSchema | kControlFile));
                    continue;
                }
                ASSERT_TRUE(current.count(t.schemaId));
                const SchemaVersion* v = versionOf(schemas, t.schemaId, current.at(t.schemaId));
                ASSERT_NE(v, nullptr) << current.at(t.schemaId);
                if (t.role & kXmlData) {
                    EXPECT_EQ(t.section, t.id);  // section numbers are the type ids
                    EXPECT_FALSE(v->section(t.section).empty());
                }
                if (t.role & kControlFile) {
                    EXPECT_EQ(t.regulation, v->header.at("XMLNAME"));
                }
                if (t.role & kSchema) {
                    EXPECT_EQ(t.regulation, v->header.at("NAME"));
                }
            }
        }
}

TEST(MasterSetConsistency, FoldersAreNamedByTheirDeliveryNamesAndRegistrationFindsAFileType)
{
    for (const Spec& spec : specs())
        for (const SpecElement& e : spec.elements)
            for (size_t i = 0; i < e.types.size(); ++i) {
                const TypeEntry& t = e.types[i];
                SCOPED_TRACE(e.tag + " type " + std::to_string(t.id));
                // without a regulation the module names the folder (numbered data-sheet folders)
                if ((t.role & kGuidelineFolder) && !t.regulation.empty()) {
                    EXPECT_EQ(t.typeName, t.regulation);
                }
                if (t.role & kCanRegister) {
                    // registration takes the first following type with a real file and no schema
                    auto next = std::find_if(e.types.begin() + static_cast<long>(i) + 1, e.types.end(),
                                             [](const TypeEntry& n) { return (n.role & kRealFile) && !(n.role & kSchema); });
                    ASSERT_NE(next, e.types.end());
                    // a folder inside a registering folder may take the files of its parent
                    const auto parent = std::find_if(e.types.begin(), e.types.end(),
                                                     [&t](const TypeEntry& n) { return n.id == t.parent; });
                    const bool nested = parent != e.types.end() && (parent->role & kCanRegister);
                    EXPECT_TRUE(next->parent == t.id || (nested && next->parent == t.parent)) << next->id;
                }
                for (const auto& [related, max] : t.relations)
                    EXPECT_GT(max, 0u) << "relateID " << related << " without a limit refuses every relation";
            }
}

TEST(MasterSetConsistency, ImageLoadRecordsMatchTheSchemaVersionsAndSpecTags)
{
    const auto schemas = allSchemas();
    const auto all = specs();
    XmlFile load(productSet() / "IMAGELOAD.XML");
    const auto records = children(load.root(), "loadmapitem");
    std::set<std::pair<unsigned, std::string>> covered;
    std::set<std::pair<std::string, std::string>> dtdNames;
    bool rootFilesDone = false;
    for (const auto* r : records) {
        const std::string file = param(r, "管理ファイル名"), dtd = param(r, "DTDファイル名"),
                          version = param(r, "DTDバージョン"), folder = param(r, "フォルダ名"), tag = param(r, "SPEC");
        const unsigned id = static_cast<unsigned>(std::stoul(param(r, "PelnaID")));
        SCOPED_TRACE(file + " " + dtd);
        // a root file is matched by its DTD version alone, so root records come first
        if (!folder.empty())
            rootFilesDone = true;
        else {
            EXPECT_FALSE(rootFilesDone);
        }
        // a folder below the boring logs follows their edition, so its DTD may serve one generation each
        const bool dependent = param(r, "DEPENDENCY") != "0";
        EXPECT_TRUE(dtdNames.insert({dtd, dependent ? version + " " + tag : version}).second);
        auto spec = std::find_if(all.begin(), all.end(), [&](const Spec& s) { return s.id == id; });
        ASSERT_NE(spec, all.end());
        const SpecElement* e = spec->element(tag);
        ASSERT_NE(e, nullptr) << tag;
        covered.insert({id, tag});
        bool matched = false;
        for (const TypeEntry& t : e->types)
            if (t.role & kControlFile) {
                const SchemaVersion* v = versionOf(schemas, t.schemaId, currentVersions(*e).at(t.schemaId));
                ASSERT_NE(v, nullptr);
                EXPECT_EQ(file, v->header.at("XMLNAME"));
                EXPECT_EQ(dtd, v->header.at("NAME"));
                EXPECT_EQ(version, v->header.at("VERSIONDATA"));
                matched = true;
            }
        EXPECT_TRUE(matched);
    }
    for (const Spec& spec : all)
        for (const SpecElement& e : spec.elements) {
            const bool managed = std::any_of(e.types.begin(), e.types.end(), [](const TypeEntry& t) { return t.role & kControlFile; });
            if (managed) {
                EXPECT_TRUE(covered.count({spec.id, e.tag})) << e.tag << " cannot be read back";
            }
        }
}

// DTD and style sheet are named after the kind and a two-digit serial that grows with the
// version; files of 2.00 on carry that serial as their DTD version, older ones "1.0" and "1.1".
// A 1.1 DTD may keep the serial of the 1.0 one it amends, its version telling the two apart.
// SURVEY.XML and the survey kinds' files carry their guideline version in every edition, as the
// survey readers select by it.
TEST(MasterSetConsistency, DtdNamesAndVersionsFollowTheGuidelinesForm)
{
    const std::map<std::string, std::string> stems = {
        {"INDEX_D.XML", "INDE_D"}, {"REPORT.XML", "REP"}, {"DRAWING.XML", "DRAW"}, {"PHOTO.XML", "PHOTO"}, {"SURVEY.XML", "SURV"},
        {"KITEN.XML", "KITEN"}, {"SUIJUN.XML", "SUIJUN"}, {"CHIKEI.XML", "CHIKEI"}, {"TISEKI.XML", "TISEKI"},
        {"KASEN.XML", "KASEN"}, {"ROSEN.XML", "ROSEN"}, {"YOUCHI.XML", "YOUCHI"}};
    for (const auto& [folder, versions] : allSchemas()) {
        int lastSerial = 0;
        std::vector<const SchemaVersion*> ordered;
        for (const SchemaVersion& v : versions)
            if (!v.header.at("XMLNAME").empty())
                ordered.push_back(&v);
        std::sort(ordered.begin(), ordered.end(), [](const SchemaVersion* a, const SchemaVersion* b) {
            return std::stod(a->header.at("VERSION")) < std::stod(b->header.at("VERSION"));
        });
        for (const SchemaVersion* v : ordered) {
            SCOPED_TRACE(folder + "/" + v->folder);
            // The boring family names its DTDs after the version times 100 and writes the version.
            if (v->header.at("XMLNAME") == "BORING.XML") {
                const int hundredths = static_cast<int>(std::lround(std::stod(v->header.at("VERSION")) * 100));
                char expected[16];
                std::snprintf(expected, sizeof expected, "BRG%04d", hundredths);
                EXPECT_EQ(v->header.at("NAME"), std::string(expected) + ".DTD");
                EXPECT_EQ(v->header.at("XSLNAME"), std::string(expected) + ".XSL");
                EXPECT_EQ(v->header.at("PREVIEWXSLNAME"), v->header.at("XSLNAME"));
                EXPECT_EQ(v->header.at("VERSIONDATA"), v->header.at("VERSION"));
                continue;
            }
            // The core-photo and other-file files are named after their version times 100, as the boring family.
            if (v->header.at("XMLNAME") == "COREPIC.XML" || v->header.at("XMLNAME") == "OTHRFLS.XML") {
                const int hundredths = static_cast<int>(std::lround(std::stod(v->header.at("VERSION")) * 100));
                char expected[16];
                std::snprintf(expected, sizeof expected, "%s%04d", v->header.at("XMLNAME") == "COREPIC.XML" ? "CPIC" : "OTHR",
                              hundredths);
                EXPECT_EQ(v->header.at("NAME"), std::string(expected) + ".DTD");
                EXPECT_EQ(v->header.at("XSLNAME"), std::string(expected) + ".XSL");
                EXPECT_EQ(v->header.at("PREVIEWXSLNAME"), v->header.at("XSLNAME"));
                EXPECT_EQ(v->header.at("VERSIONDATA"), v->header.at("VERSION"));
                continue;
            }
            // The soil-test file keeps the name and version of its published DTD.
            if (v->header.at("XMLNAME") == "GRNDTST.XML") {
                const int hundredths = static_cast<int>(std::lround(std::stod(v->header.at("VERSIONDATA")) * 100));
                char expected[16];
                std::snprintf(expected, sizeof expected, "GTST%04d", hundredths);
                EXPECT_EQ(v->header.at("NAME"), std::string(expected) + ".DTD");
                EXPECT_EQ(v->header.at("XSLNAME"), std::string(expected) + ".XSL");
                EXPECT_EQ(v->header.at("PREVIEWXSLNAME"), v->header.at("XSLNAME"));
                continue;
            }
            const auto stem = stems.find(v->header.at("XMLNAME"));
            ASSERT_NE(stem, stems.end());
            const std::string dtd = v->header.at("NAME");
            const std::optional<pelnatest::Pattern::Groups> m =
                pelnatest::Pattern(stem->second + "([0-9]{2})\\.DTD").match(dtd);
            ASSERT_TRUE(m) << dtd;
            const std::string serial = (*m)[1];
            EXPECT_EQ(v->header.at("XSLNAME"), stem->second + serial + ".XSL");
            EXPECT_EQ(v->header.at("PREVIEWXSLNAME"), v->header.at("XSLNAME"));
            const std::string version = v->header.at("VERSION");
            if (version == "1.1" && lastSerial > 0) {
                EXPECT_GE(std::stoi(serial), lastSerial);
            }
            else {
                EXPECT_GT(std::stoi(serial), lastSerial);
            }
            lastSerial = std::stoi(serial);
            const bool versionText = version == "1.0" || version == "1.1" || v->header.at("XMLNAME") == "SURVEY.XML" ||
                                     v->header.at("XMLNAME") == "KITEN.XML" || v->header.at("XMLNAME") == "CHIKEI.XML" ||
                                     v->header.at("XMLNAME") == "SUIJUN.XML" ||
                                     v->header.at("XMLNAME") == "TISEKI.XML" || v->header.at("XMLNAME") == "KASEN.XML" ||
                                     v->header.at("XMLNAME") == "ROSEN.XML" || v->header.at("XMLNAME") == "YOUCHI.XML";
            EXPECT_EQ(v->header.at("VERSIONDATA"), versionText ? version : serial);
        }
    }
}

// A version whose management file states its guideline gives it in the guidelines' form
// 土木YYYYMM-01, YYYYMM being the year and month of the edition that uses the version.
TEST(MasterSetConsistency, AppliedGuidelineDefaultsNameTheEditionOfTheVersion)
{
    const auto schemas = allSchemas();
    unsigned checked = 0;
    for (const Spec& spec : specs())
        for (const SpecElement& e : spec.elements) {
            const std::optional<pelnatest::Pattern::Groups> m =
                pelnatest::Pattern("DEF_([0-9]{4})_([0-9]{1,2})").match(e.tag);
            if (!m)
                continue;
            const std::string month = (*m)[2].length() == 1 ? "0" + (*m)[2] : (*m)[2];
            const std::string expected = "土木" + (*m)[1] + month + "-01";
            for (const auto& [schemaId, version] : currentVersions(e)) {
                const SchemaVersion* v = versionOf(schemas, schemaId, version);
                ASSERT_NE(v, nullptr) << e.tag;
                for (const SchemaRow& r : v->rows)
                    if (r.name == "適用要領基準") {
                        EXPECT_EQ(r.defaultValue, expected) << e.tag << " " << v->schema << "/" << v->folder;
                        ++checked;
                    }
            }
        }
    // INDEX 1.00-3.00, REPORT 1.00 and 1.10, DRAWING 1.00, 1.10 and 3.00, PHOTO 1.00-3.10, SURVEY 1.00-2.00 and HNB,
    // and SURVEY 1.00-2.00 again for the levelling kind and for the topographic kind, whose subdivision records
    // are SURVEY records, and the HNB edition's cadastral kind (its TISEKI.XML and the SURVEY.XML of its
    // survey-info records); SURVEY 1.10 and 2.00 again for the river kind's survey-info records; BORING 1.00 and 1.50;
    // SURVEY 1.10 and 2.00 once more for the route kind's subdivision records; GRNDTEST 1.00 and 1.20; COREPIC 1.10;
    // SURVEY 1.10 and 2.00 once more for the land kind's subdivision records; OTHRFLS 1.10; GRNDTEST 1.10
    EXPECT_EQ(checked, 37u);
}

TEST(MasterSetConsistency, SchemaRowsComeParentFirstWithUniqueNamesAndSingleRoleCodesFirst)
{
    // codes that some readers take as the row's only value
    const std::set<unsigned> readAsOne = {1, 2, 4, 5, 6, 7, 11, 13, 19, 25};
    for (const auto& [folder, versions] : allSchemas())
        for (const SchemaVersion& v : versions) {
            SCOPED_TRACE(folder + "/" + v.folder);
            std::map<std::string, const SchemaRow*> names;
            std::map<unsigned, std::set<std::string>> sectionNames;
            std::map<unsigned, int> fileNameRows;
            for (const SchemaRow& r : v.rows) {
                // a name may stand in two sections only as the same kind of value, since name lookups
                // take its first row
                const auto [first, fresh] = names.emplace(r.name, &r);
                // The result records of a survey kind's folders (WORK, DATA, OTHRS) share their root.
                const bool sharedRoot = r.parent.empty() && first->second->parent.empty();
                if (!fresh && !sharedRoot) {
                    const SchemaRow& earlier = *first->second;
                    EXPECT_NE(earlier.section, r.section) << r.name;
                    // object types that share one record shape start their sections with the same root
                    const bool sharedRoot = earlier.parent.empty() && r.parent.empty() && earlier.dataType == 0 &&
                                            r.dataType == 0;
                    // a group of the same parent (the survey-info records' "等級精度") holds no value
                    // of its own: its first row serves every section alike
                    const bool sharedGroup = earlier.dataType == 0 && r.dataType == 0 && !r.parent.empty() &&
                                             earlier.parent == r.parent && earlier.specials == r.specials;
                    EXPECT_TRUE(sharedRoot || sharedGroup || (earlier.dataType == r.dataType && earlier.dataType != 0 &&
                                               earlier.length == r.length && earlier.specials == r.specials &&
                                               earlier.inputType == r.inputType))
                        << r.name;
                }
                auto& known = sectionNames[r.section];
                EXPECT_TRUE(r.parent.empty() ? known.empty() : known.count(r.parent)) << r.name;
                known.insert(r.name);
                for (size_t i = 1; i < r.specials.size(); ++i)
                    EXPECT_FALSE(readAsOne.count(r.specials[i])) << r.name;
                if (!r.specials.empty() && r.specials.front() == 1)
                    ++fileNameRows[r.section];
                if (r.appearance >= 2 && r.dataType == 0) {
                    EXPECT_TRUE(r.length == 0 && r.inputType == 0 && r.itemType == 1) << r.name << " is no composite";
                }
                if (r.attribute && !r.specials.empty() && r.specials.front() == 4) {
                    EXPECT_FALSE(v.header.at("VERSIONDATA").empty());
                }
            }
            for (const auto& [section, count] : fileNameRows)
                EXPECT_EQ(count, 1) << "section " << section;
        }
}

TEST(MasterSetConsistency, IndexRowsCarryTheElementsTheIndexModulesUse)
{
    struct Edition {
        std::string version;
        std::string folderPrefix;  // the folder names each edition's check requires
    };
    const std::vector<Edition> editions = {{"1.0", "./"}, {"2.0", ""}, {"3.0", ""}};
    const auto versions = schemaVersions("INDEX");
    ASSERT_EQ(versions.size(), editions.size());
    for (const Edition& ed : editions) {
        SCOPED_TRACE(ed.version);
        const SchemaVersion* v = findVersion(versions, ed.version);
        ASSERT_NE(v, nullptr);
        const auto rows = v->section(1001);
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows.front()->name, "gyomudata");
        auto row = [&](const std::string& name) -> const SchemaRow* {
            for (const SchemaRow* r : rows)
                if (r->name == name)
                    return r;
            return nullptr;
        };
        ASSERT_NE(row("メディア番号"), nullptr);
        ASSERT_NE(row("メディア総枚数"), nullptr);
        EXPECT_EQ(row("メディア番号")->specials, std::vector<unsigned>{8});
        EXPECT_EQ(row("メディア総枚数")->specials, std::vector<unsigned>{9});
        ASSERT_NE(row("バージョン情報"), nullptr);
        ASSERT_NE(row("主な業務の内容"), nullptr);
        ASSERT_NE(row("DTD_version"), nullptr);
        const std::vector<std::pair<std::string, std::string>> folders = {
            {"報告書フォルダ名", "REPORT"}, {"報告書オリジナルファイルフォルダ名", "REPORT/ORG"},
            {"図面フォルダ名", "DRAWING"},  {"写真フォルダ名", "PHOTO"},
            {"測量データフォルダ名", "SURVEY"}, {"地質データフォルダ名", "BORING"}};
        for (const auto& [name, value] : folders) {
            ASSERT_NE(row(name), nullptr) << name;
            EXPECT_EQ(row(name)->defaultValue, ed.folderPrefix + value) << name;
        }
    }
}

TEST(MasterSetConsistency, ReportRowsCarryWhatTheReportModulesCopyAndRead)
{
    const auto versions = schemaVersions("REPORT");
    ASSERT_EQ(versions.size(), 4u);
    for (const SchemaVersion& v : versions) {
        const std::string version = v.header.at("VERSION");
        SCOPED_TRACE(version);
        const auto management = v.section(2001);
        ASSERT_FALSE(management.empty());
        EXPECT_EQ(management.front()->name, "reportdata");
        std::vector<std::string> top;  // children of the record root, in order
        bool hasVersionAttribute = false;
        for (const SchemaRow* r : management)
            if (r->parent == "reportdata") {
                if (r->attribute)
                    hasVersionAttribute = r->name == "DTD_version";
                else
                    top.push_back(r->name);
            }
        // the project-file writers copy the first two (1.x) or the first (2.0) children
        if (version == "1.0" || version == "1.1") {
            EXPECT_FALSE(hasVersionAttribute);
            ASSERT_GE(top.size(), 2u);
            EXPECT_EQ(top[0], "基礎情報");
            EXPECT_EQ(top[1], "ソフトウェア情報");
            EXPECT_EQ(top.size(), 2u);
        } else if (version == "2.0") {
            EXPECT_TRUE(hasVersionAttribute);
            EXPECT_EQ(top, std::vector<std::string>{"ソフトウェア情報"});
        } else {
            EXPECT_TRUE(hasVersionAttribute);
            EXPECT_NE(std::find(top.begin(), top.end(), "ソフトメーカ用TAG"), top.end());
        }
        if (version != "3.0") {
            // the version update writes into the copied part
            bool found = false;
            for (const SchemaRow* r : management)
                found = found || r->name == "バージョン情報";
            EXPECT_TRUE(found);
        }
        struct FileSection {
            unsigned id;
            std::string root, path, name;
        };
        for (const FileSection& s : {FileSection{2003, "報告書ファイル情報", "filepath", "報告書ファイル名"},
                                     FileSection{2005, "報告書オリジナルファイル情報", "オリジナルfilepath", "報告書オリジナルファイル名"}}) {
            const auto rows = v.section(s.id);
            ASSERT_GE(rows.size(), 3u);
            EXPECT_EQ(rows[0]->name, s.root);
            // the section readers take the path from the record's first child
            EXPECT_EQ(rows[1]->name, s.path);
            EXPECT_EQ(rows[1]->specials, std::vector<unsigned>{11});
            auto named = std::find_if(rows.begin(), rows.end(), [&](const SchemaRow* r) { return r->name == s.name; });
            ASSERT_NE(named, rows.end());
            EXPECT_EQ((*named)->specials, std::vector<unsigned>{1});
        }
        const auto files = v.section(2003);
        EXPECT_EQ(files.back()->parent, "その他");  // その他 closes the report-file record
    }
}

// A file's path is the system's working element (special code 11, or an element named
// "...filepath"): the XML input grid, which shows a row with data unless it is an attribute or a
// system-filled item (input form 2) of an item type other than 1, must not offer it to the user
// in the photo kinds and the geotechnical ones (borings, soil tests, core photos, other files).
TEST(MasterSetConsistency, FilePathsAreFilledByTheSystemAndNotShownInTheGrid)
{
    for (const char* kind : {"PHOTO", "CPIC", "GTST", "OTHR", "BORING"}) {
        const auto versions = schemaVersions(kind);
        ASSERT_FALSE(versions.empty()) << kind;
        for (const SchemaVersion& v : versions) {
            SCOPED_TRACE(std::string(kind) + " " + v.folder);
            unsigned paths = 0;
            for (const SchemaRow& r : v.rows) {
                const bool path = std::find(r.specials.begin(), r.specials.end(), 11u) != r.specials.end() ||
                                  (r.name.size() >= 8 && r.name.compare(r.name.size() - 8, 8, "filepath") == 0);
                if (!path)
                    continue;
                ++paths;
                const bool shown = r.dataType != 0 && !r.attribute && (r.itemType == 1 || r.inputForm != 2);
                EXPECT_FALSE(shown) << r.name << " of section " << r.section;
            }
            EXPECT_GE(paths, 1u);
        }
    }
}

// A group that repeats inside its record is edited by the repetition dialog, which the grid opens
// for a row marked 23, and which takes the repetition it edits from the outermost repeating
// ancestor so marked: the group and everything inside it carry the mark, or a user can type
// only its first repetition although the DTD allows more.
TEST(MasterSetConsistency, EveryRepeatedGroupInsideARecordCarriesTheRepetitionMark)
{
    constexpr unsigned inRepetition = 23;
    unsigned groups = 0;
    for (const auto& [folder, versions] : allSchemas())
        for (const SchemaVersion& v : versions) {
            SCOPED_TRACE(folder + "/" + v.folder);
            std::map<std::pair<unsigned, std::string>, const SchemaRow*> rows;
            std::set<std::pair<unsigned, std::string>> parents;
            for (const SchemaRow& r : v.rows) {
                rows.emplace(std::pair{r.section, r.name}, &r);
                parents.insert({r.section, r.parent});
            }
            const auto marked = [&](const SchemaRow& r) {
                return std::find(r.specials.begin(), r.specials.end(), inRepetition) != r.specials.end();
            };
            for (const SchemaRow& r : v.rows) {
                bool inGroup = false;
                for (const SchemaRow* at = &r; at && !at->parent.empty();) {
                    const auto parent = rows.find({r.section, at->parent});
                    at = parent == rows.end() ? nullptr : parent->second;
                    inGroup = inGroup || (at && at->appearance >= 2 && !at->parent.empty());
                }
                const bool group = r.appearance >= 2 && !r.parent.empty() && parents.count({r.section, r.name});
                groups += group ? 1 : 0;
                if (group || inGroup) {
                    EXPECT_TRUE(marked(r)) << r.name << " of section " << r.section;
                }
            }
        }
    // DRAWING 3.00's added work types, sub-folders and new layers; INDEX 3.00's addresses, river and
    // route entries with their survey points and distance markers; the sample photos of GRNDTEST 1.00 and 1.10
    EXPECT_EQ(groups, 9u);
}

// A survey kind's result record is named by its result name: the element that holds it (1089)
// is the record's name (1 with 16), so that picking a name renames the record at once, as the
// naming of its files and the duplicate check take the record's name.
TEST(MasterSetConsistency, EverySurveyResultNameIsTheNameOfItsRecord)
{
    for (const char* kind : {"KITEN", "KASEN", "ROSEN", "YOUCHI", "CHIKEI", "SUIJUN", "TISEKI"}) {
        const auto versions = schemaVersions(kind);
        ASSERT_FALSE(versions.empty()) << kind;
        for (const SchemaVersion& v : versions) {
            SCOPED_TRACE(std::string(kind) + " " + v.folder);
            unsigned names = 0;
            for (const SchemaRow& r : v.rows) {
                if (std::find(r.specials.begin(), r.specials.end(), 1089u) == r.specials.end())
                    continue;
                ++names;
                ASSERT_GE(r.specials.size(), 2u) << r.name << " of section " << r.section;
                EXPECT_EQ(r.specials[0], 1u) << r.name << " of section " << r.section;
                EXPECT_EQ(r.specials[1], 16u) << r.name << " of section " << r.section;
            }
            EXPECT_GE(names, 3u);
        }
    }
}

TEST(MasterSetConsistency, EnvironmentMasterOffersTheImageDialogChoices)
{
    XmlFile codes(productSet() / "CODEMASTER.XML");
    std::map<std::string, std::vector<const xercesc::DOMElement*>> byTarget;
    for (const auto* r : children(codes.root(), "masteritem"))
        byTarget[param(r, "対象")].push_back(r);
    auto defaults = [&](const std::string& target) {
        int n = 0;
        for (const auto* r : byTarget[target]) {
            const auto conditions = params(r, "条件");
            n += std::count(conditions.begin(), conditions.end(), "default") ? 1 : 0;
        }
        return n;
    };
    EXPECT_EQ(defaults("文字コード"), 1);
    EXPECT_EQ(defaults("メディアサイズ"), 1);
    for (const auto* r : byTarget["文字コード"]) {
        const std::string code = param(r, "データ");
        EXPECT_TRUE(code == "0" || code == "1") << code;  // the image writer knows two codes
    }
    ASSERT_EQ(byTarget["最大メディアサイズ"].size(), 1u);
    const int largest = std::stoi(param(byTarget["最大メディアサイズ"].front(), "データ"));
    for (const auto* r : byTarget["メディアサイズ"])
        EXPECT_LE(std::stoi(param(r, "データ")), largest);
    std::set<std::string> options;
    for (const auto* r : byTarget["イメージ作成オプション"])
        options.insert(param(r, "データ"));
    EXPECT_EQ(options, (std::set<std::string>{"1", "2", "4", "5"}));
    // The PDF settings of the report check: one entry of option digits 1 to 5, or a blank for none.
    ASSERT_EQ(byTarget["PDFチェック"].size(), 1u);
    const std::string pdf = param(byTarget["PDFチェック"].front(), "データ");
    EXPECT_TRUE(pdf == " " || (!pdf.empty() && pdf.find_first_not_of("12345") == std::string::npos)) << pdf;
}

TEST(MasterSetConsistency, EveryFolderThatAcceptsFilesHasAnExtensionEntry)
{
    XmlFile ext(productSet() / "EXTMASTER.XML");
    std::map<unsigned, std::vector<std::string>> entries;
    for (const auto* r : children(ext.root(), "Folder"))
        entries[static_cast<unsigned>(std::stoul(param(r, "pelnaID")))] = params(r, "EX");
    for (const Spec& spec : specs())
        for (const SpecElement& e : spec.elements)
            for (const TypeEntry& t : e.types)
                if (t.role & kCanRegister) {
                    EXPECT_TRUE(entries.count(t.id)) << e.tag << " type " << t.id;
                }
    for (const auto& [id, exts] : entries)
        for (const std::string& x : exts) {
            std::string upper = x;
            std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
            EXPECT_EQ(x, upper) << id;
        }
}

// The photographs of every guideline are looked at in the thumbnail window (表示 > サムネール表示):
// a folder named PIC, or one that takes only pictures, is a thumbnail folder. A place-holder that
// takes its one picture (a data sheet's graph or sketch) is no folder.
TEST(MasterSetConsistency, EveryFolderOfPhotographsOffersItsThumbnails)
{
    XmlFile ext(productSet() / "EXTMASTER.XML");
    std::map<unsigned, std::vector<std::string>> entries;
    for (const auto* r : children(ext.root(), "Folder"))
        entries[static_cast<unsigned>(std::stoul(param(r, "pelnaID")))] = params(r, "EX");
    const std::set<std::string> pictures{"JPG", "JPEG", "TIF", "GIF", "BMP"};
    std::size_t photoFolders = 0;
    for (const Spec& spec : specs())
        for (const SpecElement& e : spec.elements)
            for (const TypeEntry& t : e.types) {
                if (!(t.role & kCanRegister) || (t.role & kVirtualFile))
                    continue;
                const std::vector<std::string>& taken = entries[t.id];
                const bool onlyPictures = !taken.empty() && std::all_of(taken.begin(), taken.end(), [&](const std::string& x) {
                    return pictures.count(x) != 0;
                });
                if (t.regulation != "PIC" && !onlyPictures)
                    continue;
                ++photoFolders;
                EXPECT_TRUE(t.role & kThumbnailFolder) << e.tag << " type " << t.id << " " << t.typeName;
            }
    EXPECT_GT(photoFolders, 0u);
}

// The drawing choices: every drawing type of the code master belongs to listed work types, both fit
// the elements that take them in every drawing version, and the location-check master names only
// pairs the code master offers, each pair once.
TEST(MasterSetConsistency, DrawingTypesBelongToWorkTypesAndEachOfferedPairHasOneLocationType)
{
    XmlFile codes(productSet() / "CODEMASTER.XML");
    std::vector<std::string> workTypes;
    std::map<std::string, std::set<std::string>> drawingTypes;  // by work type
    std::set<std::string> typeCodes;
    for (const auto* r : children(codes.root(), "masteritem")) {
        if (param(r, "対象") == "1001") {
            EXPECT_TRUE(params(r, "条件").empty() || params(r, "条件") == std::vector<std::string>{""});
            workTypes.push_back(param(r, "データ"));
        }
    }
    ASSERT_FALSE(workTypes.empty());
    EXPECT_EQ(std::set<std::string>(workTypes.begin(), workTypes.end()).size(), workTypes.size());
    for (const auto* r : children(codes.root(), "masteritem")) {
        if (param(r, "対象") != "1004")
            continue;
        const std::string code = param(r, "データ");
        EXPECT_TRUE(typeCodes.insert(code).second) << code;
        EXPECT_FALSE(param(r, "表示").empty()) << code;
        const auto conditions = params(r, "条件");
        EXPECT_FALSE(conditions.empty()) << code;
        for (const std::string& work : conditions) {
            EXPECT_NE(std::find(workTypes.begin(), workTypes.end(), work), workTypes.end()) << code << " " << work;
            drawingTypes[work].insert(code);
        }
    }
    for (const std::string& work : workTypes)
        EXPECT_FALSE(drawingTypes[work].empty()) << work;
    for (const SchemaVersion& v : schemaVersions("DRAWING")) {
        SCOPED_TRACE(v.folder);
        for (const SchemaRow& row : v.rows) {
            const bool work = row.specials == std::vector<unsigned>{1001};
            const bool type = row.specials == std::vector<unsigned>{1004};
            if (!work && !type)
                continue;
            EXPECT_EQ(row.inputForm, 3) << row.name;  // offered and typed
            const std::vector<std::string> codes =
                work ? workTypes : std::vector<std::string>(typeCodes.begin(), typeCodes.end());
            for (const std::string& code : codes)
                EXPECT_EQ(static_cast<int>(code.size()), row.length) << code;
        }
    }
    XmlFile locations(productSet() / "LOCATIONTYPE.XML");
    std::set<std::pair<std::string, std::string>> located;
    for (const auto* r : children(locations.root(), "masteritem")) {
        const std::string work = param(r, "対象");
        const std::string kind = param(r, "データ");
        EXPECT_TRUE(!kind.empty() && kind.find_first_not_of("0123456789") == std::string::npos) << work << " " << kind;
        for (const std::string& type : params(r, "条件")) {
            EXPECT_TRUE(drawingTypes[work].count(type)) << work << " " << type;
            EXPECT_TRUE(located.insert({work, type}).second) << work << " " << type;
        }
    }
    for (const auto& [work, types] : drawingTypes)
        for (const std::string& type : types)
            EXPECT_TRUE(located.count({work, type})) << work << " " << type;
}

TEST(MasterSetConsistency, SoilTestClassMastersNameThePublishedDataSheetsAndTheEditionTheyRunWith)
{
    const fs::path sheets = schemaFolder() / "DS" / "V200";
    const fs::path conf = productSet() / "conf";
    // The readers take the first target record for the template: it must sit in "example".
    auto entries = [](const XmlFile& file, const char* target) {
        std::vector<xercesc::DOMElement*> all = descendants(file.root(), target);
        EXPECT_FALSE(all.empty());
        if (!all.empty()) {
            EXPECT_EQ(name(static_cast<const xercesc::DOMElement*>(all.front()->getParentNode())), "example");
        }
        return children(file.root(), target);
    };
    XmlFile classes(conf / "groundtest_def_2004_6.xml");
    std::set<std::string> codes;
    std::set<std::string> dtds;
    for (const auto* r : entries(classes, "classItem")) {
        const std::string code = param(r, "testCode");
        EXPECT_TRUE(!code.empty() && codes.insert(code).second) << code;
        EXPECT_FALSE(param(r, "testName").empty()) << code;
        EXPECT_FALSE(param(r, "JISCode").empty() && param(r, "JGSCode").empty()) << code;
        const std::string dtd = param(r, "DTDFile");
        EXPECT_TRUE(fs::is_regular_file(sheets / dtd)) << code << " " << dtd;
        dtds.insert(dtd);
        EXPECT_EQ(param(r, "level"), "1") << code;
    }
    EXPECT_FALSE(codes.empty());
    // The graph kinds and test methods are looked up by the DTD name of a data sheet's exchange file and the
    // boring edition the soil tests 1.20 run with.
    for (const char* file : {"boringgraph_def_2004_6.xml", "boringtestcode_def_2004_6.xml"}) {
        SCOPED_TRACE(file);
        XmlFile master(conf / file);
        const auto rows = entries(master, "masteritem");
        EXPECT_FALSE(rows.empty());
        for (const auto* r : rows) {
            EXPECT_TRUE(dtds.count(param(r, "対象"))) << param(r, "対象");
            EXPECT_EQ(params(r, "条件"), std::vector<std::string>{"DEF_2008_5"});
            EXPECT_FALSE(param(r, "データ").empty());
            EXPECT_FALSE(param(r, "表示").empty());
        }
    }
}

// A class folder is named after its class's regulation with its letter filled in; on the medium a
// folder name has at most 8 characters, so every folder in its parent path fits them too.
TEST(MasterSetConsistency, EverySurveyClassFolderNameFitsEightCharactersOnceItsLetterIsFilledIn)
{
    for (const char* edition : {"2002_7", "2003_3", "2004_6", "2005_4"}) {
        SCOPED_TRACE(edition);
        XmlFile classes(productSet() / "conf" / ("surveyclass_def_" + std::string(edition) + ".xml"));
        const std::vector<xercesc::DOMElement*> items = children(classes.root(), "classItem");
        EXPECT_FALSE(items.empty());
        for (const auto* item : items) {
            const std::string regulation = param(item, "regulation");
            if (param(item, "level") != "4") {
                EXPECT_LE(regulation.size(), 8u) << "a folder name longer than 8: " << regulation;
            }
            // the class name with its letter names the sub-folders of a subdivision
            const std::string className = param(item, "className");
            if (!className.empty() && className.back() == '_') {
                EXPECT_LE(className.size() + 1, 8u) << "a folder name longer than 8: " << className << "?";
            }
            std::string path = param(item, "parentPath");
            for (std::size_t at = 0; at < path.size();) {
                const std::size_t end = std::min(path.find('/', at), path.size());
                EXPECT_LE(end - at, 8u) << "a folder name longer than 8 in " << path;
                at = end + 1;
            }
        }
    }
}
