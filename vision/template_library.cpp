#include "vision/template_library.h"

#include <system_error>

#include "files/image_io.h"

namespace brenvale::vision {

TemplateLibrary::TemplateLibrary() {
    for (const CataloguePicture& p : cataloguePictures()) {
        const PictureSize size = p.storedSize.value_or(PictureSize{});
        pictures_.emplace(std::string(p.name), base::Image(size.width, size.height));
    }
    for (std::string_view s : captureWindowSlots()) slots_.emplace(std::string(s), std::nullopt);
    for (std::string_view s : templateWindowSlots()) slots_.emplace(std::string(s), std::nullopt);
}

const base::Image* TemplateLibrary::slot(std::string_view name) const {
    const auto it = slots_.find(name);
    if (it == slots_.end() || !it->second.has_value()) return nullptr;
    return &*it->second;
}

bool TemplateLibrary::hasSlot(std::string_view name) const {
    return slots_.contains(name);
}

const base::Image& TemplateLibrary::picture(std::string_view name) const {
    const auto it = pictures_.find(name);
    if (it == pictures_.end()) {
        throw UnknownTemplateName("unknown template picture " + std::string(name));
    }
    return it->second;
}

void TemplateLibrary::bind(std::string_view picture, std::string_view slot) {
    const base::Image& source = this->picture(picture);
    setSlot(slot, source);
}

void TemplateLibrary::setSlot(std::string_view slot, base::Image image) {
    const auto it = slots_.find(slot);
    if (it == slots_.end()) throw UnknownTemplateName("unknown template slot " + std::string(slot));
    it->second = std::move(image);
}

void TemplateLibrary::setPicture(std::string_view name, base::Image image) {
    const auto it = pictures_.find(name);
    if (it == pictures_.end()) {
        throw UnknownTemplateName("unknown template picture " + std::string(name));
    }
    it->second = std::move(image);
}

namespace {

std::string sizeText(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

}  // namespace

PackLoadReport TemplateLibrary::loadPack(const std::filesystem::path& folder) {
    PackLoadReport report;
    for (const CataloguePicture& p : cataloguePictures()) {
        const std::string name(p.name);
        const std::filesystem::path file = folder / (name + ".png");
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error)) {
            // Service pictures come from the service; a pack need not carry them.
            if (p.storedSize) {
                report.problems.push_back({name, PackProblem::Kind::Missing,
                                           file.string() + ": missing from the template pack"});
            }
            continue;
        }
        auto image = files::readPng(file);
        if (!image) {
            report.problems.push_back({name, PackProblem::Kind::Unreadable, image.error()});
            continue;
        }
        if (p.storedSize && (image.value().width() != p.storedSize->width ||
                             image.value().height() != p.storedSize->height)) {
            report.problems.push_back({name, PackProblem::Kind::WrongSize,
                                       file.string() + ": picture is " +
                                           sizeText(image.value().width(), image.value().height()) +
                                           ", " + name + " must be " +
                                           sizeText(p.storedSize->width, p.storedSize->height)});
            continue;
        }
        pictures_[name] = std::move(image).value();
        ++report.loaded;
    }
    return report;
}

}  // namespace brenvale::vision
