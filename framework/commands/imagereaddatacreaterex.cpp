/*
 * Decides which guideline version each management file of an image belongs to, by matching its
 * name, folder and head against the entries of the load master. Where several entries fit, it
 * tries to settle the version without the user, from an earlier answer, a preset or the version of
 * the kind it depends on, and opens a dialog only when these fail. Answers are remembered by file
 * and head, and an unconfirmed dialog leaves presets for the dependent kinds. This can happen file
 * by file or in one pass over a whole folder.
 */
#include "framework/commands/imagereaddatacreaterex.h"

#include <memory>

#include "core/masters/imageloadmasteroperator.h"
#include "core/masters/imaster.h"
#include "core/masters/mastertype.h"
#include "core/masters/specdefmasteroperator.h"
#include "core/masters/structmasteroperator.h"
#include "core/rules/xmlfileinforeader.h"
#include "framework/dialogs/speccompetitiondlg.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/masterrows.h"
#include "platform/text/cp932.h"
#include "platform/win/files.h"
#include "platform/win/path.h"
#include "platform/win/resource.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

namespace path = pelna::path;
using brisco::ImageLoadMasterOperator;
using brisco::MasterData;

namespace {

using frameworkids::MSG_COMPETITION;

SpecDefItem bindingOf(const MasterData& entry)
{
    return {number(entry, ImageLoadMasterOperator::LOADMAP_ID), field(entry, ImageLoadMasterOperator::LOADMAP_SPEC)};
}

const SpecDefItem* bound(const std::vector<SpecDefItem>& items, unsigned id)
{
    for (const SpecDefItem& item : items) {
        if (item.id == id)
            return &item;
    }
    return nullptr;
}

}  // namespace

ImageReadDataCreaterEx::ImageReadDataCreaterEx(unsigned productId) : ImageReadDataCreater(productId) {}

ImageReadDataCreaterEx::~ImageReadDataCreaterEx() = default;

// Walks up from the folder, collecting names until it meets one equal to the product number. For
// product 12, "/tmp/12/A/B" gives "A\B" and "/tmp/12" gives an empty string; "/data/A/B", which
// has no such folder, gives just "B".
std::string ImageReadDataCreaterEx::relativeFolder(const std::string& folder) const
{
    const std::string product = std::to_string(productID());
    std::string relative;
    for (std::string current = folder; !current.empty() && current != "/"; current = path::parent(current)) {
        const std::string name = path::fileName(current);
        if (name.size() == product.size() && cp932::equalsNoCase(name, product))
            return relative;
        relative = relative.empty() ? name : name + "\\" + relative;
    }
    // Not below a temporary read folder: only the folder that holds the file counts.
    return path::fileName(folder);
}

std::string ImageReadDataCreaterEx::choiceKey(const std::string& folder, const std::string& fileName,
                                              const XMLFILE_INFO& head)
{
    // The version and file of the DTD are part of the key, so a file of the same name and folder
    // with another head is decided anew.
    return folder + fileName + head.dtdVersion + head.dtdFile;
}

void ImageReadDataCreaterEx::bind(std::vector<SpecDefItem>& items, const SpecDefItem& binding, const std::string& key)
{
    // Adding the binding and remembering it go together, so the next request with the same key is
    // answered without a search.
    items.push_back(binding);
    m_choices[key] = binding;
}

const SpecDefItem* ImageReadDataCreaterEx::preset(unsigned id) const
{
    return bound(m_presets, id);
}

bool ImageReadDataCreaterEx::setSpecItems(std::vector<SpecDefItem>& items, std::string filePath, XMLFILE_INFO* head)
{
    const XMLFILE_INFO none;
    // A missing head is treated as one with empty fields, so the search then rests on the file's
    // name and folder.
    const XMLFILE_INFO& info = head ? *head : none;
    const std::string fileName = path::fileName(filePath);
    const std::string folder = relativeFolder(path::parent(filePath));
    const std::string key = choiceKey(folder, fileName, info);
    // Comes first so that a question already answered for this file is not put to the user again.
    if (const auto remembered = m_choices.find(key); remembered != m_choices.end()) {
        items.push_back(remembered->second);
        return true;
    }
    auto loads = openMaster<ImageLoadMasterOperator>(brisco::MT_IMAGELOAD);
    if (!loads)
        return false;
    std::string applied;
    specBaseNameOf(filePath, applied);
    std::vector<MasterData> candidates;
    if (!loads->findItemsEx(candidates, fileName, info.dtdVersion, folder, "", "", info.dtdFile, applied))
        return false;
    const unsigned id = number(candidates.front(), ImageLoadMasterOperator::LOADMAP_ID);
    // A preset goes before everything the search found, even before a single matching entry.
    if (const SpecDefItem* given = preset(id)) {
        bind(items, *given, key);
        return true;
    }
    if (candidates.size() == 1) {
        bind(items, bindingOf(candidates.front()), key);
        return true;
    }
    // A kind that depends on another takes over the version bound for that one: if the parent is 7
    // and 7 is bound to "V3", this kind is bound to "V3" too. This works only when the parent was
    // bound earlier in the same list.
    const unsigned parent = number(candidates.front(), ImageLoadMasterOperator::LOADMAP_DEPENDENCY);
    if (parent != 0) {
        if (const SpecDefItem* parentBinding = bound(items, parent)) {
            bind(items, {id, parentBinding->spec}, key);
            return true;
        }
    }
    return CompetitionDlg(items, candidates, key);
}

bool ImageReadDataCreaterEx::CompetitionDlg(std::vector<SpecDefItem>& items, std::vector<MasterData> candidates,
                                            std::string key)
{
    SpecCompetitionDlg dialog(loadFrameworkString(MSG_COMPETITION).c_str(), nullptr);
    dialog.setCandidates(std::move(candidates));
    INT_PTR result = 0;
    {
        // The module scope covers only the dialog's run and ends before the masters are opened
        // below.
        pelna::ResourceModuleScope resources(frameworkModule());
        result = dialog.DoModal();
    }
    // Bound before the result is looked at, so the dialog's version is added and remembered even
    // when the user does not confirm it. The return value alone tells the caller which of the two
    // happened.
    bind(items, dialog.m_result, key);
    if (result == IDOK)
        return true;
    // The kinds that depend on the version left unconfirmed follow it without asking.
    if (auto specs = openMaster<brisco::SpecDefMasterOperator>(brisco::MT_SPECDEF)) {
        // The structure master is owned here and has to outlive the operator that reads from it.
        std::unique_ptr<brisco::IMaster> structure(specs->getStructMaster(dialog.m_result.id));
        if (structure) {
            brisco::StructMasterOperator versions(structure.get(), false);
            std::vector<brisco::StructMasterOperator::DependSpec> dependencies;
            versions.getDependency(dialog.m_result.spec, dependencies);
            for (const auto& dependency : dependencies)
                m_presets.push_back({dependency.id, dependency.defname});
        }
    }
    return false;
}

bool ImageReadDataCreaterEx::findRegFile(std::string folder)
{
    auto loads = openMaster<ImageLoadMasterOperator>(brisco::MT_IMAGELOAD);
    if (!loads)
        return false;
    RegulationList locations;
    // The master's entries are counted from 1, so the last index is the count itself.
    for (unsigned i = 1; i <= loads->getCount(); ++i) {
        const MasterData entry = loads->indexOf(i);
        setRegulationList(locations, field(entry, ImageLoadMasterOperator::LOADMAP_FILENAME),
                          field(entry, ImageLoadMasterOperator::LOADMAP_FOLDERNAME));
    }
    // A reference to the object's own list: bindings made before a false return stay in it.
    std::vector<SpecDefItem>& items = specItems();
    for (const auto& [file, folderName] : locations) {
        const std::string relative =
            folderName.empty() ? path::fromWindows(file) : path::join(path::fromWindows(folderName), path::fromWindows(file));
        const std::string found = locate(folder, relative);
        // A file that is absent, or whose head cannot be read, is passed over and does not end the
        // search.
        if (found.empty())
            continue;
        XMLFILE_INFO head;
        if (!headOf(found, head))
            continue;
        const std::string fileName = path::fileName(found);
        const std::string holder = relativeFolder(path::parent(found));
        const std::string key = choiceKey(holder, fileName, head);
        std::vector<MasterData> candidates;
        // A file whose head fits no entry is not bound.
        if (!loads->findItems(candidates, fileName, head.dtdVersion, holder, "", "", head.dtdFile))
            continue;
        const SpecDefItem first = bindingOf(candidates.front());
        auto specs = openMaster<brisco::SpecDefMasterOperator>(brisco::MT_SPECDEF);
        if (!specs)
            continue;
        std::unique_ptr<brisco::IMaster> structure(specs->getStructMaster(first.id));
        // A version that its structure master does not count as a target is left out before any
        // remembered answer or preset is considered.
        if (!structure || !brisco::StructMasterOperator(structure.get(), false).isTarget(first.spec))
            continue;
        if (const auto remembered = m_choices.find(key); remembered != m_choices.end()) {
            items.push_back(remembered->second);
            continue;
        }
        if (const SpecDefItem* given = preset(first.id)) {
            items.push_back(*given);
            continue;
        }
        // Same order as for a single file, except that only the dialog's answers are remembered
        // here; the other bindings go straight into the list.
        if (candidates.size() > 1) {
            const unsigned parent = number(candidates.front(), ImageLoadMasterOperator::LOADMAP_DEPENDENCY);
            const SpecDefItem* parentBinding = parent != 0 ? bound(items, parent) : nullptr;
            if (parentBinding) {
                items.push_back({first.id, parentBinding->spec});
                continue;
            }
            // An unconfirmed dialog ends the whole pass, and the remaining locations are not
            // looked at.
            if (!CompetitionDlg(items, candidates, key))
                return false;
        }
        // After a confirmed dialog its choice is already in the list, so this check keeps the
        // first candidate from being added beside it under the same id.
        if (!bound(items, first.id))
            items.push_back(first);
    }
    return true;
}

}  // namespace veltro
