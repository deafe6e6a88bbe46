#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/image.h"
#include "vision/template_slots.h"
#include "vision/templates/catalogue.h"

namespace brenvale::vision {

// A picture or slot name the catalogue does not know. Names come from the processes' own
// constant tables, so this is a fault of the program, not of the user's files; it is thrown.
class UnknownTemplateName : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// What went wrong with one picture of a template pack.
struct PackProblem {
    enum class Kind { Missing, WrongSize, Unreadable };
    std::string picture;
    Kind kind = Kind::Missing;
    std::string message;
};

struct PackLoadReport {
    int loaded = 0;
    std::vector<PackProblem> problems;
    [[nodiscard]] bool complete() const { return problems.empty(); }
};

// The pictures of both template windows and their slots. Pictures start as the catalogue gives
// them: stored pictures black at their stored size until a pack is loaded, service pictures empty
// (0 × 0). Slots start unbound (no image object) and keep a copy of the picture last bound.
//
// Slot names: the numbered slots of the capture window as they are ("ImageEnView10"), the named
// slots of the template window as they are ("ImageEnV_CastAlYeni5"), and the template window's
// two OCR work slots qualified as "TFmResimler.ImageEnView1" / "TFmResimler.ImageEnView2".
class TemplateLibrary : public TemplateSlots {
public:
    TemplateLibrary();

    // nullptr when the slot is unbound; an unknown name is an unbound slot too, so a comparison
    // with it simply does not match.
    [[nodiscard]] const base::Image* slot(std::string_view name) const override;
    [[nodiscard]] bool hasSlot(std::string_view name) const;

    // Throws UnknownTemplateName.
    [[nodiscard]] const base::Image& picture(std::string_view name) const;
    // Copies the picture into the slot; the slot takes the picture's size (an empty picture gives
    // an empty, but bound, slot). Throws UnknownTemplateName for either name.
    void bind(std::string_view picture, std::string_view slot);
    // Puts an image into a slot directly (the OCR work slots, the emulator probes' captures).
    void setSlot(std::string_view slot, base::Image image);
    // Replaces a picture, whatever its size: the service's pictures come in the size the service
    // has. Slots already bound keep their old copy until bound again. Throws UnknownTemplateName.
    void setPicture(std::string_view name, base::Image image);

    // Loads every catalogue picture found as <name>.png in the folder. Stored pictures must be
    // there and have their stored size; service pictures are taken when present, in any size.
    // A picture with a problem keeps its previous content.
    PackLoadReport loadPack(const std::filesystem::path& folder);

private:
    std::map<std::string, base::Image, std::less<>> pictures_;
    std::map<std::string, std::optional<base::Image>, std::less<>> slots_;
};

}  // namespace brenvale::vision
