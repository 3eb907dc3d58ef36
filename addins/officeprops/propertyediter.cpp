#include "addins/officeprops/propertyediter.h"

#include <cstdio>
#include <utility>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include "platform/text/cp932.h"

namespace officeprops {

const char* const kUnavailableText = "設定できません";
const char* const kTextNames[11] = {"作成者", "会社名", "最終更新者", "", "", "管理者", "タイトル", "サブジェクト",
                                    "コメント", "カテゴリ", "キーワード"};

namespace {

constexpr long long kEpochDifference = 11644473600LL;  // 1601-01-01 to 1970-01-01, seconds
constexpr long kMsdosMagic = 0x4d44;
constexpr long kExfatMagic = 0x2011BAB0;

timespec timespecOf(FileTime time)
{
    timespec result {};
    result.tv_sec = static_cast<time_t>(static_cast<long long>(time / 10000000) - kEpochDifference);
    result.tv_nsec = static_cast<long>(time % 10000000) * 100;
    return result;
}

// A file time as the local (or, for a FAT volume, the stored) calendar components.
void componentsOf(const timespec& time, std::array<std::string, 6>& parts, std::string& text)
{
    std::tm local {};
    localtime_r(&time.tv_sec, &local);
    const int values[6] = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
    for (int i = 0; i < 6; ++i)
        parts[static_cast<std::size_t>(i)] = std::to_string(values[i]);
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%d/%02d/%02d %02d:%02d:%02d", values[0], values[1], values[2], values[3], values[4], values[5]);
    text = buffer;
}

}  // namespace

void CPropertyEditer::setTarget(const std::string& path, CSummaryInfo* summary)
{
    path_ = path;
    summary_ = summary;
}

std::unique_ptr<StructuredStorage> CPropertyEditer::openStorage(std::string& error)
{
    error.clear();
    if (!StructuredStorage::isStorageFile(path_))
        return nullptr;
    const bool writable = access(path_.c_str(), W_OK) == 0;
    auto storage = StructuredStorage::open(path_, writable, error);
    if (!storage)
        return nullptr;
    if (!summary_ || !summary_->loadFromStorage(storage.get())) {
        error = "プロパティ情報を読み取れません。";
        return nullptr;
    }
    return storage;
}

bool CPropertyEditer::readProperties(std::string& error)
{
    return openStorage(error) != nullptr;
}

bool CPropertyEditer::writeProperties(const PropertyValues& values, std::string& error)
{
    error.clear();
    const bool writeTexts = values.texts[0] != kUnavailableText;
    std::unique_ptr<StructuredStorage> storage = openStorage(error);
    if (!storage && !error.empty())
        return false;
    if (storage && writeTexts) {
        // A text the file's code page cannot hold is refused before anything of the file changes.
        const std::pair<bool (CSummaryInfo::*)(const std::string&), std::size_t> fields[] = {
            {&CSummaryInfo::setAuthor, 0}, {&CSummaryInfo::setCompany, 1}, {&CSummaryInfo::setLastAuthor, 2},
            {&CSummaryInfo::setManager, 5}, {&CSummaryInfo::setTitle, 6}, {&CSummaryInfo::setSubject, 7},
            {&CSummaryInfo::setComments, 8}, {&CSummaryInfo::setCategory, 9}, {&CSummaryInfo::setKeywords, 10}};
        for (const auto& [set, index] : fields) {
            if (!(summary_->*set)(values.texts[index])) {
                error = std::string("「") + kTextNames[index] + "」にShift-JISで表せない文字があります。";
                return false;
            }
        }
    }
    const bool utc = volumeKeepsUtc(values.path.empty() ? path_ : values.path);
    createTime_ = fileTimeOf(values.createYear, values.createMonth, values.createDay, values.createHour,
                             values.createMinute, values.createSecond, utc);
    lastSaveTime_ = fileTimeOf(values.lastYear, values.lastMonth, values.lastDay, values.lastHour,
                               values.lastMinute, values.lastSecond, utc);
    if (storage) {
        summary_->setCreateTime(createTime_);
        summary_->setLastSaveTime(lastSaveTime_);
        if (!summary_->saveToStorage(storage.get(), error))
            return false;
    }
    setFileTimes(path_);
    return true;
}

void CPropertyEditer::setFileTimes(const std::string& path)
{
    // Linux keeps no settable creation time: the last-saved time goes to access and write time.
    const int fd = ::open(path.c_str(), O_WRONLY);
    if (fd < 0)
        return;
    const timespec times[2] = {timespecOf(lastSaveTime_), timespecOf(lastSaveTime_)};
    futimens(fd, times);
    ::close(fd);
}

std::string CPropertyEditer::extensionOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? std::string() : cp932::toUpper(name.substr(dot + 1));
}

bool CPropertyEditer::volumeKeepsUtc(const std::string& path)
{
    struct statfs volume {};
    if (statfs(path.c_str(), &volume) != 0)
        return false;
    return volume.f_type != kMsdosMagic && volume.f_type != kExfatMagic;
}

FileTime CPropertyEditer::fileTimeOf(int year, int month, int day, int hour, int minute, int second, bool toUtc)
{
    std::tm calendar {};
    calendar.tm_year = year - 1900;
    calendar.tm_mon = month - 1;
    calendar.tm_mday = day;
    calendar.tm_hour = hour;
    calendar.tm_min = minute;
    calendar.tm_sec = second;
    calendar.tm_isdst = -1;
    const long long seconds = toUtc ? static_cast<long long>(std::mktime(&calendar)) : static_cast<long long>(timegm(&calendar));
    if (seconds + kEpochDifference < 0)
        return 0;
    return static_cast<FileTime>(seconds + kEpochDifference) * 10000000ULL;
}

void CUtilFileInfo::useCreationTime(FileTime time)
{
    if (time != 0)
        componentsOf(timespecOf(time), created_, createdText_);
}

bool CUtilFileInfo::read(const std::string& path)
{
    readOnly_ = false;
    created_ = modified_ = {};
    createdText_.clear();
    modifiedText_.clear();
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return false;
    readOnly_ = access(path.c_str(), W_OK) != 0;
    if (access(path.c_str(), R_OK) != 0)
        return false;
    // The change time stands in for the creation time, which Linux does not keep settable.
    componentsOf(info.st_ctim, created_, createdText_);
    componentsOf(info.st_mtim, modified_, modifiedText_);
    return true;
}

}  // namespace officeprops
