/*
 * Shows the device's memory figures as a plain on-screen table, with buttons to read them again
 * and to request a native collection. A reading is requested at start and on the button, while the
 * drawing code only displays what `meminfo::minf` holds at that moment.
 */
#include "game/devtools/prototypes/MemoryTestScreen.h"

#include "base/Text.h"
#include "engine/core/Engine.h"
#include "engine/draw/Screen.h"
#include "engine/input/Input.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/online/services/device/UserDeviceInfo.h"

#include <array>
#include <utility>

REGISTER(test)

void test::Read() {
    // A reading can fail by answering false or by throwing; both end in the same log line, so
    // neither stops the screen.
    try {
        if (!meminfo::getMemInfo()) QelDebug::Log("Could not get Memory Info");
    } catch (const std::exception&) {
        QelDebug::Log("Could not get Memory Info");
    }
}

void test::Start() {
    Read();
}

void test::Update() {
    if (Input::GetKeyDown(Key::Escape)) Engine::Quit();
}

void test::OnGUI() {
    // The buttons are placed from the current screen height on each call, so they follow a resize.
    float bottom = Screen::Height() - 50;
    if (Gui::Button({10, bottom, 180, 40}, "Get MemInfo")) Read();
    if (Gui::Button({200, bottom, 180, 40}, "native Gc Collect")) meminfo::gc_Collect();
    const auto& m = meminfo::minf;
    // The array size is spelled out, so adding a row means raising the 9 as well.
    const std::array<std::pair<const char*, int>, 9> rows{{{"memtotal: ", m.memtotal},
                                                           {"memfree: ", m.memfree},
                                                           {"memavailable: ", m.memavailable},
                                                           {"active: ", m.active},
                                                           {"inactive: ", m.inactive},
                                                           {"cached: ", m.cached},
                                                           {"swapcached: ", m.swapcached},
                                                           {"swaptotal: ", m.swaptotal},
                                                           {"swapfree: ", m.swapfree}}};
    float y = 10;
    for (const auto& [caption, value] : rows) {
        Gui::Label({50, y, 250, 40}, caption + ToText(value) + " kb");
        // Rows are 40 apart, starting at 10, which puts the ninth at 330.
        y += 40;
    }
}
