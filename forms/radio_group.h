#pragma once

#include "forms/controls.h"

namespace brenvale::forms {

// A radio group: a list whose items show as radio buttons, one of them selected. It is a list to
// everything but its look.
class RadioGroup : public ComboBox {
public:
    using ComboBox::ComboBox;
};

}  // namespace brenvale::forms
