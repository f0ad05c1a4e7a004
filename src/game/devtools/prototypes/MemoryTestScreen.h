#pragma once
#include "engine/ui/ImmediateGui.h"

/// The memory screen of a test scene: the figures of the system memory file as debug labels, with buttons to read
/// them again and to ask for a garbage collection. Escape quits.
class test : public ImmediateGui {
public:
    void OnGUI() override;

    AUTHORED(test)

protected:
    void Start() override;
    void Update() override;

private:
    static void Read();
};
