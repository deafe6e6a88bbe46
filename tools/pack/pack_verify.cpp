#include <algorithm>
#include <system_error>

#include "files/image_io.h"
#include "tools/pack/pack.h"

namespace brenvale::pack {

std::string_view stateText(PictureState state) {
    switch (state) {
        case PictureState::Present:
            return "present";
        case PictureState::Missing:
            return "missing";
        case PictureState::WrongSize:
            return "wrong size";
        case PictureState::Unreadable:
            return "unreadable";
    }
    return "?";
}

const ProcessCoverage* PackReport::coverage(std::string_view process) const {
    const vision::ProcessPictures* p = vision::findProcess(process);
    if (p == nullptr) return nullptr;
    for (const ProcessCoverage& c : processes)
        if (c.process == p->process) return &c;
    return nullptr;
}

int PackReport::count(PictureState state) const {
    return static_cast<int>(
        std::count_if(pictures.begin(), pictures.end(),
                      [state](const PictureCheck& c) { return c.state == state; }));
}

PackReport verifyPack(const std::filesystem::path& folder) {
    PackReport report;
    for (const vision::CataloguePicture& p : vision::cataloguePictures()) {
        PictureCheck check{p.name, PictureState::Missing, {}, !p.storedSize.has_value()};
        const std::filesystem::path file = folder / (std::string(p.name) + ".png");
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) {
            const auto image = files::readPng(file);
            if (!image) {
                check.state = PictureState::Unreadable;
                check.detail = image.error();
            } else {
                const int w = image.value().width();
                const int h = image.value().height();
                check.detail = std::to_string(w) + "x" + std::to_string(h);
                const bool sizeOk = p.storedSize
                                        ? (w == p.storedSize->width && h == p.storedSize->height)
                                        : (w > 0 && h > 0);
                check.state = sizeOk ? PictureState::Present : PictureState::WrongSize;
                if (!sizeOk && p.storedSize)
                    check.detail += ", must be " + std::to_string(p.storedSize->width) + "x" +
                                    std::to_string(p.storedSize->height);
            }
        }
        report.pictures.push_back(std::move(check));
    }
    for (const vision::ProcessPictures& p : vision::processPictures()) {
        ProcessCoverage c{p.process, 0, static_cast<int>(p.pictures.size()), {}};
        for (std::string_view name : p.pictures) {
            const auto it = std::find_if(report.pictures.begin(), report.pictures.end(),
                                         [name](const PictureCheck& x) { return x.name == name; });
            if (it != report.pictures.end() && it->state == PictureState::Present)
                ++c.present;
            else
                c.lacking.push_back(name);
        }
        report.processes.push_back(std::move(c));
    }
    return report;
}

std::string coverageLine(const ProcessCoverage& c) {
    std::string line = std::string(c.process) + ": " + std::to_string(c.present) + " of " +
                       std::to_string(c.total);
    for (std::size_t i = 0; i < c.lacking.size(); ++i)
        line += (i == 0 ? "; missing: " : ", ") + std::string(c.lacking[i]);
    return line;
}

std::string lackingProcessesText(const PackReport& report) {
    std::string list;
    for (const ProcessCoverage& c : report.processes) {
        if (c.complete()) continue;
        list += (list.empty() ? "" : ", ") + std::string(c.process) + " (" +
                std::to_string(c.present) + " of " + std::to_string(c.total) + ")";
    }
    if (list.empty()) return {};
    return "The template pack lacks pictures for: " + list +
           ". Those processes wait on screens they cannot recognise; cut the missing pictures "
           "with brenvale-cli pack cut, and see them with brenvale-cli pack verify.";
}

}  // namespace brenvale::pack
