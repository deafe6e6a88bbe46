#include "forms/dialogs.h"

namespace brenvale::forms {

ModalResult firstButton(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::Ok:
        case MessageButtons::OkCancel:
            return ModalResult::Ok;
        case MessageButtons::YesNo:
        case MessageButtons::YesNoCancel:
            return ModalResult::Yes;
        case MessageButtons::RetryCancel:
            return ModalResult::Retry;
        case MessageButtons::AbortRetryIgnore:
            return ModalResult::Abort;
    }
    return ModalResult::Ok;
}

}  // namespace brenvale::forms
