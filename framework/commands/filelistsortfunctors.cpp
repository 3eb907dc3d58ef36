/*
 * Compares two files by a key fetched through their object ids: name, size, update time, path or
 * an element of their record. The lookups return an empty or null key when the object or the
 * needed role is missing, so each comparison still has an answer and such files come first in
 * ascending order.
 */
#include "framework/commands/filelistsortfunctors.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "core/runtime/ipelna.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnainfo.h"
#include "core/runtime/pelnainfofactory.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "framework/kernel/helpers.h"

namespace veltro {

namespace {

brisco::IPelna* objectOf(unsigned id)
{
    return getManagerAs<brisco::ObjectManager>()->getIPelna(id);
}

std::unique_ptr<brisco::FileInfo> fileInfoOf(unsigned id)
{
    brisco::IPelna* object = objectOf(id);
    if (!object || !object->hasRole(brisco::ROLE_REALFILE))
        return nullptr;
    // The factory's result is owned by the caller, and each comparison frees its two again.
    return std::unique_ptr<brisco::FileInfo>(getManagerAs<brisco::PelnaInfoFactory>()->createFileInfo(object));
}

// A file without information orders before those with it, so the order stays strict.
template <typename Key>
bool byFileInfo(unsigned first, unsigned second, Key key)
{
    std::unique_ptr<brisco::FileInfo> a = fileInfoOf(first);
    std::unique_ptr<brisco::FileInfo> b = fileInfoOf(second);
    // With only the first missing the answer is true, with only the second missing it is false,
    // and with both missing it is false, so two such files count as equal.
    if (!a || !b)
        return !a && b;
    return key(*a) < key(*b);
}

std::string pathOf(unsigned id)
{
    brisco::IPelna* object = objectOf(id);
    if (!object || !object->hasRole(brisco::ROLE_REALFILE))
        return {};
    // The role is tested before the cast because a reference cast throws on a mismatch.
    return dynamic_cast<brisco::PelnaRealFile&>(object->getRole(brisco::ROLE_REALFILE)).getPath();
}

std::string dataOf(unsigned id, const std::string& element)
{
    brisco::IPelna* object = objectOf(id);
    if (!object || !object->hasRole(brisco::ROLE_XMLDATA))
        return {};
    return dynamic_cast<brisco::PelnaXmlData&>(object->getRole(brisco::ROLE_XMLDATA)).getData(element);
}

std::string nameOf(unsigned id)
{
    brisco::IPelna* object = objectOf(id);
    return object ? object->getName() : std::string();
}

}  // namespace

bool FileNameSortFunctor::operator()(unsigned first, unsigned second) const
{
    return nameOf(first) < nameOf(second);
}

bool FileSizeSortFunctor::operator()(unsigned first, unsigned second) const
{
    return byFileInfo(first, second, [](brisco::FileInfo& info) { return info.getFileSize(); });
}

bool FileUpdateTimeSortFunctor::operator()(unsigned first, unsigned second) const
{
    return byFileInfo(first, second,
                      [](brisco::FileInfo& info) { return static_cast<std::int32_t>(info.getUpdateTime()); });
}

bool FilePathSortFunctor::operator()(unsigned first, unsigned second) const
{
    return pathOf(first) < pathOf(second);
}

// Compares as text, so "10" comes before "9"; FileNumSortFunctor is the order for numbers.
bool XmlDataSortFunctor::operator()(unsigned first, unsigned second) const
{
    return dataOf(first, element()) < dataOf(second, element());
}

bool FileNumSortFunctor::operator()(unsigned first, unsigned second) const
{
    // strtod reads the leading number and stops at the rest: "9" comes before "10", and "12 mm"
    // counts as 12.
    return std::strtod(dataOf(first, element()).c_str(), nullptr) < std::strtod(dataOf(second, element()).c_str(), nullptr);
}

}  // namespace veltro
