// The checks of IDataChecker against the code files of "conf".

#include <cstdio>
#include <list>
#include <memory>
#include <set>
#include <vector>

#include "core/masters/commonmasteroperator.h"
#include "core/masters/schemamasteroperator.h"
#include "core/rules/checkermasters.h"
#include "core/rules/idatachecker.h"
#include "core/rules/irule.h"
#include "core/runtime/coremain.h"
#include "core/runtime/formatstring.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnaxmldata.h"
#include "interfaces/verikit/charconvert.h"
#include "platform/text/cp932.h"
#include "platform/win/files.h"

namespace brisco {

namespace {

// Bytes past the limit are still read up to the line end but dropped. A line of 1500 bytes is kept
// as its first 1023, and the next read starts at the following line, not in the middle of this
// one.
constexpr std::size_t LINE_LIMIT = 1023;

// Closes and deletes the temporary copy; remembers whether the delete failed.
class TemporaryCopy {
public:
    explicit TemporaryCopy(const std::string& path) : m_path(path) {}
    // Closes a handle that is still open and does nothing else. Deleting the file is the work of
    // remove(), so a return path that skips remove() leaves the copy on disk.
    ~TemporaryCopy()
    {
        if (m_file)
            std::fclose(m_file);
    }
    // Two objects holding the same FILE pointer would both close it, so copying is barred.
    TemporaryCopy(const TemporaryCopy&) = delete;
    TemporaryCopy& operator=(const TemporaryCopy&) = delete;

    std::FILE* open()
    {
        // Binary mode leaves CR LF pairs as they are in the file, which is why readLine strips the
        // '\r' itself.
        m_file = std::fopen(m_path.c_str(), "rb");
        return m_file;
    }
    bool remove()
    {
        // The handle is closed first because Windows refuses to delete a file that fopen still
        // holds open. Setting it to null keeps the destructor from closing it a second time.
        if (m_file) {
            std::fclose(m_file);
            m_file = nullptr;
        }
        return DeleteFile(m_path.c_str()) != FALSE;
    }

private:
    std::string m_path;
    std::FILE* m_file = nullptr;
};

// One line of the file without its end, cut at the line limit as the reader did.
bool readLine(std::FILE* file, std::string& line)
{
    line.clear();
    int c = 0;
    // Tells a blank line from the end of the file: for "A", a blank line and then the end, the
    // calls give true with "A", true with an empty line, then false.
    bool any = false;
    while ((c = std::fgetc(file)) != EOF) {
        any = true;
        if (c == '\n')
            break;
        if (line.size() < LINE_LIMIT)
            line.push_back(static_cast<char>(c));
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return any;
}

} // namespace

bool IDataChecker::checkDataByCodeFile()
{
    PelnaXmlData* data = getXmlDataRole();
    if (!data)
        throw PelnaCoreException();
    auto schema = checker::openSchema(data->getSchemaMaster());
    IMaster* codeMaster = checker::activeCommonMaster(MT_CODE);
    if (!schema || !codeMaster)
        throw PelnaCoreException();
    CommonMasterOperator codes(codeMaster, false);
    if (!codes.initData())
        throw PelnaCoreException();
    // Element names are unique in a schema; a record list that holds a row twice is checked once.
    std::set<std::string> seen;
    // Records are counted from 1, so the loop must include getCount() itself.
    for (unsigned i = 1; i <= schema->getCount(); ++i) {
        MasterData record = schema->indexOf(i);
        if (!schema->isIncludeSpecial(record, 27))
            continue;
        const std::string name = record.getParam(SchemaMasterOperator::SCM_NAME).toString();
        if (!seen.insert(name).second)
            continue;
        std::vector<MasterData> entries;
        // An element may have several entries, and each is checked on its own, so a value has to
        // pass for every code file listed. PRT_DATA supplies the file name and PRT_DISP the one
        // value that is exempt from the check.
        codes.getData(entries, "27", name);
        for (const MasterData& entry : entries)
            checkByCodeFile(name, entry.getParam(CommonMasterOperator::PRT_DATA).toString(),
                            entry.getParam(CommonMasterOperator::PRT_DISP).toString());
    }
    // True means that the checks were carried out. Values that are not defined show up through
    // addResult, not in this answer.
    return true;
}

void IDataChecker::checkCodeValue(const std::string& element, const std::string& value, const std::string& skip,
                                  const std::string& path, unsigned repeatIndex, unsigned parentIndex)
{
    // An empty value is no finding here; whether the element may be empty is decided by
    // checkRequired.
    if (value.empty() || value == skip)
        return;
    // FindDataInCodeFileEx is asked first and can settle the matter without the file: RET_ACCEPT
    // passes the value and RET_REJECT reports it at once. Another verdict, such as the
    // RET_UNDECIDED it gives below, leaves the decision to the line search.
    const RET_CODE verdict = FindDataInCodeFileEx(element, value, path);
    if (verdict == RET_ACCEPT)
        return;
    if (verdict != RET_REJECT && FindDataInCodeFile(value, path))
        return;
    std::string message;
    formatString(message, "「%s」は定義されていない値です。", value.c_str());
    addResult("データ内容", message, element, "×", repeatIndex, parentIndex);
}

bool IDataChecker::checkByCodeFile(const std::string& element, const std::string& codeFile, const std::string& skip)
{
    PelnaXmlData* data = getXmlDataRole();
    if (!data || element.empty())
        return false;
    std::string path;
    formatString(path, "%s/conf/%s", CoreMain::getMasterPath(getIRule()->getProductID()).c_str(),
                 codeFile.c_str());
    const std::string parent = getParentName(element);
    if (!parent.empty() && data->isCompositeData(parent)) {
        const unsigned count = data->getCompositeElementCount(parent);
        for (unsigned i = 0; i < count; ++i) {
            std::list<std::string> values;
            data->getData(parent, i, element, values);
            // The repeat index starts again in each parent occurrence. Two parents holding two
            // values and one value give the index pairs (0,0), (1,0) and (0,1), with the parent
            // second.
            unsigned j = 0;
            for (const std::string& value : values)
                checkCodeValue(element, value, skip, path, j++, i);
        }
    } else if (data->isRepeatData(element)) {
        std::list<std::string> values;
        data->getData(element, values);
        unsigned j = 0;
        for (const std::string& value : values)
            checkCodeValue(element, value, skip, path, j++, 0);
    } else {
        checkCodeValue(element, getXmlData(element), skip, path, 0, 0);
    }
    return true;
}

bool IDataChecker::findLineInCopy(const std::string& value, const std::string& path)
{
    // True means "no objection" to the caller, so a code file that is not there lets each value
    // pass. The failure exits below follow the same rule.
    if (value.empty() || path.empty() || !findFile(path))
        return true;
    char folder[MAX_PATH] = {};
    if (GetTempPathA(MAX_PATH, folder) == 0)
        return true;
    char copyPath[MAX_PATH] = {};
    // With 0 as the unique number, Windows picks a free name and creates an empty file under it.
    // The file therefore exists from here on and has to be removed even if the copy fails, and
    // CopyFileA must be allowed to overwrite it.
    if (GetTempFileNameA(folder, "XQN", 0, copyPath) == 0)
        return true;
    TemporaryCopy copy(copyPath);
    // CopyFileA carries the attributes over, and a read-only copy could not be deleted, so they
    // are reset to normal.
    if (!CopyFileA(path.c_str(), copyPath, FALSE) || !SetFileAttributesA(copyPath, FILE_ATTRIBUTE_NORMAL)) {
        copy.remove();
        return true;
    }
    std::FILE* file = copy.open();
    bool found = false;
    if (file) {
        std::string line;
        while (!found && readLine(file, line)) {
            // Code files are Shift-JIS; a line that does not convert is compared as it stands.
            const std::optional<std::string> text = cp932::toUtf8(line);
            // The whole line must equal the value: "A1" matches neither "A12" nor "A1 " with a
            // trailing blank.
            found = (text ? *text : line) == value;
        }
    } else {
        found = true;
    }
    // A copy that cannot be deleted turns even a miss into true, so this test has to come before
    // the search result is returned.
    if (!copy.remove())
        return true;
    return found;
}

bool IDataChecker::FindDataInCodeFile(const std::string& value, const std::string& path)
{
    return findLineInCopy(value, path);
}

IDataChecker::RET_CODE IDataChecker::FindDataInCodeFileEx(const std::string&, const std::string&,
                                                          const std::string&)
{
    return RET_UNDECIDED;
}

bool IDataChecker::checkFindDataInFileIgnoreWidthChar(const std::string& value, const std::string& path)
{
    // Just the value goes through HalfToAll. The lines are compared as stored, so an entry matches
    // when the file already holds it in the converted form.
    return findLineInCopy(HalfToAll(value), path);
}

} // namespace brisco
