#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "forms/controls.h"
#include "forms/signal.h"

namespace brenvale::forms {

class Dialogs;

// How a modal window or a message box was closed.
enum class ModalResult { None, Ok, Cancel, Abort, Retry, Ignore, Yes, No, Close };

[[nodiscard]] std::string_view toString(ModalResult r);

// A window ("TFmMain", "TFmFbRadarDegerleri" ...): its caption, whether it shows, and the controls
// it owns, found by their component names. Windows live for the whole run.
class Form {
public:
    explicit Form(std::string name, std::string caption = {})
        : name_(std::move(name)), caption_(std::move(caption)) {}
    virtual ~Form() = default;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] const std::string& caption() const { return caption_; }
    void setCaption(std::string c);

    [[nodiscard]] bool visible() const { return visible_; }
    void show();
    void hide();
    // Shows the window modally through `dialogs` and returns how it was closed.
    ModalResult showModal(Dialogs& dialogs);

    // Set by the window's own buttons while it shows modally; the dialogs read it.
    [[nodiscard]] ModalResult modalResult() const { return modalResult_; }
    void setModalResult(ModalResult r) { modalResult_ = r; }
    // What closing the window without a button gives (the headless dialogs' default answer).
    [[nodiscard]] ModalResult defaultModalResult() const { return defaultModalResult_; }
    void setDefaultModalResult(ModalResult r) { defaultModalResult_ = r; }

    Signal<> shown;
    Signal<> hidden;

    // Creates a control owned by this window. The name must be new on this window.
    template <typename T, typename... Args>
    T& add(std::string controlName, Args&&... args) {
        if (findControl(controlName) != nullptr)
            throw std::invalid_argument("window " + name_ + " already has a control named " +
                                        controlName);
        auto control = std::make_unique<T>(std::move(controlName), std::forward<Args>(args)...);
        T& ref = *control;
        controls_.push_back(std::move(control));
        return ref;
    }

    // The control of that name and kind, or nullptr.
    template <typename T = Control>
    [[nodiscard]] T* find(std::string_view controlName) const {
        return dynamic_cast<T*>(findControl(controlName));
    }
    // The control of that name and kind; throws std::out_of_range naming it when there is none.
    template <typename T = Control>
    [[nodiscard]] T& get(std::string_view controlName) const {
        if (T* c = find<T>(controlName)) return *c;
        throw std::out_of_range("window " + name_ +
                                " has no such control: " + std::string(controlName));
    }

    // Every control, in the order they were added.
    [[nodiscard]] std::vector<Control*> controls() const;

    // Puts the keyboard focus in the named control, so that the user's next key goes there (an
    // edit that waits for F12, the edit a refused start names); throws std::out_of_range for an
    // unknown name.
    void setFocus(std::string_view controlName);
    // The control the program last put the focus in; nullptr before any.
    [[nodiscard]] Control* focusedControl() const { return focused_; }

private:
    [[nodiscard]] Control* findControl(std::string_view controlName) const;

    std::string name_;
    std::string caption_;
    bool visible_ = false;
    ModalResult modalResult_ = ModalResult::None;
    ModalResult defaultModalResult_ = ModalResult::Cancel;
    std::vector<std::unique_ptr<Control>> controls_;
    Control* focused_ = nullptr;
};

}  // namespace brenvale::forms
