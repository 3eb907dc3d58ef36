#pragma once

#include <filesystem>
#include <list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <xercesc/util/XMLEntityResolver.hpp>

#include "interfaces/xmlshim/xcsxmlerror.h"

namespace xmlshim::detail {

// Resolves DTDs and external entities to local files inside one folder (the
// document's). Network addresses and paths leading out of the folder are
// refused; a refused or missing resource is given to the parser as empty
// and recorded, so that the load can report it or pass over it.
class LocalEntityResolver : public xercesc::XMLEntityResolver
{
public:
    explicit LocalEntityResolver(std::filesystem::path folder);

    xercesc::InputSource* resolveEntity(xercesc::XMLResourceIdentifier* resource) override;

    // Resources that could not be read, with the reason.
    const std::vector<XcsXmlError>& problems() const { return m_problems; }
    // The bytes given to the parser under this system id; null when none were.
    const std::string* bytesOf(const XMLCh* systemId) const;
    // The resources read, each with the system id it was given under.
    const std::list<std::pair<std::u16string, std::string>>& resources() const { return m_buffers; }
    // How many resources the parser asked for, read or not.
    std::size_t requests() const { return m_requests; }

private:
    xercesc::InputSource* emptySource(const std::u16string& systemId, const std::string& reason,
                                      const std::string& file);

    // The folder with its links resolved, found when the first resource is asked for: most
    // documents name none, and finding it costs each load several system calls.
    const std::filesystem::path& folder();

    std::filesystem::path m_given;
    std::optional<std::filesystem::path> m_folder;
    std::vector<XcsXmlError> m_problems;
    // The bytes handed to the parser live as long as the resolver, under the id given with them.
    std::list<std::pair<std::u16string, std::string>> m_buffers;
    std::size_t m_requests = 0;
};

// The local file of a system id or base URI: a plain path, or a file: URL.
// False for any other URL.
bool systemIdToPath(const std::string& systemId, std::filesystem::path& path);

// The file itself, or within its folder the one file whose name matches
// ignoring ASCII case; empty when there is neither.
std::filesystem::path findFileIgnoringCase(const std::filesystem::path& path);

} // namespace xmlshim::detail
