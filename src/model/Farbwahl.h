#pragma once
// The colour chooser the property dialogs' "Mehr..." buttons ask for any colour: the system's colour
// dialog in the program, a scripted answer in the tests. Without a registered chooser the headless
// default cancels, so no core code or test ever waits for a window.

#include <QString>
#include <cstdint>
#include <optional>

class Farbwahl {
public:
    virtual ~Farbwahl() = default;
    // Shows the chooser titled `titel` with `vorher` (RGB, red in the low byte) preselected and the
    // custom colour part open. The chosen colour, or nothing when the user cancelled (a chooser that
    // fails in any other way answers the same: the colour stays as it was).
    virtual std::optional<int32_t> Waehlen(int32_t vorher, const QString& titel) = 0;
};

namespace Dienste {
Farbwahl& Farbdialog();
void FarbdialogSetzen(Farbwahl* farbwahl); // nullptr: headless default (always cancels)
} // namespace Dienste
