// A photo folder of 1,000 and of 5,000 small JPEG files in a PHOTO 3.10 project: registering
// them into a new project's PIC folder, the data check over them and the delivery image written.
// The floor copies the same files with std::filesystem, the least any of the three does with
// each photo. A stage is linear when its time per photo stays that of 1,000 photos at 5,000.

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QImageWriter>

#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "core/rules/idatachecker.h"
#include "core/runtime/ipelna.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "rules/rules_photo_100/tests/photofixture.h"
#include "rules/rules_photo_310/rule.h"
#include "rules/rules_report_100/benchmarks/qtbenchmark.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace phototest;

namespace {

// A 16 x 12 JPEG whose colour follows `i`, so that no two photos have the same bytes.
std::string smallJpeg(std::size_t i)
{
    QImage image(16, 12, QImage::Format_RGB32);
    image.fill(QColor(static_cast<int>(i % 256), static_cast<int>((i / 256) % 256), 90));
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "jpeg").write(image);
    return data.toStdString();
}

// The photo fixture's project with the PHOTO 3.10 guideline, started once for the run.
class Project : public PhotoFixture {
public:
    Project()
    {
        photoTag = "DEF_2010_9";
        SetUp();
    }
    ~Project() override { TearDown(); }
    void TestBody() override {}

    // The first `count` photo files, written once below the source folder.
    std::vector<fs::path> sources(std::size_t count)
    {
        while (m_sources.size() < count) {
            const std::size_t i = m_sources.size();
            m_sources.push_back(root / "photos" / ("photo" + std::to_string(i + 1) + ".jpg"));
            writeFile(m_sources.back(), smallJpeg(i));
        }
        return {m_sources.begin(), m_sources.begin() + static_cast<std::ptrdiff_t>(count)};
    }

    // An empty new project.
    void renew()
    {
        removeProject();
        buildProject();
        m_ready = 0;
    }

    // Registers each file into the PIC folder as the user does; the number registered.
    std::size_t registerPhotos(const std::vector<fs::path>& files)
    {
        const unsigned folder = first(PIC_FOLDER)->getID();
        std::size_t registered = 0;
        for (const fs::path& file : files) {
            auto* bag = new veltro::CommandParameter({PRODUCT, 24682, 1});
            bag->setParameter("Path", new std::string(file.string()), nullptr);
            bag->setTarget(new unsigned(folder));
            registered += veltro::processCommandWithParameter(24682, bag) ? 1 : 0;
        }
        return registered;
    }

    // A project of exactly `count` registered photos with their required values and those of
    // PHOTO.XML filled in.
    bool filled(std::size_t count)
    {
        if (m_ready == count)
            return true;
        renew();
        if (registerPhotos(sources(count)) != count)
            return false;
        unsigned serial = 0;
        for (IPelna* photo : all(PHOTO_FILE))
            fillPhoto(photo, ++serial);
        fillManagement();
        m_ready = count;
        return true;
    }

    void clearImage()
    {
        std::error_code ignored;
        fs::remove_all(root / "out", ignored);
    }
    bool writeImage() { return writePhotoImage(photoImage()); }
    // The photos the image delivered on its first medium.
    std::size_t delivered() const
    {
        std::error_code ignored;
        const fs::directory_iterator files(root / "out" / "DISK01" / "PHOTO" / "PIC", ignored);
        return static_cast<std::size_t>(std::distance(begin(files), end(files)));
    }

    fs::path scratch() const { return root / "copy"; }

private:
    std::vector<fs::path> m_sources;
    std::size_t m_ready = 0;
};

// Made by the first benchmark, ended in main while the Qt application still exists.
std::unique_ptr<Project> shared;

Project& project()
{
    if (!shared)
        shared = std::make_unique<Project>();
    return *shared;
}

std::size_t count(const benchmark::State& state)
{
    return static_cast<std::size_t>(state.range(0));
}

void BM_PhotoCopyFloor(benchmark::State& state)
{
    const std::vector<fs::path> files = project().sources(count(state));
    const fs::path target = project().scratch();
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(target);
        fs::create_directories(target);
        state.ResumeTiming();
        for (const fs::path& file : files)
            fs::copy_file(file, target / file.filename());
    }
    fs::remove_all(target);
    state.SetComplexityN(state.range(0));
}

void BM_PhotoRegister(benchmark::State& state)
{
    const std::vector<fs::path> files = project().sources(count(state));
    for (auto _ : state) {
        state.PauseTiming();
        project().renew();
        state.ResumeTiming();
        if (project().registerPhotos(files) != files.size()) {
            state.SkipWithError("a photo was not registered");
            break;
        }
    }
    state.SetComplexityN(state.range(0));
}

void BM_PhotoCheck(benchmark::State& state)
{
    if (!project().filled(count(state))) {
        state.SkipWithError("a photo was not registered");
        return;
    }
    std::size_t findings = 0;
    for (auto _ : state) {
        std::unique_ptr<IDataChecker> checker(rules_photo_310::Rule::getInstance()->createDataChecker());
        for (bool more = checker->checkData();; more = checker->checkNextData()) {
            findings += checker->getCheckResults().size();
            if (!more)
                break;
        }
    }
    state.SetComplexityN(state.range(0));
    state.counters["findings"] = benchmark::Counter(static_cast<double>(findings), benchmark::Counter::kAvgIterations);
}

void BM_PhotoImage(benchmark::State& state)
{
    if (!project().filled(count(state))) {
        state.SkipWithError("a photo was not registered");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        project().clearImage();
        state.ResumeTiming();
        if (!project().writeImage()) {
            state.SkipWithError("the image was refused");
            break;
        }
    }
    state.SetComplexityN(state.range(0));
    state.counters["delivered"] = static_cast<double>(project().delivered());
}

BENCHMARK(BM_PhotoCopyFloor)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_PhotoRegister)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_PhotoCheck)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_PhotoImage)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace

// The fixture's main window, dialogs and Qt's image formats need the application.
int main(int argc, char** argv)
{
    return benchsupport::runWithQt(argc, argv, [] { shared.reset(); });
}
